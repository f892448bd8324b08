#!/usr/bin/env bash
# The hostile pass over the PostgreSQL extension: very long texts in every text argument,
# numerics too large or too fine to be written out, NaN and the infinities, NULLs and empty
# names, control characters, and cancels — a statement timeout and pg_cancel_backend from a
# second session. Every refusal must be an ERROR with its SQLSTATE and a short message, in a
# moment; no call may outlast a cancel, and the server must not crash.
#
#   make -C postgres && sudo make -C postgres install && tests/hostile/postgres.sh
#
# It attacks the extension installed in the server of pg_config (PG_CONFIG=...), which must be
# the one built in postgres/ (SUMTEXT_BUILD, the library's build, is not used), on a temporary
# cluster of postgres/test/cluster.sh. Run from the repository root.
set -euo pipefail
source postgres/test/cluster.sh

failures=0
# Names the fault, its control characters made visible.
fail() {
  echo "hostile postgres: $*" | cat -v >&2
  failures=$((failures + 1))
}

now_ms() { date +%s%3N; }

# answer QUERY TIMEOUT: the SQLSTATE and message of the error of QUERY, or 00000 and nothing.
answer() {
  printf '%s\n' "SET statement_timeout = '$2';" '\o /dev/null' "$1;" '\o' \
    '\echo :LAST_ERROR_SQLSTATE: :LAST_ERROR_MESSAGE' |
    timeout 60 "$PG_BINDIR/psql" -X -q -At 2>/dev/null || true
}

