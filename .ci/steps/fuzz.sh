#!/usr/bin/env bash
# Every fuzz target after replaying its corpus (see fuzz/run.sh), side by side: about two
# minutes of the machine's processors, from 10 seconds a target on a small machine to 30 on a
# large one.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash fuzz/run.sh --budget 120
