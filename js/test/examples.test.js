// The ```js examples of docs/javascript.md and of the package's README run against the
// installed package, and a statement whose comment opens with a quoted text gives that text,
// one whose comment is a number, a BigInt, null or an object literal that value:
//
//   cardinal(2, { case: 'dat', gender: 'f' });           // 'двум'
//   parseMoney('Сорок пять рублей.');                    // { amount: '45.00', currency: 'RUB' }
//
// (the comment may stand alone on the next line). SUMTEXT_SOURCE_DIR names the repository.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import * as sumtext from 'sumtext';

const root = process.env.SUMTEXT_SOURCE_DIR;
const pages = ['docs/javascript.md', 'js/src/README.md'];
const names = Object.keys(sumtext);

function blocksOf(markdown) {
  return [...markdown.matchAll(/^```js\n([\s\S]*?)^```$/gm)].map((m) => m[1].split('\n'));
}

// A comment's claim: a quoted text as it stands, or a value written as JavaScript.
const claim = /^'(.*)'$|^(-?\d+n?|null|\{.*\})$/;

// The statements of a block with what each is said to give: [statement, expected].
function claimsOf(lines) {
  const claims = [];
  const expected = (m) => (m[1] !== undefined ? m[1] : run(`return (${m[2]});`));
  lines.forEach((line, i) => {
    const own = line.match(/^(\S.*;)\s*\/\/ (.*)$/);
    const next = lines[i + 1]?.match(/^\s+\/\/ (.*)$/);
    const ownClaim = own?.[2].match(claim);
    const nextClaim = next?.[1].match(claim);
    if (ownClaim) claims.push([own[1], expected(ownClaim)]);
    else if (nextClaim && /^\S.*;$/.test(line)) claims.push([line, expected(nextClaim)]);
  });
  return claims;
}

const run = (code) => new Function(...names, code)(...names.map((n) => sumtext[n]));

test('the examples of the documentation give the texts they show', { skip: !root && 'SUMTEXT_SOURCE_DIR is not set' }, () => {
  for (const page of pages) {
    const blocks = blocksOf(readFileSync(join(root, page), 'utf8'));
    assert.ok(blocks.length > 0, `${page} has no js example`);
    for (const lines of blocks) {
      const body = lines.filter((line) => !line.startsWith('import ')).join('\n');
      run(body.replaceAll('console.log', '(() => {})'));
      for (const [statement, want] of claimsOf(lines)) {
        assert.deepEqual(run(`return ${statement}`), want, `${page}: ${statement}`);
      }
    }
  }
});
