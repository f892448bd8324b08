#!/usr/bin/env bash
# The PostgreSQL extension: build it over a static build of the library, install it into the
# server of pg_config, and run its regression tests on a temporary cluster, its hostile pass
# on another, then its calls under valgrind in a single-user backend.
set -euo pipefail
cd "$(dirname "$0")/../.."
# One run at a time installs into the server and uses it.
exec 9> "${TMPDIR:-/tmp}/sumtext-pg.lock"
flock 9
sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
make -C postgres --no-print-directory
"${sudo_cmd[@]}" make -C postgres --no-print-directory install >/dev/null
postgres/test/run.sh
tests/hostile/postgres.sh
postgres/test/valgrind.sh
