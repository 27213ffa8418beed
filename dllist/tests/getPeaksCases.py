# get-peaks: exact output for the edge cases, for large inputs against a reference, and the
# driver's answer to a damaged list.
import random

PROG = "get-peaks"


def expected(values):
    peaks = [values[i] for i in range(1, len(values) - 1)
             if values[i] > values[i - 1] and values[i] > values[i + 1]]
    return "Input sequence: %s\nPeaks: %s\n" % (", ".join(map(str, values)), ", ".join(map(str, peaks)))


def case(name, text, values, **extra):
    return dict(name=name, stdin=text, stdout=expected(values), **extra)


rng = random.Random(7)
big = [rng.randint(-100, 100) for _ in range(200000)]
huge = [rng.randint(-2**31, 2**31 - 1) for _ in range(2000000)]

CASES = [
    dict(name="empty input", stdin="", stdout="Input sequence: \nPeaks: \n"),
    case("one value", "4", [4]),
    case("two values", "4 9", [4, 9]),
    case("one peak", "1 3 2", [1, 3, 2]),
    case("equal neighbours are no peak", "1 3 3 1", [1, 3, 3, 1]),
    case("ends are never peaks", "9 1 2", [9, 1, 2]),
    case("rising to the end", "1 2 9", [1, 2, 9]),
    case("repeated peaks", "1 5 1 5 1", [1, 5, 1, 5, 1]),
    case("negative peak", "-3 -1 -2", [-3, -1, -2]),
    case("reading stops at a word", "2 7 x 9 1", [2, 7]),
    case("a word first gives an empty list", "x 1 3 2", []),
    case("signed comparison at the extremes", "-2147483648 2147483647 -2147483648 0 -1",
         [-2147483648, 2147483647, -2147483648, 0, -1]),
    # Linked with a getPeaks that leaves each new node's prev null (tests/damagingOps.cpp).
    dict(name="a damaged list is refused after the validator's diagnosis",
         prog="../tests/testGetPeaks-damaged", stdin="1 3 2 5 4",
         stdout="Input sequence: 1, 3, 2, 5, 4\n",
         stderr="Invalid backward link into node (3)\n"
                ">>> Error: Invalid list returned from the function getPeaks! \n", status=1),
    case("random values in -100..100", " ".join(map(str, big)), big),
    case("two million values", "\n".join(map(str, huge)), huge, stack_kib=1024),
]
