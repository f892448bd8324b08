#!/usr/bin/env python3
"""sumtext.cardinal and sumtext.money against num2words(…, lang="ru"), on the same inputs, one run.

Run it with an interpreter that has both packages, e.g. a venv made with
--system-site-packages after `pip install --no-build-isolation .` (see docs/python.md):

    python bench/python_num2words.py [--count N] [--repeat R]

It prints the time of one conversion on each side and how many times faster sumtext is: 18-digit
cardinals, then amounts below 10^9 with kopecks (num2words(…, to="currency") given their float).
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


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--count", type=int, default=20000, help="numbers per pass (default 20000)")
    parser.add_argument("--repeat", type=int, default=5, help="passes per side, the best counts (default 5)")
    args = parser.parse_args()

    rng = random.Random(18)
    numbers = [rng.randrange(10**17, 10**18) for _ in range(args.count)]
    ours = best_time(sumtext.cardinal, numbers, args.repeat)
    theirs = best_time(lambda n: num2words(n, lang="ru"), numbers, args.repeat)
    print(f"18-digit cardinals, nominative, {args.count} numbers, best of {args.repeat} passes")
    print(f"  sumtext.cardinal(n)           {ours * 1e6:9.2f} us")
    print(f"  num2words(n, lang='ru')       {theirs * 1e6:9.2f} us")
    print(f"  sumtext is {theirs / ours:.1f}x faster")

    # Amounts below 10^9 with kopecks, as text for sumtext and as the float num2words takes.
    amounts = [f"{rng.randrange(10**9)}.{rng.randrange(100):02d}" for _ in range(args.count)]
    floats = [float(a) for a in amounts]
    ours = best_time(sumtext.money, amounts, args.repeat)
    theirs = best_time(lambda a: num2words(a, lang="ru", to="currency"), floats, args.repeat)
    print(f"amounts below 10^9 with kopecks, {args.count} amounts, best of {args.repeat} passes")
    print(f"  sumtext.money(text)           {ours * 1e6:9.2f} us")
    print(f"  num2words(a, to='currency')   {theirs * 1e6:9.2f} us")
    print(f"  sumtext is {theirs / ours:.1f}x faster")


if __name__ == "__main__":
    main()
