// Building component trees from form text and form files.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "platform/errors.h"
#include "platform/forms.h"
#include "platform/ident.h"
#include "platform/internal/form_file.h"
#include "platform/properties.h"
#include "platform/sysutils.h"

namespace platform {
namespace detail {

namespace {

// The position of the quote that closes the run opened at open, or the end of the message
// for a run left open. Quotes doubled inside a run belong to it.
std::size_t ClosingQuote(std::string_view message, std::size_t open) {
  std::size_t pos = open + 1;
  while (pos < message.size()) {
    if (message[pos] != '\'') {
      ++pos;
    } else if (pos + 1 < message.size() && message[pos + 1] == '\'') {
      pos += 2;
    } else {
      break;
    }
  }
  return pos;
}

}  // namespace

std::string CutQuoted(std::string_view inside) {
  // What is already cut is left as it is, so a message quoting a cut value may be shortened.
  if (inside.size() <= kMaxQuoted || (inside.size() <= kMaxQuoted + 4 && inside.ends_with("..."))) {
    return std::string(inside);
  }
  std::size_t cut = 0;
  while (cut < kMaxQuoted) cut += inside[cut] == '\'' ? 2 : 1;
  return std::string(inside.substr(0, cut)) + "...";
}

std::string ShortenQuotes(std::string_view message) {
  std::string out;
  std::size_t pos = 0;
  for (std::size_t open; (open = message.find('\'', pos)) != std::string_view::npos;) {
    const std::size_t close = ClosingQuote(message, open);
    out.append(message.substr(pos, open + 1 - pos)).append(CutQuoted(message.substr(open + 1, close - open - 1)));
    pos = std::min(close + 1, message.size());
    if (close < message.size()) out += '\'';
  }
  return out.append(message.substr(pos));
}

}  // namespace detail

namespace {

struct Line {
  std::string_view text;  // without indentation and line end
  int number;             // counted from 1
};

// The non-blank lines of the text, one at a time, so that reading holds no more than the
// line it is at. A line ends at LF, CR or CR LF.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {
    Advance();
    first_ = current_.number;
  }

  bool AtEnd() const noexcept { return atEnd_; }
  // The line it is at; after the end, the last non-blank line.
  const Line& Current() const noexcept { return current_; }
  // The number of the first non-blank line, or 1 for a blank text.
  int FirstNumber() const noexcept { return first_; }

  void Advance() {
    while (pos_ <= text_.size()) {
      const std::size_t end = std::min(text_.find_first_of("\r\n", pos_), text_.size());
      const std::string_view line = TrimView(text_.substr(pos_, end - pos_));
      const int number = number_++;
      pos_ = end + (text_.compare(end, 2, "\r\n") == 0 ? 2 : 1);
      if (!line.empty()) {
        current_ = {line, number};
        return;
      }
    }
    atEnd_ = true;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  int number_ = 1;
  int first_ = 1;
  Line current_{{}, 1};
  bool atEnd_ = false;
};

// The first word of a line and the rest after the blanks that follow it.
std::pair<std::string_view, std::string_view> SplitKeyword(std::string_view line) {
  const std::size_t space = line.find(' ');
  if (space == std::string_view::npos) return {line, {}};
  return {line.substr(0, space), TrimView(line.substr(space + 1))};
}

// The error of the reader at a place, where (a component or a property) and the message's
// quotes cut short, as a form may hold names and values of any length.
[[noreturn]] void Fail(std::string_view where, int line, std::string_view message) {
  throw EReadError("Error reading " + detail::CutQuoted(where) + " at line " + IntToStr(line) + ": " +
                   detail::ShortenQuotes(message));
}

// Runs step, turning whatever it raises into the EReadError of that place: a handler or a
// constructor may raise anything, and the reader's caller gets one kind of error for a form.
template <class Step>
decltype(auto) AtLine(std::string_view where, int line, Step&& step) {
  try {
    return step();
  } catch (const Exception& e) {
    Fail(where, line, e.Message());
  } catch (const std::exception& e) {
    Fail(where, line, e.what());
  } catch (...) {
    Fail(where, line, "an exception of unknown type");
  }
}

bool IsHeader(const Line& line) {
  const auto [keyword, rest] = SplitKeyword(line.text);
  return SameIdent(keyword, "object") && !rest.starts_with('=');
}

// The header of an object block: "object Name: Class" or "object Class".
struct Header {
  std::string_view name;
  std::string_view className;
  std::string_view Label() const { return name.empty() ? className : name; }
};

class FormParser {
 public:
  FormParser(std::string_view text, const THandlerTable& handlers) : lines_(text), handlers_(handlers) {}

