#!/usr/bin/env bash
# The manual page of sumtext renders without a warning, and its bash completion parses and
# completes the modes and a mode's options.
set -euo pipefail
cd "$(dirname "$0")/../.."
pages=build/release/cli
warnings=$(groff -man -Tutf8 -ww -z -k "$pages/sumtext.1" 2>&1)
[[ -z $warnings ]] || { echo "$warnings"; echo "command pages: the manual page has warnings"; exit 1; }
bash -n "$pages/completion/sumtext"
completed=$(bash -c '
  source "$1"
  COMP_WORDS=(sumtext mo); COMP_CWORD=1; _sumtext; echo "${COMPREPLY[*]}"
  COMP_WORDS=(sumtext money --k); COMP_CWORD=2; _sumtext; echo "${COMPREPLY[*]}"
' _ "$pages/completion/sumtext")
[[ $completed == $'money\n--kopecks' ]] || { echo "$completed"; echo "command pages: completion is wrong"; exit 1; }
echo "command pages: manual page and completion ok"
