-- Every bad argument is an ERROR with the library's message: 22003 for a value that has no
-- words, 22023 for the rest. The session goes on after each.
CREATE FUNCTION pg_temp.failure(query text) RETURNS text LANGUAGE plpgsql AS $$
BEGIN
  EXECUTE query;
  RETURN 'no error';
EXCEPTION WHEN OTHERS THEN
  RETURN SQLSTATE || ': ' || SQLERRM;
END $$;

SELECT query, pg_temp.failure(query)
FROM (VALUES ($$SELECT sumtext_cardinal(-1)$$),
             ($$SELECT sumtext_cardinal(-9223372036854775808)$$),
             ($$SELECT sumtext_cardinal(1, 'xyz')$$),
             ($$SELECT sumtext_cardinal(1, '')$$),
             ($$SELECT sumtext_cardinal(1, 'nom', 'x')$$),
             ($$SELECT sumtext_cardinal(1, repeat('x', 65))$$),
             ($$SELECT sumtext_cardinal(1, unit => 'бочонок')$$),
             ($$SELECT sumtext_cardinal(1, 'nom', 'f', 'рубль')$$),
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
             ($$SELECT sumtext_fraction(-1.5)$$),
             ($$SELECT sumtext_fraction(9223372036854775808.5)$$),
             ($$SELECT sumtext_fraction('NaN')$$),
             ($$SELECT sumtext_fraction(1.5, unit => 'бочонок')$$),
             ($$SELECT sumtext_date('infinity')$$),
             ($$SELECT sumtext_date('-infinity')$$),
             ($$SELECT sumtext_date('0044-03-15 BC')$$),
             ($$SELECT sumtext_date('10000-01-01')$$),
             ($$SELECT sumtext_date('2026-12-21', 'x')$$)) AS t(query);
