# The queue test driver linked with each queue module, and with a queue that hands items back
# newest first: the driver's checks must stop it where the order goes wrong.
import re

BLACK_BOX = ("Black Box tests:\nPassed\n"
             "put 10 elements\nPassed\n"
             "get 10 elements\nPassed\n")


def lost_order(err):
    pattern = r"[^:\n]+: testQueue\.cpp:[0-9]+: QueueCycle: Assertion `getQueue\(q\)==i' failed\.\n"
    if not re.fullmatch(pattern, err.decode(errors="replace")):
        return f"expected the report of QueueCycle: `getQueue(q)==i', got {err!r}"
    return None


CASES = [
    {
        "name": "linked queue passes its white-box and the black-box tests",
        "prog": "list-queue-tests",
        "stdout": "White box tests: \nPassed\n"
                  "put 10 elements\nPassed\n"
                  "get 10 elements\nPassed\n" + BLACK_BOX,
    },
    {
        "name": "array queue passes its white-box and the black-box tests",
        "prog": "array-queue-tests",
        "stdout": "white box test queue\npassed test1\n"
                  "put 10 elements\nPassed\n"
                  "get 10 elements\nPassed\n" + BLACK_BOX,
    },
    {
        "name": "items out of order pass the put loop and stop at the first get",
        "prog": "../tests/stack-queue-tests",
        "stdout": "Black Box tests:\nPassed\nput 10 elements\nPassed\nget 10 elements\n",
        "stderr_check": lost_order,
        "status": "SIGABRT",
    },
]
