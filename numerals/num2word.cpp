// A whole number in words with its scale words and unit noun, or laid into a mask.
#include <array>
#include <charconv>
#include <span>

#include "numerals/cardinal.h"
#include "numerals/internal/agreement.h"
#include "numerals/internal/word_tables.h"
#include "numerals/internal/writers.h"
#include "platform/errors.h"
#include "platform/format.h"
#include "platform/mask_text.h"
#include "platform/sysutils.h"

namespace svNumerals {
namespace detail {
namespace {

uint64_t Magnitude(int64_t value) noexcept {
  return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

// A number to write with the noun that agrees with it, already chosen.
struct Counted {
  int64_t value;
  enumPad pad;
  enumSex sex;
  std::string_view mask;
  TAgreement agreement;
  std::string_view noun;
  bool nounAfterDigits;  // whether the digits of a mask are followed by the noun
};

// The digits laid into a format string or an edit mask, then the noun if it is asked for.
void AppendDigits(AnsiString& out, const Counted& c) {
  out.reserve(out.size() + c.mask.size() + 24 + 1 + c.noun.size());
  if (c.mask.find('%') != std::string_view::npos) {
    const platform::FormatArg arg(c.value);
    platform::FormatTo(out, c.mask, std::span<const platform::FormatArg>(&arg, 1));
  } else {
    std::array<char, 24> digits{};
    const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), c.value);
    out += platform::FormatMaskText(c.mask, std::string_view(digits.data(), end));
  }
  if (!c.nounAfterDigits) return;
  out += ' ';
  out += c.noun;
}

// Zero in words with its noun.
void AppendZero(AnsiString& out, const Counted& c) {
  const std::string_view zero = DigitWord(0, c.agreement.numeralPad, c.sex);
  const std::size_t start = out.size();
  out.reserve(start + zero.size() + 1 + c.noun.size());
  out += zero;
  out += ' ';
  out += c.noun;
  TrimFrom(out, start);
}

// A positive number in a case or gender out of range, which the tables give no words for:
// in a bad case nothing but the trimmed noun; in a bad gender the groups above the units in
// words, a space where the units group stood, and the noun, all trimmed. This is what joining
// the groups one by one gives, empty words and their separating spaces included.
void AppendOutOfRange(AnsiString& out, const Counted& c) {
  const std::size_t start = out.size();
  const auto value = static_cast<uint64_t>(c.value);
  const uint64_t above = value - value % 1000;
  if (IsValid(c.pad) && above != 0) {
    std::array<char, kWordsRoom> text;
    out.append(text.data(), WriteWords(text.data(), above, c.pad, wsMan));  // the units group is zero
    if (value % 1000 != 0) out += ' ';
  }
  out += ' ';
  out += platform::TrimView(c.noun);
  TrimFrom(out, start);
}

// The numeral of a positive number in a valid case and gender, written on the stack at
// text; returns the end. The animate accusative writes all but a final "один" in the
// accusative and that one as "одного".
char* WriteNumeral(char* text, uint64_t value, const TAgreement& a, enumSex sex) noexcept {
  if (!a.lastOneGenitive) return WriteWords(text, value, a.numeralPad, sex);
  char* end = text;
  if (value > 1) {
    end = WriteWords(text, value - 1, a.numeralPad, sex);
    *end++ = ' ';
  }
  const std::string_view one = DigitWord(1, wpR, sex);
  return std::copy(one.begin(), one.end(), end);
}

// A positive number in words in a valid case and gender: the words have no blank at either
// end, so the text is the words, one space and the trimmed noun. They are written on the
// stack first, so out grows once, to its final size.
void AppendWords(AnsiString& out, const Counted& c) {
  std::array<char, kWordsRoom + 32> text;
  const char* end = WriteNumeral(text.data(), static_cast<uint64_t>(c.value), c.agreement, c.sex);
  const auto size = static_cast<std::size_t>(end - text.data());
  const std::string_view noun = platform::TrimView(c.noun);
  out.reserve(out.size() + size + (noun.empty() ? 0 : 1 + noun.size()));
  out.append(text.data(), size);
  if (noun.empty()) return;
  out += ' ';
  out += noun;
}

void Append(AnsiString& out, const Counted& c) {
  if (!c.mask.empty()) return AppendDigits(out, c);
  // Words exist for non-negative numbers only: as for the logarithm of a negative number.
  if (c.value < 0) throw platform::EInvalidOp();
  if (c.value == 0) return AppendZero(out, c);
  if (!IsValid(c.pad, c.sex)) return AppendOutOfRange(out, c);
  AppendWords(out, c);
}

}  // namespace

void AppendNumber(AnsiString& out, const NumberRequest& r) {
  const TAgreement agreement = Agreement(Magnitude(r.value), r.pad, r.sex, r.animate);
  // Given forms follow a mask only when there is a form after 1.
  const bool nounAfterDigits = !r.noun.wordFor1.empty();
  Append(out, {r.value, r.pad, r.sex, r.mask, agreement, FormFor(r.noun, agreement.slot), nounAfterDigits});
}

void AppendCounted(AnsiString& out, int64_t value, enumPad pad, const TNoun& noun, std::string_view mask) {
  const TAgreement agreement = Agreement(Magnitude(value), pad, noun.gender, noun.animate);
  const std::string_view form = FormOf(noun, agreement);
  Append(out, {value, pad, noun.gender, mask, agreement, form, !form.empty()});
}

}  // namespace detail

AnsiString Num2Word(int64_t Value, enumPad Pad, enumSex Sex, const AnsiString& WordFor1,
                    const AnsiString& WordFor234, const AnsiString& WordFor05_9,
                    const AnsiString& MaskStr) {
  // The usual call, words without a noun, made at its final size at once.
  const bool noNoun = (WordFor1.empty() && WordFor234.empty() && WordFor05_9.empty()) ||
                      detail::AgreeingForm(static_cast<unsigned>(Value % 100), WordFor1, WordFor234, WordFor05_9).empty();
  if (MaskStr.empty() && Value > 0 && detail::IsValid(Pad, Sex) && noNoun) {
    std::array<char, detail::kWordsRoom> text;
    return AnsiString(text.data(), detail::WriteWords(text.data(), static_cast<uint64_t>(Value), Pad, Sex));
  }
  return Num2Word(Value, Pad, Sex, TNounForms{WordFor1, WordFor234, WordFor05_9, {}}, false, MaskStr);
}

AnsiString Num2Word(int64_t Value, enumPad Pad, enumSex Sex, const AnsiString& WordFor1,
                    const AnsiString& WordFor234, const AnsiString& WordFor05_9,
                    const AnsiString& MaskStr, const AnsiString& WordFor0) {
  return Num2Word(Value, Pad, Sex, TNounForms{WordFor1, WordFor234, WordFor05_9, WordFor0}, false, MaskStr);
}

AnsiString Num2Word(int64_t Value, enumPad Pad, enumSex Sex, const TNounForms& Noun, bool Animate,
                    std::string_view MaskStr) {
  AnsiString out;
  detail::AppendNumber(out, {Value, Pad, Sex, Noun, MaskStr, Animate});
  return out;
}

AnsiString Num2Word(int64_t Value, enumPad Pad, const TNoun& Noun, std::string_view MaskStr) {
  AnsiString out;
  detail::AppendCounted(out, Value, Pad, Noun, MaskStr);
  return out;
}

}  // namespace svNumerals
