// The C interface: the UTF-8 conversions behind plain functions that never throw.
#include <cstring>
#include <deque>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sumtext/internal/words_alone.h"
#include "sumtext/options.h"
#include "sumtext/parse.h"
#include "sumtext/quote.h"
#include "sumtext/sumtext.h"
#include "sumtext/sumtext_c.h"

// Each entry point turns C arguments into the library's option types and views, runs one library
// call inside a guard, and hands back a length, a member, a value or an error code. Conversions
// pass through RunWriting, directly or by way of Run and RunOnText, so exceptions become codes
// there and Deliver reports the full length even when the buffer is too small. Options arrive as a
// struct, as name and value entries, or as a prepared set that keeps its own copies of the values.
// Failures leave their message in a string per thread, which sumtext_last_error exposes. A
// prepared set must be made before it is used and freed by the caller.
static_assert(SUMTEXT_MAX_TEXT == sumtext::kMaxText);
// The extra byte is for the NUL, which DeliverCardinal adds itself after the writer has finished.
static_assert(SUMTEXT_WORDS_ROOM == sumtext::detail::kWordsAloneRoom + 1);
// Tables hands these kinds out as plain ints, so reordering the C++ enumeration would change what
// C callers read.
static_assert(SUMTEXT_VALUE_CASE == static_cast<int>(sumtext::ValueKind::grammatical_case) &&
              SUMTEXT_VALUE_CURRENCY == static_cast<int>(sumtext::ValueKind::currency) &&
              SUMTEXT_VALUE_KEEP_OMIT == static_cast<int>(sumtext::ValueKind::keep_omit) &&
              SUMTEXT_VALUE_TEXT == static_cast<int>(sumtext::ValueKind::text) &&
              SUMTEXT_VALUE_NUMBER_FORMAT == static_cast<int>(sumtext::ValueKind::number_format));
// sumtext_prepare switches on the C constants while sumtext_parse casts the same int to the C++
// enumeration, so both numberings must agree.
static_assert(SUMTEXT_CONVERSION_MONEY == static_cast<int>(sumtext::Conversion::money) &&
              SUMTEXT_CONVERSION_DATE == static_cast<int>(sumtext::Conversion::date) &&
              SUMTEXT_CONVERSION_TIME == static_cast<int>(sumtext::Conversion::time));
// The number just past the last conversion stands for the options of reading, which is also the
// index of the extra row in CTables.
static_assert(SUMTEXT_PARSE_OPTIONS == std::size(sumtext::kConversionNames));

