// platform/palette.h — the component palette: the pages a form designer offers components on.
//
//   platform::RegisterComponents("MyExample", {&TWord::ClassInfo(), &TOrdWord::ClassInfo()});
//   const platform::TPalettePage* page = platform::FindPalettePage("MyExample");
//   page->classes[0]->ClassName();                 // "TWord"
//   platform::FindClass("TOrdWord");               // registered by name as well
//
// Pages keep the order in which they first appeared, and each page its classes in the order
// they were registered. Registering a class again on the same page leaves it where it is.
//
// The palette may be read on any number of threads while another registers components.
// Each registration publishes a new palette as a whole; what a reader has in hand (the
// pages, a page, its class list) stays valid and unchanged for the life of the program,
// and the next call of PalettePages or FindPalettePage sees the registrations made since.
#pragma once

#include <deque>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/class_registry.h"
#include "platform/export.h"

namespace platform {

struct TPalettePage {
  std::string name;
  std::vector<const TComponentClass*> classes;
};

// Puts the classes on the named page, creating the page when it is new, and registers each
// with the class registry (see RegisterClass). An empty page name, a null class, or a class
// whose name another registered class has, raises EComponentError and changes nothing.
SUMTEXT_API void RegisterComponents(std::string_view page, std::span<const TComponentClass* const> classes);
SUMTEXT_API void RegisterComponents(std::string_view page, std::initializer_list<const TComponentClass*> classes);

// Every page, in the order of first registration.
SUMTEXT_API const std::deque<TPalettePage>& PalettePages() noexcept;

// The page of that name (exact, as registered), or nullptr when there is none.
SUMTEXT_API const TPalettePage* FindPalettePage(std::string_view name) noexcept;

}  // namespace platform
