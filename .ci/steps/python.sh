#!/usr/bin/env bash
# The Python package as a user gets it: the wheel built with Debian's python3-build and no
# isolation (which builds its own libSumtext), installed with pip, offline, into a fresh venv
# of Debian's interpreter on a PATH with no compiler on it; then `import sumtext` from another
# folder, the tests (with the docstrings' examples and the metadata's), the hostile attacks,
# the parity test's Python rows, and one short pass of the benchmark against num2words.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

CMAKE_BUILD_PARALLEL_LEVEL=$(nproc) /usr/bin/python3 -m build --wheel --no-isolation --outdir "$tmp/dist" "$root" \
  >"$tmp/build.log" 2>&1 || { tail -n 60 "$tmp/build.log" >&2; exit 1; }
wheels=("$tmp"/dist/sumtext-*.whl)
[[ ${#wheels[@]} -eq 1 && -f ${wheels[0]} ]] || { echo "python: expected one wheel in $tmp/dist" >&2; exit 1; }
echo "python: built $(basename "${wheels[0]}")"

# System site packages for num2words, the benchmark's peer, which Debian packages.
/usr/bin/python3 -m venv --system-site-packages "$tmp/venv"
python=$tmp/venv/bin/python
path=$tmp/venv/bin
for compiler in cc c++ gcc g++ clang clang++ ld; do
  if PATH=$path command -v "$compiler" >/dev/null; then
    echo "python: $compiler is on the test's PATH" >&2
    exit 1
  fi
done
run() { env -i HOME="$tmp" PATH="$path" LANG=C.UTF-8 "$@"; }

cd "$tmp"
run PIP_NO_INDEX=1 PIP_DISABLE_PIP_VERSION_CHECK=1 "$python" -m pip install --quiet "${wheels[0]}"
got=$(run "$python" -c 'import sumtext; print(sumtext.__file__)')
[[ $got == "$tmp"/venv/lib/python3*/site-packages/sumtext/__init__.py ]] \
  || { echo "python: import sumtext found $got" >&2; exit 1; }
got=$(run "$python" -c 'import sumtext; print(sumtext.cardinal(21, case="gen", unit="рубль"))')
[[ $got == "двадцати одного рубля" ]] || { echo "python: import sumtext gave '$got'" >&2; exit 1; }
run "$python" -m pytest -q -p no:cacheprovider "$root/python/tests"
run "$python" "$root/tests/hostile/python.py"
parity=${SUMTEXT_RELEASE_BUILD:-$root/build/release}/tests/parity_test
if [[ -x $parity ]]; then
  SUMTEXT_PYTHON=$python "$parity" --gtest_filter='Parity.Python*'
fi
run "$python" "$root/bench/python_num2words.py" --count 2000 --repeat 1
echo "python: the wheel built, installed without a compiler, tested and benchmarked"
