// sumtext — numbers in Russian words, in every case, from JavaScript.
//
//   import { cardinal, ordinal, money, fraction, date, time, parseCardinal, parseMoney, check, SumtextError } from 'sumtext';
//   cardinal(21, { case: 'gen', unit: 'рубль' });          // 'двадцати одного рубля'
//   ordinal(3, { gender: 'f' });                            // 'третья'
//   money('1234.56');               // 'Одна тысяча двести тридцать четыре рубля 56 копеек.'
//   money('2.01', { currency: 'USD', format: 'words' });   // 'Два доллара США один цент.'
//   fraction('12,5', { unit: 'процент' });                 // 'двенадцать целых пять десятых процента'
//   date('2026-12-21', { case: 'gen' });
//                        // 'двадцать первого декабря две тысячи двадцать шестого года'
//   time('17:30');                                         // 'семнадцать часов тридцать минут'
//   try { cardinal(1, { case: 'genitiv' }); } catch (e) { e.kind; }   // 'invalid_argument'
//   parseCardinal('двадцати одного рубля');                 // 21
//   parseMoney('Сорок пять рублей.');                      // { amount: '45.00', currency: 'RUB' }
//   parseCardinal('два тысячи', { strict: true });         // throws: 'два' does not agree in gender
//   check('1234.56', 'Одна тысяча двести тридцать четыре рубля 56 копеек.');   // null
//
// The library's C interface, built as WebAssembly, does the work: each option's key and value
// go to it as they are given (a boolean as 'true' or 'false'; null and undefined leave the
// option at its default), so the options and their values are the library's own, the same
// as in every other front. The module is ready once imported: it loads the WebAssembly at
// its top level.
import { errorOfCode, SumtextError } from './errors.js';
import { load } from './loader.js';
import { Memory, roomOf } from './memory.js';

export { SumtextError };

let memory = null;
const wasm = await load(() => memory?.grew());
memory = new Memory(wasm);

const lastError = (code) => errorOfCode(code, memory.readCString(wasm.sumtext_last_error()));

// The text as every message of the library quotes it. The quote shows the first 40
// characters, which the first 82 code units hold with one more to tell that there is more.
function quote(whole) {
  const text = whole.slice(0, 82);
  const size = roomOf(text) * 4 + 16;
  const at = memory.reserve(roomOf(text) + size);
  const length = memory.put(text, at);
  const n = wasm.sumtext_quote(at, length, at + roomOf(text), size);
  return n >= 0 && n < size ? memory.readText(at + roomOf(text), n) : JSON.stringify(text);
}

// The options as (name, value) texts: a boolean as 'true' or 'false', null and undefined
// left out. A NUL cannot pass the C interface, and no name or value holds one.
function entriesOf(options) {
  if (options === undefined || options === null) return [];
  if (typeof options !== 'object') {
    throw new TypeError(`the options must be an object of names and values, not ${typeof options}`);
  }
  const entries = [];
  for (const name of Object.keys(options)) {
    const value = options[name];
    if (value === undefined || value === null) continue;
    if (typeof value !== 'string' && typeof value !== 'boolean') {
      throw new TypeError(`option ${name} must be a string or a boolean, not ${typeof value}`);
    }
    const text = typeof value === 'boolean' ? String(value) : value;
    if (name.includes('\0')) throw new SumtextError('invalid_argument', `${quote(name)} is not an option: it holds a NUL`);
    if (text.includes('\0')) throw new SumtextError('invalid_argument', `${name} ${quote(text)} holds a NUL`);
    entries.push(name, text);
  }
  return entries;
}

const firstRoom = 512;

// The address and the length in bytes of each text of the input that layOut placed, in turn.
const places = new Uint32Array(4);

// Lays the options (a sumtext_option for each pair, then their texts), the texts of the input
// (none, first, or first and second) and room bytes for the answer into the arena.
function layOut(entries, first, second, room) {
  let size = 4 * entries.length + room;
  for (const text of entries) size += roomOf(text);
  if (first !== undefined) size += roomOf(first);
  if (second !== undefined) size += roomOf(second);
  const table = memory.reserve(size);
  let at = table + 4 * entries.length;
  for (let i = 0; i < entries.length; ++i) {
    memory.putAddress(table + 4 * i, at);
    at += memory.put(entries[i], at) + 1;
  }
  if (first !== undefined) at = place(first, at, 0);
  if (second !== undefined) at = place(second, at, 2);
  return { table, answer: at };
}

// Writes text at address at, notes where it went as places[index] and its length after it,
// and gives the address after its NUL.
function place(text, at, index) {
  const length = memory.put(text, at);
  places[index] = at;
  places[index + 1] = length;
  return at + length + 1;
}

// Calls a function of the C interface that writes text, as call(table, answer, room) with the
// options and the texts laid out (their addresses in places), and gives its text or throws its
// error; an answer longer than the room is asked for again.
function written(entries, first, second, call) {
  try {
    for (let room = firstRoom; ;) {
      const { table, answer } = layOut(entries, first, second, room);
      const n = call(table, answer, room);
      if (n < 0) throw lastError(n);
      if (n < room) return memory.readText(answer, n);
      room = n + 1;
    }
  } finally {
    memory.releaseHugeArena();
  }
}

// Text for a function that reads it up to a NUL, which would end it early.
function withoutNul(text) {
  if (text.includes('\0')) throw new SumtextError('invalid_input', `${quote(text)} holds a NUL`);
  return text;
}

