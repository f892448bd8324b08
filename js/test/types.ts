// The declarations as a TypeScript user meets them: every line compiles under --strict, and
// each marked line is refused. Checked with `tsc --noEmit` in the scratch project.
import {
  cardinal, check, date, fraction, money, ordinal, parseCardinal, parseDate, parseFraction, parseMoney, parseOrdinal,
  SumtextError, type ErrorKind, type ParsedMoney,
} from 'sumtext';

const words: string = cardinal(21, { case: 'gen', unit: 'рубль' });
cardinal(9007199254740993n, { animate: true, gender: null, yo: undefined });
ordinal(2, { case: 'acc', animate: true });
money('1234.56', { currency: 'USD', format: 'words', zero_minor: 'omit', period: 'auto', capital: false });
money(2.675, { zero_minor: false, period: null });
fraction('12,5', { unit: 'процент' });
date(new Date(), { case: 'gen' });
date('2026-12-21');

const n = parseCardinal('двадцати одного', { strict: true });
cardinal(typeof n === 'bigint' ? n + 1n : n + 1);
ordinal(parseOrdinal('двухтысячного', null));
const paid: ParsedMoney = parseMoney('Сорок пять рублей.');
money(paid.amount, { currency: paid.currency });
fraction(parseFraction('пять сотых', { strict: undefined }));
date(parseDate('первое мая тысяча девятьсот сорок пятого года'));
const report: string | null = check('1234.56', 'Одна тысяча двести тридцать четыре рубля', { case: 'gen' });

try {
  money('12a');
} catch (e) {
  if (e instanceof SumtextError) {
    const kind: ErrorKind = e.kind;
    console.log(kind, e.message, words, report);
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
// @ts-expect-error a whole number read back may be a BigInt
const small: number = parseCardinal('пять');
// @ts-expect-error reading has no case
parseCardinal('пять', { case: 'gen' });
// @ts-expect-error strict is a boolean
parseCardinal('пять', { strict: 'yes' });
// @ts-expect-error a check's report may be null
const always: string = check('5', 'Пять рублей');
// @ts-expect-error a check takes money's options
check('5', 'Пять рублей', { strict: true });
