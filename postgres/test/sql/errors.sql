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
             ($$SELECT sumtext_ordinal(-1)$$),
             ($$SELECT sumtext_ordinal(1, 'nominative')$$),
             ($$SELECT sumtext_money(-1)$$),
             ($$SELECT sumtext_money(-0.5)$$),
             ($$SELECT sumtext_money(-0.001)$$),
             ($$SELECT sumtext_money('NaN')$$),
             ($$SELECT sumtext_money('Infinity')$$),
             ($$SELECT sumtext_money(1e30)$$),
             ($$SELECT sumtext_money(9223372036854775808)$$),
             ($$SELECT sumtext_money(1, 'xyz')$$),
             ($$SELECT sumtext_money(1, currency => 'XYZ')$$),
             ($$SELECT sumtext_money(1, format => 'fancy')$$)) AS t(query);
