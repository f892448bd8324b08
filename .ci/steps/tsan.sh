#!/usr/bin/env bash
# Under ThreadSanitizer, the tests that use the library from many threads: components, form
# files, the class registry, the palette and the message dialog, the command's conversions
# and the C interface run side by side. Any report of a race fails the step. The test that
# runs the command in a small address-space limit, which ThreadSanitizer's own reservations
# do not fit in, is left out.
set -euo pipefail
cd "$(dirname "$0")/../.."
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
tests=(component_test dialogs_test form_file_test palette_test cli_test)
cmake --preset tsan >/dev/null
cmake --build --preset tsan --target "${tests[@]}" sumtext_c_test sumtext
for test in "${tests[@]}"; do
  "build/tsan/tests/$test" --gtest_brief=1 --gtest_filter='-Cli.AHugeLineNeedsNoMoreMemoryThanAShortOne'
done
build/tsan/tests/sumtext_c_test
echo "tsan: no race reported"
