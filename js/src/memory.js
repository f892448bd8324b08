// memory.js — the WebAssembly module's memory as the JavaScript module uses it: one block
// (the arena) that each call lays its arguments and answer out in, and UTF-8 in and out.
//
//   const memory = new Memory(wasm);       // and memory.grew() on the module's notice
//   const at = memory.reserve(64);         // 0 when the module is out of memory
//   const length = memory.put('рубль', at);
//   memory.readText(at, length);           // 'рубль'
import { SumtextError } from './errors.js';

// The most bytes text takes as UTF-8, with a closing NUL.
export const roomOf = (text) => 3 * text.length + 1;

// Texts longer than this go through TextEncoder and TextDecoder; shorter ones through the
// loops below, several times as fast for the few hundred bytes a conversion writes.
const kShortText = 256;
// An arena made larger than this for a huge argument is given back after its call.
const kKeptArena = 1 << 20;

const encoder = new TextEncoder();
const decoder = new TextDecoder();
const utf16 = new TextDecoder('utf-16le');
const units = new Uint16Array(4 * kShortText);

export class Memory {
  #wasm;
  #heap = null;
  #words = null;
  #arena = 0;
  #arenaSize = 0;

  constructor(wasm) {
    this.#wasm = wasm;
  }

  // The module's memory grew: its views are made anew when next used.
  grew() {
    this.#heap = null;
  }

  bytes() {
    if (this.#heap === null) {
      this.#heap = new Uint8Array(this.#wasm.memory.buffer);
      this.#words = new Uint32Array(this.#wasm.memory.buffer);
    }
    return this.#heap;
  }

  // Writes a 32-bit address at address at, which is a multiple of 4.
  putAddress(at, address) {
    this.bytes();
    this.#words[at >> 2] = address;
  }

  // The arena, of at least size bytes; what it held before is gone when it had to grow.
  reserve(size) {
    if (size > this.#arenaSize) {
      if (this.#arena !== 0) this.#wasm.free(this.#arena);
      this.#arenaSize = Math.max(size, 2 * this.#arenaSize, 4096);
      this.#arena = this.#wasm.malloc(this.#arenaSize);
      if (this.#arena === 0) {
        this.#arenaSize = 0;
        throw new SumtextError('out_of_memory', 'out of memory');
      }
    }
    return this.#arena;
  }

  releaseHugeArena() {
    if (this.#arenaSize > kKeptArena) {
      this.#wasm.free(this.#arena);
      this.#arena = 0;
      this.#arenaSize = 0;
    }
  }

  // Writes text as UTF-8 and a NUL at address at, which has roomOf(text) bytes; its length.
  put(text, at) {
    const length = text.length > kShortText && text.isWellFormed()
      ? encoder.encodeInto(text, this.bytes().subarray(at, at + roomOf(text))).written
      : encode(this.bytes(), text, at);
    this.bytes()[at + length] = 0;
    return length;
  }

  readText(at, length) {
    return decode(this.bytes(), at, length);
  }

  // The NUL-terminated text at address at.
  readCString(at) {
    return decode(this.bytes(), at, this.bytes().indexOf(0, at) - at);
  }
}

// Text as UTF-8 into out at address at, a lone surrogate as the three bytes UTF-8 would give
// it, so that a message shows the text as typed instead of a replacement character; its
// length in bytes.
function encode(out, text, at) {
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

// The text of length bytes of UTF-8 in memory at address at: short texts by a loop into
// UTF-16 for TextDecoder, in half the time that TextDecoder takes over the UTF-8 itself;
// longer texts, four-byte sequences and anything that is not UTF-8 (which TextDecoder
// replaces) by TextDecoder as they are.
function decode(memory, at, length) {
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