  std::unique_ptr<TComponent> ReadRoot() {
    if (lines_.AtEnd()) Fail("form", 1, "'object' expected");
    std::unique_ptr<TComponent> root(ReadObject(nullptr));
    if (!lines_.AtEnd()) {
      Fail(root->Name().empty() ? root->ClassType().ClassName() : root->Name(), lines_.Current().number,
           "text after the final end: " + detail::CutQuoted(lines_.Current().text));
    }
    return root;
  }

  int RootLine() const { return lines_.FirstNumber(); }

 private:
  // Reads the block whose header is the current line; the new component is owned by owner,
  // or by the caller when owner is null.
  TComponent* ReadObject(TComponent* owner) {
    const Line headerLine = lines_.Current();
    lines_.Advance();
    const Header header = ParseHeader(headerLine);
    if (++depth_ > kMaxDepth) {
      Fail(header.Label(), headerLine.number, "components nested more than " + IntToStr(kMaxDepth) + " levels deep");
    }
    if (++components_ > kMaxFormComponents) {
      Fail(header.Label(), headerLine.number,
           "more than " + IntToStr(static_cast<int64_t>(kMaxFormComponents)) + " components in one form");
    }
    TComponent* component =
        AtLine(header.Label(), headerLine.number, [&] { return FindClass(header.className).Create(owner); });
    std::unique_ptr<TComponent> guard(owner == nullptr ? component : nullptr);
    AtLine(header.Label(), headerLine.number, [&] { component->SetName(header.name); });
    ReadBody(*component, header.Label());
    static_cast<void>(guard.release());  // its owner holds it now
    --depth_;
    return component;
  }

  Header ParseHeader(const Line& line) const {
    const auto [keyword, rest] = SplitKeyword(line.text);
    if (!SameIdent(keyword, "object") || rest.empty()) Fail("form", line.number, "'object' expected");
    const std::size_t colon = rest.find(':');
    if (colon == std::string_view::npos) return {{}, rest};
    const Header header{TrimView(rest.substr(0, colon)), TrimView(rest.substr(colon + 1))};
    if (header.className.empty()) {
      Fail(header.name.empty() ? "form" : header.name, line.number, "a class name is expected after ':'");
    }
    return header;
  }

  void ReadBody(TComponent& component, std::string_view label) {
    while (!lines_.AtEnd()) {
      const Line line = lines_.Current();
      if (SameIdent(line.text, "end")) {
        lines_.Advance();
        return;
      }
      if (IsHeader(line)) {
        ReadObject(&component);
      } else {
        ReadProperty(component, label, line);
        lines_.Advance();
      }
    }
    Fail(label, lines_.Current().number, "unexpected end of file, 'end' expected");
  }

  void ReadProperty(TComponent& component, std::string_view label, const Line& line) const {
    const std::size_t equals = line.text.find('=');
    if (equals == std::string_view::npos) Fail(label, line.number, "'=' expected in " + detail::CutQuoted(line.text));
    const std::string_view name = TrimView(line.text.substr(0, equals));
    const std::string where = std::string(label) + "." + std::string(name);
    AtLine(where, line.number, [&] {
      SetPropText(component, GetPropInfo(component, name), TrimView(line.text.substr(equals + 1)), handlers_);
    });
  }

  // Reading recurses once a level, so the depth is bounded to keep the stack safe.
  static constexpr int kMaxDepth = kMaxFormDepth;

  LineReader lines_;
  int depth_ = 0;
  std::size_t components_ = 0;
  const THandlerTable& handlers_;
};

}  // namespace

TComponent* ReadComponentText(std::string_view text, TComponent* owner, const THandlerTable& handlers) {
  FormParser parser(text, handlers);
  std::unique_ptr<TComponent> root = parser.ReadRoot();
  if (owner != nullptr) {
    try {
      owner->InsertComponent(root.get());
    } catch (const Exception& e) {
      Fail(root->Name(), parser.RootLine(), e.Message());
    }
  }
  return root.release();
}

TComponent* ReadComponentFile(const std::filesystem::path& path, TComponent* owner, const THandlerTable& handlers) {
  return ReadComponentText(detail::ReadFormFile(path), owner, handlers);
}

}  // namespace platform
