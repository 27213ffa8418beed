#!/usr/bin/env python3
"""url-cat on loopback HTTP URLs against testServer.py: bodies in both ways of reading, redirects,
and every way a transfer can fail (refused, cut short, 404, a silent server, a redirect not
followed or followed too often, a failed buffer growth, a failed write), each of which must give
its one line and status 1 while the other names are still printed in order. A body far larger
than the address space the program is given passes through, over HTTP and from a file:// URL.

Usage: urlCatHttp.py URL_CAT [--valgrind] [--sanitized]
With --valgrind every run goes under valgrind's leak check, which must find no block left at exit
(the module's shared libcurl handle included); exits 77 (skipped) when valgrind is missing.
--sanitized says the program is built with AddressSanitizer, whose address space a memory limit
would break: the runs under a limit are left out.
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
sys.path.insert(0, HERE)
import testServer  # noqa: E402  (the body that size=N sends)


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


def run_large(cmd, env, preexec, size, kind):
    """Runs cmd, whose output is size bytes of testServer's pattern or of zeros, checking it as it
    comes rather than holding it; returns the process, a stand-in for the output, and whether the
    output was right."""
    proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env, preexec_fn=preexec)
    block = testServer.pattern(len(testServer.PATTERN) * 4096) if kind == "pattern" else bytes(1 << 20)
    seen = 0
    same = True
    while True:
        chunk = proc.stdout.read(len(block))
        if not chunk:
            break
        offset = seen % len(block)
        same = same and chunk == (block[offset:] + block[:offset])[:len(chunk)]
        seen += len(chunk)
    proc.stderr_bytes = proc.stderr.read()
    proc.wait(timeout=60)
    result = subprocess.CompletedProcess(cmd, proc.returncode, b"", proc.stderr_bytes)
    return result, b"%d bytes" % seen, same and seen == size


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
            # Header lines that come slowly are progress, as body bytes are.
            (["-s", "1", base + "drip?drip=6&pause=0.4"], text[:8], 0, "", 15, {}),
            # Redirects are followed, up to 20; with -n, or beyond 20, they fail, and the page
            # that says where the body has moved is not printed.
            ([base + "redirect/20/drip", base + "moved/drip"], text[:8] * 2, 0, "", 30, {}),
            ([base + "redirect/21/drip", base + "loop", base + "drip"], text[:8], 1,
             f"url-cat: {re.escape(base)}redirect/21/drip: Maximum \\(20\\) redirects followed\n"
             f"url-cat: {re.escape(base)}loop: Maximum \\(20\\) redirects followed\n", 30, {}),
            (["-n", base + "moved/drip", base + "redirect/1/drip", base + "drip"], text[:8], 1,
             f"url-cat: {re.escape(base)}moved/drip: redirect \\(301\\) to {re.escape(base)}drip not followed\n"
             f"url-cat: {re.escape(base)}redirect/1/drip: redirect \\(302\\) to {re.escape(base)}drip not followed\n",
             30, {}),
        ]
        if not wrap:
            # An endless body into a full device stops at the first failed write. (The program
            # ends there at once, its stream still open: not a case for the leak check.)
            runs.append(([base + "text?endless=1"], b"", 1, "url-cat: write error: No space left on device\n", 20,
                         {"stdout": "/dev/full"}))
        if not wrap and "--sanitized" not in sys.argv:
            # 200 MB through 64 MiB of address space, which a buffer for the whole body could not
            # fit in: over HTTP in both ways of reading, and from a (sparse) file.
            size = 200_000_000
            sparse = os.path.join(folder, "sparse")
            with open(sparse, "wb") as f:
                f.truncate(size)
            for args, body in ((["-b", f"{base}x?size={size}"], "pattern"), ([f"{base}x?size={size}"], "pattern"),
                               (["file://" + sparse], "zeros")):
                runs.append((args, None, 0, "", 120, {"memory": 64, "size": size, "body": body}))
        env = dict(os.environ, no_proxy="*")
        time_scale = float(os.environ.get("SUITE_TIME_SCALE", "1"))
        for args, expected, status, stderr, seconds, extra in runs:
            start = time.monotonic()
            out = open(extra["stdout"], "wb") if "stdout" in extra else subprocess.PIPE
            preexec = limit_memory(extra["memory"]) if "memory" in extra else None
            if "size" in extra:
                proc, got, same = run_large(wrap + [url_cat] + args, env, preexec, extra["size"], extra["body"])
            else:
                proc = subprocess.run(wrap + [url_cat] + args, stdout=out, stderr=subprocess.PIPE, env=env,
                                      timeout=300 * time_scale, preexec_fn=preexec)
                got = proc.stdout or b""
            elapsed = time.monotonic() - start
            if "size" not in extra:  # else judged as it came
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