namespace {

// Written only by Fail and not cleared by a call that succeeds, so it describes the latest failure
// on this thread.
thread_local std::string lastError;

// The longest message kept, in bytes. The library's messages quote their input cut short
// and stay well below it; this bounds whatever else a failure may say.
constexpr std::size_t kMaxMessage = 1024;

// The length of the longest start of text, at most limit bytes, that does not end inside a
// UTF-8 sequence.
std::size_t Utf8Prefix(std::string_view text, std::size_t limit) noexcept {
  // This return also keeps the loop below within bounds: past it, text is longer than limit, so
  // text[limit] exists.
  if (text.size() <= limit) return text.size();
  // Bytes of the form 10xxxxxx continue a sequence, so the cut moves back until the first byte
  // left out starts one. With a limit of 1024 and a two-byte letter at 1023 and 1024, end drops to
  // 1023 and the whole letter is left out.
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return end;
}

// Records the message for this thread and gives the code back, so that callers can write return
// Fail(...) in one step.
ptrdiff_t Fail(ptrdiff_t code, std::string_view message) noexcept {
  // Assigning may allocate, and an exception leaving a noexcept function would end the program.
  try {
    lastError.assign(message.substr(0, Utf8Prefix(message, kMaxMessage)));
  } catch (...) {
    // Short enough for the string's own room, so it needs no allocation.
    lastError.assign("out of memory");
  }
  return code;
}

// Maps the library's kinds of error to the C codes; RunWriting uses it for sumtext::Error.
ptrdiff_t Code(sumtext::ErrorKind kind) noexcept {
  switch (kind) {
    case sumtext::ErrorKind::invalid_argument: return SUMTEXT_EINVAL;
    case sumtext::ErrorKind::invalid_input: return SUMTEXT_EINPUT;
    case sumtext::ErrorKind::out_of_range: return SUMTEXT_ERANGE;
  }
  // Reached only by a value that is none of the listed members; it keeps the function returning a
  // code in that case too.
  return SUMTEXT_EINVAL;
}

// Copies text with its NUL into buffer when it fits, an empty string otherwise.
ptrdiff_t Deliver(const std::string& text, char* buffer, size_t size) noexcept {
  // The comparison is strict because the NUL needs a byte as well. A text of 5 bytes fits a buffer
  // of 6; with a size of 5 the buffer gets an empty string and the result is still 5.
  if (text.size() < size) {
    std::memcpy(buffer, text.c_str(), text.size() + 1);
  } else if (size > 0) {
    // With size 0 nothing is written, which is what lets buffer be NULL.
    buffer[0] = '\0';
  }
  // The length leaves out the NUL and is the same whether or not the text fitted, so a caller can
  // ask with size 0, allocate one byte more than the answer and call again.
  return static_cast<ptrdiff_t>(text.size());
}

// Runs a conversion that delivers its own text and gives its length, turning every exception
// into a code and a message.
template <typename Write>
ptrdiff_t RunWriting(Write&& write, char* buffer, size_t size) noexcept {
  // NULL with size 0 is allowed as a request for the length alone; NULL with any other size would
  // be written through.
  if (buffer == nullptr && size != 0) return Fail(SUMTEXT_EINVAL, "the buffer is NULL but its size is not 0");
  try {
    return write();
  } catch (const sumtext::Error& e) {
    return Fail(Code(e.kind()), e.what());
  } catch (const std::bad_alloc&) {
    // std::bad_alloc derives from std::exception, so this handler has to stand before the general
    // one or lack of memory would be reported as SUMTEXT_EINVAL.
    return Fail(SUMTEXT_ENOMEM, "out of memory");
  } catch (const std::exception& e) {
    return Fail(SUMTEXT_EINVAL, e.what());
  } catch (...) {
    return Fail(SUMTEXT_EINVAL, "unknown error");
  }
}

// Runs a conversion and delivers its text.
template <typename Convert>
ptrdiff_t Run(Convert&& convert, char* buffer, size_t size) noexcept {
  // The string that convert returns lives until Deliver has copied it, and both run inside the
  // guard of RunWriting.
  return RunWriting([&] { return Deliver(convert(), buffer, size); }, buffer, size);
}

// A cardinal written into the caller's buffer itself when it has the writer's room and the
// words alone are asked for, so the text is copied nowhere; otherwise through one string per
// thread, which soon needs no more allocations.
ptrdiff_t DeliverCardinal(int64_t value, const sumtext::CardinalOptions& options, char* buffer, size_t size) {
  // The writer is not told the size of the buffer, so the room has to be checked before it is
  // called.
  if (size >= SUMTEXT_WORDS_ROOM) {
    // A null result means that the words were not written this way; the call then goes on to the
    // string below, whose Deliver overwrites the buffer.
    if (char* end = sumtext::detail::WriteWordsAlone(buffer, value, options)) {
      *end = '\0';
      return end - buffer;
    }
  }
  // Clearing before use rather than after also drops whatever a call that threw may have left
  // behind.
  thread_local std::string words;
  words.clear();
  sumtext::cardinal_to(words, value, options);
  return Deliver(words, buffer, size);
}

// An ordinal through one string per thread.
ptrdiff_t DeliverOrdinal(int64_t value, const sumtext::OrdinalOptions& options, char* buffer, size_t size) {
  // Separate from the string in DeliverCardinal; here too the clearing comes first, because
  // ordinal_to is given a string to write into and may have thrown the last time.
  thread_local std::string words;
  words.clear();
  sumtext::ordinal_to(words, value, options);
  return Deliver(words, buffer, size);
}

// A C option as a member of the C++ enumeration, refusing values outside 0 .. count-1.
template <typename Enum>
Enum Member(int value, int count, const char* what) {
  // The check must come before the cast, since the library would otherwise get an enumeration
  // value with no member behind it. Member(6, 6, "case") throws "6 is not a case; use 0 to 5".
  if (value < 0 || value >= count) {
    throw sumtext::Error(sumtext::ErrorKind::invalid_argument,
                         std::to_string(value) + " is not a " + what + "; use 0 to " + std::to_string(count - 1));
  }
  return static_cast<Enum>(value);
}

// The second argument is the number of members, one more than the highest value accepted. A member
// added at the end of an enumeration is refused here until its count is raised.
sumtext::Case CaseOf(int value) { return Member<sumtext::Case>(value, 6, "case"); }
sumtext::MoneyFormat FormatOf(int value) { return Member<sumtext::MoneyFormat>(value, 5, "money format"); }
sumtext::Negative NegativeOf(int value) {
  return Member<sumtext::Negative>(value, 2, "way to write amounts below zero");
}

// Zero is the default gender: masculine, or the unit's own.
std::optional<sumtext::Gender> GenderOf(int value) {
  // Zero is taken out before Member sees it, so 1 and 2 give a gender while -1 and 3 throw.
  if (value == 0) return std::nullopt;
  return Member<sumtext::Gender>(value, 3, "gender");
}

// A string_view must not be built from a null char pointer, so NULL becomes an empty view. The
// view copies nothing: the caller's text has to last as long as the options that hold it.
std::string_view TextOf(const char* text) { return text == nullptr ? std::string_view() : std::string_view(text); }

// The member of a name as an int, or SUMTEXT_EINVAL with the message.
template <typename Parse>
int Parsed(const char* name, Parse&& parse) noexcept {
  // Checked ahead of the parser, which is handed the bare pointer.
  if (name == nullptr) return static_cast<int>(Fail(SUMTEXT_EINVAL, "the name is NULL"));
  try {
    return static_cast<int>(parse(name));
  } catch (const sumtext::Error& e) {
    // The kind of the error is not looked at: a refused name gives SUMTEXT_EINVAL whatever kind
    // the parser raised.
    return static_cast<int>(Fail(SUMTEXT_EINVAL, e.what()));
  } catch (...) {
    return static_cast<int>(Fail(SUMTEXT_ENOMEM, "out of memory"));
  }
}

// The options set from the entries given, in their order.
void CheckGiven(const sumtext_option* given, size_t count) {
  // NULL with a count of 0 means that no options are given. This throws instead of calling Fail
  // because it runs inside a guarded conversion, which makes the code and the message.
  if (given == nullptr && count != 0) {
    throw sumtext::Error(sumtext::ErrorKind::invalid_argument, "the options are NULL but their count is not 0");
  }
}

// Starts from the defaults and applies the entries in turn. The result may hold views into the
// values given, so those texts must outlive it; Prepare copies them first for that reason.
template <typename Options>
Options OptionsOf(const sumtext_option* given, size_t count) {
  CheckGiven(given, count);
  Options options;
  for (size_t i = 0; i < count; ++i) {
    // A NULL name is refused even when its value is NULL too. The number in the message counts
    // from 0.
    if (given[i].name == nullptr) {
      throw sumtext::Error(sumtext::ErrorKind::invalid_argument,
                           "the name of option " + std::to_string(i) + " is NULL");
    }
    // An entry whose value is NULL is skipped and leaves the option as it was, so a caller can
    // pass a fixed array and fill in only some of it.
    if (given[i].value != nullptr) sumtext::set_option(options, given[i].name, given[i].value);
  }
  return options;
}

// The C view of every table, made once.
// The rows of each conversion, then those of reading (SUMTEXT_PARSE_OPTIONS).
struct CTables {
  // sumtext_option_at hands out pointers to these elements, so the vectors must not change once
  // Tables has filled them.
  std::vector<sumtext_option_about> rows[std::size(sumtext::kConversionNames) + 1];
};

// The index of reading is tested first because it is no member of Conversion and must not reach
// the cast.
std::span<const sumtext::OptionAbout> RowsOf(std::size_t table) {
  if (table == SUMTEXT_PARSE_OPTIONS) return sumtext::parse_options_of();
  return sumtext::options_of(static_cast<sumtext::Conversion>(table));
}

// The static is filled on first use, by one thread while others wait. If filling it throws, it
// stays unmade and the next call tries again, which is why sumtext_option_count catches around it.
const CTables& Tables() {
  static const CTables tables = [] {
    CTables t;
    for (std::size_t c = 0; c < std::size(t.rows); ++c) {
      // Only pointers to the texts are stored, without their lengths, so C callers depend on the
      // NUL at the end of each.
      for (const sumtext::OptionAbout& row : RowsOf(c)) {
        // The table's texts are literals, each ending in a NUL.
        t.rows[c].push_back({row.name.data(), static_cast<int>(row.kind), row.default_value.data(), row.example.data(),
                             row.help.data()});
      }
    }
    return t;
  }();
  return tables;
}

// The text of a conversion given by its length; NULL is refused, as in the NUL-ended calls.
template <typename Convert>
ptrdiff_t RunOnText(const char* text, size_t length, const char* what, Convert&& convert, char* buffer,
                    size_t size) noexcept {
  // NULL is refused even with a length of 0, unlike in sumtext_quote. A text that is not NULL
  // needs no NUL at its end, because the view is made from the length.
  if (text == nullptr) return Fail(SUMTEXT_EINVAL, std::string("the ") + what + " is NULL");
  return Run([&] { return convert(std::string_view(text, length)); }, buffer, size);
}

// Reads text with the options of reading and stores what read gives through place, which
// must not be NULL; 0, or the code of the refusal.
template <typename Result, typename Read>
int ReadBack(const char* text, size_t length, const sumtext_option* options, size_t count, Result* place,
             Read&& read) noexcept {
  // Checked before the text, so when both are NULL the message is about the place.
  if (place == nullptr) return static_cast<int>(Fail(SUMTEXT_EINVAL, "the place for the result is NULL"));
  // No buffer is given, so Deliver writes nothing and its length of 0 for the empty string becomes
  // the sign of success. The place is assigned only after read has returned, so a refusal leaves
  // it untouched.
  return static_cast<int>(RunOnText(
      text, length, "text",
      [&](std::string_view words) {
        *place = read(words, OptionsOf<sumtext::ParseOptions>(options, count));
        return std::string();
      },
      nullptr, 0));
}

// Copies the currency into the struct itself, so the C result does not depend on the text that m
// refers to.
sumtext_parsed_money MoneyOf(const sumtext::ParsedMoney& m) {
  sumtext_parsed_money out{m.units, m.minor, {}};
  // copy adds no NUL of its own. The braces above fill the array with zeros and the last byte is
  // never written, so the currency always ends in one, cut short if it is too long.
  m.currency.copy(out.currency, sizeof out.currency - 1);
  return out;
}

}  // namespace

