#!/usr/bin/env python3
"""sumtext.cardinal and sumtext.money against num2words(…, lang="ru"), on the same inputs, one run.

Run it with an interpreter that has both packages, e.g. a venv made with
--system-site-packages after `pip install --no-build-isolation .` (see docs/python.md):

    python bench/python_num2words.py [--count N] [--repeat R]

It prints the time of one conversion on each side and how many times faster sumtext is: 18-digit
cardinals, then amounts below 10^9 with kopecks (num2words(…, to="currency") given their float).
With --loop SIDE it only makes --count conversions of that side, untimed, for a count of their
instructions (bench/python_instructions.sh).
"""

import argparse
import random
import time
from typing import Callable, List

from num2words import num2words

import sumtext


def best_time(convert: Callable[[int], str], numbers: List[int], repeat: int) -> float:
    """The best of repeat passes over numbers, in seconds per conversion."""
    best = float("inf")
    for _ in range(repeat):
        start = time.perf_counter()
        for n in numbers:
            convert(n)
        best = min(best, time.perf_counter() - start)
    return best / len(numbers)


def inputs(count: int):
    """The 18-digit numbers, the amounts as text and as the float num2words takes, fixed by a seed."""
    rng = random.Random(18)
    numbers = [rng.randrange(10**17, 10**18) for _ in range(count)]
    # Amounts below 10^9 with kopecks, as text for sumtext and as the float num2words takes.
    amounts = [f"{rng.randrange(10**9)}.{rng.randrange(100):02d}" for _ in range(count)]
    return numbers, amounts, [float(a) for a in amounts]


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--count", type=int, default=20000, help="numbers per pass (default 20000)")
    parser.add_argument("--repeat", type=int, default=5, help="passes per side, the best counts (default 5)")
    parser.add_argument("--loop", choices=["cardinal", "num2words", "money", "num2words_currency"],
                        help="only make --count conversions of this side, untimed")
    args = parser.parse_args()

    # A loop cycles through a set of fixed size, so that its count changes only the conversions.
    numbers, amounts, floats = inputs(2000 if args.loop else args.count)
    sides = {
        "cardinal": (sumtext.cardinal, numbers),
        "num2words": (lambda n: num2words(n, lang="ru"), numbers),
        "money": (sumtext.money, amounts),
        "num2words_currency": (lambda a: num2words(a, lang="ru", to="currency"), floats),
    }
    if args.loop:
        convert, values = sides[args.loop]
        for i in range(args.count):
            convert(values[i % len(values)])
        return

    ours = best_time(*sides["cardinal"], args.repeat)
    theirs = best_time(*sides["num2words"], args.repeat)
    print(f"18-digit cardinals, nominative, {args.count} numbers, best of {args.repeat} passes")
    print(f"  sumtext.cardinal(n)           {ours * 1e6:9.2f} us")
    print(f"  num2words(n, lang='ru')       {theirs * 1e6:9.2f} us")
    print(f"  sumtext is {theirs / ours:.1f}x faster")

    ours = best_time(*sides["money"], args.repeat)
    theirs = best_time(*sides["num2words_currency"], args.repeat)
    print(f"amounts below 10^9 with kopecks, {args.count} amounts, best of {args.repeat} passes")
    print(f"  sumtext.money(text)           {ours * 1e6:9.2f} us")
    print(f"  num2words(a, to='currency')   {theirs * 1e6:9.2f} us")
    print(f"  sumtext is {theirs / ours:.1f}x faster")


if __name__ == "__main__":
    main()
