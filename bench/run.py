#!/usr/bin/env python3
"""Times each program of the suite against the standard tool a user would otherwise reach for.

For every row it generates a fixed-seed input, checks that program and peer print the same bytes,
runs both several times in one run (alternating), and prints the best wall time of each, their
ratio, the goal, and the peak memory (maximum resident size) of the program, in bytes per input
integer where that is what the goal is stated in. Exits 1 if a goal is missed or outputs differ.

The url-cat rows read one body of 80-byte lines through a file:// URL and through a loopback HTTP
server (the URL stream tests' server): line reading against block reading, and block reading
against cat of the same file. In a command, <body> stands for the body's path, <http> for its
HTTP URL and <bin> for the programs' folder.

Usage: bench/run.py [--bin build/bin] [--runs 5] [--only NAME]
"""
import argparse
import os
import random
import subprocess
import sys
import tempfile
import time

N = 1_000_000
LINES_BODY = 40_000_000  # bytes of 80-byte lines for the url-cat rows
TEST_SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "urlstream", "tests", "testServer.py")

# mawk and gawk both take these; per-item printf keeps them linear.
AWK_PEAKS = r"""{ for (i = 1; i <= NF; i++) a[n++] = $i }
END {
  printf "Input sequence: "; for (i = 0; i < n; i++) printf "%s%s", (i ? ", " : ""), a[i]; print ""
  printf "Peaks: "; k = 0
  for (i = 1; i < n - 1; i++) if (a[i] + 0 > a[i-1] + 0 && a[i] + 0 > a[i+1] + 0) printf "%s%s", (k++ ? ", " : ""), a[i]
  print ""
}"""

AWK_REMOVE = r"""{ for (i = 1; i <= NF; i++) if (n++ == 0) v = $i; else a[m++] = $i }
END {
  print "Value: " v
  printf "Input sequence: "; for (i = 0; i < m; i++) printf "%s%s", (i ? ", " : ""), a[i]; print ""
  printf "After removal: "; k = 0
  for (i = 0; i < m; i++) if (a[i] + 0 != v + 0) printf "%s%s", (k++ ? ", " : ""), a[i]
  print ""
}"""

AWK_COUNT_EVEN = r"""BEGIN { printf "Inserted Keys: " }
{ for (i = 1; i <= NF; i++) { printf " %d, ", $i; k = $i + 0; if (!(k in seen)) { seen[k] = 1; if (k % 2 == 0) c++ } } }
END { printf "\ncountEven is: %d \n", c }"""


