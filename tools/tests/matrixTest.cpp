// The stand-in matrix module's own promises: which shapes exist, zeros without storage, reading
// that changes nothing on a shortfall, and how a product's work grows with its size.
#include "Matrix.h"
#include "testSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

FILE *openText(const std::string &text) {
    if (text.empty()) return fopen("/dev/null", "r");
    return fmemopen(const_cast<char *>(text.data()), text.size(), "r");
}

Matrix readFrom(int nrows, int ncols, const std::string &values) {
    Matrix m = newMatrix(nrows, ncols);
    FILE *in = openText(values);
    const int complete = readMatrix(in, m);
    fclose(in);
    EXPECT_TRUE(complete) << values;
    return m;
}

std::string shown(Matrix m) {
    testing::internal::CaptureStdout();
    showMatrix(m);
    return testing::internal::GetCapturedStdout();
}

TEST(Matrix, ShapesThatCannotExistAreRefused) {
    const struct { int nrows, ncols; bool exists; } cases[] = {
        {-1, 0, false}, {0, -1, false}, {INT_MIN, 1, false}, {INT_MAX, INT_MAX, false},
        {0, 0, true},   {INT_MAX, 0, true}, {0, INT_MAX, true}, {1000, 1000, true},
    };
    for (const auto &c : cases) {
        Matrix m = newMatrix(c.nrows, c.ncols);
        EXPECT_EQ(m != nullptr, c.exists) << c.nrows << "x" << c.ncols;
        dropMatrix(m);
    }
    dropMatrix(nullptr);
}

TEST(Matrix, NewMatrixIsZeroInEveryOperation) {
    Matrix zero = newMatrix(2, 3);
    Matrix x = readFrom(2, 3, "1 -2 3 4 5 6");
    Matrix y = readFrom(3, 1, "7 8 9");
    EXPECT_EQ(shown(zero), "0 0 0\n0 0 0\n");

    Matrix sum = add(zero, x);
    EXPECT_EQ(shown(sum), "1 -2 3\n4  5 6\n");
    Matrix sumBack = add(x, zero);
    EXPECT_EQ(shown(sumBack), "1 -2 3\n4  5 6\n");
    Matrix product = multiply(zero, y);
    EXPECT_EQ(shown(product), "0\n0\n");
    Matrix yZero = newMatrix(1, 2);
    Matrix outer = multiply(y, yZero);
    EXPECT_EQ(shown(outer), "0 0\n0 0\n0 0\n");

    for (Matrix m : {zero, x, y, sum, sumBack, product, yZero, outer}) dropMatrix(m);
}

TEST(Matrix, ShortfallLeavesTheMatrixAsItWas) {
    Matrix m = readFrom(2, 2, "1 2 3 4");
    for (std::string bad : {"5 6 7", "5 6 x 8", "", "5 6 7 inf"}) {
        FILE *in = openText(bad);
        EXPECT_EQ(readMatrix(in, m), 0) << bad;
        fclose(in);
        EXPECT_EQ(shown(m), "1 2\n3 4\n") << bad;
    }
    dropMatrix(m);
}

Matrix square(int n) {
    std::string values;
    for (int i = 0; i < n * n; i++) values += std::to_string(i % 17 - 8) + ' ';
    return readFrom(n, n, values);
}

// A product's work grows as the cube of its size, so 64 products of size n cost as much as one
// of size 4n; a product that grew as the fourth power would cost four times as much. Comparing
// the two on the same machine leaves the machine's speed out of the test.
TEST(Matrix, ProductWorkGrowsAsTheCubeOfTheSize) {
    constexpr int n = 96;
    Matrix small = square(n);
    Matrix large = square(4 * n);
    const double smallCost = suite_test::quickestRun([&] {
        for (int i = 0; i < 64; i++) dropMatrix(multiply(small, small));
    });
    const double largeCost = suite_test::quickestRun([&] { dropMatrix(multiply(large, large)); });
    EXPECT_LT(largeCost, 2 * smallCost) << "64 products of " << n << "x" << n << ": " << smallCost
                                        << " s; one of " << 4 * n << "x" << 4 * n << ": " << largeCost << " s";
    dropMatrix(small);
    dropMatrix(large);
}

}  // namespace
