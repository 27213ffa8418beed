#!/usr/bin/env python3
"""url-cat on loopback HTTP URLs, both ways of reading, against testServer.py.

Usage: urlCatHttp.py URL_CAT [--valgrind]
With --valgrind every run goes under valgrind's leak check, which must find no block left at exit
(the module's shared libcurl handle included); exits 77 (skipped) when valgrind is missing.
"""
import os
import random
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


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
    for name, data in (("text", text), ("binary", binary)):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    server = subprocess.Popen([sys.executable, "-u", os.path.join(HERE, "testServer.py"), folder],
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    failures = 0
    try:
        port = int(server.stdout.readline())
        base = f"http://127.0.0.1:{port}/"
        env = dict(os.environ, no_proxy="*")
        runs = [
            ([base + "text"], text),
            ([base + "text?piece=7001&pause=0.001", os.path.join(folder, "text")], text * 2),
            (["-b", base + "binary?piece=65536", "file://" + os.path.join(folder, "binary")], binary * 2),
        ]
        for args, expected in runs:
            proc = subprocess.run(wrap + [url_cat] + args, capture_output=True, env=env, timeout=300)
            if proc.returncode != 0 or proc.stdout != expected or proc.stderr:
                failures += 1
                print(f"FAIL url-cat {' '.join(args)}: status {proc.returncode}, {len(proc.stdout)} bytes out "
                      f"({len(expected)} expected, {'same' if proc.stdout == expected else 'different'})")
                print(proc.stderr.decode(errors="replace")[-3000:])
    finally:
        server.stdin.close()
        server.terminate()
        server.wait()
        shutil.rmtree(folder, True)
    print("url-cat over HTTP:", "failed" if failures else "passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
