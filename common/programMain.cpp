// The main of every program: runs the program's body, SUITE_PROGRAM_ENTRY(argc, argv), which its
// library holds (so that fuzz targets and test stand-ins can run it too), and makes sure that the
// output was written. Exhausted memory in the body ends in the suite's report, never in an
// escaping exception.
//
// Throwing std::bad_alloc needs memory too: the exception object is allocated, and the C++
// runtime's reserve for that case is itself allocated when the program starts, so a program
// started with little memory to spare has none. The throw then ends in std::terminate ("terminate
// called without an active exception"). So a failed operator new does not throw here: its
// handler gives the report at once. An exception of another kind that cannot be allocated
// reaches the terminate handler with no exception active, which gives the same report.
#include <cstdlib>
#include <exception>
#include <new>

#include "programEnd.h"

int SUITE_PROGRAM_ENTRY(int argc, char **argv);

namespace {

std::terminate_handler runtimeTerminate;

[[noreturn]] void terminated()
{
    if (std::current_exception() == nullptr)
        outOfMemory();
    // Any other way here is a fault of the program: the C++ runtime's own report and an abort.
    runtimeTerminate();
    std::abort();
}

}  // namespace

int main(int argc, char **argv) try {
    std::set_new_handler(outOfMemory);
    runtimeTerminate = std::set_terminate(terminated);
    reserveStandardDescriptors();
    const int status = SUITE_PROGRAM_ENTRY(argc, argv);
    finishOutput();
    return status;
} catch (const std::bad_alloc &) {
    outOfMemory();
}
