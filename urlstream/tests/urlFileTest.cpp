// url_file against real transfers: local files, file:// URLs and a loopback HTTP server.
#include "url_file.h"
#include "urlTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using urltest::Reads;
using urltest::Server;

const Reads oddBlocks{false, {{1, 4093}, {7, 1001}, {4096, 3}, {13, 1}, {1, 65537}}, {}};
const Reads oddLines{true, {}, {77, 2, 4096, 12001, 300}};

URL_FILE *open(const std::string &name)
{
    URL_FILE *f = url_fopen(name.c_str(), "r");
    EXPECT_NE(f, nullptr) << name;
    return f;
}

void expectEmptyBuffer(const URL_FILE *f)
{
    EXPECT_EQ(f->buffer, nullptr);
    EXPECT_EQ(f->buffer_pos, 0u);
    EXPECT_EQ(f->buffer_len, 0u);
}

// A name that opens locally is a local file whatever it looks like, and its mode reaches fopen.
TEST(UrlFileLocal, NameThatOpensLocallyIsNeverFetched)
{
    const std::string &folder = Server::get().folder();
    std::string url = "http://127.0.0.1:" + std::to_string(urltest::deadPort()) + "/x";
    std::filesystem::create_directories(folder + "/http:/127.0.0.1:" + std::to_string(urltest::deadPort()));
    std::ofstream(folder + "/" + url) << "one\ntwo\n";
    std::string here = std::filesystem::current_path();
    ASSERT_EQ(chdir(folder.c_str()), 0);
    URL_FILE *f = url_fopen(url.c_str(), "r");
    URL_FILE *created = url_fopen("created", "w");
    ASSERT_EQ(chdir(here.c_str()), 0);

    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->type, CFTYPE_FILE);
    char line[16];
    EXPECT_STREQ(url_fgets(line, sizeof line, f), "one\n");
    EXPECT_EQ(url_feof(f), 0);
    EXPECT_EQ(url_fread(line, 1, sizeof line, f), 4u);
    EXPECT_NE(url_feof(f), 0);
    url_rewind(f);
    EXPECT_EQ(url_feof(f), 0);
    EXPECT_EQ(url_fread(line, 3, 3, f), 2u);  // 8 bytes: two whole items and a tail
    EXPECT_EQ(std::string(line, 8), "one\ntwo\n");
    EXPECT_EQ(url_fclose(f), 0);

    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->type, CFTYPE_FILE);
    std::fputs("written", created->handle.file);
    EXPECT_EQ(url_fclose(created), 0);
    std::stringstream content;
    content << std::ifstream(folder + "/created").rdbuf();
    EXPECT_EQ(content.str(), "written");
}

struct Source {
    const char *name;
    std::string (*open)(const std::string &file);
};

const Source sources[] = {
    {"local", [](const std::string &file) { return Server::get().folder() + "/" + file; }},
    {"fileUrl", [](const std::string &file) { return Server::get().fileUrl(file); }},
    {"http", [](const std::string &file) { return Server::get().http(file); }},
    {"httpInPieces", [](const std::string &file) { return Server::get().http(file, "piece=99991&pause=0.001"); }},
};

// Several megabytes, byte for byte, through every kind of stream and both readers.
TEST(UrlFileBodies, ArriveByteForByteWithOddSizedReads)
{
    const std::string body = urltest::textBody(3 << 20, 1);
    Server::get().put("big", body);
    for (const Source &source : sources) {
        for (const Reads *how : {&oddBlocks, &oddLines}) {
            SCOPED_TRACE(std::string(source.name) + (how->lines ? " url_fgets" : " url_fread"));
            URL_FILE *f = open(source.open("big"));
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->type, std::string(source.name) == "local" ? CFTYPE_FILE : CFTYPE_CURL);
            EXPECT_TRUE(urltest::drain(f, *how, body) == body);
            EXPECT_NE(url_feof(f), 0);
            EXPECT_EQ(url_fclose(f), 0);
        }
    }
}

