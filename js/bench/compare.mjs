// sumtext.money against number-to-words-ru's convert, the npm package for Russian amounts in
// words, on the same amounts in one run: both write «… рублей 05 копеек» without a full stop.
//
//   node compare.mjs SUMTEXT_MODULE PEER_FOLDER [--count N] [--repeat R]
//
// SUMTEXT_MODULE is the installed package's index.js; PEER_FOLDER a folder whose
// node_modules holds number-to-words-ru (installed there, and only there, for this).
import { createRequire } from 'node:module';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';

const { values, positionals } = parseArgs({
  allowPositionals: true,
  options: { count: { type: 'string', default: '20000' }, repeat: { type: 'string', default: '5' } },
});
const [modulePath, peerFolder] = positionals;
const sumtext = await import(pathToFileURL(resolve(modulePath)).href);
const { convert } = createRequire(pathToFileURL(resolve(peerFolder, 'package.json')))('number-to-words-ru');

// The same amounts for both: whole roubles from 0 to 10^12 and two decimals, from a fixed seed.
function amounts(count) {
  let state = 20261221n;
  const out = [];
  for (let i = 0; i < count; ++i) {
    state = (state * 6364136223846793005n + 1442695040888963407n) % 2n ** 64n;
    const kopecks = state % 100000000000000n;
    out.push(`${kopecks / 100n}.${String(kopecks % 100n).padStart(2, '0')}`);
  }
  return out;
}

// The best of R passes over the amounts, in nanoseconds per amount.
function measure(write, inputs, repeat) {
  let best = Infinity;
  let sink = 0;
  for (let r = 0; r < repeat; ++r) {
    const start = process.hrtime.bigint();
    for (const amount of inputs) sink += write(amount).length;
    best = Math.min(best, Number(process.hrtime.bigint() - start) / inputs.length);
  }
  if (sink === 0) throw new Error('nothing was written');
  return best;
}

const inputs = amounts(Number(values.count));
const repeat = Number(values.repeat);
const ours = (amount) => sumtext.money(amount, { period: false });
const theirs = (amount) => convert(amount);
const agree = inputs.filter((amount) => ours(amount) === theirs(amount)).length;
const sumtextNs = measure(ours, inputs, repeat);
const peerNs = measure(theirs, inputs, repeat);
console.log(`amounts: ${inputs.length}, best of ${repeat} passes; the same text for ${agree} of them`);
console.log(`sumtext.money            ${sumtextNs.toFixed(0).padStart(8)} ns per amount`);
console.log(`number-to-words-ru       ${peerNs.toFixed(0).padStart(8)} ns per amount`);
console.log(`sumtext is ${(peerNs / sumtextNs).toFixed(2)} times as fast`);
