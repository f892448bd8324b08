-- Plural-only nouns counted and ordered, collective numerals, «полтора», the time of day and
-- the mixed layout of dates, through the same options as every front.
SELECT sumtext_cardinal(2, unit => 'сутки') AS two_days,
       sumtext_cardinal(2, 'gen', unit => 'сутки') AS of_two_days,
       sumtext_cardinal(3, unit => 'сотрудник', collective => true) AS three_employees,
       sumtext_cardinal(2, 'dat', unit => 'неделя', "both" => true) AS both_weeks,
       sumtext_cardinal(1500, unit => 'рубль', half => true) AS one_and_a_half_thousand;
SELECT sumtext_ordinal(1, unit => 'сутки') AS first_day,
       sumtext_ordinal(2, 'gen', unit => 'сутки') AS of_the_second_day,
       sumtext_ordinal(3, 'ins', unit => 'сутки') AS the_third_day,
       sumtext_ordinal(1, 'pre', unit => 'каникулы') AS first_holidays;
SELECT sumtext_fraction(1.5, unit => 'рубль', half => true) AS one_and_a_half,
       sumtext_fraction(1.5, 'gen', 'процент', half => true) AS of_one_and_a_half,
       sumtext_fraction(2.5, unit => 'час', half => true) AS two_and_a_half;
SELECT t, "case", sumtext_time(t, "case")
FROM (VALUES ('17:30'::time, 'nom'),
             ('17:30', 'dat'),
             ('05:07', 'nom'),
             ('17:30:15', 'gen'),
             ('00:00', 'nom'),
             ('24:00', 'nom')) AS v(t, "case");
SELECT sumtext_time('17:00', 'acc', no_zero => true) AS at_five_pm,
       sumtext_time(NULL) IS NULL AS null_time;
SELECT sumtext_time('17:30:15.5');
SELECT sumtext_date('2026-12-21', format => 'mixed') AS mixed,
       sumtext_date('2026-12-21', 'dat', format => 'mixed') AS mixed_dative,
       sumtext_date('2026-12-21', abbrev_year => true) AS abbreviated;
SELECT sumtext_cardinal(22, unit => 'сутки');
