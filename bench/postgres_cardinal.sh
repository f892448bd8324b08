#!/usr/bin/env bash
# sumtext_cardinal against the server's own text of the number on the same rows, side by side
# in one session of a temporary cluster (see postgres_compare.sh).
#
#   make -C postgres && sudo make -C postgres install && bench/postgres_cardinal.sh [ROWS] [RUNS]
#
# ROWS defaults to 1000000 and RUNS to 5. Each text is summed by its octet_length, as in
# postgres_money.sh.
set -euo pipefail
source "$(dirname "$0")/postgres_compare.sh"
compare_queries "${1:-1000000}" "${2:-5}" \
  sumtext_cardinal 'SELECT sum(octet_length(sumtext_cardinal(g))) FROM generate_series(1, :rows) g' \
  'n::text' 'SELECT sum(octet_length(g::text)) FROM generate_series(1, :rows) g'
