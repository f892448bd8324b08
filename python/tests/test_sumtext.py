"""The Python package over the installed library: texts, names, amounts and errors."""

import ctypes
import datetime
import doctest
import inspect
import os
import random
import re
import threading
from decimal import Decimal
from pathlib import Path
from typing import Dict

import pytest

import sumtext


_WAY = "путь, пути, пути, путь, путём, пути; пути, путей, путям, пути, путями, путях; m"


@pytest.mark.parametrize(
    "call, want",
    [
        (lambda: sumtext.cardinal(21, case="gen", unit="рубль"), "двадцати одного рубля"),
        (lambda: sumtext.cardinal(0), "ноль"),
        (lambda: sumtext.cardinal(2**63 - 1, case="ins").split()[:3], ["девятью", "квинтиллионами", "двумястами"]),
        (lambda: sumtext.cardinal(2, case="acc", animate=True), "двух"),
        (lambda: sumtext.cardinal(21, unit="копейка"), "двадцать одна копейка"),
        (lambda: sumtext.cardinal(5, case="pre", unit="Рабочий день"), "пяти рабочих днях"),
        (lambda: sumtext.ordinal(3, gender="f"), "третья"),
        (lambda: sumtext.ordinal(21, case="pre", gender="n"), "двадцать первом"),
        (lambda: sumtext.ordinal(2, case="acc", animate=True), "второго"),
        (lambda: sumtext.ordinal(2, case="acc"), "второй"),
        (lambda: sumtext.ordinal(5, case="pre", unit="страница"), "пятой странице"),
        (lambda: sumtext.money(Decimal("1234.56"), case="ins"),
         "Одной тысячей двумястами тридцатью четырьмя рублями 56 копейками."),
        (lambda: sumtext.money("2,01", case="dat", format="words"), "Двум рублям одной копейке."),
        (lambda: sumtext.money("85000", format="contract", separator=" "),
         "85 000 (восемьдесят пять тысяч) рублей 00 копеек"),
        (lambda: sumtext.money("85000", format="contract"), "85\u00a0000 (восемьдесят пять тысяч) рублей 00 копеек"),
        (lambda: sumtext.money("85000", format="contract", separator="\u202f"),
         "85\u202f000 (восемьдесят пять тысяч) рублей 00 копеек"),
        (lambda: sumtext.cardinal(5, noun="м²,м²,м²"), "пять м²"),
        (lambda: sumtext.money(5, format="contract", period=True), "5 (пять) рублей 00 копеек."),
        (lambda: sumtext.money(45, capital=False, period=False, zero_minor=False), "сорок пять рублей"),
        (lambda: sumtext.money(2, currency="белорусский рубль"), "Два белорусских рубля 00 копеек."),
        (lambda: sumtext.money("21", case="dat", currency="uah"), "Двадцати одной гривне 00 копеек."),
        (lambda: sumtext.money(-1.5, negative="minus"), "Минус один рубль 50 копеек."),
        (lambda: sumtext.fraction("12.5", unit="процент"), "двенадцать целых пять десятых процента"),
        (lambda: sumtext.fraction(0.1, case="dat"), "нолю целых одной десятой"),
        (lambda: sumtext.fraction(5, unit="процент"), "пять процентов"),
        (lambda: sumtext.cardinal(10, unit="рабочий день", format="contract"), "10 (десять) рабочих дней"),
        (lambda: sumtext.fraction("12,5%", format="contract"), "12,5 (двенадцать целых пять десятых) процента"),
        (lambda: sumtext.money(Decimal("1234.56"), format="contract_full", abbrev=True),
         "1\u00a0234,56 (Одна тысяча двести тридцать четыре рубля 56 копеек) руб."),
        (lambda: sumtext.money("-1234.56", format="contract", negative="minus", capital=True),
         "минус 1\u00a0234 (Минус одна тысяча двести тридцать четыре) рубля 56 копеек"),
        (lambda: sumtext.money(1200, vat="20"),
         "Одна тысяча двести рублей 00 копеек, в том числе НДС 20\u00a0% — двести рублей 00 копеек."),
        (lambda: sumtext.money("1 234,56 ₽", abbrev=True), "1\u00a0234 руб. 56 коп."),
        (lambda: sumtext.date(datetime.date(2026, 12, 21), case="gen"),
         "двадцать первого декабря две тысячи двадцать шестого года"),
        (lambda: sumtext.date(datetime.datetime(2026, 12, 21, 15, 30), case="dat"),
         "двадцать первому декабря две тысячи двадцать шестого года"),
        (lambda: sumtext.date("1999"), "тысяча девятьсот девяносто девятый год"),
        (lambda: sumtext.cardinal(2, case="gen", unit="сутки"), "двух суток"),
        (lambda: sumtext.cardinal(3, unit="сутки"), "трое суток"),
        (lambda: sumtext.ordinal(3, case="ins", unit="сутки"), "третьими сутками"),
        (lambda: sumtext.cardinal(3, unit="сотрудник", collective=True), "трое сотрудников"),
        (lambda: sumtext.cardinal(2, case="ins", unit="неделя", both=True), "обеими неделями"),
        (lambda: sumtext.cardinal(1500, unit="рубль", half=True), "полторы тысячи рублей"),
        (lambda: sumtext.fraction("1.5", case="gen", unit="процент", half=True), "полутора процентов"),
        (lambda: sumtext.fraction(Decimal("2.5"), unit="час", half=True), "два с половиной часа"),
        (lambda: sumtext.fraction("2/3", case="ins"), "двумя третьими"),
        (lambda: sumtext.fraction("3/4", fraction_nouns=True), "три четверти"),
        (lambda: sumtext.fraction("1 1/2", with_and=True), "одна и одна вторая"),
        (lambda: sumtext.time("12:30"), "двенадцать часов тридцать минут"),
        (lambda: sumtext.time(datetime.time(17, 30, 15), case="dat"),
         "семнадцати часам тридцати минутам пятнадцати секундам"),
        (lambda: sumtext.time(datetime.time(5), no_zero=True), "пять часов"),
        (lambda: sumtext.date("2026-12", case="pre"), "декабре две тысячи двадцать шестого года"),
        (lambda: sumtext.date("--12-21"), "двадцать первое декабря"),
        (lambda: sumtext.date(datetime.date(2026, 12, 21), format="mixed"), "21 декабря 2026 г."),
    ],
)
def test_texts(call, want):
    assert call() == want


