// platform/export.h — the export mark of the shared library, under the name the
// Windows-1251 headers have always included it by. See sumtext/export.h.
#pragma once

#include "sumtext/export.h"  // IWYU pragma: export
