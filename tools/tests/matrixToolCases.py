# matrix-tool: every message and exit status, the shapes a header may claim, and sums and products
# of random matrices against a plain reference. The matrix files are written to a scratch folder.
import atexit
import math
import os
import random
import re
import shutil
import tempfile

PROG = "matrix-tool"

# The word size of the program under test (from its ELF header): what a shape can address depends on it.
with open(os.path.join(os.environ.get("SUITE_BIN", "."), PROG), "rb") as elf:
    WORD_BITS = 64 if elf.read(5)[4] == 2 else 32

folder = tempfile.mkdtemp(prefix="matrix-tool-cases.")
atexit.register(shutil.rmtree, folder, ignore_errors=True)


def matrix_file(name, text):
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write(text)
    return path


def layout(rows):
    """A matrix file for a list of rows."""
    return f"{len(rows)} {len(rows[0]) if rows else 0}\n" + "".join(
        " ".join(repr(v) for v in row) + "\n" for row in rows)


def shown(rows):
    """The display of a matrix of whole numbers: columns right-aligned, one blank between them."""
    widths = [max(len(str(row[j])) for row in rows) for j in range(len(rows[0]))] if rows else []
    return "".join(" ".join(str(v).rjust(w) for v, w in zip(row, widths)) + "\n" for row in rows)


def plus(x, y):
    return [[a + b for a, b in zip(rx, ry)] for rx, ry in zip(x, y)]


def times(x, y):
    return [[sum(x[i][k] * y[k][j] for k in range(len(y))) for j in range(len(y[0]))]
            for i in range(len(x))]


def usage_after(before):
    def check(out):
        if not re.fullmatch(re.escape(before.encode()) + rb"Usage \S*matrix-tool add\|mul File1 File2\n", out):
            return f"not {before!r} and the usage line: {out!r}"
    return check


A = [[1, 2, 3], [4, 5, 6]]
B = [[1, -20], [300, 4], [5, 6]]
a = matrix_file("a", layout(A))
b = matrix_file("b", "3 2\n  1 -20\n300   4\n\t5\n6 ")      # values laid out freely
missing = os.path.join(folder, "missing")
short = matrix_file("short", "2 3\n1 2 3\n4 5\n")
word = matrix_file("word", "2 2\n1 2\nthree 4\n")
nan = matrix_file("nan", "1 2\nnan 1\n")
inf = matrix_file("inf", "1 2\n1e999 1\n")
extra = matrix_file("extra", "1 1 7 8 9 oops")
shownA = shown(A)
AA = f"Matrix X\n{shownA}Matrix Y\n{shownA}"
AB = f"Matrix X\n{shownA}Matrix Y\n{shown(B)}"
C = [[7, 8], [9, 10]]  # A's rows, fewer columns
c = matrix_file("c", layout(C))

bad_headers = {
    "empty file": "",
    "no header": "rows 2\n",
    "one integer": "3\n",
    "decimal shape": "2.0 2.0\n1 2 3 4\n",
    "shape beyond the int range": "99999999999 1\n1\n",
}
negative = {"negative rows": "-1 2\n", "negative columns": "2 -3\n1 2 3 4 5 6\n"}

