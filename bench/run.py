#!/usr/bin/env python3
"""Times the programs of the suite in two tables.

Against the standard tools: for every row it generates a fixed-seed input, checks that program and
peer print the same bytes, runs both several times in one run (alternating), and prints the best
wall time of each, their ratio, the goal, and the peak memory (maximum resident size) of the
program, in bytes per input integer where that is what the goal is stated in.

Against the limit: each list and tree program beside bench-reference, a tight program that does
the same job on an array (block reads, one output block), on 1,000,000 and 10,000,000 integers,
wide (up to ten digits and a sign) and narrow (up to three). Both print the same bytes (checked);
the table gives the best CPU time (user + system) of each over alternating runs, with the output
thrown away, and the program's CPU time and peak memory as ratios to the reference's.

The url-cat rows of the first table read one body of 80-byte lines through a file:// URL and
through a loopback HTTP server (the URL stream tests' server): line reading against block reading,
and block reading against cat of the same file. In a command, <body> stands for the body's path,
<http> for its HTTP URL and <bin> for the programs' folder.

Large bodies: url-cat of a 1 GB file:// body of 80-byte lines (in blocks and in lines) beside cat
of the same file, and of a 200 MB body from the loopback server (in blocks and in lines). Each row
gives the median over paired runs (program, then peer) of the CPU time (user + system, output
thrown away) of each and of their ratio, and the peak memory (GNU time) against its goal of
32 MiB; the file:// rows are also held to 3 times cat's CPU time. The HTTP rows have no peer.

The referee's row plays a whole game between two players that answer at once (the random sample
players, fixed seeds) and gives pursuit-play's wall time per turn against the time to start and
wait for the same player programs alone, with the same inputs (captured in a first game), one after
the other (bench-start-alone); both in the same run, alternating.

Exits 1 if a goal is missed or outputs differ.

Usage: bench/run.py [--bin build/bin] [--reference build/bench/bench-reference] [--runs 5]
                    [--only NAME] [--table tools|limit|large|referee|all] [--sizes 1000000,10000000]
                    [--players build/players] [--start-alone build/bench/bench-start-alone]
"""
import argparse
import hashlib
import os
import random
import statistics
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
    lines = [bytes(rng.randrange(32, 127) for _ in range(79)) + b"\n" for _ in range(1000)]
    files["body"] = os.path.join(folder, "lines")
    with open(files["body"], "wb") as f:
        f.write(b"".join(lines[rng.randrange(1000)] for _ in range(LINES_BODY // 80)))
    files["none"] = os.devnull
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


# The programs held to the limit, and the most each may take of the reference's CPU time.
LIMIT_PROGRAMS = ["get-peaks", "remove-value", "use-intlist", "count-even"]
LIMIT_GOAL = 1.25
# Value ranges: wide values take up to ten digits and a sign, narrow ones up to three.
WIDTHS = {"wide": (-2**31, 2**31 - 1), "narrow": (-999, 999)}


def make_limit_input(folder, count, width):
    """count integers of the given width on one line (remove-value takes the first as its value)."""
    path = os.path.join(folder, f"{width}-{count}")
    lo, hi = WIDTHS[width]
    rng = random.Random(f"{width}-{count}")
    with open(path, "w") as f:
        for start in range(0, count, 100_000):
            chunk = [rng.randint(lo, hi) for _ in range(min(100_000, count - start))]
            f.write(" ".join(map(str, chunk)) + ("\n" if start + 100_000 >= count else " "))
    return path


def cpu_time(cmd, infile):
    """CPU seconds (user + system) of one run, its output thrown away. (The peak memory that
    the same figures give would count this interpreter, which the program was forked from.)"""
    with open(infile, "rb") as stdin:
        proc = subprocess.Popen(cmd, stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(proc.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        raise RuntimeError(f"{' '.join(cmd)} exited with status {os.waitstatus_to_exitcode(status)}")
    return usage.ru_utime + usage.ru_stime


def output_digest(cmd, infile):
    with open(infile, "rb") as stdin:
        proc = subprocess.Popen(cmd, stdin=stdin, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        digest = hashlib.sha256()
        for block in iter(lambda: proc.stdout.read(1 << 20), b""):
            digest.update(block)
        proc.wait()
    return digest.hexdigest()


def limit_table(opts, folder):
    sizes = [int(s) for s in opts.sizes.split(",")]
    header = (f"{'program':<14} {'integers':>10} {'values':<7} {'cpu (s)':>8} {'ref (s)':>8} {'cpu ratio':>9} "
              f"{'goal':>5} {'peak MiB':>9} {'ref MiB':>8} {'mem ratio':>9}  ok")
    print(header)
    print("-" * len(header))
    failed = False
    for count in sizes:
        for width in WIDTHS:
            infile = make_limit_input(folder, count, width)
            for name in LIMIT_PROGRAMS:
                if opts.only not in name:
                    continue
                prog = [os.path.join(opts.bin, name)]
                ref = [opts.reference, name]
                same = output_digest(prog, infile) == output_digest(ref, infile)
                peak, peak_ref = peak_memory(prog, infile), peak_memory(ref, infile)
                best = best_ref = float("inf")
                for _ in range(opts.runs):
                    best = min(best, cpu_time(prog, infile))
                    best_ref = min(best_ref, cpu_time(ref, infile))
                ratio = best / best_ref
                ok = same and ratio <= LIMIT_GOAL
                failed |= not ok
                print(f"{name:<14} {count:>10} {width:<7} {best:8.3f} {best_ref:8.3f} {ratio:9.2f} {LIMIT_GOAL:5.2f} "
                      f"{peak / 2**20:9.1f} {peak_ref / 2**20:8.1f} {peak / peak_ref:9.2f}  "
                      + ("yes" if ok else ("OUTPUT DIFFERS" if not same else "NO")), flush=True)
            os.remove(infile)
    return failed


def tools_table(opts, folder):
    header = f"{'program':<20} {'peer':<28} {'best (s)':>9} {'peer (s)':>9} {'ratio':>6} {'goal':>6} {'peak memory':>16}  ok"
    print(header)
    print("-" * len(header))
    failed = False
    inputs = make_inputs(folder)
    os.environ["no_proxy"] = "*"  # the loopback server is reached directly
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
    return failed


LARGE_FILE = 1 << 30  # bytes of the file:// body
LARGE_HTTP = 200_000_000  # bytes of the HTTP body
LARGE_MEMORY = 32 << 20  # the most any row may take
LARGE_GOAL = 3.0  # the most CPU time of cat's that a file:// row may take

# name, program arguments, peer command (shell, or None), and whether a CPU goal holds
LARGE_ROWS = [
    ("url-cat -b file:// 1 GB", ["-b", "file://<body>"], "cat <body>", True),
    ("url-cat file:// 1 GB", ["file://<body>"], "cat <body>", True),
    ("url-cat -b http 200 MB", ["-b", "<http>"], None, False),
    ("url-cat http 200 MB", ["<http>"], None, False),
]


def large_table(opts, folder):
    header = (f"{'program':<24} {'peer':<12} {'cpu (s)':>8} {'peer (s)':>8} {'ratio':>6} {'goal':>5} "
              f"{'peak MiB':>9} {'goal':>5}  ok")
    print(header)
    print("-" * len(header))
    body = os.path.join(folder, "large")
    rng = random.Random(20261213)
    lines = b"".join(bytes(rng.randrange(32, 127) for _ in range(79)) + b"\n" for _ in range(1 << 14))
    with open(body, "wb") as f:
        for _ in range(LARGE_FILE // len(lines)):
            f.write(lines)
    os.environ["no_proxy"] = "*"
    server, port = start_server(folder)
    places = {"body": body, "http": f"http://127.0.0.1:{port}/x?size={LARGE_HTTP}"}
    failed = False
    for name, args, peer, cpu_goal in LARGE_ROWS:
        if opts.only not in name:
            continue
        prog = [os.path.join(opts.bin, "url-cat")] + [fill_in(a, places) for a in args]
        peer_cmd = ["sh", "-c", fill_in(peer, places)] if peer else None
        size = LARGE_FILE // len(lines) * len(lines) if "file" in name else LARGE_HTTP
        same = output_size(prog) == size and (peer_cmd is None or output_size(peer_cmd) == size)
        peak = peak_memory(prog, os.devnull)
        times, peer_times, ratios = [], [], []
        for _ in range(opts.runs):
            times.append(cpu_time(prog, os.devnull))
            if peer_cmd:
                peer_times.append(cpu_time(peer_cmd, os.devnull))
                ratios.append(times[-1] / peer_times[-1])
        cpu = statistics.median(times)
        ratio = statistics.median(ratios) if ratios else None
        ok = same and peak <= LARGE_MEMORY and (not cpu_goal or ratio <= LARGE_GOAL)
        failed |= not ok
        print(f"{name:<24} {(peer or '-').replace(' <body>', ''):<12} {cpu:8.3f} "
              + (f"{statistics.median(peer_times):8.3f} {ratio:6.2f} {LARGE_GOAL:5.1f} " if ratio else
                 f"{'-':>8} {'-':>6} {'-':>5} ")
              + f"{peak / 2**20:9.1f} {LARGE_MEMORY >> 20:5d}  "
              + ("yes" if ok else ("OUTPUT DIFFERS" if not same else "NO")), flush=True)
    server.stdin.close()
    server.terminate()
    server.wait()
    os.remove(body)
    return failed


def output_size(cmd):
    """The number of bytes cmd prints (it must succeed)."""
    proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    size = sum(len(block) for block in iter(lambda: proc.stdout.read(1 << 20), b""))
    if proc.wait() != 0:
        raise RuntimeError(f"{' '.join(cmd)} exited with status {proc.returncode}")
    return size


# The referee at most this many times slower per turn than starting its players alone.
REFEREE_GOAL = 3.0
REFEREE_PLAYERS = (["random-hunters", "1"], ["random-fugitive", "2"])
# A player wrapped so that each turn's input is kept, numbered in order, in the folder given first.
CAPTURE = """#!/bin/sh
folder=$1
shift
tee "$folder/$(printf %06d "$(ls "$folder" | wc -l)")" | exec "$@"
"""


def referee_row(opts, folder):
    if opts.only not in "pursuit-play":
        return False
    header = f"{'program':<20} {'peer':<28} {'per turn':>9} {'peer':>9} {'ratio':>6} {'goal':>6} {'turns':>6}  ok"
    print(header)
    print("-" * len(header))
    referee = os.path.join(opts.bin, "pursuit-play")
    players = [[os.path.join(opts.players, p[0])] + p[1:] for p in REFEREE_PLAYERS]
    capture = os.path.join(folder, "capture.sh")
    with open(capture, "w") as f:
        f.write(CAPTURE)
    os.chmod(capture, 0o755)
    lists = []
    for side in ("hunters", "fugitive"):
        os.mkdir(os.path.join(folder, side))
    wrapped = [" ".join([capture, os.path.join(folder, side)] + player)
               for side, player in zip(("hunters", "fugitive"), players)]
    captured = subprocess.run([referee, *wrapped], capture_output=True, check=True).stdout
    for side in ("hunters", "fugitive"):
        inputs = sorted(os.listdir(os.path.join(folder, side)))
        lists.append(os.path.join(folder, side + ".list"))
        with open(lists[-1], "w") as f:
            f.write("".join(os.path.join(folder, side, name) + "\n" for name in inputs))
    turns = len(captured.split(b"\n")[0].split())
    best = best_alone = float("inf")
    same = True
    for _ in range(opts.runs):
        start = time.perf_counter()
        game = subprocess.run([referee, *(" ".join(p) for p in players)], capture_output=True, check=True).stdout
        best = min(best, time.perf_counter() - start)
        same = same and game == captured
        alone = sum(float(subprocess.run([opts.start_alone, names, *player], capture_output=True, check=True,
                                         text=True).stdout) for names, player in zip(lists, players))
        best_alone = min(best_alone, alone)
    ratio = best / best_alone
    ok = same and ratio <= REFEREE_GOAL
    print(f"{'pursuit-play':<20} {'players started alone':<28} {1000 * best / turns:7.2f}ms {1000 * best_alone / turns:7.2f}ms "
          f"{ratio:6.2f} {REFEREE_GOAL:6.2f} {turns:6}  " + ("yes" if ok else ("GAMES DIFFER" if not same else "NO")))
    return not ok


def main():
    here = os.path.dirname(__file__)
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", default=os.path.join(here, "..", "build", "bin"))
    parser.add_argument("--reference", default=os.path.join(here, "..", "build", "bench", "bench-reference"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--only", default="")
    parser.add_argument("--table", choices=["tools", "limit", "large", "referee", "all"], default="all")
    parser.add_argument("--players", default=os.path.join(here, "..", "build", "players"))
    parser.add_argument("--start-alone", default=os.path.join(here, "..", "build", "bench", "bench-start-alone"))
    parser.add_argument("--sizes", default="1000000,10000000")
    opts = parser.parse_args()

    failed = False
    with tempfile.TemporaryDirectory() as folder:
        tables = [("tools", tools_table), ("limit", limit_table), ("large", large_table),
                  ("referee", referee_row)]
        for i, (table, run) in enumerate(t for t in tables if opts.table in (t[0], "all")):
            if i > 0:
                print()
            failed |= run(opts, folder)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
