"""Numbers in Russian words: whole numbers, ordinals and money amounts, in every case.

>>> import sumtext
>>> sumtext.cardinal(21, case="gen")
'двадцати одного'
>>> sumtext.ordinal(3, gender="f")
'третья'
>>> sumtext.money("1234.56")
'Одна тысяча двести тридцать четыре рубля 56 копеек.'

Cases are named as the sumtext command names them: "nom", "gen", "acc", "dat", "ins", "pre",
or in Russian ("родительный", "род"); genders "m", "f", "n" (or "masc", "fem", "neut", "м", "ж",
"с"). Every refusal raises sumtext.Error, a ValueError, with the library's message.
"""

from decimal import Decimal
from typing import Callable, Dict, Union

from . import _sumtext
from ._sumtext import Error

__all__ = ["Error", "Amount", "cardinal", "ordinal", "money"]

Amount = Union[Decimal, int, str, float]
"""A money amount: exact as Decimal, int or decimal text; a float as its repr."""


# The names found so far, by kind; the conversions look a name up here first, and only a name
# not seen before goes to the library, which raises Error for one that is not a name.
_cases: Dict[str, int] = {}
_genders: Dict[str, int] = {}
_money_formats: Dict[str, int] = {}


def _learn(found: Dict[str, int], parse: Callable[[str], int], name: str) -> int:
    if not isinstance(name, str):
        raise TypeError(f"a name must be a str, not {type(name).__name__}")
    value = found[name] = parse(name)
    return value


def _amount_text(amount: Amount) -> bytes:
    """The decimal text of an amount, exactly as given; a float through its shortest repr."""
    if isinstance(amount, str):
        return amount.encode("utf-8")
    if isinstance(amount, int) and not isinstance(amount, bool):
        return str(amount).encode("ascii")
    if isinstance(amount, float):
        amount = Decimal(repr(amount))
    if isinstance(amount, Decimal):
        if not amount.is_finite():
            raise Error(f"'{amount}' is not a valid amount")
        return format(amount, "f").encode("ascii")
    raise TypeError(f"an amount must be a Decimal, int, str or float, not {type(amount).__name__}")


def cardinal(value: int, case: str = "nom", gender: str = "m") -> str:
    """A whole number 0 .. 2**63-1 in words, in the case and (of its units) gender asked.

    >>> cardinal(21, case="gen")
    'двадцати одного'
    >>> cardinal(2, case="dat", gender="f")
    'двум'
    >>> cardinal(1000, case="вин")
    'одну тысячу'
    >>> cardinal(-1)
    Traceback (most recent call last):
    ...
    sumtext.Error: Invalid floating point operation: a negative number has no words
    """
    c = _cases.get(case)
    if c is None:
        c = _learn(_cases, _sumtext.parse_case, case)
    g = _genders.get(gender)
    if g is None:
        g = _learn(_genders, _sumtext.parse_gender, gender)
    return _sumtext.cardinal(value, c, g)


def ordinal(value: int, case: str = "nom", gender: str = "m", animate: bool = False) -> str:
    """A whole number 0 .. 2**63-1 as an ordinal; animate for the accusative of a living being.

    >>> ordinal(3, gender="f")
    'третья'
    >>> ordinal(2000, case="gen")
    'двухтысячного'
    >>> ordinal(2, case="acc", animate=True)
    'второго'
    """
    c = _cases.get(case)
    if c is None:
        c = _learn(_cases, _sumtext.parse_case, case)
    g = _genders.get(gender)
    if g is None:
        g = _learn(_genders, _sumtext.parse_gender, gender)
    return _sumtext.ordinal(value, c, g, animate)


def money(amount: Amount, case: str = "nom", format: str = "accounting") -> str:
    """An amount of roubles in words, its kopecks in digits ("accounting") or in words ("words").

    The amount is taken exactly as written, and the kopecks rounded half away from zero on its
    digits; a float is taken as its repr, so 2.675 is 2 roubles 68 kopecks.

    >>> from decimal import Decimal
    >>> money(Decimal("1234.56"), case="ins")
    'Одной тысячей двумястами тридцатью четырьмя рублями 56 копейками.'
    >>> money(2.675)
    'Два рубля 68 копеек.'
    >>> money("1,01", case="acc", format="words")
    'Один рубль одну копейку.'
    >>> money("12a")
    Traceback (most recent call last):
    ...
    sumtext.Error: '12a' is not a valid amount
    """
    c = _cases.get(case)
    if c is None:
        c = _learn(_cases, _sumtext.parse_case, case)
    f = _money_formats.get(format)
    if f is None:
        f = _learn(_money_formats, _sumtext.parse_money_format, format)
    return _sumtext.money(_amount_text(amount), c, f)
