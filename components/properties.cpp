/*
 * Reads and writes one published property of a component through its type-erased accessors. Typed
 * getters and setters all go through Access, which picks the accessor pair by value type and
 * checks the component before anything is called. Ordinals also pass a range check on the way in.
 * IsDefaultValue builds on the same getters to decide what a form file may leave out, and
 * GetPropInfo finds the descriptor by name.
 */
#include "platform/properties.h"

#include <cmath>

#include "platform/class_registry.h"
#include "platform/component.h"
#include "platform/errors.h"
#include "platform/internal/form_file.h"
#include "platform/sysutils.h"

namespace platform {
namespace {

std::string_view KindName(TTypeKind kind) {
  switch (kind) {
    case TTypeKind::Int64: return "Int64";
    case TTypeKind::Enumeration: return "enumeration";
    case TTypeKind::String: return "string";
    case TTypeKind::Boolean: return "Boolean";
    case TTypeKind::Byte: return "Byte";
    case TTypeKind::Float: return "Extended";
    case TTypeKind::Method: return "event";
  }
  return "unknown";
}

// The largest ordinal that a property of the kind holds; Int64 has no limit to check.
int64_t OrdLimit(TTypeKind kind) { return kind == TTypeKind::Boolean ? 1 : 255; }

// The sign test separates 0.0 from -0.0, which compare equal. A NaN equals nothing, itself
// included, so it never counts as the default.
bool SameFloat(long double a, long double b) { return a == b && std::signbit(a) == std::signbit(b); }

}  // namespace

TPropInfo::TPropInfo(std::string name, TTypeKind kind, TAccess access, TAccepts accepts, const TEnumInfo* enumType)
    : name_(std::move(name)), kind_(kind), access_(std::move(access)), accepts_(accepts), enumType_(enumType) {}

// Works on an expiring descriptor and moves it into the result, so it chains onto a freshly built
// one without copying the accessors.
TPropInfo TPropInfo::Stored(bool stored) && {
  stored_ = stored;
  return std::move(*this);
}

template <class V>
const TPropAccess<V>& TPropInfo::Access(const TComponent& component) const {
  const auto* access = std::get_if<TPropAccess<V>>(&access_);
  if (access == nullptr) {
    throw EComponentError("Property " + name_ + " is of " + std::string(KindName(kind_)) + " type");
  }
  // Must come before any accessor runs: those cast to the property's class with static_cast, which
  // checks nothing at run time.
  if (!accepts_(component)) {
    throw EComponentError("Property " + name_ + " does not belong to class " + component.ClassType().ClassName());
  }
  return *access;
}

bool TPropInfo::IsDefaultValue(const TComponent& component) const {
  switch (kind_) {
    case TTypeKind::String: return GetStr(component).empty();
    case TTypeKind::Method: {
      const TNotifyEvent event = GetMethod(component);
      return !event || event.Name().empty();
    }
    case TTypeKind::Float: {
      const auto& def = Access<long double>(component).declaredDefault;
      return def && SameFloat(GetFloat(component), *def);
    }
    default: {
      // The four ordinal kinds share int64_t. Without a declared default the answer is false, even
      // for 0.
      const auto& def = Access<int64_t>(component).declaredDefault;
      return def && GetOrd(component) == *def;
    }
  }
}

int64_t TPropInfo::GetOrd(const TComponent& component) const { return Access<int64_t>(component).get(component); }

void TPropInfo::SetOrd(TComponent& component, int64_t value) const {
  const auto& access = Access<int64_t>(component);
  // Checked before the accessor narrows the value to one byte: 256 for a Byte would otherwise
  // arrive as 0. An enumeration takes up to 255, even past its last named member.
  if (kind_ != TTypeKind::Int64 && (value < 0 || value > OrdLimit(kind_))) {
    throw EConvertError(IntToStr(value) + " is out of range for " + std::string(KindName(kind_)) + " property " +
                        name_ + " (0.." + IntToStr(OrdLimit(kind_)) + ")");
  }
  access.set(component, value);
}

long double TPropInfo::GetFloat(const TComponent& component) const {
  return Access<long double>(component).get(component);
}

void TPropInfo::SetFloat(TComponent& component, long double value) const {
  Access<long double>(component).set(component, value);
}

AnsiString TPropInfo::GetStr(const TComponent& component) const { return Access<AnsiString>(component).get(component); }

void TPropInfo::SetStr(TComponent& component, AnsiString value) const {
  Access<AnsiString>(component).set(component, std::move(value));
}

TNotifyEvent TPropInfo::GetMethod(const TComponent& component) const {
  return Access<TNotifyEvent>(component).get(component);
}

void TPropInfo::SetMethod(TComponent& component, TNotifyEvent value) const {
  Access<TNotifyEvent>(component).set(component, std::move(value));
}

const TPropInfo& GetPropInfo(const TComponent& component, std::string_view name) {
  const TPropInfo* prop = component.ClassType().FindProperty(name);
  if (prop == nullptr) throw EComponentError("Property " + detail::CutQuoted(name) + " does not exist");
  return *prop;
}

}  // namespace platform
