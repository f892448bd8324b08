// bench/icu_spellout.h — ICU's rule-based Russian spell-out with one rule set, the peer that
// the conversions are timed against.
//
//   const bench::IcuSpellout genitive("%spellout-cardinal-masculine-genitive");
//   icu::UnicodeString text;
//   genitive.Format(21, text);   // "двадцати одного", in UTF-16
//
// The rule set names are those of ICU 72's "ru" spell-out rules.
#pragma once

#include <cstdint>
#include <memory>

#include <unicode/rbnf.h>
#include <unicode/unistr.h>

namespace bench {

class IcuSpellout {
 public:
  // Throws std::runtime_error naming the rule set when ICU has no such Russian rule set.
  explicit IcuSpellout(const char* ruleSet);

  // Appends value in words to out.
  void Format(int64_t value, icu::UnicodeString& out) const;

 private:
  std::unique_ptr<icu::RuleBasedNumberFormat> format_;
};

}  // namespace bench
