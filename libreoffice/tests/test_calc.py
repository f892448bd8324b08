"""The add-in in a real LibreOffice: sumtext.oxt installed by unopkg into a profile of its
own, a sheet of formulas built through UNO and recalculated, every cell compared with the
library's own answer through the sumtext module the extension carries, every bad argument an
error value, and a saved .ods converted to CSV holding the same texts.

    SUMTEXT_OXT=build/release/libreoffice/sumtext.oxt /usr/bin/python3 -m pytest libreoffice/tests
"""

import csv
import os
import re
import sys
import zipfile
from pathlib import Path

import pytest

sys.path.insert(0, str(Path(__file__).resolve().parent))
import office  # noqa: E402

OXT = Path(os.environ.get("SUMTEXT_OXT", "build/release/libreoffice/sumtext.oxt")).resolve()
sys.path.insert(0, str(OXT.parent / "oxt" / "pythonpath"))
import sumtext  # noqa: E402
from sumtext import _sumtext  # noqa: E402

NOUN_FORMS = "noun_forms=путь, пути, пути, путь, путём, пути; пути, путей, путям, пути, путями, путях; m"


@pytest.fixture(scope="module")
def lo():
    with office.Office(OXT) as running:
        yield running


@pytest.fixture
def document(lo):
    doc = lo.new_document()
    yield doc
    doc.close(True)


def formula_cells(document, formulas, cells=()):
    """The cells of the formulas, put in column A and recalculated; cells are (column, row,
    text) put in first for the formulas to refer to."""
    sheet = document.Sheets.getByIndex(0)
    for column, row, text in cells:
        sheet.getCellByPosition(column, row).setString(text)
    for row, formula in enumerate(formulas):
        sheet.getCellByPosition(0, row).setFormula("=" + formula)
    document.calculateAll()
    return [sheet.getCellByPosition(0, row) for row in range(len(formulas))]


def calculated(document, formulas, cells=()):
    """The text and error code of each formula."""
    return [(cell.getString(), cell.getError()) for cell in formula_cells(document, formulas, cells)]


def values(document, formulas):
    """The number and error code of each formula."""
    return [(cell.getValue(), cell.getError()) for cell in formula_cells(document, formulas)]


