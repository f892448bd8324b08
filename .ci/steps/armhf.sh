#!/usr/bin/env bash
# The floating-point entry points on 32-bit ARM Linux, where long double is a double: the
# library and the tests of Format, money, Rur2Word, form files and the run-time helpers,
# cross-compiled with g++-arm-linux-gnueabihf and run under qemu-user. (aarch64.sh runs the
# whole suite under qemu, where long double is the 128-bit type.)
set -euo pipefail
cd "$(dirname "$0")/../.."
tests=(format_test money_test rur_word_test form_file_test sysutils_test)
cmake --preset armhf >/dev/null
cmake --build --preset armhf --target "${tests[@]}"
for test in "${tests[@]}"; do
  qemu-arm -L /usr/arm-linux-gnueabihf "build/armhf/tests/$test" --gtest_brief=1
done
echo "armhf: the floating-point tests pass"
