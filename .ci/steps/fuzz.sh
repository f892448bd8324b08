#!/usr/bin/env bash
# Every fuzz target for about 30 seconds, after replaying its corpus (see fuzz/run.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
bash fuzz/run.sh 30