# Each formula and the library's answer for the same arguments.
PARITY = [
    ('SUMTEXT.MONEY(1234.56)', lambda: sumtext.money("1234.56")),
    ('SUMTEXT.MONEY(1234.56; "gen")', lambda: sumtext.money("1234.56", case="gen")),
    ('SUMTEXT.MONEY(1234.56; "творительный")', lambda: sumtext.money("1234.56", case="ins")),
    ('SUMTEXT.MONEY(21.21; "dat"; "USD")', lambda: sumtext.money("21.21", case="dat", currency="USD")),
    ('SUMTEXT.MONEY(2.01; ; "EUR"; "words")', lambda: sumtext.money("2.01", currency="EUR", format="words")),
    ('SUMTEXT.MONEY(1000; "acc"; "доллар США")', lambda: sumtext.money("1000", case="acc", currency="USD")),
    ('SUMTEXT.MONEY(85000; ; ; "contract")', lambda: sumtext.money("85000", format="contract")),
    ('SUMTEXT.MONEY(1500.5; "pre"; "JPY")', lambda: sumtext.money("1500.5", case="pre", currency="JPY")),
    ('SUMTEXT.MONEY(1500.499; ; "JPY")', lambda: sumtext.money("1500.50", currency="JPY")),
    ('SUMTEXT.MONEY(1.234; ; ; ; "exact=true")', lambda: sumtext.money("1.23", exact=True)),
    ('SUMTEXT.MONEY(45; ; ; ; "zero_minor=omit; period=false")',
     lambda: sumtext.money("45", zero_minor=False, period=False)),
    ('SUMTEXT.MONEY(-1.5; ; ; ; "negative=minus;")', lambda: sumtext.money("-1.5", negative="minus")),
    ('SUMTEXT.MONEY(85000; ; ; "contract"; "separator= ")', lambda: sumtext.money("85000", format="contract", separator=" ")),
    ('SUMTEXT.MONEY(3.5; ; ; ; "yo=true;capital=false")', lambda: sumtext.money("3.50", yo=True, capital=False)),
    ('SUMTEXT.MONEY("1 234 567,89"; "gen")', lambda: sumtext.money("1 234 567,89", case="gen")),
    ('SUMTEXT.MONEY(1000; ""; ""; ""; "")', lambda: sumtext.money("1000")),
    ('SUMTEXT.CARDINAL(21)', lambda: sumtext.cardinal(21)),
    ('SUMTEXT.CARDINAL(21; "dat"; ; "рубль")', lambda: sumtext.cardinal(21, case="dat", unit="рубль")),
    ('SUMTEXT.CARDINAL(2; "dat"; "f")', lambda: sumtext.cardinal(2, case="dat", gender="f")),
    ('SUMTEXT.CARDINAL(2; "acc"; ; ; "animate=true")', lambda: sumtext.cardinal(2, case="acc", animate=True)),
    ('SUMTEXT.CARDINAL(-5; "gen")', lambda: sumtext.cardinal(-5, case="gen")),
    ('SUMTEXT.CARDINAL(1000000000000; "ins")', lambda: sumtext.cardinal(10**12, case="ins")),
    ('SUMTEXT.CARDINAL(0.1*3*10)', lambda: sumtext.cardinal(3)),
    ('SUMTEXT.CARDINAL(1234567; ; ; ; "mask=0 000 000;0;_; noun=рубль,рубля,рублей")',
     lambda: sumtext.cardinal(1234567, mask="0 000 000;0;_", noun="рубль,рубля,рублей")),
    ('SUMTEXT.ORDINAL(3; ; "f")', lambda: sumtext.ordinal(3, gender="f")),
    ('SUMTEXT.ORDINAL(21; "gen"; ; "день")', lambda: sumtext.ordinal(21, case="gen", unit="день")),
    ('SUMTEXT.ORDINAL(2000; "pre")', lambda: sumtext.ordinal(2000, case="pre")),
    ('SUMTEXT.FRACTION(12.5; ; "процент")', lambda: sumtext.fraction("12.5", unit="процент")),
    ('SUMTEXT.FRACTION("12,50"; "ins")', lambda: sumtext.fraction("12,50", case="ins")),
    ('SUMTEXT.FRACTION(0.1+0.2; "gen")', lambda: sumtext.fraction("0.3", case="gen")),
    ('SUMTEXT.DATE(DATE(2026; 12; 21); "gen")', lambda: sumtext.date("2026-12-21", case="gen")),
    ('SUMTEXT.DATE(DATE(2000; 1; 1) + 0.75)', lambda: sumtext.date("2000-01-01")),
    ('SUMTEXT.DATE("21.12.2026"; "pre")', lambda: sumtext.date("21.12.2026", case="pre")),
    ('SUMTEXT.DATE("2026")', lambda: sumtext.date("2026")),
    ('SUMTEXT.DATE(DATE(2026; 12; 21); "gen"; "mixed")', lambda: sumtext.date("2026-12-21", case="gen", format="mixed")),
    ('SUMTEXT.DATE("2026-12"; "pre"; "Mixed")', lambda: sumtext.date("2026-12", case="pre", format="mixed")),
    ('SUMTEXT.DATE("--12-21"; "dat")', lambda: sumtext.date("--12-21", case="dat")),
    ('SUMTEXT.DATE(DATE(2026; 12; 21) + 0.5; ; ; "abbrev_year=true")',
     lambda: sumtext.date("2026-12-21", abbrev_year=True)),
    ('SUMTEXT.DATE(DATE(2026; 12; 21); ""; ""; "")', lambda: sumtext.date("2026-12-21")),
    ('SUMTEXT.TIME(TIME(17; 30; 0))', lambda: sumtext.time("17:30")),
    ('SUMTEXT.TIME(TIME(17; 30; 15); "dat")', lambda: sumtext.time("17:30:15", case="dat")),
    ('SUMTEXT.TIME(DATE(2026; 12; 21) + TIME(5; 7; 0); "gen")', lambda: sumtext.time("05:07", case="gen")),
    ('SUMTEXT.TIME("5:07:09"; "ins")', lambda: sumtext.time("5:07:09", case="ins")),
    ('SUMTEXT.TIME("17:30:00")', lambda: sumtext.time("17:30:00")),
    ('SUMTEXT.TIME(TIME(17; 0; 0); "acc"; "no_zero=true")', lambda: sumtext.time("17:00", case="acc", no_zero=True)),
    ('SUMTEXT.TIME(TIME(4; 0; 0); "gen"; "yo=true; no_zero=true")',
     lambda: sumtext.time("04:00", case="gen", yo=True, no_zero=True)),
    ('SUMTEXT.TIME(TIME(9; 5; 0); ""; "")', lambda: sumtext.time("09:05")),
]


def test_every_function_gives_the_librarys_text(document):
    got = calculated(document, [formula for formula, _ in PARITY])
    for (formula, want), (text, error) in zip(PARITY, got):
        assert (text, error) == (want(), 0), formula


