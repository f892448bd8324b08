-- The SQL functions of the sumtext extension: numbers in Russian words. Each takes its
-- input, then every option of the library's table of options (docs/utf8.md), in its order
-- and under its name; tests/sql_script_test.cpp holds this script to the table.
\echo Use "CREATE EXTENSION sumtext" to load this file. \quit

CREATE FUNCTION sumtext_cardinal(value bigint,
    "case" text DEFAULT 'nom',
    "gender" text DEFAULT NULL,
    "animate" boolean DEFAULT false,
    "unit" text DEFAULT NULL,
    "noun" text DEFAULT NULL,
    "mask" text DEFAULT NULL,
    "forms" text DEFAULT NULL,
    "noun_forms" text DEFAULT NULL,
    "trust_forms" boolean DEFAULT false,
    "negative" text DEFAULT 'minus',
    "yo" boolean DEFAULT false,
    "bare_thousand" boolean DEFAULT false,
    "nul" boolean DEFAULT false,
    "format" text DEFAULT 'words',
    "separator" text DEFAULT NULL,
    "collective" boolean DEFAULT false,
    "both" boolean DEFAULT false,
    "half" boolean DEFAULT false)
RETURNS text
AS 'MODULE_PATHNAME', 'sumtext_cardinal_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE;

COMMENT ON FUNCTION sumtext_cardinal(bigint, text, text, boolean, text, text, text, text, text, boolean, text, boolean, boolean, boolean, text, text, boolean, boolean, boolean) IS
'A whole number in Russian words; options: case, gender, animate, unit, noun, mask, forms, noun_forms, trust_forms, negative, yo, bare_thousand, nul, format, separator, collective, both, half';

CREATE FUNCTION sumtext_ordinal(value bigint,
    "case" text DEFAULT 'nom',
    "gender" text DEFAULT NULL,
    "animate" boolean DEFAULT false,
    "unit" text DEFAULT NULL,
    "forms" text DEFAULT NULL,
    "noun_forms" text DEFAULT NULL,
    "trust_forms" boolean DEFAULT false,
    "yo" boolean DEFAULT false,
    "bare_thousand" boolean DEFAULT false)
RETURNS text
AS 'MODULE_PATHNAME', 'sumtext_ordinal_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE;

COMMENT ON FUNCTION sumtext_ordinal(bigint, text, text, boolean, text, text, text, boolean, boolean, boolean) IS
'A whole number as a Russian ordinal; options: case, gender, animate, unit, forms, noun_forms, trust_forms, yo, bare_thousand';

CREATE FUNCTION sumtext_money(amount numeric,
    "case" text DEFAULT 'nom',
    "currency" text DEFAULT 'RUB',
    "format" text DEFAULT 'accounting',
    "separator" text DEFAULT NULL,
    "capital" boolean DEFAULT NULL,
    "period" boolean DEFAULT NULL,
    "zero_minor" boolean DEFAULT true,
    "negative" text DEFAULT 'refuse',
    "exact" boolean DEFAULT false,
    "yo" boolean DEFAULT false,
    "bare_thousand" boolean DEFAULT false,
    "nul" boolean DEFAULT false,
    "abbrev" boolean DEFAULT false,
    "vat" text DEFAULT NULL)
RETURNS text
AS 'MODULE_PATHNAME', 'sumtext_money_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE;

COMMENT ON FUNCTION sumtext_money(numeric, text, text, text, text, boolean, boolean, boolean, text, boolean, boolean, boolean, boolean, boolean, text) IS
'A money amount in Russian words, read exactly from the numeric; options: case, currency, format, separator, capital, period, zero_minor, negative, exact, yo, bare_thousand, nul, abbrev, vat';

CREATE FUNCTION sumtext_fraction(value numeric,
    "case" text DEFAULT 'nom',
    "unit" text DEFAULT NULL,
    "forms" text DEFAULT NULL,
    "noun_forms" text DEFAULT NULL,
    "trust_forms" boolean DEFAULT false,
    "gender" text DEFAULT NULL,
    "animate" boolean DEFAULT false,
    "negative" text DEFAULT 'minus',
    "yo" boolean DEFAULT false,
    "nul" boolean DEFAULT false,
    "format" text DEFAULT 'words',
    "separator" text DEFAULT NULL,
    "half" boolean DEFAULT false,
    "fraction_nouns" boolean DEFAULT false,
    "with_and" boolean DEFAULT false)
RETURNS text
AS 'MODULE_PATHNAME', 'sumtext_fraction_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE;

COMMENT ON FUNCTION sumtext_fraction(numeric, text, text, text, text, boolean, text, boolean, text, boolean, boolean, text, text, boolean, boolean, boolean) IS
'A decimal fraction of up to six decimals in Russian words, as written; options: case, unit, forms, noun_forms, trust_forms, gender, animate, negative, yo, nul, format, separator, half, fraction_nouns, with_and';

CREATE FUNCTION sumtext_fraction(value text,
    "case" text DEFAULT 'nom',
    "unit" text DEFAULT NULL,
    "forms" text DEFAULT NULL,
    "noun_forms" text DEFAULT NULL,
    "trust_forms" boolean DEFAULT false,
    "gender" text DEFAULT NULL,
    "animate" boolean DEFAULT false,
    "negative" text DEFAULT 'minus',
    "yo" boolean DEFAULT false,
    "nul" boolean DEFAULT false,
    "format" text DEFAULT 'words',
    "separator" text DEFAULT NULL,
    "half" boolean DEFAULT false,
    "fraction_nouns" boolean DEFAULT false,
    "with_and" boolean DEFAULT false)
