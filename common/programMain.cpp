// The main of every program: runs the program's body, SUITE_PROGRAM_ENTRY(argc, argv), which its
// library holds (so that fuzz targets and test stand-ins can run it too), and makes sure that the
// output was written. Exhausted memory in the body ends in the suite's report, never in an
// escaping exception.
#include <new>

#include "programEnd.h"

int SUITE_PROGRAM_ENTRY(int argc, char **argv);

int main(int argc, char **argv) try {
    reserveStandardDescriptors();
    const int status = SUITE_PROGRAM_ENTRY(argc, argv);
    finishOutput();
    return status;
} catch (const std::bad_alloc &) {
    outOfMemory();
}
