-- Dates: the day a neuter ordinal in the case, the month and the year in the genitive,
-- whatever the DateStyle of the session.
SET DateStyle = 'German, DMY';
SELECT d, "case", sumtext_date(d, "case")
FROM (VALUES ('2026-12-21'::date, 'nom'),
             ('2026-12-21', 'gen'),
             ('2026-12-21', 'dat'),
             ('2026-12-21', 'ins'),
             ('2026-12-21', 'pre'),
             ('2026-01-01', 'nom'),
             ('2000-02-29', 'acc'),
             ('1999-03-02', 'nom'),
             ('2001-05-03', 'gen'),
             ('2100-11-30', 'nom'),
             ('1000-07-31', 'nom'),
             ('0001-01-01', 'nom'),
             ('9999-12-31', 'nom')) AS t(d, "case");
RESET DateStyle;
SELECT sumtext_date('2026-12-21'), sumtext_date(NULL) IS NULL AS null_date;
