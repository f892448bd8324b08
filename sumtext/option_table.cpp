// Options set by name from text, through the tables of <sumtext/options.h>.
#include <array>
#include <span>
#include <string>
#include <type_traits>

#include "sumtext/internal/convert.h"
#include "sumtext/internal/names.h"
#include "sumtext/options.h"

namespace sumtext {
namespace {

// The parts of the tables a front reads, in one type for every conversion.
template <typename Options, std::size_t N>
constexpr std::array<OptionAbout, N> AboutAll(const Option<Options> (&table)[N]) {
  // Copies out the part of each row that does not depend on the options type, so tables of
  // different types can be handed out as one kind of span.
  std::array<OptionAbout, N> about{};
  for (std::size_t i = 0; i < N; ++i) about[i] = table[i].about;
  return about;
}

// These arrays last as long as the program, so the spans from options_of never dangle.
constexpr auto kCardinalAbout = AboutAll(options::kCardinal);
constexpr auto kOrdinalAbout = AboutAll(options::kOrdinal);
constexpr auto kMoneyAbout = AboutAll(options::kMoney);
constexpr auto kFractionAbout = AboutAll(options::kFraction);
constexpr auto kDateAbout = AboutAll(options::kDate);
constexpr auto kTimeAbout = AboutAll(options::kTime);

// Both kinds of switch end as a bool; the row's kind only decides which words are accepted for it.
bool Switch(const OptionAbout& about, std::string_view value) {
  return about.kind == ValueKind::keep_omit ? parse_keep_omit(value) : parse_boolean(value);
}

// The value of an option of member type T, read from text as the row says.
template <typename T>
T Read(const OptionAbout& about, std::string_view value) {
  if constexpr (std::is_same_v<T, Case>) {
    return parse_case(value);
  } else if constexpr (std::is_same_v<T, std::optional<Gender>>) {
    return parse_gender(value);
  } else if constexpr (std::is_same_v<T, bool>) {
    return Switch(about, value);
  } else if constexpr (std::is_same_v<T, std::optional<bool>>) {
    // "auto" leaves the option unset, neither on nor off, and is accepted only for members that
    // are optional; a plain bool goes straight to Switch.
    if (detail::SameName(value, "auto")) return std::nullopt;
    return Switch(about, value);
  } else if constexpr (std::is_same_v<T, MoneyFormat>) {
    return parse_money_format(value);
  } else if constexpr (std::is_same_v<T, Negative>) {
    return parse_negative(value);
  } else if constexpr (std::is_same_v<T, NumberFormat>) {
    return parse_number_format(value);
  } else {
    // An option member of a type not handled above stops the build here until it gets a branch of
    // its own.
    static_assert(std::is_same_v<T, std::string_view>);
    // Text other than a currency is returned as the same view, so the caller's text must outlive
    // the options that hold it.
    return about.kind == ValueKind::currency ? parse_currency(value) : value;
  }
}

// "'size' is not an option of money; did you mean 'case'? The options: case currency ...".
[[noreturn]] void RefuseName(std::string_view name, Conversion conversion) {
  const auto rows = options_of(conversion);
  // Closest asks for the names of each row by index; a row has a single name, hence a span of one.
  const auto close = detail::Closest(name, rows.size(), [&](std::size_t i) { return std::span(&rows[i].name, 1); });
  std::string why = "is not an option of " + std::string(kConversionNames[static_cast<std::size_t>(conversion)]);
  why += close.empty() ? "; the" : "; did you mean '" + std::string(close) + "'? The";
  why += " options:";
  for (const OptionAbout& row : rows) {
    why += ' ';
    why += row.name;
  }
  throw Error(ErrorKind::invalid_argument, detail::Quoted(name, why));
}

// Looks the name up row by row, and the first match wins. The value is read before it is assigned,
// so a refused name or value throws and leaves the options as they were.
template <typename Options, std::size_t N>
void Set(Options& options, const Option<Options> (&table)[N], Conversion conversion, std::string_view name,
         std::string_view value) {
  for (const Option<Options>& row : table) {
    if (!detail::SameName(name, row.about.name)) continue;
    // The row holds a pointer to one of several member types. The visitor is built for each of
    // them, and the type of the member it points to picks the reader: a pointer to a bool member
    // calls Read<bool>.
    std::visit(
        [&](auto member) { options.*member = Read<std::remove_cvref_t<decltype(options.*member)>>(row.about, value); },
        row.member);
    return;
  }
  RefuseName(name, conversion);
}

}  // namespace

std::span<const OptionAbout> options_of(Conversion conversion) noexcept {
  switch (conversion) {
    case Conversion::cardinal: return kCardinalAbout;
    case Conversion::ordinal: return kOrdinalAbout;
    case Conversion::money: return kMoneyAbout;
    case Conversion::fraction: return kFractionAbout;
    case Conversion::date: return kDateAbout;
    case Conversion::time: return kTimeAbout;
  }
  // Reached only by a value that is none of the conversions above; it has no options, so the span
  // is empty.
  return {};
}

// The overload is chosen by the options type. The table does the work and the Conversion serves
// the refusal message, so the two must name the same conversion, or the error would list another
// one's options.
void set_option(CardinalOptions& o, std::string_view name, std::string_view value) {
  Set(o, options::kCardinal, Conversion::cardinal, name, value);
}

void set_option(OrdinalOptions& o, std::string_view name, std::string_view value) {
  Set(o, options::kOrdinal, Conversion::ordinal, name, value);
}

void set_option(MoneyOptions& o, std::string_view name, std::string_view value) {
  Set(o, options::kMoney, Conversion::money, name, value);
}

void set_option(FractionOptions& o, std::string_view name, std::string_view value) {
  Set(o, options::kFraction, Conversion::fraction, name, value);
}

void set_option(DateOptions& o, std::string_view name, std::string_view value) {
  Set(o, options::kDate, Conversion::date, name, value);
}

void set_option(TimeOptions& o, std::string_view name, std::string_view value) {
  Set(o, options::kTime, Conversion::time, name, value);
}

}  // namespace sumtext