# The Russian of a few cells, typed from the grammar.
GRAMMAR = [
    ('SUMTEXT.MONEY(1234.56)', "Одна тысяча двести тридцать четыре рубля 56 копеек."),
    ('SUMTEXT.MONEY(0.1 + 0.2; "gen")', "Ноля рублей 30 копеек."),
    ('SUMTEXT.MONEY(2.675)', "Два рубля 68 копеек."),
    ('SUMTEXT.MONEY(75/1000*3)', "Ноль рублей 22 копейки."),
    ('SUMTEXT.CARDINAL(21; "dat"; ; "рубль")', "двадцати одному рублю"),
    ('SUMTEXT.ORDINAL(2; "acc"; ; ; "animate=true")', "второго"),
    ('SUMTEXT.FRACTION(12.5; "gen"; "процент")', "двенадцати целых пяти десятых процента"),
    ('SUMTEXT.DATE(DATE(2026; 12; 21); "gen")', "двадцать первого декабря две тысячи двадцать шестого года"),
    ('SUMTEXT.DATE(DATE(2026; 12; 21); "gen"; "mixed")', "21 декабря 2026 г."),
    ('SUMTEXT.DATE("2026-12"; "pre"; "mixed")', "декабре 2026 г."),
    ('SUMTEXT.DATE(DATE(2026; 12; 21); "pre"; ; "abbrev_year=true")',
     "двадцать первом декабря две тысячи двадцать шестого г."),
    ('SUMTEXT.DATE("2026"; "pre"; ; "abbrev_year=true")', "две тысячи двадцать шестом г."),
    ('SUMTEXT.DATE("--12-21"; "dat")', "двадцать первому декабря"),
    ('SUMTEXT.TIME(TIME(17; 30; 0))', "семнадцать часов тридцать минут"),
    ('SUMTEXT.TIME(DATE(2026; 12; 21) + TIME(17; 30; 0); "dat")', "семнадцати часам тридцати минутам"),
    ('SUMTEXT.TIME(TIME(21; 21; 21); "gen")', "двадцати одного часа двадцати одной минуты двадцати одной секунды"),
    ('SUMTEXT.TIME(TIME(2; 2; 0); "ins")', "двумя часами двумя минутами"),
    ('SUMTEXT.TIME(TIME(17; 0; 0); "acc"; "no_zero=true")', "семнадцать часов"),
    ('SUMTEXT.TIME(TIME(4; 3; 0); "gen"; "yo=true")', "четырёх часов трёх минут"),
    ('SUMTEXT.TIME(-0.25)', "восемнадцать часов ноль минут"),
    ('SUMTEXT.TIME(0)', "ноль часов ноль минут"),
    ('SUMTEXT.TIME("24:00")', "двадцать четыре часа ноль минут"),
    ('SUMTEXT.TIME("17:30:00")', "семнадцать часов тридцать минут ноль секунд"),
]


def test_cells_read_as_russian(document):
    got = calculated(document, [formula for formula, _ in GRAMMAR])
    for (formula, want), (text, error) in zip(GRAMMAR, got):
        assert (text, error) == (want, 0), formula


# Doubles near a half cent, whose rounding a reading other than the cell's display gets wrong:
# 3*0.075 is 0.22499999999999998 and shown as 0.22, 2.675 is a little less and shown as 2.68.
SHOWN = ["75/1000*3", "485*0.001+1", "0.1+0.2", "2.675", "1.005", "1234.565", "0.125", "0.135", "1E15/3",
         "8.345", "-0.005", "1/3", "99999.995"]


def test_an_amount_is_read_as_calc_shows_it_to_two_decimals(document):
    formulas = [f'TEXT({x}; "0.00")' for x in SHOWN] + [f'SUMTEXT.MONEY({x}; ; ; ; "negative=minus")' for x in SHOWN]
    got = calculated(document, formulas)
    for x, (shown, _), (text, error) in zip(SHOWN, got, got[len(SHOWN):]):
        assert (text, error) == (sumtext.money(shown, negative="minus"), 0), f"{x} shown as {shown}"


# Time serials whose time of day a reading other than the cell's display gets wrong: the
# fraction of a day of a date and time, a second Calc cuts rather than rounds (0.999999999 is
# 23:59:59, where a date and time rounds it to the next day), a double a hair below a whole
# second that Calc shows as that second (1/3 is 28799.999... seconds, shown 08:00:00), a date
# and time before the null date (-0.25 is 18:00 of the day before).
TIMES = ["TIME(17; 30; 15)", "DATE(2026; 12; 21) + TIME(17; 30; 15)", "17.5/24", "1/3", "2/3", "0.999999999",
         "1 - 1E-12", "-0.25", "-700000.75", "0.1 + 0.2", "TIME(0; 0; 1)*7", "TIMEVALUE(\"05:07:59\")", "0.7",
         "100000 + TIME(13; 13; 13)", "11000000.5", "46377 + 59/1440"]


