// The shared reader against the exact "%d" behaviour, including what it leaves in the stream.
#include "readInt.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Reading {
    std::vector<int> values;
    int stop;           // what the last call returned (0 or EOF)
    std::string rest;   // what stayed unread
};

Reading readAll(const std::string &text) {
    FILE *in = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
    if (text.empty()) in = fopen("/dev/null", "r");
    Reading r{};
    int v = 0, got;
    while ((got = readInt(in, &v)) == 1) r.values.push_back(v);
    r.stop = got;
    for (int c; (c = fgetc(in)) != EOF;) r.rest += static_cast<char>(c);
    fclose(in);
    return r;
}

struct Case {
    const char *input;
    std::vector<int> values;
    int stop;
    const char *rest;
};

class ReadIntCases : public ::testing::TestWithParam<Case> {};

TEST_P(ReadIntCases, MatchesScanfSemantics) {
    const Case &c = GetParam();
    Reading r = readAll(c.input);
    EXPECT_EQ(r.values, c.values) << "input: " << c.input;
    EXPECT_EQ(r.stop, c.stop) << "input: " << c.input;
    EXPECT_EQ(r.rest, c.rest) << "input: " << c.input;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReadIntCases,
    ::testing::Values(
        Case{"", {}, EOF, ""},
        Case{" \t\n\v\f\r", {}, EOF, ""},
        Case{"3 1 x 5", {3, 1}, 0, "x 5"},
        Case{"1 3-2", {1, 3, -2}, EOF, ""},
        Case{"0x10", {0}, 0, "x10"},
        Case{"+7 -0 007", {7, 0, 7}, EOF, ""},
        Case{"4 - 5", {4}, 0, " 5"},      // a lone sign is consumed, as scanf does
        Case{"4 +y", {4}, 0, "y"},
        Case{"2147483647 -2147483648", {2147483647, -2147483648}, EOF, ""},
        Case{"1 2147483648 3", {1}, 0, " 3"},
        Case{"1 -2147483649 3", {1}, 0, " 3"},
        Case{"99999999999999999999999 1", {}, 0, " 1"},
        Case{"000000000000000000000042", {42}, EOF, ""},
        Case{"12abc", {12}, 0, "abc"},
        Case{"5\n", {5}, EOF, ""}));

TEST(ReadInt, LeavesTheOutputUntouchedWhenNothingIsRead) {
    FILE *in = fmemopen(const_cast<char *>("zz"), 2, "r");
    int v = 17;
    EXPECT_EQ(readInt(in, &v), 0);
    EXPECT_EQ(v, 17);
    fclose(in);
}

}  // namespace