// One read step on a finished transfer: a url_fgets ('g') or url_fread ('r') call, what it must
// return and deliver, and the fill level and end test afterwards.
struct Step {
    char call;
    std::size_t size;
    std::size_t nmemb;
    const char *result;  // url_fgets: the line, or null; url_fread: the bytes copied
    std::size_t items;   // url_fread's result
    std::size_t left;    // buffer_pos afterwards
    int eof;
};

struct EdgeCase {
    const char *name;
    const char *body;
    std::vector<Step> steps;
};

const std::size_t kWrapsToTwo = SIZE_MAX / 2 + 2;  // 2 * kWrapsToTwo overflows to 2

const EdgeCase edgeCases[] = {
    {"line split at its newline", "ab\ncd",
     {{'g', 10, 0, "ab\n", 0, 2, 0}, {'g', 10, 0, "cd", 0, 0, 1}, {'g', 10, 0, nullptr, 0, 0, 1}}},
    {"no newline, two bytes at a time", "abcdef",
     {{'g', 3, 0, "ab", 0, 4, 0}, {'g', 3, 0, "cd", 0, 2, 0}, {'g', 3, 0, "ef", 0, 0, 1},
      {'g', 3, 0, nullptr, 0, 0, 1}}},
    {"empty lines", "\n\nz",
     {{'g', 5, 0, "\n", 0, 2, 0}, {'g', 5, 0, "\n", 0, 1, 0}, {'g', 5, 0, "z", 0, 0, 1}}},
    {"size 1 gives an empty string, size 0 null, and neither consumes", "xy",
     {{'g', 1, 0, "", 0, 2, 0}, {'g', 0, 0, nullptr, 0, 2, 0}, {'g', 10, 0, "xy", 0, 0, 1}}},
    {"partial tail item copied but not counted", "0123456789", {{'r', 4, 3, "0123456789", 2, 0, 1}}},
    {"whole items leave the rest buffered", "0123456789",
     {{'r', 4, 1, "0123", 1, 6, 0}, {'r', 3, 2, "456789", 2, 0, 1}, {'r', 1, 1, "", 0, 0, 1}}},
    {"size or nmemb 0 reads nothing", "0123456789",
     {{'r', 0, 5, "", 0, 10, 0}, {'r', 5, 0, "", 0, 10, 0}, {'r', 5, SIZE_MAX, "0123456789", 2, 0, 1}}},
    {"an overflowing size times nmemb reads to the end", "0123456789",
     {{'r', 2, kWrapsToTwo, "0123456789", 5, 0, 1}}},
};

// The finished-transfer cases: a file:// transfer has ended within url_fopen.
TEST(UrlFileEdges, ReadsOfAFinishedTransfer)
{
    for (const EdgeCase &c : edgeCases) {
        SCOPED_TRACE(c.name);
        Server::get().put("edge", c.body);
        URL_FILE *f = open(Server::get().fileUrl("edge"));
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->still_running, 0);
        ASSERT_EQ(f->buffer_pos, std::strlen(c.body));
        const std::size_t len = f->buffer_len;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step &s = c.steps[i];
            SCOPED_TRACE("step " + std::to_string(i + 1));
            char out[32];
            std::memset(out, '#', sizeof out);
            if (s.call == 'g') {
                char *got = url_fgets(out, s.size, f);
                if (s.result == nullptr)
                    EXPECT_EQ(got, nullptr);
                else
                    EXPECT_TRUE(got == out && std::string(out) == s.result) << (got ? got : "null");
            } else {
                EXPECT_EQ(url_fread(out, s.size, s.nmemb, f), s.items);
                EXPECT_EQ(std::string(out, std::strlen(s.result)), s.result);
                EXPECT_EQ(out[std::strlen(s.result)], '#');
            }
            EXPECT_EQ(f->buffer_pos, s.left);
            if (s.left == 0)
                expectEmptyBuffer(f);
            else
                EXPECT_EQ(f->buffer_len, len);  // consuming moves bytes, never reallocates
            EXPECT_EQ(url_feof(f), s.eof);
        }
        EXPECT_EQ(url_fclose(f), 0);
    }
}

