#!/usr/bin/env python3
"""Programs started with barely enough address space to load: at every limit across the band in
which a program's own start-up and first allocations run out, it either succeeds with its whole
output or fails with its documented report. Never status 0 with output missing, never a signal
(but the abort of a documented assertion report), never "terminate called".

The band differs between builds (32-bit and 64-bit ones, for a start), so it is found at run
time: limits rise in coarse steps from where the dynamic loader cannot load the program (status
127 and the loader's "error while loading shared libraries", "out of memory" or "cannot allocate
TLS data structures for initial thread", out of the program's hands) to the first limit at which
the program succeeds; that stretch, and 1 MiB beyond it, is then swept in 32 KiB steps. A
library's own start-up may say that it could not set itself up (GnuTLS, which libcurl loads,
does): such lines are the library's, and may come before the program's report.

Usage: addressSweep.py --bin BIN   (not for sanitizer builds, which cannot run under a limit)
"""
import argparse
import os
import re
import resource
import signal
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "urlstream", "tests"))
import testServer  # noqa: E402  (the loopback server's body pattern)
from failureCases import summary  # noqa: E402

KIB = 1024
COARSE = 256 * KIB
FINE = 32 * KIB
LOADER = (r"(.*: error while loading shared libraries: .*|out of memory"
          r"|cannot allocate TLS data structures for initial thread)\n")
LIBRARY_LINES = [r"Error in GnuTLS initialization: .*"]
NO_MEMORY = "{prog}: Cannot allocate memory"
ASSERTION = r"{prog}: \w+\.cpp:\d+: \w+: Assertion `[^\n]+ != \(\(void \*\)0\)' failed\."


def run(cmd, stdin, limit):
    def cap():
        resource.setrlimit(resource.RLIMIT_AS, (limit, limit))
    return subprocess.run(cmd, input=stdin, capture_output=True, timeout=60, preexec_fn=cap,
                          env=dict(os.environ, no_proxy="*"))


class Program:
    """A run of one program: its command, input and whole output, and the lines standard error may
    hold when it fails (patterns for whole lines), with the status each allows."""

    def __init__(self, name, cmd, stdin, stdout, reports):
        self.name, self.cmd, self.stdin, self.stdout, self.reports = name, cmd, stdin, stdout, reports

    def loader_failed(self, proc):
        return proc.returncode == 127 and re.fullmatch(LOADER, proc.stderr.decode(errors="replace"))

    def judge(self, proc):
        """A complaint about the run, or None."""
        err = proc.stderr.decode(errors="replace")
        if "terminate called" in err:
            return f"stderr holds 'terminate called': {err!r}"
        if proc.returncode == 0:
            if proc.stdout != self.stdout or err:
                return f"status 0 with {len(proc.stdout)} of {len(self.stdout)} bytes out, stderr {err!r}"
            return None
        if self.loader_failed(proc):
            return None
        lines = [line for line in err.splitlines() if not any(re.fullmatch(p, line) for p in LIBRARY_LINES)]
        for status, pattern in self.reports:
            if status == proc.returncode and lines and all(re.fullmatch(pattern, line) for line in lines):
                return None
        return f"status {proc.returncode}, stderr {err!r}"

    def band(self):
        """The limits to sweep: from the last coarse step at which the loader fails to 1 MiB past
        the first at which the program succeeds."""
        low = limit = 2 << 20
        while limit < 1 << 30:
            proc = run(self.cmd, self.stdin, limit)
            if self.loader_failed(proc):
                low = limit
            elif proc.returncode == 0 and proc.stdout == self.stdout:
                return low, limit + (1 << 20)
            limit += COARSE
        raise RuntimeError(f"{self.name} never succeeds below 1 GiB")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", required=True)
    opts = parser.parse_args()
    binary = lambda name: os.path.join(opts.bin, name)
    problems = []
    with tempfile.TemporaryDirectory(prefix="address-sweep-") as folder:
        page = b"".join(b"line %d of the page\n" % i for i in range(500))
        with open(os.path.join(folder, "page"), "wb") as f:
            f.write(page)
        server = subprocess.Popen([sys.executable, "-u", os.path.join(HERE, "..", "..", "urlstream", "tests",
                                                                      "testServer.py"), folder],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        try:
            port = int(server.stdout.readline())
            http = f"http://127.0.0.1:{port}/page"
            file_url = "file://" + os.path.join(folder, "page")
            big = 3 << 20  # more than one buffer's worth, so the transfer pauses and resumes
            url_reports = [(1, r"url-cat: (\S+: .+|Cannot allocate memory)|callback buffer grow failed")]
            programs = [
                Program("url-cat http", [binary("url-cat"), http], b"", page, url_reports),
                Program("url-cat file://", [binary("url-cat"), file_url], b"", page, url_reports),
                Program("url-cat -b http, large", [binary("url-cat"), "-b", f"http://127.0.0.1:{port}/x?size={big}"],
                        b"", testServer.pattern(big), url_reports),
                Program("count-even", [binary("count-even")], b"4 2 6 1\n",
                        b"Inserted Keys:  4,  2,  6,  1, \ncountEven is: 3 \n",
                        [(1, NO_MEMORY.format(prog="count-even")),
                         (-signal.SIGABRT, ASSERTION.format(prog="count-even"))]),
                Program("pursuit-replay", [binary("pursuit-replay")], b"HLO.... MPA.... TRO.... EMA.... VS?",
                        None, [(1, NO_MEMORY.format(prog="pursuit-replay")),
                               (71, r"pursuit-replay: couldn't allocate \w+( record)?: Cannot allocate memory")]),
            ]
            for program in programs:
                if program.stdout is None:  # whatever the program prints with memory to spare
                    program.stdout = subprocess.run(program.cmd, input=program.stdin, capture_output=True,
                                                    check=True).stdout
                low, high = program.band()
                steps = 0
                for limit in range(low, high + 1, FINE):
                    proc = run(program.cmd, program.stdin, limit)
                    steps += 1
                    complaint = program.judge(proc)
                    if complaint:
                        problems.append(f"{program.name} with {limit / (1 << 20):.3f} MiB: {complaint}")
                print(f"{program.name}: swept {low / (1 << 20):.2f} to {high / (1 << 20):.2f} MiB, {steps} runs")
        finally:
            server.stdin.close()
            server.terminate()
            server.wait()
    return summary(problems, "address sweep", "all runs reported or succeeded", "runs wrong")


if __name__ == "__main__":
    sys.exit(main())
