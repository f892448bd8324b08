// The declarations as a TypeScript user meets them: every line compiles under --strict, and
// each marked line is refused. Checked with `tsc --noEmit` in the scratch project.
import { cardinal, date, fraction, money, ordinal, SumtextError, type ErrorKind } from 'sumtext';

const words: string = cardinal(21, { case: 'gen', unit: 'рубль' });
cardinal(9007199254740993n, { animate: true, gender: null, yo: undefined });
ordinal(2, { case: 'acc', animate: true });
money('1234.56', { currency: 'USD', format: 'words', zero_minor: 'omit', period: 'auto', capital: false });
money(2.675, { zero_minor: false, period: null });
fraction('12,5', { unit: 'процент' });
date(new Date(), { case: 'gen' });
date('2026-12-21');

try {
  money('12a');
} catch (e) {
  if (e instanceof SumtextError) {
    const kind: ErrorKind = e.kind;
    console.log(kind, e.message, words);
  }
}

// @ts-expect-error a whole number is not text
cardinal('5');
// @ts-expect-error no option of that name
cardinal(1, { cse: 'gen' });
// @ts-expect-error a switch is a boolean
cardinal(1, { animate: 1 });
// @ts-expect-error money has no unit
money('1', { unit: 'рубль' });
// @ts-expect-error zero_minor reads keep or omit
money('1', { zero_minor: 'drop' });
// @ts-expect-error a date is text or a Date
date(20261221);