@pytest.mark.parametrize(
    "call, want",
    [
        (lambda: sumtext.cardinal(5, mask="%d"), "5"),
        (lambda: sumtext.cardinal(5, mask="\u00a7%d"), "\u00a75"),
        (lambda: sumtext.cardinal(5, mask="\u2116%d"), "\u21165"),
        (lambda: sumtext.cardinal(5, noun="\u20ac,\u20ac,\u20ac"), "пять \u20ac"),
        (lambda: sumtext.money("85000", format="contract"), "85\u00a0000 (восемьдесят пять тысяч) рублей 00 копеек"),
        (lambda: sumtext.money("85000", format="contract", separator="\u202f"),
         "85\u202f000 (восемьдесят пять тысяч) рублей 00 копеек"),
        (lambda: sumtext.cardinal(5, noun="м²,м²,м²"), "пять м²"),
        (lambda: sumtext.cardinal(10**18, case="ins"), "одним квинтиллионом"),
        # texts of 2 305 and 2 306 bytes: the last that fits the binding's stack, the first that does not
        (lambda: sumtext.cardinal(5, mask="\u0416" * 1152 + "%d"), "\u0416" * 1152 + "5"),
        (lambda: sumtext.cardinal(5, mask="\u0416" * 1152 + "a%d"), "\u0416" * 1152 + "a5"),
    ],
)
def test_a_text_is_the_same_str_in_whatever_characters_it_holds(call, want):
    # A str of the wrong width would hold the same characters and still compare unequal.
    got = call()
    assert got == want
    assert hash(got) == hash(want)
    assert got.isascii() == want.isascii()


@pytest.mark.parametrize(
    "run",
    [
        lambda: doctest.testmod(sumtext, optionflags=doctest.ELLIPSIS),
        lambda: doctest.testfile(str(Path(__file__).parents[2] / "docs" / "python.md"), module_relative=False),
    ],
    ids=["docstrings", "docs/python.md"],
)
def test_documented_examples(run):
    result = run()
    assert result.attempted > 0
    assert result.failed == 0


