#!/usr/bin/env bash
# The library, the command and the whole test suite for 32-bit ARM Linux, where long double
# is a double: cross-compiled with g++-arm-linux-gnueabihf and run under qemu-user.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --workflow --preset armhf
