#!/usr/bin/env python3
"""Measures whether the tests catch faults: plants one small change at a time in a source file,
rebuilds, runs the tests that exercise the file, and restores the file.

Changes: flip a comparison (< to >=, == to !=, ...), move a bound by one (< to <=, x + 1 to x),
drop a statement, swap the first two arguments of a call, change a constant (0 to 1, n to n + 1,
true to false). Comments, strings and preprocessor lines are never changed.

For each change it rebuilds a Release build without valgrind (build-mutants/ by default) and runs
the tests of the file's folder, plus failures.reported when the change reaches a program in bin/
and install.consumers when it reaches a library the installed consumers link. A change that does
not compile is discarded; tests that fail, or run past the per-change time limit, catch it; a
change that passes every test survives.

Each file gets a sample of its possible changes drawn with a fixed seed. Results go, one JSON line
per change, to a file (build-mutants/mutants.jsonl by default); a run started again skips the
changes already there, so an interrupted run resumes. The survivors are listed at the end.

Usage: scripts/mutants.py [--sample N] [--seed S] [--limit SECONDS] FILE...
       scripts/mutants.py --report            (the survivors recorded so far)
"""
import argparse
import hashlib
import json
import os
import random
import re
import signal
import subprocess
import sys
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
KEYWORDS = {"if", "while", "for", "switch", "return", "sizeof", "alignof", "decltype", "catch",
            "static_cast", "reinterpret_cast", "const_cast", "defined", "static_assert", "noexcept"}
FLIP = {"<": ">=", ">": "<=", "<=": ">", ">=": "<", "==": "!=", "!=": "=="}
# A statement that starts like a type followed by a name (int n = 0; auto [a, b] = ...;).
DECLARATION = re.compile(r"(?!delete\b|throw\b|goto\b)(?:const\s+|static\s+)*[A-Za-z_][\w:]*(?:<[^;=]*>)?"
                         r"\s*[*&\s]\s*[*&]*\s*(?:\[|[A-Za-z_])")
BOUND = {"<": "<=", "<=": "<", ">": ">=", ">=": ">"}


def mask(text):
    """The text with comments, string and character literals and preprocessor lines blanked out
    (same length, newlines kept), so that changes land in code only."""
    out = list(text)
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c == "#" or text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            if c == "#":  # a directive may continue over backslashed lines
                while j < n and text[j - 1] == "\\":
                    k = text.find("\n", j + 1)
                    j = n if k < 0 else k
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            j += 1
            if c == '"' and i > 0 and text[i - 1] == "R":  # raw strings: R"d(...)d"
                delim = text[i + 1:text.find("(", i)]
                j = text.find(")" + delim + '"', i) + len(delim) + 2
        else:
            if not c.isspace():
                line_start = False
            if c == "\n":
                line_start = True
            i += 1
            continue
        for k in range(i, min(j, n)):
            if out[k] != "\n":
                out[k] = " "
        i = j
    return "".join(out)


def closing(code, open_at):
    """Index of the parenthesis that closes the one at open_at, or -1."""
    depth = 0
    for k in range(open_at, len(code)):
        if code[k] in "([{":
            depth += 1
        elif code[k] in ")]}":
            depth -= 1
            if depth == 0:
                return k
    return -1


def top_level_commas(code, start, end):
    depth, commas = 0, []
    for k in range(start, end):
        if code[k] in "([{":
            depth += 1
        elif code[k] in ")]}":
            depth -= 1
        elif code[k] == "," and depth == 0:
            commas.append(k)
        elif code[k] == "<" and depth == 0:  # template arguments hold commas too: give up
            return None
    return commas


def changes(text):
    """Every possible change: (kind, start, end, replacement)."""
    code = mask(text)
    found = []
    for m in re.finditer(r"<=>|<<=?|>>=?|->|[<>]=?|[=!]=", code):
        op = m.group()
        if not (code[m.start() - 1:m.start()].isspace() and code[m.end():m.end() + 1].isspace()):
            continue  # template brackets: comparisons are written with a blank on each side
        if op in FLIP:
            found.append(("flip a comparison", m.start(), m.end(), FLIP[op]))
        if op in BOUND:
            found.append(("move a bound by one", m.start(), m.end(), BOUND[op]))
    for m in re.finditer(r"\s*[-+]\s*1\b(?![.\w])", code):
        found.append(("move a bound by one", m.start(), m.end(), ""))
    for m in re.finditer(r"(?<![\w.])(\d+)([uUlL]*)\b(?![.\w])", code):
        value = int(m.group(1))
        found.append(("change a constant", m.start(1), m.end(1), str(value + 1 if value != 1 else 0)))
    for m in re.finditer(r"\b(true|false)\b", code):
        found.append(("change a constant", m.start(), m.end(), "false" if m.group() == "true" else "true"))
    for m in re.finditer(r"(?m)^[ \t]*(?!return\b|case\b|default\b|else\b)([^;{}\n]*[^\s;{}][^;{}\n]*;)[ \t]*$", code):
        stmt = m.group(1)
        if DECLARATION.match(stmt.strip()):
            continue  # what it declares is used later: dropping it would not compile
        if "(" in stmt and stmt.count("(") == stmt.count(")") or re.search(r"[^=!<>]=[^=]|\+\+|--", stmt) \
                or re.fullmatch(r"(break|continue);", stmt.strip()):
            found.append(("drop a statement", m.start(1), m.end(1), ";"))
    for m in re.finditer(r"\b([A-Za-z_]\w*)\s*\(", code):
        if m.group(1) in KEYWORDS:
            continue
        open_at = m.end() - 1
        close_at = closing(code, open_at)
        commas = top_level_commas(code, open_at + 1, close_at) if close_at > 0 else None
        if not commas:
            continue
        end = commas[1] if len(commas) > 1 else close_at
        first, second = text[open_at + 1:commas[0]], text[commas[0] + 1:end]
        if first.strip() and second.strip() and first.strip() != second.strip() and "\n" not in first + second:
            found.append(("swap two arguments", open_at + 1, end, second.strip() + ", " + first.strip()))
    return found


