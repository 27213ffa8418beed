#!/usr/bin/env python3
"""Every program reports what fails around it: its output cannot be written (standard output on
/dev/full, or closed), its input cannot be read (a directory or a reset connection as standard
input), or memory runs out (the address space capped below what a large input needs). Each run must end with a non-zero
exit status, never a signal, and standard error must name the failure; a program that exits 0 or
stays silent has reported a failure as success.

Usage: failureCases.py --bin BIN [--no-memory]   (--no-memory: skip the capped runs, which the
sanitizers cannot run under)
"""
import argparse
import contextlib
import os
import re
import resource
import signal
import socket
import struct
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
MATRICES = os.path.join(HERE, "..", "..", "tools", "tests", "matrices")

# Every program with a small valid input, and whether it reads standard input.
PROGRAMS = [
    # (program and arguments, standard input, reads standard input)
    (["remove-value"], "2 1 2 3", True),
    (["get-peaks"], "1 3 2 5 4", True),
    (["use-intlist", "-v"], "3 1 2", True),
    (["count-even"], "4 2 6 1", True),
    (["make-pref", "15"], "", False),
    (["has-path"], "from: 0, to: 2\n0 1 1 2\n", True),
    (["array-heap-tests"], "", False),
    (["tree-heap-tests"], "", False),
    (["list-queue-tests"], "", False),
    (["array-queue-tests"], "", False),
    (["list-exercises"], "", False),
    (["make-words", "20"], "", False),
    (["matrix-tool", "mul", os.path.join(MATRICES, "A.txt"), os.path.join(MATRICES, "B.txt")], "", False),
    (["pursuit-replay"], "HLO.... MPA.... TRO.... EMA.... VS?", True),
    # Players that never answer: the referee plays every move in their stead.
    (["pursuit-play", "true", "true"], "", False),
    (["url-cat", "file://" + os.path.abspath(os.path.join(MATRICES, "A.txt"))], "", False),
]

# Runs under a capped address space: (program and arguments, input maker, what standard error
# must match). The input is far larger than the cap allows the program to hold.
def numbers(count):
    return "".join(f"{i * 7919 % 1000003}\n" for i in range(count)).encode()

def square_matrix(n):
    row = " ".join(["1.5"] * n) + "\n"
    return f"{n} {n}\n{row * n}"

# The module's assertion report for a failed allocation, ending in an abort.
ASSERTION = r"^{prog}: \w+\.cpp:\d+: \w+: Assertion `[^\n]+ != \(\(void \*\)0\)' failed\.\n$"
NO_MEMORY = r"^{prog}: Cannot allocate memory\n$"
LOW_MEMORY = [
    (["use-intlist"], lambda: numbers(3_000_000), ASSERTION),
    (["get-peaks"], lambda: numbers(3_000_000), ASSERTION),
    (["count-even"], lambda: numbers(3_000_000), ASSERTION),
    (["pursuit-replay"], lambda: b"HLO.... " * 10_000_000, NO_MEMORY),
    (["matrix-tool", "add", "@big", "@big"], None, NO_MEMORY),
]
CAP_BYTES = 48 << 20

# Generators told to write without end (the largest count) onto a full device: the first failed
# write ends them. The CPU time allowed is a thousand times what that takes and far less than
# generating the lines, whatever the machine's speed or load.
HUGE_OUTPUT = [["make-words", "2147483647"], ["make-pref", "2147483647"]]
TIME_LIMIT = 120 * float(os.environ.get("SUITE_TIME_SCALE", "1"))  # seconds a run may take


def run(cmd, stdin, **kwargs):
    return subprocess.run(cmd, stdin=stdin, stdout=kwargs.pop("stdout", subprocess.DEVNULL),
                          stderr=subprocess.PIPE, timeout=TIME_LIMIT, **kwargs)


def judge(what, proc, pattern, aborts=False):
    """A complaint about the run, or None. Only a run that ends in an assertion report (aborts)
    may end by a signal, SIGABRT."""
    err = proc.stderr.decode(errors="replace")
    if proc.returncode < 0 and not (aborts and proc.returncode == -signal.SIGABRT):
        return f"{what}: ended by signal {-proc.returncode}; stderr {err!r}"
    if proc.returncode == 0:
        return f"{what}: exit status 0 (stderr {err!r})"
    if not re.search(pattern, err, re.M):
        return f"{what}: stderr {err!r} does not match {pattern!r}"
    for never in ("terminate called", "Unexpected error."):
        if never in err:
            return f"{what}: stderr holds {never!r}"
    return None


