#!/usr/bin/env bash
# The installed extension under valgrind's memcheck: a single-user backend of a temporary
# cluster runs test/valgrind.sql (every function, its errors, and a few thousand rows of
# each), and any memory error or definite leak fails the run, as does a statement that is
# refused without being marked so there, or one so marked that is answered. The server's own reports are
# suppressed by test/valgrind.supp; palloc'd memory is the server's and not checked here, the
# library's C++ heap is.
#
#   sudo make -C postgres install && postgres/test/valgrind.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/cluster.sh"

cluster_require_installed
cluster_start
cluster_psql -c "CREATE DATABASE sumtext_valgrind"
cluster_psql -d sumtext_valgrind -c "CREATE EXTENSION sumtext"
cluster_as_owner "$PG_BINDIR/pg_ctl" -D "$CLUSTER_DIR/data" -m fast -w stop >/dev/null
cp "$here/valgrind.sql" "$here/valgrind.supp" "$CLUSTER_DIR/"
chmod 644 "$CLUSTER_DIR/valgrind.sql" "$CLUSTER_DIR/valgrind.supp"

status=0
cluster_as_owner valgrind --tool=memcheck --error-exitcode=1 --leak-check=full \
    --show-leak-kinds=definite --errors-for-leak-kinds=definite \
    --suppressions="$CLUSTER_DIR/valgrind.supp" --log-file="$CLUSTER_DIR/memcheck.log" \
    "$PG_BINDIR/postgres" --single -D "$CLUSTER_DIR/data" sumtext_valgrind \
    < "$CLUSTER_DIR/valgrind.sql" > "$CLUSTER_DIR/backend.log" 2>&1 || status=$?

# An answer is a row's value; a statement that is not folded when planned (a STABLE function)
# prints its column's description before it is refused, without one.
answers=$(grep -c '^	 1: sum[a-z_]* = ' "$CLUSTER_DIR/backend.log" || true)
errors=$(grep -c ' ERROR: ' "$CLUSTER_DIR/backend.log" || true)
if ((status != 0)); then
  sed -n '/^==[0-9]*== [A-Z]/,$p' "$CLUSTER_DIR/memcheck.log" | head -n 100 >&2
  echo "valgrind.sh: memcheck found errors" >&2
  exit 1
fi
statements=$(grep -c . "$here/valgrind.sql")
refusals=$(grep -c -- '-- refused$' "$here/valgrind.sql")
if ((errors != refusals || answers != statements - refusals)); then
  grep -a ' ERROR: ' "$CLUSTER_DIR/backend.log" >&2 || true
  echo "valgrind.sh: $answers answers and $errors refusals, not $((statements - refusals)) and $refusals" >&2
  exit 1
fi
echo "valgrind.sh: memcheck clean over $answers answers and $errors refusals"
