# make-pref: the pre-order of the balanced tree for small and large maxima, and atoi's reading
# of the argument.
import itertools

PROG = "make-pref"


def keys(hi):
    ranges = [(1, hi)]
    while ranges:
        lo, hi = ranges.pop()
        if lo > hi:
            continue
        mid = (lo + hi) // 2
        yield mid
        ranges += [(mid + 1, hi), (lo, mid - 1)]


def preorder(hi, count=None):
    return "".join("%d\n" % k for k in itertools.islice(keys(hi), count))


# The first keys of the largest tree: read, then the pipe closed (the program ends by SIGPIPE).
def first_keys(name, args, count=40):
    head = preorder(2**31 - 1, count)
    return dict(name=name, args=args, stdout=head, stdout_bytes=len(head), status="SIGPIPE")


def case(name, args, top, **extra):
    return dict(name=name, args=args, stdout=preorder(top), **extra)


CASES = [
    dict(name="seven keys", args=["7"], stdout="4\n2\n1\n3\n6\n5\n7\n"),
    dict(name="even range takes the lower middle", args=["4"], stdout="2\n1\n3\n4\n"),
    dict(name="one key", args=["1"], stdout="1\n"),
    dict(name="default is 63", stdout_check=lambda out: None if out == preorder(63).encode()
         and out.startswith(b"32\n16\n8\n4\n2\n1\n3\n6\n5\n7\n12\n") and out.endswith(b"\n63\n")
         else "not the pre-order of 1..63"),
    dict(name="zero prints nothing", args=["0"]),
    dict(name="negative prints nothing", args=["-5"]),
    dict(name="no leading digits prints nothing", args=["abc"]),
    # Held at INT_MIN; a value wrapped to 32 bits would be 3.
    dict(name="below the int range is held at its lower end", args=["-4294967293"]),
    case("trailing text ignored", ["12abc"], 12),
    case("leading blanks and plus sign", ["  +9"], 9),
    case("further arguments ignored", ["3", "99"], 3),
    case("a million keys", ["1000000"], 1000000, timeout=120),
    first_keys("the int limit as the maximum", ["2147483647"]),
    first_keys("above the int range is held at its upper end", ["99999999999"]),
]
