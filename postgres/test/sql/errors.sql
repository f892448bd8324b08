-- Every bad argument is an ERROR with the library's message: 22003 for a value that has no
-- words, 22023 for the rest. The session goes on after each. A text longer than 256 bytes and
-- a numeric with more than 100 digits either side of the point are refused before they are
-- read, quoting no more than the start of the text.
CREATE FUNCTION pg_temp.failure(query text) RETURNS text LANGUAGE plpgsql AS $$
BEGIN
  EXECUTE query;
  RETURN 'no error';
EXCEPTION WHEN OTHERS THEN
  RETURN SQLSTATE || ': ' || SQLERRM;
END $$;

SELECT query, pg_temp.failure(query)
FROM (VALUES ($$SELECT sumtext_cardinal(-1, negative => 'refuse')$$),
             ($$SELECT sumtext_cardinal(-9223372036854775808, negative=>'refuse')$$),
             ($$SELECT sumtext_cardinal(1, 'xyz')$$),
             ($$SELECT sumtext_cardinal(1, '')$$),
             ($$SELECT sumtext_cardinal(1, 'nom', 'x')$$),
             ($$SELECT sumtext_cardinal(1, repeat('x', 65))$$),
             ($$SELECT sumtext_cardinal(1, unit => 'бочонок')$$),
             ($$SELECT sumtext_cardinal(1, 'nom', 'f', unit => 'рубль')$$),
             ($$SELECT sumtext_ordinal(-1)$$),
             ($$SELECT sumtext_ordinal(1, 'nominativ')$$),
             ($$SELECT sumtext_ordinal(2, 'acc', animate => true, unit => 'день')$$),
             ($$SELECT sumtext_money(-1)$$),
             ($$SELECT sumtext_money(-0.5)$$),
             ($$SELECT sumtext_money(-0.001)$$),
             ($$SELECT sumtext_money('NaN')$$),
             ($$SELECT sumtext_money('Infinity')$$),
             ($$SELECT sumtext_money(1e30)$$),
             ($$SELECT sumtext_money(9223372036854775808)$$),
             ($$SELECT sumtext_money(1, 'xyz')$$),
             ($$SELECT sumtext_money(1, currency => 'XYZ')$$),
             ($$SELECT sumtext_money(1, currency => 'долар США')$$),
             ($$SELECT sumtext_money(1, format => 'fancy')$$),
             ($$SELECT sumtext_fraction(1.1234567)$$),
             ($$SELECT sumtext_fraction(-1.5, negative => 'refuse')$$),
             ($$SELECT sumtext_fraction(9223372036854775808.5)$$),
             ($$SELECT sumtext_fraction('NaN')$$),
             ($$SELECT sumtext_fraction(1.5, unit => 'бочонок')$$),
             ($$SELECT sumtext_date('infinity')$$),
             ($$SELECT sumtext_date('-infinity')$$),
             ($$SELECT sumtext_date('0044-03-15 BC')$$),
             ($$SELECT sumtext_date('10000-01-01')$$),
             ($$SELECT sumtext_date('2026-12-21', 'x')$$),
             ($$SELECT sumtext_cardinal(1, repeat('x', 257))$$),
             ($$SELECT sumtext_cardinal(1, 'nom', repeat('ж', 200))$$),
             ($$SELECT sumtext_cardinal(1, unit => repeat('a', 256))$$),
             ($$SELECT sumtext_cardinal(1, unit => repeat('a', 1000))$$),
             ($$SELECT sumtext_ordinal(1, unit => 'день' || repeat(E'\n\t', 200))$$),
             ($$SELECT sumtext_money(1, currency => repeat('USD', 100))$$),
             ($$SELECT sumtext_money(1, format => repeat('words', 60))$$),
             ($$SELECT sumtext_fraction(1.5, unit => repeat('процент', 30))$$),
             ($$SELECT sumtext_date('2026-12-21', repeat('gen', 100))$$),
             ($$SELECT sumtext_money(1e100000)$$),
             ($$SELECT sumtext_money(('9' || repeat('9', 100000))::numeric)$$),
             ($$SELECT sumtext_money(-1e100)$$),
             ($$SELECT sumtext_money(('9' || repeat('9', 99))::numeric)$$),
             ($$SELECT sumtext_money(-9.9999e99, negative => 'minus')$$),
             ($$SELECT sumtext_money(('0.' || repeat('1', 101))::numeric)$$),
             ($$SELECT sumtext_money(('0.' || repeat('0', 99) || '5')::numeric)$$),
             ($$SELECT sumtext_money(('0.' || repeat('9', 16000))::numeric)$$),
             ($$SELECT sumtext_fraction(1e100)$$),
             ($$SELECT sumtext_fraction(('1.' || repeat('0', 101))::numeric)$$)) AS t(query);
