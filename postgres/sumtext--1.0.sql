-- The SQL functions of the sumtext extension: numbers in Russian words.
\echo Use "CREATE EXTENSION sumtext" to load this file. \quit

CREATE FUNCTION sumtext_cardinal(value bigint, "case" text DEFAULT 'nom', gender text DEFAULT 'm',
                                 unit text DEFAULT NULL)
RETURNS text
AS 'MODULE_PATHNAME', 'sumtext_cardinal_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE;

COMMENT ON FUNCTION sumtext_cardinal(bigint, text, text, text) IS
'A whole number in Russian words, in a case (nom gen acc dat ins pre) and gender (m f n), with an agreeing unit noun';

CREATE FUNCTION sumtext_ordinal(value bigint, "case" text DEFAULT 'nom', gender text DEFAULT 'm',
                                animate boolean DEFAULT false, unit text DEFAULT NULL)
RETURNS text
AS 'MODULE_PATHNAME', 'sumtext_ordinal_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE;

COMMENT ON FUNCTION sumtext_ordinal(bigint, text, text, boolean, text) IS
'A whole number as a Russian ordinal, in a case, gender and animacy, or agreeing with a unit noun';

CREATE FUNCTION sumtext_money(amount numeric, "case" text DEFAULT 'nom', currency text DEFAULT 'RUB',
                              format text DEFAULT 'accounting')
RETURNS text
AS 'MODULE_PATHNAME', 'sumtext_money_sql'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

COMMENT ON FUNCTION sumtext_money(numeric, text, text, text) IS
'A money amount in Russian words, read exactly from the numeric, in a case, currency and format';

CREATE FUNCTION sumtext_fraction(value numeric, "case" text DEFAULT 'nom', unit text DEFAULT NULL)
RETURNS text
AS 'MODULE_PATHNAME', 'sumtext_fraction_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE;

COMMENT ON FUNCTION sumtext_fraction(numeric, text, text) IS
'A decimal fraction of up to six decimals in Russian words, as written, in a case, with a unit noun';

CREATE FUNCTION sumtext_date(d date, "case" text DEFAULT 'nom')
RETURNS text
AS 'MODULE_PATHNAME', 'sumtext_date_sql'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE;

COMMENT ON FUNCTION sumtext_date(date, text) IS
'A date in Russian words: the day an ordinal in the case, the month and the year in the genitive';