@contextlib.contextmanager
def reset_connection():
    """A loopback connection whose peer has reset it (closed with a zero linger time)."""
    with socket.socket() as listener:
        listener.bind(("127.0.0.1", 0))
        listener.listen(1)
        client = socket.create_connection(listener.getsockname())
        peer, _ = listener.accept()
        peer.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        peer.close()
        time.sleep(0.1)  # for the reset to arrive
        with client:
            yield client.fileno()


def input_file(tmp, name, data):
    path = os.path.join(tmp, name)
    with open(path, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode())
    return path


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", required=True)
    parser.add_argument("--no-memory", action="store_true")
    opts = parser.parse_args()
    tmp = os.environ.get("TMPDIR", "/tmp")
    tmp = os.path.join(tmp, f"failureCases-{os.getpid()}")
    os.makedirs(tmp, exist_ok=True)
    problems = []
    try:
        for args, text, reads in PROGRAMS:
            prog = args[0]
            cmd = [os.path.join(opts.bin, prog)] + args[1:]
            source = input_file(tmp, "input", text)
            # Check the input really is valid: the same run to /dev/null succeeds.
            with open(source, "rb") as stdin:
                ok = run(cmd, stdin)
            if ok.returncode != 0:
                problems.append(f"{prog}: the valid run failed with status {ok.returncode}: {ok.stderr!r}")
                continue
            write_error = rf"^{re.escape(prog)}: write error: "
            with open(source, "rb") as stdin, open("/dev/full", "wb") as full:
                problems.append(judge(f"{prog} > /dev/full", run(cmd, stdin, stdout=full),
                                      write_error + "No space left on device\n$"))
            with open(source, "rb") as stdin:
                closed = run(cmd, stdin, stdout=None, preexec_fn=lambda: os.close(1))
                problems.append(judge(f"{prog} >&-", closed, write_error + "Bad file descriptor\n$"))
            if reads:
                fd = os.open(tmp, os.O_RDONLY | os.O_DIRECTORY)
                try:
                    problems.append(judge(f"{prog} < directory", run(cmd, fd),
                                          rf"^{re.escape(prog)}: read error: Is a directory\n$"))
                finally:
                    os.close(fd)
                # A connection reset by its peer fails one read; the next one reads an end, so
                # the reason is gone by the time it is reported, and none is made up.
                with reset_connection() as reset:
                    problems.append(judge(f"{prog} < reset connection", run(cmd, reset),
                                          rf"^{re.escape(prog)}: read error\n$"))
        for args in HUGE_OUTPUT:
            cmd = [os.path.join(opts.bin, args[0])] + args[1:]

            def cpu():
                seconds = round(TIME_LIMIT / 120)
                resource.setrlimit(resource.RLIMIT_CPU, (seconds, seconds + 1))  # SIGXCPU, then SIGKILL

            with open("/dev/full", "wb") as full:
                proc = run(cmd, subprocess.DEVNULL, stdout=full, preexec_fn=cpu)
            problems.append(judge(f"{' '.join(args)} > /dev/full (stops at the first failed write)", proc,
                                  rf"^{re.escape(args[0])}: write error: No space left on device\n$"))
        if not opts.no_memory:
            big = input_file(tmp, "big.txt", square_matrix(1500))
            for args, make, pattern in LOW_MEMORY:
                prog = args[0]
                cmd = [os.path.join(opts.bin, prog)] + [big if a == "@big" else a for a in args[1:]]
                source = input_file(tmp, "input", make() if make else b"")

                def cap():
                    resource.setrlimit(resource.RLIMIT_AS, (CAP_BYTES, CAP_BYTES))

                with open(source, "rb") as stdin:
                    proc = run(cmd, stdin, preexec_fn=cap)
                problems.append(judge(f"{prog} with {CAP_BYTES >> 20} MiB of address space", proc,
                                      pattern.format(prog=re.escape(prog)), aborts=pattern is ASSERTION))
    finally:
        for name in os.listdir(tmp):
            os.unlink(os.path.join(tmp, name))
        os.rmdir(tmp)
    return summary(problems, "failure reports", "all reported", "not reported")


def summary(problems, title, good, bad):
    """Prints the complaints (None for a run that was right) and a last line; the exit status."""
    problems = [p for p in problems if p]
    for p in problems:
        print("FAIL", p)
    print(f"{title}:", good if not problems else f"{len(problems)} {bad}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
