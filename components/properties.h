// platform/properties.h — published properties: what a form file stores of a component.
//
//   constexpr std::string_view kPadNames[] = {"wpI", "wpR", "wpV", "wpD", "wpT", "wpP"};
//   constexpr platform::TEnumInfo kPadInfo{"enumPad", kPadNames};
//
//   using platform::Prop;   // in the class's own list (see platform/class_registry.h):
//   Prop::Int64("Value", &TCustomWord::Value, &TCustomWord::SetNum, 0)
//   Prop::Enum<enumPad>("Padeg", kPadInfo, &TWord::Padeg, &TWord::SetPadeg, wpI)
//   Prop::Boolean("Life", &TOrdWord::Life, &TOrdWord::SetLife, false)
//   Prop::String("Text", &TCustomWord::Text, &TCustomWord::EmptyWrite)
//   Prop::Event("OnChange", &TCustomWord::OnChange, &TCustomWord::SetOnChange)
//   Prop::String("Caption", &T::Caption, &T::SetCaption).Stored(false)    // never written
//
//   platform::GetPropText(word, "Padeg");          // "wpR", as a form file writes it
//   platform::SetPropText(word, "Value", "-42");   // through SetNum
//
// A read accessor is a const member function or a data member; a write accessor is a member
// function taking the value or a data member. Both are bound to the class they belong to and
// type-erased, so the form writer and reader handle every component alike. The last
// argument of the ordinal and floating-point kinds is the declared default: a value equal to
// it is not written to form files. Strings and events have no declared default: an empty
// string and an unassigned or unnamed event are not written.
//
// Text forms of values: Int64 and Byte in decimal; Boolean True/False; an enumeration by
// member name (a value outside the members as its decimal ordinal); Float in the shortest
// decimal form that reads back to the same long double value, with inf, -inf, nan and -0 for the
// special values; String quoted with ' (a quote doubled inside) and its control characters
// as #nn codes outside the quotes, e.g. 'a'#13#10'b'; Method the handler's name.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/events.h"
#include "platform/export.h"
#include "platform/sysutils.h"
#include "platform/text.h"

namespace platform {

class TComponent;

enum class TTypeKind : uint8_t { Int64, Enumeration, String, Boolean, Byte, Float, Method };

// An enumeration as form files name it: the type name and the member names by ordinal.
// Descriptors keep a pointer to it, so it must be a static (preferably constexpr) object.
struct TEnumInfo {
  std::string_view name;
  std::span<const std::string_view> members;
};

// The type-erased accessors of one property, for the value type V that its kind uses:
// int64_t for the ordinal kinds (Int64, Enumeration, Boolean, Byte), long double, AnsiString
// or TNotifyEvent.
template <class V>
struct TPropAccess {
  std::function<V(const TComponent&)> get;
  std::function<void(TComponent&, V)> set;
  std::optional<V> declaredDefault;
};

class SUMTEXT_API TPropInfo {
 public:
  using TAccess =
      std::variant<TPropAccess<int64_t>, TPropAccess<long double>, TPropAccess<AnsiString>, TPropAccess<TNotifyEvent>>;
  using TAccepts = bool (*)(const TComponent&);

  // The Prop:: functions below build descriptors; this is what they call.
  TPropInfo(std::string name, TTypeKind kind, TAccess access, TAccepts accepts, const TEnumInfo* enumType = nullptr);

  const std::string& Name() const noexcept { return name_; }
  TTypeKind Kind() const noexcept { return kind_; }
  const TEnumInfo* EnumType() const noexcept { return enumType_; }  // null but for Enumeration
  bool IsStored() const noexcept { return stored_; }

  // The same descriptor with the stored flag set: a property not stored is never written.
  TPropInfo Stored(bool stored) &&;

  // True when a form file leaves the value out: it equals the declared default (for Float:
  // the same value with the same sign), or it is an empty string, or an unassigned or
  // unnamed event.
  bool IsDefaultValue(const TComponent& component) const;

  // Typed access. A kind that does not match, or a component of a class that does not have
  // the property, raises EComponentError. SetOrd checks the range of the kind: 0 or 1 for a
  // Boolean, 0..255 for a Byte or an enumeration, and raises EConvertError outside it.
  int64_t GetOrd(const TComponent& component) const;
  void SetOrd(TComponent& component, int64_t value) const;
  long double GetFloat(const TComponent& component) const;
  void SetFloat(TComponent& component, long double value) const;
  AnsiString GetStr(const TComponent& component) const;
  void SetStr(TComponent& component, AnsiString value) const;
  TNotifyEvent GetMethod(const TComponent& component) const;
  void SetMethod(TComponent& component, TNotifyEvent value) const;

 private:
  template <class V>
  const TPropAccess<V>& Access(const TComponent& component) const;

