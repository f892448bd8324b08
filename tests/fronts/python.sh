#!/usr/bin/env bash
# The Python package over this build's library: a venv of Debian's interpreter (or python3),
# the package installed into it from the sources with SUMTEXT_LIBRARY_DIR, its tests, and the
# parity test's Python case (Python gives what C++ gives for every option) through it.
#
#   python.sh SOURCE_DIR WORK_DIR LIBRARY_DIR PARITY_TEST [SKIP_REASON]
#
# Exits 77, saying why, when the build cannot be tested this way or a tool is missing.
set -euo pipefail
source_dir=$1 work=$2 library_dir=$3 parity_test=$4
skip() { echo "skipped: $*"; exit 77; }
[[ -z ${5:-} ]] || skip "$5"
python=/usr/bin/python3
[[ -x $python ]] || python=$(command -v python3) || skip "no python3 (apt-get install python3)"
"$python" -c 'import venv, ensurepip' 2>/dev/null || skip "no venv for $python (apt-get install python3-venv)"
"$python" -c 'import setuptools, pytest' 2>/dev/null \
  || skip "no setuptools or pytest for $python (apt-get install python3-setuptools python3-pytest)"
include=$("$python" -c 'import sysconfig; print(sysconfig.get_paths()["include"])')
[[ -f $include/Python.h ]] || skip "no Python.h for $python (apt-get install python3-dev)"

rm -rf "$work"
mkdir -p "$work"
"$python" -m venv --system-site-packages "$work/venv"
export SUMTEXT_LIBRARY_DIR=$library_dir
PIP_NO_INDEX=1 PIP_DISABLE_PIP_VERSION_CHECK=1 \
  "$work/venv/bin/python" -m pip install --quiet --no-build-isolation "$source_dir"
cd "$work"
export LD_LIBRARY_PATH=$library_dir
"$work/venv/bin/python" -m pytest -q -p no:cacheprovider "$source_dir/python/tests"
if [[ -x $parity_test ]]; then
  SUMTEXT_PYTHON=$work/venv/bin/python "$parity_test" --gtest_filter=Parity.PythonGivesWhatCppGives
fi