def test_a_time_is_read_as_calc_shows_it_to_the_second(document):
    formulas = [f'TEXT({x}; "HH:MM:SS")' for x in TIMES] + [f'SUMTEXT.TIME({x}; "gen")' for x in TIMES]
    got = calculated(document, formulas)
    for x, (shown, _), (text, error) in zip(TIMES, got, got[len(TIMES):]):
        # The seconds are written only when they are not 00, as a time of 17:30 has none.
        assert (text, error) == (sumtext.time(shown.removesuffix(":00"), case="gen"), 0), f"{x} shown as {shown}"


# Each option of the table of the date and the time, with its example and with its default:
# given by its own argument where the function has one, and among the options; each cell the
# library's text of the same input with that option.
TABLE_FUNCTIONS = [
    ("SUMTEXT.DATE", "DATE(2026; 12; 21)", _sumtext.DATE, "2026-12-21", ("case", "format")),
    ("SUMTEXT.TIME", "TIME(4; 0; 15)", _sumtext.TIME, "04:00:15", ("case",)),
]


def table_cases():
    for function, argument, conversion, value, own in TABLE_FUNCTIONS:
        for name, _, default, example, _ in _sumtext.options(conversion):
            for setting in (example, default):
                want = _sumtext.convert(conversion, value, ((name, setting),))
                yield f'{function}({argument}; {"; " * len(own)}"{name}={setting}")', want
                if name in own:
                    arguments = ["" for _ in own]
                    arguments[own.index(name)] = f'"{setting}"'
                    yield f'{function}({argument}; {"; ".join(arguments)})', want


def test_every_option_of_the_date_and_the_time_is_taken_as_the_library_takes_it(document):
    cases = list(table_cases())
    got = calculated(document, [formula for formula, _ in cases])
    for (formula, want), (text, error) in zip(cases, got):
        assert (text, error) == (want, 0), formula


def test_options_come_from_a_range_one_item_a_cell(document):
    cells = [(1, 0, "zero_minor=omit"), (2, 0, "period=false"), (1, 1, NOUN_FORMS)]
    got = calculated(document, ['SUMTEXT.MONEY(45; ; ; ; B1:D1)', 'SUMTEXT.CARDINAL(5; "dat"; ; ; B2)'], cells)
    assert got == [(sumtext.money("45", zero_minor=False, period=False), 0),
                   (sumtext.cardinal(5, case="dat", noun_forms=NOUN_FORMS.partition("=")[2]), 0)]


def test_a_date_serial_counts_from_the_documents_null_date(document):
    null = document.NullDate
    null.Year, null.Month, null.Day = 1904, 1, 1
    document.NullDate = null
    sheet = document.Sheets.getByIndex(0)
    sheet.getCellByPosition(1, 0).setValue(0)
    assert calculated(document, ['SUMTEXT.DATE(B1)', 'SUMTEXT.DATE(DATE(2026; 12; 21))']) == [
        (sumtext.date("1904-01-01"), 0), (sumtext.date("2026-12-21"), 0)]


# Words read back into a cell, and the number typed from the grammar, or the Calc expression
# that gives the same number.
PARSED = [
    ('SUMTEXT.PARSE("двадцати одного рубля")', "21"),
    ('SUMTEXT.PARSE("минус пяти"; ""; "")', "-5"),
    ('SUMTEXT.PARSE("два тысячи")', "2000"),
    ('SUMTEXT.PARSE("девять квинтиллионов")', "9E18"),
    ('SUMTEXT.PARSE("девятьсот девяносто девять триллионов девятьсот девяносто девять миллиардов девятьсот '
     'девяносто девять миллионов девятьсот девяносто девять тысяч девятьсот девяносто девять")', "999999999999999"),
    ('SUMTEXT.PARSE("двадцать первого"; "ordinal")', "21"),
    ('SUMTEXT.PARSE("двухтысячного"; "Ordinal")', "2000"),
    ('SUMTEXT.PARSE("тысяча девятьсот девяносто девятом году"; "ordinal")', "1999"),
    ('SUMTEXT.PARSE("Одна тысяча двести тридцать четыре рубля 56 копеек."; "money")', "1234.56"),
    ('SUMTEXT.PARSE("1 234 (одна тысяча двести тридцать четыре) доллара США 05 центов"; "money")', "1234.05"),
    ('SUMTEXT.PARSE("Одна тысяча две иены."; "money")', "1002"),
    ('SUMTEXT.PARSE("Минус сорок пять рублей 00 копеек."; "money")', "-45"),
    ('SUMTEXT.PARSE("двенадцать целых пять десятых процента"; "fraction")', "12.5"),
    ('SUMTEXT.PARSE("минус пять сотых"; "fraction")', "-0.05"),
    ('SUMTEXT.PARSE("двадцать первого декабря две тысячи двадцать шестого года"; "date")', "DATE(2026; 12; 21)"),
    ('SUMTEXT.PARSE("пятнадцатое октября тысяча пятьсот восемьдесят второго года"; "date")', "DATE(1582; 10; 15)"),
    ('SUMTEXT.PARSE("двадцать девятое февраля две тысячи двадцать четвёртого года"; "date")', "DATE(2024; 2; 29)"),
]

