#!/usr/bin/env bash
# Instructions of one Python conversion on each side of bench/python_num2words.py, counted by
# callgrind: each side is run for two counts of conversions, and the difference of the two totals
# divided by the difference of the counts is what one conversion costs, the interpreter's start
# and the making of the inputs left out.
#
#   bench/python_instructions.sh [PYTHON]
#
# PYTHON is an interpreter with both packages (default python3). PYTHONHASHSEED is fixed, so
# that both runs of a side start alike. Valgrind emulates no AVX-512, so the binding decodes its
# text in blocks of 16 bytes here.
set -euo pipefail
python=${1:-python3}
script=$(dirname "$0")/python_num2words.py
total() {
  PYTHONHASHSEED=0 valgrind --tool=callgrind --callgrind-out-file=/dev/null "$python" "$script" --loop "$1" \
    --count "$2" 2>&1 | sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
for side in cardinal num2words money num2words_currency; do
  few=$(total "$side" 2000)
  many=$(total "$side" 12000)
  printf '%-20s %8d instructions a conversion\n' "$side" $(((many - few) / 10000))
done