  std::string name_;
  TTypeKind kind_;
  TAccess access_;
  TAccepts accepts_;
  const TEnumInfo* enumType_;
  bool stored_ = true;
};

// The property of the component's class by name, ignoring ASCII case; raises
// EComponentError "Property X does not exist" when the class has none.
SUMTEXT_API const TPropInfo& GetPropInfo(const TComponent& component, std::string_view name);

// A property's value as a form file writes it (see above), and back. SetPropText raises
// EConvertError naming the text when it is not a value of the property's type; a handler
// name is looked up in handlers, an unknown one raises EConvertError.
SUMTEXT_API AnsiString GetPropText(const TComponent& component, const TPropInfo& prop);
SUMTEXT_API AnsiString GetPropText(const TComponent& component, std::string_view name);
SUMTEXT_API void SetPropText(TComponent& component, const TPropInfo& prop, std::string_view text,
                             const THandlerTable& handlers = {});
SUMTEXT_API void SetPropText(TComponent& component, std::string_view name, std::string_view text,
                             const THandlerTable& handlers = {});

namespace detail {

template <class P>
struct MemberOf;
template <class M, class C>
struct MemberOf<M C::*> {
  using type = C;
};

// The class an accessor pair works on: the more derived of the two accessors' classes.
template <class Getter, class Setter>
using AccessorTarget =
    std::conditional_t<std::is_base_of_v<typename MemberOf<Getter>::type, typename MemberOf<Setter>::type>,
                       typename MemberOf<Setter>::type, typename MemberOf<Getter>::type>;

template <class T>
bool Accepts(const TComponent& component) {
  if constexpr (std::is_same_v<T, TComponent>) {
    return true;
  } else {
    return dynamic_cast<const T*>(&component) != nullptr;
  }
}

template <class T, class Getter>
decltype(auto) Read(const TComponent& component, const Getter& get) {
  return std::invoke(get, static_cast<const T&>(component));
}

template <class T, class Setter, class V>
void Write(TComponent& component, const Setter& set, V&& value) {
  T& object = static_cast<T&>(component);
  if constexpr (std::is_member_object_pointer_v<Setter>) {
    object.*set = std::forward<V>(value);
  } else {
    std::invoke(set, object, std::forward<V>(value));
  }
}

// An accessor pair whose own value type C is stored as the kind's value type V.
template <class V, class C, class Getter, class Setter>
TPropAccess<V> MakeAccess(Getter get, Setter set, std::optional<V> declaredDefault) {
  using T = AccessorTarget<Getter, Setter>;
  return {[get](const TComponent& c) { return static_cast<V>(Read<T>(c, get)); },
          [set](TComponent& c, V value) { Write<T>(c, set, static_cast<C>(std::move(value))); },
          std::move(declaredDefault)};
}

template <class Getter, class Setter>
TPropInfo::TAccepts AcceptsOf() {
  return &Accepts<AccessorTarget<Getter, Setter>>;
}

template <class C>
std::optional<int64_t> OrdDefault(std::optional<C> value) {
  return value ? std::optional<int64_t>(static_cast<int64_t>(*value)) : std::nullopt;
}

}  // namespace detail

// The descriptors of the published property types.
struct Prop {
  template <class Getter, class Setter>
  static TPropInfo Int64(std::string name, Getter get, Setter set, std::optional<int64_t> def = {}) {
    return {std::move(name), TTypeKind::Int64, detail::MakeAccess<int64_t, int64_t>(get, set, def),
            detail::AcceptsOf<Getter, Setter>()};
  }

  template <class E, class Getter, class Setter>
  static TPropInfo Enum(std::string name, const TEnumInfo& info, Getter get, Setter set, std::optional<E> def = {}) {
    static_assert(std::is_enum_v<E> && sizeof(E) == 1, "an enumeration property has a one-byte enumeration type");
    return {std::move(name), TTypeKind::Enumeration, detail::MakeAccess<int64_t, E>(get, set, detail::OrdDefault(def)),
            detail::AcceptsOf<Getter, Setter>(), &info};
  }

  template <class Getter, class Setter>
  static TPropInfo Boolean(std::string name, Getter get, Setter set, std::optional<bool> def = {}) {
    return {std::move(name), TTypeKind::Boolean, detail::MakeAccess<int64_t, bool>(get, set, detail::OrdDefault(def)),
            detail::AcceptsOf<Getter, Setter>()};
  }

  template <class Getter, class Setter>
  static TPropInfo Byte(std::string name, Getter get, Setter set, std::optional<uint8_t> def = {}) {
    return {std::move(name), TTypeKind::Byte, detail::MakeAccess<int64_t, uint8_t>(get, set, detail::OrdDefault(def)),
            detail::AcceptsOf<Getter, Setter>()};
  }

  template <class Getter, class Setter>
  static TPropInfo Float(std::string name, Getter get, Setter set, std::optional<long double> def = {}) {
    return {std::move(name), TTypeKind::Float, detail::MakeAccess<long double, long double>(get, set, def),
            detail::AcceptsOf<Getter, Setter>()};
  }

  template <class Getter, class Setter>
  static TPropInfo String(std::string name, Getter get, Setter set) {
    return {std::move(name), TTypeKind::String, detail::MakeAccess<AnsiString, AnsiString>(get, set, std::nullopt),
            detail::AcceptsOf<Getter, Setter>()};
  }

  template <class Getter, class Setter>
  static TPropInfo Event(std::string name, Getter get, Setter set) {
    return {std::move(name), TTypeKind::Method, detail::MakeAccess<TNotifyEvent, TNotifyEvent>(get, set, std::nullopt),
            detail::AcceptsOf<Getter, Setter>()};
  }
};

}  // namespace platform
