// platform/component.h — TComponent: the base of every component, its owner and its name.
//
//   auto* form = new platform::TComponent(nullptr);   // no owner: the caller deletes it
//   auto* word = new TWord(form);                     // owned by form, last in its list
//   word->SetName("Word1");                           // unique in form, ignoring ASCII case
//   form->FindComponent("WORD1");                     // word
//   delete form;                                      // deletes word too
//
// An owner holds its components in the order they came and deletes them, first to last,
// when it is destroyed; a component destroyed first leaves its owner's list. This also
// holds when a derived constructor throws: the base destructor takes the half-built
// component out of its owner, and nothing is left behind.
//
// Adding a component, finding one by name, renaming one and taking one out take constant
// time (amortized), so an owner of a million components is built, read and emptied in any
// order in linear time. Once components have been taken out of the middle of a list,
// Components(i) and further changes to that list take logarithmic time until the gaps are
// reclaimed. Destroying a tree uses no recursion, whatever its depth.
//
// Each component class tells its class reference through ClassType() (see
// platform/class_registry.h for how a class is declared); TComponent publishes Name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/class_registry.h"
#include "platform/export.h"
#include "platform/ident.h"
#include "platform/text.h"

namespace platform {

class SUMTEXT_API TComponent {
 public:
  explicit TComponent(TComponent* AOwner);
  // Destroying a tree allocates a little when a destructor deletes components while another
  // destruction is under way; running out of memory then ends the program, since a tree half
  // destroyed cannot be given back.
  virtual ~TComponent();  // NOLINT(bugprone-exception-escape)
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  static const TComponentClass& ClassInfo();
  virtual const TComponentClass& ClassType() const;

  TComponent* Owner() const noexcept { return owner_; }
  int ComponentCount() const noexcept { return static_cast<int>(components_.size() - gaps_); }
  // Raises EComponentError when index is not within 0..ComponentCount()-1.
  TComponent* Components(int index) const;
  // The owned component of that name, ignoring ASCII case; nullptr for none or an empty name.
  TComponent* FindComponent(std::string_view name) const noexcept;

  const AnsiString& Name() const noexcept { return name_; }
  // An identifier (ASCII letters, digits, '_', not starting with a digit) or empty for an
  // unnamed component. An invalid name, or one that another component of the same owner
  // has, raises EComponentError and changes nothing.
  void SetName(std::string_view name);

  // Moves component into this owner's list, at its end, taking it from its present owner.
  // Raises EComponentError, changing nothing, when its name is taken here or when this
  // component is component itself or one of the components it owns.
  void InsertComponent(TComponent* component);
  // Takes component out of this owner's list: its owner becomes null and the caller owns it.
  // Raises EComponentError when this is not its owner.
  void RemoveComponent(TComponent* component);

 private:
  void CheckNameFree(std::string_view name, const TComponent* except) const;
  // Takes component out of the list and the name index; never fails.
  void Detach(TComponent* component) noexcept;
  void CompactList() noexcept;
  void IndexSlots();
  void CountLastSlot();
  void UncountSlot(std::size_t slot) noexcept;
  std::size_t SlotOf(std::size_t index) const noexcept;
  void DestroyComponents() noexcept;   // NOLINT(bugprone-exception-escape)
  void HandOverComponents() noexcept;  // NOLINT(bugprone-exception-escape)

  TComponent* owner_ = nullptr;
  // The owned components in the order they came, with a null slot (a gap) for each one taken
  // out since the list was last compacted. The first and the last slot hold components;
  // first_ is the first one's slot, and every slot before it is a gap. Gaps are reclaimed
  // once they outnumber the components.
  std::vector<TComponent*> components_;
  std::size_t first_ = 0;
  std::size_t gaps_ = 0;
  // A Fenwick tree over the slots counting the components in them, so that the component of
  // an index is found in logarithmic time. It is built when a component leaves the middle of
  // the list, kept in step until the list is next compacted, and empty otherwise.
  std::vector<std::uint32_t> slotCounts_;
  std::size_t slot_ = 0;  // this component's slot in its owner's components_
  std::unordered_map<std::string, TComponent*, IdentHash, IdentEqual> names_;  // the named ones
  AnsiString name_;
};

}  // namespace platform
