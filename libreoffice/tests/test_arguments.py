"""The add-in's reading of its arguments, without LibreOffice: properties over any input
(hypothesis), and the cases that pin down where a reading could go wrong.

    /usr/bin/python3 -m pytest libreoffice/tests/test_arguments.py
"""

import atexit
import datetime
import math
import shutil
import sys
import tempfile
from decimal import Decimal
from pathlib import Path

import pytest
from hypothesis import configuration, given
from hypothesis import settings as hypothesis_settings
from hypothesis import strategies as st

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from sumtext_calc_arguments import (  # noqa: E402
    DATE_AND_TIME, TIME_OF_DAY, Refusal, cell_number, date_serial, date_text, decimal_text, settings, split_items, time_text,
    whole_number)

# Examples are drawn afresh each run, and nothing is written into the source tree.
_HOME = tempfile.mkdtemp(prefix="sumtext-hypothesis-")
atexit.register(shutil.rmtree, _HOME, True)
configuration.set_hypothesis_home_dir(_HOME)
hypothesis_settings.register_profile("sumtext", database=None)
hypothesis_settings.load_profile("sumtext")

NULL_DATE = datetime.date(1899, 12, 30)

names = st.text(alphabet="abcdefghijklmnopqrstuvwxyz_", min_size=1, max_size=12)
# Any value without "=", but for a closing ";", which ends the text.
values = st.text(st.characters(blacklist_characters="=", blacklist_categories=("Cs",)), max_size=20).filter(
    lambda value: not value.rstrip().endswith(";"))


@given(st.lists(st.tuples(names, values), min_size=1, max_size=6))
def test_items_joined_by_semicolons_split_back_whatever_their_values_hold(pairs):
    items = [f"{name}={value}" for name, value in pairs]
    assert split_items(";".join(items)) == items


@given(st.one_of(st.none(), st.text(), st.tuples(st.tuples(st.one_of(st.text(), st.floats())))))
def test_any_options_give_text_pairs_or_a_refusal(options):
    try:
        pairs = settings((("case", "gen"),), options, repr)
    except Refusal:
        return
    assert pairs[0] == ("case", "gen")
    for name, value in pairs:
        assert isinstance(name, str) and isinstance(value, str) and name == name.strip() and name
    assert len({name.casefold() for name, _ in pairs}) == len(pairs)


@given(st.floats(allow_nan=False, allow_infinity=False))
def test_a_number_is_written_out_as_its_fifteen_digits(number):
    text = decimal_text(number, "a number").decode("ascii")
    assert "e" not in text.lower()
    assert Decimal(text) == Decimal(format(number, ".15g"))


@given(st.floats())
def test_a_whole_number_is_never_cut(number):
    try:
        whole = whole_number(number)
    except Refusal:
        assert not math.isfinite(number) or Decimal(format(number, ".15g")) % 1 != 0
        return
    assert Decimal(whole) == Decimal(format(number, ".15g"))


@given(st.floats())
def test_a_date_serial_is_a_day_or_a_refusal(serial):
    try:
        day = datetime.date.fromisoformat(date_text(lambda: NULL_DATE, serial))
    except Refusal:
        return
    assert (day - NULL_DATE).days == math.floor(serial)


@given(st.integers(min_value=-(2**63), max_value=2**63 - 1), st.integers(min_value=0, max_value=6))
def test_a_value_read_back_is_the_cells_number_or_a_refusal(units, decimals):
    value = Decimal(units).scaleb(-decimals)
    try:
        number = cell_number(f"{value} RUB")
    except Refusal:
        assert len(value.normalize().as_tuple().digits) > 15
        return
    assert Decimal(format(number, ".15g")) == value


@given(st.floats(min_value=-115_000, max_value=2_900_000))
def test_a_date_read_back_is_the_serial_it_was_written_from(serial):
    try:
        text = date_text(lambda: NULL_DATE, serial)
    except Refusal:
        assert NULL_DATE + datetime.timedelta(days=math.floor(serial)) < datetime.date(1582, 10, 15)
        return
    assert date_serial(lambda: NULL_DATE, text) == math.floor(serial)


@pytest.mark.parametrize("text, want", [("21", 21.0), ("-0.05", -0.05), ("1234.56 RUB", 1234.56), ("1002 JPY", 1002.0),
                                        ("999999999999999", 999999999999999.0), ("9000000000000000000", 9e18)])
