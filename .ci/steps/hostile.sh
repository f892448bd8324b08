#!/usr/bin/env bash
# The hostile pass (tests/hostile/) against the release build of the test workflow.
set -euo pipefail
cd "$(dirname "$0")/../.."
SUMTEXT_BUILD=${SUMTEXT_RELEASE_BUILD:-build/release} bash tests/hostile/run.sh
