# bench/postgres_compare.sh — two queries over the same rows, timed side by side in one
# session of a temporary cluster, sourced by the PostgreSQL benchmarks.
#
#   source bench/postgres_compare.sh
#   compare_queries ROWS RUNS NAME_A QUERY_A NAME_B QUERY_B
#
# Each query runs RUNS times, alternating with the other, in one backend, serially and without
# JIT, so that they differ only in the function that writes each row's text; the best time of
# each is printed with their ratio. In the queries, :rows stands for ROWS.
source "$(dirname "${BASH_SOURCE[0]}")/../postgres/test/cluster.sh"

compare_queries() {
  local rows=$1 runs=$2 name_a=$3 query_a=$4 name_b=$5 query_b=$6
  cluster_require_installed
  cluster_start
  cluster_psql -v rows="$rows" -v runs="$runs" -v name_a="$name_a, ms" -v name_b="$name_b, ms" \
      -v query_a="${query_a//:rows/$rows}" -v query_b="${query_b//:rows/$rows}" <<'SQL'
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

\pset footer off
SELECT :rows AS rows,
       round(best[1]::numeric, 1) AS :"name_a",
       round(best[2]::numeric, 1) AS :"name_b",
       round((best[1] / best[2])::numeric, 2) AS ratio
FROM pg_temp.best_ms(ARRAY[:'query_a', :'query_b'], :runs) AS best;
SQL
}
