# postgres/test/cluster.sh — a throw-away PostgreSQL cluster for the extension's tests and
# benchmarks, sourced by their scripts.
#
#   source postgres/test/cluster.sh
#   cluster_require_installed   # the installed extension is the one built here
#   cluster_start            # initdb into a temporary folder, start the server on a Unix socket
#   cluster_psql -c 'SELECT 1'
#   cluster_stop             # also run on exit, however the script ends
#
# The server listens only on a socket in the temporary folder (no TCP port is opened), trusts
# local connections and is stopped and removed on exit. initdb refuses to run as root, so
# under root the cluster belongs to an unprivileged user: SUMTEXT_PG_USER, by default the
# `postgres` user of the server packages, created as a system user if it does not exist.
# PG_CONFIG picks the server installation (default: pg_config on PATH).

PG_CONFIG=${PG_CONFIG:-pg_config}
PG_BINDIR=$("$PG_CONFIG" --bindir)
CLUSTER_DIR=
CLUSTER_OWNER=$(id -un)

# Refuses to go on when the server's sumtext.so is missing or not the one built in postgres/,
# so that a test never passes on an old installation.
cluster_require_installed() {
  local built installed
  built=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/sumtext.so
  installed=$("$PG_CONFIG" --pkglibdir)/sumtext.so
  if ! cmp -s "$built" "$installed"; then
    echo "$installed is missing or not $built: run make -C postgres install first" >&2
    exit 1
  fi
}

# Runs a command as the owner of the cluster.
cluster_as_owner() {
  if [[ $(id -u) -eq 0 ]]; then
    runuser -u "$CLUSTER_OWNER" -- "$@"
  else
    "$@"
  fi
}

cluster_stop() {
  [[ -n $CLUSTER_DIR ]] || return 0
  if [[ -f $CLUSTER_DIR/data/postmaster.pid ]]; then
    cluster_as_owner "$PG_BINDIR/pg_ctl" -D "$CLUSTER_DIR/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$CLUSTER_DIR"
  CLUSTER_DIR=
}

# cluster_start [SETTING=VALUE...]: extra server settings follow the defaults.
cluster_start() {
  trap cluster_stop EXIT
  trap 'exit 130' INT TERM
  if [[ $(id -u) -eq 0 ]]; then
    CLUSTER_OWNER=${SUMTEXT_PG_USER:-postgres}
    if ! id -u "$CLUSTER_OWNER" >/dev/null 2>&1; then
      useradd --system --no-create-home --shell /usr/sbin/nologin "$CLUSTER_OWNER"
    fi
  fi
  CLUSTER_DIR=$(mktemp -d "${TMPDIR:-/tmp}/sumtext-pg.XXXXXX")
  chmod 755 "$CLUSTER_DIR"
  [[ $(id -u) -ne 0 ]] || chown "$CLUSTER_OWNER" "$CLUSTER_DIR"

  if ! cluster_as_owner "$PG_BINDIR/initdb" -D "$CLUSTER_DIR/data" --username="$CLUSTER_OWNER" \
      --auth=trust --encoding=UTF8 --locale=C --no-sync >"$CLUSTER_DIR/initdb.log" 2>&1; then
    cat "$CLUSTER_DIR/initdb.log" >&2
    return 1
  fi
  local options="-c listen_addresses='' -c unix_socket_directories='$CLUSTER_DIR' -c port=5432"
  options+=" -c fsync=off -c max_worker_processes=16 -c max_parallel_workers=8"
  local setting
  for setting in "$@"; do options+=" -c $setting"; done
  if ! cluster_as_owner "$PG_BINDIR/pg_ctl" -D "$CLUSTER_DIR/data" -l "$CLUSTER_DIR/server.log" \
      -o "$options" -w -t 60 start >/dev/null; then
    cat "$CLUSTER_DIR/server.log" >&2
    return 1
  fi
  export PGHOST=$CLUSTER_DIR PGPORT=5432 PGUSER=$CLUSTER_OWNER PGDATABASE=postgres
}

cluster_psql() {
  "$PG_BINDIR/psql" -X -q -v ON_ERROR_STOP=1 "$@"
}
