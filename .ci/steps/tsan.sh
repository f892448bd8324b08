#!/usr/bin/env bash
# The test suite under ThreadSanitizer: components, form files, the class registry, the
# palette and the message dialog are used from many threads by their tests, and the
# conversions run alongside. Any report of a race fails the step. The preset leaves out the
# one test that runs the command in a small address-space limit, which ThreadSanitizer's own
# reservations do not fit in.
set -euo pipefail
cd "$(dirname "$0")/../.."
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
cmake --workflow --preset tsan
echo "tsan: no race reported"
