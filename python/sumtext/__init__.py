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

Every function takes the options of the library's table of options (docs/utf8.md), under the
same names as in C++, C, SQL and the command: a switch as a bool, every other option as a str,
and None for an option left at its default; positionally they come in the table's order.
Names are those of the library's one table, as every front takes them, in any letter case:
cases "nom", "gen", "acc", "dat", "ins", "pre", in full ("genitive") or in Russian
("родительный", "род", "р"); genders "m", "f", "n" (or "masc", "feminine", "м", "ж", "жен",
"средний" ...); a currency by its code or its unit's name ("USD", "доллар США"). A wrong name is
refused with the right ones, and the one meant when it is close. A unit is a noun of the library's dictionary ("рубль", "процент", "рабочий день",
"студент"), which agrees with the number and brings its own gender and animacy. Every refusal
raises sumtext.Error, a ValueError, with the library's message.
"""

import datetime as _datetime
import inspect
from decimal import Decimal
from typing import Callable, Dict, Optional, Tuple, Union

from . import _sumtext
from ._sumtext import Error

__all__ = [
    "Error",
    "Amount",
    "cardinal",
    "ordinal",
    "money",
    "fraction",
    "date",
    "time",
    "parse_cardinal",
    "parse_ordinal",
    "parse_money",
    "parse_fraction",
    "parse_date",
    "check",
]

Amount = Union[Decimal, int, str, float]
"""An amount or a fraction: exact as Decimal, int or decimal text; a float as its repr."""

_quote = _sumtext.quote

_SWITCHES = (_sumtext.VALUE_BOOLEAN, _sumtext.VALUE_KEEP_OMIT, _sumtext.VALUE_AUTOMATIC)


class _Option:
    """One row of the library's table of options, as a Python keyword: a switch takes a bool
    (an automatic one None as well, for "auto"), any other option a str; an option without a
    default takes None for "not given"."""

    __slots__ = ("name", "switch", "automatic", "default")

    def __init__(self, name: str, kind: int, default: str) -> None:
        self.name = name
        self.switch = kind in _SWITCHES
        self.automatic = kind == _sumtext.VALUE_AUTOMATIC
        if self.automatic:
            self.default = None
        elif self.switch:
            self.default = default not in ("false", "omit")
        else:
            self.default = default or None

    def text(self, value: object) -> Optional[str]:
        """The value as the library reads it; None leaves the option at its default."""
        if self.switch:
            if value is None and self.automatic:
                return None
            if not isinstance(value, bool):
                raise TypeError(f"{self.name} must be a bool, not {type(value).__name__}")
            return "true" if value else "false"
        if value is None and self.default is None:
            return None
        # The three forms of a noun may come as a tuple: (nominative, genitive, genitive plural).
        if self.name == "forms" and isinstance(value, tuple) and all(isinstance(form, str) for form in value):
            return ",".join(value)
        if not isinstance(value, str):
            raise TypeError(f"{self.name} must be a str, not {type(value).__name__}")
        return value


def _table(conversion: int) -> Dict[str, _Option]:
    return {row[0]: _Option(row[0], row[1], row[2]) for row in _sumtext.options(conversion)}


_convert = _sumtext.convert
_CARDINAL = _sumtext.CARDINAL
_MONEY = _sumtext.MONEY

_OPTIONS = {
    c: _table(c)
    for c in (_sumtext.CARDINAL, _sumtext.ORDINAL, _sumtext.MONEY, _sumtext.FRACTION, _sumtext.DATE, _sumtext.TIME, _sumtext.PARSE)
}


def _settings(conversion: int, function: str, given: Tuple[object, ...], keywords: Dict[str, object]) -> Tuple[Tuple[str, str], ...]:
    """The (name, value) pairs of the options given, positionally in the table's order or by
    keyword, that differ from "not given"."""
    if not given and not keywords:
        return ()
    table = _OPTIONS[conversion]
    if len(given) > len(table):
        raise TypeError(f"{function}() takes at most {len(table) + 1} positional arguments ({len(given) + 1} given)")
    values = dict(zip(table, given))
    for name, value in keywords.items():
        if name not in table:
            raise TypeError(f"{function}() got an unexpected keyword argument '{name}'; its options: {' '.join(table)}")
        if name in values:
            raise TypeError(f"{function}() got multiple values for argument '{name}'")
        values[name] = value
    pairs = []
    for name, value in values.items():
        text = table[name].text(value)
        if text is not None:
            pairs.append((name, text))
    return tuple(pairs)


def _signature(conversion: int, *inputs: str) -> inspect.Signature:
    """The signature a function shows: its inputs, then every option with its default."""
    parameters = [inspect.Parameter(first, inspect.Parameter.POSITIONAL_ONLY) for first in inputs]
    for option in _OPTIONS[conversion].values():
        parameters.append(inspect.Parameter(option.name, inspect.Parameter.POSITIONAL_OR_KEYWORD, default=option.default))
    return inspect.Signature(parameters)


def _options_of(conversion: int):
    """Decorates a conversion with the signature of its table's options."""

    def decorate(function: Callable[..., str]) -> Callable[..., str]:
        inputs = function.__code__.co_varnames[: function.__code__.co_argcount]
        function.__signature__ = _signature(conversion, *inputs)  # type: ignore[attr-defined]
        return function

    return decorate


