#!/usr/bin/env bash
# Every fuzz target after replaying its corpus (see fuzz/run.sh), side by side: about four
# minutes of fuzzing on the machine's processors, from 10 to 30 seconds a target.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash fuzz/run.sh --budget 240
