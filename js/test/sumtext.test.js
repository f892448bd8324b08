// The sumtext package as a user installs it: `import 'sumtext'` from a project that has the
// packed tarball in its node_modules. The expected Russian is typed from the grammar.
import assert from 'node:assert/strict';
import { once } from 'node:events';
import { describe, test } from 'node:test';
import { Worker } from 'node:worker_threads';

import {
  cardinal, check, date, fraction, money, ordinal, parseCardinal, parseDate, parseFraction, parseMoney, parseOrdinal,
  SumtextError, time,
} from 'sumtext';

const kInt64Max = 2n ** 63n - 1n;
const kInt64Min = -(2n ** 63n);

describe('the conversions', () => {
  const cases = [
    [cardinal, 21, { case: 'gen', unit: 'рубль' }, 'двадцати одного рубля'],
    [cardinal, 2, { case: 'dat', gender: 'f' }, 'двум'],
    [cardinal, 2, { case: 'acc', animate: true }, 'двух'],
    [cardinal, 5, { case: 'твор' }, 'пятью'],
    [cardinal, -5, { case: 'gen' }, 'минус пяти'],
    [cardinal, 1304, { case: 'gen', yo: true, bare_thousand: true }, 'тысячи трёхсот четырёх'],
    [cardinal, 0, { nul: true }, 'нуль'],
    [cardinal, 9007199254740993n, undefined,
      'девять квадриллионов семь триллионов сто девяносто девять миллиардов двести пятьдесят четыре миллиона ' +
      'семьсот сорок тысяч девятьсот девяносто три'],
    [cardinal, kInt64Min, null,
      'минус девять квинтиллионов двести двадцать три квадриллиона триста семьдесят два триллиона тридцать шесть ' +
      'миллиардов восемьсот пятьдесят четыре миллиона семьсот семьдесят пять тысяч восемьсот восемь'],
    [ordinal, 3, { gender: 'f' }, 'третья'],
    [ordinal, 21, { case: 'gen', unit: 'день' }, 'двадцать первого дня'],
    [ordinal, 2, { case: 'acc', animate: true }, 'второго'],
    [ordinal, 2000, { case: 'gen' }, 'двухтысячного'],
    [money, '1234.56', undefined, 'Одна тысяча двести тридцать четыре рубля 56 копеек.'],
    [money, 2.675, undefined, 'Два рубля 68 копеек.'],
    [money, 100n, undefined, 'Сто рублей 00 копеек.'],
    [money, '2.01', { currency: 'USD', format: 'words' }, 'Два доллара США один цент.'],
    [money, '2.01', { currency: 'доллар США' }, 'Два доллара США 01 цент.'],
    [money, '45', { case: 'gen', zero_minor: 'omit' }, 'Сорока пяти рублей.'],
    [money, '45', { zero_minor: false, capital: false, period: false }, 'сорок пять рублей'],
    [money, '-1.5', { negative: 'minus' }, 'Минус один рубль 50 копеек.'],
    [money, '85000', { format: 'contract', separator: ' ' }, '85 000 (восемьдесят пять тысяч) рублей 00 копеек'],
    [money, '85000', { format: 'contract', separator: '\u202f' }, '85\u202f000 (восемьдесят пять тысяч) рублей 00 копеек'],
    [fraction, '12,5', { unit: 'процент' }, 'двенадцать целых пять десятых процента'],
    [fraction, 0.25, undefined, 'ноль целых двадцать пять сотых'],
    [fraction, '12,50', { case: 'gen' }, 'двенадцати целых пятидесяти сотых'],
    [date, '2026-12-21', { case: 'gen' }, 'двадцать первого декабря две тысячи двадцать шестого года'],
    [date, '21.12.2026', undefined, 'двадцать первое декабря две тысячи двадцать шестого года'],
    [date, '2026', undefined, 'две тысячи двадцать шестой год'],
    [date, '2026-12', { case: 'pre' }, 'декабре две тысячи двадцать шестого года'],
    [fraction, '2/3', { case: 'dat' }, 'двум третьим'],
    [cardinal, 3, { unit: 'сотрудник', collective: true }, 'трое сотрудников'],
    [time, '17:30', undefined, 'семнадцать часов тридцать минут'],
    [time, '5:07', { case: 'dat' }, 'пяти часам семи минутам'],
    [time, '17:00', { no_zero: true }, 'семнадцать часов'],
  ];
  test('write the words of the grammar', () => {
    for (const [convert, value, options, want] of cases) {
      assert.equal(convert(value, options), want, `${convert.name}(${value}, ${JSON.stringify(options)})`);
    }
  });

  test('write a Date by the day it shows where it runs, not by its day in UTC', () => {
    const zone = process.env.TZ;
    try {
      for (const [tz, hour] of [['Asia/Vladivostok', 0], ['America/Los_Angeles', 23]]) {
        process.env.TZ = tz;
        assert.equal(date(new Date(2026, 11, 21, hour, 30)), 'двадцать первое декабря две тысячи двадцать шестого года', tz);
      }
    } finally {
      if (zone === undefined) delete process.env.TZ;
      else process.env.TZ = zone;
    }
  });

  test('leave an option given as null or undefined at its default', () => {
    assert.equal(cardinal(1, { case: null, unit: undefined, gender: 'f' }), 'одна');
    assert.equal(money('45', { period: null }), 'Сорок пять рублей 00 копеек.');
  });

  test('read only the options of the object itself, each once', () => {
    assert.equal(cardinal(5, Object.create({ case: 'gen' })), 'пять');
    let reads = 0;
    const options = {
      get case() {
        reads += 1;
        return reads === 1 ? 'gen' : 'dat';
      },
    };
    assert.equal(cardinal(5, options), 'пяти');
    let separators = 0;
    const long = {
      format: 'contract',
      get separator() {
        separators += 1;
        return separators === 1 ? '_'.repeat(1000) : ' ';
      },
    };
    assert.ok(money('1234', long).startsWith(`1${'_'.repeat(1000)}234 (`));
  });

  test('stay right when an option is read through a getter that calls the module itself', () => {
    const options = {
      get unit() {
        assert.equal(money('1 234', { separator: '_'.repeat(100_000), format: 'contract' }).slice(0, 3), '1__');
        return 'рубль';
      },
    };
    assert.equal(cardinal(21, Object.defineProperty(options, 'case', { value: 'gen', enumerable: true })),
      'двадцати одного рубля');
  });

  test('give a text longer than the first room whole, and the next short one as well', () => {
    const separator = '_'.repeat(400);
    assert.equal(money('1 234 567,89', { format: 'contract', separator }),
      `1${separator}234${separator}567 (один миллион двести тридцать четыре тысячи пятьсот шестьдесят семь) ` +
      'рублей 89 копеек');
    assert.equal(cardinal(3, { unit: 'рубль' }), 'три рубля');
  });

  test('load and work in a worker thread, each with its own module', async () => {
    const code = `import { parentPort } from 'node:worker_threads';
      const { cardinal } = await import(${JSON.stringify(import.meta.resolve('sumtext'))});
      parentPort.postMessage(cardinal(21, { case: 'gen', unit: 'рубль' }));`;
    const worker = new Worker(new URL(`data:text/javascript,${encodeURIComponent(code)}`));
    const [words] = await once(worker, 'message');
    await worker.terminate();
    assert.equal(words, 'двадцати одного рубля');
  });

  test('keep working after the memory grows for a huge option', () => {
    assert.throws(() => cardinal(1, { unit: 'я'.repeat(10_000_000) }), { kind: 'invalid_argument' });
    assert.equal(ordinal(kInt64Max, { case: 'pre' }).split(' ').at(-1), 'седьмом');
    assert.equal(cardinal(21, { case: 'gen', unit: 'рубль' }), 'двадцати одного рубля');
  });
});

