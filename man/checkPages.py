#!/usr/bin/env python3
"""Checks the manual pages against the build they document.

  checkPages.py programs --pages DIR --bin DIR
      every executable in the programs' folder has a section 1 page
  checkPages.py render --pages DIR --groff PROG
      every page (sections 1, 3 and 7) renders without a single groff
      warning, has the sections its section needs, and names itself in .TH
      and NAME; a .so page points at a page that names it
  checkPages.py examples --pages DIR --bin DIR
      every "$ command" in a section 1 page's EXAMPLES runs, with the programs
      first on PATH, and prints exactly the lines below it, byte for byte; a
      blank that ends a line is written as "\&" after it, since a page holds
      no trailing blanks; a page's commands share a fresh folder
  checkPages.py c-examples --pages DIR --cc COMPILER -I DIR...
      every C example of a section 3 page compiles against the headers; a
      fragment is compiled as the body of main under the page's #include lines

Prints one line per fault and exits with 1 if there was any.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

REQUIRED = {
    "1": ["NAME", "SYNOPSIS", "DESCRIPTION", "INPUT", "OUTPUT", "EXIT STATUS", "EXAMPLES",
          "SEE ALSO"],
    "3": ["NAME", "SYNOPSIS", "DESCRIPTION", "SEE ALSO"],
    "7": ["NAME", "DESCRIPTION", "SEE ALSO"],
}

# The escapes the pages use in examples, as the reader sees them rendered.
ESCAPES = {r"\-": "-", r"\e": "\\", r"\&": "", r"\(aq": "'", r"\(dq": '"', r"\(ga": "`",
           r"\(ha": "^", r"\(ti": "~"}
ESCAPE = re.compile(r"\\(\(..|.)")

faults = []


def fault(page, text):
    faults.append(f"{page}: {text}")


def pages(root, section):
    return sorted((root / f"man{section}").glob(f"*.{section}"))


def unescape(page, line):
    def plain(match):
        escape = match.group(0)
        if escape not in ESCAPES:
            fault(page, f"escape {escape} in an example has no plain form here")
            return escape
        return ESCAPES[escape]
    return ESCAPE.sub(plain, line)


def sections(text):
    """The page's sections: title -> list of source lines."""
    found, current = {}, None
    for line in text.splitlines():
        if line.startswith(".SH "):
            current = line[4:].strip().strip('"')
            found[current] = []
        elif current is not None:
            found[current].append(line)
    return found


def example_blocks(page, lines):
    """The .EX/.EE blocks of a section, unescaped, each a list of lines."""
    blocks, block = [], None
    for line in lines:
        if line == ".EX":
            block = []
        elif line == ".EE":
            blocks.append(block)
            block = None
        elif block is not None:
            if line.startswith((".", "'")):
                fault(page, f"request inside an example: {line}")
            if line == "" and block and block[-1] == "":
                # man shows a run of empty lines as one, so the reader would not see them all.
                fault(page, "two empty lines in a row in an example (show them with cat -A)")
            block.append(unescape(page, line))
    return blocks


def so_target(text):
    match = re.fullmatch(r"\.so (man\d/\S+)\n?", text)
    return match.group(1) if match else None


def names(text):
    """The names a page's NAME line gives, before its dash."""
    lines = sections(text).get("NAME", [])
    line = " ".join(lines)
    if r" \- " not in line:
        return []
    return [n.strip().replace(r"\-", "-") for n in line.split(r" \- ")[0].split(",")]


def check_programs(args):
    documented = {p.stem for p in pages(args.pages, "1")}
    if not args.bin.is_dir():
        fault(str(args.bin), "no such folder: build the programs first")
        return
    for exe in sorted(args.bin.iterdir()):
        if exe.is_file() and os.access(exe, os.X_OK) and exe.name not in documented:
            fault(exe.name, "program without a manual page in man1/")


