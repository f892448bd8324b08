// The grammar of a cardinal numeral: hundreds, tens and units in groups of three, each group
// before its scale word, the scale words from the largest down; and the agreement of every
// word with the others and of each group with its scale word.
#include <limits>
#include <string>

#include "sumtext/internal/parse_number.h"

namespace sumtext::parse {
namespace {

// The largest magnitude of a whole number: 2^63 - 1; one more, 2^63, is that of INT64_MIN.
constexpr uint64_t kMaxWhole = INT64_MAX;

constexpr Forms kAllForms = AnyGender(kGenderBits);

// The cases in which a scale word of these forms follows a group of numerals ending so.
uint8_t ScaleSlots(const Word& scale, Tail tail) noexcept {
  constexpr uint8_t kNomAcc = N | A;
  const auto singular = static_cast<uint8_t>(scale.forms);
  uint8_t slots = 0;
  switch (tail) {
    case Tail::one: slots = singular; break;
    case Tail::few:  // «две тысячи», «двум тысячам»
      slots = static_cast<uint8_t>(((singular & G) != 0 ? kNomAcc : 0) | (scale.pluralSlots & ~kNomAcc));
      break;
    case Tail::many:  // «пять тысяч», «пяти тысяч», «пяти тысячам»
      slots = static_cast<uint8_t>(((scale.pluralSlots & G) != 0 ? kNomAcc : 0) | (scale.pluralSlots & ~kNomAcc));
      break;
  }
  // A scale word is a noun of things: the accusative of living beings is that of things.
  if ((slots & A) != 0) slots |= AA;
  return slots;
}

// The numerals before a scale word take the accusative of things, and its gender.
uint8_t GroupSlotsBefore(Forms group, int power) noexcept {
  const unsigned shift = IsFeminineScale(power) ? 8 : 0;
  auto slots = static_cast<uint8_t>(group >> shift & kGenderBits);
  slots = static_cast<uint8_t>(slots & ~AA);
  if ((slots & A) != 0) slots |= AA;
  return slots;
}

class Reader {
 public:
  Reader(std::string_view text, bool strict, uint64_t limit) : text_(text), strict_(strict), limit_(limit) {}

  void Take(const Token& token, const Word& word) {
    if (!MayFollow(previous_, word.kind) || (word.kind == Kind::scale && word.value >= lastPower_)) {
      Refuse(text_, QuotedWord(token.text) + " cannot follow " + QuotedWord(previousText_));
    }
    if (previous_ == Kind::zero) Refuse(text_, QuotedWord(token.text) + " cannot follow " + QuotedWord(previousText_));
    if (word.kind == Kind::scale) {
      CloseGroup(token, word);
    } else {
      group_ += word.value;
      if (word.kind == Kind::unit && word.value <= 2) genderWord_ = &token;
      const Forms compound = CompoundForms(word);
      const Forms joined = groupForms_ & compound;
      const bool withNumber = (numberForms_ & AnyGender(Slots(joined))) != 0;
      Agree(token, groupForms_, compound, withNumber ? joined : 0);
      groupWords_ += 1;
    }
    previous_ = word.kind;
    previousText_ = token.text;
    number_.words += 1;
  }

  Number Finish() {
    number_.endsInScale = previous_ == Kind::scale;
    number_.lastKind = previous_;
    number_.smallestPower = lastPower_;
    number_.forms = numberForms_;
    if (groupWords_ > 0) {
      number_.forms &= groupForms_;
      if (number_.forms == 0) number_.forms = groupForms_;  // words that disagree, read leniently
      Add(group_, 0);
    }
    // 2^63, allowed only after «минус», is INT64_MIN.
    number_.value = static_cast<int64_t>(total_);
    return number_;
  }

 private:
  // «два», «три», «четыре» after other numerals take the accusative of things for living
  // beings too: «двадцать два студента».
  Forms CompoundForms(const Word& word) const noexcept {
    if (word.kind != Kind::unit || word.value < 2 || word.value > 4 || number_.words == 0) return word.forms;
    Forms forms = word.forms;
    for (unsigned shift = 0; shift <= 16; shift += 8) {
      if ((forms >> shift & A) != 0) forms |= Forms{AA} << shift;
    }
    return forms;
  }

