-- Ordinals by case, gender and animacy.
SELECT value, "case", gender, animate, sumtext_ordinal(value, "case", gender, animate)
FROM (VALUES (1::bigint, 'nom', 'm', false),
             (3, 'nom', 'f', false),
             (3, 'nom', 'n', false),
             (21, 'nom', 'm', false),
             (2, 'acc', 'm', false),
             (2, 'acc', 'm', true),
             (2, 'acc', 'f', true),
             (1001, 'gen', 'm', false),
             (21000, 'nom', 'm', false),
             (1001000, 'nom', 'm', false),
             (40, 'pre', 'f', false),
             (0, 'ins', 'm', false)) AS t(value, "case", gender, animate);

SELECT sumtext_ordinal(3), sumtext_ordinal(3, gender => 'f'), sumtext_ordinal(2, 'acc', animate => true);

SELECT sumtext_ordinal(5, unit => NULL) AS no_unit,
       sumtext_ordinal(NULL) IS NULL AS null_value,
       sumtext_ordinal(5, 'nom', 'm', NULL) IS NULL AS null_animate;