RETURNS text
AS 'MODULE_PATHNAME', 'sumtext_fraction_text_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE;

COMMENT ON FUNCTION sumtext_fraction(text, text, text, text, text, boolean, text, boolean, text, boolean, boolean, text, text, boolean, boolean, boolean) IS
'A common fraction (2/3, 1 1/2), or a decimal one read as a numeric, in Russian words; options: case, unit, forms, noun_forms, trust_forms, gender, animate, negative, yo, nul, format, separator, half, fraction_nouns, with_and';

CREATE FUNCTION sumtext_date(d date,
    "case" text DEFAULT 'nom',
    "format" text DEFAULT 'words',
    "abbrev_year" boolean DEFAULT false)
RETURNS text
AS 'MODULE_PATHNAME', 'sumtext_date_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE;

COMMENT ON FUNCTION sumtext_date(date, text, text, boolean) IS
'A date in Russian words; options: case, format, abbrev_year';

CREATE FUNCTION sumtext_date(d text,
    "case" text DEFAULT 'nom',
    "format" text DEFAULT 'words',
    "abbrev_year" boolean DEFAULT false)
RETURNS text
AS 'MODULE_PATHNAME', 'sumtext_date_text_sql'
LANGUAGE C STABLE PARALLEL SAFE;

COMMENT ON FUNCTION sumtext_date(text, text, text, boolean) IS
'A date as the date type reads it, or a month of a year (2026-12) or a day of a month (--12-21, 21.12), in Russian words; options: case, format, abbrev_year';

CREATE FUNCTION sumtext_time(t time,
    "case" text DEFAULT 'nom',
    "no_zero" boolean DEFAULT false,
    "yo" boolean DEFAULT false)
RETURNS text
AS 'MODULE_PATHNAME', 'sumtext_time_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE;

COMMENT ON FUNCTION sumtext_time(time, text, boolean, boolean) IS
'A time of day in Russian words; options: case, no_zero, yo';

CREATE FUNCTION sumtext_parse_cardinal(words text,
    "strict" boolean DEFAULT false)
RETURNS bigint
AS 'MODULE_PATHNAME', 'sumtext_parse_cardinal_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE;

COMMENT ON FUNCTION sumtext_parse_cardinal(text, boolean) IS
'The whole number Russian words say; options: strict';

CREATE FUNCTION sumtext_parse_ordinal(words text,
    "strict" boolean DEFAULT false)
RETURNS bigint
AS 'MODULE_PATHNAME', 'sumtext_parse_ordinal_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE;

COMMENT ON FUNCTION sumtext_parse_ordinal(text, boolean) IS
'The number a Russian ordinal says; options: strict';

CREATE FUNCTION sumtext_parse_money(words text,
    "strict" boolean DEFAULT false,
    OUT amount numeric, OUT currency text)
RETURNS record
AS 'MODULE_PATHNAME', 'sumtext_parse_money_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE;

COMMENT ON FUNCTION sumtext_parse_money(text, boolean) IS
'The amount and currency code Russian words of money say; options: strict';

CREATE FUNCTION sumtext_parse_fraction(words text,
    "strict" boolean DEFAULT false)
RETURNS numeric
AS 'MODULE_PATHNAME', 'sumtext_parse_fraction_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE;

COMMENT ON FUNCTION sumtext_parse_fraction(text, boolean) IS
'The decimal fraction Russian words say; options: strict';

CREATE FUNCTION sumtext_parse_date(words text,
    "strict" boolean DEFAULT false)
RETURNS text
AS 'MODULE_PATHNAME', 'sumtext_parse_date_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE;

COMMENT ON FUNCTION sumtext_parse_date(text, boolean) IS
'The date Russian words say, as 2026-12-21, or a year alone; options: strict';

CREATE FUNCTION sumtext_check(amount numeric, words text,
    "case" text DEFAULT 'nom',
    "currency" text DEFAULT 'RUB',
    "format" text DEFAULT 'accounting',
    "separator" text DEFAULT NULL,
    "capital" boolean DEFAULT NULL,
    "period" boolean DEFAULT NULL,
    "zero_minor" boolean DEFAULT true,
    "negative" text DEFAULT 'refuse',
    "exact" boolean DEFAULT false,
    "yo" boolean DEFAULT false,
    "bare_thousand" boolean DEFAULT false,
    "nul" boolean DEFAULT false,
    "abbrev" boolean DEFAULT false,
    "vat" text DEFAULT NULL)
RETURNS text
AS 'MODULE_PATHNAME', 'sumtext_check_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE;

COMMENT ON FUNCTION sumtext_check(numeric, text, text, text, text, text, boolean, boolean, boolean, text, boolean, boolean, boolean, boolean, boolean, text) IS
'Empty when the words say the amount, else what differs and the correct words; options: case, currency, format, separator, capital, period, zero_minor, negative, exact, yo, bare_thousand, nul, abbrev, vat';
