# has-path: exact output for the path cases, the matching of the first line, edges and sources
# outside the graph, and random and large edge lists against a breadth-first search.
import random
import re

PROG = "has-path"
MALFORMED = "Error: incorrect input!!"


def reachable(edges, src, dest):
    out = {}
    for v, w in edges:
        out.setdefault(v, []).append(w)
    seen, todo = set(), list(out.get(src, []))
    while todo:
        v = todo.pop()
        if v == dest:
            return 1
        if v not in seen:
            seen.add(v)
            todo += out.get(v, [])
    return 0


def echo(src, dest, edges):
    return ("hasPath, From: %d , To: %d \n\n" % (src, dest)
            + "".join("Edge inserted:  %d -> %d \n" % e for e in edges) + "\n")


def expected(src, dest, edges):
    return echo(src, dest, edges) + "\nhasPath: %d \n\n" % reachable(edges, src, dest)


def pairs(edges):
    return "\n".join("%d %d" % e for e in edges)


def case(name, src, dest, edges, first=None, tail="", **extra):
    first = first if first is not None else "from: %d , to: %d" % (src, dest)
    return dict(name=name, stdin=first + "\n" + pairs(edges) + tail, stdout=expected(src, dest, edges), **extra)


def report(function, expr):
    pattern = re.compile(r"has-path: Graph\.cpp:\d+: %s: Assertion `%s' failed\.\n"
                         % (function, re.escape(expr)))
    return lambda err: None if pattern.fullmatch(err.decode()) else "not the %s assertion report" % function


EDGE_REPORT = report("insertDirectedEdge", "g != ((void *)0) && validV(g,from) && validV(g, to)")
SOURCE_REPORT = report("adjacent", "g != ((void *)0) && validV(g,v) && validV(g,w)")

rng = random.Random(99)
randomCases = []
for n in range(15):
    edges = [(rng.randrange(20), rng.randrange(20)) for _ in range(rng.randrange(0, 30))]
    src, dest = rng.randrange(20), rng.randrange(-2, 22)
    randomCases.append(case("random edges %d" % n, src, dest, edges))
many = [(rng.randrange(20), rng.randrange(20)) for _ in range(500000)]
line = [(v, v + 1) for v in range(19)]

CASES = [
    case("directed chain forwards", 0, 3, [(0, 1), (1, 2), (2, 3)]),
    case("directed chain backwards", 3, 0, [(0, 1), (1, 2), (2, 3)]),
    case("no edges", 0, 1, []),
    case("cycle back to the start", 0, 0, [(0, 1), (1, 0)]),
    case("no cycle through the start", 0, 0, [(0, 1)]),
    case("a loop", 5, 5, [(5, 5)]),
    case("cycle on the way", 1, 3, [(1, 2), (2, 1), (2, 3)]),
    case("destination beyond the graph", 0, 25, [(0, 1)]),
    case("negative destination", 0, -7, [(0, 1)]),
    case("path through every vertex", 0, 19, line),
    case("repeated edge echoed each time", 0, 2, [(0, 1), (0, 1), (1, 2)]),
    case("first line without blanks", 0, 3, [(0, 3)], first="from:0,to:3"),
    case("first line with blanks and newlines", 2, 4, [(2, 4)], first="from:\t2\n ,\n to:  4"),
    case("signs on the query", 1, -3, [], first="from: +1 , to: -3"),
    case("odd number left ends the list", 0, 1, [(0, 1)], tail=" 5"),
    case("a word ends the list", 0, 2, [(0, 1)], tail="\n1 x 2\n1 2"),
    dict(name="empty input", stdout=MALFORMED, status=1),
    dict(name="blank before from", stdin=" from: 0 , to: 3\n", stdout=MALFORMED, status=1),
    dict(name="capital From", stdin="From: 0 , to: 3\n", stdout=MALFORMED, status=1),
    dict(name="missing comma", stdin="from: 0 to: 3\n0 3\n", stdout=MALFORMED, status=1),
    dict(name="missing to", stdin="from: 0 , 3\n", stdout=MALFORMED, status=1),
    dict(name="blank inside to:", stdin="from: 0 , to : 3\n", stdout=MALFORMED, status=1),
    dict(name="source not a number", stdin="from: x , to: 3\n", stdout=MALFORMED, status=1),
    dict(name="destination missing", stdin="from: 0 , to:", stdout=MALFORMED, status=1),
    dict(name="source beyond 32 bits", stdin="from: 2147483648 , to: 1\n", stdout=MALFORMED, status=1),
    dict(name="destination beyond 32 bits", stdin="from: 1 , to: -2147483649\n", stdout=MALFORMED, status=1),
    case("32-bit extremes as destination", 3, -2147483648, [(3, 4)]),
    dict(name="edge to vertex 20 aborts after the earlier echoes",
         stdin="from: 0 , to: 1\n0 1\n1 20\n2 3\n", stdout=echo(0, 1, [(0, 1)])[:-1],
         stderr_check=EDGE_REPORT, status="SIGABRT"),
    dict(name="negative edge end aborts", stdin="from: 0 , to: 1\n-1 0\n", stdout=echo(0, 1, [])[:-1],
         stderr_check=EDGE_REPORT, status="SIGABRT"),
    dict(name="source 20 aborts when the search starts", stdin="from: 20 , to: 1\n0 1\n",
         stdout=echo(20, 1, [(0, 1)]), stderr_check=SOURCE_REPORT, status="SIGABRT"),
    dict(name="negative source aborts when the search starts", stdin="from: -1 , to: 1",
         stdout=echo(-1, 1, []), stderr_check=SOURCE_REPORT, status="SIGABRT"),
    case("half a million edges", 7, 13, many, timeout=120),
] + randomCases
