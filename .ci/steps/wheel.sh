#!/usr/bin/env bash
# The wheel: built with Debian's python3-build and no isolation, then installed with pip into
# a fresh venv on a PATH with no compiler on it, where the Python tests (the metadata's among
# them) run against it.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

/usr/bin/python3 -m build --wheel --no-isolation --outdir "$tmp/dist" "$root" >"$tmp/build.log" 2>&1 \
  || { tail -n 60 "$tmp/build.log" >&2; exit 1; }
wheels=("$tmp"/dist/sumtext-*.whl)
[[ ${#wheels[@]} -eq 1 && -f ${wheels[0]} ]] || { echo "wheel: expected one wheel in $tmp/dist" >&2; exit 1; }
echo "wheel: built $(basename "${wheels[0]}")"

# pytest comes from Debian's python3-pytest, so the venv sees the system's packages; its own
# sumtext comes first.
/usr/bin/python3 -m venv --system-site-packages "$tmp/venv"
python=$tmp/venv/bin/python
path=$tmp/venv/bin
for compiler in cc c++ gcc g++ clang clang++ ld; do
  if PATH=$path command -v "$compiler" >/dev/null; then
    echo "wheel: $compiler is on the test's PATH" >&2
    exit 1
  fi
done

cd "$tmp"
env -i HOME="$tmp" PATH="$path" LANG=C.UTF-8 PIP_NO_INDEX=1 PIP_DISABLE_PIP_VERSION_CHECK=1 \
  "$python" -m pip install --quiet "${wheels[0]}"
got=$(env -i PATH="$path" LANG=C.UTF-8 "$python" -c 'import sumtext; print(sumtext.__file__)')
[[ $got == "$tmp"/venv/lib/python3*/site-packages/sumtext/__init__.py ]] \
  || { echo "wheel: import sumtext found $got" >&2; exit 1; }
env -i HOME="$tmp" PATH="$path" LANG=C.UTF-8 "$python" -m pytest -q -p no:cacheprovider "$root/python/tests"
echo "wheel: built, installed without a compiler and tested"