def _decimal_text(amount: Amount, what: str) -> Union[bytes, int]:
    """The decimal text of an amount, exactly as given (an int as itself); a float through its
    shortest repr."""
    # A subclass is read by the value it holds, through the base type's own methods: its own
    # could say anything.
    if isinstance(amount, str):
        return str.encode(amount, "utf-8", "surrogatepass")
    if isinstance(amount, int) and not isinstance(amount, bool):
        return amount
    if isinstance(amount, float):
        amount = Decimal(float.__repr__(amount))
    if isinstance(amount, Decimal):
        return _written_out(amount if type(amount) is Decimal else Decimal(amount), what)
    raise TypeError(f"an amount must be a Decimal, int, str or float, not {type(amount).__name__}")


def _written_out(amount: Decimal, what: str) -> bytes:
    """A Decimal's digits without an exponent, for the library to read (and refuse as it
    refuses such text when they are out of range), refused before they are written when the
    text would be longer than the library reads."""
    if not amount.is_finite():
        raise Error(f"{_quote(str(amount))} is not a valid {what}")
    decimals = max(-amount.as_tuple().exponent, 0)
    whole = max(amount.adjusted() + 1, 1) if amount else 1  # zero is written "0" whatever its exponent
    length = amount.is_signed() + whole + (decimals + 1 if decimals else 0)
    if length > _sumtext.MAX_TEXT:
        raise Error(f"{_quote(str(amount))} is too long: written out, more than {_sumtext.MAX_TEXT} bytes")
    return format(amount, "f").encode("ascii")


@_options_of(_sumtext.CARDINAL)
def cardinal(value: int, *options: object, **keywords: object) -> str:
    """A whole number 0 .. 2**63-1 in words, with an agreeing unit if one is given.

    gender is that of the units ("один", "одна", "одно"), masculine by default; animate gives
    the accusative of living beings ("двух", not "два"). noun gives the noun's own forms after
    1, 2-4, 5-9 and 0, parted by commas, of which the case needs some; mask writes digits
    instead of words, laid into a format string or an edit mask.

    >>> cardinal(21, case="gen")
    'двадцати одного'
    >>> cardinal(2, case="dat", gender="f")
    'двум'
    >>> cardinal(1000, case="дат", unit="рубль")
    'одной тысяче рублей'
    >>> cardinal(21, case="acc", unit="студент")
    'двадцать одного студента'
    >>> cardinal(5, case="dat", noun="рублю,рублям,,рублей")
    'пяти рублям'
    >>> cardinal(1234567, mask="0 000 000;0;_", noun="рубль,рубля,рублей")
    '1 234 567 рублей'
    >>> cardinal(-5, case="gen")
    'минус пяти'
    >>> cardinal(-1, negative="refuse")
    Traceback (most recent call last):
    ...
    sumtext.Error: -1 is below zero; a negative number has no words
    """
    if not options and not keywords:  # the usual call, without reading any option
        return _convert(_CARDINAL, value, ())
    return _sumtext.convert(_sumtext.CARDINAL, value, _settings(_sumtext.CARDINAL, "cardinal", options, keywords))


