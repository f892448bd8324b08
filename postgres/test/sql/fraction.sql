-- Decimal fractions, read as the numeric stores them: its trailing zeros count.
SELECT value, "case", sumtext_fraction(value, "case")
FROM (VALUES (12.5::numeric, 'nom'),
             (12.50, 'nom'),
             (12.5, 'gen'),
             (12.5, 'ins'),
             (1.1, 'dat'),
             (12.5, 'pre'),
             (0.1, 'nom'),
             (2.25, 'nom'),
             (0.000001, 'nom'),
             (1000000.123456, 'nom'),
             (5, 'nom'),
             (21.0, 'nom')) AS t(value, "case");

-- A noun after a fraction is in the genitive singular; after a whole number it agrees.
SELECT value, "case", sumtext_fraction(value, "case", 'процент')
FROM (VALUES (0.1::numeric, 'nom'), (12.5, 'nom'), (12.5, 'gen'), (5, 'nom'), (21, 'dat'))
  AS t(value, "case");

SELECT sumtext_fraction(1.5, unit => NULL) AS no_unit,
       sumtext_fraction(NULL) IS NULL AS null_value,
       sumtext_fraction(1.5, NULL) IS NULL AS null_case;