def change_id(path, text, change):
    kind, start, end, repl = change
    line = text.count("\n", 0, start) + 1
    key = f"{path}:{line}:{kind}:{text[start:end]}->{repl}:{start}"
    return hashlib.sha1(key.encode()).hexdigest()[:12], line


def run(cmd, limit=None, **kwargs):
    """Runs cmd in its own process group; returns (status, output), status None past the limit."""
    proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            start_new_session=True, **kwargs)
    try:
        out, _ = proc.communicate(timeout=limit)
        return proc.returncode, out
    except subprocess.TimeoutExpired:
        os.killpg(proc.pid, signal.SIGKILL)
        out, _ = proc.communicate()
        return None, out


def stamps(folder):
    return {name: os.stat(os.path.join(folder, name)).st_mtime_ns
            for name in (os.listdir(folder) if os.path.isdir(folder) else [])}


def changed(before, folder):
    after = stamps(folder)
    return {name for name, t in after.items() if before.get(name) != t}


def consumer_libraries(build):
    """The libraries the installed consumers link (tests/install), with what they require."""
    with open(os.path.join(ROOT, "tests", "install", "CMakeLists.txt")) as f:
        todo = set(re.findall(r"dsuite::([\w-]+)", f.read()))
    done = set()
    while todo:
        name = todo.pop()
        done.add(name)
        pc = os.path.join(build, "pkgconfig", f"dsuite-{name}.pc")
        if os.path.exists(pc):
            with open(pc) as f:
                requires = re.search(r"(?m)^Requires:(.*)$", f.read())
            if requires:
                todo |= {r.strip()[len("dsuite-"):] for r in requires.group(1).split(",") if r.strip()} - done
    return {f"lib{name}.a" for name in done} | {"libsuite-common.a"}


