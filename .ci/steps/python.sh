#!/usr/bin/env bash
# The Python package as a user installs it: a fresh venv of Debian's interpreter, an offline
# install from the repository root, `import sumtext` from another folder, the tests (with the
# docstrings' examples), the hostile attacks, the parity test's Python rows, and one short pass of the benchmark against num2words.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

/usr/bin/python3 -m venv --system-site-packages "$tmp/venv"
python=$tmp/venv/bin/python
PIP_NO_INDEX=1 "$python" -m pip install --quiet --no-build-isolation "$root"

cd "$tmp"
got=$("$python" -c 'import sumtext; print(sumtext.cardinal(21, case="gen", unit="рубль"))')
[[ $got == "двадцати одного рубля" ]] || { echo "python: import sumtext gave '$got'" >&2; exit 1; }
"$python" -m pytest -q -p no:cacheprovider "$root/python/tests"
"$python" "$root/tests/hostile/python.py"
# The parity test's Python rows, against this install.
parity=${SUMTEXT_RELEASE_BUILD:-$root/build/release}/tests/parity_test
if [[ -x $parity ]]; then
  SUMTEXT_PYTHON=$python "$parity" --gtest_filter='Parity.Python*'
fi
"$python" "$root/bench/python_num2words.py" --count 2000 --repeat 1
echo "python: installed, tested and benchmarked"