// A set of options and the texts its views point into. A deque never moves what it holds, so
// the views stay valid as texts are added.
struct sumtext_prepared {
  // The alternative held records which conversion the set was made for, and PreparedFor checks it.
  // A new object starts out with default CardinalOptions until Prepare assigns the right type.
  std::variant<sumtext::CardinalOptions, sumtext::OrdinalOptions, sumtext::MoneyOptions, sumtext::FractionOptions,
               sumtext::DateOptions, sumtext::TimeOptions>
      options;
  // Owns the copies of the values. It must live as long as options does, and its strings must not
  // be changed or removed meanwhile.
  std::deque<std::string> texts;
};

namespace {

// Builds options that outlast the caller's values, by pointing a copy of the entries at texts
// owned by the set before the options are made from them.
template <typename Options>
void Prepare(sumtext_prepared& prepared, const sumtext_option* given, size_t count) {
  // OptionsOf checks again later, but the range built on the next line would already have read
  // through a NULL with a count.
  CheckGiven(given, count);
  // A copy, because the caller's entries are const and their value pointers are about to be
  // replaced.
  std::vector<sumtext_option> kept(given, given + count);
  for (sumtext_option& option : kept) {
    // A short string can keep its characters inside the string object, so moving the object would
    // leave the pointer behind; the deque avoids that. NULL values stay NULL and are skipped by
    // OptionsOf.
    if (option.value != nullptr) option.value = prepared.texts.emplace_back(option.value).c_str();
  }
  prepared.options = OptionsOf<Options>(kept.data(), kept.size());
}

// The options of a set made for this conversion; Error otherwise.
template <typename Options>
const Options& PreparedFor(const sumtext_prepared* prepared) {
  // get_if gives null when the variant holds another type, so a NULL set and a set for the wrong
  // conversion meet in one test and are told apart only for the message.
  const Options* options = prepared == nullptr ? nullptr : std::get_if<Options>(&prepared->options);
  if (options == nullptr) {
    throw sumtext::Error(sumtext::ErrorKind::invalid_argument,
                         prepared == nullptr ? "the options are NULL" : "the options were made for another conversion");
  }
  // The reference points into the caller's set, which must not be freed while the conversion runs.
  return *options;
}

}  // namespace

