-- Units from the noun dictionary, after cardinals and ordinals.
-- A noun agrees with the number and sets the gender.
SELECT sumtext_cardinal(21, 'dat', unit => 'рубль');
SELECT value, sumtext_cardinal(value, 'dat', unit => 'рубль') AS dat,
       sumtext_cardinal(value, unit => 'копейка') AS nom_fem
FROM (VALUES (0::bigint), (1), (2), (5), (21), (1000), (2000000)) AS t(value);

-- The ordinal agrees with a dictionary noun as an adjective.
SELECT sumtext_ordinal(21, 'gen', unit => 'день'), sumtext_ordinal(5, 'pre', unit => 'страница');
