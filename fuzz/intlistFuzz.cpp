// The input path of use-intlist: getIntList reads the integers, IntListSortedCopy sorts them,
// and IntListOK / IntListIsSorted must accept both lists. The sorted copy is compared with
// std::sort of what the shared reader finds; in-order insertion and deletion then run on the
// unsorted list, where insertion has its own rule.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "IntList.h"
#include "fuzzSupport.h"
#include "readInt.h"

namespace {

std::string printed(IntList L) {
    char *text = nullptr;
    std::size_t length = 0;
    FILE *out = open_memstream(&text, &length);
    IntListPrint(out, L);
    std::fclose(out);
    std::string result(text, length);
    std::free(text);
    return result;
}

std::string printed(const std::vector<int> &values) {
    std::string text;
    for (int v : values) text += std::to_string(v) + "\n";
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::vector<int> values = fuzzing::integersIn(data, size);

    fuzzing::InputStream input(data, size);
    IntList L = getIntList(input.get());
    fuzzing::check(IntListOK(L) == 1, "getIntList built an inconsistent list");
    fuzzing::check(IntListLength(L) == static_cast<int>(values.size()), "getIntList read the wrong number of values");
    fuzzing::check(printed(L) == printed(values), "getIntList read other values than the reader finds");

    IntList S = IntListSortedCopy(L);
    fuzzing::check(IntListOK(S) == 1, "IntListSortedCopy made an inconsistent list");
    fuzzing::check(IntListIsSorted(S) == 1, "IntListSortedCopy's list is not sorted");
    std::vector<int> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    fuzzing::check(printed(S) == printed(sorted), "IntListSortedCopy holds other values");
    fuzzing::check(IntListIsSorted(L) == (std::is_sorted(values.begin(), values.end()) ? 1 : 0),
                   "IntListIsSorted misjudged the list as read");
    freeIntList(S);

    // The last value read goes in again and the first comes out: the list stays consistent,
    // sorted or not.
    if (!values.empty()) {
        IntListInsertInOrder(L, values.back());
        fuzzing::check(IntListOK(L) == 1, "IntListInsertInOrder left an inconsistent list");
        fuzzing::check(IntListLength(L) == static_cast<int>(values.size()) + 1, "IntListInsertInOrder lost count");
        if (std::is_sorted(values.begin(), values.end()))
            fuzzing::check(IntListIsSorted(L) == 1, "IntListInsertInOrder unsorted a sorted list");
        IntListDelete(L, values.front());
        fuzzing::check(IntListOK(L) == 1, "IntListDelete left an inconsistent list");
        fuzzing::check(IntListLength(L) == static_cast<int>(values.size()), "IntListDelete lost count");
    }
    freeIntList(L);
    return 0;
}