  void CloseGroup(const Token& token, const Word& scale) {
    const bool implied = groupWords_ == 0;  // «тысяча», «миллион» without «одна», «один»
    const int64_t group = implied ? 1 : group_;
    const uint8_t scaleSlots = ScaleSlots(scale, TailOf(group));
    if (implied) {
      Agree(token, numberForms_, AnyGender(scaleSlots), numberForms_ & AnyGender(scaleSlots));
    } else {
      const uint8_t slots = GroupSlotsBefore(groupForms_, scale.value) & scaleSlots;
      const Forms joined = numberForms_ & AnyGender(slots);
      const bool otherGender = (Slots(groupForms_) & scaleSlots) != 0;
      if (joined == 0 && otherGender) number_.genderOnly = true;
      // «два тысячи»: the numeral is at fault, not the scale word.
      const Token& culprit = joined == 0 && otherGender && genderWord_ != nullptr ? *genderWord_ : token;
      Agree(culprit, numberForms_, AnyGender(scaleSlots), joined);
    }
    Add(group, scale.value);
    lastPower_ = scale.value;
    group_ = 0;
    groupWords_ = 0;
    groupForms_ = kAllForms;
    genderWord_ = nullptr;
  }

  // Keeps joined as the forms of `into` when it is not empty; otherwise the word disagrees.
  void Agree(const Token& token, Forms& into, Forms word, Forms joined) {
    if (joined != 0) {
      into = joined;
      return;
    }
    if (number_.agrees) {
      number_.agrees = false;
      number_.disagreeing = token.text;
      if (!number_.genderOnly) number_.genderOnly = (Slots(into) & Slots(word)) != 0;
    }
    if (strict_) {
      Refuse(text_, QuotedWord(token.text) + " does not agree in " + (number_.genderOnly ? "gender" : "case") +
                        " with the words before it");
    }
  }

  void Add(int64_t group, int power) {
    uint64_t part = 0;
    if (__builtin_mul_overflow(static_cast<uint64_t>(group), static_cast<uint64_t>(PowerOfThousand(power)), &part) ||
        __builtin_add_overflow(total_, part, &total_) || total_ > limit_) {
      if (limit_ > kMaxWhole) RefuseTooSmall(text_);
      RefuseTooLarge(text_);
    }
  }

  std::string_view text_;
  bool strict_;
  uint64_t limit_;
  Number number_;
  Kind previous_ = Kind::none;
  std::string_view previousText_;
  int lastPower_ = 7;
  int64_t group_ = 0;
  int groupWords_ = 0;
  Forms groupForms_ = kAllForms;
  const Token* genderWord_ = nullptr;  // «один», «одна», «два», «две» of the group
  Forms numberForms_ = kAllForms;
  uint64_t total_ = 0;
};

}  // namespace

bool MayFollow(Kind previous, Kind next) noexcept {
  if (previous == Kind::none) return next != Kind::none;
  switch (next) {
    case Kind::zero: return false;
    case Kind::hundreds: return previous == Kind::scale;
    case Kind::tens:
    case Kind::teen: return previous == Kind::scale || previous == Kind::hundreds;
    case Kind::unit: return previous == Kind::scale || previous == Kind::hundreds || previous == Kind::tens;
    case Kind::scale: return previous != Kind::zero;
    case Kind::none: return false;
  }
  return false;
}

Number ReadNumber(std::span<const Token> tokens, std::string_view text, bool strict, bool negative) {
  Reader reader(text, strict, negative ? kMaxWhole + 1 : kMaxWhole);
  for (const Token& token : tokens) {
    const Word* word = FindCardinalWord(token.word);
    if (word == nullptr) break;
    reader.Take(token, *word);
  }
  return reader.Finish();
}

std::span<const Token> AfterMinus(std::span<const Token> tokens, std::string_view text, bool& negative) {
  negative = !tokens.empty() && (tokens.front().word == "минус" || tokens.front().word == "-");
  if (!negative) return tokens;
  if (tokens.size() == 1) Refuse(text, "has no number after " + QuotedWord(tokens.front().text));
  return tokens.subspan(1);
}

CaseSet CasesOf(Forms forms) noexcept {
  const uint8_t slots = Slots(forms);
  return CaseSet{static_cast<unsigned char>((slots & 0x3F) | ((slots & AA) != 0 ? A : 0))};
}

GenderSet GendersOf(Forms forms) noexcept {
  unsigned char bits = 0;
  for (unsigned g = 0; g < 3; ++g) {
    if ((forms >> (g * 8) & kGenderBits) != 0) bits |= static_cast<unsigned char>(1U << g);
  }
  return GenderSet{bits};
}

}  // namespace sumtext::parse
