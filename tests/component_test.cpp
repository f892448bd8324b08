/*
 * Exercises the component tree: who owns and deletes whom, names that are unique within an owner,
 * construction by class name, and properties reached by name. The ownership tests build components
 * under an owner, change the tree, and compare the owner's answers with a plain vector or with a
 * log that the components write to as they are destroyed. The small widget classes serve the
 * registry and property tests; each describes itself in a static info object that points to its
 * parent's and is registered during static initialisation. An owner on the stack deletes whatever
 * a test leaves in it, so only components without an owner need a delete of their own.
 */
#include "platform/component.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/class_registry.h"
#include "platform/errors.h"
#include "platform/properties.h"
#include "test_text.h"

namespace {

using namespace platform;
using testing_text::Ansi;

// Logs its tag when destroyed, so tests see which components went and in what order.
class TProbe : public TComponent {
 public:
  TProbe(TComponent* owner, std::vector<std::string>& log, std::string tag)
      : TComponent(owner), log_(log), tag_(std::move(tag)) {}
  // This body runs before the destructor of TComponent, which deletes the owned components, so an
  // owner's tag comes before the tags of what it owns.
  ~TProbe() override { log_.push_back(tag_); }

 private:
  // A reference, so the log must outlive the probe; the tests declare it ahead of the owner, which
  // is then destroyed first.
  std::vector<std::string>& log_;
  std::string tag_;
};

// Deletes its partner, another component, when it is destroyed.
class TPartner : public TProbe {
 public:
  using TProbe::TProbe;
  // The partner goes before the base destructor logs this object's tag, so its tag comes first.
  // While the partner is null the delete does nothing.
  ~TPartner() override { delete partner; }
  // Set after construction. The partner must still be alive when this object is destroyed, or it
  // would be deleted twice.
  TComponent* partner = nullptr;
};

// A constructor that gives up after the base has put the component in its owner's list.
class TRefusing : public TComponent {
 public:
  // The throw means that ~TRefusing never runs; the language destroys payload_ and then the
  // TComponent base, so it is the base destructor that has to take the component out of its
  // owner's list.
  explicit TRefusing(TComponent* owner) : TComponent(owner), payload_(std::make_unique<std::string>(1000, 'x')) {
    throw EAbort();
  }
  static const TComponentClass& ClassInfo() {
    // Built on the first call, which calls the parent's ClassInfo() on the way, so a parent's info
    // is complete before its descendant's.
    static const TComponentClass info("TRefusing", &TComponent::ClassInfo(), &NewComponent<TRefusing>, {});
    return info;
  }
  const TComponentClass& ClassType() const override { return ClassInfo(); }

 private:
  std::unique_ptr<std::string> payload_;
};

enum enumShade : uint8_t { shLight, shDark };
// The names stand in the order of the enumerators, index 0 for shLight and 1 for shDark; a new
// shade goes at the same place in both lists.
constexpr std::string_view kShadeNames[] = {"shLight", "shDark"};
constexpr TEnumInfo kShadeInfo{"enumShade", kShadeNames};

// A base class with three properties; TGadget replaces the middle one and adds its own.
class TWidget : public TComponent {
 public:
  using TComponent::TComponent;
  static const TComponentClass& ClassInfo() {
    // Count goes through its getter and setter, while Shade and Label name a data member for both
    // reading and writing.
    static const TComponentClass info(
        "TWidget", &TComponent::ClassInfo(), &NewComponent<TWidget>,
        {
            Prop::Int64("Count", &TWidget::Count, &TWidget::SetCount, 0),
            Prop::Enum<enumShade>("Shade", kShadeInfo, &TWidget::shade, &TWidget::shade, shLight),
            Prop::String("Label", &TWidget::label, &TWidget::label),
        });
    return info;
  }
  // The info of the object's real class, even through a TComponent pointer; a descendant without
  // its own override would pass for its parent.
  const TComponentClass& ClassType() const override { return ClassInfo(); }

  int64_t Count() const { return count_; }
  void SetCount(int64_t value) { count_ = value; }

  // The initial values of the fields match the defaults given in the property table; change one
  // without the other and a fresh component no longer counts as having default values.
  enumShade shade = shLight;
  AnsiString label;

