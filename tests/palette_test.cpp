// RegisterComponents and the palette it fills.
#include "platform/palette.h"

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "platform/class_registry.h"
#include "platform/component.h"
#include "platform/errors.h"

namespace {

using namespace platform;

// Classes that nothing registers before a test does; each test uses its own page.
const TComponentClass kAlpha("TPaletteAlpha", &TComponent::ClassInfo(), &NewComponent<TComponent>, {});
// The palette holds pointers to these classes, so they live at namespace scope and outlast every
// test.
const TComponentClass kBeta("TPaletteBeta", &TComponent::ClassInfo(), &NewComponent<TComponent>, {});
const TComponentClass kGamma("TPaletteGamma", &TComponent::ClassInfo(), &NewComponent<TComponent>, {});
// Passed only to calls that must fail, so finding it by name would reveal a registration that was
// left half done.
const TComponentClass kDelta("TPaletteDelta", &TComponent::ClassInfo(), &NewComponent<TComponent>, {});
// Other classes under the names of those, ignoring case.
const TComponentClass kAlphaImpostor("TPALETTEALPHA", &TComponent::ClassInfo(), &NewComponent<TComponent>, {});
// Clashes with kDelta inside a single call, whereas kAlphaImpostor clashes with a class registered
// earlier.
const TComponentClass kDeltaImpostor("tpalettedelta", &TComponent::ClassInfo(), &NewComponent<TComponent>, {});

// An unknown page and a page without classes both give an empty vector.
std::vector<std::string> NamesOn(std::string_view page) {
  std::vector<std::string> names;
  if (const TPalettePage* p = FindPalettePage(page)) {
    for (const TComponentClass* cls : p->classes) names.push_back(cls->ClassName());
  }
  return names;
}

TEST(Palette, ClassesKeepTheirOrderAndAreNotDuplicated) {
  RegisterComponents("Order", {&kBeta, &kAlpha});
  // Alpha and Beta keep their places from the first call, and Gamma, listed twice, is appended
  // once: Beta, Alpha, Gamma.
  RegisterComponents("Order", {&kAlpha, &kGamma, &kBeta, &kGamma});
  EXPECT_EQ(NamesOn("Order"), (std::vector<std::string>{"TPaletteBeta", "TPaletteAlpha", "TPaletteGamma"}));
  EXPECT_EQ(GetClass("TPaletteGamma"), &kGamma) << "registered by name as well";
}

TEST(Palette, PagesKeepTheOrderTheyFirstAppearedIn) {
  RegisterComponents("Second", {&kAlpha});
  RegisterComponents("Third", {&kBeta});
  // Adding to an existing page must extend it where it stands, not move it behind "Third".
  RegisterComponents("Second", {&kGamma});
  std::vector<std::string> order;
  for (const TPalettePage& page : PalettePages()) {
    // The palette is shared by the whole process, so pages from other tests are filtered out.
    if (page.name == "Second" || page.name == "Third") order.push_back(page.name);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Second", "Third"}));
  EXPECT_EQ(NamesOn("Second"), (std::vector<std::string>{"TPaletteAlpha", "TPaletteGamma"}));
  EXPECT_EQ(FindPalettePage("second"), nullptr) << "page names are exact";
}

TEST(Palette, AFailedRegistrationChangesNothing) {
  // Registers kAlpha here, so the first case finds its name taken even when this test runs alone.
  RegisterComponents("Taken", {&kAlpha});
  const auto pagesBefore = PalettePages().size();
  struct Case {
    const char* what;
    std::string_view page;
    std::vector<const TComponentClass*> classes;
  };
  // Each case starts with the valid kDelta: code that registered classes while still checking the
  // rest would leave it behind.
  const Case kCases[] = {
      {"a name taken by another class", "Failing", {&kDelta, &kAlphaImpostor}},
      {"the same name twice in one call", "Failing", {&kDelta, &kBeta, &kDeltaImpostor}},
      {"a null class", "Failing", {&kDelta, nullptr}},
      {"an empty page name", "", {&kDelta}},
  };
  for (const Case& c : kCases) {
    EXPECT_THROW(RegisterComponents(c.page, c.classes), EComponentError) << c.what;
    EXPECT_EQ(FindPalettePage("Failing"), nullptr) << c.what;
    EXPECT_EQ(PalettePages().size(), pagesBefore) << c.what;
    EXPECT_EQ(GetClass("TPaletteDelta"), nullptr) << c.what << ": registered before the failure";
  }
  // The page that existed before is unchanged as well.
  EXPECT_EQ(NamesOn("Taken"), std::vector<std::string>{"TPaletteAlpha"});
}

// Readers of the palette on several threads while another registers classes one by one:
// a page a reader holds never changes under it, and each one read holds the classes in
// the order of registration, some first ones of them.
TEST(Palette, ReadersOnOtherThreadsSeeWholePalettes) {
  // Static because the palette keeps pointers to the elements after the test ends, and a deque
  // because emplace_back at its end never moves existing elements. It is filled before any reader
  // starts, so the threads only read it.
  static std::deque<TComponentClass> classes;
  for (int i = 0; i < 200; ++i) {
    classes.emplace_back("TPaletteThreaded" + std::to_string(i), &TComponent::ClassInfo(), &NewComponent<TComponent>,
                         std::vector<TPropInfo>{});
  }
  std::atomic<bool> done{false};
  // Readers count mismatches here, and the main thread checks the total once they have finished.
  std::atomic<int> wrong{0};
  std::vector<std::thread> readers;
  for (int r = 0; r < 4; ++r) {
    readers.emplace_back([&] {
      while (!done) {
        const TPalettePage* page = FindPalettePage("Busy");
        // Null until the first registration, so the reader just tries again.
        if (page == nullptr) continue;
        const std::size_t seen = page->classes.size();
        for (std::size_t i = 0; i < seen; ++i) {
          // Any length is accepted, but position i must hold the i-th registered class; after
          // three registrations a reader may see 0, 1 and 2.
          if (page->classes[i] != &classes[i]) ++wrong;
        }
        // Reads the size again through the same pointer, to catch a page altered in place during
        // the loop.
        if (page->classes.size() != seen) ++wrong;
        for (const TPalettePage& p : PalettePages()) {
          if (p.name.empty()) ++wrong;
        }
      }
    });
  }
  // One class per call, so the page passes through 200 successive states while the readers run.
  for (const TComponentClass& cls : classes) RegisterComponents("Busy", {&cls});
  done = true;
  // The lambdas capture done and wrong by reference, so the threads must end before this function
  // returns; joining also makes the count final.
  for (std::thread& t : readers) t.join();
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(NamesOn("Busy").size(), classes.size());
}

}  // namespace
