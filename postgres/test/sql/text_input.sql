-- A date and a fraction are also taken as text, for what the date and numeric types cannot
-- hold: a month of a year, a day of a month, a common fraction. A quoted literal reaches the
-- text function now, so every text the date or numeric type reads must give what it gave
-- through that type, under every DateStyle, words or refusal alike.
CREATE FUNCTION pg_temp.outcome(query text) RETURNS text LANGUAGE plpgsql AS $$
DECLARE
  result text;
BEGIN
  EXECUTE query INTO result;
  RETURN result;
EXCEPTION WHEN OTHERS THEN
  RETURN SQLSTATE || ': ' || SQLERRM;
END $$;

-- One text through the date type and as text, under a DateStyle; a text the date type
-- refuses (22007, 22008) never reached the old function.
CREATE FUNCTION pg_temp.dates(style text, t text, c text) RETURNS text LANGUAGE plpgsql AS $$
DECLARE
  as_date text;
  as_text text;
BEGIN
  PERFORM set_config('DateStyle', style, true);
  as_date := pg_temp.outcome(format('SELECT sumtext_date(%L::date, %L)', t, c));
  as_text := pg_temp.outcome(format('SELECT sumtext_date(%L::text, %L)', t, c));
  IF left(as_date, 6) IN ('22007:', '22008:') THEN
    RETURN 'not a date of the type; as text: ' || as_text;
  END IF;
  RETURN CASE WHEN as_date = as_text THEN 'same: ' || as_text ELSE 'DIFFERS: ' || as_date || ' / ' || as_text END;
END $$;

SELECT style, t, pg_temp.dates(style, t, c)
FROM (VALUES ('ISO, MDY'), ('ISO, DMY'), ('German, DMY'), ('SQL, YMD')) AS s(style),
     (VALUES ('2026-12-21', 'gen'), ('21.12.2026', 'nom'), ('01.02.2026', 'nom'), ('12/21/2026', 'nom'),
             ('02/01/2026', 'dat'), ('03.02.01', 'nom'), ('Dec 21 2026', 'ins'), ('21 December 2026', 'pre'),
             ('20261221', 'nom'), ('J2461396', 'nom'), ('epoch', 'nom'), ('  2026-12-21  ', 'acc'),
             ('2000-02-29', 'nom'), ('0001-01-01', 'nom'), ('9999-12-31', 'nom'), ('2026-12-21 BC', 'nom'),
             ('10000-01-01', 'nom'), ('infinity', 'nom'), ('-infinity', 'nom'),
             ('2026-12-21', 'x')) AS v(t, c)
ORDER BY style, t, c;

-- The same for a fraction through the numeric type and as text.
CREATE FUNCTION pg_temp.fractions(t text, c text) RETURNS text LANGUAGE plpgsql AS $$
DECLARE
  as_numeric text := pg_temp.outcome(format('SELECT sumtext_fraction(%L::numeric, %L)', t, c));
  as_text text := pg_temp.outcome(format('SELECT sumtext_fraction(%L::text, %L)', t, c));
BEGIN
  RETURN CASE WHEN as_numeric = as_text THEN 'same: ' || as_text ELSE 'DIFFERS: ' || as_numeric || ' / ' || as_text END;
END $$;

SELECT t, c, pg_temp.fractions(t, c)
FROM (VALUES ('12.50', 'nom'), ('  12.5  ', 'gen'), ('1e3', 'nom'), ('+5', 'dat'), ('.5', 'nom'), ('5.', 'ins'),
             ('-0.05', 'nom'), ('-0', 'nom'), ('0.000001', 'pre'), ('NaN', 'nom'), ('Infinity', 'nom'),
             ('1.1234567', 'nom'), ('9223372036854775808.5', 'nom'), ('1e100', 'nom'), ('abc', 'nom'),
             ('1,5', 'nom'), ('', 'nom'), ('1.5', 'x')) AS v(t, c);

-- What only the text function reads, by a literal or a text column. Months of a year and
-- days of a month.
RESET DateStyle;
SELECT t, "case", format, sumtext_date(t, "case", format)
FROM (VALUES ('2026-12', 'nom', 'words'),
             ('2026-12', 'gen', 'words'),
             ('2026-12', 'dat', 'words'),
             ('2026-12', 'pre', 'words'),
             ('2026-01', 'ins', 'words'),
             ('2026-12', 'pre', 'mixed'),
             ('--12-21', 'nom', 'words'),
             ('--12-21', 'dat', 'words'),
             ('--02-29', 'nom', 'words'),
             ('21.12', 'gen', 'words'),
             ('1.5', 'nom', 'words'),
             ('21.12', 'dat', 'mixed'),
             ('2026', 'nom', 'mixed'),
             ('1999', 'nom', 'words')) AS v(t, "case", format);
SELECT sumtext_date('2026-12', 'pre') AS in_december,
       sumtext_date('2026-12-21', 'gen') AS a_whole_date,
       sumtext_date(date '2026-12-21', 'gen') AS a_date,
       sumtext_date('2026-12', abbrev_year => true) AS abbreviated,
       sumtext_date(NULL::text) IS NULL AS null_text;
-- Common fractions.
SELECT t, "case", sumtext_fraction(t, "case")
FROM (VALUES ('1/2', 'nom'),
             ('2/3', 'nom'),
             ('2/3', 'gen'),
             ('2/3', 'acc'),
             ('2/3', 'dat'),
             ('2/3', 'ins'),
             ('2/3', 'pre'),
             ('5/6', 'nom'),
             ('21/100', 'dat'),
             ('1/2000', 'nom'),
             ('1 1/2', 'nom'),
             ('2 3/4', 'gen'),
             ('-1/3', 'nom')) AS v(t, "case");
SELECT sumtext_fraction('2/3', unit => 'метр') AS of_a_metre,
       sumtext_fraction('3/4', fraction_nouns => true) AS three_quarters,
       sumtext_fraction('1/2', 'ins', fraction_nouns => true) AS a_half,
       sumtext_fraction('1 1/2', with_and => true) AS one_and_a_half,
       sumtext_fraction(12.5) AS a_numeric,
       sumtext_fraction(NULL::text) IS NULL AS null_text;
-- What neither reads is refused with the library's message; a text longer than the library
-- reads is refused by its size.
SELECT query, pg_temp.outcome(query)
FROM (VALUES ($$SELECT sumtext_date('2026-13')$$),
             ($$SELECT sumtext_date('--02-30')$$),
             ($$SELECT sumtext_date('32.12')$$),
             ($$SELECT sumtext_date('2026-02-30')$$),
             ($$SELECT sumtext_date('декабрь')$$),
             ($$SELECT sumtext_date('2026-12', 'x')$$),
             ($$SELECT sumtext_fraction('1/0')$$),
             ($$SELECT sumtext_fraction('2 3/2')$$),
             ($$SELECT sumtext_fraction('1/2/3')$$),
             ($$SELECT sumtext_fraction('-1/2', negative => 'refuse')$$),
             ($$SELECT sumtext_fraction(repeat('1', 70000) || '/2')$$),
             ($$SELECT sumtext_date(repeat('1', 70000))$$)) AS t(query);
