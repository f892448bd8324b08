SELECT sumtext_money(1234.56, 'gen')
SELECT sumtext_money(85000, 'ins', 'USD', 'contract')
SELECT sumtext_money(2.675, 'dat', 'EUR', 'words')
SELECT sumtext_cardinal(9223372036854775807, 'ins')
SELECT sumtext_cardinal(21, 'dat', unit => 'рубль')
SELECT sumtext_ordinal(2, 'acc', 'm', true)
SELECT sumtext_ordinal(21, 'gen', unit => 'день')
SELECT sumtext_fraction(12.5, 'gen', 'процент')
SELECT sumtext_date('2026-12-21', 'pre')
SELECT sumtext_date('2026-12-21', format => 'mixed')
SELECT sumtext_time('17:30:15', 'dat')
SELECT sumtext_cardinal(2, 'gen', unit => 'сутки')
SELECT sumtext_fraction(1.5, unit => 'рубль', half => true)
SELECT sumtext_ordinal(3, 'ins', unit => 'сутки')
SELECT sumtext_date('2026-12', 'pre')
SELECT sumtext_date('--12-21')
SELECT sumtext_fraction('2/3', 'ins')
SELECT sumtext_fraction('12.50')
SELECT sumtext_money(-1)  -- refused
SELECT sumtext_money('NaN')  -- refused
SELECT sumtext_money(1e30)  -- refused
SELECT sumtext_cardinal(-1, negative => 'refuse')  -- refused
SELECT sumtext_cardinal(1, 'xyz')  -- refused
SELECT sumtext_cardinal(1, 'nom', 'f', unit => 'рубль')  -- refused
SELECT sumtext_cardinal(1, 'nom', unit => 'бочонок')  -- refused
SELECT sumtext_money(1, 'nom', 'XYZ')  -- refused
SELECT sumtext_fraction(1.1234567)  -- refused
SELECT sumtext_date('infinity')  -- refused
SELECT sumtext_time('17:30:15.5')  -- refused
SELECT sumtext_cardinal(22, unit => 'сутки')  -- refused
SELECT sumtext_cardinal(1, unit => repeat('бочонок', 50))  -- refused
SELECT sumtext_ordinal(1, 'nom', repeat(E'\n', 300))  -- refused
SELECT sumtext_money(1e100000)  -- refused
SELECT sumtext_fraction(('0.' || repeat('1', 200))::numeric)  -- refused
SELECT sumtext_date('2026-13')  -- refused
SELECT sumtext_fraction('1/0')  -- refused
SELECT sumtext_fraction('abc')  -- refused
SELECT sumtext_parse_cardinal('Двадцати одного рубля')
SELECT sumtext_parse_money('1 234 (одна тысяча двести тридцать четыре) доллара США 05 центов')
SELECT sumtext_parse_fraction('минус пять сотых', true)
SELECT sumtext_parse_date('двадцать первого декабря две тысячи двадцать шестого года')
SELECT sumtext_check(1234.56, 'Одна тысяча двести тридцать четыре рубля', 'gen')
SELECT sumtext_parse_cardinal('двадцать одного два')  -- refused
SELECT sumtext_parse_cardinal(repeat('пять ', 20000))  -- refused
SELECT sumtext_check(1, 'Один рубль', currency => 'XYZ')  -- refused
SELECT sum(length(sumtext_money(g * 1.01, 'ins', 'USD', 'words') || sumtext_cardinal(g, 'pre', unit => 'копейка') || sumtext_ordinal(g, 'dat', 'f') || sumtext_fraction((g / 8.0)::numeric(12, 3), 'gen') || sumtext_date(date '2000-01-01' + g, 'ins'))) FROM generate_series(1, 2000) g
SELECT sum(length(sumtext_fraction(g || '/7', 'dat') || sumtext_date('2026-' || lpad((g % 12 + 1)::text, 2, '0'), 'pre'))) FROM generate_series(1, 2000) g