// Calls a sumtext_*_with function on the input (a BigInt, or text) and the options.
function convert(call, input, options) {
  const entries = entriesOf(options);
  const count = entries.length / 2;
  if (typeof input !== 'string') {
    return written(entries, undefined, undefined, (table, answer, room) => call(input, table, count, answer, room));
  }
  return written(entries, withoutNul(input), undefined,
    (table, answer, room) => call(places[0], table, count, answer, room));
}

const kInt64Min = -(2n ** 63n);
const kInt64Max = 2n ** 63n - 1n;

// The library's refusal of a BigInt beyond 64 bits: that of the same digits typed.
function beyondRange(value) {
  const digits = String(value);
  const at = memory.reserve(8 + roomOf(digits));  // the int64 first, where malloc aligns it
  const length = memory.put(digits, at + 8);
  const code = wasm.sumtext_read_whole_number(at + 8, length, at);
  return code < 0 ? lastError(code) : new RangeError(`${digits} was read within 64 bits`);
}

// A whole number as the BigInt the C interface takes: a safe integer or a BigInt of 64 bits.
function whole(value) {
  if (typeof value === 'bigint') {
    if (value < kInt64Min || value > kInt64Max) throw beyondRange(value);
    return value;
  }
  if (typeof value !== 'number') throw new TypeError(`a whole number must be a number or a BigInt, not ${typeof value}`);
  if (!Number.isSafeInteger(value)) {
    throw new TypeError(
      Number.isInteger(value)
        ? `${value} is beyond Number.MAX_SAFE_INTEGER and may not be the number written; give it as a BigInt`
        : `${value} is not a whole number`,
    );
  }
  return BigInt(value);
}

// An amount or a fraction as decimal text: text as it is, a number as JavaScript writes it
// (the shortest text that reads back as the same number), a BigInt's digits.
function decimal(value) {
  if (typeof value === 'string') return value;
  if (typeof value === 'number' || typeof value === 'bigint') return String(value);
  throw new TypeError(`a number must be a string, a number or a BigInt, not ${typeof value}`);
}

// A date as text; a Date by the day it shows where it runs, as "2026-12-21".
function dateText(value) {
  if (typeof value === 'string') return value;
  if (value instanceof Date) {
    if (Number.isNaN(value.getTime())) return String(value);
    const two = (n) => String(n).padStart(2, '0');
    return `${String(value.getFullYear()).padStart(4, '0')}-${two(value.getMonth() + 1)}-${two(value.getDate())}`;
  }
  throw new TypeError(`a date must be a string or a Date, not ${typeof value}`);
}

export function cardinal(value, options) {
  return convert(wasm.sumtext_cardinal_with, whole(value), options);
}

export function ordinal(value, options) {
  return convert(wasm.sumtext_ordinal_with, whole(value), options);
}

export function money(amount, options) {
  return convert(wasm.sumtext_money_with, decimal(amount), options);
}

export function fraction(value, options) {
  return convert(wasm.sumtext_fraction_with, decimal(value), options);
}

export function date(value, options) {
  return convert(wasm.sumtext_date_with, dateText(value), options);
}

export function time(value, options) {
  if (typeof value !== 'string') throw new TypeError(`a time must be a string such as '17:30', not ${typeof value}`);
  return convert(wasm.sumtext_time_with, value, options);
}

// The conversions by their numbers in the C interface (SUMTEXT_CONVERSION_…), whose reader
// sumtext_parse runs.
const kReaders = { cardinal: 0, ordinal: 1, money: 2, fraction: 3, date: 4 };

function wordsOf(words) {
  if (typeof words !== 'string') throw new TypeError(`the words must be a string, not ${typeof words}`);
  return words;
}

// The value the words say as the library writes it ("21", "1234.56 RUB", "2026-12-21"). The
// words go with their length, so a NUL among them is the library's to refuse.
function readBack(conversion, words, options) {
  const entries = entriesOf(options);
  const count = entries.length / 2;
  return written(entries, wordsOf(words), undefined, (table, answer, room) =>
    wasm.sumtext_parse(conversion, places[0], places[1], table, count, answer, room));
}

const kMaxSafe = BigInt(Number.MAX_SAFE_INTEGER);

// A whole number's digits as a number when it is a safe integer, as a BigInt beyond.
function wholeOf(digits) {
  const n = BigInt(digits);
  return n >= -kMaxSafe && n <= kMaxSafe ? Number(n) : n;
}

export function parseCardinal(words, options) {
  return wholeOf(readBack(kReaders.cardinal, words, options));
}

export function parseOrdinal(words, options) {
  return wholeOf(readBack(kReaders.ordinal, words, options));
}

export function parseMoney(words, options) {
  const [amount, currency] = readBack(kReaders.money, words, options).split(' ');
  return { amount, currency };
}

export function parseFraction(words, options) {
  return readBack(kReaders.fraction, words, options);
}

export function parseDate(words, options) {
  return readBack(kReaders.date, words, options);
}

// null when the words say the amount in the currency and case of the money options; otherwise
// what differs and the correct words.
export function check(amount, words, options) {
  const text = withoutNul(decimal(amount));
  const wordsText = withoutNul(wordsOf(words));
  const entries = entriesOf(options);
  const count = entries.length / 2;
  const report = written(entries, text, wordsText, (table, answer, room) =>
    wasm.sumtext_check_money(places[0], places[2], table, count, answer, room));
  return report === '' ? null : report;
}