class Mutator:
    def __init__(self, opts):
        self.opts = opts
        self.build = os.path.abspath(opts.build)
        self.results = opts.results or os.path.join(self.build, "mutants.jsonl")
        self.done = {}
        if os.path.exists(self.results):
            with open(self.results) as f:
                for line in f:
                    if line.strip():
                        record = json.loads(line)
                        self.done[record["id"]] = record

    def configure(self):
        status, out = run(["cmake", "-S", ROOT, "-B", self.build, "-DCMAKE_BUILD_TYPE=Release",
                           "-DSUITE_VALGRIND=OFF"])
        if status != 0:
            sys.exit("mutants: configure failed:\n" + out)

    def compile(self):
        return run(["cmake", "--build", self.build, f"-j{self.opts.jobs}"])

    def tests(self, folder, bins, libs):
        """The ctest runs that exercise a change: its folder's tests, and the failure and install
        tests when the change reaches what they run."""
        runs = [["ctest", "--test-dir", os.path.join(self.build, folder), f"-j{self.opts.jobs}",
                 "--stop-on-failure", "-LE", "install|valgrind"]]
        extra = []
        if bins:
            extra.append("failures.reported")
        if libs & consumer_libraries(self.build):
            extra.append("install.consumers")
        if extra:
            runs.append(["ctest", "--test-dir", self.build, "-R", "^(" + "|".join(extra) + ")$"])
        return runs

    def test(self, runs, limit):
        """'passed', 'failed' or 'timed out' for the runs together within limit seconds."""
        deadline = time.monotonic() + limit
        for cmd in runs:
            left = deadline - time.monotonic()
            status, out = run(cmd, max(left, 1)) if left > 0 else (None, "")
            if status is None:
                return "timed out", out
            if status != 0 or "No tests were found" in out:
                return "failed", out
        return "passed", ""

    def record(self, record):
        self.done[record["id"]] = record
        with open(self.results, "a") as f:
            f.write(json.dumps(record) + "\n")

    def mutate(self, path):
        rel = os.path.relpath(os.path.abspath(path), ROOT)
        folder = rel.split(os.sep)[0]
        with open(os.path.join(ROOT, rel)) as f:
            original = f.read()
        possible = changes(original)
        sample = random.Random(f"{self.opts.seed}:{rel}").sample(possible, min(self.opts.sample, len(possible)))
        sample.sort(key=lambda c: c[1])
        todo = [(c, *change_id(rel, original, c)) for c in sample]
        todo = [t for t in todo if t[1] not in self.done]
        print(f"== {rel}: {len(possible)} possible changes, {len(sample)} sampled, {len(todo)} to run", flush=True)
        if not todo:
            return

        status, out = self.compile()
        if status != 0:
            sys.exit("mutants: the unchanged tree does not build:\n" + out)
        bins_before, libs_before = stamps(os.path.join(self.build, "bin")), stamps(os.path.join(self.build, "lib"))
        # A change reaches the programs and libraries that the file itself reaches: touch it and see.
        os.utime(os.path.join(ROOT, rel))
        self.compile()
        bins, libs = changed(bins_before, os.path.join(self.build, "bin")), changed(libs_before, os.path.join(self.build, "lib"))
        runs = self.tests(folder, bins, libs)
        start = time.monotonic()
        verdict, out = self.test(runs, 3600)
        if verdict != "passed":
            sys.exit(f"mutants: the tests of {rel} fail without any change:\n{out}")
        limit = self.opts.limit or max(120, 5 * (time.monotonic() - start))
        print(f"   tests: {'; '.join(' '.join(r[1:]) for r in runs)}; unchanged run "
              f"{time.monotonic() - start:.0f} s, limit per change {limit:.0f} s", flush=True)

        backup = os.path.join(self.build, "mutants-original")
        for (kind, begin, end, repl), cid, line in todo:
            mutated = original[:begin] + repl + original[end:]
            with open(backup, "w") as f:
                json.dump({"path": rel, "text": original}, f)
            try:
                with open(os.path.join(ROOT, rel), "w") as f:
                    f.write(mutated)
                status, _ = self.compile()
                if status != 0:
                    verdict = "does not compile"
                else:
                    verdict, _ = self.test(runs, limit)
                    verdict = {"passed": "SURVIVED", "failed": "caught", "timed out": "caught (time limit)"}[verdict]
            finally:
                with open(os.path.join(ROOT, rel), "w") as f:
                    f.write(original)
                os.remove(backup)
            shown = original[begin:end].strip().replace("\n", " ")
            record = {"id": cid, "file": rel, "line": line, "kind": kind, "from": shown[:80],
                      "to": repl.strip()[:80], "result": verdict}
            self.record(record)
            print(f"   {rel}:{line}: {kind}: {shown[:50]!r} -> {repl.strip()[:50]!r}: {verdict}", flush=True)
        self.compile()

    def restore(self):
        """Puts back a file that an interrupted run left changed."""
        backup = os.path.join(self.build, "mutants-original")
        if os.path.exists(backup):
            with open(backup) as f:
                saved = json.load(f)
            with open(os.path.join(ROOT, saved["path"]), "w") as f:
                f.write(saved["text"])
            os.remove(backup)
            print(f"mutants: restored {saved['path']} after an interrupted run")

    def report(self, files=None):
        records = [r for r in self.done.values() if files is None or r["file"] in files]
        survivors = [r for r in records if r["result"] == "SURVIVED"]
        counts = {}
        for r in records:
            counts[r["result"]] = counts.get(r["result"], 0) + 1
        print("\n" + ", ".join(f"{n} {result}" for result, n in sorted(counts.items())) if counts else "\nno results")
        for r in sorted(survivors, key=lambda r: (r["file"], r["line"])):
            print(f"SURVIVED {r['file']}:{r['line']}: {r['kind']}: {r['from']!r} -> {r['to']!r}")
        return survivors


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("files", nargs="*", help="source files to change, one after another")
    parser.add_argument("--sample", type=int, default=16, help="changes per file (default 16)")
    parser.add_argument("--seed", default="1", help="seed of the sample (default 1)")
    parser.add_argument("--limit", type=float, help="seconds per change before it counts as caught "
                        "(default five times the unchanged run, at least 120)")
    parser.add_argument("--build", default=os.path.join(ROOT, "build-mutants"), help="build folder")
    parser.add_argument("--results", help="results file (default BUILD/mutants.jsonl)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="build and test jobs")
    parser.add_argument("--list", action="store_true", help="list a file's possible changes and stop")
    parser.add_argument("--report", action="store_true", help="list the survivors recorded so far")
    opts = parser.parse_args()
    if opts.list:
        for path in opts.files:
            with open(path) as f:
                text = f.read()
            for kind, start, end, repl in changes(text):
                print(f"{path}:{text.count(chr(10), 0, start) + 1}: {kind}: {text[start:end]!r} -> {repl!r}")
        return 0
    mutator = Mutator(opts)
    if opts.report:
        mutator.report()
        return 0
    os.makedirs(mutator.build, exist_ok=True)
    mutator.restore()
    mutator.configure()
    try:
        for path in opts.files:
            mutator.mutate(path)
    except KeyboardInterrupt:
        print("mutants: interrupted; run again to resume")
        return 130
    survivors = mutator.report({os.path.relpath(os.path.abspath(p), ROOT) for p in opts.files})
    return 1 if survivors else 0


if __name__ == "__main__":
    sys.exit(main())
