# The driver delivered on its own, linked with the IntList module: a few cases of the program's
# table show that it links and behaves the same, without the program's large inputs.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from useIntListCases import CASES as PROGRAM_CASES, PROG  # noqa: E402,F401

CHOSEN = {"sorted output", "verbose shows the input first", "empty input, verbose",
          "32-bit extremes", "two -v arguments: not verbose", "reading stops at a word"}
CASES = [case for case in PROGRAM_CASES if case["name"] in CHOSEN]
assert len(CASES) == len(CHOSEN), "a chosen case is missing from the program's table"
