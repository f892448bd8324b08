#include "platform/component.h"

#include <utility>

#include "platform/errors.h"
#include "platform/ident.h"
#include "platform/sysutils.h"

namespace platform {
namespace {

// The destruction under way on this thread, or null when none is. A component destroyed
// inside another's destruction does not delete its own components: it hands them over in a
// holder, a plain component pushed here, and the outermost destruction deletes them from the
// top holder down. So destructors never nest more than one level, however deep the tree.
thread_local std::vector<TComponent*>* tHolders = nullptr;

// A list is compacted once it has more taken slots at its front than components, and at
// least this many.
constexpr std::size_t kMinCompaction = 16;

}  // namespace

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner != nullptr) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  if (owner_ != nullptr) owner_->Detach(this);
  DestroyComponents();
}

// Owned components go first to last, each with everything it owns before the next; each is
// out of its owner's list before it is deleted, so a destructor that looks at its former
// owner or siblings sees a consistent list, and may even delete a sibling.
void TComponent::DestroyComponents() noexcept {
  if (first_ == components_.size()) return;
  if (tHolders != nullptr) {
    HandOverComponents();
    return;
  }
  std::vector<TComponent*> holders;
  tHolders = &holders;
  for (TComponent* owner = this; owner != nullptr;) {
    if (owner->first_ < owner->components_.size()) {
      TComponent* child = owner->components_[owner->first_];
      owner->Detach(child);
      child->owner_ = nullptr;
      delete child;  // its own components go on top of holders
    } else if (owner != this) {
      holders.pop_back();
      delete owner;
    }
    owner = !holders.empty() ? holders.back() : first_ < components_.size() ? this : nullptr;
  }
  tHolders = nullptr;
}

// Moves the components, in order and with their names, to a new holder on top of the
// destruction under way, which deletes them next.
void TComponent::HandOverComponents() noexcept {
  auto* holder = new TComponent(nullptr);
  holder->components_ = std::move(components_);
  holder->first_ = std::exchange(first_, 0);
  holder->names_ = std::move(names_);
  for (std::size_t i = holder->first_; i < holder->components_.size(); ++i) holder->components_[i]->owner_ = holder;
  components_.clear();
  names_.clear();
  tHolders->push_back(holder);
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
  return components_[first_ + static_cast<std::size_t>(index)];
}

TComponent* TComponent::FindComponent(std::string_view name) const noexcept {
  if (name.empty()) return nullptr;
  const auto it = names_.find(name);
  return it == names_.end() ? nullptr : it->second;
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
  if (name == name_) return;
  AnsiString newName(name);
  if (owner_ != nullptr) {
    owner_->CheckNameFree(name, this);
    // The new entry goes in first, so a failure to add it leaves the old name in force.
    if (!newName.empty()) {
      const auto it = owner_->names_.find(newName);
      if (it != owner_->names_.end()) {
        it->second = this;  // the same name in another case: this component's own entry
      } else {
        owner_->names_.emplace(newName, this);
      }
    }
    if (!name_.empty() && !SameIdent(name_, newName)) owner_->names_.erase(name_);
  }
  name_ = std::move(newName);
}

void TComponent::InsertComponent(TComponent* component) {
  if (component == nullptr) throw EComponentError("Cannot insert a null component");
  // Only a component that owns others can be this one's owner somewhere up the chain.
  if (component == this || component->ComponentCount() > 0) {
    for (const TComponent* c = this; c != nullptr; c = c->owner_) {
      if (c == component) throw EComponentError("A component cannot own itself or its owner");
    }
  }
  if (component->owner_ == this) return;
  CheckNameFree(component->name_, component);
  // Everything that may fail comes before the component leaves its old owner.
  components_.push_back(component);
  if (!component->name_.empty()) {
    try {
      names_.emplace(component->name_, component);
    } catch (...) {
      components_.pop_back();
      throw;
    }
  }
  if (component->owner_ != nullptr) component->owner_->Detach(component);
  component->owner_ = this;
  component->slot_ = components_.size() - 1;
}

void TComponent::RemoveComponent(TComponent* component) {
  if (component == nullptr || component->owner_ != this) {
    throw EComponentError("Cannot remove a component that " + (name_.empty() ? ClassType().ClassName() : name_) +
                          " does not own");
  }
  Detach(component);
  component->owner_ = nullptr;
}

void TComponent::Detach(TComponent* component) noexcept {
  if (!component->name_.empty()) {
    const auto it = names_.find(component->name_);
    if (it != names_.end() && it->second == component) names_.erase(it);
  }
  const std::size_t slot = component->slot_;
  if (slot + 1 == components_.size()) {
    components_.pop_back();
  } else if (slot == first_) {
    components_[first_++] = nullptr;
  } else {
    components_.erase(components_.begin() + static_cast<std::ptrdiff_t>(slot));
    for (std::size_t i = slot; i < components_.size(); ++i) components_[i]->slot_ = i;
  }
  if (first_ == components_.size()) {
    components_.clear();
    first_ = 0;
  } else if (first_ >= kMinCompaction && first_ * 2 > components_.size()) {
    CompactList();
  }
}

void TComponent::CompactList() noexcept {
  components_.erase(components_.begin(), components_.begin() + static_cast<std::ptrdiff_t>(first_));
  first_ = 0;
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
}

}  // namespace platform
