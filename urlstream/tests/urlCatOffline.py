#!/usr/bin/env python3
"""url-cat with names that could reach the network, run in a network namespace of its own: a name
without a URL scheme is a local path and must not make a single inet socket (it is traced), and a
host that cannot be resolved is reported.

Usage: urlCatOffline.py URL_CAT
Exits 77 (skipped) when no network namespace can be made (the test needs root).
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile


def main():
    url_cat = os.path.abspath(sys.argv[1])
    unshare = shutil.which("unshare")
    strace = shutil.which("strace")
    if not unshare or subprocess.run([unshare, "-n", "true"], capture_output=True).returncode != 0:
        print("no network namespace can be made here")
        return 77
    failures = 0
    with tempfile.TemporaryDirectory(prefix="url-cat-offline-") as folder:
        with open(os.path.join(folder, "notes.txt"), "wb") as f:
            f.write(b"notes\n")
        # name, stdout, status, stderr, whether inet sockets are made (the last run shows that the
        # trace sees them)
        runs = [
            ("./typo.txt", b"", 1, "url-cat: ./typo.txt: No such file or directory\n", False),
            # Looks like a host and a path to libcurl, which would look "example.invalid" up.
            ("example.invalid/notes.txt", b"", 1, "url-cat: example.invalid/notes.txt: No such file or directory\n",
             False),
            ("notes.txt", b"notes\n", 0, "", False),
            ("http://example.invalid/", b"", 1,
             "url-cat: http://example.invalid/: Could not resolve host: example.invalid\n", True),
        ]
        for name, stdout, status, stderr, inet in runs:
            trace = os.path.join(folder, "trace")
            traced = [strace, "-f", "-qq", "-e", "trace=socket", "-o", trace] if strace else []
            # A leak check cannot run under a tracer; the other tests run it.
            env = dict(os.environ, ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0")
            proc = subprocess.run([unshare, "-n"] + traced + [url_cat, name], cwd=folder, capture_output=True,
                                  env=env, timeout=120 * float(os.environ.get("SUITE_TIME_SCALE", "1")))
            sockets = []
            if strace:
                with open(trace) as f:
                    sockets = re.findall(r"socket\(AF_INET6?,", f.read())
            ok = (proc.returncode == status and proc.stdout == stdout and proc.stderr.decode() == stderr
                  and (bool(sockets) == inet or not strace))
            if not ok:
                failures += 1
                print(f"FAIL url-cat {name}: status {proc.returncode}, stdout {proc.stdout[:200]!r}, "
                      f"stderr {proc.stderr.decode(errors='replace')[:500]!r}, inet sockets made: {len(sockets)}")
    if not strace:
        print("strace not found: sockets not traced, only kept off the network")
    print("url-cat offline:", "failed" if failures else "passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
