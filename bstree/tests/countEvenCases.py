# count-even: exact output for the edge cases, bad and out-of-range tokens, a deep chain of
# sorted keys on a small stack, and a large random input against a reference.
import random

PROG = "count-even"


def expected(keys):
    echo = "".join(" %d, " % k for k in keys)
    even = sum(1 for k in set(keys) if k & 1 == 0)
    return "Inserted Keys: %s\ncountEven is: %d \n" % (echo, even)


def case(name, text, keys, **extra):
    return dict(name=name, stdin=text, stdout=expected(keys), **extra)


rng = random.Random(7031)
many = [rng.randint(-2**31, 2**31 - 1) for _ in range(300000)] + [rng.randint(-50, 50) for _ in range(700000)]
rng.shuffle(many)
chain = list(range(1, 30001))

CASES = [
    case("duplicate echoed, counted once", "4 7 10 4", [4, 7, 10, 4]),
    case("empty input", "", []),
    case("reading stops at a word", "2 x 8", [2]),
    case("zero and negative evens", "0 -4 -3", [0, -4, -3]),
    case("no even key", "1 3 5", [1, 3, 5]),
    case("white space only", " \n\t ", []),
    case("signs glued to numbers", "1 3-2 +6", [1, 3, -2, 6]),
    case("32-bit extremes", "-2147483648 2147483647 -2147483648", [-2147483648, 2147483647, -2147483648]),
    case("out-of-range token ends reading", "6 2147483648 8", [6]),
    case("lone sign ends reading", "6 - 8", [6]),
    # Sorted keys build a chain as deep as the input is long.
    case("sorted keys on a 256 KiB stack", " ".join(map(str, chain)), chain, stack_kib=256, timeout=120),
    case("reverse sorted keys on a 256 KiB stack", " ".join(map(str, reversed(chain))), chain[::-1],
         stack_kib=256, timeout=120),
    case("a million random keys", "\n".join(map(str, many)), many, timeout=120),
]