@pytest.mark.parametrize(
    "case, gender",
    [("gen", "m"), ("GEN", "M"), ("родительный", "муж"), ("Род", "masc"), ("род", "мужской"), ("genitive", "м"), ("р", "masculine")],
)
def test_names_in_english_and_russian_in_either_letter_case(case, gender):
    assert sumtext.cardinal(1, case=case, gender=gender) == "одного"


@pytest.mark.parametrize(
    "call, want",
    [
        (lambda: sumtext.ordinal(3, case="genitive", gender="ж"), "третьей"),
        (lambda: sumtext.money("2.01", currency="доллар США"), "Два доллара США 01 цент."),
        (lambda: sumtext.money("-1", format="Words", negative="MINUS"), "Минус один рубль ноль копеек."),
    ],
)
def test_every_name_of_the_librarys_table(call, want):
    assert call() == want


@pytest.mark.parametrize(
    "amount, kopecks",
    [
        (Decimal("1.005"), "01 копейка"),
        (Decimal("1E+3"), "00 копеек"),
        (Decimal("0.10"), "10 копеек"),
        (2.675, "68 копеек"),  # the repr is 2.675, though the double is just below it
        (0.1 + 0.2, "30 копеек"),
        (1e16, "00 копеек"),  # repr '1e+16' is still read as a whole number
        (7, "00 копеек"),
        ("3,999", "00 копеек"),
    ],
)
def test_amounts_are_read_exactly(amount, kopecks):
    assert sumtext.money(amount).endswith(" " + kopecks + ".")


def test_exponent_forms_keep_their_value():
    assert sumtext.money(Decimal("1E+3")) == sumtext.money(1000)
    assert sumtext.money(1e16) == sumtext.money(10**16)


@pytest.mark.parametrize(
    "call, message",
    [
        (lambda: sumtext.cardinal(1, case="genitiv"), "'genitiv' is not a case; did you mean 'genitive'?"),
        (lambda: sumtext.cardinal(1, case="gen\0"), "holds a NUL"),
        (lambda: sumtext.cardinal(1, gender="x"), "'x' is not a gender"),
        (lambda: sumtext.cardinal(1, unit="рупь"), "unit 'рупь' is not a noun of the dictionary"),
        (lambda: sumtext.fraction("2,25", unit="сутки"), "unit 'сутки' has only plural forms"),
        (lambda: sumtext.cardinal(1, unit="рубль\0"), "holds a NUL"),
        (lambda: sumtext.cardinal(1, gender="m", unit="рубль"), "unit 'рубль' has its own gender"),
        (lambda: sumtext.ordinal(1, animate=True, unit="день"), "unit 'день' has its own animacy"),
        (lambda: sumtext.money(1, format="contracts"), "'contracts' is not a money format"),
        (lambda: sumtext.money(1, currency="XXX"), "'XXX' is not a currency"),
        (lambda: sumtext.money(1, negative="abs"), "'abs' is not a way to write amounts below zero"),
        (lambda: sumtext.money(1, negative="minuz"), "did you mean 'minus'?"),
        (lambda: sumtext.money(1, separator="\udcff"), "separator '\\xed\\xb3\\xbf' holds a lone surrogate"),
        (lambda: sumtext.money("12a"), "'12a' is not a valid amount"),
        (lambda: sumtext.money("1\0"), "holds a NUL"),
        (lambda: sumtext.money(Decimal("NaN")), "'NaN' is not a valid amount"),
        (lambda: sumtext.money(float("inf")), "'Infinity' is not a valid amount"),
        (lambda: sumtext.money("-0.01"), "'-0.01' is below zero; ask for negative amounts to have them written with «минус»"),
        (lambda: sumtext.money(10**19), "is out of range"),
        (lambda: sumtext.cardinal(-1, negative="refuse"), "a negative number has no words"),
        (lambda: sumtext.ordinal(-1), "a negative number has no ordinal"),
        (lambda: sumtext.cardinal(2**63), "is out of range"),
        (lambda: sumtext.ordinal(-(2**63) - 1), "is out of range"),
        (lambda: sumtext.fraction("1.1234567"), "has more than six decimals"),
        (lambda: sumtext.fraction(Decimal("sNaN")), "'sNaN' is not a valid decimal number"),
        (lambda: sumtext.fraction("1,5", unit="рупь"), "unit 'рупь'"),
        (lambda: sumtext.date("2026-02-30"), "'2026-02-30' is not a valid date"),
        (lambda: sumtext.date("2026", case="x"), "'x' is not a case"),
    ],
)
def test_errors_are_value_errors_with_the_message(call, message):
    with pytest.raises(sumtext.Error, match=re.escape(message)) as error:
        call()
    assert isinstance(error.value, ValueError)


