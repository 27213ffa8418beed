// The stand-in matrix module: values kept densely in row-major order. See Matrix.h.
#include "Matrix.h"

#include "fastOutput.h"
#include "programEnd.h"
#include "readInt.h"
#include "suiteAssert.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cerrno>
#include <new>
#include <string>

// values is either NULL (every value is zero) or room for exactly nrows * ncols values, which
// newMatrix has checked to be addressable.
struct _matrix_rep {
    int nrows;
    int ncols;
    double *values;
};

namespace {

constexpr std::size_t maxValues = PTRDIFF_MAX / sizeof(double);

std::size_t valueCount(const _matrix_rep *m) {
    return static_cast<std::size_t>(m->nrows) * static_cast<std::size_t>(m->ncols);
}

double valueAt(const _matrix_rep *m, std::size_t i) { return m->values ? m->values[i] : 0.0; }

// Reads the next white-space separated token into *out; false at end of input or when the token
// is not a finite real number.
bool readValue(FILE *in, std::string &token, double *out) {
    int c = getc_unlocked(in);
    while (suiteIsSpace(c)) c = getc_unlocked(in);
    if (c == EOF) return false;
    token.clear();
    while (c != EOF && !suiteIsSpace(c)) {
        token += static_cast<char>(c);
        c = getc_unlocked(in);
    }
    if (c != EOF) ungetc(c, in);

    char *end = nullptr;
    const double value = std::strtod(token.c_str(), &end);
    if (end != token.c_str() + token.size() || !std::isfinite(value)) return false;
    *out = value;
    return true;
}

// Whole numbers read best without decimals (every double below 1e16 that is whole is exactly a
// long long); ten significant digits keep the rest short and hide the rounding noise of binary
// fractions (0.1 + 0.2 shows as 0.3).
constexpr std::size_t maxValueText = 32;

std::size_t formatValue(double value, char (&text)[maxValueText]) {
    std::to_chars_result r;
    if (std::fabs(value) < 1e16 && value == std::trunc(value))
        r = std::to_chars(text, text + maxValueText, static_cast<long long>(value));
    else
        r = std::to_chars(text, text + maxValueText, value, std::chars_format::general, 10);
    return static_cast<std::size_t>(r.ptr - text);
}

}  // namespace

extern "C" Matrix newMatrix(int nrows, int ncols) {
    if (nrows < 0 || ncols < 0) return nullptr;
    if (ncols != 0 && static_cast<std::size_t>(nrows) > maxValues / static_cast<std::size_t>(ncols))
        return nullptr;
    auto *m = static_cast<_matrix_rep *>(std::malloc(sizeof(_matrix_rep)));
    if (m == nullptr) return nullptr;
    *m = {nrows, ncols, nullptr};
    return m;
}

extern "C" void dropMatrix(Matrix m) {
    if (m == nullptr) return;
    std::free(m->values);
    std::free(m);
}

extern "C" int readMatrix(FILE *in, Matrix m) {
    SUITE_ASSERT(in != nullptr);
    SUITE_ASSERT(m != nullptr);
    // The room grows with the values actually read, so a file whose header promises more values
    // than it holds costs no more memory than the values it has.
    const std::size_t need = valueCount(m);
    std::size_t room = 0;
    double *values = nullptr;
    std::string token;
    std::size_t read = 0;
    try {
        for (; read < need; read++) {
            if (read == room) {
                room = std::min(need, std::max<std::size_t>(1024, 2 * room));
                auto *grown = static_cast<double *>(std::realloc(values, room * sizeof(double)));
                if (grown == nullptr) break;  // errno is ENOMEM
                values = grown;
            }
            if (!readValue(in, token, &values[read])) break;
        }
    } catch (const std::bad_alloc &) {  // a token longer than the memory left
        errno = ENOMEM;
    }
    if (read < need) {
        std::free(values);
        return 0;
    }
    std::free(m->values);
    m->values = values;
    return 1;
}

extern "C" void showMatrix(Matrix m) {
    SUITE_ASSERT(m != nullptr);
    suite::OutBuffer out(stdout);
    const std::size_t cols = static_cast<std::size_t>(m->ncols);
    char text[maxValueText];
    if (m->values == nullptr) {
        for (int i = 0; i < m->nrows; i++) {
            for (std::size_t j = 0; j < cols; j++) out.put(j == 0 ? "0" : " 0");
            out.put('\n');
            if (out.failed()) break;
        }
        return;
    }
    // values is not NULL, so the matrix has at least one value and cols is a fair size.
    auto *width = static_cast<std::size_t *>(std::calloc(cols, sizeof(std::size_t)));
    if (width == nullptr) outOfMemory();
    const double *v = m->values;
    for (int i = 0; i < m->nrows; i++)
        for (std::size_t j = 0; j < cols; j++) width[j] = std::max(width[j], formatValue(*v++, text));
    v = m->values;
    for (int i = 0; i < m->nrows; i++) {
        for (std::size_t j = 0; j < cols; j++) {
            const std::size_t length = formatValue(*v++, text);
            if (j > 0) out.put(' ');
            for (std::size_t pad = length; pad < width[j]; pad++) out.put(' ');
            out.put(std::string_view(text, length));
        }
        out.put('\n');
        if (out.failed()) break;
    }
    std::free(width);
}

extern "C" Matrix add(Matrix X, Matrix Y) {
    SUITE_ASSERT(X != nullptr);
    SUITE_ASSERT(Y != nullptr);
    if (X->nrows != Y->nrows || X->ncols != Y->ncols) return nullptr;
    Matrix sum = newMatrix(X->nrows, X->ncols);
    if (sum == nullptr) return nullptr;
    if (X->values == nullptr && Y->values == nullptr) return sum;
    const std::size_t n = valueCount(sum);
    sum->values = static_cast<double *>(std::malloc(n * sizeof(double)));
    if (sum->values == nullptr) {
        dropMatrix(sum);
        return nullptr;
    }
    for (std::size_t i = 0; i < n; i++) sum->values[i] = valueAt(X, i) + valueAt(Y, i);
    return sum;
}

extern "C" Matrix multiply(Matrix X, Matrix Y) {
    SUITE_ASSERT(X != nullptr);
    SUITE_ASSERT(Y != nullptr);
    if (X->ncols != Y->nrows) return nullptr;
    Matrix product = newMatrix(X->nrows, Y->ncols);
    if (product == nullptr) return nullptr;
    if (X->values == nullptr || Y->values == nullptr || valueCount(product) == 0) return product;
    product->values = static_cast<double *>(std::calloc(valueCount(product), sizeof(double)));
    if (product->values == nullptr) {
        dropMatrix(product);
        return nullptr;
    }
    // Row i of the product gathers X[i][k] times row k of Y, k = 0, 1, 2, ...: every inner loop
    // walks rows in memory order, and each value still receives its terms in the textbook order.
    const std::size_t inner = static_cast<std::size_t>(X->ncols);
    const std::size_t cols = static_cast<std::size_t>(Y->ncols);
    for (int i = 0; i < X->nrows; i++) {
        const double *x = X->values + static_cast<std::size_t>(i) * inner;
        double *r = product->values + static_cast<std::size_t>(i) * cols;
        for (std::size_t k = 0; k < inner; k++) {
            const double xik = x[k];
            const double *y = Y->values + k * cols;
            for (std::size_t j = 0; j < cols; j++) r[j] += xik * y[j];
        }
    }
    return product;
}
