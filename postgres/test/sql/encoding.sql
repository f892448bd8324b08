-- A database in another encoding gets the same words through the server's conversions; one
-- that cannot hold Russian letters gets a clear error.
CREATE DATABASE sumtext_win1251 ENCODING 'WIN1251' LC_COLLATE 'C' LC_CTYPE 'C' TEMPLATE template0;
CREATE DATABASE sumtext_koi8r ENCODING 'KOI8R' LC_COLLATE 'C' LC_CTYPE 'C' TEMPLATE template0;
CREATE DATABASE sumtext_latin1 ENCODING 'LATIN1' LC_COLLATE 'C' LC_CTYPE 'C' TEMPLATE template0;
CREATE DATABASE sumtext_sql_ascii ENCODING 'SQL_ASCII' LC_COLLATE 'C' LC_CTYPE 'C' TEMPLATE template0;

\c sumtext_win1251
SET client_encoding = 'UTF8';
CREATE EXTENSION sumtext;
SELECT sumtext_money(1234.56, 'gen'), sumtext_cardinal(21, 'родительный'), sumtext_ordinal(3, 'Пред', 'f');
SELECT sumtext_cardinal(21, 'dat', unit => 'рубль'), sumtext_money(21.21, currency => 'доллар США');
SELECT sumtext_cardinal(1, 'кривой');
SELECT sumtext_cardinal(1, unit => 'бочонок');
SELECT sumtext_cardinal(1, unit => repeat('бочонок', 50));

-- KOI8R has no «»: the message keeps its words, with '?' in their place.
\c sumtext_koi8r
SET client_encoding = 'UTF8';
CREATE EXTENSION sumtext;
SELECT sumtext_cardinal(21, 'dat', unit => 'рубль');
SELECT sumtext_money(-1);
SELECT sumtext_money(1, currency => repeat('доллар', 50));

\c sumtext_latin1
SET client_encoding = 'UTF8';
CREATE EXTENSION sumtext;
SELECT sumtext_cardinal(21);

\c sumtext_sql_ascii
CREATE EXTENSION sumtext;
SELECT sumtext_money(1);
