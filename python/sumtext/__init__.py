"""Numbers in Russian words: whole numbers, ordinals, money, fractions and dates, in every case.

>>> import sumtext, datetime
>>> from decimal import Decimal
>>> sumtext.cardinal(21, case="gen", unit="рубль")
'двадцати одного рубля'
>>> sumtext.ordinal(3, gender="f")
'третья'
>>> sumtext.money(Decimal("1234.56"), case="ins")
'Одной тысячей двумястами тридцатью четырьмя рублями 56 копейками.'
>>> sumtext.money("85000", format="contract", separator=" ")
'85 000 (восемьдесят пять тысяч) рублей 00 копеек'
>>> sumtext.fraction("12.5", unit="процент")
'двенадцать целых пять десятых процента'
>>> sumtext.date(datetime.date(2026, 12, 21), case="gen")
'двадцать первого декабря две тысячи двадцать шестого года'

Names are those of the library's one table, as every front takes them, in any letter case:
cases "nom", "gen", "acc", "dat", "ins", "pre", in full ("genitive") or in Russian
("родительный", "род", "р"); genders "m", "f", "n" (or "masc", "feminine", "м", "ж", "жен",
"средний" ...); a currency by its code or its unit's name ("USD", "доллар США"). A wrong name is
refused with the right ones, and the one meant when it is close. A unit is a noun of the library's dictionary ("рубль", "процент", "рабочий день",
"студент"), which agrees with the number and brings its own gender and animacy. Every refusal
raises sumtext.Error, a ValueError, with the library's message.
"""

import datetime as _datetime
from decimal import Decimal
from typing import Callable, Dict, Optional, Union

from . import _sumtext
from ._sumtext import Error

__all__ = ["Error", "Amount", "cardinal", "ordinal", "money", "fraction", "date"]

Amount = Union[Decimal, int, str, float]
"""An amount or a fraction: exact as Decimal, int or decimal text; a float as its repr."""

# The names found so far, by kind; the conversions look a name up here first, and only a name
# not seen before goes to the library, which raises Error for one that is not a name.
_cases: Dict[str, int] = {}
_genders: Dict[str, int] = {}
_money_formats: Dict[str, int] = {}
_negatives: Dict[str, int] = {}


_quote = _sumtext.quote


def _learn(found: Dict[str, int], parse: Callable[[str], int], name: str) -> int:
    if not isinstance(name, str):
        raise TypeError(f"a name must be a str, not {type(name).__name__}")
    value = found[name] = parse(name)
    return value


def _gender_with(gender: str, unit: Optional[str]) -> int:
    """The gender's number; none may be given with a unit, which has its own."""
    if unit is not None:
        if not isinstance(unit, str):
            raise TypeError(f"unit must be a str, not {type(unit).__name__}")
        raise Error(f"unit {_quote(unit)} has its own gender, so no gender can be given with it")
    g = _genders.get(gender)
    return _learn(_genders, _sumtext.parse_gender, gender) if g is None else g


def _decimal_text(amount: Amount, what: str) -> Union[bytes, int]:
    """The decimal text of an amount, exactly as given (an int as itself); a float through its
    shortest repr."""
    if isinstance(amount, str):
        return amount.encode("utf-8", "surrogatepass")
    if isinstance(amount, int) and not isinstance(amount, bool):
        return amount
    if isinstance(amount, float):
        amount = Decimal(repr(amount))
    if isinstance(amount, Decimal):
        return _written_out(amount, what)
    raise TypeError(f"an amount must be a Decimal, int, str or float, not {type(amount).__name__}")


def _written_out(amount: Decimal, what: str) -> bytes:
    """A Decimal's digits without an exponent, refused before they are written when no amount
    has so many: whole units beyond 19 digits, or a text longer than the library reads."""
    if not amount.is_finite():
        raise Error(f"{_quote(str(amount))} is not a valid {what}")
    if amount and amount.adjusted() >= 19:
        raise Error(f"{_quote(str(amount))} is out of range: the numbers end at 9223372036854775807")
    decimals = max(-amount.as_tuple().exponent, 0)
    whole = max(amount.adjusted() + 1, 1) if amount else 1  # zero is written "0" whatever its exponent
    length = amount.is_signed() + whole + (decimals + 1 if decimals else 0)
    if length > _sumtext.MAX_TEXT:
        raise Error(f"{_quote(str(amount))} is too long: written out, more than {_sumtext.MAX_TEXT} bytes")
    return format(amount, "f").encode("ascii")


