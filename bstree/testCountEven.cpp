// count-even: reads integers into a search tree, echoes them and prints how many keys are even.
#include <cstdio>
#include <vector>

#include "BSTree.h"
#include "countEven.h"
#include "fastOutput.h"
#include "programEnd.h"
#include "readInt.h"

int countEvenMain(int, char **) {
    BSTree t = newBSTree();
    suite::OutBuffer out(stdout, suite::OutBuffer::exitOnWriteError);

    // Every key is echoed as it is read; nothing is seen before the end of the input anyway, so
    // the keys go into the tree together, in input order, which builds the same tree faster.
    out.put("Inserted Keys: ");
    std::vector<int> keys;
    int v;
    while (readInt(stdin, &v) == 1) {
        keys.push_back(v);
        out.put(' ');
        out.put(v);
        out.put(", ");
    }
    checkInput(stdin);
    t = BSTreeInsertAll(t, keys.data(), static_cast<int>(keys.size()));
    out.put('\n');

    out.put("countEven is: ");
    out.put(countEven(t));
    out.put(" \n");
    out.flush();

    freeBSTree(t);
    return 0;
}
