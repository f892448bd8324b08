"""The Calc add-in: SUMTEXT.MONEY, SUMTEXT.CARDINAL, SUMTEXT.ORDINAL, SUMTEXT.FRACTION and
SUMTEXT.DATE over the sumtext Python module the extension carries.

    =SUMTEXT.MONEY(1234.56)                      Одна тысяча двести тридцать четыре рубля 56 копеек.
    =SUMTEXT.MONEY(1234.56; "gen"; "USD")        Одной тысячи двухсот тридцати четырех долларов США 56 центов.
    =SUMTEXT.MONEY(45; ; ; ; "zero_minor=omit; period=false")
    =SUMTEXT.CARDINAL(21; "dat"; ; "рубль")      двадцати одному рублю

Every option is a row of the library's table of options, by its name and with its values as
text, exactly as the C interface takes them: the arguments after the input name the options
that come most often, and the last one gives any others as "name=value" items parted by ";"
(or a range of cells, one item each, for a value that holds a ";"). The library reads and
checks every name and value; a refusal raises IllegalArgumentException, which the cell shows
as an error value, never as text.
"""

import datetime
import os
import sys
from decimal import ROUND_HALF_UP, Decimal, InvalidOperation

import unohelper
from com.sun.star.lang import IllegalArgumentException, XServiceInfo, XServiceName
from org.sumtext.calc import XSumtext

# The sumtext package beside this file comes first, before any other copy on the path.
_HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pythonpath")
if _HERE not in sys.path:
    sys.path.insert(0, _HERE)

import sumtext  # noqa: E402
from sumtext import _sumtext  # noqa: E402

IMPLEMENTATION = "org.sumtext.calc.SumtextAddIn"
SERVICES = ("com.sun.star.sheet.AddIn",)

# A number as Calc shows it: 15 significant digits, as its display rounds a double.
_SHOWN_DIGITS = ".15g"
_CENTS = Decimal("0.01")


class Refusal(Exception):
    """An argument the add-in or the library refuses, with the library's message."""


def shown(number):
    """The decimal Calc shows for a double: 0.1+0.2 is 0.3, 2.675 is 2.675."""
    return Decimal(format(number, _SHOWN_DIGITS))


def amount_text(amount):
    """An amount as Calc shows it to two decimals (a number), or the text as typed."""
    if isinstance(amount, str):
        return amount.encode("utf-8", "surrogatepass")
    if isinstance(amount, float):
        return format(shown(amount).quantize(_CENTS, rounding=ROUND_HALF_UP), "f").encode("ascii")
    raise Refusal("an amount is a number or its text")


def fraction_text(number):
    """A fraction as Calc shows the number, or the text as typed."""
    if isinstance(number, str):
        return number.encode("utf-8", "surrogatepass")
    if isinstance(number, float):
        return format(shown(number), "f").encode("ascii")
    raise Refusal("a fraction is a number or its text")


def whole_number(number):
    """A whole number as Calc shows it; a number with a fraction is refused, not cut."""
    if not isinstance(number, float):
        raise Refusal("a whole number is a number")
    try:
        value = shown(number)
        if value != value.to_integral_value():
            raise Refusal(f"{number!r} is not a whole number")
        return int(value)
    except (InvalidOperation, OverflowError, ValueError):
        raise Refusal(f"{number!r} is not a whole number") from None


def date_text(document, value):
    """A date serial counted from the document's null date (its time of day left out), or the
    text as typed."""
    if isinstance(value, str):
        return value
    if not isinstance(value, float) or value != value or abs(value) > 3e6:
        raise Refusal("a date is a date serial or its text")
    null = document.getPropertyValue("NullDate")
    day = datetime.date(null.Year, null.Month, null.Day) + datetime.timedelta(days=int(value // 1))
    return day.isoformat()


def option_value(name, value):
    """A text argument for option name; a left-out argument or an empty text is not given."""
    if value is None or value == "":
        return None
    if not isinstance(value, str):
        raise Refusal(f"{name} is a name, as text")
    return value


def items_of(options):
    """The "name=value" items of the options argument: a text parted by ";", or the cells of
    a range, one item each."""
    if options is None or options == "":
        return []
    if isinstance(options, str):
        return options.split(";")
    if isinstance(options, tuple):
        cells = [cell for row in options for cell in row]
        if all(isinstance(cell, str) for cell in cells):
            return cells
    raise Refusal("the options are text of name=value items")


def option_pair(item):
    """(name, value) of one item; the value keeps its spaces when it is nothing else."""
    name, equals, value = item.partition("=")
    if not equals or not name.strip():
        raise Refusal(f"{sumtext._quote(item)} is not name=value")
    return name.strip(), value.strip() or value


def settings(given, options):
    """The options as (name, value) text pairs: those given by their own arguments, then the
    items of the options argument; a name given twice is refused."""
    pairs = [(name, text) for name, value in given for text in [option_value(name, value)] if text is not None]
    pairs += [option_pair(item) for item in items_of(options) if item.strip()]
    seen = set()
    for name, _ in pairs:
        if name.casefold() in seen:
            raise Refusal(f"{sumtext._quote(name)} is given twice")
        seen.add(name.casefold())
    return tuple(pairs)


def convert(conversion, value, pairs):
    return _sumtext.convert(conversion, value, pairs)


class SumtextAddIn(unohelper.Base, XSumtext, XServiceName, XServiceInfo):
    """The add-in's functions; each maps a refusal to IllegalArgumentException."""

    def __init__(self, context):
        self.context = context

    def money(self, amount, grammatical_case, currency, format, options):
        return self._call(lambda: convert(
            _sumtext.MONEY, amount_text(amount),
            settings((("case", grammatical_case), ("currency", currency), ("format", format)), options)))

    def cardinal(self, number, grammatical_case, gender, unit, options):
        return self._call(lambda: convert(
            _sumtext.CARDINAL, whole_number(number),
            settings((("case", grammatical_case), ("gender", gender), ("unit", unit)), options)))

    def ordinal(self, number, grammatical_case, gender, unit, options):
        return self._call(lambda: convert(
            _sumtext.ORDINAL, whole_number(number),
            settings((("case", grammatical_case), ("gender", gender), ("unit", unit)), options)))

    def fraction(self, number, grammatical_case, unit, options):
        return self._call(lambda: convert(
            _sumtext.FRACTION, fraction_text(number), settings((("case", grammatical_case), ("unit", unit)), options)))

    def date(self, document, value, grammatical_case):
        return self._call(lambda: convert(
            _sumtext.DATE, date_text(document, value), settings((("case", grammatical_case),), None)))

    def _call(self, conversion):
        try:
            return conversion()
        except (Refusal, sumtext.Error, TypeError) as refusal:
            raise IllegalArgumentException(str(refusal), self, 0) from None

    def getServiceName(self):
        return IMPLEMENTATION

    def getImplementationName(self):
        return IMPLEMENTATION

    def supportsService(self, name):
        return name in SERVICES

    def getSupportedServiceNames(self):
        return SERVICES


g_ImplementationHelper = unohelper.ImplementationHelper()
g_ImplementationHelper.addImplementation(SumtextAddIn, IMPLEMENTATION, SERVICES)
