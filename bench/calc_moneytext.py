"""10 000 cells of SUMTEXT.MONEY against the same 10 000 amounts in LibreOffice's own money
text, each sheet recalculated whole in one headless LibreOffice, and both times printed.

    /usr/bin/python3 bench/calc_moneytext.py build/release/libreoffice/sumtext.oxt [--count 10000] [--repeat 3]

The peer is MONEYTEXT when the profile has it, else LibreOffice's built-in money text, the
number format [NatNum12 RUB] that MONEYTEXT's library gives Calc, through TEXT(). Each side
first calculates a small sheet, so neither time holds the loading of its code and data.
"""

import argparse
import random
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "libreoffice" / "tests"))
import office  # noqa: E402
from com.sun.star.sheet.FormulaResult import ERROR  # noqa: E402

MONEYTEXT = 'MONEYTEXT(A{row};"RUB";"ru-RU")'
NATNUM = 'TEXT(A{row};"[$-419][NatNum12 capitalize RUB]0.00")'


def amounts(count):
    """Amounts of one to twelve whole digits and two decimals, the same on every run."""
    rng = random.Random(18)
    return [round(rng.randrange(10 ** rng.randint(1, 12)) + rng.randrange(100) / 100, 2) for _ in range(count)]


def sheet_of(lo, values, formula):
    """A document with the amounts in column A and the formula beside each, not yet calculated."""
    document = lo.new_document()
    document.enableAutomaticCalculation(False)
    sheet = document.Sheets.getByIndex(0)
    rows = len(values)
    sheet.getCellRangeByName(f"A1:A{rows}").setDataArray(tuple((value,) for value in values))
    sheet.getCellRangeByName(f"B1:B{rows}").setFormulaArray(
        tuple(("=" + formula.format(row=row + 1),) for row in range(rows)))
    return document, sheet


def warm_up(lo, values, formula):
    """A first small sheet, so that neither side's time holds the loading of its code and data."""
    document, _ = sheet_of(lo, values, formula)
    document.calculateAll()
    document.close(True)


def recalculation(document, repeat):
    """The best of repeat whole recalculations, in seconds."""
    best = float("inf")
    for _ in range(repeat):
        start = time.perf_counter()
        document.calculateAll()
        best = min(best, time.perf_counter() - start)
    return best


def peer_formula(lo):
    document, sheet = sheet_of(lo, [1.0], MONEYTEXT)
    document.calculateAll()
    found = sheet.getCellByPosition(1, 0).getError() == 0
    document.close(True)
    return MONEYTEXT if found else NATNUM


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("oxt", type=Path)
    parser.add_argument("--count", type=int, default=10000)
    parser.add_argument("--repeat", type=int, default=3)
    args = parser.parse_args()
    values = amounts(args.count)
    with office.Office(args.oxt.resolve()) as lo:
        peer = peer_formula(lo)
        times = {}
        for name, formula in (("SUMTEXT.MONEY", 'SUMTEXT.MONEY(A{row})'), (peer.split("(")[0], peer)):
            warm_up(lo, values[:10], formula)
            document, sheet = sheet_of(lo, values, formula)
            times[name] = recalculation(document, args.repeat)
            errors = sheet.queryFormulaCells(ERROR).getRangeAddressesAsString()
            document.close(True)
            if errors:
                raise SystemExit(f"{name}: error values in {errors}")
    for name, seconds in times.items():
        print(f"{name:14} {args.count} cells in one recalculation: {seconds * 1e3:8.1f} ms, "
              f"{seconds / args.count * 1e6:6.1f} µs a cell")
    mine, theirs = times["SUMTEXT.MONEY"], [t for n, t in times.items() if n != "SUMTEXT.MONEY"][0]
    print(f"SUMTEXT.MONEY takes {mine / theirs:.2f} of the peer's time")


if __name__ == "__main__":
    main()
