// The ICU formatter, made once per rule set and then only asked to format.
#include "icu_spellout.h"

#include <stdexcept>
#include <string>

#include <unicode/fieldpos.h>
#include <unicode/locid.h>

namespace bench {

IcuSpellout::IcuSpellout(const char* ruleSet) {
  UErrorCode status = U_ZERO_ERROR;
  format_ = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale("ru"), status);
  if (U_SUCCESS(status)) format_->setDefaultRuleSet(icu::UnicodeString(ruleSet, -1, US_INV), status);
  if (U_FAILURE(status)) {
    throw std::runtime_error(std::string("ICU has no Russian rule set '") + ruleSet + "': " + u_errorName(status));
  }
}

void IcuSpellout::Format(int64_t value, icu::UnicodeString& out) const {
  icu::FieldPosition ignored(icu::FieldPosition::DONT_CARE);
  format_->format(value, out, ignored);
}

}  // namespace bench
