"""The Python package over the installed library: texts, names, amounts and errors."""

import doctest
import threading
from decimal import Decimal
from pathlib import Path

import pytest

import sumtext


@pytest.mark.parametrize(
    "call, want",
    [
        (lambda: sumtext.cardinal(21, case="gen"), "двадцати одного"),
        (lambda: sumtext.cardinal(0), "ноль"),
        (lambda: sumtext.cardinal(2**63 - 1, case="ins").split()[:3], ["девятью", "квинтиллионами", "двумястами"]),
        (lambda: sumtext.ordinal(3, gender="f"), "третья"),
        (lambda: sumtext.ordinal(21, case="pre", gender="n"), "двадцать первом"),
        (lambda: sumtext.ordinal(2, case="acc", animate=True), "второго"),
        (lambda: sumtext.ordinal(2, case="acc"), "второй"),
        (lambda: sumtext.money(Decimal("1234.56"), case="ins"),
         "Одной тысячей двумястами тридцатью четырьмя рублями 56 копейками."),
        (lambda: sumtext.money("2,01", case="dat", format="words"), "Двум рублям одной копейке."),
    ],
)
def test_texts(call, want):
    assert call() == want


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
    [("gen", "m"), ("GEN", "M"), ("родительный", "муж"), ("Род", "masc"), ("род", "мужской")],
)
def test_names_in_english_and_russian_in_either_letter_case(case, gender):
    assert sumtext.cardinal(1, case=case, gender=gender) == "одного"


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
        (lambda: sumtext.cardinal(1, case="genitive"), "'genitive' is not a case"),
        (lambda: sumtext.cardinal(1, case="gen\0"), "holds a NUL"),
        (lambda: sumtext.cardinal(1, gender="x"), "'x' is not a gender"),
        (lambda: sumtext.money(1, format="contracts"), "'contracts' is not a money format"),
        (lambda: sumtext.money("12a"), "'12a' is not a valid amount"),
        (lambda: sumtext.money("1\0"), "is not a valid amount"),
        (lambda: sumtext.money(Decimal("NaN")), "'NaN' is not a valid amount"),
        (lambda: sumtext.money(float("inf")), "'Infinity' is not a valid amount"),
        (lambda: sumtext.money("-0.01"), "'-0.01' is negative"),
        (lambda: sumtext.money(10**19), "is out of range"),
        (lambda: sumtext.cardinal(-1), "a negative number has no words"),
        (lambda: sumtext.ordinal(-1), "a negative number has no ordinal"),
        (lambda: sumtext.cardinal(2**63), "is out of range"),
        (lambda: sumtext.ordinal(-(2**63) - 1), "is out of range"),
    ],
)
def test_errors_are_value_errors_with_the_message(call, message):
    with pytest.raises(sumtext.Error, match=message.replace("(", r"\(")) as error:
        call()
    assert isinstance(error.value, ValueError)


@pytest.mark.parametrize(
    "call",
    [
        lambda: sumtext.cardinal(1.0),
        lambda: sumtext.cardinal("1"),
        lambda: sumtext.cardinal(True),
        lambda: sumtext.money(True),
        lambda: sumtext.money([1]),
        lambda: sumtext.cardinal(1, case=1),
    ],
)
def test_wrong_types_are_type_errors(call):
    with pytest.raises(TypeError):
        call()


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


def test_the_package_is_typed_and_carries_its_library():
    folder = Path(sumtext.__file__).parent
    assert (folder / "py.typed").is_file()
    assert list(folder.glob("libSumtext.so.*"))