@_options_of(_sumtext.ORDINAL)
def ordinal(value: int, *options: object, **keywords: object) -> str:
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
    return _sumtext.convert(_sumtext.ORDINAL, value, _settings(_sumtext.ORDINAL, "ordinal", options, keywords))


@_options_of(_sumtext.MONEY)
def money(amount: Amount, *options: object, **keywords: object) -> str:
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
    if not options and not keywords and type(amount) is str:  # the usual call, without reading any option
        return _convert(_MONEY, str.encode(amount, "utf-8", "surrogatepass"), ())
    settings = _settings(_sumtext.MONEY, "money", options, keywords)
    return _sumtext.convert(_sumtext.MONEY, _decimal_text(amount, "amount"), settings)


@_options_of(_sumtext.FRACTION)
def fraction(value: Amount, *options: object, **keywords: object) -> str:
    """A decimal fraction as written, up to six decimals, with a unit in the genitive singular.

    >>> fraction("12.5", unit="процент")
    'двенадцать целых пять десятых процента'
    >>> fraction("12,50", case="ins")
    'двенадцатью целыми пятьюдесятью сотыми'
    >>> fraction(Decimal("0.1"), case="gen")
    'ноля целых одной десятой'
    """
    settings = _settings(_sumtext.FRACTION, "fraction", options, keywords)
    return _sumtext.convert(_sumtext.FRACTION, _decimal_text(value, "decimal number"), settings)


@_options_of(_sumtext.DATE)
def date(value: Union[_datetime.date, str], *options: object, **keywords: object) -> str:
    """A date, or a year alone, in words: a datetime.date, or text "2026-12-21", "21.12.2026",
    "2026". The month is always in the genitive; the dative and prepositional come without
    their prepositions.

    >>> import datetime
    >>> date(datetime.date(2026, 12, 21), case="gen")
    'двадцать первого декабря две тысячи двадцать шестого года'
    >>> date("2000", case="pre")
    'двухтысячном году'
    """
    settings = _settings(_sumtext.DATE, "date", options, keywords)
    if isinstance(value, _datetime.datetime):
        value = value.date()
    if isinstance(value, _datetime.date):
        value = _datetime.date.isoformat(value)  # the date's own, whatever a subclass makes of it
    elif not isinstance(value, str):
        raise TypeError(f"a date must be a datetime.date or a str, not {type(value).__name__}")
    return _sumtext.convert(_sumtext.DATE, value, settings)


@_options_of(_sumtext.TIME)
def time(value: Union[_datetime.time, str], *options: object, **keywords: object) -> str:
    """A time of day in words: a datetime.time, or text "17:30", "5:07", "17:30:15". Hours are
    0 to 24 (24 only as "24:00"), minutes and seconds two digits; a datetime.time has seconds
    only when they are not zero, and no fraction of a second.

    >>> time("17:30")
    'семнадцать часов тридцать минут'
    >>> time("17:00", case="acc", no_zero=True)
    'семнадцать часов'
    """
    settings = _settings(_sumtext.TIME, "time", options, keywords)
    if isinstance(value, _datetime.time):
        if value.microsecond:
            raise ValueError(f"{value.isoformat()!r} has a fraction of a second, which the time of day in words has not")
        value = f"{value.hour:02d}:{value.minute:02d}" + (f":{value.second:02d}" if value.second else "")
    elif not isinstance(value, str):
        raise TypeError(f"a time must be a datetime.time or a str, not {type(value).__name__}")
    return _sumtext.convert(_sumtext.TIME, value, settings)


