#!/usr/bin/env bash
# The UTF-8 core alone, configured with SUMTEXT_COMPAT=OFF: no folder of the Windows-1251 API is
# on any include path nor in the library, so a file of the core that includes one of its
# headers fails this build; the core's tests, the documentation's examples of the UTF-8 API
# and the command's tests then run against it, and the library exports no name of that API.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --workflow --preset core
