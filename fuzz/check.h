// fuzz/check.h — what the fuzz targets share: reading their input and stating properties.
//
//   fuzz::Input in(data, size);
//   const auto value = in.Take<int64_t>();          // the next bytes; zeros once the input runs out
//   const std::string_view mask = in.Rest();       // everything after them
//   fuzz::Require(!text.empty(), "the text is not empty", text);
//
// A property that does not hold prints what was expected and the text in question, then
// aborts; libFuzzer reports that as a crash and keeps the input. A target lets every
// exception but platform::Exception escape, and libFuzzer reports that the same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

namespace fuzz {

class Input {
 public:
  Input(const uint8_t* data, std::size_t size) noexcept : rest_(reinterpret_cast<const char*>(data), size) {}

  // The next sizeof(T) bytes as a T (on this machine's byte order), zero-filled at the end.
  template <class T>
  requires std::is_trivially_copyable_v<T> T Take()
  noexcept { return TakeBytes<T>(sizeof(T)); }

  // The next `count` bytes into the low end of a zeroed T: a long double from its 10 bytes.
  template <class T>
  requires std::is_trivially_copyable_v<T> T TakeBytes(std::size_t count)
  noexcept {
    T value{};
    std::memset(&value, 0, sizeof value);
    const std::size_t n = count < rest_.size() ? count : rest_.size();
    std::memcpy(&value, rest_.data(), n);
    rest_.remove_prefix(n);
    return value;
  }

  std::string_view Rest() const noexcept { return rest_; }

  // The rest cut at each NUL byte into exactly `count` fields; missing ones are empty and
  // the last one keeps any further NULs.
  std::vector<std::string_view> Fields(std::size_t count) const;

 private:
  std::string_view rest_;
};

// Aborts with a message when the property does not hold.
void Require(bool holds, std::string_view property, std::string_view text = {});

// Words separated by single spaces: no blank (a byte up to the space) at either end, no two
// spaces in a row and no blank but the space.
bool IsSingleSpaced(std::string_view text) noexcept;

// Only lower-case Cyrillic letters of Windows-1251 (а..я) and spaces.
bool IsCyrillicLowerAndSpaces(std::string_view text) noexcept;

// Well-formed UTF-8 throughout (a NUL is a character like any other).
bool IsUtf8(std::string_view text) noexcept;

}  // namespace fuzz
