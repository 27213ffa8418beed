// The input path of count-even (the integers built into a tree at once by BSTreeInsertAll, which
// must give exactly the tree that inserting them in turn gives, then countEven) followed by the
// tree operations on keys the input chooses. After the keys, each letter is one operation, most with
// an integer argument:
//   i K insert K    d K delete K    s K search K    p R partition at rank R (taken modulo the size)
//   b   rebalance   l   rotate left r   rotate right
// e.g. "5 3 8 1 4 x d3 p1 b i9". Any other character is skipped. After every operation the tree
// must hold exactly the keys of a std::set given the same operations, in search-tree order, and
// partition and rebalance must have put the right key at each root.
#include <cstdint>
#include <iterator>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "BSTree.h"
#include "countEven.h"
#include "fuzzSupport.h"
#include "readInt.h"

namespace {

struct Shape {
    std::vector<int> keys;  // in order
    int height = -1;
};

// In-order walk with an explicit stack, since the input may make the tree a long chain.
Shape inspect(BSTree t) {
    Shape shape;
    std::vector<std::pair<BSTree, int>> stack;
    BSTree p = t;
    int depth = 0;
    while (p != nullptr || !stack.empty()) {
        while (p != nullptr) {
            stack.emplace_back(p, depth);
            if (depth > shape.height) shape.height = depth;
            p = p->leftChild;
            depth++;
        }
        auto [node, at] = stack.back();
        stack.pop_back();
        shape.keys.push_back(node->key);
        p = node->rightChild;
        depth = at + 1;
    }
    return shape;
}

// The size of every subtree, counted without recursion: a reversed pre-order meets every child
// before its parent.
std::unordered_map<const BSTNode *, int> subtreeSizes(BSTree t) {
    std::vector<BSTree> order;
    std::vector<BSTree> stack;
    if (t != nullptr) stack.push_back(t);
    while (!stack.empty()) {
        BSTree p = stack.back();
        stack.pop_back();
        order.push_back(p);
        if (p->leftChild != nullptr) stack.push_back(p->leftChild);
        if (p->rightChild != nullptr) stack.push_back(p->rightChild);
    }
    std::unordered_map<const BSTNode *, int> size;
    auto of = [&](const BSTNode *p) { return p == nullptr ? 0 : size[p]; };
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        size[*it] = 1 + of((*it)->leftChild) + of((*it)->rightChild);
    return size;
}

// Same keys in the same shape, compared without recursion.
bool sameShape(BSTree a, BSTree b) {
    std::vector<std::pair<BSTree, BSTree>> stack{{a, b}};
    while (!stack.empty()) {
        auto [x, y] = stack.back();
        stack.pop_back();
        if (x == nullptr || y == nullptr) {
            if (x != y) return false;
            continue;
        }
        if (x->key != y->key) return false;
        stack.emplace_back(x->leftChild, y->leftChild);
        stack.emplace_back(x->rightChild, y->rightChild);
    }
    return true;
}

void checkTree(BSTree t, const std::set<int> &model, const char *operation) {
    const Shape shape = inspect(t);
    fuzzing::check(std::vector<int>(model.begin(), model.end()) == shape.keys, operation);
    fuzzing::check(BSTreeNumNodes(t) == static_cast<int>(model.size()), "BSTreeNumNodes miscounted");
    fuzzing::check(BSTreeHeight(t) == shape.height, "BSTreeHeight is wrong");
    int even = 0;
    for (int k : model)
        if (k % 2 == 0) even++;
    fuzzing::check(countEven(t) == even, "countEven miscounted");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    fuzzing::InputStream input(data, size);
    FILE *in = input.get();
    std::vector<int> keys;
    int v;
    while (readInt(in, &v) == 1) keys.push_back(v);
    BSTree t = BSTreeInsertAll(newBSTree(), keys.data(), static_cast<int>(keys.size()));
    BSTree inTurn = newBSTree();
    for (int k : keys) inTurn = BSTreeInsert(inTurn, k);
    fuzzing::check(sameShape(t, inTurn), "BSTreeInsertAll built another tree than inserting in turn");
    freeBSTree(inTurn);
    std::set<int> model(keys.begin(), keys.end());
    checkTree(t, model, "BSTreeInsertAll broke the tree");

    int c;
    while ((c = std::getc(in)) != EOF) {
        switch (c) {
        case 'i':
            if (readInt(in, &v) != 1) break;
            t = BSTreeInsert(t, v);
            model.insert(v);
            checkTree(t, model, "BSTreeInsert broke the tree");
            break;
        case 'd':
            if (readInt(in, &v) != 1) break;
            t = BSTreeDelete(t, v);
            model.erase(v);
            checkTree(t, model, "BSTreeDelete broke the tree");
            break;
        case 's':
            if (readInt(in, &v) != 1) break;
            fuzzing::check(BSTreeSearch(t, v) == (model.count(v) ? 1 : 0), "BSTreeSearch is wrong");
            break;
        case 'p': {
            if (readInt(in, &v) != 1) break;
            const int n = static_cast<int>(model.size());
            const int rank = n == 0 ? v : static_cast<int>(((static_cast<long long>(v) % n) + n) % n);
            t = partition(t, rank);
            checkTree(t, model, "partition broke the tree");
            if (n > 0) fuzzing::check(t->key == *std::next(model.begin(), rank), "partition put the wrong key at the root");
            break;
        }
        case 'b': {
            t = rebalance(t);
            checkTree(t, model, "rebalance broke the tree");
            auto size = subtreeSizes(t);
            for (const auto &[node, n] : size)
                if (n >= 3)
                    fuzzing::check((node->leftChild ? size[node->leftChild] : 0) == n / 2,
                                   "rebalance left a subtree off its median");
            break;
        }
        case 'l': {
            BSTree lifted = t != nullptr && t->rightChild != nullptr ? t->rightChild : t;
            t = rotateLeft(t);
            fuzzing::check(t == lifted, "rotateLeft lifted the wrong node");
            checkTree(t, model, "rotateLeft broke the tree");
            break;
        }
        case 'r': {
            BSTree lifted = t != nullptr && t->leftChild != nullptr ? t->leftChild : t;
            t = rotateRight(t);
            fuzzing::check(t == lifted, "rotateRight lifted the wrong node");
            checkTree(t, model, "rotateRight broke the tree");
            break;
        }
        default:
            break;
        }
    }
    freeBSTree(t);
    return 0;
}
