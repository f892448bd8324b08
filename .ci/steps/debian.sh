#!/usr/bin/env bash
# The Debian packages: built from a copy of the tree with dpkg-buildpackage, checked by
# lintian, installed with apt-get, used from the installed files alone as each package's user
# would (the command, a CMake project and a pkg-config build with no prefix or rpath, the
# system Python, CREATE EXTENSION on a temporary cluster), then purged, leaving no file behind.
# The packages install into the one system PostgreSQL server, so from install to purge the
# step holds the lock the PostgreSQL step takes.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
work=$(mktemp -d)
sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
installed=()
cleanup() {
  if ((${#installed[@]})); then
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get purge -y -q "${installed[@]}" >/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

echo "debian: dpkg-buildpackage"
mkdir "$work/src"
tar -C "$root" --exclude=./build --exclude=./.git -cf - . | tar -C "$work/src" -xf -
if ! (cd "$work/src" && dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1); then
  tail -n 60 "$work/build.log" >&2
  exit 1
fi

echo "debian: lintian"
lintian --fail-on error "$work"/*.changes

debs=()
names=()
for deb in "$work"/*.deb; do
  [[ $deb == *-dbgsym_* ]] && continue
  debs+=("$deb")
  names+=("$(dpkg-deb -f "$deb" Package)")
done

exec {lock}>"${TMPDIR:-/tmp}/sumtext-pg.lock"
flock "$lock"

echo "debian: apt-get install ${names[*]}"
touch "$work/before-install"
installed=("${names[@]}")
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${debs[@]}" >"$work/install.log" \
  || { cat "$work/install.log" >&2; exit 1; }
dpkg -L "${names[@]}" | grep -v '^/\.$' | sort -u >"$work/files"

expect() {  # expect WHAT GOT WANT
  [[ $2 == "$3" ]] || { echo "debian: $1 gave '$2', not '$3'" >&2; exit 1; }
}
cd "$work"

echo "debian: the command"
expect /usr/bin/sumtext "$(/usr/bin/sumtext -c gen --noun рубля,рублей 21)" "двадцати одного рубля"

echo "debian: find_package"
cmake -S "$root/tests/consumer" -B "$work/found" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/found" >/dev/null
"$work/found/consumer"

# Each consumer source with the module it is built with: the core alone and the Windows-1251
# API where the library installs them as two modules, the one module otherwise.
if pkg-config --exists sumtext-compat; then
  pc_builds=("core.cpp sumtext" "main.cpp sumtext-compat")
else
  pc_builds=("main.cpp sumtext")
fi
for build in "${pc_builds[@]}"; do
  read -r source module <<<"$build"
  echo "debian: pkg-config $module"
  # shellcheck disable=SC2046
  g++ -std=c++20 -Wall -Wextra -Werror "$root/tests/consumer/$source" $(pkg-config --cflags --libs "$module") \
      -o "$work/pkgconfig-$module"
  if readelf -d "$work/pkgconfig-$module" | grep -E 'RPATH|RUNPATH'; then
    echo "debian: the pkg-config build has a search path of its own" >&2
    exit 1
  fi
  "$work/pkgconfig-$module"
done

echo "debian: python3"
expect "import sumtext" "$(/usr/bin/python3 -c 'import sumtext; print(sumtext.__file__)')" \
  "/usr/lib/python3/dist-packages/sumtext/__init__.py"
expect "sumtext.cardinal" "$(/usr/bin/python3 -c 'import sumtext; print(sumtext.cardinal(21, case="gen", unit="рубль"))')" \
  "двадцати одного рубля"

echo "debian: CREATE EXTENSION"
pg_major=$(printf '%s\n' "${names[@]}" | sed -n -E 's/^postgresql-([0-9]+)-sumtext$/\1/p')
(
  cd /  # the cluster's owner may not enter $work
  export PG_CONFIG=/usr/lib/postgresql/$pg_major/bin/pg_config
  # shellcheck source=postgres/test/cluster.sh disable=SC1091
  source "$root/postgres/test/cluster.sh"
  cluster_start
  cluster_psql -c 'CREATE EXTENSION sumtext'
  got=$(cluster_psql -At -c "SELECT sumtext_cardinal(21, \"case\" => 'gen', unit => 'рубль')")
  expect "CREATE EXTENSION sumtext" "$got" "двадцати одного рубля"
)

echo "debian: apt-get purge"
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get purge -y -q "${names[@]}" >/dev/null
installed=()
left=()
while read -r path; do
  [[ -e $path || -L $path ]] || continue
  # A folder may stay for another package's files, or for files that were there before the
  # install; not empty, nor for anything made since.
  if [[ -d $path && ! -L $path ]]; then
    dpkg -S "$path" >/dev/null 2>&1 && continue
    [[ -n $(ls -A "$path") && -z $(find "$path" -mindepth 1 -newer "$work/before-install" -print -quit) ]] && continue
  fi
  left+=("$path")
done <"$work/files"
if ((${#left[@]})); then
  printf 'debian: left behind: %s\n' "${left[@]}" >&2
  exit 1
fi
echo "debian: built, linted, installed, used and removed"
