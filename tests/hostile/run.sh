#!/usr/bin/env bash
# The hostile pass over the built library and command: every tests/hostile/*.sh but those that
# need a server or an interpreter of their own (postgres.sh runs in the PostgreSQL step,
# python.py in the Python step). Each script attacks one front as a hostile local user or a
# careless caller would, and fails naming the fault that came back.
#
#   SUMTEXT_BUILD=build/release tests/hostile/run.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
export SUMTEXT_BUILD=${SUMTEXT_BUILD:-build/release}
[[ -x $SUMTEXT_BUILD/cli/sumtext ]] || { echo "hostile: no build in $SUMTEXT_BUILD" >&2; exit 1; }
failed=0
for script in tests/hostile/*.sh; do
  case $(basename "$script") in run.sh | postgres.sh) continue ;; esac
  bash "$script" || { echo "hostile: $script failed" >&2; failed=1; }
done
exit "$failed"
