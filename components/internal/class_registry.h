// platform/internal/class_registry.h — registration of several classes at once, for the
// palette; not part of the public interface.
#pragma once

#include <span>

#include "platform/class_registry.h"

namespace platform::detail {

// Registers all of classes or, raising EComponentError, none: a null class, or one whose
// name another class has (registered already or earlier in the list), changes nothing.
void RegisterClasses(std::span<const TComponentClass* const> classes);

}  // namespace platform::detail
