-- Every function runs in parallel workers and gives there what it gives in the leader alone.
CREATE TABLE amounts AS SELECT g AS id, g * 1.01 AS amount FROM generate_series(1, 1000000) AS g;
ALTER TABLE amounts SET (parallel_workers = 4);
ANALYZE amounts;

-- Count, total length and a sum of hashes of the words of every row: equal sums mean the same
-- texts, whatever order the workers return them in.
CREATE VIEW digest AS
SELECT count(*) AS n, sum(length(words)) AS length, sum(hashtext(words)::bigint) AS hash
FROM (SELECT sumtext_money(amount, 'gen') || sumtext_cardinal(id, 'ins', 'f') ||
             sumtext_cardinal(id, 'dat', unit => 'рубль') || sumtext_ordinal(id, 'pre', 'n') ||
             sumtext_fraction(amount, 'ins', 'процент') ||
             sumtext_date(date '2000-01-01' + (id % 36525)::int, 'gen') AS words
      FROM amounts) AS t;

SET max_parallel_workers_per_gather = 0;
CREATE TEMPORARY TABLE serial AS SELECT * FROM digest;

SET max_parallel_workers_per_gather = 4;
SET parallel_setup_cost = 0;
SET parallel_tuple_cost = 0;
SET min_parallel_table_scan_size = 0;
SET parallel_leader_participation = off;
EXPLAIN (COSTS OFF) SELECT * FROM digest;

-- The workers that the parallel plan really launched.
CREATE FUNCTION pg_temp.workers_launched(query text) RETURNS int LANGUAGE plpgsql AS $$
DECLARE
  plan json;
BEGIN
  EXECUTE 'EXPLAIN (ANALYZE, FORMAT JSON) ' || query INTO plan;
  RETURN (SELECT max((node->>'Workers Launched')::int)
          FROM jsonb_path_query(plan::jsonb, 'strict $.**') AS node
          WHERE jsonb_typeof(node) = 'object' AND node ? 'Workers Launched');
END $$;
SELECT pg_temp.workers_launched('SELECT * FROM digest') > 0 AS ran_in_workers;

SELECT parallel = serial AS same_as_serial, serial.n
FROM serial, (SELECT * FROM digest) AS parallel;