TEST(UrlFileEdges, ServerClosingEarlyEndsTheStreamAfterWhatArrived)
{
    const std::string body = urltest::textBody(200000, 2);
    Server::get().put("cut", body);
    URL_FILE *f = open(Server::get().http("cut", "cut=150001&piece=50000&pause=0.01"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(urltest::drain(f, oddBlocks, body.substr(0, 150001)) == body.substr(0, 150001));
    EXPECT_EQ(url_feof(f), 1);
    EXPECT_EQ(url_fclose(f), 0);
}

TEST(UrlFileStreams, TwoStreamsReadInTurn)
{
    const std::string bodies[] = {urltest::textBody(700000, 3), urltest::textBody(500000, 4)};
    Server::get().put("first", bodies[0]);
    Server::get().put("second", bodies[1]);
    URL_FILE *f[] = {open(Server::get().http("first", "piece=30011&pause=0.002")),
                     open(Server::get().http("second", "piece=20011&pause=0.002"))};
    ASSERT_TRUE(f[0] && f[1]);
    const Reads *how[] = {&oddBlocks, &oddLines};
    std::string got[2];
    bool more[] = {true, true};
    for (std::size_t step = 0; more[0] || more[1]; ++step)
        for (int i = 0; i < 2; ++i)
            if (more[i])
                more[i] = urltest::readStep(f[i], *how[i], step, bodies[i], got[i]);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(got[i] == bodies[i]) << "stream " << i;
        EXPECT_EQ(url_feof(f[i]), 1);
        EXPECT_EQ(url_fclose(f[i]), 0);
    }
}

TEST(UrlFileStreams, ClosingOneLeavesTheOthersWorking)
{
    const std::string body = urltest::textBody(400000, 5);
    Server::get().put("shared", body);
    const std::string url = Server::get().http("shared", "piece=40000&pause=0.005");
    URL_FILE *a = open(url), *b = open(url), *c = open(url);
    ASSERT_TRUE(a && b && c);
    CURLM *multi = multi_handle;
    std::string gotA, gotC;
    for (std::size_t step = 0; step < 3; ++step) {
        urltest::readStep(a, oddBlocks, step, body, gotA);
        urltest::readStep(c, oddLines, step, body, gotC);
    }
    char some[1000];
    EXPECT_EQ(url_fread(some, 1, sizeof some, b), sizeof some);
    EXPECT_EQ(url_fclose(b), 0);  // mid-transfer, with bytes still buffered

    EXPECT_EQ(multi_handle, multi);
    for (std::size_t step = 3; urltest::readStep(a, oddBlocks, step, body, gotA);)
        ++step;
    for (std::size_t step = 3; urltest::readStep(c, oddLines, step, body, gotC);)
        ++step;
    EXPECT_TRUE(gotA == body && gotC == body);
    EXPECT_EQ(url_fclose(a), 0);
    EXPECT_EQ(url_fclose(c), 0);

    URL_FILE *later = open(url);  // the kept multi handle serves a stream opened after all closed
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(multi_handle, multi);
    EXPECT_TRUE(urltest::drain(later, oddBlocks, body) == body);
    EXPECT_EQ(url_fclose(later), 0);
}

// still_running counts the partner's transfer: a stream whose own transfer is done is not at its
// end until the partner's ends too, and a short read on it drives the partner to its end.
TEST(UrlFileStreams, EofWaitsForAPartnerTransfer)
{
    const std::string slowBody = urltest::textBody(300000, 6);
    Server::get().put("slow", slowBody);
    Server::get().put("quick", "quick\n");
    URL_FILE *slow = open(Server::get().http("slow", "hold=0.3&piece=100000&pause=0.05"));
    URL_FILE *quick = open(Server::get().fileUrl("quick"));
    ASSERT_TRUE(slow && quick);
    EXPECT_EQ(quick->still_running, 1);

    char buf[16];
    EXPECT_EQ(url_fread(buf, 1, 6, quick), 6u);
    expectEmptyBuffer(quick);
    EXPECT_EQ(url_feof(quick), 0);

    EXPECT_EQ(url_fread(buf, 1, 1, quick), 0u);
    EXPECT_EQ(url_feof(quick), 1);
    EXPECT_EQ(slow->buffer_pos, slowBody.size());  // all of it arrived during quick's read

    EXPECT_TRUE(urltest::drain(slow, oddLines, slowBody) == slowBody);
    EXPECT_EQ(url_feof(slow), 1);
    EXPECT_EQ(url_fclose(quick), 0);
    EXPECT_EQ(url_fclose(slow), 0);
}

TEST(UrlFileRewind, DropsTheBufferAndRestartsMidTransfer)
{
    const std::string body = urltest::textBody(600000, 7);
    Server::get().put("rewind", body);
    URL_FILE *f = open(Server::get().http("rewind", "piece=50000&pause=0.03"));
    ASSERT_NE(f, nullptr);
    std::string got;
    for (std::size_t step = 0; step < 10; ++step)
        urltest::readStep(f, oddBlocks, step, body, got);
    ASSERT_NE(f->still_running, 0);
    url_rewind(f);
    expectEmptyBuffer(f);
    EXPECT_EQ(url_feof(f), 0);
    EXPECT_TRUE(urltest::drain(f, oddLines, body) == body);
    EXPECT_EQ(url_fclose(f), 0);
}

TEST(UrlFileRewind, YieldsTheBodyAgainAfterTheTransferEnded)
{
    const std::string body = urltest::textBody(250000, 8);
    Server::get().put("again", body);
    for (const Source &source : sources) {
        SCOPED_TRACE(source.name);
        URL_FILE *f = open(source.open("again"));
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(urltest::drain(f, oddBlocks, body) == body);
        ASSERT_NE(url_feof(f), 0);
        url_rewind(f);
        EXPECT_EQ(url_feof(f), 0);
        EXPECT_TRUE(urltest::drain(f, oddLines, body) == body);
        EXPECT_NE(url_feof(f), 0);
        EXPECT_EQ(url_fclose(f), 0);
    }
}

TEST(UrlFileFailures, NothingToFetch)
{
    const std::string names[] = {
        "file://" + Server::get().folder() + "/missing",
        "http://127.0.0.1:" + std::to_string(urltest::deadPort()) + "/",
    };
    for (const std::string &name : names) {
        SCOPED_TRACE(name);
        auto start = std::chrono::steady_clock::now();
        URL_FILE *f = url_fopen(name.c_str(), "r");
        // Whether the refusal is known within url_fopen's first step is libcurl's affair; either
        // way the caller sees no data and the end, without waiting for a time-out.
        if (f != nullptr) {
            char buf[8];
            EXPECT_EQ(url_fread(buf, 1, sizeof buf, f), 0u);
            EXPECT_EQ(url_fgets(buf, sizeof buf, f), nullptr);
            EXPECT_EQ(url_feof(f), 1);
            EXPECT_EQ(url_fclose(f), 0);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
    EXPECT_EQ(url_fopen(names[0].c_str(), "r"), nullptr);
}

// A record of no kind: each operation reports EBADF in its own way; url_fclose still releases the
// record and its buffer (the sanitizer build would report them otherwise).
TEST(UrlFileFailures, RecordsOfNoKind)
{
    // 3 is unknown to the module yet a value the enumeration can hold in C++ (a larger one would
    // be undefined there before the module saw it).
    for (int kind : {int{CFTYPE_NONE}, 3}) {
        SCOPED_TRACE(kind);
        URL_FILE *f = static_cast<URL_FILE *>(std::calloc(1, sizeof(URL_FILE)));
        f->type = static_cast<fcurl_type_e>(kind);
        f->buffer = static_cast<char *>(std::malloc(8));
        char buf[8];
        errno = 0;
        EXPECT_EQ(url_feof(f), -1);
        EXPECT_EQ(errno, EBADF);
        errno = 0;
        EXPECT_EQ(url_fread(buf, 1, sizeof buf, f), 0u);
        EXPECT_EQ(errno, EBADF);
        errno = 0;
        EXPECT_EQ(url_fgets(buf, sizeof buf, f), nullptr);
        EXPECT_EQ(errno, EBADF);
        errno = 0;
        url_rewind(f);
        EXPECT_EQ(errno, 0);
        EXPECT_EQ(url_fclose(f), EOF);
        EXPECT_EQ(errno, EBADF);
    }
}

}  // namespace