# Every writer's words read back by PARSE give the number written.
WRITTEN_BACK = [
    ('SUMTEXT.PARSE(SUMTEXT.CARDINAL(1234567; "ins"; "f"))', "1234567"),
    ('SUMTEXT.PARSE(SUMTEXT.CARDINAL(-21; "dat"; ; "студент"))', "-21"),
    ('SUMTEXT.PARSE(SUMTEXT.ORDINAL(2026; "pre"; ; "год"); "ordinal")', "2026"),
    ('SUMTEXT.PARSE(SUMTEXT.MONEY(1234.56; "gen"); "money")', "1234.56"),
    ('SUMTEXT.PARSE(SUMTEXT.MONEY(0.1 + 0.2; "dat"; "EUR"; "words"); "money")', "0.3"),
    ('SUMTEXT.PARSE(SUMTEXT.MONEY(85000.07; ; "USD"; "contract"); "money")', "85000.07"),
    ('SUMTEXT.PARSE(SUMTEXT.FRACTION(3.14159; "ins"; "процент"); "fraction")', "3.14159"),
    ('SUMTEXT.PARSE(SUMTEXT.DATE(DATE(1945; 5; 9); "gen"); "date")', "DATE(1945; 5; 9)"),
]


@pytest.mark.parametrize("table", [PARSED, WRITTEN_BACK], ids=["typed", "written"])
def test_words_read_back_into_the_number_they_say(document, table):
    got = values(document, [formula for formula, _ in table] + [want for _, want in table])
    for (formula, want), read, expected in zip(table, got, got[len(table):]):
        assert read == expected and read[1] == 0, f"{formula}: want {want}"


def test_a_date_read_back_counts_from_the_documents_null_date(document):
    null = document.NullDate
    null.Year, null.Month, null.Day = 1904, 1, 1
    document.NullDate = null
    assert values(document, ['SUMTEXT.PARSE("первое января тысяча девятьсот четвёртого года"; "date")',
                             'SUMTEXT.PARSE("второе января тысяча девятьсот четвёртого года"; "date")']) == [
        (0, 0), (1, 0)]


# An amount checked against its words: an empty text when they say it, else what differs and
# the right words, typed from the grammar.
CHECKED = [
    ('SUMTEXT.CHECK(1234.56; "Одна тысяча двести тридцать четыре рубля 56 копеек.")', ""),
    ('SUMTEXT.CHECK(0.1 + 0.2; "Ноль рублей 30 копеек.")', ""),
    ('SUMTEXT.CHECK(75/1000*3; "Ноль рублей 22 копейки.")', ""),
    ('SUMTEXT.CHECK("1 234,56"; "Одна тысяча двести тридцать четыре рубля 56 копеек.")', ""),
    ('SUMTEXT.CHECK(21; "Двадцати одного рубля 00 копеек."; "gen")', ""),
    ('SUMTEXT.CHECK(2.01; "Два доллара США 01 цент."; ; "USD")', ""),
    ('SUMTEXT.CHECK("2.01 USD"; "Два доллара США 01 цент.")', ""),
    ('SUMTEXT.CHECK(1500.5; "Одна тысяча пятьсот одна иена."; ; "JPY")', ""),
    ('SUMTEXT.CHECK(45; "Сорок пять рублей"; ; ; "zero_minor=omit")', ""),
    ('SUMTEXT.CHECK(-5; "Минус пять рублей 00 копеек."; ; ; "negative=minus")', ""),
    ('SUMTEXT.CHECK(1234.56; "Одна тысяча двести тридцать четыре рубля 65 копеек.")',
     "the minor units differ: the words say 65, the amount has 56; "
     "in words: Одна тысяча двести тридцать четыре рубля 56 копеек."),
    ('SUMTEXT.CHECK(21; "Двадцати одного рубля 00 копеек.")',
     "the words are not in the nominative case; in words: Двадцать один рубль 00 копеек."),
    ('SUMTEXT.CHECK(5; "пять кошек")',
     "'пять кошек': 'кошек' is not the unit of a currency; in words: Пять рублей 00 копеек."),
]


def test_an_amount_is_checked_against_its_words(document):
    got = calculated(document, [formula for formula, _ in CHECKED])
    for (formula, want), (text, error) in zip(CHECKED, got):
        assert (text, error) == (want, 0), formula


