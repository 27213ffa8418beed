// count-even: reads integers into a search tree, echoes them and prints how many keys are even.
#include <cstdio>

#include "BSTree.h"
#include "countEven.h"
#include "fastOutput.h"
#include "readInt.h"

int main() {
    BSTree t = newBSTree();
    suite::OutBuffer out(stdout);

    out.put("Inserted Keys: ");
    int v;
    while (readInt(stdin, &v) == 1) {
        t = BSTreeInsert(t, v);
        out.put(' ');
        out.put(v);
        out.put(", ");
    }
    out.put('\n');

    out.put("countEven is: ");
    out.put(countEven(t));
    out.put(" \n");
    out.flush();

    freeBSTree(t);
    return 0;
}
