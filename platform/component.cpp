#include "platform/component.h"

#include <algorithm>

#include "platform/errors.h"
#include "platform/ident.h"
#include "platform/sysutils.h"

namespace platform {

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner != nullptr) AOwner->InsertComponent(this);
}

// Owned components go first to last; each is out of the list before it is deleted, so a
// destructor that looks at its former owner or siblings sees a consistent list.
TComponent::~TComponent() {
  while (!components_.empty()) {
    TComponent* child = components_.front();
    components_.erase(components_.begin());
    child->owner_ = nullptr;
    delete child;
  }
  if (owner_ != nullptr) std::erase(owner_->components_, this);
}

const TComponentClass& TComponent::ClassInfo() {
  static const TComponentClass info("TComponent", nullptr, &NewComponent<TComponent>, {
      Prop::String("Name", &TComponent::Name, &TComponent::SetName).Stored(false),
  });
  return info;
}

const TComponentClass& TComponent::ClassType() const { return ClassInfo(); }

namespace {
// A plain TComponent is the usual root of a form: its class is known by name from the start.
const TClassRegistration kRegisterComponent(TComponent::ClassInfo());
}  // namespace

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount()) {
    throw EComponentError("Component index " + IntToStr(index) + " out of bounds (" + IntToStr(ComponentCount()) +
                          " components in " + (name_.empty() ? ClassType().ClassName() : name_) + ")");
  }
  return components_[static_cast<std::size_t>(index)];
}

TComponent* TComponent::FindComponent(std::string_view name) const noexcept {
  if (name.empty()) return nullptr;
  const auto it = std::ranges::find_if(components_, [name](const TComponent* c) { return SameIdent(c->name_, name); });
  return it == components_.end() ? nullptr : *it;
}

void TComponent::CheckNameFree(std::string_view name, const TComponent* except) const {
  const TComponent* holder = FindComponent(name);
  if (holder != nullptr && holder != except) {
    throw EComponentError("A component named " + std::string(name) + " already exists");
  }
}

void TComponent::SetName(std::string_view name) {
  if (!name.empty() && !IsValidIdent(name)) {
    throw EComponentError("'" + std::string(name) + "' is not a valid component name");
  }
  if (owner_ != nullptr) owner_->CheckNameFree(name, this);
  name_ = name;
}

void TComponent::InsertComponent(TComponent* component) {
  if (component == nullptr) throw EComponentError("Cannot insert a null component");
  for (const TComponent* c = this; c != nullptr; c = c->owner_) {
    if (c == component) throw EComponentError("A component cannot own itself or its owner");
  }
  if (component->owner_ == this) return;
  CheckNameFree(component->name_, component);
  components_.reserve(components_.size() + 1);  // so nothing can fail once it has left its old owner
  if (component->owner_ != nullptr) component->owner_->RemoveComponent(component);
  components_.push_back(component);
  component->owner_ = this;
}

void TComponent::RemoveComponent(TComponent* component) {
  if (component == nullptr || component->owner_ != this) {
    throw EComponentError("Cannot remove a component that " + (name_.empty() ? ClassType().ClassName() : name_) +
                          " does not own");
  }
  std::erase(components_, component);
  component->owner_ = nullptr;
}

}  // namespace platform
