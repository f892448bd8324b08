#!/usr/bin/env bash
# The PostgreSQL extension's regression tests: built in postgres/ over a static library in
# WORK_DIR, installed into the server of pg_config, run on a temporary cluster. Installing
# needs write access to the server's folders (root); from install to the end of the tests the
# run holds the lock every installer of the extension takes.
#
#   postgres.sh SOURCE_DIR WORK_DIR [SKIP_REASON]
#
# Exits 77, saying why, when the build cannot be tested this way or a tool is missing.
set -euo pipefail
source_dir=$1 work=$2
skip() { echo "skipped: $*"; exit 77; }
[[ -z ${3:-} ]] || skip "$3"
PG_CONFIG=${PG_CONFIG:-pg_config}
command -v "$PG_CONFIG" >/dev/null || skip "no pg_config (apt-get install postgresql-15 postgresql-server-dev-15)"
pgxs=$("$PG_CONFIG" --pgxs)
[[ -f $pgxs ]] || skip "no PGXS at $pgxs (apt-get install postgresql-server-dev-$("$PG_CONFIG" --version | sed -E 's/^PostgreSQL ([0-9]+).*/\1/'))"
[[ -x $("$PG_CONFIG" --bindir)/initdb ]] || skip "no initdb in $("$PG_CONFIG" --bindir) (apt-get install the server)"
for dir in "$("$PG_CONFIG" --pkglibdir)" "$("$PG_CONFIG" --sharedir)/extension"; do
  [[ -w $dir ]] || skip "$dir is not writable: installing the extension needs root"
done

make -C "$source_dir/postgres" --no-print-directory PG_CONFIG="$PG_CONFIG" LIBRARY_BUILD="$work" >/dev/null
exec 9>"${TMPDIR:-/tmp}/sumtext-pg.lock"
flock 9
make -C "$source_dir/postgres" --no-print-directory PG_CONFIG="$PG_CONFIG" LIBRARY_BUILD="$work" install >/dev/null
PG_CONFIG=$PG_CONFIG "$source_dir/postgres/test/run.sh"
