// A stand-in IntList module whose sorted copy keeps the input order, linked with the separately
// delivered driver so that the driver's own check of the copy can be seen to stop it.
#include <cstdio>
#include <vector>

#include "IntList.h"
#include "readInt.h"

struct IntListRep {
    std::vector<int> values;
};

IntList getIntList(FILE *in) {
    IntList L = new IntListRep;
    int value;
    while (readInt(in, &value) == 1) L->values.push_back(value);
    return L;
}

void showIntList(IntList L) {
    for (int v : L->values) std::printf("%d\n", v);
}

int IntListOK(IntList) { return 1; }

IntList IntListSortedCopy(IntList L) { return new IntListRep(*L); }

int IntListIsSorted(IntList L) {
    for (std::size_t i = 1; i < L->values.size(); i++)
        if (L->values[i - 1] > L->values[i]) return 0;
    return 1;
}
