#!/usr/bin/env bash
# sumtext_money against the server's own to_char on the same rows, side by side in one session
# of a temporary cluster: each query runs several times, alternating, and the best time of each
# is printed with their ratio.
#
#   make -C postgres && sudo make -C postgres install && bench/postgres_money.sh [ROWS] [RUNS]
#
# ROWS defaults to 1000000 and RUNS to 5. Both queries run in one backend, serially, without
# JIT, so that they differ only in the function that writes each row's text. Each text is
# summed by its octet_length, which reads only its header: length() would count the
# characters, and so charge the longer text of words for its length, not for its writing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/postgres/test/cluster.sh"
rows=${1:-1000000}
runs=${2:-5}

cluster_require_installed
cluster_start
cluster_psql -v rows="$rows" -v runs="$runs" <<'SQL'
CREATE EXTENSION sumtext;
SET jit = off;
SET max_parallel_workers_per_gather = 0;

CREATE FUNCTION pg_temp.best_ms(queries text[], runs int) RETURNS float8[] LANGUAGE plpgsql AS $$
DECLARE
  best float8[] := array_fill('Infinity'::float8, ARRAY[cardinality(queries)]);
  started timestamptz;
BEGIN
  FOR run IN 1..runs LOOP
    FOR i IN 1..cardinality(queries) LOOP
      started := clock_timestamp();
      EXECUTE queries[i];
      best[i] := least(best[i], extract(epoch FROM clock_timestamp() - started) * 1000);
    END LOOP;
  END LOOP;
  RETURN best;
END $$;

\set sumtext 'SELECT sum(octet_length(sumtext_money(g * 1.01))) FROM generate_series(1, ' :rows ') g'
\set to_char 'SELECT sum(octet_length(to_char(g * 1.01, ''FM999G999G999G990D00''))) FROM generate_series(1, ' :rows ') g'
SELECT sumtext_money(:rows * 1.01) AS "last row", to_char(:rows * 1.01, 'FM999G999G999G990D00') AS "to_char";

\pset footer off
SELECT :rows AS rows,
       round(best[1]::numeric, 1) AS "sumtext_money, ms",
       round(best[2]::numeric, 1) AS "to_char, ms",
       round((best[1] / best[2])::numeric, 2) AS ratio
FROM pg_temp.best_ms(ARRAY[:'sumtext', :'to_char'], :runs) AS best;
SQL
