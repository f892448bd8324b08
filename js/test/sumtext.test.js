// The sumtext package as a user installs it: `import 'sumtext'` from a project that has the
// packed tarball in its node_modules. The expected Russian is typed from the grammar.
import assert from 'node:assert/strict';
import { once } from 'node:events';
import { describe, test } from 'node:test';
import { Worker } from 'node:worker_threads';

import { cardinal, date, fraction, money, ordinal, SumtextError } from 'sumtext';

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
    [fraction, '12,5', { unit: 'процент' }, 'двенадцать целых пять десятых процента'],
    [fraction, 0.25, undefined, 'ноль целых двадцать пять сотых'],
    [fraction, '12,50', { case: 'gen' }, 'двенадцати целых пятидесяти сотых'],
    [date, '2026-12-21', { case: 'gen' }, 'двадцать первого декабря две тысячи двадцать шестого года'],
    [date, '21.12.2026', undefined, 'двадцать первое декабря две тысячи двадцать шестого года'],
    [date, '2026', undefined, 'две тысячи двадцать шестой год'],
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
    [() => cardinal(kInt64Min - 1n), 'out_of_range', "'-9223372036854775809' is out of range"],
    [() => money('12\0'), 'invalid_input', "'12\\x00' holds a NUL"],
    [() => date('2026\0-12-21'), 'invalid_input', 'NUL'],
    [() => cardinal(1, { unit: 'руб\0ль' }), 'invalid_argument', "unit 'руб\\x00ль' holds a NUL"],
    [() => cardinal(1, { 'ca\0se': 'gen' }), 'invalid_argument', "'ca\\x00se' is not an option"],
    [() => cardinal(1, { unit: 'руб\ud800' }), 'invalid_argument', "'руб\\xed\\xa0\\x80'"],
    [() => cardinal(1, { unit: 'я'.repeat(60) }), 'invalid_argument', `'${'я'.repeat(40)}…'`],
    [() => cardinal(1, { unit: `${'😀'.repeat(41)}\0` }), 'invalid_argument', `unit '${'😀'.repeat(40)}…' holds a NUL`],
    [() => money(`${'1'.repeat(5_000_000)}\0`), 'invalid_input', `'${'1'.repeat(40)}…' holds a NUL`],
    [() => money('1000', { format: 'contract', separator: '😀' }), 'invalid_argument', "separator '😀'"],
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
