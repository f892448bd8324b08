-- Words read back as the numbers they say, in any case, gender and letter case.
SELECT words, sumtext_parse_cardinal(words)
FROM (VALUES ('двадцать один'), ('Двадцати одного рубля'), ('минус пяти'), ('тысяча сто'),
             ('два тысячи')) AS t(words);

SELECT sumtext_parse_ordinal('двухтысячного'), sumtext_parse_ordinal('стодвадцатитысячный');

SELECT * FROM sumtext_parse_money('Одна тысяча двести тридцать четыре рубля 56 копеек.');
SELECT * FROM sumtext_parse_money('1 234 (одна тысяча двести тридцать четыре) доллара США 05 центов');

SELECT sumtext_parse_fraction('двенадцать целых пять десятых процента'),
       sumtext_parse_fraction('минус пять сотых');

SELECT sumtext_parse_date('двадцать первого декабря две тысячи двадцать шестого года'),
       sumtext_parse_date('тысяча девятьсот девяносто девятом году');

-- A NULL input, or a NULL strict, gives NULL.
SELECT sumtext_parse_cardinal(NULL) IS NULL, sumtext_parse_cardinal('пять', NULL) IS NULL;

-- Words that are not a number name the first word that does not fit; strict refuses mixed forms.
SELECT sumtext_parse_cardinal('двадцать одного два');
SELECT sumtext_parse_cardinal('два тысячи', strict => true);
SELECT sumtext_parse_cardinal('десять квинтиллионов');
SELECT sumtext_parse_cardinal(repeat('пять ', 20000));

-- An amount checked against its words: '' when they say it, else the difference and the words.
SELECT sumtext_check(1234.56, 'Одна тысяча двести тридцать четыре рубля 56 копеек.') = '';
SELECT sumtext_check(1234.56, 'Одна тысяча двести тридцать четыре рубля 65 копеек.');
SELECT sumtext_check(1234.56, 'Одна тысяча двести тридцать четыре рубля');
SELECT sumtext_check(45, 'Сорока пяти рублей 00 копеек.', 'gen') = '';
SELECT sumtext_check(2.01, 'Два доллара США 01 цент.', currency => 'USD') = '';
SELECT sumtext_check(45, 'Сорок пять рублей', currency => 'тугрик');
