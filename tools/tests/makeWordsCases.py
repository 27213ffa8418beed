# make-words: its words against an independent replay of the C library's rand() draws (one for
# the length, then one per letter), the reading of its arguments, and the usage message.
import collections
import ctypes
import ctypes.util
import re

PROG = "make-words"

POOL = "aaaabccdeeeeeefghhiiijkllmmnnoooopqrrssttuuvwxyz"
WEIGHTS = dict(e=6, a=4, o=4, i=3, c=2, h=2, l=2, m=2, n=2, r=2, s=2, t=2, u=2)
# The replay is only as good as its pool: every letter once, the common ones as often as weighed.
assert collections.Counter(POOL) == {chr(c): WEIGHTS.get(chr(c), 1) for c in range(ord("a"), ord("z") + 1)}

libc = ctypes.CDLL(ctypes.util.find_library("c"))


def words(count, seed):
    libc.srand(ctypes.c_uint(seed % 2**32))
    lines = []
    for _ in range(count):
        length = libc.rand() % 14 + 2
        lines.append("".join(POOL[libc.rand() % len(POOL)] for _ in range(length)) + "\n")
    return "".join(lines)


def usage(err):
    if not re.fullmatch(rb"Usage: \S*make-words #words Seed\n", err):
        return f"not the usage line: {err!r}"


INT_MAX = 2**31 - 1

CASES = [
    dict(name="default seed is 42", args=["5"], stdout=words(5, 42)),
    dict(name="seed 42 given", args=["5", "42"], stdout=words(5, 42)),
    dict(name="another seed", args=["40", "7"], stdout=words(40, 7)),
    dict(name="negative seed", args=["6", "-5"], stdout=words(6, -5)),
    dict(name="many words", args=["20000", "12345"], stdout=words(20000, 12345)),
    dict(name="non-numeric seed counts as 0", args=["7", "xyz"], stdout=words(7, 0)),
    dict(name="count read up to the first non-digit", args=["12abc", "3"], stdout=words(12, 3)),
    dict(name="seed beyond the int range held at its end", args=["4", "99999999999"],
         stdout=words(4, INT_MAX)),
    # Held at INT_MIN; a count wrapped to 32 bits would be 3.
    dict(name="count below the int range held at its end", args=["-4294967293"]),
    # The first words of the largest count: read, then the pipe closed (the program ends by SIGPIPE).
    dict(name="the int limit as the count", args=[str(INT_MAX)], stdout=words(300, 42),
         stdout_bytes=len(words(300, 42)), status="SIGPIPE"),
    dict(name="zero words", args=["0"]),
    dict(name="negative count", args=["-3"]),
    dict(name="non-numeric count", args=["abc", "9"]),
    dict(name="no argument", status=1, stderr_check=usage),
    dict(name="three arguments", args=["1", "2", "3"], status=1, stderr_check=usage),
]
