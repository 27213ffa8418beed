// The shared reader against the exact "%d" behaviour, including what it leaves in the stream.
#include "readInt.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Reading {
    std::vector<int> values;
    int stop;           // what the last call returned (0 or EOF)
    std::string rest;   // what stayed unread
};

// The reader works on the stream's buffer in place, so every case runs on streams whose buffers
// end at every possible place: a memory stream, files with tiny buffers and none, and a pipe.
enum class Stream { memory, file, fileBuffer3, unbuffered, pipe };

FILE *openStream(Stream kind, const std::string &text) {
    if (kind == Stream::memory) {
        if (text.empty()) return fopen("/dev/null", "r");
        return fmemopen(const_cast<char *>(text.data()), text.size(), "r");
    }
    FILE *in;
    if (kind == Stream::pipe) {
        int fds[2];
        if (pipe(fds) != 0) return nullptr;
        if (write(fds[1], text.data(), text.size()) != static_cast<ssize_t>(text.size())) return nullptr;
        close(fds[1]);
        in = fdopen(fds[0], "r");
    } else {
        in = tmpfile();
        fputs(text.c_str(), in);
        rewind(in);
    }
    static char tiny[3];
    if (kind == Stream::fileBuffer3) setvbuf(in, tiny, _IOFBF, sizeof tiny);
    if (kind == Stream::unbuffered) setvbuf(in, nullptr, _IONBF, 0);
    return in;
}

Reading readAll(const std::string &text, Stream kind = Stream::memory) {
    FILE *in = openStream(kind, text);
    Reading r{};
    int v = 0, got;
    while ((got = readInt(in, &v)) == 1) r.values.push_back(v);
    r.stop = got;
    for (int c; (c = fgetc(in)) != EOF;) r.rest += static_cast<char>(c);
    fclose(in);
    return r;
}

const Stream allStreams[] = {Stream::memory, Stream::file, Stream::fileBuffer3, Stream::unbuffered, Stream::pipe};

struct Case {
    const char *input;
    std::vector<int> values;
    int stop;
    const char *rest;
};

class ReadIntCases : public ::testing::TestWithParam<Case> {};

TEST_P(ReadIntCases, MatchesScanfSemantics) {
    const Case &c = GetParam();
    for (Stream kind : allStreams) {
        Reading r = readAll(c.input, kind);
        const int k = static_cast<int>(kind);
        EXPECT_EQ(r.values, c.values) << "input: " << c.input << ", stream " << k;
        EXPECT_EQ(r.stop, c.stop) << "input: " << c.input << ", stream " << k;
        EXPECT_EQ(r.rest, c.rest) << "input: " << c.input << ", stream " << k;
    }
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
        Case{"5\n", {5}, EOF, ""},
        Case{"-", {}, 0, ""},
        Case{"12 -345 +6789 x", {12, -345, 6789}, 0, "x"},
        Case{" 00000000004294967296 7", {}, 0, " 7"}));

TEST(ReadInt, KeepsAnsweringEofAtTheEnd) {
    // A token that ends the input leaves the stream at its end, and later calls find that end.
    for (Stream kind : allStreams) {
        FILE *in = openStream(kind, "1 23");
        int v = 0;
        EXPECT_EQ(readInt(in, &v), 1);
        EXPECT_EQ(readInt(in, &v), 1);
        EXPECT_EQ(v, 23);
        EXPECT_EQ(readInt(in, &v), EOF) << "stream " << static_cast<int>(kind);
        EXPECT_EQ(readInt(in, &v), EOF) << "stream " << static_cast<int>(kind);
        EXPECT_EQ(fgetc(in), EOF);
        fclose(in);
    }
}

TEST(ReadInt, ReadsBytesPushedBackByAnotherReader) {
    // Bytes given back with ungetc come first, even when they differ from what was read, and a
    // token may run on from them into the stream's buffer.
    FILE *in = openStream(Stream::file, "12 34 x");
    int v = 0;
    ASSERT_EQ(fgetc(in), '1');
    ungetc('9', in);
    EXPECT_EQ(readInt(in, &v), 1);
    EXPECT_EQ(v, 92);
    ungetc('5', in);
    ungetc('-', in);
    EXPECT_EQ(readInt(in, &v), 1);
    EXPECT_EQ(v, -5);
    EXPECT_EQ(readInt(in, &v), 1);
    EXPECT_EQ(v, 34);
    EXPECT_EQ(readInt(in, &v), 0);
    EXPECT_EQ(fgetc(in), 'x');
    fclose(in);
}

TEST(ReadInt, LeavesTheStreamWhereAnotherReaderGoesOn) {
    // Readers take turns on one stream: what readInt leaves, the stream's other calls find.
    FILE *in = openStream(Stream::fileBuffer3, "7 abc 8 9");
    int v = 0;
    char word[8];
    EXPECT_EQ(readInt(in, &v), 1);
    EXPECT_EQ(readInt(in, &v), 0);
    ASSERT_EQ(fscanf(in, "%7s", word), 1);
    EXPECT_STREQ(word, "abc");
    EXPECT_EQ(readInt(in, &v), 1);
    EXPECT_EQ(v, 8);
    EXPECT_EQ(ftell(in), 7);
    ASSERT_EQ(fscanf(in, "%d", &v), 1);
    EXPECT_EQ(v, 9);
    fclose(in);
}

TEST(ReadInt, ReadsLongInputThroughSmallBuffers) {
    std::string text;
    std::vector<int> want;
    for (int i = 0; i < 5000; i++) {
        want.push_back(i * 7919 - 20000000);
        text += std::to_string(want.back()) + (i % 3 ? " " : "\n\t");
    }
    for (Stream kind : allStreams) {
        Reading r = readAll(text, kind);
        EXPECT_EQ(r.values, want) << "stream " << static_cast<int>(kind);
        EXPECT_EQ(r.stop, EOF);
    }
}

TEST(ReadInt, LeavesTheOutputUntouchedWhenNothingIsRead) {
    FILE *in = fmemopen(const_cast<char *>("zz"), 2, "r");
    int v = 17;
    EXPECT_EQ(readInt(in, &v), 0);
    EXPECT_EQ(v, 17);
    fclose(in);
}

}  // namespace
