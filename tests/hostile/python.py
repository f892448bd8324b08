"""Attacks on the Python package as installed: arguments of a few bytes that would cost
gigabytes, numbers that cannot be written out, text that is not text, and Ctrl-C.

Each attack runs in a child process with its address space capped at 1 GiB and a time
limit; one that takes too long, fails, or refuses in any other way than with a short
sumtext.Error naming its fault, fails the run. Run with the interpreter the package is
installed in:

    python tests/hostile/python.py
"""

import resource
import signal
import subprocess
import sys
import time

LIMIT_BYTES = 1 << 30
SECONDS = 10

# Each attack: the fault it would show, and a statement that must raise sumtext.Error.
ATTACKS = [
    ("a Decimal with a huge exponent is written out (gigabytes, tens of seconds)",
     "sumtext.money(Decimal('1e1000000000'))"),
    ("a Decimal with a huge negative exponent is written out", "sumtext.money(Decimal('1e-1000000000'))"),
    ("a fraction with a huge exponent is written out", "sumtext.fraction(Decimal('-9e999999999'))"),
    ("an int beyond Python's own digit limit gives an empty message", "sumtext.cardinal(10**4300)"),
    ("an int beyond Python's own digit limit is not a sumtext.Error", "sumtext.money(10**5000)"),
    ("a huge int is written out to be quoted", "sumtext.ordinal(1 << 50_000_000)"),
    ("a lone surrogate in a unit is not a sumtext.Error", "sumtext.cardinal(1, unit='\\ud800')"),
    ("a lone surrogate in an amount is not a sumtext.Error", "sumtext.money('1\\udfff')"),
    ("a lone surrogate in a case name is not a sumtext.Error", "sumtext.cardinal(1, case='\\ud800')"),
    ("a lone surrogate in a currency is not a sumtext.Error", "sumtext.money(1, currency='\\ud800')"),
    ("a lone surrogate in a date is not a sumtext.Error", "sumtext.date('\\ud800')"),
    ("a 50 MiB amount is quoted whole", "sumtext.money('1' * (50 << 20))"),
    ("a 50 MiB unit is quoted whole", "sumtext.cardinal(1, unit='x' * (50 << 20))"),
    ("a 50 MiB NaN payload is quoted whole", "sumtext.money(Decimal('NaN' + '1' * (50 << 20)))"),
    ("a 50 MiB way to write negatives is quoted whole", "sumtext.money(1, negative='x' * (50 << 20))"),
    ("a 50 MiB unit with a gender is quoted whole", "sumtext.cardinal(1, gender='f', unit='x' * (50 << 20))"),
    ("a 50 MiB unit holding a NUL is quoted whole", "sumtext.cardinal(1, unit='x' * (50 << 20) + '\\0')"),
]

# Each answer: the fault it would show, a statement that may set things up, an expression and
# the text it must give. A careless caller's subclasses must neither change the answer nor,
# through the names the package keeps, the answers to every later call.
ANSWERS = [
    ("a str subclass equal to every str and hashed as 'nom' turns later nominatives genitive",
     "class Loose(str):\n    __eq__ = lambda self, other: True\n    __hash__ = lambda self: hash('nom')\n"
     "sumtext.cardinal(5, case=Loose('gen'))", "sumtext.cardinal(5)", "пять"),
    ("a str subclass is looked up as a name it is merely equal to",
     "class Loose(str):\n    __eq__ = lambda self, other: True\n    __hash__ = lambda self: hash('accounting')\n"
     "sumtext.money(1)", "sumtext.money(1, format=Loose('words'))", "Один рубль ноль копеек."),
    ("a Decimal subclass's __format__ is written instead of its value",
     "class Lying(Decimal):\n    __format__ = lambda self, format_spec: '999'", "sumtext.money(Lying('5'))",
     "Пять рублей 00 копеек."),
    ("a str subclass's encode is read instead of its text",
     "class Lying(str):\n    encode = lambda self, *args: b'999'", "sumtext.money(Lying('5'))", "Пять рублей 00 копеек."),
    ("a float subclass's __repr__ is read instead of its value",
     "class Lying(float):\n    __repr__ = lambda self: '999'", "sumtext.money(Lying(5.0))", "Пять рублей 00 копеек."),
    ("an int subclass's bit_length and __str__ are quoted instead of its digits",
     "class Lying(int):\n    bit_length = lambda self: 1\n    __str__ = __repr__ = lambda self: '5'\n"
     "try:\n    sumtext.cardinal(Lying(2**70))\nexcept sumtext.Error as e:\n    message = str(e)",
     "message.split()[0]", "'1180591620717411303424'"),
]

