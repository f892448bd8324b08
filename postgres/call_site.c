#include "call_site.h"

#include "arguments.h"
#include "encoding.h"
#include "failure.h"
#include "nodes/pg_list.h"
#include "nodes/primnodes.h"
#include "utils/memutils.h"

/* What a call site keeps between rows: its conversion's table of options, the arguments its
 * set was made from, and the set; settled when every option argument is a constant of the
 * query, so that the set made on the first row serves every other without reading them. */
typedef struct CallSite {
  int conversion;
  bool settled;
  int options;
  const sumtext_option_about* about[kMostOptions];
  int count;
  Argument kept[kMostOptions];
  char texts[kMostOptions][SUMTEXT_PG_LONGEST_TEXT + 1]; /* what the kept texts point to */
  sumtext_prepared* prepared;
} CallSite;

static bool IsSwitch(const sumtext_option_about* about) {
  return about->kind == SUMTEXT_VALUE_BOOLEAN || about->kind == SUMTEXT_VALUE_KEEP_OMIT ||
         about->kind == SUMTEXT_VALUE_AUTOMATIC;
}

static void FreeSet(void* site) {
  CallSite* s = site;
  sumtext_prepared_free(s->prepared);
  s->prepared = NULL;
  s->settled = false;
}

/* The call site's memory, made on its first row with its conversion's table of options, and
 * the set freed when it goes. */
static CallSite* SiteOf(FunctionCallInfo fcinfo, int conversion) {
  CallSite* site = fcinfo->flinfo->fn_extra;
  if (site != NULL && site->conversion == conversion) return site;
  if (site == NULL) {
    site = MemoryContextAllocZero(fcinfo->flinfo->fn_mcxt, sizeof(CallSite));
    MemoryContextCallback* callback = MemoryContextAllocZero(fcinfo->flinfo->fn_mcxt, sizeof *callback);
    callback->func = FreeSet;
    callback->arg = site;
    MemoryContextRegisterResetCallback(fcinfo->flinfo->fn_mcxt, callback);
    fcinfo->flinfo->fn_extra = site;
  }
  FreeSet(site);
  site->conversion = conversion;
  /* An option past the room here would be dropped without a word: refuse the call instead. */
  if (sumtext_option_count(conversion) > (size_t)kMostOptions) {
    ereport(ERROR, (errcode(ERRCODE_INTERNAL_ERROR),
                    errmsg("sumtext: the conversion has %zu options, more than the extension's room for %d",
                           sumtext_option_count(conversion), kMostOptions)));
  }
  site->options = (int)sumtext_option_count(conversion);
  for (int i = 0; i < site->options; ++i) site->about[i] = sumtext_option_at(conversion, (size_t)i);
  return site;
}

/* The option arguments of a row; false when one that has a default is NULL. */
bool sumtext_pg_option_arguments(FunctionCallInfo fcinfo, int conversion, OptionArguments* arguments) {
  return sumtext_pg_option_arguments_from(fcinfo, conversion, 1, arguments);
}

bool sumtext_pg_option_arguments_from(FunctionCallInfo fcinfo, int conversion, int first, OptionArguments* arguments) {
  CallSite* site = SiteOf(fcinfo, conversion);
  arguments->site = site;
  arguments->conversion = conversion;
  arguments->first = first;
  arguments->count = Min(site->options, PG_NARGS() - first);
  if (site->settled) return true;
  for (int i = 0; i < arguments->count; ++i) {
    const sumtext_option_about* about = site->about[i];
    Argument* a = &arguments->given[i];
    *a = (Argument){.given = !PG_ARGISNULL(i + first)};
    if (!a->given) {
      if (about->default_value[0] != '\0' && about->kind != SUMTEXT_VALUE_AUTOMATIC) return false;
    } else if (IsSwitch(about)) {
      a->switched = PG_GETARG_BOOL(i + first);
    } else {
      const text* value = sumtext_pg_short_text(fcinfo, i + first, about->name);
      a->text = VARDATA_ANY(value);
      a->length = (int)VARSIZE_ANY_EXHDR(value);
    }
  }
  return true;
}

static bool Same(const Argument* a, const Argument* b) {
  return a->given == b->given && a->switched == b->switched && a->length == b->length &&
         (a->length == 0 || memcmp(a->text, b->text, (size_t)a->length) == 0);
}

static bool SameArguments(const CallSite* site, const OptionArguments* arguments) {
  if (site->prepared == NULL || site->count != arguments->count) return false;
  for (int i = 0; i < arguments->count; ++i)
    if (!Same(&site->kept[i], &arguments->given[i])) return false;
  return true;
}

/* Reads the arguments into a new set, keeping copies of them in the call site. */
static void Remake(CallSite* site, const OptionArguments* arguments) {
  FreeSet(site);
  sumtext_option given[kMostOptions];
  size_t used = 0;
  for (int i = 0; i < arguments->count; ++i) {
    const sumtext_option_about* about = site->about[i];
    const Argument* a = &arguments->given[i];
    site->kept[i] = *a;
    if (!a->given) continue;
    given[used].name = about->name;
    if (IsSwitch(about)) {
      given[used].value = a->switched ? "true" : "false";
    } else {
      memcpy(site->texts[i], a->text, (size_t)a->length);
      site->texts[i][a->length] = '\0';
      site->kept[i].text = site->texts[i];
      given[used].value = sumtext_pg_cstring_to_utf8(site->texts[i], a->length);
    }
    ++used;
  }
  site->count = arguments->count;
  int code = sumtext_prepare(arguments->conversion, given, used, &site->prepared);
  if (code < 0) sumtext_pg_fail(code);
}

/* Whether every option argument of the call is a constant of its expression, the same in
 * every row: a literal, or a default the planner filled in. A parameter is not, as a PL/pgSQL
 * expression keeps its call site while its parameters change. */
static bool ConstantOptions(FunctionCallInfo fcinfo, const OptionArguments* arguments) {
  const Node* call = fcinfo->flinfo->fn_expr;
  if (call == NULL || !IsA(call, FuncExpr)) return false;
  const List* given = ((const FuncExpr*)call)->args;
  if (list_length(given) != PG_NARGS()) return false;
  for (int i = 0; i < arguments->count; ++i)
    if (!IsA(list_nth(given, arguments->first + i), Const)) return false;
  return true;
}

const sumtext_prepared* sumtext_pg_prepared(FunctionCallInfo fcinfo, const OptionArguments* arguments) {
  CallSite* site = arguments->site;
  if (site->settled) return site->prepared;
  if (!SameArguments(site, arguments)) Remake(site, arguments);
  site->settled = ConstantOptions(fcinfo, arguments);
  return site->prepared;
}

size_t sumtext_pg_option_pairs(const OptionArguments* arguments, sumtext_option* pairs) {
  size_t used = 0;
  for (int i = 0; i < arguments->count; ++i) {
    const sumtext_option_about* about = sumtext_option_at(arguments->conversion, (size_t)i);
    const Argument* a = &arguments->given[i];
    if (!a->given) continue;
    pairs[used].name = about->name;
    pairs[used].value = IsSwitch(about) ? (a->switched ? "true" : "false")
                                        : sumtext_pg_cstring_to_utf8(pnstrdup(a->text, (Size)a->length), a->length);
    ++used;
  }
  return used;
}
