// sumtext — numbers in Russian words, in every case, from JavaScript.
//
//   import { cardinal, ordinal, money, fraction, date, SumtextError } from 'sumtext';
//   cardinal(21, { case: 'gen', unit: 'рубль' });          // 'двадцати одного рубля'
//   ordinal(3, { gender: 'f' });                            // 'третья'
//   money('1234.56');               // 'Одна тысяча двести тридцать четыре рубля 56 копеек.'
//   money('2.01', { currency: 'USD', format: 'words' });   // 'Два доллара США один цент.'
//   fraction('12,5', { unit: 'процент' });                 // 'двенадцать целых пять десятых процента'
//   date('2026-12-21', { case: 'gen' });
//                        // 'двадцать первого декабря две тысячи двадцать шестого года'
//   try { cardinal(1, { case: 'genitiv' }); } catch (e) { e.kind; }   // 'invalid_argument'
//
// The library's C interface, built as WebAssembly, does the work: each option's key and value
// go to it as they are given (a boolean as 'true' or 'false'; null and undefined leave the
// option at its default), so the options and their values are the library's own, the same
// as in every other front. The module is ready once imported: it loads the WebAssembly at
// its top level.
import { load } from './loader.js';

// The module's memory as bytes and as 32-bit words, made anew after it grows: the module
// gives notice of that while it runs, as its allocator takes more memory.
let heap = null;
let words = null;
const wasm = await load(() => {
  heap = null;
});
function bytes() {
  if (heap === null) {
    heap = new Uint8Array(wasm.memory.buffer);
    words = new Uint32Array(wasm.memory.buffer);
  }
  return heap;
}
const encoder = new TextEncoder();
const decoder = new TextDecoder();
const utf16 = new TextDecoder('utf-16le');

// A refusal of the library: kind is the core's kind of error, message its text.
export class SumtextError extends Error {
  constructor(kind, message) {
    super(message);
    this.name = 'SumtextError';
    this.kind = kind;
  }
}

// The kinds of error by the C interface's negative results (SUMTEXT_EINVAL …).
const kindsByCode = new Map([
  [-1, 'invalid_argument'],
  [-2, 'invalid_input'],
  [-3, 'out_of_range'],
  [-4, 'out_of_memory'],
]);

// One block of the module's memory that every call lays its arguments and answer in; one
// made larger than kKeptArena for a huge argument is given back after its call.
const kKeptArena = 1 << 20;
let arena = 0;
let arenaSize = 0;
function reserve(size) {
  if (size > arenaSize) {
    if (arena !== 0) wasm.free(arena);
    arenaSize = Math.max(size, 2 * arenaSize, 4096);
    arena = wasm.malloc(arenaSize);
    if (arena === 0) {
      arenaSize = 0;
      throw new SumtextError('out_of_memory', 'out of memory');
    }
  }
  return arena;
}

function releaseHugeArena() {
  if (arenaSize > kKeptArena) {
    wasm.free(arena);
    arena = 0;
    arenaSize = 0;
  }
}

// The most bytes text takes as UTF-8, with a closing NUL.
const roomOf = (text) => 3 * text.length + 1;

// Text as UTF-8 at address at, a lone surrogate as the three bytes UTF-8 would give it, so
// that a message shows the text as typed instead of a replacement character. For short
// texts a loop is several times as fast as TextEncoder; its length in bytes.
function encode(text, at) {
  const out = bytes();
  let p = at;
  for (let i = 0; i < text.length; ++i) {
    let c = text.charCodeAt(i);
    if (c >= 0xd800 && c < 0xdc00 && i + 1 < text.length) {
      const low = text.charCodeAt(i + 1);
      if (low >= 0xdc00 && low < 0xe000) {
        c = 0x10000 + ((c - 0xd800) << 10) + (low - 0xdc00);
        ++i;
      }
    }
    if (c < 0x80) {
      out[p++] = c;
    } else if (c < 0x800) {
      out[p++] = 0xc0 | (c >> 6);
      out[p++] = 0x80 | (c & 0x3f);
    } else if (c < 0x10000) {
      out[p++] = 0xe0 | (c >> 12);
      out[p++] = 0x80 | ((c >> 6) & 0x3f);
      out[p++] = 0x80 | (c & 0x3f);
    } else {
      out[p++] = 0xf0 | (c >> 18);
      out[p++] = 0x80 | ((c >> 12) & 0x3f);
      out[p++] = 0x80 | ((c >> 6) & 0x3f);
      out[p++] = 0x80 | (c & 0x3f);
    }
  }
  return p - at;
}