CASES = [
    dict(name="no arguments", status=1, stdout_check=usage_after("")),
    dict(name="two arguments", args=["add", a], status=1, stdout_check=usage_after("")),
    dict(name="sum", args=["add", a, a], stdout=f"{AA}add(X,Y)\n{shown(plus(A, A))}"),
    dict(name="product", args=["mul", a, b], stdout=f"{AB}multiply(X,Y)\n{shown(times(A, B))}"),
    dict(name="arguments after the fourth ignored", args=["mul", a, b, "more", "args"],
         stdout=f"{AB}multiply(X,Y)\n{shown(times(A, B))}"),
    dict(name="sum of different shapes refused", args=["add", a, b], status=1,
         stdout=f"{AB}Couldn't add X and Y\n"),
    dict(name="sum of shapes that differ only in columns refused", args=["add", c, a], status=1,
         stdout=f"Matrix X\n{shown(C)}Matrix Y\n{shownA}Couldn't add X and Y\n"),
    dict(name="product of mismatched shapes refused", args=["mul", a, a], status=1,
         stdout=f"{AA}Couldn't multiply X and Y\n"),
    dict(name="unknown operation after both matrices", args=["sub", a, b], status=1,
         stdout_check=usage_after(AB)),
    dict(name="operation word is case-sensitive", args=["Add", a, a], status=1,
         stdout_check=usage_after(AA)),
    dict(name="missing X", args=["add", missing, a], status=1, stdout=f"Can't open {missing}\nCan't make X\n"),
    dict(name="a folder as X cannot be read", args=["add", folder, a], status=1,
         stdout=f"Can't read {folder}: Is a directory\nCan't make X\n"),
    dict(name="missing Y after X is shown", args=["add", a, missing], status=1,
         stdout=f"Matrix X\n{shownA}Can't open {missing}\nCan't make Y\n"),
    dict(name="too few values in X: one line", args=["add", short, a], status=1,
         stdout=f"Not 2x3 values in {short}Can't make X\n"),
    dict(name="too few values in Y", args=["add", a, short], status=1,
         stdout=f"Matrix X\n{shownA}Not 2x3 values in {short}Can't make Y\n"),
    dict(name="a word among the values", args=["add", word, a], status=1,
         stdout=f"Not 2x2 values in {word}Can't make X\n"),
    dict(name="not-a-number value", args=["add", nan, a], status=1, stdout=f"Not 1x2 values in {nan}Can't make X\n"),
    dict(name="value beyond the real range", args=["add", inf, a], status=1,
         stdout=f"Not 1x2 values in {inf}Can't make X\n"),
    dict(name="values after the last ignored", args=["add", extra, extra],
         stdout="Matrix X\n7\nMatrix Y\n7\nadd(X,Y)\n14\n"),
    # A shape alone must not cost memory: this one would need 4 EiB at once on a 64-bit build, a
    # request that the sanitizer build stops on; a 32-bit build cannot address it at all.
    dict(name="huge shape with few values", args=["add", matrix_file("huge", "1073741824 536870912\n1 2 3\n"), a],
         status=1, stdout=(f"Not 1073741824x536870912 values in {folder}/hugeCan't make X\n" if WORD_BITS == 64 else
                           f"Shape 1073741824x536870912 in {folder}/huge is too large\nCan't make X\n")),
    dict(name="shape whose size overflows", args=["add", matrix_file("overflow", "2147483647 2147483647\n1\n"), a],
         status=1, stdout=f"Shape 2147483647x2147483647 in {folder}/overflow is too large\nCan't make X\n"),
    dict(name="whole numbers without decimals, others aligned",
         args=["add", matrix_file("r1", "2 3\n0.1 2.0 1e3\n-7 12.25 -0.0\n"),
               matrix_file("r2", "2 3\n0.2 -0.5 -1000\n0.5 0 1e-20\n")],
         stdout="Matrix X\n0.1     2 1000\n -7 12.25    0\nMatrix Y\n0.2 -0.5 -1000\n0.5    0 1e-20\n"
                "add(X,Y)\n 0.3   1.5     0\n-6.5 12.25 1e-20\n"),
    dict(name="large and tiny values",
         args=["add", matrix_file("big", "1 3 1234567890123456 1e20 -2.5e-12"), matrix_file("zeros", "1 3 0 0 0")],
         stdout="Matrix X\n1234567890123456 1e+20 -2.5e-12\nMatrix Y\n0 0 0\n"
                "add(X,Y)\n1234567890123456 1e+20 -2.5e-12\n"),
    dict(name="empty matrices", args=["add", matrix_file("e0", "0 0\n"), matrix_file("e1", "0 0")],
         stdout="Matrix X\nMatrix Y\nadd(X,Y)\n"),
    dict(name="product over an empty inner dimension is zero",
         args=["mul", matrix_file("z1", "2 0\n"), matrix_file("z2", "0 3\n")],
         stdout="Matrix X\n\n\nMatrix Y\nmultiply(X,Y)\n0 0 0\n0 0 0\n"),
]
CASES += [dict(name=f"{what} in X", args=["mul", matrix_file(what, text), a], status=1,
               stdout=f"No rows and columns at the start of {folder}/{what}\nCan't make X\n")
          for what, text in bad_headers.items()]
