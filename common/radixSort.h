// A stable LSD radix sort on a 32-bit key, for the suite's bulk paths that sort a million values
// (a sorted copy of a list, a tree built from keys at once). Internal to the suite (C++ only).
#ifndef SUITE_RADIXSORT_H
#define SUITE_RADIXSORT_H

#include <cstddef>
#include <cstdint>
#include <utility>

#include "checkedVector.h"

namespace suite {

// The unsigned key that orders as the signed value does.
constexpr std::uint32_t orderedKey(int value) { return static_cast<std::uint32_t>(value) ^ 0x80000000u; }

// Sorts items by key(item), an unsigned 32-bit key, keeping items of equal key in their order.
// Three passes over the items, and a second array of them while it runs; the arrays come from
// CheckedVector, so running out of memory is an assertion report, never an exception.
template <class T, class Key>
void radixSort(CheckedVector<T> &items, Key key) {
    constexpr int shifts[] = {0, 11, 22};  // 11, 11 and 10 bits
    constexpr std::size_t buckets = 1 << 11;
    CheckedVector<std::size_t> starts(3 * buckets, 0);
    for (const T &item : items) {
        const std::uint32_t k = key(item);
        for (int pass = 0; pass < 3; pass++) starts[pass * buckets + ((k >> shifts[pass]) & (buckets - 1))]++;
    }
    CheckedVector<T> scratch(items.size());
    for (int pass = 0; pass < 3; pass++) {
        std::size_t *start = &starts[pass * buckets];
        std::size_t sum = 0;
        for (std::size_t b = 0; b < buckets; b++) sum += std::exchange(start[b], sum);
        for (const T &item : items) scratch[start[(key(item) >> shifts[pass]) & (buckets - 1)]++] = item;
        items.swap(scratch);
    }
}

}  // namespace suite

#endif