// Writes text as UTF-8 and a NUL at address at, which has roomOf(text) bytes; its length.
const kShortText = 256;
function put(text, at) {
  const length = text.length > kShortText && text.isWellFormed()
    ? encoder.encodeInto(text, bytes().subarray(at, at + roomOf(text))).written
    : encode(text, at);
  bytes()[at + length] = 0;
  return length;
}

// The text of length bytes of UTF-8 at address at. The library writes words of up to a few
// hundred bytes, which a loop turns into UTF-16 for TextDecoder in half the time that
// TextDecoder takes over the UTF-8 itself. Longer texts, four-byte sequences and anything
// that is not UTF-8 (which TextDecoder replaces) go to TextDecoder as they are.
const units = new Uint16Array(4 * kShortText);
function readText(at, length) {
  const memory = bytes();
  const utf8 = () => decoder.decode(memory.subarray(at, at + length));
  if (length > units.length) return utf8();
  const follows = (p) => (memory[p] & 0xc0) === 0x80;
  let n = 0;
  for (let p = at, end = at + length; p < end;) {
    const b = memory[p];
    if (b < 0x80) {
      units[n++] = b;
      p += 1;
    } else if (b >= 0xc2 && b < 0xe0 && p + 1 < end && follows(p + 1)) {
      units[n++] = ((b & 0x1f) << 6) | (memory[p + 1] & 0x3f);
      p += 2;
    } else if ((b & 0xf0) === 0xe0 && p + 2 < end && follows(p + 1) && follows(p + 2) &&
        (b > 0xe0 || memory[p + 1] >= 0xa0) && (b !== 0xed || memory[p + 1] < 0xa0)) {
      units[n++] = ((b & 0x0f) << 12) | ((memory[p + 1] & 0x3f) << 6) | (memory[p + 2] & 0x3f);
      p += 3;
    } else {
      return utf8();
    }
  }
  return utf16.decode(units.subarray(0, n));
}


function lastError(code) {
  const at = wasm.sumtext_last_error();
  const memory = bytes();
  const end = memory.indexOf(0, at);
  return new SumtextError(kindsByCode.get(code) ?? 'invalid_argument', readText(at, end - at));
}

// The text as every message of the library quotes it. The quote shows the first 40
// characters, which the first 82 code units hold with one more to tell that there is more.
function quote(whole) {
  const text = whole.slice(0, 82);
  const size = roomOf(text) * 4 + 16;
  const at = reserve(roomOf(text) + size);
  const length = put(text, at);
  const n = wasm.sumtext_quote(at, length, at + roomOf(text), size);
  return n >= 0 && n < size ? readText(at + roomOf(text), n) : JSON.stringify(text);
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

// Lays the options (a sumtext_option for each pair, then their texts), the input when it is
// text, and room bytes for the answer into the arena.
function layOut(entries, input, room) {
  const textInput = typeof input === 'string';
  let size = 4 * entries.length + room + (textInput ? roomOf(input) : 0);
  for (const text of entries) size += roomOf(text);
  const table = reserve(size);
  let at = table + 4 * entries.length;
  for (let i = 0; i < entries.length; ++i) {
    bytes();
    words[(table >> 2) + i] = at;
    at += put(entries[i], at) + 1;
  }
  let argument = input;
  if (textInput) {
    argument = at;
    at += put(input, at) + 1;
  }
  return { table, argument, answer: at };
}

// Calls a sumtext_*_with function on the input (a BigInt, or text) and the options, and
// gives its text or throws its error; an answer longer than the room is asked for again.
function convert(call, input, options) {
  const entries = entriesOf(options);
  if (typeof input === 'string' && input.includes('\0')) {
    throw new SumtextError('invalid_input', `${quote(input)} holds a NUL`);
  }
  try {
    for (let room = firstRoom; ;) {
      const { table, argument, answer } = layOut(entries, input, room);
      const n = call(argument, table, entries.length / 2, answer, room);
      if (n < 0) throw lastError(n);
      if (n < room) return readText(answer, n);
      room = n + 1;
    }
  } finally {
    releaseHugeArena();
  }
}

const kInt64Min = -(2n ** 63n);
const kInt64Max = 2n ** 63n - 1n;

// A whole number as the BigInt the C interface takes: a safe integer or a BigInt of 64 bits.
function whole(value) {
  if (typeof value === 'bigint') {
    if (value < kInt64Min || value > kInt64Max) {
      throw new SumtextError('out_of_range', `${quote(String(value))} is out of range: the numbers end at ${kInt64Max}`);
    }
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