CASES += [dict(name=what, args=["mul", a, matrix_file(what, text)], status=1,
               stdout=f"Matrix X\n{shownA}Negative shape {text.split()[0]}x{text.split()[1]} in {folder}/{what}\n"
                      "Can't make Y\n")
          for what, text in negative.items()]

# Random whole-number matrices, exact against the reference.
rng = random.Random(20240611)


def random_matrix(rows, cols, draw=lambda: rng.randint(-60, 60)):
    return [[draw() for _ in range(cols)] for _ in range(rows)]


for n, (rows, inner, cols) in enumerate([(1, 1, 1), (4, 9, 2), (7, 3, 8), (3, 300, 270)]):
    x, y = random_matrix(rows, inner), random_matrix(inner, cols)
    fx, fy = matrix_file(f"mx{n}", layout(x)), matrix_file(f"my{n}", layout(y))
    CASES.append(dict(name=f"random product {rows}x{inner} by {inner}x{cols}", args=["mul", fx, fy],
                      stdout=f"Matrix X\n{shown(x)}Matrix Y\n{shown(y)}multiply(X,Y)\n{shown(times(x, y))}"))
    y = random_matrix(rows, inner)
    fy = matrix_file(f"ay{n}", layout(y))
    CASES.append(dict(name=f"random sum {rows}x{inner}", args=["add", fx, fy],
                      stdout=f"Matrix X\n{shown(x)}Matrix Y\n{shown(y)}add(X,Y)\n{shown(plus(x, y))}"))


# Random real matrices: what is shown (ten significant digits) must agree with the reference.
def sections(out):
    """The three matrices of a successful run, as lists of rows of numbers."""
    found, rows = {}, None
    for line in out.decode().splitlines():
        if line in ("Matrix X", "Matrix Y", "add(X,Y)", "multiply(X,Y)"):
            rows = found[line] = []
        else:
            rows.append([float(t) for t in line.split()])
    return found


def agrees(expected):
    def check(out):
        found = sections(out)
        if list(found) != list(expected):
            return f"sections {list(found)}"
        for title, want in expected.items():
            got = found[title]
            if [len(r) for r in got] != [len(r) for r in want] or not all(
                    math.isclose(g, w, rel_tol=1e-9, abs_tol=1e-7)
                    for gr, wr in zip(got, want) for g, w in zip(gr, wr)):
                return f"{title} differs from the reference"
    return check


for n, (rows, inner, cols) in enumerate([(5, 7, 4), (20, 140, 260)]):
    x = random_matrix(rows, inner, lambda: rng.uniform(-100, 100))
    y = random_matrix(inner, cols, lambda: rng.uniform(-100, 100))
    CASES.append(dict(name=f"random real product {rows}x{inner} by {inner}x{cols}",
                      args=["mul", matrix_file(f"rx{n}", layout(x)), matrix_file(f"ry{n}", layout(y))],
                      stdout_check=agrees({"Matrix X": x, "Matrix Y": y, "multiply(X,Y)": times(x, y)})))
    y = random_matrix(rows, inner, lambda: rng.uniform(-100, 100))
    CASES.append(dict(name=f"random real sum {rows}x{inner}",
                      args=["add", matrix_file(f"rx{n}", layout(x)), matrix_file(f"rs{n}", layout(y))],
                      stdout_check=agrees({"Matrix X": x, "Matrix Y": y, "add(X,Y)": plus(x, y)})))
