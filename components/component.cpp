#include "platform/component.h"

#include <new>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "platform/ident.h"
#include "platform/internal/form_file.h"
#include "platform/sysutils.h"

namespace platform {
namespace {

// The destruction under way on this thread, or null when none is. A component destroyed
// inside another's destruction does not delete its own components: it hands them over in a
// holder, a plain component pushed here, and the outermost destruction deletes them from the
// top holder down. So destructors never nest more than one level, however deep the tree.
thread_local std::vector<TComponent*>* tHolders = nullptr;

// A list is compacted once it has more gaps than components, and at least this many.
constexpr std::size_t kMinCompaction = 16;

// The Fenwick tree's node k (1-based) counts the slots k - LowBit(k) + 1 .. k.
constexpr std::size_t LowBit(std::size_t k) noexcept { return k & (~k + 1); }

}  // namespace

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner != nullptr) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {  // NOLINT(bugprone-exception-escape)
  if (owner_ != nullptr) owner_->Detach(this);
  DestroyComponents();
}

// Owned components go first to last, each with everything it owns before the next; each is
// out of its owner's list before it is deleted, so a destructor that looks at its former
// owner or siblings sees a consistent list, and may even delete a sibling.
void TComponent::DestroyComponents() noexcept {  // NOLINT(bugprone-exception-escape)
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
void TComponent::HandOverComponents() noexcept {  // NOLINT(bugprone-exception-escape)
  auto* holder = new TComponent(nullptr);         // NOLINT(bugprone-unhandled-exception-at-new)
  holder->components_ = std::move(components_);
  holder->first_ = std::exchange(first_, 0);
  holder->gaps_ = std::exchange(gaps_, 0);
  holder->slotCounts_ = std::move(slotCounts_);
  holder->names_ = std::move(names_);
  for (TComponent* component : holder->components_) {
    if (component != nullptr) component->owner_ = holder;
  }
  components_.clear();
  slotCounts_.clear();
  names_.clear();
  tHolders->push_back(holder);
}

const TComponentClass& TComponent::ClassInfo() {
  static const TComponentClass info("TComponent", nullptr, &NewComponent<TComponent>,
                                    {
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
  const auto at = static_cast<std::size_t>(index);
  return components_[gaps_ == first_ ? first_ + at : SlotOf(at)];
}

// The slot of the component at index: the Fenwick tree is walked down from its top node,
// keeping the longest run of slots from the start that holds no more than index components.
std::size_t TComponent::SlotOf(std::size_t index) const noexcept {
  const std::size_t size = slotCounts_.size();
  std::size_t step = 1;
  while (step * 2 <= size) step *= 2;
  std::size_t slots = 0;
  std::size_t left = index;
  for (; step > 0; step /= 2) {
    if (slots + step <= size && slotCounts_[slots + step - 1] <= left) {
      slots += step;
      left -= slotCounts_[slots - 1];
    }
  }
  return slots;
}

void TComponent::IndexSlots() {
  slotCounts_.assign(components_.size(), 0);
  for (std::size_t k = 1; k <= slotCounts_.size(); ++k) {
    if (components_[k - 1] != nullptr) ++slotCounts_[k - 1];
    const std::size_t parent = k + LowBit(k);
    if (parent <= slotCounts_.size()) slotCounts_[parent - 1] += slotCounts_[k - 1];
  }
}

// Counts the component in the new last slot, extending the tree by its node.
void TComponent::CountLastSlot() {
  const std::size_t k = components_.size();
  std::uint32_t count = 1;
  for (std::size_t j = k - 1; j > k - LowBit(k); j -= LowBit(j)) count += slotCounts_[j - 1];
  slotCounts_.push_back(count);
}

void TComponent::UncountSlot(std::size_t slot) noexcept {
  for (std::size_t k = slot + 1; k <= slotCounts_.size(); k += LowBit(k)) --slotCounts_[k - 1];
}

TComponent* TComponent::FindComponent(std::string_view name) const noexcept {
  if (name.empty()) return nullptr;
  const auto it = names_.find(name);
  return it == names_.end() ? nullptr : it->second;
}

void TComponent::CheckNameFree(std::string_view name, const TComponent* except) const {
  const TComponent* holder = FindComponent(name);
  if (holder != nullptr && holder != except) {
    throw EComponentError("A component named " + detail::CutQuoted(name) + " already exists");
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
  try {
    if (!slotCounts_.empty()) CountLastSlot();
    if (!component->name_.empty()) names_.emplace(component->name_, component);
  } catch (...) {
    if (slotCounts_.size() == components_.size()) slotCounts_.pop_back();
    components_.pop_back();
    throw;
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
  components_[slot] = nullptr;
  ++gaps_;
  if (!slotCounts_.empty()) UncountSlot(slot);
  // The list keeps a component in its first and last slot, and is cleared once it has none.
  while (!components_.empty() && components_.back() == nullptr) {
    components_.pop_back();
    if (!slotCounts_.empty()) slotCounts_.pop_back();
    --gaps_;
  }
  if (components_.empty()) {
    first_ = 0;
    slotCounts_.clear();
    return;
  }
  while (components_[first_] == nullptr) ++first_;
  if (gaps_ >= kMinCompaction && gaps_ * 2 > components_.size()) {
    CompactList();
  } else if (gaps_ > first_ && slotCounts_.empty()) {
    try {
      IndexSlots();
    } catch (const std::bad_alloc&) {
      CompactList();  // no memory for the tree: the list goes without gaps instead
    }
  }
}

void TComponent::CompactList() noexcept {
  std::erase(components_, nullptr);
  first_ = 0;
  gaps_ = 0;
  slotCounts_.clear();
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
}

}  // namespace platform