# refused SQLSTATE QUERY [MS]: the query must fail with that SQLSTATE, in under MS
# milliseconds (1000), with a message of one line and no more than 200 bytes.
refused() {
  local state=$1 query=$2 limit=${3:-1000} start elapsed out
  start=$(now_ms)
  out=$(answer "$query" "$((limit + 1000))ms")
  elapsed=$(($(now_ms) - start))
  if [[ $out != "$state: "* ]]; then
    fail "$query: expected SQLSTATE $state, got ${out:0:200}"
  elif ((${#out} > 200)); then
    fail "$query: the message is ${#out} bytes long: ${out:0:200}…"
  elif [[ $out == *[[:cntrl:]]* ]]; then
    fail "$query: the message has a control character: $out"
  elif ((elapsed > limit)); then
    fail "$query: refused only after $elapsed ms"
  fi
}

# answered QUERY WANT: the query must give WANT.
answered() {
  local out
  out=$(printf '%s\n' "SET statement_timeout = '5s';" "$1;" | timeout 60 "$PG_BINDIR/psql" -X -q -At 2>&1 || true)
  [[ $out == "$2" ]] || fail "$1: expected '$2', got '${out:0:200}'"
}

cluster_require_installed
cluster_start
cluster_psql <<'SQL'
CREATE EXTENSION sumtext;
-- Stored compressed: the 350 MB of the text are fetched only by a function that reads them.
CREATE TABLE long_texts AS SELECT repeat('a', 350000000) AS t;
SQL

# A 350 M-character text in each text argument, from a table: refused at once, by its size.
for query in "sumtext_cardinal(1, unit => t)" "sumtext_cardinal(1, t)" "sumtext_cardinal(1, 'nom', t)" \
    "sumtext_ordinal(1, unit => t)" "sumtext_money(1, currency => t)" "sumtext_money(1, t)" \
    "sumtext_money(1, format => t)" "sumtext_fraction(1.5, unit => t)" "sumtext_date('2026-12-21', t)" \
    "sumtext_date(t)" "sumtext_fraction(t)"; do
  refused 22023 "SELECT $query FROM long_texts"
done

# The same text made in the query: the call adds nothing to the time of repeat() itself.
start=$(now_ms)
answer "SELECT octet_length(repeat('a', 350000000))" 30s >/dev/null
made=$(($(now_ms) - start))
refused 22023 "SELECT sumtext_cardinal(1, unit => repeat('a', 350000000))" $((made * 2 + 2000))

# Long texts of control characters and Cyrillic letters are quoted escaped and cut short.
refused 22023 "SELECT sumtext_cardinal(1, unit => repeat(E'\\n\\x1b[31m', 100))"
refused 22023 "SELECT sumtext_money(1, currency => repeat('доллар', 100))"
refused 22023 "SELECT sumtext_cardinal(1, 'nom', repeat(E'\\r', 300))"

# Numerics too large or with too many decimals: refused without being written out.
for query in "sumtext_money(1e100000)" "sumtext_money(-1e100000)" "sumtext_fraction(1e100000)" \
    "sumtext_money(('9' || repeat('9', 130000))::numeric)" "sumtext_fraction(('9' || repeat('9', 130000))::numeric)"; do
  refused 22003 "SELECT $query"
done
for query in "sumtext_money(('0.' || repeat('9', 16383))::numeric)" \
    "sumtext_fraction(('0.' || repeat('1', 16383))::numeric)"; do
  refused 22023 "SELECT $query"
done
# ... and NaN and the infinities never give words.
for value in NaN Infinity -Infinity; do
  refused 22023 "SELECT sumtext_money('$value')"
  refused 22023 "SELECT sumtext_fraction('$value')"
done

# Empty names are refused; NULLs give NULL, a NULL unit none; numeric has no negative zero.
refused 22023 "SELECT sumtext_cardinal(1, '')"
refused 22023 "SELECT sumtext_cardinal(1, 'nom', '')"
refused 22023 "SELECT sumtext_money(1, format => '')"
answered "SELECT sumtext_money(NULL) IS NULL AND sumtext_cardinal(1, NULL) IS NULL AND sumtext_date(NULL) IS NULL" t
answered "SELECT sumtext_cardinal(5, unit => NULL)" "пять"
answered "SELECT sumtext_money('-0'::numeric)" "Ноль рублей 00 копеек."

# A statement over many rows ends at its statement timeout.
start=$(now_ms)
out=$(printf '%s\n' "SET statement_timeout = '1s';" \
  "SELECT count(sumtext_money(g * 1.01)) FROM (SELECT generate_series(1, 1000000000) AS g) AS s;" |
  timeout 30 "$PG_BINDIR/psql" -X -q -At 2>&1 || true)
elapsed=$(($(now_ms) - start))
[[ $out == *"canceling statement due to statement timeout"* ]] || fail "statement_timeout: got '${out:0:200}'"
((elapsed < 5000)) || fail "statement_timeout of 1 s: the statement ended after $elapsed ms"

# ... and at a cancel from another session.
marker="hostile cancel $$"
"$PG_BINDIR/psql" -X -q -At -c "SELECT count(sumtext_cardinal(g, 'ins', unit => 'рубль')) /* $marker */
  FROM (SELECT generate_series(1, 1000000000) AS g) AS s" >"$CLUSTER_DIR/cancel.out" 2>&1 &
victim=$!
pid=
for _ in $(seq 100); do
  pid=$(cluster_psql -At -c "SELECT pid FROM pg_stat_activity WHERE state = 'active'
    AND query LIKE '%$marker%' AND pid <> pg_backend_pid()")
  [[ -n $pid ]] && break
  sleep 0.1
done
if [[ -z $pid ]]; then
  fail "pg_cancel_backend: the statement to cancel never started"
  kill "$victim" 2>/dev/null || true
else
  sleep 0.5
  start=$(now_ms)
  cluster_psql -At -c "SELECT pg_cancel_backend($pid)" >/dev/null
  for _ in $(seq 100); do kill -0 "$victim" 2>/dev/null || break; sleep 0.05; done
  elapsed=$(($(now_ms) - start))
  if kill -0 "$victim" 2>/dev/null; then
    fail "pg_cancel_backend: the statement still runs $elapsed ms after the cancel"
    kill "$victim" 2>/dev/null || true
  elif ! grep -q "canceling statement due to user request" "$CLUSTER_DIR/cancel.out"; then
    fail "pg_cancel_backend: got '$(head -c 200 "$CLUSTER_DIR/cancel.out")'"
  fi
fi
wait "$victim" 2>/dev/null || true

# Dates the library has no words for, and an error raised in a parallel worker.
for value in infinity -infinity "0001-01-01 BC" 5874897-12-31; do
  refused 22003 "SELECT sumtext_date('$value')"
done
cluster_psql -c "CREATE TABLE numbers AS SELECT generate_series(1, 200000) AS g" -c "ANALYZE numbers"
refused 22023 "SET max_parallel_workers_per_gather = 4; SET parallel_setup_cost = 0; SET parallel_tuple_cost = 0;
  SET min_parallel_table_scan_size = 0; SELECT count(sumtext_cardinal(g, CASE WHEN g = 150000 THEN 'bad' ELSE 'gen' END))
  FROM numbers" 5000
answered "SET max_parallel_workers_per_gather = 4; SET parallel_setup_cost = 0; SET parallel_tuple_cost = 0;
  SET min_parallel_table_scan_size = 0; SELECT count(DISTINCT sumtext_money(g * 1.01, 'ins')) FROM numbers" 200000

# Databases in other encodings: those with Cyrillic letters answer in them, messages whose
# characters they lack (KOI8R has no « ») come with '?', the others are refused by name.
export PGCLIENTENCODING=UTF8
for encoding in WIN1251 KOI8R SQL_ASCII LATIN1; do
  cluster_psql -c "CREATE DATABASE e_${encoding,,} ENCODING '$encoding' LC_COLLATE 'C' LC_CTYPE 'C' TEMPLATE template0" \
    -c "\\c e_${encoding,,}" -c "CREATE EXTENSION sumtext"
done
for db in e_win1251 e_koi8r; do
  PGDATABASE=$db answered "SELECT sumtext_cardinal(21, 'род', unit => 'рубль')" "двадцати одного рубля"
  PGDATABASE=$db answered "SELECT sumtext_money(2.5, currency => 'доллар США', format => 'words')" \
    "Два доллара США пятьдесят центов."
done
PGDATABASE=e_koi8r refused 22003 "SELECT sumtext_money(-1)"
out=$(PGDATABASE=e_koi8r answer "SELECT sumtext_money(-1)" 5s)
[[ $out == *"with ?минус?" ]] || fail "KOI8R: a message with « » came as '${out:0:200}'"
for db in e_sql_ascii e_latin1; do
  PGDATABASE=$db refused 22021 "SELECT sumtext_cardinal(1)"
done
unset PGCLIENTENCODING

# No attack may have brought a backend down.
if grep -E "terminated by signal|was terminated|server process .* exited" "$CLUSTER_DIR/server.log" >&2; then
  fail "a backend of the server crashed"
fi
answered "SELECT sumtext_cardinal(21, 'gen')" "двадцати одного"

if ((failures > 0)); then
  echo "hostile postgres: $failures attacks succeeded" >&2
  exit 1
fi
echo "hostile postgres: ok"
