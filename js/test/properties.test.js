// Inputs and options made at random, from a fixed seed: every call gives well-formed text or
// a SumtextError of a known kind, and the same call again gives the same answer.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import * as sumtext from 'sumtext';

let state = 20261221;
const random = (n) => {
  state = (state * 1103515245 + 12345) % 2147483648;
  return state % n;
};
const pick = (list) => list[random(list.length)];

const pieces = ['1', '0', '9', '21', '1234', ',', '.', ' ', '-', '+', 'e', '\u00a0', 'я', '\0', '\ud800', '😀', '2026',
  '-12-', '31', 'x', '\t', '000'];
const names = ['case', 'gender', 'animate', 'unit', 'mask', 'currency', 'format', 'separator', 'zero_minor', 'period',
  'negative', 'forms', 'yo', 'nul', 'CASE', 'unknown'];
const values = ['gen', 'f', 'рубль', 'процент', '%5d', '%.2f', '%e', '000 000;0;_', 'USD', 'contract', ' ', 'omit', 'auto', 'minus',
  'refuse', 'упаковка,упаковки,упаковок', 'xyz', '', '\ud800', 'a\0b', true, false, null];
const kinds = new Set(['invalid_argument', 'invalid_input', 'out_of_range', 'out_of_memory']);

function text() {
  let out = '';
  for (let n = random(6); n >= 0; --n) out += pick(pieces);
  return out;
}

function wholeNumber() {
  return pick([() => random(2000) - 1000, () => BigInt(text().replace(/[^0-9]/g, '') || '0') * pick([1n, -1n]),
    () => 2n ** 63n - BigInt(random(3))]) ();
}

function answer(convert, input, options) {
  try {
    return { text: convert(input, options) };
  } catch (e) {
    if (!(e instanceof sumtext.SumtextError)) throw e;
    return { kind: e.kind, message: e.message };
  }
}

test('random calls give well-formed words or a known refusal, and again the same', () => {
  for (let i = 0; i < 3000; ++i) {
    const [convert, input] = pick([
      () => [sumtext.cardinal, wholeNumber()],
      () => [sumtext.ordinal, wholeNumber()],
      () => [sumtext.money, text()],
      () => [sumtext.fraction, text()],
      () => [sumtext.date, text()],
    ])();
    const options = {};
    for (let n = random(3); n > 0; --n) options[pick(names)] = pick(values);
    const first = answer(convert, input, options);
    const what = `${convert.name}(${JSON.stringify(String(input))}, ${JSON.stringify(options)})`;
    if (first.text !== undefined) {
      assert.ok(first.text.length > 0 && first.text.isWellFormed() && !first.text.includes('\ufffd'), what);
    } else {
      assert.ok(kinds.has(first.kind) && first.message.length > 0, what);
    }
    assert.deepEqual(answer(convert, input, options), first, what);
  }
});

const wordPieces = ['двадцать', 'одного', 'две', 'тысячи', 'миллионов', 'минус', 'пяти', 'рублей', 'целых', 'десятых',
  'первого', 'декабря', 'года', 'копеек', '56', '1 234', '(', ')', 'доллара США', '.', ' ', '\0', '\ud800', 'ё', 'x'];
const readers = [sumtext.parseCardinal, sumtext.parseOrdinal, sumtext.parseMoney, sumtext.parseFraction,
  sumtext.parseDate];

function words() {
  let out = '';
  for (let n = random(6); n >= 0; --n) out += `${pick(wordPieces)} `;
  return out;
}

test('random words read back as a value or a known refusal, and again the same', () => {
  for (let i = 0; i < 3000; ++i) {
    const read = pick(readers);
    const input = words();
    const options = pick([undefined, { strict: true }, { strict: false }, { strict: 'x' }, { cse: true }]);
    const first = answer(read, input, options);
    const what = `${read.name}(${JSON.stringify(input)}, ${JSON.stringify(options)})`;
    if (first.text === undefined) assert.ok(kinds.has(first.kind) && first.message.length > 0, what);
    assert.deepEqual(answer(read, input, options), first, what);
  }
});

test('a whole number written in any case reads back as itself, a number while it is safe', () => {
  const cases = ['nom', 'gen', 'acc', 'dat', 'ins', 'pre'];
  for (let i = 0; i < 1000; ++i) {
    const value = pick([() => BigInt(random(2_000_000)) - 1_000_000n, () => 2n ** BigInt(random(64)) - 1n,
      () => BigInt(Number.MAX_SAFE_INTEGER) + BigInt(random(5)) - 2n])();
    const options = { case: pick(cases) };
    const got = sumtext.parseCardinal(sumtext.cardinal(value, options));
    const what = `${value} ${options.case}`;
    assert.equal(BigInt(got), value, what);
    assert.equal(typeof got, value >= -BigInt(Number.MAX_SAFE_INTEGER) && value <= BigInt(Number.MAX_SAFE_INTEGER)
      ? 'number' : 'bigint', what);
    if (value >= 0n) assert.equal(BigInt(sumtext.parseOrdinal(sumtext.ordinal(value, options))), value, what);
  }
});
