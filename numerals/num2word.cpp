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

// The digits laid into a format string or an edit mask.
void AppendMasked(AnsiString& out, const Counted& c) {
  if (c.mask.find('%') != std::string_view::npos) {
    const platform::FormatArg arg(c.value);
    platform::FormatTo(out, c.mask, std::span<const platform::FormatArg>(&arg, 1));
  } else {
    std::array<char, 24> digits{};
    const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), c.value);
    out += platform::FormatMaskText(c.mask,
                                    std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
  }
}

// The digits laid into the mask, then the noun if it is asked for. A mask may hold letters,
// so in UTF-8 the digits are laid into it first and the whole converted.
template <typename Encoding>
void AppendDigits(AnsiString& out, const Counted& c) {
  out.reserve(out.size() + c.mask.size() + 24 + 1 + c.noun.size());
  if constexpr (std::is_same_v<Encoding, Cp1251>) {
    AppendMasked(out, c);
  } else {
    AnsiString masked;
    AppendMasked(masked, c);
    AppendAs<Encoding>(out, masked);
  }
  if (!c.nounAfterDigits) return;
  out += ' ';
  AppendAs<Encoding>(out, c.noun);
}

// Zero in words with its noun.
template <typename Encoding>
void AppendZero(AnsiString& out, const Counted& c) {
  const std::size_t start = out.size();
  if (IsValid(c.agreement.numeralPad, c.sex)) {
    std::array<char, kWordsRoomIn<Encoding>> text;
    out.append(text.data(), WriteNumeralAs<Encoding>(text.data(), 0, c.agreement, c.sex));
  }
  out += ' ';
  AppendAs<Encoding>(out, c.noun);
  TrimFrom(out, start);
}

// A positive number in a case or gender out of range, which the tables give no words for:
// in a bad case nothing but the trimmed noun; in a bad gender the groups above the units in
// words, a space where the units group stood, and the noun, all trimmed. This is what joining
// the groups one by one gives, empty words and their separating spaces included.
template <typename Encoding>
void AppendOutOfRange(AnsiString& out, const Counted& c) {
  const std::size_t start = out.size();
  const auto value = static_cast<uint64_t>(c.value);
  const uint64_t above = value - value % 1000;
  if (IsValid(c.pad) && above != 0) {
    std::array<char, kWordsRoomIn<Encoding>> text;
    out.append(text.data(), WriteWordsAs<Encoding>(text.data(), above, c.pad, wsMan));  // the units group is zero
    if (value % 1000 != 0) out += ' ';
  }
  out += ' ';
  AppendAs<Encoding>(out, platform::TrimView(c.noun));
  TrimFrom(out, start);
}

// A positive number in words in a valid case and gender: the words have no blank at either
// end, so the text is the words, one space and the trimmed noun. They are written on the
// stack first, so out grows once, to its final size.
template <typename Encoding>
void AppendWords(AnsiString& out, const Counted& c) {
  std::array<char, kWordsRoomIn<Encoding>> text;
  const char* end = WriteNumeralAs<Encoding>(text.data(), static_cast<uint64_t>(c.value), c.agreement, c.sex);
  const auto size = static_cast<std::size_t>(end - text.data());
  const std::string_view noun = platform::TrimView(c.noun);
  // The string grows at most once.
  out.reserve(out.size() + size + (noun.empty() ? 0 : 1 + noun.size() + 1));
  out.append(text.data(), size);
  if (noun.empty()) return;
  out += ' ';
  AppendAs<Encoding>(out, noun);
}

template <typename Encoding>
void Append(AnsiString& out, const Counted& c) {
  if (!c.mask.empty()) return AppendDigits<Encoding>(out, c);
  // Words exist for non-negative numbers only: as for the logarithm of a negative number.
  if (c.value < 0) throw platform::EInvalidOp();
  if (c.value == 0) return AppendZero<Encoding>(out, c);
  if (!IsValid(c.pad, c.sex)) return AppendOutOfRange<Encoding>(out, c);
  AppendWords<Encoding>(out, c);
}

}  // namespace

template <typename Encoding>
void AppendNumberAs(AnsiString& out, const NumberRequest& r) {
  const TAgreement agreement = Agreement(Magnitude(r.value), r.pad, r.sex, r.animate);
  // Given forms follow a mask only when there is a form after 1.
  const bool nounAfterDigits = !r.noun.wordFor1.empty();
  Append<Encoding>(out, {r.value, r.pad, r.sex, r.mask, agreement, FormFor(r.noun, agreement.slot), nounAfterDigits});
}

template <typename Encoding>
void AppendCountedAs(AnsiString& out, int64_t value, enumPad pad, const TNoun& noun, std::string_view mask) {
  const TAgreement agreement = Agreement(Magnitude(value), pad, noun.gender, noun.animate);
  const std::string_view form = FormOf(noun, agreement);
  Append<Encoding>(out, {value, pad, noun.gender, mask, agreement, form, !form.empty()});
}

template void AppendNumberAs<Cp1251>(AnsiString&, const NumberRequest&);
template void AppendCountedAs<Cp1251>(AnsiString&, int64_t, enumPad, const TNoun&, std::string_view);

}  // namespace detail

AnsiString Num2Word(int64_t Value, enumPad Pad, enumSex Sex, const AnsiString& WordFor1, const AnsiString& WordFor234,
                    const AnsiString& WordFor05_9, const AnsiString& MaskStr) {
  // The usual call, words without a noun, made at its final size at once.
  const bool noNoun =
      (WordFor1.empty() && WordFor234.empty() && WordFor05_9.empty()) ||
      detail::AgreeingForm(static_cast<unsigned>(Value % 100), WordFor1, WordFor234, WordFor05_9).empty();
  if (MaskStr.empty() && Value > 0 && detail::IsValid(Pad, Sex) && noNoun) {
    std::array<char, detail::kWordsRoom> text;
    return AnsiString(text.data(), detail::WriteWords(text.data(), static_cast<uint64_t>(Value), Pad, Sex));
  }
  return Num2Word(Value, Pad, Sex, TNounForms{WordFor1, WordFor234, WordFor05_9, {}}, false, MaskStr);
}

AnsiString Num2Word(int64_t Value, enumPad Pad, enumSex Sex, const AnsiString& WordFor1, const AnsiString& WordFor234,
                    const AnsiString& WordFor05_9, const AnsiString& MaskStr, const AnsiString& WordFor0) {
  return Num2Word(Value, Pad, Sex, TNounForms{WordFor1, WordFor234, WordFor05_9, WordFor0}, false, MaskStr);
}

AnsiString Num2Word(int64_t Value, enumPad Pad, enumSex Sex, const TNounForms& Noun, bool Animate,
                    std::string_view MaskStr) {
  AnsiString out;
  detail::AppendNumberAs<detail::Cp1251>(out, {Value, Pad, Sex, Noun, MaskStr, Animate});
  return out;
}

AnsiString Num2Word(int64_t Value, enumPad Pad, const TNoun& Noun, std::string_view MaskStr) {
  AnsiString out;
  detail::AppendCountedAs<detail::Cp1251>(out, Value, Pad, Noun, MaskStr);
  return out;
}

}  // namespace svNumerals
