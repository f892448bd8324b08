#!/usr/bin/env bash
# The Calc extension in a real LibreOffice: sumtext.oxt of the release build installed into a
# fresh profile by unopkg, the sheet tests in English and Russian (the library's output, the
# refusals, the Function Wizard's help, a saved .ods converted to CSV), the picture of a sheet,
# and one short pass of the timing against LibreOffice's own money text.
set -euo pipefail
cd "$(dirname "$0")/../.."
oxt=build/release/libreoffice/sumtext.oxt
[[ -d build/release ]] || cmake --preset release >/dev/null
cmake --build --preset release --target sumtext_oxt >/dev/null
[[ -f $oxt ]] || { echo "spreadsheet: $oxt was not built; is libreoffice-dev installed?" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

SUMTEXT_OXT=$oxt /usr/bin/python3 -m pytest -q -p no:cacheprovider libreoffice/tests
/usr/bin/python3 libreoffice/tests/picture.py "$oxt" "$tmp/spreadsheet.png"
/usr/bin/python3 bench/calc_moneytext.py "$oxt" --count 2000 --repeat 1
echo "spreadsheet: sumtext.oxt installed, tested, pictured and timed"
