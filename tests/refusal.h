// tests/refusal.h — what a call of the UTF-8 interface gives: its text, or the kind and
// message of the sumtext::Error it raises, so that tables of refusals read as data.
//
//   const Refusal r = RefusalOf([] { return sumtext::time("25:00"); });
//   EXPECT_EQ(r.kind, sumtext::ErrorKind::invalid_input);
//   EXPECT_TRUE(r.Says("has no such hour")) << r.text;
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sumtext/sumtext.h"

namespace testing_refusal {

struct Refusal {
  std::string text;                        // the words, or the error's message
  std::optional<sumtext::ErrorKind> kind;  // empty when the call gave words

  bool Says(std::string_view part) const { return kind.has_value() && text.find(part) != std::string::npos; }
};

template <typename Call>
Refusal RefusalOf(Call&& call) {
  try {
    return {call(), std::nullopt};
  } catch (const sumtext::Error& e) {
    return {e.what(), e.kind()};
  }
}

}  // namespace testing_refusal
