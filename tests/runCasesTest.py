#!/usr/bin/env python3
"""The case runner refuses a malformed table before it runs a single case of it."""
import os
import subprocess
import sys
import tempfile
import types
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import runCases  # noqa: E402


def table(*cases, prog="true"):
    return types.SimpleNamespace(CASES=list(cases), PROG=prog)


class TableFaults(unittest.TestCase):
    def test_each_fault_is_named(self):
        rows = [
            (dict(name="misspelt", stack_kb=64), "case 1 ('misspelt'): unknown key 'stack_kb'"),
            (dict(name="two outs", stdout="x", stdout_check=len),
             "case 1 ('two outs'): stdout, stdout_check given together; keep one"),
            (dict(name="exact and check", stderr="x", stderr_check=len),
             "case 1 ('exact and check'): stderr, stderr_check given together; keep one"),
            (dict(name="apart and together", stderr="x", stderr_to_stdout=True),
             "case 1 ('apart and together'): stderr, stderr_to_stdout given together; keep one"),
            (dict(stdin="1"), "case 1: no name"),
        ]
        for case, fault in rows:
            with self.subTest(fault):
                self.assertEqual(runCases.table_faults(table(case)), [fault])

    def test_a_case_needs_a_program(self):
        self.assertEqual(runCases.table_faults(table(dict(name="x"), prog=None)),
                         ["case 1 ('x'): no prog, and the table sets no PROG"])
        self.assertEqual(runCases.table_faults(table(dict(name="x", prog="true"), prog=None)), [])

    def test_every_documented_key_is_accepted(self):
        everything = dict.fromkeys(runCases.KEYS, None)
        for group in runCases.CONFLICTS:
            for key in group[1:]:
                del everything[key]
        self.assertEqual(runCases.table_faults(table(everything)), [])

    def test_nothing_runs_from_a_refused_table(self):
        with tempfile.TemporaryDirectory() as work:
            marker = os.path.join(work, "ran")
            path = os.path.join(work, "mixed.py")
            with open(path, "w") as f:
                f.write(f"CASES = [dict(name='sound', prog='touch', args=[{marker!r}]),\n"
                        "         dict(name='bad', prog='true', stdout_has='x')]\n")
            run = subprocess.run([sys.executable, runCases.__file__, "--bin", "/usr/bin", path],
                                 capture_output=True, text=True)
            self.assertEqual(run.returncode, 2)
            self.assertIn("unknown key 'stdout_has'", run.stderr)
            self.assertFalse(os.path.exists(marker))


if __name__ == "__main__":
    unittest.main()
