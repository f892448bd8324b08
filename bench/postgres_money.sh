#!/usr/bin/env bash
# sumtext_money against the server's own to_char on the same rows, side by side in one session
# of a temporary cluster (see postgres_compare.sh).
#
#   make -C postgres && sudo make -C postgres install && bench/postgres_money.sh [ROWS] [RUNS]
#
# ROWS defaults to 1000000 and RUNS to 5. Each text is summed by its octet_length, which reads
# only its header: length() would count the characters, and so charge the longer text of words
# for its length, not for its writing.
set -euo pipefail
source "$(dirname "$0")/postgres_compare.sh"
compare_queries "${1:-1000000}" "${2:-5}" \
  sumtext_money 'SELECT sum(octet_length(sumtext_money(g * 1.01))) FROM generate_series(1, :rows) g' \
  to_char "SELECT sum(octet_length(to_char(g * 1.01, '999G999G999D99'))) FROM generate_series(1, :rows) g"
