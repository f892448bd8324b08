// A whole number in words with its scale words and unit noun, or laid into a mask.
#include <array>
#include <charconv>
#include <span>

#include "numerals/detail.h"
#include "numerals/words.h"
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

// The digits laid into a format string or an edit mask, then the noun unless WordFor1 is empty.
void AppendDigits(AnsiString& out, const NumberRequest& r) {
  const std::string_view noun =
      r.wordFor1.empty() ? std::string_view() : AgreeingForm(Magnitude(r.value) % 100, r.wordFor1, r.wordFor234, r.wordFor05_9);
  out.reserve(out.size() + r.mask.size() + 24 + 1 + noun.size());
  if (r.mask.find('%') != std::string_view::npos) {
    const platform::FormatArg arg(r.value);
    platform::FormatTo(out, r.mask, std::span<const platform::FormatArg>(&arg, 1));
  } else {
    std::array<char, 24> digits{};
    const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), r.value);
    out += platform::FormatMaskText(r.mask, std::string_view(digits.data(), end));
  }
  if (r.wordFor1.empty()) return;
  out += ' ';
  out += noun;
}

// Zero in words with the plural noun.
void AppendZero(AnsiString& out, const NumberRequest& r) {
  const std::string_view zero = DigitWord(0, r.pad, r.sex);
  const std::string_view noun = PluralForm(r.wordFor234, r.wordFor05_9);
  const std::size_t start = out.size();
  out.reserve(start + zero.size() + 1 + noun.size());
  out += zero;
  out += ' ';
  out += noun;
  TrimFrom(out, start);
}

// A positive number word by word, as the groups are joined for any case and gender, even
// ones out of range that give no words: every non-zero group from the highest down, each
// followed by its scale word, then the noun that agrees with the units group, all trimmed.
void AppendWordByWord(AnsiString& out, const NumberRequest& r) {
  const std::size_t start = out.size();
  std::array<unsigned, 7> groups{};
  int count = 0;
  for (uint64_t v = static_cast<uint64_t>(r.value); v != 0; v /= 1000) groups[count++] = v % 1000;
  for (int i = count - 1; i >= 0; --i) {
    if (groups[i] == 0) continue;
    const int group = i + 1;
    AppendTriad(out, start, groups[i], r.pad, group == 1 ? r.sex : ScaleGender(group));
    if (group == 1) continue;
    out += ' ';
    out += ScaleWord(group, groups[i], r.pad);
  }
  out += ' ';
  out += platform::TrimView(AgreeingForm(groups[0] % 100, r.wordFor1, r.wordFor234, r.wordFor05_9));
  TrimFrom(out, start);
}

// A positive number in words in a valid case and gender: the words have no blank at either
// end, so the text is the words, one space and the trimmed noun. They are written on the
// stack first, so out grows once, to its final size.
void AppendWords(AnsiString& out, const NumberRequest& r) {
  std::array<char, kWordsRoom> text;
  const char* end = WriteWords(text.data(), static_cast<uint64_t>(r.value), r.pad, r.sex);
  const auto size = static_cast<std::size_t>(end - text.data());
  const std::string_view noun =
      platform::TrimView(AgreeingForm(r.value % 100, r.wordFor1, r.wordFor234, r.wordFor05_9));
  out.reserve(out.size() + size + (noun.empty() ? 0 : 1 + noun.size()));
  out.append(text.data(), size);
  if (noun.empty()) return;
  out += ' ';
  out += noun;
}

}  // namespace

void AppendNumber(AnsiString& out, const NumberRequest& r) {
  if (!r.mask.empty()) return AppendDigits(out, r);
  // Words exist for non-negative numbers only: as for the logarithm of a negative number.
  if (r.value < 0) throw platform::EInvalidOp();
  if (r.value == 0) return AppendZero(out, r);
  if (!IsValid(r.pad, r.sex)) return AppendWordByWord(out, r);
  AppendWords(out, r);
}

}  // namespace detail

AnsiString TCustomWord::Num2Word(int64_t Value, enumPad Pad, enumSex Sex, const AnsiString& WordFor1,
                                 const AnsiString& WordFor234, const AnsiString& WordFor05_9,
                                 const AnsiString& MaskStr) {
  // The usual call, words without a noun, made at its final size at once.
  if (MaskStr.empty() && Value > 0 && detail::IsValid(Pad, Sex) &&
      detail::AgreeingForm(static_cast<unsigned>(Value % 100), WordFor1, WordFor234, WordFor05_9).empty()) {
    std::array<char, detail::kWordsRoom> text;
    return AnsiString(text.data(), detail::WriteWords(text.data(), static_cast<uint64_t>(Value), Pad, Sex));
  }
  AnsiString out;
  detail::AppendNumber(out, {Value, Pad, Sex, WordFor1, WordFor234, WordFor05_9, MaskStr});
  return out;
}

}  // namespace svNumerals
