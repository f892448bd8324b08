#!/usr/bin/env bash
# The JavaScript package as a user gets it: the core built as WebAssembly (js/, emscripten),
# `npm pack`, the tarball installed into a scratch project, the import line of the README,
# node's test runner on the installed package, TypeScript on its declarations, a page that loads it in headless Chromium,
# the size of the .wasm, the parity of its options with C++, and one short benchmark pass.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
tmp=$(mktemp -d)
server=
trap 'if [[ -n $server ]]; then kill "$server" 2>/dev/null || true; fi; rm -rf "$tmp"' EXIT

(cd js && cmake --preset wasm >/dev/null && cmake --build --preset wasm -j 4)
package=$root/build/wasm/package
wasm_gz=$(gzip -9 -c "$package/sumtext.wasm" | wc -c)
echo "js: sumtext.wasm is $(wc -c <"$package/sumtext.wasm") bytes, $wasm_gz compressed with gzip -9"
((wasm_gz < 300 * 1024)) || { echo "js: sumtext.wasm is over 300 KB compressed" >&2; exit 1; }

tarball=$(cd "$tmp" && npm pack --silent "$package" | tail -1)
project=$tmp/project
mkdir -p "$project/test"
echo '{"name": "scratch", "private": true, "type": "module"}' >"$project/package.json"
(cd "$project" && npm install --silent --offline --no-audit --no-fund "$tmp/$tarball")
cd "$project"
got=$(node -e "import('sumtext').then(s => console.log(s.cardinal(21, {case: 'gen', unit: 'рубль'})))")
[[ $got == "двадцати одного рубля" ]] || { echo "js: import('sumtext') gave '$got'" >&2; exit 1; }
cp "$root"/js/test/*.test.js "$root/js/test/types.ts" test/
SUMTEXT_SOURCE_DIR=$root node --test test/
tsc --noEmit --strict --target es2022 --module nodenext --moduleResolution nodenext test/types.ts
echo "js: the declarations type-check"

# The page, served from the project so that it loads the installed module.
cp "$root/js/test/page.html" .
node "$root/js/test/serve.mjs" . 120 >"$tmp/address" &
server=$!
for _ in $(seq 50); do [[ -s $tmp/address ]] && break; sleep 0.1; done
page=$(chromium --headless --no-sandbox --disable-gpu --virtual-time-budget=10000 \
  --dump-dom "$(cat "$tmp/address")page.html?n=21" 2>/dev/null)
grep -q '<output id="words">двадцати одного рубля</output>' <<<"$page" ||
  { echo "js: the page shows $(grep -o '<output.*</output>' <<<"$page")" >&2; exit 1; }
echo "js: the page in Chromium wrote двадцати одного рубля"

if [[ -x $root/build/release/tests/parity_test ]]; then
  SUMTEXT_JS_MODULE=$project/node_modules/sumtext/index.js "$root/build/release/tests/parity_test" \
    --gtest_filter='Parity.JavaScript*'
fi

# The benchmark's peer, from the npm registry into a folder of its own.
mkdir "$tmp/peer"
echo '{"name": "peer", "private": true}' >"$tmp/peer/package.json"
if (cd "$tmp/peer" && npm install --silent --no-audit --no-fund number-to-words-ru); then
  node "$root/js/bench/compare.mjs" node_modules/sumtext/index.js "$tmp/peer" --count 5000 --repeat 3
else
  echo "js: number-to-words-ru could not be installed from the registry; no benchmark" >&2
fi
echo "js: built, packed, installed, tested in node and Chromium"
