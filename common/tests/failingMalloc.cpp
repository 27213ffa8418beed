// The --wrap=malloc stand-in behind failMallocAfter.
#include "failingMalloc.h"

#include <cerrno>
#include <cstddef>

extern "C" void *__real_malloc(std::size_t size);

namespace {
int remaining = -1;  // allocations still allowed; -1 means no limit
}

void failMallocAfter(int successes) { remaining = successes; }

extern "C" void *__wrap_malloc(std::size_t size) {
    if (remaining == 0) {
        errno = ENOMEM;
        return nullptr;
    }
    if (remaining > 0) remaining--;
    return __real_malloc(size);
}
