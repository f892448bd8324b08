-- Money amounts, read exactly from numeric.
SELECT sumtext_money(1234.56, 'gen');

SELECT amount, "case", sumtext_money(amount, "case")
FROM (VALUES (0::numeric, 'nom'),
             (0.01, 'nom'),
             (1, 'acc'),
             (1.01, 'dat'),
             (2.02, 'ins'),
             (21.21, 'pre'),
             (2000, 'dat'),
             (1234.56, 'ins'),
             (12.5, 'nom'),
             (12.05, 'nom')) AS t(amount, "case");

-- More decimals than kopecks are rounded half away from zero on the digits as written; the
-- numeric's digits are never squeezed through a float.
SELECT amount, sumtext_money(amount)
FROM (VALUES (2.675::numeric), (1.005), (0.994999999999999999999), (0.995), (1.0100000)) AS t(amount);
SELECT sumtext_money(99999999999999999.99);
SELECT sumtext_money(9223372036854775807.994);
SELECT sumtext_money(9223372036854775807.995);

-- Kopecks in words.
SELECT sumtext_money(1.01, 'acc', format => 'words'), sumtext_money(21.21, 'gen', 'RUB', 'words');

-- Currencies, by code or by the name of the whole unit, and the contract format.
SELECT currency, sumtext_money(21.21, 'dat', currency)
FROM (VALUES ('RUB'), ('usd'), ('EUR'), ('JPY'), ('BYN'), ('UAH'), ('доллар США')) AS t(currency);
SELECT sumtext_money(1234.56, 'gen', format => 'contract'), sumtext_money(85000, format => 'contract');

-- Every option of money by its name: amounts below zero with «минус», the separator, the
-- capital, the full stop and the zero kopecks.
SELECT sumtext_money(-1.5, negative => 'minus') AS minus,
       sumtext_money(85000, format => 'contract', separator => ' ') AS separator,
       sumtext_money(45, capital => false, period => false, zero_minor => false) AS plain,
       sumtext_money(5, format => 'contract', period => true) AS period,
       sumtext_money(45, 'gen', zero_minor => false) AS genitive;
SELECT sumtext_money(45, period => NULL) AS automatic_period, sumtext_money(45, capital => NULL) AS automatic_capital,
       sumtext_money(45, exact => NULL) IS NULL AS null_exact;
-- The document layouts, the abbreviated units and the VAT included.
SELECT sumtext_money(1234.56, format => 'contract_full', abbrev => true) AS contract_full,
       sumtext_money(1234.56, format => 'contract-minor', separator => ' ') AS contract_minor,
       sumtext_money(1200, vat => '20') AS vat;
SELECT sumtext_cardinal(10, unit => 'рабочий день', format => 'contract') AS cardinal,
       sumtext_fraction(12.5, unit => 'процент', format => 'contract') AS fraction;

-- The amount's text is written from the numeric's digits in base 10000: a whole part that
-- ends in zero digits, zero digits inside, decimals below 10^-4, more decimals than are
-- stored, and a scale beyond 63, which the numeric keeps in its longer header.
SELECT amount, sumtext_money(amount, format => 'contract', negative => 'minus')
FROM (VALUES (10000::numeric), (100000000.01), (1000020003.5), (0.0050), (0.00499999), (-0.005),
             (7.10000000), (99999.995), (-12345678.9),
             (('1.' || repeat('0', 70) || '1')::numeric),
             (('0.00' || repeat('9', 80))::numeric),
             (('-3.' || repeat('0', 79) || '5')::numeric)) AS t(amount);

-- The options may change from row to row at one call site: each row is written with its own,
-- whether a text changes its bytes but not its length, a switch flips, or an option is given
-- on one row and left NULL on the next.
SELECT amount, "case", currency, capital, period, sumtext_money(amount, "case", currency, capital => capital, period => period)
FROM (VALUES (1::numeric, 'gen', 'RUB', true, NULL::boolean),
             (1, 'dat', 'RUB', true, NULL),
             (1, 'dat', 'USD', true, NULL),
             (1, 'dat', 'USD', false, NULL),
             (1, 'dat', 'USD', false, false),
             (1, 'dat', 'USD', false, NULL),
             (1, 'dat', 'usd', false, NULL),
             (2, 'dat', 'usd', false, NULL)) AS t(amount, "case", currency, capital, period);