def cardinal(
    value: int, case: str = "nom", gender: Optional[str] = None, animate: bool = False, unit: Optional[str] = None
) -> str:
    """A whole number 0 .. 2**63-1 in words, with an agreeing unit if one is given.

    gender is that of the units ("один", "одна", "одно"), masculine by default; animate gives
    the accusative of living beings ("двух", not "два").

    >>> cardinal(21, case="gen")
    'двадцати одного'
    >>> cardinal(2, case="dat", gender="f")
    'двум'
    >>> cardinal(1000, case="дат", unit="рубль")
    'одной тысяче рублей'
    >>> cardinal(21, case="acc", unit="студент")
    'двадцать одного студента'
    >>> cardinal(-1)
    Traceback (most recent call last):
    ...
    sumtext.Error: -1 is below zero; a negative number has no words
    """
    c = _cases.get(case)
    if c is None:
        c = _learn(_cases, _sumtext.parse_case, case)
    g = 0 if gender is None else _gender_with(gender, unit)
    return _sumtext.cardinal(value, c, g, animate, unit)


def ordinal(
    value: int, case: str = "nom", gender: Optional[str] = None, animate: bool = False, unit: Optional[str] = None
) -> str:
    """A whole number 0 .. 2**63-1 as an ordinal, agreeing with a unit as an adjective.

    >>> ordinal(3, gender="f")
    'третья'
    >>> ordinal(2000, case="gen")
    'двухтысячного'
    >>> ordinal(2, case="acc", animate=True)
    'второго'
    >>> ordinal(21, case="gen", unit="день")
    'двадцать первого дня'
    """
    c = _cases.get(case)
    if c is None:
        c = _learn(_cases, _sumtext.parse_case, case)
    g = 0 if gender is None else _gender_with(gender, unit)
    return _sumtext.ordinal(value, c, g, animate, unit)


def money(
    amount: Amount,
    case: str = "nom",
    currency: str = "RUB",
    format: str = "accounting",
    separator: Optional[str] = None,
    capital: bool = True,
    period: Optional[bool] = None,
    zero_minor: bool = True,
    negative: str = "refuse",
) -> str:
    """An amount in words: whole units in words, minor units in digits ("accounting"), both
    in words ("words"), or the whole units in digits and then in words ("contract").

    The amount is taken exactly as written, and rounded half away from zero to the currency's
    minor units on its digits; a float is taken as its repr, so 2.675 is 2 roubles 68 kopecks.
    currency is a code (RUB USD EUR CNY GBP CHF JPY KZT BYN UAH TRY INR AED) or the name of
    its unit. separator parts the digit groups of "contract" (a no-break space by default);
    period is the closing full stop, by default after "accounting" and "words" only;
    zero_minor=False leaves out "00 копеек"; negative="minus" writes amounts below zero.

    >>> from decimal import Decimal
    >>> money(Decimal("1234.56"), case="ins")
    'Одной тысячей двумястами тридцатью четырьмя рублями 56 копейками.'
    >>> money(2.675)
    'Два рубля 68 копеек.'
    >>> money("1,01", case="acc", format="words")
    'Один рубль одну копейку.'
    >>> money("2.01", currency="USD")
    'Два доллара США 01 цент.'
    >>> money("-1.5", negative="minus")
    'Минус один рубль 50 копеек.'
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
    n = _negatives.get(negative)
    if n is None:
        n = _learn(_negatives, _sumtext.parse_negative, negative)
    if not isinstance(currency, str):
        raise TypeError(f"a currency must be a str, not {type(currency).__name__}")
    full_stop = 0 if period is None else (1 if period else -1)
    return _sumtext.money(
        _decimal_text(amount, "amount"), c, f, currency, separator, 0 if capital else 1, full_stop, 0 if zero_minor else 1, n
    )


def fraction(value: Amount, case: str = "nom", unit: Optional[str] = None) -> str:
    """A decimal fraction as written, up to six decimals, with a unit in the genitive singular.

    >>> fraction("12.5", unit="процент")
    'двенадцать целых пять десятых процента'
    >>> fraction("12,50", case="ins")
    'двенадцатью целыми пятьюдесятью сотыми'
    >>> fraction(Decimal("0.1"), case="gen")
    'ноля целых одной десятой'
    """
    c = _cases.get(case)
    if c is None:
        c = _learn(_cases, _sumtext.parse_case, case)
    return _sumtext.fraction(_decimal_text(value, "decimal number"), c, unit)


def date(value: Union[_datetime.date, str], case: str = "nom") -> str:
    """A date, or a year alone, in words: a datetime.date, or text "2026-12-21", "21.12.2026",
    "2026". The month is always in the genitive; the dative and prepositional come without
    their prepositions.

    >>> import datetime
    >>> date(datetime.date(2026, 12, 21), case="gen")
    'двадцать первого декабря две тысячи двадцать шестого года'
    >>> date("2000", case="pre")
    'двухтысячном году'
    """
    c = _cases.get(case)
    if c is None:
        c = _learn(_cases, _sumtext.parse_case, case)
    if isinstance(value, _datetime.datetime):
        value = value.date()
    if isinstance(value, _datetime.date):
        value = value.isoformat()
    elif not isinstance(value, str):
        raise TypeError(f"a date must be a datetime.date or a str, not {type(value).__name__}")
    return _sumtext.date(value, c)
