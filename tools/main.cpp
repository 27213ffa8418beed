// matrix-tool: adds or multiplies two matrices read from files and shows all three.
//
// Usage: matrix-tool add|mul File1 File2. Everything, errors included, goes to standard output;
// every failure ends the program with status 1. The arithmetic belongs to the Matrix module.
#include "Matrix.h"
#include "programEnd.h"
#include "readInt.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

using MatrixHandle = std::unique_ptr<_matrix_rep, decltype(&dropMatrix)>;

MatrixHandle own(Matrix m) { return MatrixHandle(m, &dropMatrix); }

// Says "Can't read FILE: REASON" when in has seen a read error.
bool cannotRead(FILE *in, const char *file) {
    if (!std::ferror(in)) return false;
    const int reason = errno != 0 ? errno : EIO;
    std::printf("Can't read %s: %s\n", file, std::strerror(reason));
    return true;
}

int usage(const char *program) {
    std::printf("Usage %s add|mul File1 File2\n", program);
    return 1;
}

}  // namespace

// The matrix in file (a "%d %d" header of rows and columns, then the values), or NULL after a
// message naming the file. A header that is not two integers or gives a shape that cannot exist
// is refused before any room for values is taken. A file that cannot be read (a folder, say) is
// said to be so, and memory running out ends the program, rather than either passing for a
// file with too few values.
extern "C" Matrix makeMatrix(char *file) {
    FILE *in = std::fopen(file, "r");
    if (in == nullptr) {
        std::printf("Can't open %s\n", file);
        return nullptr;
    }
    int nrows = 0, ncols = 0;
    Matrix m = nullptr;
    errno = 0;
    if (readInt(in, &nrows) != 1 || readInt(in, &ncols) != 1) {
        if (!cannotRead(in, file)) std::printf("No rows and columns at the start of %s\n", file);
    } else if (nrows < 0 || ncols < 0) {
        std::printf("Negative shape %dx%d in %s\n", nrows, ncols, file);
    } else if ((m = newMatrix(nrows, ncols)) == nullptr) {
        if (errno == ENOMEM) outOfMemory();
        std::printf("Shape %dx%d in %s is too large\n", nrows, ncols, file);
    } else if (!readMatrix(in, m)) {
        if (errno == ENOMEM) outOfMemory();
        if (!cannotRead(in, file)) std::printf("Not %dx%d values in %s", nrows, ncols, file);
        dropMatrix(m);
        m = nullptr;
    }
    std::fclose(in);
    return m;
}

// The matrix in file, shown under its name; NULL after saying that it could not be made.
static MatrixHandle makeAndShow(char *file, const char *name) {
    MatrixHandle m = own(makeMatrix(file));
    if (!m) {
        std::printf("Can't make %s\n", name);
        return m;
    }
    std::printf("Matrix %s\n", name);
    showMatrix(m.get());
    checkOutput();
    return m;
}

int matrixToolMain(int argc, char *argv[]) {
    const char *program = argc > 0 ? argv[0] : "matrix-tool";
    if (argc < 4) return usage(program);

    MatrixHandle X = makeAndShow(argv[2], "X");
    if (!X) return 1;
    MatrixHandle Y = makeAndShow(argv[3], "Y");
    if (!Y) return 1;

    const char *operation;
    MatrixHandle result = own(nullptr);
    errno = 0;
    if (std::strcmp(argv[1], "add") == 0) {
        operation = "add";
        result = own(add(X.get(), Y.get()));
    } else if (std::strcmp(argv[1], "mul") == 0) {
        operation = "multiply";
        result = own(multiply(X.get(), Y.get()));
    } else {
        return usage(program);
    }
    if (!result) {
        if (errno == ENOMEM) outOfMemory();
        std::printf("Couldn't %s X and Y\n", operation);
        return 1;
    }
    std::printf("%s(X,Y)\n", operation);
    showMatrix(result.get());
    return 0;
}
