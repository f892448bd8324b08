// platform/class_registry.h — class references, virtual construction and the class registry.
//
// Declaring a component class (header, then .cpp):
//
//   class TWord : public TCustomWord {
//    public:
//     explicit TWord(platform::TComponent* AOwner);
//     static const platform::TComponentClass& ClassInfo();
//     const platform::TComponentClass& ClassType() const override;
//   };
//
//   const platform::TComponentClass& TWord::ClassInfo() {
//     static const platform::TComponentClass info("TWord", &TCustomWord::ClassInfo(),
//                                                 &platform::NewComponent<TWord>, {
//         platform::Prop::String("WordFor1", &TWord::WordFor1, &TWord::SetWordFor1),
//         platform::Prop::Enum<enumPad>("Padeg", kPadInfo, &TWord::Padeg, &TWord::SetPadeg, wpI),
//     });
//     return info;
//   }
//   const platform::TComponentClass& TWord::ClassType() const { return ClassInfo(); }
//   static const platform::TClassRegistration kRegisterTWord(TWord::ClassInfo());
//
// Using it:
//
//   const platform::TComponentClass& cls = platform::FindClass("TWord");
//   platform::TComponent* word = cls.Create(owner);    // a TWord, owned by owner
//   platform::GetClass("TFoo");                          // nullptr: not registered
//
// Each class object lives in a function-local static, so a class is built on first use,
// after its parent, whatever the order of static initialisation; the registry is one too.
// The registry may be searched on many threads while another registers classes; a class
// object must outlive its registration, as a static does.
// A class's published list is its parent's with its own properties appended, except that
// a property named like an inherited one takes that one's place.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/export.h"
#include "platform/properties.h"

namespace platform {

class TComponent;

class SUMTEXT_API TComponentClass {
 public:
  // Constructs the class with the given owner; null for a class that is never created by name.
  using TFactory = TComponent* (*)(TComponent* AOwner);

  // Raises EComponentError when the class lists two properties of the same name.
  TComponentClass(std::string name, const TComponentClass* parent, TFactory factory, std::vector<TPropInfo> published);
  TComponentClass(const TComponentClass&) = delete;
  TComponentClass& operator=(const TComponentClass&) = delete;

  const std::string& ClassName() const noexcept { return name_; }
  const TComponentClass* ClassParent() const noexcept { return parent_; }
  bool InheritsFrom(const TComponentClass& other) const noexcept;

  // Virtual construction: a new component of this class owned by AOwner (null: by the caller).
  // Raises EComponentError when the class has no factory; whatever the constructor raises
  // propagates, and then nothing is left in the owner.
  TComponent* Create(TComponent* AOwner) const;

  // The published properties: the full list in order, and the class's own declarations.
  const std::vector<const TPropInfo*>& Properties() const noexcept { return properties_; }
  const std::vector<TPropInfo>& OwnProperties() const noexcept { return own_; }
  const TPropInfo* FindProperty(std::string_view name) const noexcept;  // ignoring ASCII case

 private:
  std::string name_;
  const TComponentClass* parent_;
  TFactory factory_;
  std::vector<TPropInfo> own_;
  std::vector<const TPropInfo*> properties_;
};

// The factory of a component class T constructible from its owner.
template <class T>
TComponent* NewComponent(TComponent* AOwner) {
  return new T(AOwner);
}

// Makes a class known by its name, as form files refer to it. Registering the same class
// again does nothing; another class of the same name (ignoring ASCII case) raises
// EComponentError.
SUMTEXT_API void RegisterClass(const TComponentClass& cls);

// The registered class of that name, ignoring ASCII case: GetClass gives nullptr when there
// is none, FindClass raises EComponentError "Class TFoo not found".
SUMTEXT_API const TComponentClass* GetClass(std::string_view name);
SUMTEXT_API const TComponentClass& FindClass(std::string_view name);

// Registers a class when constructed: one static object per class at namespace scope.
struct TClassRegistration {
  explicit TClassRegistration(const TComponentClass& cls) { RegisterClass(cls); }
};

}  // namespace platform
