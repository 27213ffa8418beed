"""url-cat on local files and file:// URLs (the HTTP runs are in urlCatHttp.py)."""
import atexit
import os
import random
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests"))
from infoOptions import info_option_cases  # noqa: E402

PROG = "url-cat"

folder = tempfile.mkdtemp(prefix="url-cat-cases-")
atexit.register(shutil.rmtree, folder, True)


def put(name, data):
    path = os.path.join(folder, name)
    with open(path, "wb") as f:
        f.write(data)
    return path


rng = random.Random(5)
LINES = b"first\n\nthird, with no newline"
BINARY = bytes(rng.randrange(256) for _ in range(200000))  # zero bytes included
LONG = b"".join(b"x" * rng.randrange(30000) + b"\n" for _ in range(40))  # lines longer than a read
# Zero bytes in lines, at a line's start and end, and beside a piece boundary of a long line.
NULS = b"ab\0cd\nef\n\0\n\0\0\nend\0" + b"y" * 8190 + b"\0\0z\n" + b"\0"

lines = put("lines.txt", LINES)
binary = put("binary.bin", BINARY)
long_lines = put("long.txt", LONG)
nuls = put("nuls.bin", NULS)
missing = "file://" + folder + "/missing"
empty = put("empty.txt", b"")
USAGE = "usage: url-cat [-b] [-n] [-c SECONDS] [-s SECONDS] NAME...\n"

CASES = [
    {"name": "local file, lines", "args": [lines], "stdout": LINES},
    {"name": "file:// URL, lines", "args": ["file://" + lines], "stdout": LINES},
    {"name": "lines longer than one read", "args": ["file://" + long_lines, long_lines], "stdout": LONG * 2},
    {"name": "blocks keep zero bytes", "args": ["-b", "file://" + binary, binary], "stdout": BINARY * 2},
    {"name": "lines keep zero bytes", "args": [nuls, "file://" + nuls, "file://" + binary], "stdout": NULS * 2 + BINARY},
    {"name": "names in order, a missing one reported", "args": [lines, missing, "file://" + lines],
     "stdout": LINES * 2, "stderr": f"url-cat: {missing}: No such file or directory\n", "status": 1},
    {"name": "on one pipe, a failure line comes after the output before it",
     "args": [lines, missing, lines], "stderr_to_stdout": True, "status": 1,
     "stdout": LINES + f"url-cat: {missing}: No such file or directory\n".encode() + LINES},
    # A folder opens (for stdio) but cannot be read: the reason says so, in both ways of reading,
    # for a path and a file:// URL alike; so does a file whose reading fails.
    {"name": "a folder is reported", "args": [folder, "file://" + folder, lines], "stdout": LINES,
     "stderr": f"url-cat: {folder}: Is a directory\nurl-cat: file://{folder}: Is a directory\n", "status": 1},
    {"name": "a folder is reported, blocks", "args": ["-b", folder, "file://" + folder],
     "stderr": f"url-cat: {folder}: Is a directory\nurl-cat: file://{folder}: Is a directory\n", "status": 1},
    {"name": "a read error is reported", "args": ["file:///proc/self/mem", "/proc/self/mem"],
     "stderr": "url-cat: file:///proc/self/mem: Input/output error\nurl-cat: /proc/self/mem: Input/output error\n",
     "status": 1},
    {"name": "a read error is reported, blocks", "args": ["-b", "file:///proc/self/mem"],
     "stderr": "url-cat: file:///proc/self/mem: Input/output error\n", "status": 1},
    {"name": "empty file:// body", "args": ["file://" + empty, empty, lines], "stdout": LINES},
    {"name": "time limits given", "args": ["-c", "5", "-s", "0", "-b", "file://" + lines], "stdout": LINES},
    {"name": "-- ends the options", "args": ["-b", "--", lines], "stdout": LINES},
    {"name": "-n for local names changes nothing", "args": ["-n", "file://" + lines], "stdout": LINES},
    {"name": "no names", "args": ["-b"], "stderr": USAGE, "status": 1},
    {"name": "unknown option", "args": ["-x", lines], "stderr": USAGE, "status": 1},
    {"name": "time limit missing", "args": ["-s"], "stderr": USAGE, "status": 1},
    {"name": "time limit not a number", "args": ["-c", "5s", lines], "stderr": USAGE, "status": 1},
    {"name": "negative time limit", "args": ["-s", "-1", lines], "stderr": USAGE, "status": 1},
    {"name": "after --, --help is a name", "args": ["--", "--help"],
     "stderr": "url-cat: --help: No such file or directory\n", "status": 1},
] + info_option_cases(PROG, USAGE, ["-b", lines])
