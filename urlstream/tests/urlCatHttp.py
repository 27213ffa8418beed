#!/usr/bin/env python3
"""url-cat on loopback HTTP URLs against testServer.py: bodies in both ways of reading, and every
way a transfer can fail (refused, cut short, 404, a silent server, a failed buffer growth, a
failed write), each of which must give its one line and status 1 while the other names are still
printed in order.

Usage: urlCatHttp.py URL_CAT [--valgrind] [--sanitized]
With --valgrind every run goes under valgrind's leak check, which must find no block left at exit
(the module's shared libcurl handle included); exits 77 (skipped) when valgrind is missing.
--sanitized says the program is built with AddressSanitizer, whose address space a memory limit
would break: the failed-growth run is left out.
"""
import os
import random
import re
import resource
import shutil
import socket
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def dead_port():
    """A loopback port bound but never listening: connections to it are refused."""
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    dead_port.keep = s
    return s.getsockname()[1]


def limit_memory(mib):
    def apply():
        resource.setrlimit(resource.RLIMIT_AS, (mib << 20, mib << 20))
    return apply


def main():
    url_cat = sys.argv[1]
    wrap = []
    if "--valgrind" in sys.argv:
        valgrind = shutil.which("valgrind")
        if not valgrind:
            print("valgrind not found")
            return 77
        wrap = [valgrind, "-q", "--leak-check=full", "--show-leak-kinds=all", "--errors-for-leak-kinds=all",
                "--error-exitcode=99"]
    folder = tempfile.mkdtemp(prefix="url-cat-http-")
    rng = random.Random(9)
    scale = 1 if wrap else 10  # valgrind is slow; the leak check needs no large bodies
    text = b"".join(bytes(rng.randrange(32, 127) for _ in range(rng.randrange(200))) + b"\n"
                    for _ in range(2000 * scale))
    binary = bytes(rng.randrange(256) for _ in range(100000 * scale))
    big = os.path.join(folder, "big")
    for name, data in (("text", text), ("binary", binary), ("drip", text[:8])):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    server = subprocess.Popen([sys.executable, "-u", os.path.join(HERE, "testServer.py"), folder],
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    failures = 0
    try:
        port = int(server.stdout.readline())
        base = f"http://127.0.0.1:{port}/"
        refused = f"http://127.0.0.1:{dead_port()}/"
        cut = base + "text?cut=5000"
        # args, stdout, status, stderr (a pattern for the whole of it), seconds allowed, options
        runs = [
            ([base + "text"], text, 0, "", 60, {}),
            ([base + "text?piece=7001&pause=0.001", os.path.join(folder, "text")], text * 2, 0, "", 60, {}),
            (["-b", base + "binary?piece=65536", "file://" + os.path.join(folder, "binary")], binary * 2, 0, "",
             60, {}),
            ([base + "drip", refused, cut, base + "absent", base + "drip"], text[:8] + text[:5000] + text[:8], 1,
             f"url-cat: {re.escape(refused)}: Failed to connect to 127.0.0.1 port [0-9]+ after [0-9]+ ms: "
             f"Couldn't connect to server\n"
             f"url-cat: {re.escape(cut)}: transfer closed with {len(text) - 5000} bytes remaining to read\n"
             f"url-cat: {re.escape(base)}absent: The requested URL returned error: 404\n", 60, {}),
            (["-b", base + "absent", base + "drip"], text[:8], 1,
             f"url-cat: {re.escape(base)}absent: The requested URL returned error: 404\n", 60, {}),
            # A server that never answers, and one that stops after some data; a drip that takes
            # longer in all than the stall limit but never stalls that long is waited for.
            (["-s", "1", base + "text?hold=30", base + "text?cut=30000&piece=5000&pause=30", base + "drip?piece=1&pause=0.25"],
             text[:5000] + text[:8], 1,
             f"url-cat: {re.escape(base)}text\\?hold=30: no data received for 1 s\n"
             f"url-cat: {re.escape(base)}text\\?cut=30000&piece=5000&pause=30: no data received for 1 s\n", 15, {}),
        ]
        if not wrap:
            # An endless body into a full device stops at the first failed write. (The program
            # ends there at once, its stream still open: not a case for the leak check.)
            runs.append(([base + "text?endless=1"], b"", 1, "url-cat: write error: No space left on device\n", 20,
                         {"stdout": "/dev/full"}))
        if not wrap and "--sanitized" not in sys.argv:
            with open(big, "wb") as f:
                f.write(os.urandom(64 << 20))
            with open(big, "rb") as f:
                prefix = f.read()
            runs.append((["-b", "file://" + big, base + "drip"], None, 1,
                         f"callback buffer grow failed\nurl-cat: file://{re.escape(big)}: Cannot allocate memory\n", 60,
                         {"memory": 48, "prefix": prefix, "tail": text[:8]}))
        env = dict(os.environ, no_proxy="*")
        time_scale = float(os.environ.get("SUITE_TIME_SCALE", "1"))
        for args, expected, status, stderr, seconds, extra in runs:
            start = time.monotonic()
            out = open(extra["stdout"], "wb") if "stdout" in extra else subprocess.PIPE
            proc = subprocess.run(wrap + [url_cat] + args, stdout=out, stderr=subprocess.PIPE, env=env, timeout=300 * time_scale,
                                  preexec_fn=limit_memory(extra["memory"]) if "memory" in extra else None)
            elapsed = time.monotonic() - start
            got = proc.stdout or b""
            if "prefix" in extra:
                tail = extra["tail"]
                body = got[:len(got) - len(tail)]
                same = got.endswith(tail) and 0 < len(body) < len(extra["prefix"]) and extra["prefix"].startswith(body)
            else:
                same = got == expected
            messages = proc.stderr.decode(errors="replace")
            if proc.returncode != status or not same or not re.fullmatch(stderr, messages) or elapsed > seconds * time_scale:
                failures += 1
                print(f"FAIL url-cat {' '.join(args)}: status {proc.returncode} ({status} expected), {len(got)} bytes "
                      f"out ({'as expected' if same else 'not as expected'}), {elapsed:.1f} s ({seconds * time_scale:g} allowed)")
                print(messages[-3000:])
    finally:
        server.stdin.close()
        server.terminate()
        server.wait()
        shutil.rmtree(folder, True)
    print("url-cat over HTTP:", "failed" if failures else "passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
