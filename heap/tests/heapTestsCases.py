# The two heap test programs: their whole output on a passing run, and, linked with checks
# that give one fixed answer, the report of the first check that fails and the lines before it.
import re

TREE_TITLE = "Tests for trees that are heap ordered\n"
TREE_TRUE_SUITE = (TREE_TITLE + "Test ture heap 1 : Empty tree\nPassed\n"
                   "Test ture heap 2 \nPassed\nTest ture heap 3 \nPassed\n")
TREE_FALSE_START = "Tests for trees that are not heap ordered\nPassed\nTest false heap 3 \n"
VALID = "Test 1: Some valid heaps\npassed\n"


def assertion_report(source, function, expression):
    """A checker for standard error holding exactly one standard assertion report."""
    pattern = re.compile(r"[^:\n]+: %s:[0-9]+: %s: Assertion `%s' failed\.\n" % (
        re.escape(source), re.escape(function), re.escape(expression)))

    def check(err):
        text = err.decode(errors="replace")
        if not pattern.fullmatch(text):
            return f"expected the report of {function}: `{expression}', got {text!r}"
        return None
    return check


CASES = [
    {
        "name": "tree-heap-tests prints every suite and passes",
        "prog": "tree-heap-tests",
        "stdout": TREE_TRUE_SUITE + TREE_FALSE_START + "Passed\nAll tests passed!\n",
    },
    {
        "name": "array-heap-tests runs its three checks and passes",
        "prog": "array-heap-tests",
        "stdout": VALID + VALID + "Test Invalid heap\npassed\n",
    },
    {
        "name": "a tree check that always says no stops at the empty tree",
        "prog": "../tests/testIsMinHeapOrdered-answers-0",
        "stdout": TREE_TITLE + "Test ture heap 1 : Empty tree\n",
        "stderr_check": assertion_report("testIsMinHeapOrdered.cpp", "testIsMinHeapOrderedTrue",
                                         "isMinHeapOrdered(newTree)"),
        "status": "SIGABRT",
    },
    {
        "name": "a tree check that always says yes stops at the unordered tree",
        "prog": "../tests/testIsMinHeapOrdered-answers-1",
        "stdout": TREE_TRUE_SUITE + TREE_FALSE_START,
        "stderr_check": assertion_report("testIsMinHeapOrdered.cpp", "testIsMinHeapOrderedFalse",
                                         "!isMinHeapOrdered(newTree)"),
        "status": "SIGABRT",
    },
    {
        "name": "an array check that always says no stops at the first valid heap",
        "prog": "../tests/testIsMinHeap-answers-0",
        "stdout": "Test 1: Some valid heaps\n",
        "stderr_check": assertion_report("testIsMinHeap.cpp", "testValidMinHeaps",
                                         "isMinHeap(num,size)"),
        "status": "SIGABRT",
    },
    {
        "name": "an array check that always says yes stops at the invalid heap",
        "prog": "../tests/testIsMinHeap-answers-1",
        "stdout": VALID + VALID + "Test Invalid heap\n",
        "stderr_check": assertion_report("testIsMinHeap.cpp", "testInvalidMinHeaps",
                                         "!isMinHeap(num,size)"),
        "status": "SIGABRT",
    },
]