# Arguments the add-in or the library refuses: each cell an error value, never a text.
REFUSED = [
    'SUMTEXT.MONEY()',
    'SUMTEXT.MONEY("12a")',
    'SUMTEXT.MONEY(-5)',
    'SUMTEXT.MONEY(1E20)',
    'SUMTEXT.MONEY(1; "genitiv")',
    'SUMTEXT.MONEY(1; 2)',
    'SUMTEXT.MONEY(1; ; "XXX")',
    'SUMTEXT.MONEY(1; ; ; "bogus")',
    'SUMTEXT.MONEY(1; ; ; ; "zero_minor")',
    'SUMTEXT.MONEY(1; ; ; ; "size=2")',
    'SUMTEXT.MONEY(1; ; ; ; "period=perhaps")',
    'SUMTEXT.MONEY(1; "gen"; ; ; "case=dat")',
    'SUMTEXT.MONEY(1; ; ; ; "=omit")',
    'SUMTEXT.MONEY(1; ; ; ; 5)',
    'SUMTEXT.MONEY("1,234"; ; ; ; "exact=true")',
    'SUMTEXT.CARDINAL()',
    'SUMTEXT.CARDINAL(2.5)',
    'SUMTEXT.CARDINAL("12")',
    'SUMTEXT.CARDINAL(1E19)',
    'SUMTEXT.CARDINAL(1; ; "m"; "рубль")',
    'SUMTEXT.CARDINAL(1; ; "x")',
    'SUMTEXT.CARDINAL(1; ; ; "нетслова")',
    'SUMTEXT.CARDINAL(-1; ; ; ; "negative=refuse")',
    'SUMTEXT.ORDINAL(-1)',
    'SUMTEXT.ORDINAL(1.5)',
    'SUMTEXT.FRACTION(0.1234567)',
    'SUMTEXT.FRACTION("1,2,3")',
    'SUMTEXT.FRACTION(1; ; "нетслова")',
    'SUMTEXT.DATE("2026-13-01")',
    'SUMTEXT.DATE("завтра")',
    'SUMTEXT.DATE(DATE(2026; 1; 1); "x")',
    'SUMTEXT.DATE(DATE(1582; 10; 15) - 1)',
    'SUMTEXT.DATE(DATE(2026; 1; 1); ; "long")',
    'SUMTEXT.DATE(DATE(2026; 1; 1); ; 1)',
    'SUMTEXT.DATE(DATE(2026; 1; 1); ; "mixed"; "format=words")',
    'SUMTEXT.DATE(DATE(2026; 1; 1); "gen"; ; "Case=dat")',
    'SUMTEXT.DATE(DATE(2026; 1; 1); ; ; "abbrev_year=perhaps")',
    'SUMTEXT.DATE(DATE(2026; 1; 1); ; ; "no_zero=true")',
    'SUMTEXT.DATE(DATE(2026; 1; 1); ; ; 5)',
    'SUMTEXT.DATE("2026-02-30"; ; "mixed")',
    'SUMTEXT.TIME()',
    'SUMTEXT.TIME("17.30")',
    'SUMTEXT.TIME("17:5")',
    'SUMTEXT.TIME("17:60")',
    'SUMTEXT.TIME("24:01")',
    'SUMTEXT.TIME("25:00")',
    'SUMTEXT.TIME(1E15)',
    'SUMTEXT.TIME(-1E8)',
    'SUMTEXT.TIME(0.5; "x")',
    'SUMTEXT.TIME(0.5; 2)',
    'SUMTEXT.TIME(0.5; ; "no_zero=perhaps")',
    'SUMTEXT.TIME(0.5; ; "format=mixed")',
    'SUMTEXT.TIME(0.5; "gen"; "case=dat")',
    'SUMTEXT.TIME(0.5; ; "no_zero")',
    'SUMTEXT.TIME(0.5; ; 5)',
    'SUMTEXT.PARSE()',
    'SUMTEXT.PARSE(21)',
    'SUMTEXT.PARSE(B1)',
    'SUMTEXT.PARSE("двадцать одного два")',
    'SUMTEXT.PARSE("пять"; "money")',
    'SUMTEXT.PARSE("пять"; "kardinal")',
    'SUMTEXT.PARSE("пять"; 1)',
    'SUMTEXT.PARSE("два тысячи"; ; "strict=true")',
    'SUMTEXT.PARSE("пять"; ; "strikt=true")',
    'SUMTEXT.PARSE("пять"; ; "strict=perhaps")',
    'SUMTEXT.PARSE("девять квадриллионов семь")',
    'SUMTEXT.PARSE("девять квинтиллионов триста квадриллионов")',
    'SUMTEXT.PARSE("девять квадриллионов рублей 01 копейка"; "money")',
    'SUMTEXT.PARSE("двенадцать целых пять десятых"; "cardinal")',
    'SUMTEXT.PARSE("тысяча девятьсот девяносто девятом году"; "date")',
    'SUMTEXT.PARSE("тридцатого февраля две тысячи двадцать шестого года"; "date")',
    'SUMTEXT.PARSE("четырнадцатое октября тысяча пятьсот восемьдесят второго года"; "date")',
    'SUMTEXT.CHECK()',
    'SUMTEXT.CHECK(5)',
    'SUMTEXT.CHECK(5; 5)',
    'SUMTEXT.CHECK("12a"; "Пять рублей")',
    'SUMTEXT.CHECK(-5; "Минус пять рублей 00 копеек.")',
    'SUMTEXT.CHECK(5; "Пять рублей"; ; "XXX")',
    'SUMTEXT.CHECK(5; "Пять рублей"; "genitiv")',
    'SUMTEXT.CHECK(5; "Пять рублей"; ; ; "size=2")',
]


