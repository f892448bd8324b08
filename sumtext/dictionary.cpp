// The dictionary of units that documents count, as the core views it.
#include "sumtext/internal/dictionary.h"

#include <algorithm>
#include <array>
#include <vector>

#include "sumtext/internal/names.h"
#include "sumtext/internal/noun_table.h"

namespace sumtext::detail {
namespace {

constexpr NounView View(const noun_table::Entry& e) {
  NounView noun;
  noun.singular = e.singular;
  noun.plural = e.plural;
  noun.few = e.few;
  noun.count_plural = e.count_plural;
  noun.locative = e.locative;
  noun.gender = e.gender;
  noun.animate = e.animate;
  noun.locative_after_cardinal = e.locative_after_cardinal;
  return noun;
}

constexpr std::array<NounView, noun_table::kCount> Views() {
  std::array<NounView, noun_table::kCount> nouns{};
  for (std::size_t i = 0; i < noun_table::kCount; ++i) nouns[i] = View(noun_table::kEntries[i]);
  return nouns;
}

constexpr std::array<NounView, noun_table::kCount> kNouns = Views();

// The nouns sorted by name, so that a name spelled as the dictionary spells it is found
// without folding a letter.
const std::vector<const NounView*>& ByName() {
  static const std::vector<const NounView*> sorted = [] {
    std::vector<const NounView*> nouns;
    nouns.reserve(kNouns.size());
    for (const NounView& noun : kNouns) nouns.push_back(&noun);
    std::sort(nouns.begin(), nouns.end(), [](const NounView* a, const NounView* b) { return a->name() < b->name(); });
    return nouns;
  }();
  return sorted;
}

const NounView* SpelledAsTheDictionary(std::string_view name) noexcept {
  const auto& sorted = ByName();
  const auto it = std::lower_bound(sorted.begin(), sorted.end(), name,
                                   [](const NounView* noun, std::string_view n) { return noun->name() < n; });
  return it == sorted.end() || (*it)->name() != name ? nullptr : *it;
}

}  // namespace

std::span<const NounView> Dictionary() noexcept { return kNouns; }

const NounView* FindDictionaryNoun(std::string_view name) noexcept {
  // A caller mostly names one unit over and over, so the noun found last is tried first.
  thread_local const NounView* last = nullptr;
  if (last != nullptr && last->name() == name) return last;
  const NounView* found = SpelledAsTheDictionary(name);
  if (found == nullptr) {
    const auto it =
        std::find_if(kNouns.begin(), kNouns.end(), [&](const NounView& noun) { return SameName(name, noun.name()); });
    if (it == kNouns.end()) return nullptr;
    found = &*it;
  }
  last = found;
  return found;
}

std::string_view DictionaryAbbreviation(const NounView& noun) noexcept {
  const auto it = std::find_if(std::begin(noun_table::kAbbreviations), std::end(noun_table::kAbbreviations),
                               [&](const noun_table::Abbreviation& a) { return a.name == noun.name(); });
  return it == std::end(noun_table::kAbbreviations) ? std::string_view() : it->written;
}

}  // namespace sumtext::detail
