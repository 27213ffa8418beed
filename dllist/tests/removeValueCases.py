# remove-value: exact output for the edge cases, bad input, large inputs against a reference, and
# the driver's answer to a damaged list.
import random

PROG = "remove-value"
INVALID = ">>> Error: Invalid input! \n"


def expected(value, values):
    kept = [v for v in values if v != value]
    return ("Value: %d\nInput sequence: %s\nAfter removal: %s\n"
            % (value, ", ".join(map(str, values)), ", ".join(map(str, kept))))


def case(name, text, value, values, **extra):
    return dict(name=name, stdin=text, stdout=expected(value, values), **extra)


rng = random.Random(20261212)
big = [rng.randint(-100, 100) for _ in range(200000)]

CASES = [
    case("only a value", "7", 7, []),
    case("nothing selected", "9\n1 2 3\n", 9, [1, 2, 3]),
    case("front, middle runs and end", "5 1 5 2 5 5 3 5", 5, [1, 5, 2, 5, 5, 3, 5]),
    case("every node selected", "4 4 4 4", 4, [4, 4, 4]),
    case("selected run at the front", "0  0 0 0 1 0 2", 0, [0, 0, 0, 1, 0, 2]),
    case("single node selected", "-3 -3", -3, [-3]),
    case("single node kept", "-3 3", -3, [3]),
    case("reading stops at a word", "5 1 2 x 3", 5, [1, 2]),
    case("signs and tabs", "-1\t-1 +2\n-1\n7", -1, [-1, 2, -1, 7]),
    case("32-bit extremes", "-2147483648 2147483647 -2147483648 0", -2147483648,
         [2147483647, -2147483648, 0]),
    case("out-of-range token ends the list", "1 2 4294967296 1", 1, [2]),
    dict(name="empty input", stdin="", stderr=INVALID, status=1),
    dict(name="white space only", stdin=" \n\t", stderr=INVALID, status=1),
    dict(name="starts with a word", stdin="abc 1 2", stderr=INVALID, status=1),
    dict(name="value out of range", stdin="2147483648 1 2", stderr=INVALID, status=1),
    # Linked with a removeValue that never counts off the nodes it takes out (tests/damagingOps.cpp).
    dict(name="a damaged list is refused after the validator's diagnosis",
         prog="../tests/testRemoveValue-damaged", stdin="5 1 5 2",
         stdout="Value: 5\nInput sequence: 1, 5, 2\n",
         stderr="Forward count mismatch; counted=2, nitems=3\n"
                ">>> Error: Invalid list returned from the function removeValue! \n", status=1),
    case("random values in -100..100", " ".join(map(str, [7] + big)), 7, big),
    # Two million selected nodes at the front: no recursion, even on a small stack.
    case("two million at the front, small stack", "1 " + "1 " * 2000000 + "2", 1, [1] * 2000000 + [2],
         stack_kib=1024),
]
