// Work space for the modules' internal walks and sorts: a std::vector whose memory comes from
// malloc and whose failed allocation is an assertion report that ends the program, as every
// failed allocation of those modules is, so that no C++ exception ever reaches a C caller.
// Internal to the suite (C++ only).
#ifndef SUITE_CHECKEDVECTOR_H
#define SUITE_CHECKEDVECTOR_H

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "suiteAssert.h"

namespace suite {

template <class T>
struct CheckedAllocator {
    using value_type = T;

    CheckedAllocator() = default;
    template <class U>
    CheckedAllocator(const CheckedAllocator<U> &) {}

    T *allocate(std::size_t n) {
        void *block = n <= SIZE_MAX / sizeof(T) ? std::malloc(n * sizeof(T)) : nullptr;
        SUITE_ASSERT(block != ((void *)0));
        return static_cast<T *>(block);
    }
    void deallocate(T *p, std::size_t) { std::free(p); }

    template <class U>
    bool operator==(const CheckedAllocator<U> &) const { return true; }
};

template <class T>
using CheckedVector = std::vector<T, CheckedAllocator<T>>;

}  // namespace suite

#endif
