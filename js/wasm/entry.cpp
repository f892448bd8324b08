// The WebAssembly module has no entry point of its own: the JavaScript module calls the
// library's C interface (sumtext/sumtext_c.h), whose functions the link exports by name.
#include "sumtext/sumtext_c.h"
