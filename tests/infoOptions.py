"""Cases of --help and --version for a case table of one of the suite's own programs (those whose
command line is this project's, which answer them through common/programInfo.h)."""
import os
import re

CHANGELOG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "debian", "changelog")


def changelog_version():
    with open(CHANGELOG) as f:
        return re.match(r"dsuite \(([^)]+)\)", f.readline()).group(1)


def info_option_cases(prog, usage, other_args):
    """--help and --version answered on standard output with status 0, also among other_args
    (arguments that would otherwise be taken as a mistake); usage is the program's usage line."""
    version_line = f"{prog} (dsuite) {changelog_version()}\n"

    def help_check(out):
        text = out.decode()
        if not text.startswith(usage):
            return f"help does not start with the usage line {usage!r}"
        for line in ("\n  --help      show this help and exit\n", "\n  --version   show the version and exit\n"):
            if line not in text:
                return f"help lacks the line {line.strip()!r}"
        return None

    def version_check(out):
        first = out.decode().split("\n", 1)[0] + "\n"
        if first != version_line:
            return f"first line {first!r}, expected {version_line!r}"
        return None if b"MIT" in out else "no licence named"

    return [
        {"name": "--help", "prog": prog, "args": ["--help"], "stdout_check": help_check},
        {"name": "--help among other arguments", "prog": prog, "args": [*other_args, "--help"],
         "stdout_check": help_check},
        {"name": "--version, from the changelog", "prog": prog, "args": ["--version"], "stdout_check": version_check},
        {"name": "--version first of the two", "prog": prog, "args": ["--version", "--help"],
         "stdout_check": version_check},
    ]
