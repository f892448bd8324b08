/*
 * Builds the runtime description of component classes and keeps a process-wide index of them by
 * name. A class object merges its parent's property list with its own once, in its constructor,
 * and later lookups scan that merged list. Registration, for one class or a batch, goes through
 * detail::RegisterClasses, which checks and inserts under one exclusive lock. FindClass adds
 * exceptions on top of GetClass, which searches under a shared lock. Creation uses the class
 * object alone and takes no registry lock.
 */
#include "platform/class_registry.h"

#include <algorithm>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "platform/errors.h"
#include "platform/ident.h"
#include "platform/internal/class_registry.h"
#include "platform/internal/form_file.h"

namespace platform {
namespace {

// The registered classes by name. Lookups share the lock and registrations take it alone, so
// forms may be read on many threads while another registers classes. A function-local
// static, so that registrations made during static initialisation of any file find it built.
struct Registry {
  std::shared_mutex lock;
  // The keys are views of each class's own name_, not copies, so a class destroyed while
  // registered would leave a dangling key as well as a dangling pointer.
  std::unordered_map<std::string_view, const TComponentClass*, IdentHash, IdentEqual> classes;

  static Registry& Instance() {
    static Registry registry;
    return registry;
  }

  // The class of that name, or null; the caller holds the lock.
  const TComponentClass* Find(std::string_view name) const {
    const auto it = classes.find(name);
    return it == classes.end() ? nullptr : it->second;
  }
};

[[noreturn]] void ThrowNameTaken(const TComponentClass& cls) {
  throw EComponentError("A class named " + cls.ClassName() + " is already registered");
}

// This pair of overloads lets one predicate search both own_, which holds values, and properties_,
// which holds pointers.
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
  for (auto prop = own_.begin(); prop != own_.end(); ++prop) {
    // Only the properties before prop are searched, so a property never matches itself.
    if (std::any_of(own_.begin(), prop, NamedLike(prop->Name()))) {
      throw EComponentError("Class " + name_ + " declares property " + prop->Name() + " twice");
    }
  }
  // The copied pointers still refer to elements of the ancestors' own_ vectors, so the parent must
  // outlive this class and own_ must not change after construction.
  if (parent_ != nullptr) properties_ = parent_->properties_;
  for (const TPropInfo& prop : own_) {
    // With inherited [Name, Size] and own [size, Color], the result is [Name, own size, Color]: an
    // override keeps the inherited position.
    const auto slot = std::ranges::find_if(properties_, NamedLike(prop.Name()));
    if (slot != properties_.end()) {
      *slot = &prop;
    } else {
      properties_.push_back(&prop);
    }
  }
}

bool TComponentClass::InheritsFrom(const TComponentClass& other) const noexcept {
  for (const TComponentClass* cls = this; cls != nullptr; cls = cls->parent_) {
    // Classes are compared by address, and the walk starts at this, so a class inherits from
    // itself.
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
  const TComponentClass* const one[] = {&cls};
  detail::RegisterClasses(one);
}

void detail::RegisterClasses(std::span<const TComponentClass* const> classes) {
  Registry& registry = Registry::Instance();
  const std::unique_lock lock(registry.lock);
  // The whole batch is checked before the first insertion, so a null or a name clash leaves the
  // registry as it was.
  for (std::size_t i = 0; i < classes.size(); ++i) {
    const TComponentClass* cls = classes[i];
    if (cls == nullptr) throw EComponentError("Cannot register a null component class");
    const TComponentClass* known = registry.Find(cls->ClassName());
    if (known != nullptr && known != cls) ThrowNameTaken(*cls);
    const auto sameNameOtherClass = [cls](const TComponentClass* other) {
      return other != cls && SameIdent(other->ClassName(), cls->ClassName());
    };
    // Earlier entries of the batch are not in the registry yet, so Find cannot see a clash between
    // two of them.
    if (std::ranges::any_of(classes.first(i), sameNameOtherClass)) ThrowNameTaken(*cls);
  }
  std::vector<const TComponentClass*> added;
  try {
    for (const TComponentClass* cls : classes) {
      // emplace reports false for a class already present, including one listed twice, which keeps
      // earlier registrations out of added.
      if (registry.classes.emplace(cls->ClassName(), cls).second) added.push_back(cls);
    }
  } catch (...) {
    for (const TComponentClass* cls : added) registry.classes.erase(cls->ClassName());
    throw;
  }
}

const TComponentClass* GetClass(std::string_view name) {
  Registry& registry = Registry::Instance();
  const std::shared_lock lock(registry.lock);
  return registry.Find(name);
}

const TComponentClass& FindClass(std::string_view name) {
  if (name.empty()) throw EComponentError("A class name is expected");
  const TComponentClass* cls = GetClass(name);
  if (cls == nullptr) throw EComponentError("Class " + detail::CutQuoted(name) + " not found");
  return *cls;
}

}  // namespace platform