def make_inputs(folder):
    rng = random.Random(20261212)
    files = {}

    def write(name, values):
        path = os.path.join(folder, name)
        with open(path, "w") as f:
            f.write(" ".join(map(str, values)) + "\n")
        files[name] = path

    write("random", [rng.randint(-2**31, 2**31 - 1) for _ in range(N)])
    write("small", [rng.randint(-100, 100) for _ in range(N)])
    write("value-small", [7] + [rng.randint(-100, 100) for _ in range(N)])
    files["none"] = os.devnull
    lines = [bytes(rng.randrange(32, 127) for _ in range(79)) + b"\n" for _ in range(1000)]
    files["body"] = os.path.join(folder, "lines")
    with open(files["body"], "wb") as f:
        f.write(b"".join(lines[rng.randrange(1000)] for _ in range(LINES_BODY // 80)))
    return files


# name, program command, peer command (shell), input, goal (max ratio), memory goal (bytes/int),
# and whether the peer prints the same bytes (wc and seq are only yardsticks of speed)
ROWS = [
    ("use-intlist", ["use-intlist"], "tr ' ' '\\n' | LC_ALL=C sort -n", "random", 0.75, 80, True),
    ("get-peaks", ["get-peaks"], "awk '" + AWK_PEAKS + "'", "small", 0.25, 48, True),
    ("remove-value", ["remove-value"], "awk '" + AWK_REMOVE + "'", "value-small", 0.25, 48, True),
    ("count-even", ["count-even"], "awk '" + AWK_COUNT_EVEN + "'", "random", 0.4, None, True),
    ("get-peaks vs wc -w", ["get-peaks"], "wc -w", "random", 4.0, None, False),
    ("make-pref 1000000", ["make-pref", "1000000"], "seq 1000000", "none", 2.0, None, False),
    ("url-cat file:// lines", ["url-cat", "file://<body>"], "<bin>/url-cat -b file://<body>", "none", 3.0, None, True),
    ("url-cat http lines", ["url-cat", "<http>"], "<bin>/url-cat -b <http>", "none", 3.0, None, True),
    ("url-cat -b file://", ["url-cat", "-b", "file://<body>"], "cat <body>", "none", 3.0, None, True),
]


def start_server(folder):
    """The loopback HTTP server over folder, and the port it listens on."""
    server = subprocess.Popen([sys.executable, "-u", TEST_SERVER, folder], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE)
    return server, int(server.stdout.readline())


def fill_in(text, places):
    for name, value in places.items():
        text = text.replace(f"<{name}>", value)
    return text


def run_once(cmd, shell, infile):
    """Wall time and output of one run."""
    with open(infile, "rb") as stdin, tempfile.TemporaryFile() as out:
        start = time.perf_counter()
        subprocess.run(cmd, shell=shell, stdin=stdin, stdout=out, stderr=subprocess.DEVNULL)
        elapsed = time.perf_counter() - start
        out.seek(0)
        return elapsed, out.read()


def peak_memory(cmd, infile):
    """Maximum resident size in bytes, measured by GNU time (a small process of its own, so the
    figure is the program's and not that of this interpreter, which it was forked from)."""
    with open(infile, "rb") as stdin:
        proc = subprocess.run(["/usr/bin/time", "-f", "%M"] + cmd, stdin=stdin,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=True)
    return int(proc.stderr.split()[-1]) * 1024


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", default=os.path.join(os.path.dirname(__file__), "..", "build", "bin"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--only", default="")
    opts = parser.parse_args()

    header = f"{'program':<20} {'peer':<28} {'best (s)':>9} {'peer (s)':>9} {'ratio':>6} {'goal':>6} {'peak memory':>16}  ok"
    print(header)
    print("-" * len(header))
    failed = False
    os.environ["no_proxy"] = "*"  # the loopback server is reached directly
    with tempfile.TemporaryDirectory() as folder:
        inputs = make_inputs(folder)
        server, port = start_server(folder)
        places = {"body": inputs["body"], "http": f"http://127.0.0.1:{port}/lines", "bin": os.path.abspath(opts.bin)}
        for name, cmd, peer, inp, goal, mem_goal, same_output in ROWS:
            if opts.only not in name:
                continue
            prog = [os.path.join(opts.bin, cmd[0])] + [fill_in(arg, places) for arg in cmd[1:]]
            peer_name = "awk program" if peer.startswith("awk") else peer.replace("<bin>/", "")
            peer = fill_in(peer, places)
            best = best_peer = float("inf")
            peak = peak_memory(prog, inputs[inp])
            same = True
            for _ in range(opts.runs):
                t, out = run_once(prog, False, inputs[inp])
                best = min(best, t)
                tp, peer_out = run_once(peer, True, inputs[inp])
                best_peer = min(best_peer, tp)
                if same_output:
                    same = same and out == peer_out
            ratio = best / best_peer
            per_int = peak / N if inp != "none" else None
            memory = f"{peak / 2**20:6.1f} MiB" + (f" {per_int:4.0f} B/int" if per_int and mem_goal else "")
            ok = same and ratio <= goal and (mem_goal is None or per_int <= mem_goal)
            failed |= not ok
            print(f"{name:<20} {peer_name[:28]:<28} {best:9.3f} {best_peer:9.3f} {ratio:6.2f} {goal:6.2f} {memory:>16}  "
                  + ("yes" if ok else ("OUTPUT DIFFERS" if not same else "NO")))
        server.stdin.close()
        server.terminate()
        server.wait()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