describe('refusals', () => {
  const refusals = [
    [() => cardinal(1, { case: 'genitiv' }), 'invalid_argument', "'genitiv' is not a case; did you mean 'genitive'?"],
    [() => cardinal(1, { cse: 'gen' }), 'invalid_argument', "'cse' is not an option of cardinal"],
    [() => cardinal(1, { gender: 'm', unit: 'рубль' }), 'invalid_argument', 'gender'],
    [() => money('1', { currency: 'XYZ' }), 'invalid_argument', "'XYZ'"],
    [() => money('12a'), 'invalid_input', "'12a' is not a valid amount"],
    [() => money(Number.NaN), 'invalid_input', "'NaN'"],
    [() => date('2026-02-30'), 'invalid_input', "'2026-02-30' is not a valid date"],
    [() => date(new Date(Number.NaN)), 'invalid_input', "'Invalid Date'"],
    [() => ordinal(-1), 'out_of_range', '-1 is below zero'],
    [() => money('-1'), 'out_of_range', ''],
    [() => cardinal(-5, { negative: 'refuse' }), 'out_of_range', ''],
    [() => cardinal(kInt64Max + 1n), 'out_of_range', "'9223372036854775808' is out of range"],
    [() => cardinal(kInt64Min - 1n), 'out_of_range',
      "'-9223372036854775809' is out of range: whole numbers go from -9223372036854775808 to 9223372036854775807"],
    [() => ordinal(10n ** 50n), 'out_of_range', `'1${'0'.repeat(39)}…' is out of range: whole numbers go from`],
    [() => money('12\0'), 'invalid_input', "'12\\x00' holds a NUL"],
    [() => date('2026\0-12-21'), 'invalid_input', 'NUL'],
    [() => cardinal(1, { unit: 'руб\0ль' }), 'invalid_argument', "unit 'руб\\x00ль' holds a NUL"],
    [() => cardinal(1, { 'ca\0se': 'gen' }), 'invalid_argument', "'ca\\x00se' is not an option"],
    [() => cardinal(1, { unit: 'руб\ud800' }), 'invalid_argument', "'руб\\xed\\xa0\\x80'"],
    [() => cardinal(1, { unit: 'я'.repeat(60) }), 'invalid_argument', `'${'я'.repeat(40)}…'`],
    [() => cardinal(1, { unit: `${'😀'.repeat(41)}\0` }), 'invalid_argument', `unit '${'😀'.repeat(40)}…' holds a NUL`],
    [() => money(`${'1'.repeat(5_000_000)}\0`), 'invalid_input', `'${'1'.repeat(40)}…' holds a NUL`],
    [() => money('1000', { format: 'contract', separator: '\ud800' }), 'invalid_argument',
      "separator '\\xed\\xa0\\x80' is not UTF-8"],
  ];
  test('are SumtextErrors of the core kind, with its message', () => {
    for (const [call, kind, message] of refusals) {
      assert.throws(call, (e) => {
        assert.ok(e instanceof SumtextError && e instanceof Error, call.toString());
        assert.equal(e.name, 'SumtextError');
        assert.equal(e.kind, kind, call.toString());
        assert.ok(e.message.includes(message), `${call}: ${e.message}`);
        return true;
      });
    }
  });

  test('leave the next call as it would be', () => {
    assert.throws(() => money('12a'));
    assert.equal(money('12'), 'Двенадцать рублей 00 копеек.');
  });

  const wrongTypes = [
    () => cardinal(1.5),
    () => cardinal(2 ** 53),
    () => cardinal('5'),
    () => cardinal(true),
    () => ordinal(undefined),
    () => cardinal(1, 'gen'),
    () => cardinal(1, { case: 1 }),
    () => cardinal(1, { unit: ['рубль'] }),
    () => money({}),
    () => fraction(null),
    () => date(20261221),
  ];
  test('of a value of the wrong type are TypeErrors', () => {
    for (const call of wrongTypes) assert.throws(call, TypeError, call.toString());
  });
});

