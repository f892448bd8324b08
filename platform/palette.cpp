#include "platform/palette.h"

#include <algorithm>

#include "platform/errors.h"
#include "platform/ident.h"

namespace platform {
namespace {

// A deque, so that adding a page never moves the ones already there.
std::deque<TPalettePage>& Pages() {
  static std::deque<TPalettePage> pages;
  return pages;
}

// Raises EComponentError when cls cannot be registered next to the classes before it in the
// same call: a null class, or one whose name belongs to another class.
void CheckRegistrable(const TComponentClass* cls, std::span<const TComponentClass* const> before) {
  if (cls == nullptr) throw EComponentError("Cannot register a null component class");
  const auto sameNameOtherClass = [cls](const TComponentClass* other) {
    return other != nullptr && other != cls && SameIdent(other->ClassName(), cls->ClassName());
  };
  const TComponentClass* known = GetClass(cls->ClassName());
  if ((known != nullptr && known != cls) || std::ranges::any_of(before, sameNameOtherClass)) {
    throw EComponentError("A class named " + cls->ClassName() + " is already registered");
  }
}

TPalettePage& PageNamed(std::string_view name) {
  auto& pages = Pages();
  const auto it = std::ranges::find(pages, name, &TPalettePage::name);
  return it != pages.end() ? *it : pages.emplace_back(TPalettePage{std::string(name), {}});
}

}  // namespace

void RegisterComponents(std::string_view page, std::span<const TComponentClass* const> classes) {
  if (page.empty()) throw EComponentError("Cannot register components on a page without a name");
  for (std::size_t i = 0; i < classes.size(); ++i) CheckRegistrable(classes[i], classes.first(i));
  TPalettePage& target = PageNamed(page);
  for (const TComponentClass* cls : classes) {
    RegisterClass(*cls);
    if (std::ranges::find(target.classes, cls) == target.classes.end()) target.classes.push_back(cls);
  }
}

void RegisterComponents(std::string_view page, std::initializer_list<const TComponentClass*> classes) {
  RegisterComponents(page, std::span<const TComponentClass* const>(classes.begin(), classes.size()));
}

const std::deque<TPalettePage>& PalettePages() noexcept { return Pages(); }

const TPalettePage* FindPalettePage(std::string_view name) noexcept {
  const auto& pages = Pages();
  const auto it = std::ranges::find(pages, name, &TPalettePage::name);
  return it == pages.end() ? nullptr : &*it;
}

}  // namespace platform
