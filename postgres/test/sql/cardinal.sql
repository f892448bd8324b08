-- Whole numbers in words: cases and genders by every kind of name, the extremes of bigint.
SELECT value, "case", gender, sumtext_cardinal(value, "case", gender)
FROM (VALUES (0::bigint, 'nom', 'm'),
             (1, 'nom', 'f'),
             (2, 'nom', 'n'),
             (21, 'gen', 'm'),
             (1000, 'acc', 'm'),
             (2000, 'dat', 'fem'),
             (215, 'ins', 'masc'),
             (111, 'pre', 'neut'),
             (21, 'родительный', 'm'),
             (21, 'род', 'F'),
             (21, 'Творительный', 'M'),
             (21, 'ТВОР', 'm'),
             (21, 'GEN', 'FEM'),
             (21, 'genitive', 'ж'),
             (21, 'р', 'Женский'),
             (9223372036854775807, 'nom', 'm'),
             (1000000, 'pre', 'm')) AS t(value, "case", gender);

-- The longest texts there are, longer than the first buffer the words are written into.
SELECT "case", sumtext_cardinal(9223372036854775807, "case")
FROM (VALUES ('dat'), ('ins')) AS t("case");

-- The defaults: nominative, masculine, no unit; arguments by name, the reserved word quoted.
SELECT sumtext_cardinal(21), sumtext_cardinal(21, "case" => 'gen'), sumtext_cardinal(2, gender => 'f');

-- An option without a default left NULL is not given; a NULL value, or a NULL for an option
-- with a default, gives NULL.
SELECT sumtext_cardinal(5, unit => NULL) AS no_unit,
       sumtext_cardinal(NULL) IS NULL AS null_value,
       sumtext_cardinal(5, NULL) IS NULL AS null_case,
       sumtext_cardinal(5, 'nom', NULL) AS null_gender,
       sumtext_cardinal(5, animate => NULL) IS NULL AS null_animate;

-- A masculine given explicitly stands against a unit, which has its own gender.
SELECT sumtext_cardinal(1, gender => 'm', unit => 'рубль');

-- The animate accusative, the caller's own noun forms, and masks.
SELECT sumtext_cardinal(2, 'acc', animate => true) AS animate,
       sumtext_cardinal(5, 'dat', noun => 'рублю,рублям,,рублей') AS noun,
       sumtext_cardinal(1, gender => 'ж', noun => 'шт.') AS abbreviation,
       sumtext_cardinal(1234567, mask => '0 000 000;0;_', noun => 'рубль,рубля,рублей') AS mask;
SELECT sumtext_cardinal(5, noun => 'рубль,рубля');
SELECT sumtext_cardinal(1234, mask => '000;0;_');

-- The options may change from row to row at one call site; a unit given on one row and left
-- NULL on the next is given only where it stands.
SELECT n, unit, gender, sumtext_cardinal(n, 'gen', gender, unit => unit)
FROM (VALUES (1::bigint, 'рубль', NULL), (1, NULL, NULL), (1, NULL, 'f'), (1, 'копейка', NULL), (2, 'копейка', NULL),
             (2, NULL, 'n')) AS t(n, unit, gender);

-- Options given as constants are read once for the call site and hold for every row; those
-- that are a PL/pgSQL variable change from call to call of the same expression.
SELECT g, sumtext_cardinal(g, 'dat', 'f') FROM generate_series(1, 3) AS g;
CREATE FUNCTION pg_temp.each_case(n bigint) RETURNS text LANGUAGE plpgsql AS $$
DECLARE
  c text;
  words text := '';
BEGIN
  FOREACH c IN ARRAY ARRAY['nom', 'gen', 'dat', 'ins'] LOOP
    words := words || sumtext_cardinal(n, c) || '; ';
  END LOOP;
  RETURN words;
END $$;
SELECT pg_temp.each_case(2), pg_temp.each_case(21);

-- Any noun by its three forms and gender, or its twelve; the forms need a gender.
SELECT sumtext_cardinal(21, 'ins', 'f', forms => 'упаковка,упаковки,упаковок') = 'двадцатью одной упаковкой' AS box,
       sumtext_cardinal(2, 'acc', 'm', true, forms => 'врач,врача,врачей') = 'двух врачей' AS doctor,
       sumtext_cardinal(1, 'ins', noun_forms => 'путь, пути, пути, путь, путём, пути; пути, путей, путям, пути, путями, путях; m') = 'одним путём' AS way;
SELECT sumtext_cardinal(1, forms => 'упаковка,упаковки,упаковок');
