"""How the Calc add-in reads its arguments: numbers as Calc shows them, dates and times from
their serials, and options as (name, value) text pairs for the library, which reads and checks
every name and value itself. Nothing here needs LibreOffice.

    settings((("case", "gen"), ("currency", None)), "zero_minor=omit; mask=0 000;0;_", repr)
        # (("case", "gen"), ("zero_minor", "omit"), ("mask", "0 000;0;_"))
"""

import datetime
import math
import re
from decimal import Decimal, InvalidOperation

# A number as Calc shows it: 15 significant digits, as its display rounds a double.
_SHOWN_DIGITS = ".15g"


class Refusal(Exception):
    """An argument the add-in refuses before the library reads it."""


def shown(number):
    """The decimal Calc shows for a double: 0.1+0.2 is 0.3, 2.675 is 2.675."""
    return Decimal(format(number, _SHOWN_DIGITS))


def decimal_text(number, what):
    """A number as Calc shows it to 15 significant digits, or the text as typed."""
    if isinstance(number, str):
        return number.encode("utf-8", "surrogatepass")
    if isinstance(number, float) and math.isfinite(number):
        return format(shown(number), "f").encode("ascii")
    raise Refusal(f"{what} is a number or its text")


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


# Calc shows the days before this one in the Julian calendar, while the library's dates are
# Gregorian throughout: the serial of an earlier day would be another day than the cell shows.
FIRST_GREGORIAN_DAY = datetime.date(1582, 10, 15)


def gregorian(day):
    """The day, when Calc shows it in the Gregorian calendar."""
    if day < FIRST_GREGORIAN_DAY:
        raise Refusal(f"{day.isoformat()} is before {FIRST_GREGORIAN_DAY.isoformat()}, "
                      "which Calc shows in the Julian calendar")
    return day


def date_text(null_date, value):
    """A date serial counted from the null date (its time of day left out), or the text as
    typed; null_date gives the date only when a serial needs it."""
    if isinstance(value, str):
        return value
    if not isinstance(value, float) or not math.isfinite(value):
        raise Refusal("a date is a date serial or its text")
    try:
        return gregorian(null_date() + datetime.timedelta(days=math.floor(value))).isoformat()
    except OverflowError:
        raise Refusal(f"{value!r} is no date of the years 1 to 9999") from None


# The formats of Calc's formatter a time serial is read in: the time of day as a time cell
# shows it, its fraction of a second cut (0.999999999 is 23:59:59, where a date and time cell
# rounds it to the next day); and the date and time, which Calc shows as #FMT beyond the years
# -32768 to 32767, where a serial has no time of day.
TIME_OF_DAY = "HH:MM:SS"
DATE_AND_TIME = "YYYY-MM-DD HH:MM:SS"
_SHOWN_TIME_OF_DAY = re.compile(r"[0-9]{2}:[0-9]{2}:[0-9]{2}")
_SHOWN_DATE_AND_TIME = re.compile(r"-?[0-9]{4,}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}")


def time_text(shown, value):
    """The time of day of a time serial, or of a date and time with its date left out, as
    shown(format, serial) gives it in TIME_OF_DAY, without its seconds when they are 00; or
    the text as typed."""
    if isinstance(value, str):
        return value
    if not isinstance(value, float) or not math.isfinite(value):
        raise Refusal("a time is a time serial or its text")
    date_and_time = shown(DATE_AND_TIME, value)
    if not _SHOWN_DATE_AND_TIME.fullmatch(date_and_time):
        raise Refusal(f"{value!r} is shown as {date_and_time!r}, no date and time")
    time = shown(TIME_OF_DAY, value)
    if not _SHOWN_TIME_OF_DAY.fullmatch(time):
        raise Refusal(f"{value!r} is shown as {time!r}, no time of day")
    return time.removesuffix(":00")


def cell_number(text):
    """The number of the library's text of a value ("21", "-0.05", "1234.56 RUB": its first
    word) as a cell's double, which Calc shows to 15 significant digits; a value the cell would
    show otherwise is refused rather than changed."""
    value = Decimal(text.partition(" ")[0])
    number = float(value)
    if shown(number) != value:
        raise Refusal(f"{text} has more digits than a cell holds")
    return number


def date_serial(null_date, text):
    """The date serial of the library's text of a date ("2026-12-21"), counted from the null
    date; a year alone ("2026") is no day, so it is refused."""
    try:
        day = datetime.date.fromisoformat(text)
    except ValueError:
        raise Refusal(f"{text} is a year, not a date") from None
    return float((gregorian(day) - null_date()).days)


def words_text(words, what):
    """Words to read: text, never a number."""
    if not isinstance(words, str):
        raise Refusal(f"{what} are text")
    return words


def option_value(name, value):
    """A text argument for option name; a left-out argument or an empty text is not given."""
    if value is None or value == "":
        return None
    if not isinstance(value, str):
        raise Refusal(f"{name} is a name, as text")
    return value


def split_items(text):
    """The items of a text: each ";" that a "name=" follows starts the next, so a value may
    hold a ";" of its own ("0 000;0;_", the twelve forms of noun_forms); a closing ";" ends
    the text."""
    pieces = text.split(";")
    if len(pieces) > 1 and not pieces[-1].strip():
        pieces.pop()  # a closing ";"
    items = []
    for piece in pieces:
        if items and "=" not in piece:
            items[-1] += ";" + piece
        else:
            items.append(piece)
    return items


def items_of(options):
    """The "name=value" items of the options argument: a text parted by ";", or the cells of
    a range, one item each, its empty cells left out."""
    if options is None or options == "":
        return []
    if isinstance(options, str):
        return split_items(options)
    if isinstance(options, tuple):
        cells = [cell for row in options for cell in row if cell is not None and cell != ""]
        if all(isinstance(cell, str) for cell in cells):
            return cells
    raise Refusal("the options are text of name=value items")


def option_pair(item, quote):
    """(name, value) of one item; the value keeps its spaces when it is nothing else."""
    name, equals, value = item.partition("=")
    if not equals or not name.strip():
        raise Refusal(f"{quote(item)} is not name=value")
    return name.strip(), value.strip() or value


def settings(given, options, quote):
    """The options as (name, value) text pairs: those given by their own arguments, then the
    items of the options argument; a name given twice is refused."""
    pairs = [(name, text) for name, value in given for text in [option_value(name, value)] if text is not None]
    pairs += [option_pair(item, quote) for item in items_of(options) if item.strip()]
    seen = set()
    for name, _ in pairs:
        if name.casefold() in seen:
            raise Refusal(f"{quote(name)} is given twice")
        seen.add(name.casefold())
    return tuple(pairs)