extern "C" {

ptrdiff_t sumtext_cardinal(int64_t value, const sumtext_cardinal_options* options, char* buffer, size_t size) {
  // Without options a zeroed struct is used, so NULL and a struct of zeros mean the same.
  const sumtext_cardinal_options o = options != nullptr ? *options : sumtext_cardinal_options{};
  return RunWriting(
      [&] {
        // CaseOf and GenderOf may throw, so they are called inside the guarded function; an
        // exception must not cross into C.
        return DeliverCardinal(value,
                               {.grammatical_case = CaseOf(o.grammatical_case),
                                .gender = GenderOf(o.gender),
                                .animate = o.animate != 0,
                                .unit = TextOf(o.unit)},
                               buffer, size);
      },
      buffer, size);
}

ptrdiff_t sumtext_ordinal(int64_t value, const sumtext_ordinal_options* options, char* buffer, size_t size) {
  // As for cardinals, NULL stands for a struct of zeros.
  const sumtext_ordinal_options o = options != nullptr ? *options : sumtext_ordinal_options{};
  return RunWriting(
      [&] {
        return DeliverOrdinal(value,
                              {.grammatical_case = CaseOf(o.grammatical_case),
                               .gender = GenderOf(o.gender),
                               .animate = o.animate != 0,
                               .unit = TextOf(o.unit)},
                              buffer, size);
      },
      buffer, size);
}

ptrdiff_t sumtext_money(const char* amount, const sumtext_money_options* options, char* buffer, size_t size) {
  const sumtext_money_options o = options != nullptr ? *options : sumtext_money_options{};
  // Tested outside the guard because Fail needs none. Here the amount is read up to its NUL, while
  // sumtext_money_prepared takes a length.
  if (amount == nullptr) return Fail(SUMTEXT_EINVAL, "the amount is NULL");
  return Run(
      [&] {
        // NULL and "" both come out empty, and both select RUB below.
        const std::string_view currency = TextOf(o.currency);
        // Zero in a field has to mean the default, so some fields are turned round. Any nonzero
        // lower gives capital = false, and zero leaves it unset; period is unset at 0, true above
        // and false below; omit_zero_minor = 0 gives zero_minor = true.
        return sumtext::money(amount, {.grammatical_case = CaseOf(o.grammatical_case),
                                       .currency = currency.empty() ? "RUB" : currency,
                                       .format = FormatOf(o.format),
                                       .separator = TextOf(o.separator),
                                       .capital = o.lower == 0 ? std::nullopt : std::optional<bool>(false),
                                       .period = o.period == 0 ? std::nullopt : std::optional<bool>(o.period > 0),
                                       .zero_minor = o.omit_zero_minor == 0,
                                       .negative = NegativeOf(o.negative)});
      },
      buffer, size);
}

ptrdiff_t sumtext_fraction(const char* value, const sumtext_fraction_options* options, char* buffer, size_t size) {
  const sumtext_fraction_options o = options != nullptr ? *options : sumtext_fraction_options{};
  if (value == nullptr) return Fail(SUMTEXT_EINVAL, "the value is NULL");
  return Run(
      [&] {
        // An empty unit stands for none given, whether the field is NULL or "".
        return sumtext::fraction(value, {.grammatical_case = CaseOf(o.grammatical_case), .unit = TextOf(o.unit)});
      },
      buffer, size);
}

ptrdiff_t sumtext_date(const char* value, const sumtext_date_options* options, char* buffer, size_t size) {
  const sumtext_date_options o = options != nullptr ? *options : sumtext_date_options{};
  if (value == nullptr) return Fail(SUMTEXT_EINVAL, "the date is NULL");
  // The grammatical case is the only option passed on here, and a value outside 0 to 5 is refused
  // before the date is read.
  return Run([&] { return sumtext::date(value, CaseOf(o.grammatical_case)); }, buffer, size);
}

// The entries are read anew at each call. Their values need to last only until it returns, since
// the options made from them are temporary.
ptrdiff_t sumtext_cardinal_with(int64_t value, const sumtext_option* options, size_t count, char* buffer, size_t size) {
  return RunWriting(
      [&] { return DeliverCardinal(value, OptionsOf<sumtext::CardinalOptions>(options, count), buffer, size); }, buffer,
      size);
}

ptrdiff_t sumtext_ordinal_with(int64_t value, const sumtext_option* options, size_t count, char* buffer, size_t size) {
  return RunWriting(
      [&] { return DeliverOrdinal(value, OptionsOf<sumtext::OrdinalOptions>(options, count), buffer, size); }, buffer,
      size);
}

// A NULL amount is reported before the options are looked at, so a wrong option shows up only once
// there is an amount.
ptrdiff_t sumtext_money_with(const char* amount, const sumtext_option* options, size_t count, char* buffer,
                             size_t size) {
  if (amount == nullptr) return Fail(SUMTEXT_EINVAL, "the amount is NULL");
  return Run([&] { return sumtext::money(amount, OptionsOf<sumtext::MoneyOptions>(options, count)); }, buffer, size);
}

ptrdiff_t sumtext_fraction_with(const char* value, const sumtext_option* options, size_t count, char* buffer,
                                size_t size) {
  if (value == nullptr) return Fail(SUMTEXT_EINVAL, "the value is NULL");
  return Run([&] { return sumtext::fraction(value, OptionsOf<sumtext::FractionOptions>(options, count)); }, buffer,
             size);
}

ptrdiff_t sumtext_date_with(const char* value, const sumtext_option* options, size_t count, char* buffer, size_t size) {
  if (value == nullptr) return Fail(SUMTEXT_EINVAL, "the date is NULL");
  return Run([&] { return sumtext::date(value, OptionsOf<sumtext::DateOptions>(options, count)); }, buffer, size);
}

// Like the other calls that take entries, it makes its options inside the guard, so an unknown
// name or a bad value comes back as a code.
ptrdiff_t sumtext_time_with(const char* value, const sumtext_option* options, size_t count, char* buffer, size_t size) {
  if (value == nullptr) return Fail(SUMTEXT_EINVAL, "the time is NULL");
  return Run([&] { return sumtext::time(value, OptionsOf<sumtext::TimeOptions>(options, count)); }, buffer, size);
}

// Makes a set that the caller owns and releases with sumtext_prepared_free. The place is set to
// NULL before any work, so after a failure it holds no stale pointer.
int sumtext_prepare(int conversion, const sumtext_option* options, size_t count, sumtext_prepared** prepared) {
  if (prepared == nullptr) return static_cast<int>(Fail(SUMTEXT_EINVAL, "the place for the options is NULL"));
  *prepared = nullptr;
  return static_cast<int>(Run(
      [&] {
        // The unique_ptr frees the half-made set if Prepare throws; ownership goes to the caller
        // only after the options are complete.
        auto made = std::make_unique<sumtext_prepared>();
        // The case chosen fixes the type held in the variant, and with it the one family of calls
        // that will accept the set.
        switch (conversion) {
          case SUMTEXT_CONVERSION_CARDINAL: Prepare<sumtext::CardinalOptions>(*made, options, count); break;
          case SUMTEXT_CONVERSION_ORDINAL: Prepare<sumtext::OrdinalOptions>(*made, options, count); break;
          case SUMTEXT_CONVERSION_MONEY: Prepare<sumtext::MoneyOptions>(*made, options, count); break;
          case SUMTEXT_CONVERSION_FRACTION: Prepare<sumtext::FractionOptions>(*made, options, count); break;
          case SUMTEXT_CONVERSION_DATE: Prepare<sumtext::DateOptions>(*made, options, count); break;
          case SUMTEXT_CONVERSION_TIME: Prepare<sumtext::TimeOptions>(*made, options, count); break;
          default:
            throw sumtext::Error(sumtext::ErrorKind::invalid_argument,
                                 std::to_string(conversion) + " is not a conversion");
        }
        *prepared = made.release();
        // The empty string makes Run return 0, the result for success.
        return std::string();
      },
      nullptr, 0));
}

// NULL is allowed, as delete ignores it. The texts that the options point into go with the set, so
// no call may still be using it.
void sumtext_prepared_free(sumtext_prepared* prepared) { delete prepared; }

// Spares the reading of the entries at each call. PreparedFor runs inside the guard, so a NULL set
// or one made for ordinals ends as SUMTEXT_EINVAL.
ptrdiff_t sumtext_cardinal_prepared(int64_t value, const sumtext_prepared* options, char* buffer, size_t size) {
  return RunWriting(
      [&] { return DeliverCardinal(value, PreparedFor<sumtext::CardinalOptions>(options), buffer, size); }, buffer,
      size);
}

ptrdiff_t sumtext_ordinal_prepared(int64_t value, const sumtext_prepared* options, char* buffer, size_t size) {
  return RunWriting([&] { return DeliverOrdinal(value, PreparedFor<sumtext::OrdinalOptions>(options), buffer, size); },
                    buffer, size);
}

// The text is checked for NULL before the set, and may hold NUL bytes, which are passed on as part
// of the amount.
ptrdiff_t sumtext_money_prepared(const char* amount, size_t length, const sumtext_prepared* options, char* buffer,
                                 size_t size) {
  return RunOnText(
      amount, length, "amount",
      [&](std::string_view text) { return sumtext::money(text, PreparedFor<sumtext::MoneyOptions>(options)); }, buffer,
      size);
}

ptrdiff_t sumtext_fraction_prepared(const char* value, size_t length, const sumtext_prepared* options, char* buffer,
                                    size_t size) {
  return RunOnText(
      value, length, "value",
      [&](std::string_view text) { return sumtext::fraction(text, PreparedFor<sumtext::FractionOptions>(options)); },
      buffer, size);
}

ptrdiff_t sumtext_date_prepared(const char* value, size_t length, const sumtext_prepared* options, char* buffer,
                                size_t size) {
  return RunOnText(
      value, length, "date",
      [&](std::string_view text) { return sumtext::date(text, PreparedFor<sumtext::DateOptions>(options)); }, buffer,
      size);
}

// A set made for dates is refused here although both read a short text: the types differ, and the
// type is what is compared.
ptrdiff_t sumtext_time_prepared(const char* value, size_t length, const sumtext_prepared* options, char* buffer,
                                size_t size) {
  return RunOnText(
      value, length, "time",
      [&](std::string_view text) { return sumtext::time(text, PreparedFor<sumtext::TimeOptions>(options)); }, buffer,
      size);
}

size_t sumtext_option_count(int conversion) {
  // The upper bound is included, since SUMTEXT_PARSE_OPTIONS names the options of reading. Other
  // numbers give 0 and record no message.
  if (conversion < 0 || conversion > SUMTEXT_PARSE_OPTIONS) return 0;
  try {
    return Tables().rows[conversion].size();
  } catch (...) {
    // The result cannot carry a code, so a failure also gives 0 and only the message tells it from
    // an unknown conversion.
    Fail(SUMTEXT_ENOMEM, "out of memory");
    return 0;
  }
}

const sumtext_option_about* sumtext_option_at(int conversion, size_t index) {
  // Besides checking both arguments, this call makes the tables: a count above index proves that
  // they exist, so Tables below has nothing left to allocate and cannot throw. The pointer
  // returned stays valid for the life of the program.
  if (index >= sumtext_option_count(conversion)) return nullptr;
  return &Tables().rows[conversion][index];
}

// The number returned is the one CaseOf turns back into the same member, so it can be stored in
// the grammatical_case field of an options struct.
int sumtext_parse_case(const char* name) { return Parsed(name, sumtext::parse_case); }
int sumtext_parse_gender(const char* name) { return Parsed(name, sumtext::parse_gender); }
int sumtext_parse_money_format(const char* name) { return Parsed(name, sumtext::parse_money_format); }
int sumtext_parse_negative(const char* name) { return Parsed(name, sumtext::parse_negative); }

const char* sumtext_parse_currency(const char* name) {
  const char* code = nullptr;
  // Parsed is used here for its guard and its message; the 0 serves only to satisfy it. If the
  // name is NULL or refused, code is never assigned and the caller gets NULL.
  Parsed(name, [&](const char* n) {
    code = sumtext::parse_currency(n).data();
    return 0;
  });
  return code;
}

ptrdiff_t sumtext_quote(const char* text, size_t length, char* buffer, size_t size) {
  // NULL with length 0 counts as an empty text, so an empty range from the caller needs no special
  // care.
  if (text == nullptr && length != 0) return Fail(SUMTEXT_EINVAL, "the text is NULL but its length is not 0");
  return Run([&] { return sumtext::quote(std::string_view(text == nullptr ? "" : text, length)); }, buffer, size);
}

// The pointer leads into this thread's own string, so the next failure on the thread may overwrite
// or free what it points to; copy the text to keep it. Before the first failure it is an empty
// string.
const char* sumtext_last_error(void) { return lastError.c_str(); }

int sumtext_read_whole_number(const char* text, size_t length, int64_t* value) {
  // Reading a whole number takes no options, so NULL and 0 are passed and the default ones that
  // ReadBack makes are ignored.
  return ReadBack(text, length, nullptr, 0, value,
                  [](std::string_view t, const sumtext::ParseOptions&) { return sumtext::read_whole_number(t); });
}

int sumtext_parse_cardinal(const char* text, size_t length, const sumtext_option* options, size_t count,
                           int64_t* value) {
  // Only the number is handed to C; the rest of the library's result is dropped.
  return ReadBack(text, length, options, count, value, [](std::string_view t, const sumtext::ParseOptions& o) {
    return sumtext::parse_cardinal(t, o).value;
  });
}

int sumtext_parse_ordinal(const char* text, size_t length, const sumtext_option* options, size_t count,
                          int64_t* value) {
  return ReadBack(text, length, options, count, value, [](std::string_view t, const sumtext::ParseOptions& o) {
    return sumtext::parse_ordinal(t, o).value;
  });
}

int sumtext_parse_money(const char* text, size_t length, const sumtext_option* options, size_t count,
                        sumtext_parsed_money* money) {
  // The conversion to the C struct happens before the place is assigned, so the caller never sees
  // a partly filled result.
  return ReadBack(text, length, options, count, money, [](std::string_view t, const sumtext::ParseOptions& o) {
    return MoneyOf(sumtext::parse_money(t, o));
  });
}

int sumtext_parse_fraction(const char* text, size_t length, const sumtext_option* options, size_t count,
                           sumtext_parsed_fraction* fraction) {
  return ReadBack(text, length, options, count, fraction, [](std::string_view t, const sumtext::ParseOptions& o) {
    const sumtext::ParsedFraction f = sumtext::parse_fraction(t, o);
    // The braces fill the C struct by position, so the order here must follow the order of its
    // fields.
    return sumtext_parsed_fraction{f.whole, f.fraction, f.decimals};
  });
}

int sumtext_parse_date(const char* text, size_t length, const sumtext_option* options, size_t count,
                       sumtext_parsed_date* date) {
  return ReadBack(text, length, options, count, date, [](std::string_view t, const sumtext::ParseOptions& o) {
    const sumtext::ParsedDate d = sumtext::parse_date(t, o);
    return sumtext_parsed_date{d.year, d.month, d.day};
  });
}

ptrdiff_t sumtext_parse(int conversion, const char* text, size_t length, const sumtext_option* options, size_t count,
                        char* buffer, size_t size) {
  return RunOnText(
      text, length, "text",
      [&](std::string_view words) {
        // SUMTEXT_PARSE_OPTIONS itself is refused here, though sumtext_option_count accepts it: it
        // names a table of options and not a conversion. The test comes before the cast below.
        if (conversion < 0 || conversion >= SUMTEXT_PARSE_OPTIONS) {
          throw sumtext::Error(sumtext::ErrorKind::invalid_argument,
                               std::to_string(conversion) + " is not a conversion");
        }
        // The result is given as text for any conversion, so one call serves them all and reports
        // the length needed as the writing calls do.
        return sumtext::parse_as(static_cast<sumtext::Conversion>(conversion), words,
                                 OptionsOf<sumtext::ParseOptions>(options, count))
            .value;
      },
      buffer, size);
}

ptrdiff_t sumtext_check_money(const char* amount, const char* words, const sumtext_option* options, size_t count,
                              char* buffer, size_t size) {
  if (amount == nullptr) return Fail(SUMTEXT_EINVAL, "the amount is NULL");
  if (words == nullptr) return Fail(SUMTEXT_EINVAL, "the words are NULL");
  return Run(
      [&] {
        // These are the options of writing money, not those of reading. The outcome of the check
        // is in the report delivered; the return value is only the length of that report, or a
        // code when the check could not be made.
        return sumtext::check_report(
            sumtext::check_money(amount, words, OptionsOf<sumtext::MoneyOptions>(options, count)));
      },
      buffer, size);
}

}  // extern "C"