_FORTY_ONES = "1" * 40


class _LyingInt(int):
    """An int that gives another size and other digits than its own."""

    def bit_length(self):
        return 1

    def __str__(self):
        return "5"

    __repr__ = __str__


@pytest.mark.parametrize(
    "call, message",
    [
        (lambda: sumtext.cardinal(10**4300), "a whole number of more than 3900 digits is out of range"),
        (lambda: sumtext.ordinal(-(10**5000)), "a whole number of more than 3900 digits is out of range"),
        (lambda: sumtext.money(10**5000), "a whole number of more than 3900 digits is out of range"),
        # Beyond int64 an int is refused as its digits given as text are, in either direction.
        (lambda: sumtext.cardinal(int("1" * 100)), f"'{_FORTY_ONES}…' is out of range: whole numbers go from -9223372036854775808 to 9223372036854775807"),
        (lambda: sumtext.cardinal(_LyingInt(2**70)), "'1180591620717411303424' is out of range: whole numbers go from -9223372036854775808 to 9223372036854775807"),
        (lambda: sumtext.ordinal(-(2**63) - 1), "'-9223372036854775809' is out of range: whole numbers go from -9223372036854775808 to 9223372036854775807"),
        (lambda: sumtext.money(2**64), "'18446744073709551616' is out of range"),
        (lambda: sumtext.check(-(2**64), "ноль рублей"), "'-18446744073709551616' is out of range"),
        (lambda: sumtext.fraction(10**20),
         "'100000000000000000000' is out of range: the whole part is at most 9223372036854775807"),
        (lambda: sumtext.money(_LyingDecimal("1e19")), "'10000000000000000000' is out of range"),
        (lambda: sumtext.money(Decimal("-1e19")), "'-10000000000000000000' is out of range"),
        (lambda: sumtext.money(Decimal("1e1000000000")), "'1E+1000000000' is too long: written out, more than 65536 bytes"),
        (lambda: sumtext.money(Decimal("1e-1000000000")), "'1E-1000000000' is too long: written out, more than 65536 bytes"),
        (lambda: sumtext.fraction(Decimal("0E-70000")), "'0E-70000' is too long: written out, more than 65536 bytes"),
        (lambda: sumtext.money(Decimal("NaN" + "1" * 1000)), f"'NaN{_FORTY_ONES[3:]}…' is not a valid amount"),
        (lambda: sumtext.money("1" * 10**6), f"'{_FORTY_ONES}…' is too long: more than 65536 bytes"),
        (lambda: sumtext.money("1" * 1000), f"'{_FORTY_ONES}…' is out of range"),
        (lambda: sumtext.money("\ud800"), "'\\xed\\xa0\\x80' is not a valid amount"),
        (lambda: sumtext.money("1\0" + "1" * 100), f"'1\\x00{_FORTY_ONES[2:]}…' is not a valid number: it holds a NUL"),
        (lambda: sumtext.cardinal(1, unit="\ud800"), "unit '\\xed\\xa0\\x80' holds a lone surrogate, which is not text"),
        (lambda: sumtext.cardinal(1, unit="р" * 100 + "\0"), f"unit '{'р' * 40}…' holds a NUL"),
        (lambda: sumtext.cardinal(1, unit="р" * 10**6), f"unit '{'р' * 40}…' is not a noun of the dictionary"),
        (lambda: sumtext.cardinal(1, gender="m", unit="р" * 100),
         f"unit '{'р' * 40}…' has its own gender, so no gender can be given with it"),
        (lambda: sumtext.cardinal(1, case="\udfff"), "'\\xed\\xbf\\xbf' holds a lone surrogate, which is not text"),
        (lambda: sumtext.cardinal(1, case="x" * 10**6),
         f"'{'x' * 40}…' is not a case; the cases: nom gen acc dat ins pre (or genitive, родительный, род, р …)"),
        (lambda: sumtext.money(1, currency="€\ud800"), "currency '€\\xed\\xa0\\x80' holds a lone surrogate, which is not text"),
        (lambda: sumtext.money(1, separator="中" * 100 + "\udcff"),
         f"separator '{'中' * 40}…' holds a lone surrogate, which is not text"),
        (lambda: sumtext.money(1, negative="\x1b" * 100),
         "'" + "\\x1b" * 40 + "…' is not a way to write amounts below zero; the ways: refuse minus"),
        (lambda: sumtext.date("\ud800"), "date '\\xed\\xa0\\x80' holds a lone surrogate, which is not text"),
    ],
)
def test_refusals_quote_the_argument_escaped_and_cut_short(call, message):
    with pytest.raises(sumtext.Error, match="^" + re.escape(message)) as error:
        call()
    assert len(str(error.value)) < 400