 private:
  int64_t count_ = 0;
};

class TGadget : public TWidget {
 public:
  using TWidget::TWidget;
  static const TComponentClass& ClassInfo() {
    // Property names are matched ignoring case, so "shade" replaces the inherited "Shade" even
    // though the kind changes from an enumeration to a Boolean. Level matches nothing inherited
    // and is added at the end.
    static const TComponentClass info("TGadget", &TWidget::ClassInfo(), &NewComponent<TGadget>,
                                      {
                                          Prop::Byte("Level", &TGadget::level, &TGadget::level, uint8_t{0}),
                                          Prop::Boolean("shade", &TGadget::dark, &TGadget::dark, false),
                                      });
    return info;
  }
  const TComponentClass& ClassType() const override { return ClassInfo(); }

  uint8_t level = 0;
  bool dark = false;
};

// These objects register the classes as they are constructed; the lookups by name in the tests
// below depend on them.
const TClassRegistration kRegisterWidget(TWidget::ClassInfo());
const TClassRegistration kRegisterGadget(TGadget::ClassInfo());
const TClassRegistration kRegisterRefusing(TRefusing::ClassInfo());

// Reads the list by index, so a comparison with the result checks the order as well as the names.
std::vector<std::string> Names(const TComponent& owner) {
  std::vector<std::string> names;
  for (int i = 0; i < owner.ComponentCount(); ++i) names.push_back(owner.Components(i)->Name());
  return names;
}

// Properties() takes in the inherited ones, unlike OwnProperties().
std::vector<std::string> PropertyNames(const TComponentClass& cls) {
  std::vector<std::string> names;
  for (const TPropInfo* prop : cls.Properties()) names.push_back(prop->Name());
  return names;
}

// --- Ownership ---

TEST(Ownership, OwnerDeletesItsComponentsFirstToLastWithTheirOwn) {
  std::vector<std::string> log;
  auto* owner = new TProbe(nullptr, log, "owner");
  auto* a = new TProbe(owner, log, "a");
  new TProbe(a, log, "a1");
  new TProbe(owner, log, "b");
  new TProbe(owner, log, "c");
  ASSERT_EQ(owner->ComponentCount(), 3);
  EXPECT_EQ(owner->Components(0), a);
  EXPECT_EQ(a->Owner(), owner);
  EXPECT_EQ(a->ComponentCount(), 1);
  delete owner;
  // a1 comes before b: everything a component owns goes before its next sibling.
  EXPECT_EQ(log, (std::vector<std::string>{"owner", "a", "a1", "b", "c"}));
}

TEST(Ownership, ComponentDeletedFirstLeavesItsOwnersList) {
  std::vector<std::string> log;
  TComponent owner(nullptr);
  (new TProbe(&owner, log, "a"))->SetName("A");
  auto* b = new TProbe(&owner, log, "b");
  (new TProbe(&owner, log, "c"))->SetName("C");
  b->SetName("B");
  delete b;
  EXPECT_EQ(Names(owner), (std::vector<std::string>{"A", "C"}));
  // The component must leave the name index as well as the list, or this lookup would return a
  // dangling pointer.
  EXPECT_EQ(owner.FindComponent("B"), nullptr);
  // The owner is still alive here, so only b has been logged; the other two follow when it goes
  // out of scope.
  EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

TEST(Ownership, ComponentIndexOutsideTheListRaises) {
  TComponent owner(nullptr);
  new TComponent(&owner);
  // With one component only index 0 is valid; 1 is the count itself, and -1 tries the lower bound.
  EXPECT_THROW(owner.Components(1), EComponentError);
  EXPECT_THROW(owner.Components(-1), EComponentError);
}

TEST(Ownership, InsertComponentMovesAComponentBetweenOwners) {
  TComponent first(nullptr), second(nullptr);
  auto* moved = new TComponent(&first);
  moved->SetName("Moved");
  // No RemoveComponent on the first owner is needed: inserting takes the component out of the old
  // list and carries its name to the new one.
  second.InsertComponent(moved);
  EXPECT_EQ(moved->Owner(), &second);
  EXPECT_EQ(first.ComponentCount(), 0);
  EXPECT_EQ(second.FindComponent("moved"), moved);

  second.RemoveComponent(moved);
  EXPECT_EQ(moved->Owner(), nullptr);
  EXPECT_EQ(second.ComponentCount(), 0);
  // Without an owner nothing else would delete it.
  delete moved;
}

TEST(Ownership, InvalidMovesRaiseAndChangeNothing) {
  TComponent first(nullptr), second(nullptr);
  auto* moved = new TComponent(&first);
  // The two names differ only in case, which is allowed while their owners differ and becomes a
  // clash on the move.
  moved->SetName("Twin");
  auto* child = new TComponent(moved);
  (new TComponent(&second))->SetName("TWIN");

  EXPECT_THROW(second.InsertComponent(moved), EComponentError);  // the name is taken there
  EXPECT_THROW(child->InsertComponent(moved), EComponentError);  // would own its own owner
  EXPECT_THROW(moved->InsertComponent(moved), EComponentError);
  EXPECT_THROW(second.RemoveComponent(moved), EComponentError);  // not second's
  // The refusals must come before anything is detached, or the component would have lost its first
  // owner by now.
  EXPECT_EQ(moved->Owner(), &first);
  EXPECT_EQ(child->Owner(), moved);
  EXPECT_EQ(Names(first), (std::vector<std::string>{"Twin"}));
  EXPECT_EQ(Names(second), (std::vector<std::string>{"TWIN"}));
}

// The owner's list after a series of removals, each by the position it then has; the list
// is checked against a plain model after every step, names and lookups included.
TEST(Ownership, RemovalsAnywhereKeepTheOrderTheNamesAndTheIndexes) {
  // Each removal is a position in the list as it stands at that moment. In "the middle", 2, 2, 1
  // takes C2, C3 and C1 out of C0 to C5 and leaves C0, C4, C5.
  struct Case {
    const char* what;
    int count;
    std::vector<int> removals;
  };
  const Case kCases[] = {
      {"first to last", 40, std::vector<int>(40, 0)},
      {"last to first", 5, {4, 3, 2, 1, 0}},
      {"the middle", 6, {2, 2, 1}},
      {"many from the front, then the middle and the back", 50, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 0,
                                                                 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 13, 0, 10}},
  };
  for (const Case& c : kCases) {
    TComponent owner(nullptr);
    std::vector<TComponent*> model;
    for (int i = 0; i < c.count; ++i) {
      model.push_back(new TComponent(&owner));
      model.back()->SetName(std::string("C").append(std::to_string(i)));
    }
    for (const int at : c.removals) {
      TComponent* gone = model[static_cast<std::size_t>(at)];
      // Copied, because the component is gone by the time the name is looked up.
      const std::string name = gone->Name();
      // Even positions leave through the destructor alone and odd ones through RemoveComponent
      // first, so both ways out of the list are covered.
      if (at % 2 == 0) {
        delete gone;
      } else {
        owner.RemoveComponent(gone);
        delete gone;
      }
      model.erase(model.begin() + at);
      EXPECT_EQ(owner.FindComponent(name), nullptr) << c.what << ": " << name;
      ASSERT_EQ(owner.ComponentCount(), static_cast<int>(model.size())) << c.what;
      for (std::size_t i = 0; i < model.size(); ++i) {
        ASSERT_EQ(owner.Components(static_cast<int>(i)), model[i]) << c.what << " at " << i;
        ASSERT_EQ(owner.FindComponent(model[i]->Name()), model[i]) << c.what;
      }
    }
    // What remains still moves out and back in, at the end.
    if (!model.empty()) {
      // This owner must be empty again before the block ends, or it would delete the component
      // with itself.
      TComponent other(nullptr);
      other.InsertComponent(model.front());
      owner.InsertComponent(model.front());
      EXPECT_EQ(owner.Components(owner.ComponentCount() - 1), model.front()) << c.what;
      EXPECT_EQ(owner.FindComponent(model.front()->Name()), model.front()) << c.what;
    }
  }
}

// Components taken out anywhere, in a random order, between additions and lookups by index:
// the list answers as a plain vector would, and the owner deletes what is left in order.
TEST(Ownership, RandomRemovalsAdditionsAndLookupsMatchAPlainList) {
  std::vector<std::string> log;
  auto owner = std::make_unique<TComponent>(nullptr);
  std::vector<TComponent*> model;
  std::vector<std::string> tags;
  int made = 0;
  // The counter never goes back, so a name is not used twice even after deletions and SetName
  // cannot clash. tags runs parallel to model and must get the same changes.
  const auto add = [&] {
    tags.push_back("C" + std::to_string(made++));
    model.push_back(new TProbe(owner.get(), log, tags.back()));
    model.back()->SetName(tags.back());
  };
  for (int i = 0; i < 300; ++i) add();
  // The fixed seed gives the same steps on every run, so a step number in a failure message can be
  // reproduced.
  std::mt19937 random(7);
  for (int step = 0; step < 3000; ++step) {
    // Of the eight values 0 to 2 add, 3 and 4 delete directly, 5 removes first and then deletes,
    // and 6 and 7 move out and back. Adding and deleting are equally likely, which keeps the list
    // near its starting size; an empty list always gets an addition.
    const unsigned what = random() % 8;
    if (what < 3 || model.empty()) {
      add();
    } else if (what < 6) {
      const std::size_t at = random() % model.size();
      TComponent* gone = owner->Components(static_cast<int>(at));
      ASSERT_EQ(gone, model[at]) << "step " << step;
      if (what == 5) owner->RemoveComponent(gone);
      delete gone;
      model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
      tags.erase(tags.begin() + static_cast<std::ptrdiff_t>(at));
    } else {
      // Out to another owner and back: it comes back at the end.
      const std::size_t at = random() % model.size();
      TComponent other(nullptr);
      other.InsertComponent(model[at]);
      owner->InsertComponent(model[at]);
      // Moves one element to the end and closes the gap, as the owner does: with a, b, c, d and
      // position 1 the result is a, c, d, b.
      std::rotate(model.begin() + static_cast<std::ptrdiff_t>(at), model.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                  model.end());
      std::rotate(tags.begin() + static_cast<std::ptrdiff_t>(at), tags.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                  tags.end());
    }
    ASSERT_EQ(owner->ComponentCount(), static_cast<int>(model.size())) << "step " << step;
    // The count is compared after every step, the full contents only at steps 0, 97, 194 and so
    // on, since that takes two lookups for each component.
    if (step % 97 == 0) {
      for (std::size_t i = 0; i < model.size(); ++i) {
        ASSERT_EQ(owner->Components(static_cast<int>(i)), model[i]) << "step " << step << " at " << i;
        ASSERT_EQ(owner->FindComponent(tags[i]), model[i]) << "step " << step;
      }
    }
  }
  // Drops the tags of the components deleted along the way, so that the log then holds just what
  // the owner deletes, in list order.
  log.clear();
  owner.reset();
  EXPECT_EQ(log, tags);
}

TEST(Ownership, DeepTreesAreDeletedDepthFirstWithoutRecursion) {
  std::vector<std::string> log;
  auto* root = new TProbe(nullptr, log, "root");
  auto* a = new TProbe(root, log, "a");
  auto* a1 = new TProbe(a, log, "a1");
  new TProbe(a1, log, "a1x");
  new TProbe(a1, log, "a1y");
  new TProbe(a, log, "a2");
  // The inner probe is b under the root, and it becomes the owner of b1.
  new TProbe(new TProbe(root, log, "b"), log, "b1");
  delete root;
  EXPECT_EQ(log, (std::vector<std::string>{"root", "a", "a1", "a1x", "a1y", "a2", "b", "b1"}));

  // A destructor may delete a sibling that is still waiting for its turn, at any depth.
  log.clear();
  root = new TProbe(nullptr, log, "root");
  auto* middle = new TProbe(root, log, "middle");
  auto* partner = new TPartner(middle, log, "partner");
  // "other" stands right behind its partner in the list of middle, so it disappears while that
  // list is being deleted. The deletion must not hold on to a next component fetched beforehand,
  // or it would delete this one again.
  partner->partner = new TProbe(middle, log, "other");
  new TProbe(middle, log, "last");
  delete root;
  EXPECT_EQ(log, (std::vector<std::string>{"root", "middle", "other", "partner", "last"}));  // its own body first

  // A chain this deep overflows the stack of a destructor that recurses.
  auto* top = new TComponent(nullptr);
  TComponent* bottom = top;
  // Each component owns the next, so deleting the top has to take down a chain of 100001.
  for (int i = 0; i < 100000; ++i) bottom = new TComponent(bottom);
  EXPECT_EQ(bottom->ComponentCount(), 0);
  // The top is the last owner met on the way up from the bottom, so the loop is noticed only after
  // the whole chain has been climbed.
  EXPECT_THROW(bottom->InsertComponent(top), EComponentError) << "the chain is checked when the component owns others";
  delete top;
}

TEST(Names, RenamingKeepsTheNameIndexInStep) {
  TComponent owner(nullptr);
  auto* a = new TComponent(&owner);
  a->SetName("Alpha");
  a->SetName("ALPHA");  // only the case changes: still its own name
  EXPECT_EQ(owner.FindComponent("alpha"), a);
  a->SetName("Beta");
  EXPECT_EQ(owner.FindComponent("Alpha"), nullptr);
  EXPECT_EQ(owner.FindComponent("beta"), a);
  auto* b = new TComponent(&owner);
  b->SetName("Alpha");  // free again
  EXPECT_THROW(b->SetName("BETA"), EComponentError);
  // The refused rename to BETA must leave b findable under its old name.
  EXPECT_EQ(owner.FindComponent("Alpha"), b);
  // An empty name leaves the index, which frees "Beta" for the other component.
  a->SetName("");
  EXPECT_EQ(owner.FindComponent("Beta"), nullptr);
  b->SetName("Beta");
  EXPECT_EQ(owner.FindComponent("beta"), b);
}

// --- Names ---

TEST(Names, IdentifiersAndTheEmptyNameAreAccepted) {
  for (const char* name : {"Word1", "_", "a_1", "X9_y", "w", ""}) {
    TComponent component(nullptr);
    // Naming it first shows that the empty name replaces a name and does not merely leave it
    // alone.
    component.SetName("Old");
    component.SetName(name);
    EXPECT_EQ(component.Name(), name);
  }
}

TEST(Names, AnInvalidNameRaisesNamingItAndChangesNothing) {
  // One broken rule in each: a digit in front, a space, a hyphen, a dot, a leading space, a
  // trailing tab, and letters outside ASCII.
  const AnsiString bad[] = {"1abc", "with space", "a-b", "a.b", " a", "a\t", Ansi("Слово")};
  for (const AnsiString& name : bad) {
    TComponent component(nullptr);
    component.SetName("Old");
    try {
      component.SetName(name);
      // Records the failure without leaving the test, so the remaining names are still tried.
      ADD_FAILURE() << name << " was accepted";
    } catch (const EComponentError& e) {
      EXPECT_NE(e.Message().find("'" + name + "'"), std::string::npos) << e.what();
    }
    EXPECT_EQ(component.Name(), "Old");
  }
}

TEST(Names, ADuplicateAmongSiblingsIgnoringCaseRaisesAndChangesNothing) {
  TComponent owner(nullptr);
  (new TComponent(&owner))->SetName("Word1");
  auto* other = new TComponent(&owner);
  other->SetName("Word2");
  try {
    other->SetName("WORD1");
    ADD_FAILURE() << "duplicate accepted";
  } catch (const EComponentError& e) {
    // The search is case-sensitive, so the message must quote the name as it was asked for, WORD1,
    // and not the sibling's Word1.
    EXPECT_NE(e.Message().find("WORD1"), std::string::npos) << e.what();
  }
  EXPECT_EQ(other->Name(), "Word2");
  EXPECT_EQ(owner.FindComponent("word1"), owner.Components(0));
}

TEST(Names, UniquenessIsPerOwner) {
  TComponent first(nullptr), second(nullptr);
  auto* a = new TComponent(&first);
  a->SetName("Same");
  a->SetName("SAME");  // renaming itself in another case is no clash
  (new TComponent(&second))->SetName("Same");
  (new TComponent(a))->SetName("Same");
  // Components without an owner have no siblings, so nothing limits their names.
  TComponent loose1(nullptr), loose2(nullptr);
  loose1.SetName("Same");
  loose2.SetName("Same");
  EXPECT_EQ(a->Name(), "SAME");
  EXPECT_EQ(first.FindComponent(""), nullptr);
}

// --- Class registry and virtual construction ---

TEST(ClassRegistry, FindsRegisteredClassesByNameIgnoringCase) {
  // GetClass answers an unknown name with null, where FindClass raises; the empty name has a
  // message of its own.
  EXPECT_EQ(GetClass("TWidget"), &TWidget::ClassInfo());
  EXPECT_EQ(&FindClass("tgadget"), &TGadget::ClassInfo());
  EXPECT_EQ(GetClass("TNoSuch"), nullptr);
  for (const auto& [name, message] :
       {std::pair{"TNoSuch", "Class TNoSuch not found"}, std::pair{"", "A class name is expected"}}) {
    try {
      FindClass(name);
      ADD_FAILURE() << "unknown class found: " << name;
    } catch (const EComponentError& e) {
      EXPECT_STREQ(e.what(), message);
    }
  }
}

TEST(ClassRegistry, RegisteringTheSameClassAgainIsHarmlessButANameClashRaises) {
  RegisterClass(TWidget::ClassInfo());
  EXPECT_EQ(GetClass("TWidget"), &TWidget::ClassInfo());
  // The registry answers with the addresses of info objects, so one handed to it should live as
  // long as the program, hence static. The name differs from TWidget only in case, which is
  // already a clash.
  static const TComponentClass impostor("TWIDGET", &TComponent::ClassInfo(), nullptr, {});
  EXPECT_THROW(RegisterClass(impostor), EComponentError);
  EXPECT_EQ(GetClass("TWidget"), &TWidget::ClassInfo());
}

TEST(ClassRegistry, CreateConstructsTheClassItNamesWithTheOwner) {
  TComponent owner(nullptr);
  TComponent* made = FindClass("TGadget").Create(&owner);
  // An ASSERT, because the lines below dereference the pointer.
  ASSERT_NE(dynamic_cast<TGadget*>(made), nullptr);
  EXPECT_EQ(&made->ClassType(), &TGadget::ClassInfo());
  EXPECT_EQ(made->Owner(), &owner);
  EXPECT_TRUE(made->ClassType().InheritsFrom(TWidget::ClassInfo()));
  EXPECT_TRUE(made->ClassType().InheritsFrom(TComponent::ClassInfo()));
  EXPECT_FALSE(TWidget::ClassInfo().InheritsFrom(TGadget::ClassInfo()));
  EXPECT_EQ(TWidget::ClassInfo().ClassParent(), &TComponent::ClassInfo());
}

TEST(ClassRegistry, AClassWithoutFactoryCannotBeCreated) {
  // Not registered; Create is called on the info object directly, and the null factory is what
  // makes it raise.
  const TComponentClass abstract("TAbstract", &TComponent::ClassInfo(), nullptr, {});
  TComponent owner(nullptr);
  EXPECT_THROW(abstract.Create(&owner), EComponentError);
  EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST(Construction, AConstructorThatThrowsLeavesNoTraceInTheOwner) {
  TComponent owner(nullptr);
  // One component that stays, so the final count shows that both refused ones went and that this
  // one was left alone.
  new TComponent(&owner);
  EXPECT_THROW(new TRefusing(&owner), EAbort);
  EXPECT_THROW(FindClass("TRefusing").Create(&owner), EAbort);
  EXPECT_EQ(owner.ComponentCount(), 1);
}

// --- Published properties ---

TEST(PublishedProperties, ADescendantsPropertyTakesTheInheritedOnesPlace) {
  EXPECT_EQ(PropertyNames(TComponent::ClassInfo()), (std::vector<std::string>{"Name"}));
  EXPECT_EQ(PropertyNames(TWidget::ClassInfo()), (std::vector<std::string>{"Name", "Count", "Shade", "Label"}));
  // The replaced property keeps third place but takes the descendant's spelling; only Level is
  // appended.
  EXPECT_EQ(PropertyNames(TGadget::ClassInfo()),
            (std::vector<std::string>{"Name", "Count", "shade", "Label", "Level"}));
  EXPECT_EQ(TGadget::ClassInfo().FindProperty("SHADE")->Kind(), TTypeKind::Boolean);
  EXPECT_EQ(TWidget::ClassInfo().FindProperty("Shade")->Kind(), TTypeKind::Enumeration);
  EXPECT_EQ(TGadget::ClassInfo().OwnProperties().size(), 2u);
  EXPECT_EQ(TGadget::ClassInfo().FindProperty("Colour"), nullptr);
  EXPECT_FALSE(TComponent::ClassInfo().FindProperty("Name")->IsStored());
}

TEST(PublishedProperties, AClassDeclaringOneNameTwiceIsRejected) {
  // The constructor of the info object does the rejecting. It sits in a lambda because the commas
  // in its braces would split the arguments of the EXPECT_THROW macro.
  auto declare = [] {
    TComponentClass twice("TTwice", &TComponent::ClassInfo(), nullptr,
                          {
                              Prop::Int64("Count", &TWidget::Count, &TWidget::SetCount),
                              Prop::String("COUNT", &TWidget::label, &TWidget::label),
                          });
  };
  EXPECT_THROW(declare(), EComponentError);
}

TEST(PublishedProperties, AccessorsReachTheFieldsAndSettersOfTheComponent) {
  TGadget gadget(nullptr);
  GetPropInfo(gadget, "Count").SetOrd(gadget, -5);
  GetPropInfo(gadget, "Label").SetStr(gadget, "text");
  GetPropInfo(gadget, "Level").SetOrd(gadget, 255);
  // Resolves to the gadget's Boolean, so 1 sets dark to true.
  GetPropInfo(gadget, "Shade").SetOrd(gadget, 1);
  GetPropInfo(gadget, "Name").SetStr(gadget, "G1");
  EXPECT_EQ(gadget.Count(), -5);
  EXPECT_EQ(gadget.label, "text");
  EXPECT_EQ(gadget.level, 255);
  EXPECT_TRUE(gadget.dark);
  EXPECT_EQ(gadget.shade, shLight);  // the replaced property no longer reaches the field
  EXPECT_EQ(gadget.Name(), "G1");
  EXPECT_EQ(GetPropInfo(gadget, "count").GetOrd(gadget), -5);
}

TEST(PublishedProperties, MisuseRaisesAndChangesNothing) {
  TGadget gadget(nullptr);
  TWidget widget(nullptr);
  const TPropInfo& level = GetPropInfo(gadget, "Level");
  // Just outside the byte range on either side. A bare conversion would turn 256 into 0 and -1
  // into 255, so the range must be checked before the value is stored.
  EXPECT_THROW(level.SetOrd(gadget, 256), EConvertError);
  EXPECT_THROW(level.SetOrd(gadget, -1), EConvertError);
  EXPECT_THROW(GetPropInfo(gadget, "Shade").SetOrd(gadget, 2), EConvertError);  // a Boolean now
  // Narrowed to the enum's one byte, 256 would become 0 and pass for shLight.
  EXPECT_THROW(GetPropInfo(widget, "Shade").SetOrd(widget, 256), EConvertError);
  EXPECT_THROW(level.SetStr(gadget, "1"), EComponentError);  // wrong kind
  // The property belongs to TGadget and the object does not, so its class must be checked first;
  // otherwise the access would go to a field that a TWidget lacks.
  EXPECT_THROW(level.GetOrd(widget), EComponentError);       // a TWidget has no Level
  // GetPropInfo raises on an unknown name, where FindProperty returns null.
  EXPECT_THROW(GetPropInfo(widget, "Level"), EComponentError);
  EXPECT_EQ(gadget.level, 0);
  EXPECT_FALSE(gadget.dark);
  EXPECT_EQ(widget.shade, shLight);
}

TEST(PublishedProperties, DefaultValuesAreRecognisedPerKind) {
  TGadget gadget(nullptr);
  for (const TPropInfo* prop : gadget.ClassType().Properties()) {
    EXPECT_TRUE(prop->IsDefaultValue(gadget)) << prop->Name();
  }
  // Every property of the gadget needs a value other than its default, the inherited ones
  // included, so a property added to these classes needs a line here too. The inherited shade
  // field is left out because its property has been replaced.
  gadget.SetCount(1);
  gadget.label = "x";
  gadget.level = 1;
  gadget.dark = true;
  gadget.SetName("G");
  for (const TPropInfo* prop : gadget.ClassType().Properties()) {
    EXPECT_FALSE(prop->IsDefaultValue(gadget)) << prop->Name();
  }
}

}  // namespace
