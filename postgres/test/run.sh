#!/usr/bin/env bash
# The extension's regression tests against a real server: a temporary cluster on a Unix
# socket, the SQL of test/sql run through pg_regress and compared with test/expected, the
# cluster stopped and removed however the run ends.
#
#   make -C postgres && sudo make -C postgres install && postgres/test/run.sh
#
# It tests the extension that is installed, and refuses to run when that is not the one just
# built. On a failure it prints the differences and leaves the output in test/results.
# Under root the cluster runs as an unprivileged user (see cluster.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
extension=$(dirname "$here")
source "$here/cluster.sh"

cluster_require_installed
cluster_start
results=$CLUSTER_DIR/regress
mkdir -p "$results"
if ! make -C "$extension" --no-print-directory installcheck PG_CONFIG="$PG_CONFIG" \
    EXTRA_REGRESS_OPTS="--outputdir=$results --user=$PGUSER"; then
  cat "$results/regression.diffs" >&2 || true
  rm -rf "$here/results" && cp -r "$results/results" "$here/results"
  echo "run.sh: what the server gave is in $here/results" >&2
  exit 1
fi
