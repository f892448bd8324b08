// cli/names.h — names the user types for modes, options and encodings, in any letter case, and
// the help of an option broken into lines.
//
//   sumtext::cli::SameName("money", "MONEY");   // true
//   sumtext::cli::SameName("money", "mony");    // false
//   sumtext::cli::HelpText help;
//   help.Words("the gender of the units: m f n").view();   // in lines of at most 50 columns
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace sumtext::cli {

// Whether the two are equal with ASCII upper and lower case alike.
constexpr bool SameName(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The help of an option, made at compile time from words, broken into lines of at most
// kColumns columns (UTF-8 characters) between words.
class HelpText {
 public:
  static constexpr std::size_t kColumns = 50;

  // Appends the words of text, parted by ASCII spaces; a no-break space keeps two together.
  constexpr HelpText& Words(std::string_view text) {
    for (std::size_t pos = 0; pos <= text.size();) {
      const std::size_t end = std::min(text.find(' ', pos), text.size());
      if (end > pos) Word(text.substr(pos, end - pos));
      pos = end + 1;
    }
    return *this;
  }

  // Appends text to the last word, as a comma or a colon.
  constexpr HelpText& Glued(std::string_view text) {
    for (const char c : text) Put(c);
    column_ += Columns(text);
    return *this;
  }

  constexpr std::string_view view() const noexcept { return {text_.data(), size_}; }

 private:
  static constexpr std::size_t Columns(std::string_view text) noexcept {
    std::size_t columns = 0;
    for (const char c : text) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return columns;
  }

  constexpr void Word(std::string_view word) {
    if (size_ > 0) {
      const bool wrap = column_ + 1 + Columns(word) > kColumns;
      Put(wrap ? '\n' : ' ');
      column_ = wrap ? 0 : column_ + 1;
    }
    Glued(word);
  }

  // A help longer than the room here does not compile.
  constexpr void Put(char c) { text_.at(size_++) = c; }

  std::array<char, 1024> text_{};
  std::size_t size_ = 0;
  std::size_t column_ = 0;
};

}  // namespace sumtext::cli
