// Min-heap check on an array stored level by level.
#include "isMinHeap.h"

int isMinHeap(const int *num, int size) {
    // Positions in long long: 2i + 2 must not overflow for sizes near INT_MAX.
    const long long n = size;
    for (long long i = 0; 2 * i + 1 < n; i++) {
        const long long l = 2 * i + 1;
        const long long r = 2 * i + 2;
        if (num[i] > num[l]) return 0;
        if (r < n && num[i] > num[r]) return 0;
    }
    return 1;
}
