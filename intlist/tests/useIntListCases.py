# use-intlist: sorted output, the "-v" echo, argument handling, large inputs, and the driver's
# check of the sorted copy.
import random
import re

PROG = "use-intlist"


def lines(values):
    return "".join("%d\n" % v for v in values)


rng = random.Random(99)
big = [rng.randint(-2**31, 2**31 - 1) for _ in range(300000)]
dups = [rng.randint(-5, 5) for _ in range(100000)]
two_million = [rng.randint(-1000, 1000) for _ in range(2000000)]

def order_check_report(err):
    pattern = r"[^:\n]+: useIntList\.cpp:[0-9]+: main: Assertion `IntListIsSorted\(myOtherList\)' failed\.\n"
    if not re.fullmatch(pattern, err.decode(errors="replace")):
        return f"expected the report of the order check, got {err!r}"
    return None


CASES = [
    dict(name="sorted output", stdin="3 1 2", stdout="1\n2\n3\n"),
    dict(name="verbose shows the input first", args=["-v"], stdin="3 1 2",
         stdout="Original:\n3\n1\n2\nSorted:\n1\n2\n3\n"),
    dict(name="empty input", stdin="", stdout=""),
    dict(name="empty input, verbose", args=["-v"], stdin="", stdout="Original:\nSorted:\n"),
    dict(name="repeats kept", stdin="2 2 1", stdout="1\n2\n2\n"),
    dict(name="negatives first", stdin="0 -5", stdout="-5\n0\n"),
    dict(name="32-bit extremes", stdin="2147483647 -2147483648 0",
         stdout="-2147483648\n0\n2147483647\n"),
    dict(name="two -v arguments: not verbose", args=["-v", "-v"], stdin="2 1", stdout="1\n2\n"),
    dict(name="-V is not -v", args=["-V"], stdin="2 1", stdout="1\n2\n"),
    dict(name="other argument ignored", args=["--verbose"], stdin="2 1", stdout="1\n2\n"),
    dict(name="reading stops at a word", args=["-v"], stdin="4 3 x 1\n",
         stdout="Original:\n4\n3\nSorted:\n3\n4\n"),
    dict(name="out-of-range token ends reading", stdin="4 99999999999 1", stdout="4\n"),
    # The driver linked with an IntList whose sorted copy keeps the input order
    # (tests/unsortedCopy.cpp); what it wrote may still sit in its output buffer at the abort.
    dict(name="an unsorted copy is stopped by the order check", prog="../tests/use-intlist-unsorted",
         stdin="3 1 2", stdout_check=lambda out: None, stderr_check=order_check_report, status="SIGABRT"),
    dict(name="random values", stdin=" ".join(map(str, big)), stdout=lines(sorted(big))),
    dict(name="many repeats, verbose", args=["-v"], stdin="\n".join(map(str, dups)),
         stdout="Original:\n" + lines(dups) + "Sorted:\n" + lines(sorted(dups))),
    dict(name="two million values, small stack", stdin=" ".join(map(str, two_million)),
         stdout=lines(sorted(two_million)), stack_kib=1024),
]
