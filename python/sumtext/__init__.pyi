"""The types of sumtext's functions: every option of the library's table, by its name."""

import datetime
from decimal import Decimal
from typing import Optional, Tuple, Union

from ._sumtext import Error as Error

Amount = Union[Decimal, int, str, float]
Forms = Union[str, Tuple[str, str, str]]

def cardinal(
    value: int,
    /,
    case: str = "nom",
    gender: Optional[str] = None,
    animate: bool = False,
    unit: Optional[str] = None,
    noun: Optional[str] = None,
    mask: Optional[str] = None,
    forms: Optional[Forms] = None,
    noun_forms: Optional[str] = None,
    trust_forms: bool = False,
    negative: str = "minus",
    yo: bool = False,
    bare_thousand: bool = False,
    nul: bool = False,
    format: str = "words",
    separator: Optional[str] = None,
    collective: bool = False,
    both: bool = False,
    half: bool = False,
) -> str: ...
def ordinal(
    value: int,
    /,
    case: str = "nom",
    gender: Optional[str] = None,
    animate: bool = False,
    unit: Optional[str] = None,
    forms: Optional[Forms] = None,
    noun_forms: Optional[str] = None,
    trust_forms: bool = False,
    yo: bool = False,
    bare_thousand: bool = False,
) -> str: ...
def money(
    amount: Amount,
    /,
    case: str = "nom",
    currency: str = "RUB",
    format: str = "accounting",
    separator: Optional[str] = None,
    capital: Optional[bool] = None,
    period: Optional[bool] = None,
    zero_minor: bool = True,
    negative: str = "refuse",
    exact: bool = False,
    yo: bool = False,
    bare_thousand: bool = False,
    nul: bool = False,
    abbrev: bool = False,
    vat: Optional[str] = None,
) -> str: ...
def fraction(
    value: Amount,
    /,
    case: str = "nom",
    unit: Optional[str] = None,
    forms: Optional[Forms] = None,
    noun_forms: Optional[str] = None,
    trust_forms: bool = False,
    gender: Optional[str] = None,
    animate: bool = False,
    negative: str = "minus",
    yo: bool = False,
    nul: bool = False,
    format: str = "words",
    separator: Optional[str] = None,
    half: bool = False,
    fraction_nouns: bool = False,
    with_and: bool = False,
) -> str: ...
def date(
    value: Union[datetime.date, str], /, case: str = "nom", format: str = "words", abbrev_year: bool = False
) -> str: ...
def time(value: Union[datetime.time, str], /, case: str = "nom", no_zero: bool = False, yo: bool = False) -> str: ...
def parse_cardinal(words: str, /, strict: bool = False) -> int: ...
def parse_ordinal(words: str, /, strict: bool = False) -> int: ...
def parse_money(words: str, /, strict: bool = False) -> Tuple[Decimal, str]: ...
def parse_fraction(words: str, /, strict: bool = False) -> Decimal: ...
def parse_date(words: str, /, strict: bool = False) -> Union[datetime.date, int]: ...
def check(
    amount: Amount,
    words: str,
    /,
    case: str = "nom",
    currency: str = "RUB",
    format: str = "accounting",
    separator: Optional[str] = None,
    capital: bool = True,
    period: Optional[bool] = None,
    zero_minor: bool = True,
    negative: str = "refuse",
    exact: bool = False,
    yo: bool = False,
    bare_thousand: bool = False,
    nul: bool = False,
) -> Optional[str]: ...