def test_a_bad_argument_is_an_error_value(document):
    got = calculated(document, REFUSED)
    for formula, (text, error) in zip(REFUSED, got):
        assert error != 0, f"{formula} gave {text!r}"


@pytest.fixture(scope="module")
def lo_ru():
    with office.Office(OXT, ui_locale="ru-RU") as running:
        yield running


def wizard_entries(lo, names):
    """The Function Wizard's entries of the functions of these names, as Calc lists them."""
    descriptions = lo.context.ServiceManager.createInstanceWithContext(
        "com.sun.star.sheet.FunctionDescriptions", lo.context)
    entries = {}
    for i in range(descriptions.getCount()):
        entry = {item.Name: item.Value for item in descriptions.getByIndex(i)}
        if entry["Name"] in names:
            entries[entry["Name"]] = entry
    return entries


WIZARD = {
    "en-US": {"SUMTEXT.MONEY": ["amount", "case", "currency", "format", "options"],
              "SUMTEXT.CARDINAL": ["number", "case", "gender", "unit", "options"],
              "SUMTEXT.ORDINAL": ["number", "case", "gender", "unit", "options"],
              "SUMTEXT.FRACTION": ["number", "case", "unit", "options"],
              "SUMTEXT.DATE": ["date", "case", "format", "options"],
              "SUMTEXT.TIME": ["time", "case", "options"],
              "SUMTEXT.PARSE": ["words", "kind", "options"],
              "SUMTEXT.CHECK": ["amount", "words", "case", "currency", "options"]},
    "ru-RU": {"СУММАПРОПИСЬЮ": ["сумма", "падеж", "валюта", "вид", "параметры"],
              "ЧИСЛОПРОПИСЬЮ": ["число", "падеж", "род", "единица", "параметры"],
              "ПОРЯДКОВЫЙПРОПИСЬЮ": ["число", "падеж", "род", "единица", "параметры"],
              "ДРОБЬПРОПИСЬЮ": ["число", "падеж", "единица", "параметры"],
              "ДАТАПРОПИСЬЮ": ["дата", "падеж", "вид", "параметры"],
              "ВРЕМЯПРОПИСЬЮ": ["время", "падеж", "параметры"],
              "ЧИСЛОИЗПРОПИСИ": ["слова", "вид", "параметры"],
              "ПРОВЕРКАПРОПИСИ": ["сумма", "слова", "падеж", "валюта", "параметры"]},
}


@pytest.mark.parametrize("language", ["en-US", "ru-RU"])
def test_the_function_wizard_describes_every_function_and_argument(language, request):
    running = request.getfixturevalue("lo" if language == "en-US" else "lo_ru")
    want = WIZARD[language]
    entries = wizard_entries(running, want)
    assert {name: [argument.Name for argument in entry["Arguments"]] for name, entry in entries.items()} == want
    for name, entry in entries.items():
        texts = [entry["Description"]] + [argument.Description for argument in entry["Arguments"]]
        assert all(texts), name
        # Each text opens in the wizard's language.
        assert {"А" <= text[0] <= "Я" for text in texts} == {language == "ru-RU"}, name
        assert all(argument.IsOptional for argument in entry["Arguments"][1:]), name


