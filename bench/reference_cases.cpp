// Cardinals of 1, 3, 6 and 18 digits in the nominative and the genitive, and ordinals, written
// into one string reused from call to call, as a caller writing many numbers holds it.
#include "reference_cases.h"

#include <string>

#include "reference_writer.h"
#include "sumtext/sumtext.h"
#include "sumtext/sumtext_c.h"

namespace bench {
namespace {

using sumtext::Case;

// Holds a pointer to a vector with static lifetime, since the registered lambdas read the values
// long after registration.
struct Length {
  const char* name;
  const std::vector<int64_t>* values;
};

const std::vector<Length>& Lengths() {
  // Upper bounds are excluded: 100 to 999 has exactly three digits and 100 000 to 999 999 exactly
  // six. The one-digit set includes 0.
  static const std::vector<int64_t> one = Values(0, 10), three = Values(100, 1000), six = Values(100'000, 1'000'000);
  static const std::vector<Length> lengths = {{"1", &one}, {"3", &three}, {"6", &six}, {"18", &EighteenDigits()}};
  return lengths;
}

void AddCardinal(Registry& r, const Length& length, Case grammaticalCase) {
  const bool genitive = grammaticalCase == Case::genitive;
  const std::string digits = length.name;
  // Only the 18-digit rows carry a target, 140 times faster than ICU; 0.0 shows as a dash in the
  // table.
  Comparison c{.name = "cardinal_to_" + digits + (genitive ? "_genitive" : "_nominative"),
               .title = "cardinal_to, " + digits + " digits, " + (genitive ? "genitive" : "nominative"),
               .target = digits == "18" ? 140.0 : 0.0};
  // Refers to the static vector itself and not to the Length, so the captures below stay valid
  // after this function returns.
  const std::vector<int64_t>& values = *length.values;
  r.AddWithReference(
      c,
      [&values, grammaticalCase](benchmark::State& state) {
        // The string lives in the lambda, and clear keeps its capacity, so the untimed first pass
        // in Measure grows it and the timed calls reuse it. Returning the size avoids copying the
        // text.
        Measure(state, values, [grammaticalCase, out = std::string()](int64_t v) mutable {
          out.clear();
          sumtext::cardinal_to(out, v, grammaticalCase);
          return out.size();
        });
      },
      [&values, grammaticalCase](benchmark::State& state) {
        // Fetched before Measure, so that filling the slots on first use is neither timed nor
        // counted as allocations.
        const ReferenceWriter& reference = ReferenceWriter::Get();
        Measure(state, values, [&reference, grammaticalCase, out = std::string()](int64_t v) mutable {
          out.clear();
          reference.Write(out, static_cast<uint64_t>(v), grammaticalCase, sumtext::Gender::masculine);
          return out.size();
        });
      },
      &values, genitive ? "%spellout-cardinal-masculine-genitive" : "%spellout-cardinal-masculine");
}

const std::vector<int64_t>& BelowTwentyThousand() {
  static const std::vector<int64_t> values = Values(0, 20'000);
  return values;
}

}  // namespace

void AddAgainstReference(Registry& r) {
  for (const Length& length : Lengths()) {
    for (const Case c : {Case::nominative, Case::genitive}) AddCardinal(r, length, c);
  }
  // The C interface writes into the caller's buffer; set against cardinal_to, what it adds.
  r.AddPeer(
      {"c_cardinal_18digits", "sumtext_cardinal, 18 digits, vs cardinal_to", 0, "cardinal_to"},
      [](benchmark::State& state) {
        Measure(state, EighteenDigits(), [](int64_t v) {
          char buffer[SUMTEXT_WORDS_ROOM];
          return sumtext_cardinal(v, nullptr, buffer, sizeof buffer);
        });
      },
      [](benchmark::State& state) {
        // Here cardinal_to is the peer, so the table's ratio is its time over that of
        // sumtext_cardinal: below 1.0 means the C interface is slower.
        Measure(state, EighteenDigits(), [out = std::string()](int64_t v) mutable {
          out.clear();
          sumtext::cardinal_to(out, v);
          return out.size();
        });
      });
  // Add sets no reference flag, so this row shows dashes in the two reference columns.
  r.Add(
      {"ordinal_to_below20000", "ordinal_to, below 20 000, nominative", 12},
      [](benchmark::State& state) {
        Measure(state, BelowTwentyThousand(), [out = std::string()](int64_t v) mutable {
          out.clear();
          sumtext::ordinal_to(out, v);
          return out.size();
        });
      },
      &BelowTwentyThousand(), "%spellout-ordinal-masculine");
}

}  // namespace bench
