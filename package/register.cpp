#include <cstddef>
#include <exception>
#include <span>
#include <string_view>

#include "money/money.h"
#include "numerals/words.h"
#include "ordinals/ordinals.h"
#include "package/about_word.h"
#include "package/package_info.h"
#include "platform/dialogs.h"
#include "platform/palette.h"

namespace {

constexpr std::string_view kPaletteName = "MyExample";

// The classes of a palette page, or none for an unknown page or a null name.
std::span<const platform::TComponentClass* const> ClassesOn(const char* page) {
  const platform::TPalettePage* found = page != nullptr ? platform::FindPalettePage(page) : nullptr;
  if (found == nullptr) return {};
  return found->classes;
}

}  // namespace

// A host calls this through C, so nothing may escape it: a failure is reported the way a
// designer reports one, as an error dialog.
extern "C" void Register() {
  try {
    platform::RegisterComponents(kPaletteName,
                                 {&svNumerals::TAboutWord::ClassInfo(), &svNumerals::TWord::ClassInfo(),
                                  &svNumerals::TRurWord::ClassInfo(), &svNumerals::TOrdWord::ClassInfo()});
  } catch (const std::exception& e) {
    try {
      platform::MessageDlg(e.what(), platform::mtError, {platform::mbOK}, 0);
    } catch (...) {
      // The presenter failed as well; there is no one left to tell.
    }
  }
}

extern "C" size_t SumtextPalettePageCount() { return platform::PalettePages().size(); }

extern "C" const char* SumtextPalettePageName(size_t index) {
  const auto& pages = platform::PalettePages();
  return index < pages.size() ? pages[index].name.c_str() : nullptr;
}

extern "C" size_t SumtextPaletteClassCount(const char* page) { return ClassesOn(page).size(); }

extern "C" const char* SumtextPaletteClassName(const char* page, size_t index) {
  const auto classes = ClassesOn(page);
  return index < classes.size() ? classes[index]->ClassName().c_str() : nullptr;
}
