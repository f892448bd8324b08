/*
 * Lets C callers look up the embedded resources by name, ignoring ASCII case, or walk them by
 * index from 0 to the count less one; a null or unknown name, or an index past the end, yields
 * null.
 */
#include "package/internal/resources.h"

#include <algorithm>

#include "platform/ident.h"

extern "C" const SumtextResource* SumtextFindResource(const char* name) {
  if (name == nullptr) return nullptr;
  const auto resources = svNumerals::detail::EmbeddedResources();
  const auto it = std::ranges::find_if(
      resources, [name](const SumtextResource& resource) { return platform::SameIdent(resource.name, name); });
  return it == resources.end() ? nullptr : &*it;
}

extern "C" size_t SumtextResourceCount() { return svNumerals::detail::EmbeddedResources().size(); }

extern "C" const SumtextResource* SumtextResourceAt(size_t index) {
  const auto resources = svNumerals::detail::EmbeddedResources();
  return index < resources.size() ? &resources[index] : nullptr;
}
