// sumtext/grammar.h — the grammatical case and gender every conversion takes.
//
//   #include <sumtext/sumtext.h>
//   sumtext::cardinal(21, sumtext::Case::dative, sumtext::Gender::feminine);   // "двадцати одной"
#pragma once

namespace sumtext {

// The grammatical case (падеж).
enum class Case : unsigned char { nominative, genitive, accusative, dative, instrumental, prepositional };

// The grammatical gender (род).
enum class Gender : unsigned char { masculine, feminine, neuter };

}  // namespace sumtext
