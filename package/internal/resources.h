// package/internal/resources.h — the resources compiled into the library (internal to the package).
//
//   for (const SumtextResource& r : svNumerals::detail::EmbeddedResources()) Use(r.name, r.data, r.size);
//
// The table is generated at build time from the package's resource files (see
// package/resources.cmake); hosts reach it through the C entry points of package_info.h.
#pragma once

#include <span>

#include "package/package_info.h"

namespace svNumerals::detail {

// Every embedded resource, sorted by the name of the file it came from.
std::span<const SumtextResource> EmbeddedResources() noexcept;

}  // namespace svNumerals::detail