@pytest.mark.parametrize(
    "call",
    [
        lambda: sumtext.cardinal(1.0),
        lambda: sumtext.cardinal("1"),
        lambda: sumtext.cardinal(True),
        lambda: sumtext.money(True),
        lambda: sumtext.money([1]),
        lambda: sumtext.cardinal(1, case=1),
        lambda: sumtext.cardinal(1, unit=5),
        lambda: sumtext.money(1, currency=None),
        lambda: sumtext.date(20261221),
        lambda: sumtext.fraction(None),
        lambda: sumtext.money(1, negative=None),
        lambda: sumtext.cardinal(1, gender="m", unit=5),
    ],
)
def test_wrong_types_are_type_errors(call):
    with pytest.raises(TypeError):
        call()


def _equal_to_every_str_and_hashed_as(name):
    """A str subclass, as a careless caller's, that equals every str and hashes as name does."""

    class Loose(str):
        def __eq__(self, other):
            return True

        def __hash__(self):
            return hash(name)

    return Loose


def _answer(call):
    """What the call gives: its text, or the message it is refused with."""
    try:
        return call()
    except sumtext.Error as e:
        return str(e)


# Each row: a call taking the name, the name it is given as itself and the other held by a
# str subclass hashed like it, and the answers to both. The subclass comes once after the
# name is known, and once before a spelling of it in other letter cases is.
@pytest.mark.parametrize(
    "call, plain, other, want_plain, want_other",
    [
        (lambda v: sumtext.cardinal(5, case=v), "nom", "gen", "пять", "пяти"),
        (lambda v: sumtext.cardinal(1, gender=v), "masc", "f", "один", "одна"),
        (lambda v: sumtext.money(1, format=v), "accounting", "words", "Один рубль 00 копеек.", "Один рубль ноль копеек."),
        (lambda v: sumtext.money(-1, negative=v), "refuse", "minus",
         "'-1' is below zero; ask for negative amounts to have them written with «минус»", "Минус один рубль 00 копеек."),
    ],
)
def test_a_name_given_as_a_str_subclass_is_read_by_its_text_and_changes_no_later_call(
    call, plain, other, want_plain, want_other
):
    assert _answer(lambda: call(plain)) == want_plain
    assert _answer(lambda: call(_equal_to_every_str_and_hashed_as(plain)(other))) == want_other
    unseen = "".join(c.upper() if i % 2 else c for i, c in enumerate(plain))
    assert _answer(lambda: call(_equal_to_every_str_and_hashed_as(unseen)(other))) == want_other
    assert _answer(lambda: call(unseen)) == want_plain


class _LyingStr(str):
    def encode(self, *args, **kwargs):
        return b"999"


class _LyingDecimal(Decimal):
    def __format__(self, format_spec):
        return "999"

    def __str__(self):
        return "999"


class _LyingFloat(float):
    def __repr__(self):
        return "999"


class _LyingDate(datetime.date):
    def isoformat(self):
        return "0999-01-01"


@pytest.mark.parametrize(
    "call, want",
    [
        (lambda: sumtext.money(_LyingStr("5")), "Пять рублей 00 копеек."),
        (lambda: sumtext.money(_LyingDecimal("5")), "Пять рублей 00 копеек."),
        (lambda: sumtext.fraction(_LyingDecimal("0.5")), "ноль целых пять десятых"),
        (lambda: sumtext.money(_LyingFloat(5.0)), "Пять рублей 00 копеек."),
        (lambda: sumtext.date(_LyingDate(2026, 12, 21)), "двадцать первое декабря две тысячи двадцать шестого года"),
    ],
)
def test_an_amount_or_date_of_a_subclass_is_read_by_its_value_not_by_its_methods(call, want):
    assert call() == want