def test_values_read_back_into_a_cell(text, want):
    assert cell_number(text) == want


@pytest.mark.parametrize("reader, text", [
    (cell_number, "9000000000000007"),
    (cell_number, "9223372036854775807"),
    (cell_number, "123456789012345.6"),
    (date_serial, "2026"),
    (date_serial, "1582-10-14"),
])
def test_values_a_cell_cannot_hold_as_they_are_refused(reader, text):
    with pytest.raises(Refusal):
        reader(text) if reader is cell_number else reader(lambda: NULL_DATE, text)


@pytest.mark.parametrize("options, want", [
    ("zero_minor=omit; period=false", (("zero_minor", "omit"), ("period", "false"))),
    ("mask=0 000;0;_; noun=рубль,рубля,рублей", (("mask", "0 000;0;_"), ("noun", "рубль,рубля,рублей"))),
    ("separator= ", (("separator", " "),)),
    (" yo = true ;", (("yo", "true"),)),
    ((("zero_minor=omit", ""), ("a=b;c=d", None)), (("zero_minor", "omit"), ("a", "b;c=d"))),
])
def test_options_read_as_name_value_items(options, want):
    assert settings((), tuple(options) if isinstance(options, tuple) else options, repr) == want


@pytest.mark.parametrize("given_, options", [
    ((("case", "gen"),), "case=dat"),
    ((), "Yo=true; yo=false"),
    ((), "zero_minor"),
    ((), "=omit"),
    ((("case", 2.0),), None),
    ((), 5.0),
])
def test_options_refused(given_, options):
    with pytest.raises(Refusal):
        settings(given_, options, repr)


@pytest.mark.parametrize("number, want", [(3.0000000000000004, 3), (-5.0, -5), (1e15, 10**15), (0.1 * 3 * 10, 3)])
def test_whole_numbers_as_calc_shows_them(number, want):
    assert whole_number(number) == want


@pytest.mark.parametrize("number", [2.5, 1e-7, math.inf, math.nan])
def test_numbers_with_a_fraction_are_refused_as_whole_numbers(number):
    with pytest.raises(Refusal):
        whole_number(number)


@pytest.mark.parametrize("serial, want", [(46377.0, "2026-12-21"), (46377.99, "2026-12-21"), (-1.5, "1899-12-28"),
                                          (0.0, "1899-12-30"), (-115858.0, "1582-10-15")])
def test_date_serials(serial, want):
    assert date_text(lambda: NULL_DATE, serial) == want


# A time serial's time of day from the date and time and the time of day Calc's formatter shows
# for it.
def shown_as(date_and_time, time):
    return lambda code, serial: {DATE_AND_TIME: date_and_time, TIME_OF_DAY: time}[code]


@pytest.mark.parametrize("date_and_time, time, want", [
    ("2026-12-21 17:30:15", "17:30:15", "17:30:15"),
    ("2026-12-21 17:30:00", "17:30:00", "17:30"),
    ("1899-12-30 00:00:00", "00:00:00", "00:00"),
    ("1899-12-31 00:00:00", "23:59:59", "23:59:59"),
    ("-0018-06-19 06:00:00", "06:00:00", "06:00"),
    ("32016-12-21 12:00:59", "12:00:59", "12:00:59"),
])
def test_times_of_day_as_calc_shows_them(date_and_time, time, want):
    assert time_text(shown_as(date_and_time, time), 0.5) == want


@pytest.mark.parametrize("date_and_time, time, value", [
    ("#FMT", "00:00:00", 1e15),
    ("12/21/26 05:30 PM", "17:30:00", 0.5),
    ("2026-12-21 17:30:00", "17:30", 0.5),
    ("2026-12-21 17:30:00", "-06:00:00", 0.5),
    ("2026-12-21 17:30:00", "17:30:00", math.inf),
    ("2026-12-21 17:30:00", "17:30:00", math.nan),
    ("2026-12-21 17:30:00", "17:30:00", None),
    ("2026-12-21 17:30:00", "17:30:00", ((0.5,),)),
])
def test_times_refused(date_and_time, time, value):
    with pytest.raises(Refusal):
        time_text(shown_as(date_and_time, time), value)


def test_a_time_given_as_text_is_taken_as_typed():
    assert time_text(lambda code, serial: pytest.fail("a text has no serial"), "5:07") == "5:07"
