// Format: one pass over the mask, copying its text and laying each argument into its conversion.
#include "platform/format.h"

#include <string>

#include "platform/errors.h"
#include "platform/format_detail.h"
#include "platform/sysutils.h"

namespace platform {
namespace {

// Widths, precisions and indexes above this are refused rather than honoured.
constexpr int kMaxField = 4096;

char LowerAscii(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Reads one mask from left to right, appending to out as it goes.
class MaskWriter {
 public:
  MaskWriter(std::string_view mask, std::span<const FormatArg> args, AnsiString& out) noexcept
      : mask_(mask), args_(args), out_(out) {}

  void Run() {
    while (pos_ < mask_.size()) {
      const std::size_t percent = mask_.find('%', pos_);
      const std::size_t textEnd = percent == std::string_view::npos ? mask_.size() : percent;
      out_.append(mask_.data() + pos_, textEnd - pos_);
      pos_ = textEnd;
      if (pos_ == mask_.size()) return;
      ++pos_;
      if (Peek() == '%') {
        out_ += '%';
        ++pos_;
      } else {
        Conversion();
      }
    }
  }

 private:
  struct Spec {
    bool left = false;
    int width = 0;
    int precision = -1;
  };

  [[noreturn]] void Fail() const {
    throw EConvertError("Format '" + std::string(mask_) + "' invalid or incompatible with argument");
  }

  // The character at the reading position; the mask may not end inside a conversion.
  char Peek() const {
    if (pos_ == mask_.size()) Fail();
    return mask_[pos_];
  }

  const FormatArg& NextArg() {
    if (next_ >= args_.size()) Fail();
    return args_[next_++];
  }

  int64_t IntegerArg() {
    const FormatArg& arg = NextArg();
    if (!std::holds_alternative<int64_t>(arg)) Fail();
    return std::get<int64_t>(arg);
  }

  // A run of digits, or '*' taking the value from the next integer argument. Values beyond
  // kMaxField either way are refused, so nothing downstream can overflow.
  bool Number(int& value) {
    if (Peek() == '*') {
      ++pos_;
      const int64_t arg = IntegerArg();
      if (arg > kMaxField || arg < -kMaxField) Fail();
      value = static_cast<int>(arg);
      return true;
    }
    if (!IsDigit(Peek())) return false;
    value = 0;
    for (; IsDigit(Peek()); ++pos_) {
      value = value * 10 + (mask_[pos_] - '0');
      if (value > kMaxField) Fail();
    }
    return true;
  }

  // [index:][-][width][.precision]; a negative width from '*' left-justifies, a negative
  // precision from '*' counts as none.
  Spec ReadSpec() {
    Spec spec;
    int n = 0;
    bool haveWidth = Number(n);
    if (haveWidth && Peek() == ':') {
      if (n < 0 || static_cast<std::size_t>(n) >= args_.size()) Fail();
      next_ = static_cast<std::size_t>(n);
      ++pos_;
      haveWidth = false;
    }
    if (!haveWidth) {
      if (Peek() == '-') {
        spec.left = true;
        ++pos_;
      }
      haveWidth = Number(n);
    }
    if (haveWidth) {
      spec.left = spec.left || n < 0;
      spec.width = n < 0 ? -n : n;
    }
    if (Peek() == '.') {
      ++pos_;
      spec.precision = Number(n) ? (n < 0 ? -1 : n) : 0;
    }
    return spec;
  }

  void Conversion() {
    const Spec spec = ReadSpec();
    const char type = LowerAscii(Peek());
    ++pos_;
    const FormatArg& arg = NextArg();
    const std::size_t start = out_.size();
    switch (type) {
      case 'd':
      case 'u':
      case 'x':
        if (!std::holds_alternative<int64_t>(arg)) Fail();
        detail::AppendInteger(out_, type, spec.precision, std::get<int64_t>(arg));
        break;
      case 'e':
      case 'f':
      case 'g':
      case 'n':
        if (!std::holds_alternative<long double>(arg)) Fail();
        detail::AppendFloat(out_, type, spec.precision, std::get<long double>(arg));
        break;
      default:  // 's', 'm' and 'p' take arguments that Format never has; the rest are unknown
        Fail();
    }
    Pad(start, spec);
  }

  void Pad(std::size_t start, const Spec& spec) {
    const std::size_t length = out_.size() - start;
    const auto width = static_cast<std::size_t>(spec.width);
    if (length >= width) return;
    if (spec.left) {
      out_.append(width - length, ' ');
    } else {
      out_.insert(start, width - length, ' ');
    }
  }

  std::string_view mask_;
  std::span<const FormatArg> args_;
  AnsiString& out_;
  std::size_t pos_ = 0;
  std::size_t next_ = 0;
};

}  // namespace

void FormatTo(AnsiString& out, std::string_view mask, std::span<const FormatArg> args) {
  const std::size_t original = out.size();
  try {
    MaskWriter(mask, args, out).Run();
  } catch (...) {
    out.resize(original);
    throw;
  }
}

AnsiString Format(std::string_view mask, std::span<const FormatArg> args) {
  AnsiString out;
  FormatTo(out, mask, args);
  return out;
}

}  // namespace platform