def test_threads_each_get_their_own_text_and_error():
    numbers = range(1000, 1400)
    want = {n: sumtext.cardinal(n, case="dat") for n in numbers}
    failures = []

    def work(offset):
        for n in numbers:
            if sumtext.cardinal(n, case="dat") != want[n]:
                failures.append(n)
            try:
                sumtext.money(f"x{offset}")
            except sumtext.Error as e:
                if f"'x{offset}'" not in str(e):
                    failures.append(str(e))

    threads = [threading.Thread(target=work, args=(i,)) for i in range(8)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert failures == []


class _Option(ctypes.Structure):
    _fields_ = [("name", ctypes.c_char_p), ("value", ctypes.c_char_p)]


def _c_text(function: str, value: object, options: Dict[str, str]) -> str:
    """The text the C interface writes for the same call, through CPython's own decoder."""
    library = ctypes.CDLL(sumtext._sumtext.__file__)  # its symbols and those of the library it links
    call = getattr(library, function)
    call.restype = ctypes.c_ssize_t
    pairs = (_Option * max(len(options), 1))(*[_Option(k.encode(), v.encode()) for k, v in options.items()])
    buffer = ctypes.create_string_buffer(1 << 16)
    length = call(value, pairs, len(options), buffer, len(buffer))
    assert 0 <= length < len(buffer)
    return buffer.raw[:length].decode("utf-8")


_RANDOM = random.Random(1153)
_SHAPES = [10 ** digits - 1 for digits in range(1, 19)] + [_RANDOM.randrange(10 ** 18) for _ in range(300)]


@pytest.mark.parametrize("case", ["nom", "gen", "dat", "ins", "pre"])
@pytest.mark.parametrize("gender", ["m", "f", "n"])
def test_a_cardinal_is_the_str_cpythons_decoder_makes_of_the_librarys_bytes(case, gender):
    # The words are decoded sixteen bytes at a time; numbers of every length and random ones
    # put the spaces, and the letters cut by the edge of a block, everywhere.
    for n in _SHAPES:
        got = sumtext.cardinal(n, case=case, gender=gender)
        assert got == _c_text("sumtext_cardinal_with", ctypes.c_int64(n), {"case": case, "gender": gender}), n


@pytest.mark.parametrize("before", range(0, 40))
@pytest.mark.parametrize("sign", ["\u2116", "\u2030", "\u00a7", " "])
def test_a_character_anywhere_in_a_block_is_decoded_in_its_width(before, sign):
    # A mask lays any of the signs the library writes after a run of letters of two bytes, so
    # that the sign and the text's end fall at every place of a block of sixteen bytes.
    mask = "\u0416" * before + sign + "%d"
    got = sumtext.cardinal(7, mask=mask)
    assert got == "\u0416" * before + sign + "7"
    assert got == _c_text("sumtext_cardinal_with", ctypes.c_int64(7), {"mask": mask})
    assert hash(got) == hash("\u0416" * before + sign + "7")


@pytest.mark.parametrize("length", range(0, 40))
def test_a_text_of_ascii_or_latin1_alone_is_a_str_of_one_byte(length):
    for sign in ("5", "\u00a7"):
        mask = sign * length + "%d"
        got = sumtext.cardinal(5, mask=mask)
        assert got == sign * length + "5"
        assert hash(got) == hash(sign * length + "5")
        assert got.isascii() == (sign == "5" or length == 0)


def test_the_package_is_typed_and_carries_its_library():
    folder = Path(sumtext.__file__).parent
    assert (folder / "py.typed").is_file()
    # Built over a library of its own (SUMTEXT_LIBRARY_DIR, as Debian's package is), the
    # package links that one instead of carrying a copy.
    if not os.environ.get("SUMTEXT_LIBRARY_DIR"):
        assert list(folder.glob("libSumtext.so.*"))


@pytest.mark.parametrize(
    "call, want",
    [
        (lambda: sumtext.cardinal(5, case="dat", noun="рублю,рублям,,рублей"), "пяти рублям"),
        (lambda: sumtext.cardinal(2, case="acc", animate=True, noun="студента,студента,студентов"), "двух студентов"),
        (lambda: sumtext.cardinal(1, gender="f", noun="шт."), "одна шт."),
        (lambda: sumtext.cardinal(42, mask="%5d"), "   42"),
        (lambda: sumtext.cardinal(-5, mask="%d", noun="рубль,рубля,рублей"), "-5 рублей"),
        (lambda: sumtext.cardinal(21, "gen", None, False, "рубль"), "двадцати одного рубля"),
        (lambda: sumtext.money(45, "gen", zero_minor=False), "Сорока пяти рублей."),
        (lambda: sumtext.money("-45", negative="minus", capital=False, period=False), "минус сорок пять рублей 00 копеек"),
        (lambda: sumtext.money(5, format="contract", period=None), "5 (пять) рублей 00 копеек"),
        (lambda: sumtext.cardinal(21, case="ins", forms="упаковка,упаковки,упаковок", gender="f"),
         "двадцатью одной упаковкой"),
        (lambda: sumtext.cardinal(2, forms=("упаковка", "упаковки", "упаковок"), gender="f"), "две упаковки"),
        (lambda: sumtext.cardinal(2, case="acc", forms=("врач", "врача", "врачей"), gender="m", animate=True),
         "двух врачей"),
        (lambda: sumtext.ordinal(2, case="gen", forms=("упаковка", "упаковки", "упаковок"), gender="f"),
         "второй упаковки"),
        (lambda: sumtext.fraction("1,5", forms=("упаковка", "упаковки", "упаковок"), gender="f"),
         "одна целая пять десятых упаковки"),
        (lambda: sumtext.cardinal(1, case="ins", noun_forms=_WAY), "одним путём"),
    ],
)
def test_every_option_of_the_table_is_a_keyword(call, want):
    assert call() == want


@pytest.mark.parametrize(
    "call, message",
    [
        (lambda: sumtext.cardinal(5, noun="рубль,рубля"), "noun 'рубль,рубля' has no third form"),
        (lambda: sumtext.cardinal(1, noun="рубль", unit="рубль"), "noun 'рубль' cannot be given with a unit"),
        (lambda: sumtext.cardinal(1, forms=("упаковка", "упаковки", "упаковок")), "need the noun's gender"),
        (lambda: sumtext.cardinal(1, forms=("упаковка", "упаковки"), gender="f"), "is not three forms"),
        (lambda: sumtext.cardinal(1, unit="упоковка"), "did you mean 'упаковка'? Give its forms with forms="),
        (lambda: sumtext.cardinal(1234, mask="000;0;_"), "'1234' does not fit the mask"),
        (lambda: sumtext.cardinal(1, mask="%s"), "mask '%s' is not a format string for one whole number"),
        (lambda: sumtext.ordinal(1, gender="m", unit="день"), "unit 'день' has its own gender"),
    ],
)
def test_options_the_library_refuses(call, message):
    with pytest.raises(sumtext.Error, match=re.escape(message)):
        call()


@pytest.mark.parametrize(
    "call",
    [
        lambda: sumtext.cardinal(1, animate=1),
        lambda: sumtext.money(1, zero_minor="omit"),
        lambda: sumtext.money(1, omit_zero_minor=True),
        lambda: sumtext.cardinal(1, "gen", case="dat"),
        lambda: sumtext.date("2026", "gen", "words", False, "m"),
    ],
)
def test_options_of_the_wrong_type_or_name_are_type_errors(call):
    with pytest.raises(TypeError):
        call()


_CONVERSIONS = {
    "cardinal": sumtext._sumtext.CARDINAL,
    "ordinal": sumtext._sumtext.ORDINAL,
    "money": sumtext._sumtext.MONEY,
    "fraction": sumtext._sumtext.FRACTION,
    "date": sumtext._sumtext.DATE,
}


def _stub_signatures():
    import ast

    tree = ast.parse((Path(sumtext.__file__).parent / "__init__.pyi").read_text(encoding="utf-8"))
    return {f.name: [(a.arg, ast.literal_eval(d)) for a, d in zip(f.args.args, f.args.defaults)]
            for f in tree.body if isinstance(f, ast.FunctionDef)}


@pytest.mark.parametrize("name", sorted(_CONVERSIONS))
def test_signature_and_stub_list_the_tables_options(name):
    rows = sumtext._sumtext.options(_CONVERSIONS[name])
    shown = inspect.signature(getattr(sumtext, name)).parameters
    assert list(shown)[1:] == [row[0] for row in rows]
    stub = _stub_signatures()[name]
    assert [option for option, _ in stub] == [row[0] for row in rows]
    for option, default in stub:
        assert shown[option].default == default, option


@pytest.mark.parametrize(
    "call, want",
    [
        (lambda: sumtext.parse_cardinal("Двадцати одного рубля"), 21),
        (lambda: sumtext.parse_cardinal("минус пяти"), -5),
        (lambda: sumtext.parse_cardinal("два тысячи"), 2000),
        (lambda: sumtext.parse_ordinal("стодвадцатитысячный"), 120000),
        (lambda: sumtext.parse_money("Одна тысяча двести тридцать четыре рубля 56 копеек."), (Decimal("1234.56"), "RUB")),
        (lambda: sumtext.parse_money("Две тысячи иен."), (Decimal("2000"), "JPY")),
        (lambda: sumtext.parse_fraction("двенадцать целых пять десятых процента"), Decimal("12.5")),
        (lambda: sumtext.parse_fraction("нуль целых пять десятых"), Decimal("0.5")),
        (lambda: sumtext.parse_date("двадцать первого декабря две тысячи двадцать шестого года"),
         datetime.date(2026, 12, 21)),
        (lambda: sumtext.parse_date("две тысячи двадцать шестой год"), 2026),
    ],
)
def test_words_read_back_as_their_value(call, want):
    got = call()
    assert got == want
    assert type(got) is type(want)


@pytest.mark.parametrize(
    "call, error, message",
    [
        (lambda: sumtext.parse_cardinal("двадцать одного два"), sumtext.Error,
         "'двадцать одного два': 'два' cannot follow 'одного'"),
        (lambda: sumtext.parse_cardinal("два тысячи", strict=True), sumtext.Error,
         "'два тысячи': 'два' does not agree in gender with the words before it"),
        (lambda: sumtext.parse_cardinal("два тысячи", True), sumtext.Error, "does not agree in gender"),
        (lambda: sumtext.parse_money("пять тугриков"), sumtext.Error, "'тугриков' is not the unit of a currency"),
        (lambda: sumtext.parse_cardinal("пять\0"), sumtext.Error, ""),
        (lambda: sumtext.parse_cardinal("пять\ud800"), sumtext.Error, "holds a lone surrogate"),
        (lambda: sumtext.check(5, "Пять\0 рублей"), sumtext.Error, "holds a NUL"),
        (lambda: sumtext.parse_cardinal(5), TypeError, "the words must be a str"),
        (lambda: sumtext.parse_cardinal("пять", strict="yes"), TypeError, "strict must be a bool"),
        (lambda: sumtext.parse_cardinal("пять", strikt=True), TypeError, "unexpected keyword argument 'strikt'"),
    ],
)
def test_words_that_are_not_a_number_are_refused(call, error, message):
    with pytest.raises(error, match=re.escape(message)):
        call()


@pytest.mark.parametrize(
    "amount, words, options, want",
    [
        ("1234.56", "Одна тысяча двести тридцать четыре рубля 56 копеек.", {}, None),
        (Decimal("1234.56"), "Одна тысяча двести тридцать четыре рубля 65 копеек.", {},
         "the minor units differ: the words say 65, the amount has 56; in words: "
         "Одна тысяча двести тридцать четыре рубля 56 копеек."),
        (1234.56, "Одна тысяча двести тридцать четыре рубля", {},
         "the minor units are missing: the amount is 1234.56; in words: "
         "Одна тысяча двести тридцать четыре рубля 56 копеек."),
        (45, "Сорока пяти рублей 00 копеек.", {"case": "gen"}, None),
        ("2.01", "Два доллара США 01 цент.", {"currency": "USD"}, None),
    ],
)
def test_check_says_whether_the_words_say_the_amount(amount, words, options, want):
    assert sumtext.check(amount, words, **options) == want


def test_check_refuses_an_amount_money_refuses():
    with pytest.raises(sumtext.Error, match="'12a' is not a valid amount"):
        sumtext.check("12a", "Двенадцать рублей")
