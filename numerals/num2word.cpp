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
  out += AgreeingForm(Magnitude(r.value) % 100, r.wordFor1, r.wordFor234, r.wordFor05_9);
}

// Zero in words with the plural noun.
void AppendZero(AnsiString& out, const NumberRequest& r) {
  const std::size_t start = out.size();
  out += DigitWord(0, r.pad, r.sex);
  out += ' ';
  out += PluralForm(r.wordFor234, r.wordFor05_9);
  TrimFrom(out, start);
}

// A positive number in words: every non-zero group from the highest down, each followed
// by its scale word, then the noun that agrees with the units group.
void AppendWords(AnsiString& out, const NumberRequest& r) {
  const std::size_t start = out.size();
  std::array<unsigned, 7> groups{};
  int count = 0;
  for (uint64_t v = static_cast<uint64_t>(r.value); v != 0; v /= 1000) groups[count++] = v % 1000;
  for (int i = count - 1; i >= 0; --i) {
    if (groups[i] == 0) continue;
    const int group = i + 1;
    if (group == 1) {
      AppendTriad(out, start, groups[i], r.pad, r.sex);
    } else {
      AppendTriad(out, start, groups[i], r.pad, ScaleGender(group));
      out += ' ';
      out += ScaleWord(group, groups[i], r.pad);
    }
  }
  out += ' ';
  out += platform::TrimView(AgreeingForm(groups[0] % 100, r.wordFor1, r.wordFor234, r.wordFor05_9));
  TrimFrom(out, start);
}

}  // namespace

std::size_t ReserveFor(const NumberRequest& r) noexcept {
  const std::size_t nouns = r.wordFor1.size() + r.wordFor234.size() + r.wordFor05_9.size();
  if (!r.mask.empty()) return r.mask.size() + 24 + nouns;
  std::size_t groups = 1;
  for (uint64_t v = Magnitude(r.value); v >= 1000; v /= 1000) ++groups;
  return groups * kMaxGroupBytes + nouns;
}

void AppendNumber(AnsiString& out, const NumberRequest& r) {
  if (!r.mask.empty()) return AppendDigits(out, r);
  // Words exist for non-negative numbers only: as for the logarithm of a negative number.
  if (r.value < 0) throw platform::EInvalidOp();
  if (r.value == 0) return AppendZero(out, r);
  AppendWords(out, r);
}

}  // namespace detail

AnsiString TCustomWord::Num2Word(int64_t Value, enumPad Pad, enumSex Sex, const AnsiString& WordFor1,
                                 const AnsiString& WordFor234, const AnsiString& WordFor05_9,
                                 const AnsiString& MaskStr) {
  const detail::NumberRequest request{Value, Pad, Sex, WordFor1, WordFor234, WordFor05_9, MaskStr};
  AnsiString out;
  out.reserve(detail::ReserveFor(request));
  detail::AppendNumber(out, request);
  return out;
}

}  // namespace svNumerals