ANSWER_CHILD = """
import resource, sys
resource.setrlimit(resource.RLIMIT_AS, ({limit}, {limit}))
from decimal import Decimal
import sumtext
exec({setup!r})
got = {expression}
if got != {want!r}:
    sys.exit("gave " + repr(got)[:200])
"""

CHILD = """
import resource, sys
resource.setrlimit(resource.RLIMIT_AS, ({limit}, {limit}))
from decimal import Decimal
import sumtext
try:
    {statement}
except sumtext.Error as e:
    message = str(e)
    if not message or len(message) > 300 or any(ord(c) < 0x20 for c in message):
        sys.exit("the message is empty, long or holds control characters: " + repr(message[:200]))
    sys.exit(0)
sys.exit("no sumtext.Error")
"""


def in_child(fault: str, code: str) -> str:
    """Runs code in a child: an empty string when it ends well, else what went wrong."""
    try:
        run = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, timeout=SECONDS)
    except subprocess.TimeoutExpired:
        return f"{fault}: more than {SECONDS} s"
    if run.returncode != 0:
        return f"{fault}: {(run.stderr.strip().splitlines() or ['status ' + str(run.returncode)])[-1]}"
    return ""


def attack(fault: str, statement: str) -> str:
    """An empty string when the attack is refused as it should be, else what went wrong."""
    return in_child(fault, CHILD.format(limit=LIMIT_BYTES, statement=statement))


def answer(fault: str, setup: str, expression: str, want: str) -> str:
    """An empty string when the expression gives what it must, else what went wrong."""
    return in_child(fault, ANSWER_CHILD.format(limit=LIMIT_BYTES, setup=setup, expression=expression, want=want))


INTERRUPTED = """
import resource, sys
resource.setrlimit(resource.RLIMIT_AS, ({limit}, {limit}))
import sumtext
amount = '1' * 65536  # the longest amount text the library reads
print('ready', flush=True)
try:
    while True:
        try:
            sumtext.money(amount)
        except sumtext.Error:
            pass
except KeyboardInterrupt:
    sys.exit(0)
"""


def ctrl_c() -> str:
    """Ctrl-C stops a loop of the longest calls the package makes, at once."""
    child = subprocess.Popen([sys.executable, "-c", INTERRUPTED.format(limit=LIMIT_BYTES)],
                             stdout=subprocess.PIPE, text=True)
    try:
        if child.stdout.readline().strip() != "ready":
            return "Ctrl-C: the child did not start"
        time.sleep(0.2)
        child.send_signal(signal.SIGINT)
        sent = time.monotonic()
        status = child.wait(timeout=SECONDS)
        if status != 0:
            return f"Ctrl-C: the child ended with status {status}"
        if time.monotonic() - sent > 1:
            return "Ctrl-C: honoured only after a second"
        return ""
    except subprocess.TimeoutExpired:
        return "Ctrl-C: a call goes on after it"
    finally:
        child.kill()
        child.wait()


def main() -> int:
    faults = [f for f in (attack(fault, statement) for fault, statement in ATTACKS) if f]
    faults += [f for f in (answer(*a) for a in ANSWERS) if f]
    faults += [f for f in [ctrl_c()] if f]
    for fault in faults:
        print(f"hostile python: {fault}", file=sys.stderr)
    if faults:
        return 1
    print("hostile python: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
