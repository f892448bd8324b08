#include "platform/palette.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

#include "platform/errors.h"
#include "platform/internal/class_registry.h"

namespace platform {
namespace {

// The palette is published whole: each registration copies the current pages, changes the
// copy and makes it current with one atomic store. Readers never take a lock and never see a
// page half-changed. Every palette published is kept until the program ends, so a page or a
// class list that a reader holds stays valid (and unchanged) after later registrations.
// Registrations are a handful at start-up, so the copies cost next to nothing.
struct Palette {
  std::mutex writing;
  std::vector<std::unique_ptr<const std::deque<TPalettePage>>> published;
  std::atomic<const std::deque<TPalettePage>*> current;

  Palette() {
    published.push_back(std::make_unique<const std::deque<TPalettePage>>());
    current.store(published.back().get(), std::memory_order_release);
  }

  static Palette& Instance() {
    static Palette palette;
    return palette;
  }
};

TPalettePage& PageNamed(std::deque<TPalettePage>& pages, std::string_view name) {
  const auto it = std::ranges::find(pages, name, &TPalettePage::name);
  return it != pages.end() ? *it : pages.emplace_back(TPalettePage{std::string(name), {}});
}

}  // namespace

void RegisterComponents(std::string_view page, std::span<const TComponentClass* const> classes) {
  if (page.empty()) throw EComponentError("Cannot register components on a page without a name");
  Palette& palette = Palette::Instance();
  const std::lock_guard lock(palette.writing);
  auto next = std::make_unique<std::deque<TPalettePage>>(*palette.current.load(std::memory_order_acquire));
  TPalettePage& target = PageNamed(*next, page);
  for (const TComponentClass* cls : classes) {
    if (cls != nullptr && std::ranges::find(target.classes, cls) == target.classes.end()) target.classes.push_back(cls);
  }
  palette.published.reserve(palette.published.size() + 1);
  detail::RegisterClasses(classes);  // the last step that may fail
  palette.published.push_back(std::move(next));
  palette.current.store(palette.published.back().get(), std::memory_order_release);
}

void RegisterComponents(std::string_view page, std::initializer_list<const TComponentClass*> classes) {
  RegisterComponents(page, std::span<const TComponentClass* const>(classes.begin(), classes.size()));
}

const std::deque<TPalettePage>& PalettePages() noexcept {
  return *Palette::Instance().current.load(std::memory_order_acquire);
}

const TPalettePage* FindPalettePage(std::string_view name) noexcept {
  const auto& pages = PalettePages();
  const auto it = std::ranges::find(pages, name, &TPalettePage::name);
  return it == pages.end() ? nullptr : &*it;
}

}  // namespace platform
