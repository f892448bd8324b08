"""The Calc add-in: SUMTEXT.MONEY, SUMTEXT.CARDINAL, SUMTEXT.ORDINAL, SUMTEXT.FRACTION and
SUMTEXT.DATE over the sumtext Python module the extension carries.

    =SUMTEXT.MONEY(1234.56)                      Одна тысяча двести тридцать четыре рубля 56 копеек.
    =SUMTEXT.MONEY(1234.56; "gen"; "USD")        Одной тысячи двухсот тридцати четырех долларов США 56 центов.
    =SUMTEXT.MONEY(45; ; ; ; "zero_minor=omit; period=false")
    =SUMTEXT.CARDINAL(21; "dat"; ; "рубль")      двадцати одному рублю

Every option is a row of the library's table of options, by its name and with its values as
text, exactly as the C interface takes them: the arguments after the input name the options
that come most often, and the last one gives any others as "name=value" items parted by ";"
(a ";" followed by no "=" belongs to the value), or a range of cells, one item each. The library reads and
checks every name and value; a refusal raises IllegalArgumentException, which the cell shows
as an error value, never as text.
"""

import datetime
import os
import sys
from decimal import Decimal, InvalidOperation

import unohelper
from com.sun.star.lang import IllegalArgumentException, Locale, XServiceInfo, XServiceName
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


class Refusal(Exception):
    """An argument the add-in or the library refuses, with the library's message."""


def shown(number):
    """The decimal Calc shows for a double: 0.1+0.2 is 0.3, 2.675 is 2.675."""
    return Decimal(format(number, _SHOWN_DIGITS))


def decimal_text(number, what):
    """A number as Calc shows it to 15 significant digits, or the text as typed."""
    if isinstance(number, str):
        return number.encode("utf-8", "surrogatepass")
    if isinstance(number, float) and number == number:
        return format(shown(number), "f").encode("ascii")
    raise Refusal(f"{what} is a number or its text")


class TwoDecimals:
    """A number as Calc's own number formatter shows it in the format 0.00: 0.1+0.2 is 0.30,
    2.675 is 2.68, 3*0.075 is 0.22, exactly as the cell would show them."""

    def __init__(self, context):
        english = Locale("en", "US", "")
        manager = context.ServiceManager
        supplier = manager.createInstanceWithArgumentsAndContext(
            "com.sun.star.util.NumberFormatsSupplier", (english,), context)
        self.formatter = manager.createInstanceWithContext("com.sun.star.util.NumberFormatter", context)
        self.formatter.attachNumberFormatsSupplier(supplier)
        formats = supplier.getNumberFormats()
        self.key = formats.queryKey("0.00", english, False)
        if self.key < 0:
            self.key = formats.addNew("0.00", english)

    def amount_text(self, amount):
        """An amount: a number as the cell shows it to two decimals, or the text as typed."""
        if isinstance(amount, float) and amount == amount:
            return self.formatter.convertNumberToString(self.key, amount).encode("ascii")
        return decimal_text(amount, "an amount")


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


def split_items(text):
    """The items of a text: each ";" that a "name=" follows starts the next, so a value may
    hold a ";" of its own ("0 000;0;_", the twelve forms of noun_forms)."""
    items = []
    for piece in text.split(";"):
        if items and "=" not in piece:
            items[-1] += ";" + piece
        else:
            items.append(piece)
    return items


def items_of(options):
    """The "name=value" items of the options argument: a text parted by ";", or the cells of
    a range, one item each."""
    if options is None or options == "":
        return []
    if isinstance(options, str):
        return split_items(options)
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
        self.two_decimals = None

    def money(self, amount, grammatical_case, currency, format, options):
        if self.two_decimals is None:
            self.two_decimals = TwoDecimals(self.context)
        return self._call(lambda: convert(
            _sumtext.MONEY, self.two_decimals.amount_text(amount),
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
            _sumtext.FRACTION, decimal_text(number, "a fraction"), settings((("case", grammatical_case), ("unit", unit)), options)))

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
