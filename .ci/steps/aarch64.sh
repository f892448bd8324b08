#!/usr/bin/env bash
# The library, the command and the whole test suite for 64-bit ARM Linux, where long double
# is the IEEE 128-bit type: cross-compiled with g++-aarch64-linux-gnu and run under qemu-user.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --workflow --preset aarch64