describe('reading words back', () => {
  const readings = [
    [parseCardinal, 'двадцати одного рубля', undefined, 21],
    [parseCardinal, 'Двадцать Одна', undefined, 21],
    [parseCardinal, 'минус пяти', undefined, -5],
    [parseCardinal, 'ноль', undefined, 0],
    [parseCardinal, 'два тысячи', undefined, 2000],
    [parseCardinal, 'две тысячи', { strict: true }, 2000],
    [parseCardinal, 'две тысячи', { strict: null }, 2000],
    [parseCardinal, 'девять квадриллионов семь триллионов сто девяносто девять миллиардов двести пятьдесят четыре ' +
      'миллиона семьсот сорок тысяч девятьсот девяносто один', undefined, Number.MAX_SAFE_INTEGER],
    [parseCardinal, 'девять квадриллионов семь триллионов сто девяносто девять миллиардов двести пятьдесят четыре ' +
      'миллиона семьсот сорок тысяч девятьсот девяносто два', undefined, 9007199254740992n],
    [parseCardinal, 'минус девять квадриллионов семь триллионов сто девяносто девять миллиардов двести пятьдесят ' +
      'четыре миллиона семьсот сорок тысяч девятьсот девяносто три', undefined, -9007199254740993n],
    [parseCardinal, 'девять квинтиллионов двести двадцать три квадриллиона триста семьдесят два триллиона тридцать ' +
      'шесть миллиардов восемьсот пятьдесят четыре миллиона семьсот семьдесят пять тысяч восемьсот семь', undefined,
    kInt64Max],
    [parseOrdinal, 'двухтысячного', undefined, 2000],
    [parseOrdinal, 'двадцать первой странице', undefined, 21],
    [parseOrdinal, 'стодвадцатитысячный', { strict: true }, 120000],
    [parseMoney, 'Одна тысяча двести тридцать четыре рубля 56 копеек.', undefined, { amount: '1234.56', currency: 'RUB' }],
    [parseMoney, 'Сорок пять рублей.', undefined, { amount: '45.00', currency: 'RUB' }],
    [parseMoney, '1 234 (одна тысяча двести тридцать четыре) доллара США 05 центов', undefined,
      { amount: '1234.05', currency: 'USD' }],
    [parseMoney, 'Одна тысяча две иены.', undefined, { amount: '1002', currency: 'JPY' }],
    [parseMoney, 'Минус один рубль 50 копеек.', undefined, { amount: '-1.50', currency: 'RUB' }],
    [parseFraction, 'двенадцать целых пять десятых процента', undefined, '12.5'],
    [parseFraction, 'минус пять сотых', undefined, '-0.05'],
    [parseFraction, 'ноля целых ста двадцати пяти тысячных', undefined, '0.125'],
    [parseDate, 'двадцать первого декабря две тысячи двадцать шестого года', undefined, '2026-12-21'],
    [parseDate, 'первое мая тысяча девятьсот сорок пятого года', undefined, '1945-05-01'],
    [parseDate, 'тысяча девятьсот девяносто девятом году', undefined, '1999'],
  ];
  test('give the value the words of the grammar say, a whole number past 2^53 as a BigInt', () => {
    for (const [read, words, options, want] of readings) {
      assert.deepEqual(read(words, options), want, `${read.name}('${words}', ${JSON.stringify(options)})`);
    }
  });

  const refusals = [
    [() => parseCardinal('двадцать одного два'), 'invalid_input', "'двадцать одного два': 'два' cannot follow 'одного'"],
    [() => parseCardinal('два тысячи', { strict: true }), 'invalid_input',
      "'два тысячи': 'два' does not agree in gender with the words before it"],
    [() => parseCardinal('пять кошек'), 'invalid_input', "'кошек' cannot follow 'пять'"],
    [() => parseCardinal(''), 'invalid_input', "'': has no words"],
    [() => parseCardinal('пять\0'), 'invalid_input', "'пять\\x00'"],
    [() => parseCardinal('пять\ud800'), 'invalid_input', "'пять\\xed\\xa0\\x80'"],
    [() => parseCardinal('я'.repeat(40_000)), 'invalid_input', 'is longer than 65536 bytes'],
    [() => parseOrdinal('двадцать'), 'invalid_input', "'двадцать' is a cardinal numeral"],
    [() => parseMoney('пять тугриков'), 'invalid_input', "'тугриков' is not the unit of a currency"],
    [() => parseMoney('1 235 (одна тысяча двести тридцать четыре) рубля'), 'invalid_input',
      'the digits say 1235 but the words say 1234'],
    [() => parseDate('тридцатое февраля две тысячи двадцать шестого года'), 'invalid_input', ''],
    [() => parseCardinal('минус девять квинтиллионов двести двадцать три квадриллиона триста семьдесят два ' +
      'триллиона тридцать шесть миллиардов восемьсот пятьдесят четыре миллиона семьсот семьдесят пять тысяч ' +
      'восемьсот девять'), 'out_of_range', 'the number is below -9223372036854775808'],
    [() => parseCardinal('пять', { strikt: true }), 'invalid_argument', "'strikt' is not an option of parse"],
    [() => parseCardinal('пять', { strict: 'maybe' }), 'invalid_argument', "'maybe' is not a switch"],
    [() => parseCardinal('пять', { case: 'gen' }), 'invalid_argument', "'case' is not an option of parse"],
    [() => check('12a', 'Двенадцать рублей'), 'invalid_input', "'12a' is not a valid amount"],
    [() => check('5', 'Пять\0 рублей'), 'invalid_input', "'Пять\\x00 рублей' holds a NUL"],
    [() => check('5\0', 'Пять рублей'), 'invalid_input', "'5\\x00' holds a NUL"],
    [() => check('-5', 'Минус пять рублей'), 'out_of_range', ''],
    [() => check('5', 'Пять рублей', { currency: 'XYZ' }), 'invalid_argument', "'XYZ'"],
    [() => check('5', 'Пять рублей', { strict: true }), 'invalid_argument', "'strict' is not an option of money"],
  ];
  test('refuse words that are not a number, and bad options, as SumtextErrors of the core kind', () => {
    for (const [call, kind, message] of refusals) {
      assert.throws(call, (e) => {
        assert.ok(e instanceof SumtextError, call.toString());
        assert.equal(e.kind, kind, call.toString());
        assert.ok(e.message.includes(message), `${call}: ${e.message}`);
        return true;
      });
    }
    assert.equal(parseCardinal('пять'), 5);
  });

  const checks = [
    ['1234.56', 'Одна тысяча двести тридцать четыре рубля 56 копеек.', undefined, null],
    [1234.56, 'одна тысяча двести тридцать четыре рубля 56 копеек', undefined, null],
    [45n, 'Сорока пяти рублей 00 копеек.', { case: 'gen' }, null],
    ['2.01', 'Два доллара США 01 цент.', { currency: 'USD' }, null],
    ['2.01 USD', 'Два доллара США один цент.', undefined, null],
    ['1234.56', 'Одна тысяча двести тридцать четыре рубля 65 копеек.', undefined,
      'the minor units differ: the words say 65, the amount has 56; in words: ' +
      'Одна тысяча двести тридцать четыре рубля 56 копеек.'],
    ['1234.56', 'Одна тысяча двести тридцать четыре рубля', undefined,
      'the minor units are missing: the amount is 1234.56; in words: ' +
      'Одна тысяча двести тридцать четыре рубля 56 копеек.'],
    ['45', 'Сорок пять рублей 00 копеек.', { case: 'gen' },
      'the words are not in the genitive case; in words: Сорока пяти рублей 00 копеек.'],
    ['2000', 'Два тысячи рублей 00 копеек.', undefined,
      "'Два' does not agree in gender with the rest; in words: Две тысячи рублей 00 копеек."],
    ['21', 'Двадцть один рубль 00 копеек.', undefined,
      "'Двадцть' is misspelt; did you mean 'двадцать'?; in words: Двадцать один рубль 00 копеек."],
  ];
  test('check says null when the words say the amount, and otherwise what differs with the right words', () => {
    for (const [amount, words, options, want] of checks) {
      assert.equal(check(amount, words, options), want, `check(${amount}, '${words}', ${JSON.stringify(options)})`);
    }
  });

  test('check gives a report longer than the first room whole', () => {
    const report = check('9223372036854775807', 'Пять рублей 00 копеек.');
    assert.ok(report.endsWith('; in words: Девять квинтиллионов двести двадцать три квадриллиона триста семьдесят два ' +
      'триллиона тридцать шесть миллиардов восемьсот пятьдесят четыре миллиона семьсот семьдесят пять тысяч восемьсот ' +
      'семь рублей 00 копеек.'), report);
  });

  const wrongTypes = [
    () => parseCardinal(5),
    () => parseMoney(null),
    () => parseDate(new Date()),
    () => parseCardinal('пять', 'strict'),
    () => parseCardinal('пять', { strict: 1 }),
    () => check('5', 5),
    () => check({}, 'Пять рублей'),
    () => check('5', 'Пять рублей', { case: 2 }),
  ];
  test('of a value of the wrong type are TypeErrors', () => {
    for (const call of wrongTypes) assert.throws(call, TypeError, call.toString());
  });
});
