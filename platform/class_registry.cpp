/*
 * Describes component classes at run time and keeps the list through which they are found by name.
 * A class's constructor merges its parent's property table with its own, so the parent must be
 * built first, and FindProperty then searches that one flat table. The registry holds addresses
 * only, so a registered class must outlive every lookup. GetClass returns null for an unknown
 * name, where FindClass throws.
 */
#include "platform/class_registry.h"

#include <algorithm>

#include "platform/errors.h"
#include "platform/ident.h"

namespace platform {
namespace {

// The registered classes in the order of registration. A function-local static, so that
// registrations made during static initialisation of any file find it built.
std::vector<const TComponentClass*>& Registry() {
  static std::vector<const TComponentClass*> classes;
  return classes;
}

const TPropInfo& PropOf(const TPropInfo& prop) { return prop; }
const TPropInfo& PropOf(const TPropInfo* prop) { return *prop; }

// A predicate on properties or pointers to them: named like name, ignoring ASCII case.
auto NamedLike(std::string_view name) {
  return [name](const auto& prop) { return SameIdent(PropOf(prop).Name(), name); };
}

}  // namespace

TComponentClass::TComponentClass(std::string name, const TComponentClass* parent, TFactory factory,
                                 std::vector<TPropInfo> published)
    : name_(std::move(name)), parent_(parent), factory_(factory), own_(std::move(published)) {
  // Each property is checked against those before it, so "Size" and "SIZE" in one class throw.
  for (auto prop = own_.begin(); prop != own_.end(); ++prop) {
    if (std::any_of(own_.begin(), prop, NamedLike(prop->Name()))) {
      throw EComponentError("Class " + name_ + " declares property " + prop->Name() + " twice");
    }
  }
  if (parent_ != nullptr) properties_ = parent_->properties_;
  // The table points into own_, which must therefore stay unchanged from here on.
  for (const TPropInfo& prop : own_) {
    const auto slot = std::ranges::find_if(properties_, NamedLike(prop.Name()));
    // A redeclared property takes over the inherited slot and keeps its position: a parent's A, B
    // and own b, C give A, b, C.
    if (slot != properties_.end()) {
      *slot = &prop;
    } else {
      properties_.push_back(&prop);
    }
  }
}

bool TComponentClass::InheritsFrom(const TComponentClass& other) const noexcept {
  // The walk starts at this class, so a class inherits from itself; classes are compared by
  // address, not name.
  for (const TComponentClass* cls = this; cls != nullptr; cls = cls->parent_) {
    if (cls == &other) return true;
  }
  return false;
}

TComponent* TComponentClass::Create(TComponent* AOwner) const {
  if (factory_ == nullptr) throw EComponentError("Class " + name_ + " cannot be created by name");
  return factory_(AOwner);
}

const TPropInfo* TComponentClass::FindProperty(std::string_view name) const noexcept {
  const auto it = std::ranges::find_if(properties_, NamedLike(name));
  return it == properties_.end() ? nullptr : *it;
}

void RegisterClass(const TComponentClass& cls) {
  const TComponentClass* known = GetClass(cls.ClassName());
  // Registering the same object again does nothing, but a different one whose name differs at most
  // in case throws.
  if (known == &cls) return;
  if (known != nullptr) throw EComponentError("A class named " + cls.ClassName() + " is already registered");
  Registry().push_back(&cls);
}

const TComponentClass* GetClass(std::string_view name) {
  const auto& classes = Registry();
  const auto it = std::ranges::find_if(classes, [name](const TComponentClass* c) { return SameIdent(c->ClassName(), name); });
  return it == classes.end() ? nullptr : *it;
}

const TComponentClass& FindClass(std::string_view name) {
  const TComponentClass* cls = GetClass(name);
  if (cls == nullptr) throw EComponentError("Class " + std::string(name) + " not found");
  return *cls;
}

}  // namespace platform