def check_render(args):
    for section in REQUIRED:
        for page in pages(args.pages, section):
            text = page.read_text()
            target = so_target(text)
            if target is not None:
                aimed = args.pages / target
                if not aimed.is_file():
                    fault(page.name, f"points at {target}, which does not exist")
                elif page.stem not in names(aimed.read_text()):
                    fault(page.name, f"{target} does not name {page.stem} in NAME")
                continue
            # Run where the pages are, as man does, so that .so requests resolve.
            run = subprocess.run([args.groff, "-man", "-Tutf8", "-ww", "-z", str(page)],
                                 cwd=args.pages, capture_output=True, text=True)
            if run.returncode != 0 or run.stderr:
                fault(page.name, "groff: " + (run.stderr.strip() or f"status {run.returncode}"))
            title = re.match(r'\.TH (\S+) (\S+)', text)
            if not title or title.group(1).replace(r"\-", "-") != page.stem.upper() \
                    or title.group(2) != section:
                fault(page.name, f".TH should name {page.stem.upper()} {section}")
            if page.stem not in names(text) and page.stem + ".h" not in names(text):
                fault(page.name, f"NAME does not list {page.stem}")
            missing = [s for s in REQUIRED[section] if s not in sections(text)]
            if missing:
                fault(page.name, "missing sections: " + ", ".join(missing))


def transcript(page, block):
    """(command, expected lines) pairs of a block that starts with a prompt."""
    steps = []
    for line in block:
        if line.startswith("$ "):
            steps.append((line[2:], []))
        elif steps:
            steps[-1][1].append(line)
        else:
            fault(page, f"example output before any command: {line}")
    return steps


def check_examples(args):
    env = dict(os.environ, PATH=f"{args.bin}{os.pathsep}{os.environ.get('PATH', '')}", LC_ALL="C")
    limit = 60 * float(os.environ.get("SUITE_TIME_SCALE", "1"))  # seconds an example may take
    for page in pages(args.pages, "1"):
        text = page.read_text()
        if so_target(text) is not None or not (args.bin / page.stem).exists():
            continue
        blocks = example_blocks(page.name, sections(text).get("EXAMPLES", []))
        steps = [s for b in blocks if b and b[0].startswith("$ ") for s in transcript(page.name, b)]
        if not steps:
            fault(page.name, "no example to run")
        with tempfile.TemporaryDirectory() as work:
            for command, expected in steps:
                try:
                    run = subprocess.run(["sh", "-c", command], cwd=work, env=env, timeout=limit,
                                         stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                         stderr=subprocess.STDOUT)
                except subprocess.TimeoutExpired:
                    fault(page.name, f"$ {command}: no end within {limit:g} s")
                    continue
                shown = "".join(line + "\n" for line in expected)
                out = run.stdout.decode(errors="replace")
                if out != shown:
                    fault(page.name, f"$ {command}\n  the page shows: {shown!r}\n  the program prints: {out!r}")


def check_c_examples(args):
    for page in pages(args.pages, "3"):
        text = page.read_text()
        if so_target(text) is not None:
            continue
        parts = sections(text)
        headers = re.findall(r"^\.B #include (<\S+>)$", "\n".join(parts.get("SYNOPSIS", [])), re.M)
        for block in example_blocks(page.name, parts.get("EXAMPLES", [])):
            code = "\n".join(block) + "\n"
            if "main(" not in code:
                includes = "".join(f"#include {h}\n" for h in
                                   ["<stdbool.h>", "<stdio.h>", "<stdlib.h>"] + headers)
                code = f"{includes}int main(void)\n{{\n{code}return 0;\n}}\n"
            command = [args.cc, "-std=c11", "-Wall", "-Wextra", "-Werror", "-fsyntax-only"]
            command += [f"-I{d}" for d in args.include] + ["-x", "c", "-"]
            run = subprocess.run(command, input=code, capture_output=True, text=True)
            if run.returncode != 0:
                fault(page.name, "example does not compile:\n" + run.stderr)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("check", choices=["programs", "render", "examples", "c-examples"])
    parser.add_argument("--pages", type=Path, required=True)
    parser.add_argument("--bin", type=Path)
    parser.add_argument("--groff", default="groff")
    parser.add_argument("--cc", default="cc")
    parser.add_argument("-I", dest="include", action="append", default=[])
    args = parser.parse_args()
    if args.bin is not None:
        args.bin = args.bin.resolve()
    {"programs": check_programs, "render": check_render, "examples": check_examples,
     "c-examples": check_c_examples}[args.check](args)
    for line in faults:
        print(line)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
