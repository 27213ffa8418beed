#!/usr/bin/env python3
"""Runs tables of program cases and compares each run with what the case expects.

A table is a Python file that defines CASES, a list of dicts whose keys are those of KEYS below
(see also --help). A table that uses any other key, or two keys that say the same thing in
different ways (CONFLICTS), is refused before any case runs.
A table may read the environment variable SUITE_BIN, the folder of the programs under test.
A signal is never taken for an exit status: a case expecting 0 fails on SIGSEGV.
With --valgrind every run goes through valgrind's memcheck as well: an invalid read or write, a
use of an uninitialised value or a definite leak fails the case (valgrind's report is shown).
Cases with more than --max-input bytes of input are skipped there, for time.
Every time limit is multiplied by the environment variable SUITE_TIME_SCALE (default 1), which
CTest sets for the slower builds and for valgrind: set it when running a table by hand there.
Exits 0 when every case passes; otherwise prints a diff per failing case and exits 1 (2 for a
refused table).
"""
import argparse
import difflib
import importlib.util
import os
import resource
import signal
import re
import subprocess
import sys
import tempfile
import threading

KEYS = {
    "name": "what the case shows (required)",
    "prog": "program name in the bin folder (or PROG, set once for the table)",
    "args": "list of command-line arguments (default none)",
    "stdin": "text or bytes given on standard input (default empty)",
    "stdout": "exact standard output, text or bytes (default: must be empty)",
    "stderr": "exact standard error (default: must be empty)",
    "stdout_check": "a function(bytes) -> None|str that returns a complaint (instead of stdout)",
    "stderr_check": "the same for standard error (instead of stderr)",
    "status": 'exit status (default 0), or a signal name such as "SIGABRT"',
    "stderr_to_stdout": "True: standard error goes down the pipe of standard output, so stdout holds "
                        "both in the order written (and stderr is not given)",
    "stdout_bytes": "read only this many bytes of standard output, then close it (as `| head -c`)",
    "stack_kib": "limit the stack to this many KiB (as `ulimit -s`)",
    "timeout": "seconds (default 60, times SUITE_TIME_SCALE)",
}
# Keys of which a case may give one at most: each says in its own way what one stream must hold.
CONFLICTS = [("stdout", "stdout_check"), ("stderr", "stderr_check", "stderr_to_stdout")]

VALGRIND = ["valgrind", "--tool=memcheck", "--leak-check=full", "--show-leak-kinds=definite,indirect",
            "--errors-for-leak-kinds=definite,indirect", "--track-origins=yes"]


def as_bytes(x):
    return x if isinstance(x, bytes) else x.encode()


def describe_status(code):
    if code < 0:
        return signal.Signals(-code).name
    return str(code)


def diff(expected, actual):
    if len(expected) > 100000 or len(actual) > 100000:
        for i, (a, b) in enumerate(zip(expected, actual)):
            if a != b:
                return f"    first difference at byte {i}: expected {expected[i:i+60]!r}, got {actual[i:i+60]!r}"
        return f"    lengths differ: expected {len(expected)} bytes, got {len(actual)}"
    lines = difflib.unified_diff(
        expected.decode(errors="replace").splitlines(keepends=True),
        actual.decode(errors="replace").splitlines(keepends=True),
        "expected", "actual")
    out = "".join(repr(l)[1:-1] + "\n" if not l.startswith(("---", "+++", "@@")) else l for l in lines)
    return "    " + out.replace("\n", "\n    ")


def run_cut(cmd, stdin, count, stderr, timeout, preexec_fn):
    """Runs cmd, reading only count bytes of its standard output before closing the pipe."""
    proc = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=stderr,
                            preexec_fn=preexec_fn)
    expired = threading.Event()
    timer = threading.Timer(timeout, lambda: (expired.set(), proc.kill()))
    timer.start()

    def feed():
        try:
            proc.stdin.write(stdin)
            proc.stdin.close()
        except BrokenPipeError:
            pass

    threading.Thread(target=feed, daemon=True).start()
    try:
        out = proc.stdout.read(count)
        proc.stdout.close()
        err = proc.stderr.read() if proc.stderr else None
        proc.wait()
    finally:
        timer.cancel()
    if expired.is_set():
        raise subprocess.TimeoutExpired(cmd, timeout)
    return subprocess.CompletedProcess(cmd, proc.returncode, out, err)