def _read_back(conversion: int, words: str, function: str, options: Tuple[object, ...], keywords: Dict[str, object]) -> str:
    """The value the words say, as the library writes it: "21", "1234.56 RUB", "2026-12-21"."""
    return _sumtext.read_back(conversion, words, _settings(_sumtext.PARSE, function, options, keywords))


@_options_of(_sumtext.PARSE)
def parse_cardinal(words: str, *options: object, **keywords: object) -> int:
    """The whole number Russian words say, in any case, gender and letter case, with «минус»
    for one below zero and perhaps a noun after it; strict=True refuses words that mix cases
    or genders. Words that are not a number raise Error naming the first word that does not fit.

    >>> parse_cardinal("двадцати одного рубля")
    21
    >>> parse_cardinal("минус пяти")
    -5
    >>> parse_cardinal("два тысячи", strict=True)
    Traceback (most recent call last):
    ...
    sumtext.Error: 'два тысячи': 'два' does not agree in gender with the words before it
    """
    return int(_read_back(_sumtext.CARDINAL, words, "parse_cardinal", options, keywords))


@_options_of(_sumtext.PARSE)
def parse_ordinal(words: str, *options: object, **keywords: object) -> int:
    """The number an ordinal says, one-word compounds too.

    >>> parse_ordinal("двухтысячного")
    2000
    """
    return int(_read_back(_sumtext.ORDINAL, words, "parse_ordinal", options, keywords))


@_options_of(_sumtext.PARSE)
def parse_money(words: str, *options: object, **keywords: object) -> Tuple[Decimal, str]:
    """The amount and the currency's code that words of money say, in every format and
    currency the library writes.

    >>> parse_money("Одна тысяча двести тридцать четыре рубля 56 копеек.")
    (Decimal('1234.56'), 'RUB')
    >>> parse_money("1 234 (одна тысяча двести тридцать четыре) доллара США 05 центов")
    (Decimal('1234.05'), 'USD')
    """
    amount, code = _read_back(_sumtext.MONEY, words, "parse_money", options, keywords).split(" ")
    return Decimal(amount), code


@_options_of(_sumtext.PARSE)
def parse_fraction(words: str, *options: object, **keywords: object) -> Decimal:
    """The decimal fraction words say, with as many decimals as their parts.

    >>> parse_fraction("двенадцать целых пять десятых процента")
    Decimal('12.5')
    >>> parse_fraction("минус пять сотых")
    Decimal('-0.05')
    """
    return Decimal(_read_back(_sumtext.FRACTION, words, "parse_fraction", options, keywords))


@_options_of(_sumtext.PARSE)
def parse_date(words: str, *options: object, **keywords: object) -> Union[_datetime.date, int]:
    """The date words say, or the year alone as an int.

    >>> parse_date("двадцать первого декабря две тысячи двадцать шестого года")
    datetime.date(2026, 12, 21)
    >>> parse_date("тысяча девятьсот девяносто девятом году")
    1999
    """
    value = _read_back(_sumtext.DATE, words, "parse_date", options, keywords)
    return _datetime.date.fromisoformat(value) if "-" in value else int(value)


@_options_of(_sumtext.MONEY)
def check(amount: Amount, words: str, *options: object, **keywords: object) -> Optional[str]:
    """Whether the words say the amount, in the currency and case of the options: None when
    they do; otherwise what differs, then the correct words in the case and format the words
    were written in. An amount or option money() refuses raises Error.

    >>> check("1234.56", "Одна тысяча двести тридцать четыре рубля 56 копеек.") is None
    True
    >>> print(check("1234.56", "Одна тысяча двести тридцать четыре рубля 65 копеек."))
    the minor units differ: the words say 65, the amount has 56; in words: Одна тысяча двести тридцать четыре рубля 56 копеек.
    """
    settings = _settings(_sumtext.MONEY, "check", options, keywords)
    report = _sumtext.check(_decimal_text(amount, "amount"), words, settings)
    return report or None
