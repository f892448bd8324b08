#!/usr/bin/env bash
# An outside project builds against Sumtext and runs its examples: through find_package
# against an installed tree (shared, and static), as a subproject with add_subdirectory,
# and through pkg-config. The installed tree is moved before it is used, so nothing may point
# back into the build.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The release build of the test workflow is what is installed, when there is one.
release=${SUMTEXT_RELEASE_BUILD:-build/release}
if [[ ! -f $release/CMakeCache.txt ]]; then
  release=$work/library
  cmake -S . -B "$release" -DCMAKE_BUILD_TYPE=Release -DSUMTEXT_TESTS=OFF >/dev/null
fi
cmake --build "$release" -j "$(nproc)" >/dev/null
cmake --install "$release" --prefix "$work/staged" >/dev/null
mv "$work/staged" "$work/prefix"
prefix=$work/prefix

echo "consumer: no internal header is installed"
if find "$prefix/include" -path '*/internal/*' | grep .; then
  echo "consumer: internal headers were installed" >&2
  exit 1
fi

echo "consumer: find_package"
cmake -S tests/consumer -B "$work/found" -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/found" >/dev/null
"$work/found/consumer"
"$work/found/consumer_core"

echo "consumer: add_subdirectory"
cmake -S tests/consumer -B "$work/bundled" -DCMAKE_BUILD_TYPE=Release -DSUMTEXT_SOURCE_DIR="$root" >/dev/null
cmake --build "$work/bundled" -j "$(nproc)" >/dev/null
"$work/bundled/consumer"
"$work/bundled/consumer_core"

echo "consumer: pkg-config, the core alone"
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
read -r -a core_flags <<< "$(pkg-config --cflags sumtext)"
if [[ ${#core_flags[@]} -ne 1 || $(realpath -m "${core_flags[0]#-I}") != "$prefix/include" ]]; then
  echo "consumer: pkg-config --cflags sumtext gives '${core_flags[*]}', not the one include root" >&2
  exit 1
fi
# shellcheck disable=SC2046
g++ -std=c++20 -Wall -Wextra -Werror tests/consumer/core.cpp $(pkg-config --cflags --libs sumtext) \
    -Wl,-rpath,"$prefix/lib" -o "$work/pkgconfig-core"
"$work/pkgconfig-core"
echo '#include "numerals/words.h"' > "$work/generic.cpp"
# shellcheck disable=SC2046
if g++ -std=c++20 -fsyntax-only "$work/generic.cpp" $(pkg-config --cflags sumtext) 2>/dev/null; then
  echo "consumer: a Windows-1251 header is on the core's include path" >&2
  exit 1
fi

echo "consumer: pkg-config, with the Windows-1251 API"
# shellcheck disable=SC2046
g++ -std=c++20 -Wall -Wextra -Werror tests/consumer/main.cpp $(pkg-config --cflags --libs sumtext-compat) \
    -Wl,-rpath,"$prefix/lib" -o "$work/pkgconfig-consumer"
"$work/pkgconfig-consumer"

echo "consumer: find_package, static library"
# The static, position-independent build the PostgreSQL extension links (postgres/Makefile
# builds there too, and reuses what it finds).
static=build/postgres
cmake -S . -B "$static" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
      -DSUMTEXT_TESTS=OFF -DSUMTEXT_CLI=OFF -DSUMTEXT_INSTALL=ON >/dev/null
cmake --build "$static" --target Sumtext -j "$(nproc)" >/dev/null
cmake --install "$static" --prefix "$work/static-prefix" >/dev/null
cmake -S tests/consumer -B "$work/found-static" -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$work/static-prefix" >/dev/null
cmake --build "$work/found-static" >/dev/null
"$work/found-static/consumer"
"$work/found-static/consumer_core"

echo "consumer: the installed command"
"$prefix/bin/sumtext" --version
echo "consumer: built and ran every way"
