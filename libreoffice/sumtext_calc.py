"""The Calc add-in: SUMTEXT.MONEY, SUMTEXT.CARDINAL, SUMTEXT.ORDINAL, SUMTEXT.FRACTION,
SUMTEXT.DATE and SUMTEXT.TIME over the sumtext Python module the extension carries, and
SUMTEXT.PARSE and SUMTEXT.CHECK, which read Russian words back.

    =SUMTEXT.MONEY(1234.56)                      Одна тысяча двести тридцать четыре рубля 56 копеек.
    =SUMTEXT.MONEY(1234.56; "gen"; "USD")        Одной тысячи двухсот тридцати четырех долларов США 56 центов.
    =SUMTEXT.MONEY(45; ; ; ; "zero_minor=omit; period=false")     Сорок пять рублей
    =SUMTEXT.CARDINAL(21; "dat"; ; "рубль")      двадцати одному рублю
    =SUMTEXT.DATE(DATE(2026; 12; 21); ; "mixed")  21 декабря 2026 г.
    =SUMTEXT.TIME(TIME(17; 30; 0); "dat")        семнадцати часам тридцати минутам
    =SUMTEXT.PARSE("двадцати одного рубля")      21
    =SUMTEXT.PARSE("Сорок пять рублей 05 копеек."; "money")       45.05
    =SUMTEXT.CHECK(45.05; "Сорок пять рублей 05 копеек.")         (an empty text: they say it)
    =SUMTEXT.CHECK(45.05; "Сорок пять рублей 50 копеек.")         the minor units differ: ...

Every option is a row of the library's table of options, by its name and with its values as
text, exactly as the C interface takes them: the arguments after the input name the options
that come most often, and the last one gives any others as "name=value" items parted by ";"
(a ";" followed by no "=" belongs to the value), or a range of cells, one item each. The
library reads and checks every name and value; a refusal raises IllegalArgumentException,
which the cell shows as an error value, never as text.
"""

import datetime
import math
import os
import sys

import unohelper
from com.sun.star.lang import IllegalArgumentException, Locale, XServiceInfo, XServiceName
from org.sumtext.calc import XSumtext

# The sumtext package beside this file comes first, before any other copy on the path.
_HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pythonpath")
if _HERE not in sys.path:
    sys.path.insert(0, _HERE)

import sumtext  # noqa: E402
from sumtext import _sumtext  # noqa: E402
from sumtext_calc_arguments import (  # noqa: E402
    Refusal, cell_number, date_serial, date_text, decimal_text, option_value, settings, time_text, whole_number,
    words_text)

IMPLEMENTATION = "org.sumtext.calc.SumtextAddIn"
SERVICES = ("com.sun.star.sheet.AddIn",)

# What PARSE reads, by the sumtext module's own names: each of its readers parse_<kind>, with the
# module's number of that conversion.
KINDS = {name.removeprefix("parse_"): getattr(_sumtext, name.removeprefix("parse_").upper())
         for name in sumtext.__all__ if name.startswith("parse_")}
DEFAULT_KIND = "cardinal"


# The format an amount is read in, as a cell of that format shows it.
TWO_DECIMALS = "0.00"


class CellFormats:
    """Numbers as Calc's own number formatter shows them in a format of its English locale,
    exactly as a cell of that format would: in 0.00, 0.1+0.2 is 0.30, 2.675 is 2.68, 3*0.075 is
    0.22; in HH:MM:SS, 0.999999999 is 23:59:59."""

    def __init__(self, context):
        self.english = Locale("en", "US", "")
        manager = context.ServiceManager
        supplier = manager.createInstanceWithArgumentsAndContext(
            "com.sun.star.util.NumberFormatsSupplier", (self.english,), context)
        self.formatter = manager.createInstanceWithContext("com.sun.star.util.NumberFormatter", context)
        self.formatter.attachNumberFormatsSupplier(supplier)
        self.formats = supplier.getNumberFormats()
        self.keys = {}

    def text(self, code, number):
        """The number as a cell of the format code shows it."""
        key = self.keys.get(code)
        if key is None:
            key = self.formats.queryKey(code, self.english, False)
            if key < 0:
                key = self.formats.addNew(code, self.english)
            self.keys[code] = key
        return self.formatter.convertNumberToString(key, number)


def convert(conversion, value, given, options):
    """The library's text of value, with the options given by their own arguments and those of
    the options argument."""
    return _sumtext.convert(conversion, value, settings(given, options, sumtext._quote))


def kind_of(kind):
    """The conversion whose words PARSE reads; cardinal when the kind is left out."""
    name = option_value("kind", kind) or DEFAULT_KIND
    conversion = KINDS.get(name.casefold())
    if conversion is None:
        raise Refusal(f"{sumtext._quote(name)} is not a kind; the kinds: {' '.join(KINDS)}")
    return conversion


def null_date_of(document):
    """The day a date serial of the document counts from."""
    def null_date():
        null = document.getPropertyValue("NullDate")
        return datetime.date(null.Year, null.Month, null.Day)
    return null_date


class SumtextAddIn(unohelper.Base, XSumtext, XServiceName, XServiceInfo):
    """The add-in's functions; each maps a refusal to IllegalArgumentException."""

    def __init__(self, context):
        self.context = context
        self.cell_formats = None

    def money(self, amount, grammatical_case, currency, format, options):
        return self._call(lambda: convert(_sumtext.MONEY, self._amount_text(amount), (
            ("case", grammatical_case), ("currency", currency), ("format", format)), options))

    def cardinal(self, number, grammatical_case, gender, unit, options):
        return self._call(lambda: convert(_sumtext.CARDINAL, whole_number(number), (
            ("case", grammatical_case), ("gender", gender), ("unit", unit)), options))

    def ordinal(self, number, grammatical_case, gender, unit, options):
        return self._call(lambda: convert(_sumtext.ORDINAL, whole_number(number), (
            ("case", grammatical_case), ("gender", gender), ("unit", unit)), options))

    def fraction(self, number, grammatical_case, unit, options):
        return self._call(lambda: convert(_sumtext.FRACTION, decimal_text(number, "a fraction"), (
            ("case", grammatical_case), ("unit", unit)), options))

    def date(self, document, value, grammatical_case, format, options):
        return self._call(lambda: convert(_sumtext.DATE, date_text(null_date_of(document), value), (
            ("case", grammatical_case), ("format", format)), options))

    def time(self, value, grammatical_case, options):
        return self._call(lambda: convert(_sumtext.TIME, time_text(self._shown, value), (
            ("case", grammatical_case),), options))

    def parse(self, document, words, kind, options):
        def value():
            conversion = kind_of(kind)
            text = _sumtext.read_back(conversion, words_text(words, "the words"), settings((), options, sumtext._quote))
            if conversion == _sumtext.DATE:
                return date_serial(null_date_of(document), text)
            return cell_number(text)
        return self._call(value)

    def check(self, amount, words, grammatical_case, currency, options):
        return self._call(lambda: _sumtext.check(
            self._amount_text(amount), words_text(words, "the words"),
            settings((("case", grammatical_case), ("currency", currency)), options, sumtext._quote)))

    def _amount_text(self, amount):
        """An amount: a number as the cell shows it to two decimals, or the text as typed."""
        if isinstance(amount, float) and math.isfinite(amount):
            return self._shown(TWO_DECIMALS, amount).encode("ascii")
        return decimal_text(amount, "an amount")

    def _shown(self, code, number):
        """The number as a cell of the format code shows it, by the formatter made on the first
        call."""
        if self.cell_formats is None:
            self.cell_formats = CellFormats(self.context)
        return self.cell_formats.text(code, number)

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
