"""url-cat on local files and file:// URLs (the HTTP runs are in urlCatHttp.py)."""
import atexit
import os
import random
import shutil
import tempfile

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

lines = put("lines.txt", LINES)
binary = put("binary.bin", BINARY)
long_lines = put("long.txt", LONG)
missing = "file://" + folder + "/missing"
empty = put("empty.txt", b"")
USAGE = "usage: url-cat [-b] [-c SECONDS] [-s SECONDS] NAME...\n"

CASES = [
    {"name": "local file, lines", "args": [lines], "stdout": LINES},
    {"name": "file:// URL, lines", "args": ["file://" + lines], "stdout": LINES},
    {"name": "lines longer than one read", "args": ["file://" + long_lines, long_lines], "stdout": LONG * 2},
    {"name": "blocks keep zero bytes", "args": ["-b", "file://" + binary, binary], "stdout": BINARY * 2},
    {"name": "names in order, a missing one reported with libcurl's reason",
     "args": [lines, missing, "file://" + lines],
     "stdout": LINES * 2, "stderr": f"url-cat: {missing}: Couldn't open file {folder}/missing\n", "status": 1},
    {"name": "on one pipe, a failure line comes after the output before it",
     "args": [lines, missing, lines], "stderr_to_stdout": True, "status": 1,
     "stdout": LINES + f"url-cat: {missing}: Couldn't open file {folder}/missing\n".encode() + LINES},
    # A folder opens (for stdio) but cannot be read: the reason says so, in both ways of reading.
    {"name": "a folder is reported", "args": [folder, lines], "stdout": LINES,
     "stderr": f"url-cat: {folder}: Is a directory\n", "status": 1},
    {"name": "a folder is reported, blocks", "args": ["-b", folder], "stderr": f"url-cat: {folder}: Is a directory\n",
     "status": 1},
    # url_fopen gives no stream for a transfer that ended at once with nothing; that is no failure.
    {"name": "empty file:// body", "args": ["file://" + empty, empty, lines], "stdout": LINES},
    {"name": "time limits given", "args": ["-c", "5", "-s", "0", "-b", "file://" + lines], "stdout": LINES},
    {"name": "-- ends the options", "args": ["-b", "--", lines], "stdout": LINES},
    {"name": "no names", "args": ["-b"], "stderr": USAGE, "status": 1},
    {"name": "unknown option", "args": ["-x", lines], "stderr": USAGE, "status": 1},
    {"name": "time limit missing", "args": ["-s"], "stderr": USAGE, "status": 1},
    {"name": "time limit not a number", "args": ["-c", "5s", lines], "stderr": USAGE, "status": 1},
    {"name": "negative time limit", "args": ["-s", "-1", lines], "stderr": USAGE, "status": 1},
]
