// errors.js — SumtextError, and the kind of each of the C interface's negative results.
//
//   import { SumtextError, errorOfCode } from './errors.js';
//   errorOfCode(-2, "'12a' is not a valid amount").kind;   // 'invalid_input'

// A refusal of the library: kind is the core's kind of error, message its text.
export class SumtextError extends Error {
  constructor(kind, message) {
    super(message);
    this.name = 'SumtextError';
    this.kind = kind;
  }
}

// The kinds of error by the C interface's codes (SUMTEXT_EINVAL …).
const kindsByCode = new Map([
  [-1, 'invalid_argument'],
  [-2, 'invalid_input'],
  [-3, 'out_of_range'],
  [-4, 'out_of_memory'],
]);

export function errorOfCode(code, message) {
  return new SumtextError(kindsByCode.get(code) ?? 'invalid_argument', message);
}