def run_case(case, bindir, default_prog, valgrind):
    """Runs the case's program once: the finished process and valgrind's report ("" without)."""
    prog = case.get("prog", default_prog)
    cmd = [os.path.join(bindir, prog)] + [str(a) for a in case.get("args", [])]
    stack = case.get("stack_kib")
    log = None
    if valgrind:
        log = tempfile.NamedTemporaryFile(prefix="memcheck-", suffix=".log", delete=False)
        cmd = VALGRIND + ["--log-file=" + log.name] + cmd

    def limits():
        if stack:
            resource.setrlimit(resource.RLIMIT_STACK, (stack * 1024, stack * 1024))

    timeout = case.get("timeout", 60) * float(os.environ.get("SUITE_TIME_SCALE", "1"))
    stderr = subprocess.STDOUT if case.get("stderr_to_stdout") else subprocess.PIPE
    try:
        if "stdout_bytes" in case:
            proc = run_cut(cmd, as_bytes(case.get("stdin", b"")), case["stdout_bytes"], stderr, timeout, limits)
        else:
            proc = subprocess.run(cmd, input=as_bytes(case.get("stdin", b"")), stdout=subprocess.PIPE,
                                  stderr=stderr, timeout=timeout, preexec_fn=limits)
    finally:
        report = ""
        if log:
            report = open(log.name, errors="replace").read()
            os.unlink(log.name)
    return proc, report


def judge(case, proc, report, valgrind):
    """What the run got wrong against the case, one problem each; empty when it passed."""
    problems = []
    errors = re.search(r"ERROR SUMMARY: (\d+) errors", report)
    if valgrind and (errors is None or errors.group(1) != "0"):
        problems.append("  memcheck:\n    " + report.replace("\n", "\n    "))
    want_status = case.get("status", 0)
    got_status = describe_status(proc.returncode)
    if str(want_status) != got_status:
        problems.append(f"  status: expected {want_status}, got {got_status}")
    for stream, got in (("stdout", proc.stdout), ("stderr", proc.stderr or b"")):
        if stream + "_check" in case:
            complaint = case[stream + "_check"](got)
            if complaint:
                problems.append(f"  {stream}: {complaint}")
        else:
            want = as_bytes(case.get(stream, b""))
            if got != want:
                problems.append(f"  {stream} differs:\n" + diff(want, got))
    return problems


def load_table(path):
    loader = importlib.util.spec_from_file_location(os.path.basename(path)[:-3], path)
    module = importlib.util.module_from_spec(loader)
    loader.loader.exec_module(module)
    return module


def table_faults(table):
    """What is wrong with a table's cases, one line each; empty for a sound table."""
    faults = []
    for number, case in enumerate(table.CASES, 1):
        where = f"case {number} ({case['name']!r})" if "name" in case else f"case {number}"
        if "name" not in case:
            faults.append(f"{where}: no name")
        for key in sorted(set(case) - set(KEYS)):
            faults.append(f"{where}: unknown key {key!r}")
        for group in CONFLICTS:
            given = [key for key in group if key in case]
            if len(given) > 1:
                faults.append(f"{where}: {', '.join(given)} given together; keep one")
        if "prog" not in case and getattr(table, "PROG", None) is None:
            faults.append(f"{where}: no prog, and the table sets no PROG")
    return faults


def main():
    keys = "".join(f"  {key:<13}{meaning}\n" for key, meaning in KEYS.items())
    parser = argparse.ArgumentParser(description=__doc__ + "\nThe keys of a case:\n" + keys,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", required=True, help="folder holding the programs")
    parser.add_argument("--valgrind", action="store_true", help="check every run with valgrind's memcheck")
    parser.add_argument("--max-input", type=int, default=200000,
                        help="with --valgrind, skip cases with more input than this many bytes")
    parser.add_argument("-k", default="", help="only cases whose name contains this text")
    parser.add_argument("tables", nargs="+")
    opts = parser.parse_args()
    os.environ["SUITE_BIN"] = os.path.abspath(opts.bin)

    tables = [(path, load_table(path)) for path in opts.tables]
    refused = [f"{path}: {fault}" for path, table in tables for fault in table_faults(table)]
    if refused:
        print("\n".join(refused), file=sys.stderr)
        print("runCases.py: malformed case table; no case was run", file=sys.stderr)
        return 2

    failed = total = 0
    for path, table in tables:
        default_prog = getattr(table, "PROG", None)
        for case in table.CASES:
            if opts.k not in case["name"]:
                continue
            if opts.valgrind and len(as_bytes(case.get("stdin", b""))) > opts.max_input:
                continue
            total += 1
            try:
                proc, report = run_case(case, opts.bin, default_prog, opts.valgrind)
                problems = judge(case, proc, report, opts.valgrind)
            except subprocess.TimeoutExpired:
                problems = ["  timed out"]
            if problems:
                failed += 1
                print(f"FAIL {os.path.basename(path)}: {case['name']}")
                print("\n".join(problems))
    print(f"{total - failed} of {total} cases passed")
    return 1 if failed or total == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