# Formulas as a Russian user types them: the functions' Russian names, a decimal comma.
RUSSIAN_FORMULAS = [
    ('=СУММАПРОПИСЬЮ(1234,56;"род")', lambda: sumtext.money("1234.56", case="gen")),
    ('=ЧИСЛОПРОПИСЬЮ(21;"дат";;"рубль")', lambda: sumtext.cardinal(21, case="dat", unit="рубль")),
    ('=ПОРЯДКОВЫЙПРОПИСЬЮ(3;;"ж")', lambda: sumtext.ordinal(3, gender="f")),
    ('=ДРОБЬПРОПИСЬЮ(12,5;;"процент")', lambda: sumtext.fraction("12.5", unit="процент")),
    ('=ДАТАПРОПИСЬЮ(ДАТА(2026;12;21);"род")', lambda: sumtext.date("2026-12-21", case="gen")),
    ('=ДАТАПРОПИСЬЮ(ДАТА(2026;12;21);"род";"mixed")', lambda: sumtext.date("2026-12-21", case="gen", format="mixed")),
    ('=ВРЕМЯПРОПИСЬЮ(ВРЕМЯ(17;30;0);"дат")', lambda: sumtext.time("17:30", case="dat")),
    ('=ВРЕМЯПРОПИСЬЮ("17:00";"вин";"no_zero=true")', lambda: sumtext.time("17:00", case="acc", no_zero=True)),
    ('=ЧИСЛОИЗПРОПИСИ("двенадцать целых пять десятых";"fraction")', lambda: "12,5"),
    ('=ПРОВЕРКАПРОПИСИ(1234,56;"Одна тысяча двести тридцать четыре рубля 56 копеек.")', lambda: ""),
]


def test_the_russian_names_work_in_a_russian_calc(lo_ru):
    document = lo_ru.new_document()
    sheet = document.Sheets.getByIndex(0)
    for row, (formula, _) in enumerate(RUSSIAN_FORMULAS):
        sheet.getCellByPosition(0, row).FormulaLocal = formula
    document.calculateAll()
    got = [(sheet.getCellByPosition(0, row).getString(), sheet.getCellByPosition(0, row).getError())
           for row in range(len(RUSSIAN_FORMULAS))]
    document.close(True)
    assert got == [(want(), 0) for _, want in RUSSIAN_FORMULAS]


PAGE = Path(__file__).resolve().parents[2] / "docs" / "spreadsheet.md"


def page_examples(english):
    """The rows `=FORMULA` | cell of the page's tables whose formula names the functions in
    English (or in Russian): the formula, and the cell's text, where (empty) is an empty text
    and a date serial is its number before ", ... as a date"."""
    rows = re.findall(r"^\| `(=[^`]+)` \| (.*) \|$", PAGE.read_text(encoding="utf-8"), re.MULTILINE)
    for formula, cell in rows:
        if formula.startswith("=SUMTEXT.") == english:
            if cell.endswith(" as a date"):
                cell = cell.partition(", ")[0]
            yield formula, "" if cell == "(empty)" else cell


@pytest.mark.parametrize("language", ["en-US", "ru-RU"])
def test_the_pages_examples_give_the_cells_it_shows(language, request):
    running = request.getfixturevalue("lo" if language == "en-US" else "lo_ru")
    examples = list(page_examples(language == "en-US"))
    document = running.new_document()
    sheet = document.Sheets.getByIndex(0)
    for row, (formula, _) in enumerate(examples):
        sheet.getCellByPosition(0, row).FormulaLocal = formula
    document.calculateAll()
    got = [sheet.getCellByPosition(0, row).getString() for row in range(len(examples))]
    document.close(True)
    assert examples and got == [cell for _, cell in examples]


# A document loaded by the conversion is calculated afresh, not shown with the results it was
# saved with.
RECALCULATE_ON_LOAD = (("/org.openoffice.Office.Calc/Formula/Load", "ODFRecalcMode", 0),)


def stale(ods):
    """The .ods with every saved result of its formulas replaced, so that only a conversion
    that calculates them again writes the right texts."""
    with zipfile.ZipFile(ods) as source:
        members = [(info, source.read(info)) for info in source.infolist()]
    with zipfile.ZipFile(ods, "w") as target:
        for info, data in members:
            if info.filename == "content.xml":
                text = re.sub(r'office:string-value="[^"]*"', 'office:string-value="stale"', data.decode("utf-8"))
                data = re.sub(r"<text:p>[^<]*</text:p>", "<text:p>stale</text:p>", text).encode("utf-8")
            target.writestr(info, data)


def test_a_saved_sheet_converts_to_csv_with_the_same_texts(tmp_path):
    formulas = [formula for formula, _ in PARITY]
    with office.Office(OXT, settings=RECALCULATE_ON_LOAD) as running:
        document = running.new_document()
        got = calculated(document, formulas)
        document.storeToURL(office.uno.systemPathToFileUrl(str(tmp_path / "sheet.ods")),
                            office.properties(FilterName="calc8"))
        document.close(True)
        running.end()
        stale(tmp_path / "sheet.ods")
        running.convert(tmp_path / "sheet.ods", 'csv:Text - txt - csv (StarCalc):44,34,76', tmp_path)
    with open(tmp_path / "sheet.csv", encoding="utf-8", newline="") as file:
        rows = [row[0] for row in csv.reader(file)]
    assert rows == [want() for _, want in PARITY]
    assert [text for text, _ in got] == rows
