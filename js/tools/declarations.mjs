// Writes index.d.ts beside sumtext.wasm from the library's table of options, so that the
// declarations offer every option of every conversion with its help, and nothing else:
//
//   node tools/declarations.mjs build/wasm/package
import { writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const folder = process.argv[2];
const { load } = await import(pathToFileURL(join(folder, 'loader.js')).href);
const wasm = await load();

const conversions = ['Cardinal', 'Ordinal', 'Money', 'Fraction', 'Date', 'Time'];

// The options of reading words back are the last table, after those of the conversions
// (SUMTEXT_PARSE_OPTIONS): the one beyond which sumtext_option_count finds no rows.
let parseTable = conversions.length;
while (wasm.sumtext_option_count(parseTable + 1) > 0) ++parseTable;

// The JavaScript type of each kind of value (SUMTEXT_VALUE_… in sumtext/sumtext_c.h): a
// switch is a boolean, and keeps the names it reads as text.
const typeOfKind = ['string', 'string', 'string', 'string', 'string', 'boolean', "boolean | 'keep' | 'omit'",
  "boolean | 'auto'", 'string'];

function text(at) {
  const memory = new Uint8Array(wasm.memory.buffer);
  return new TextDecoder().decode(memory.subarray(at, memory.indexOf(0, at)));
}

function optionsOf(index, name) {
  const rows = [];
  for (let i = 0; i < wasm.sumtext_option_count(index); ++i) {
    const [name, kind, fallback, example, help] = new Uint32Array(wasm.memory.buffer, wasm.sumtext_option_at(index, i), 5);
    const about = [`${text(help)}.`];
    if (text(fallback) !== '') about.push(`Default: \`${text(fallback)}\`.`);
    about.push(`Example: \`${text(example)}\`.`);
    rows.push(`  /** ${about.join(' ')} */\n  ${text(name)}?: ${typeOfKind[kind]} | null;`);
  }
  return `export interface ${name}Options {\n${rows.join('\n')}\n}\n`;
}

const header = `// The declarations of the sumtext module, made from the library's table of options.

/** The core's kinds of refusal. */
export type ErrorKind = 'invalid_argument' | 'invalid_input' | 'out_of_range' | 'out_of_memory';

/** A refusal of the library, with its kind and a message that quotes the offending input. */
export class SumtextError extends Error {
  readonly name: 'SumtextError';
  readonly kind: ErrorKind;
}

/** A whole number: a safe integer, or a BigInt of 64 bits. */
export type WholeNumber = number | bigint;
/** Decimal text as written ("1234.56", "1234,56", "1 234 567,89"), a number or a BigInt. */
export type Decimal = string | number | bigint;

`;

const functions = `
/** A whole number in words: \`cardinal(21, {case: 'gen', unit: 'рубль'})\` is «двадцати одного рубля». */
export function cardinal(value: WholeNumber, options?: CardinalOptions | null): string;
/** A whole number from 0 as an ordinal: \`ordinal(3, {gender: 'f'})\` is «третья». */
export function ordinal(value: WholeNumber, options?: OrdinalOptions | null): string;
/** An amount of money: \`money('1234.56')\` is «Одна тысяча двести тридцать четыре рубля 56 копеек.». */
export function money(amount: Decimal, options?: MoneyOptions | null): string;
/** A decimal fraction as written, up to six decimals: \`fraction('12,5')\` is «двенадцать целых пять десятых». */
export function fraction(value: Decimal, options?: FractionOptions | null): string;
/** A date "2026-12-21", "21.12.2026", a year alone "2026", or a Date by its local day. */
export function date(value: string | Date, options?: DateOptions | null): string;
/** A time of day "17:30", "5:07", "17:30:15": \`time('17:30')\` is «семнадцать часов тридцать минут». */
export function time(value: string, options?: TimeOptions | null): string;

/** The whole number words say: a number when it is a safe integer, a BigInt beyond. */
export type ParsedWhole = number | bigint;
/** An amount read back: its decimal text, as many decimals as the currency's minor unit, and its code. */
export interface ParsedMoney {
  amount: string;
  currency: string;
}

/** The number Russian words say, in any case and gender: \`parseCardinal('двадцати одного рубля')\` is 21. */
export function parseCardinal(words: string, options?: ParseOptions | null): ParsedWhole;
/** The number an ordinal says: \`parseOrdinal('двухтысячного')\` is 2000. */
export function parseOrdinal(words: string, options?: ParseOptions | null): ParsedWhole;
/** The amount words of money say: \`parseMoney('Сорок пять рублей.')\` is {amount: '45.00', currency: 'RUB'}. */
export function parseMoney(words: string, options?: ParseOptions | null): ParsedMoney;
/** The decimal fraction words say, as text: \`parseFraction('минус пять сотых')\` is '-0.05'. */
export function parseFraction(words: string, options?: ParseOptions | null): string;
/** The date words say as "2026-12-21", or a year alone as "2026". */
export function parseDate(words: string, options?: ParseOptions | null): string;
/** null when the words say the amount, in the currency and case of the options; else what differs and the correct words. */
export function check(amount: Decimal, words: string, options?: MoneyOptions | null): string | null;
`;

const body = [...conversions.map((name, index) => optionsOf(index, name)), optionsOf(parseTable, 'Parse')].join('\n');
await writeFile(join(folder, 'index.d.ts'), header + body + functions);
