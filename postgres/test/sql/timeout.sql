-- A statement timeout ends a statement over many rows, and a very long text cannot hold a call
-- past it: the text is refused by its size before a byte of it is read.
CREATE TEMPORARY TABLE long_texts AS SELECT repeat('a', 100000000) AS t;
SET statement_timeout = '1s';
SELECT sumtext_cardinal(1, unit => t) FROM long_texts;
SELECT sumtext_money(1, currency => t) FROM long_texts;
SELECT sumtext_fraction(1.5, t) FROM long_texts;
SELECT count(sumtext_money(g * 1.01)) FROM generate_series(1, 100000000) AS g;
RESET statement_timeout;
