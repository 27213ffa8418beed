// url_file against real transfers: local files, file:// URLs and a loopback HTTP server.
#include "url_file.h"
#include "testSupport.h"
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
#include <regex>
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
            // A file:// URL is read through stdio as a local file.
            EXPECT_EQ(f->type, std::string(source.name).starts_with("http") ? CFTYPE_CURL : CFTYPE_FILE);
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

// The finished-transfer cases: the whole body has arrived before the first read.
TEST(UrlFileEdges, ReadsOfAFinishedTransfer)
{
    for (const EdgeCase &c : edgeCases) {
        SCOPED_TRACE(c.name);
        Server::get().put("edge", c.body);
        URL_FILE *f = urltest::openBuffered(Server::get().http("edge"), SIZE_MAX);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->still_running, 0);
        ASSERT_EQ(f->buffer_pos, std::strlen(c.body));
        const std::size_t room = f->buffer_len - f->buffer_pos;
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
            if (s.left == 0) {
                expectEmptyBuffer(f);
            } else {
                // Reading moves the start of the buffer past the bytes read: nothing is moved or
                // reallocated, and the room behind the unread bytes stays.
                EXPECT_EQ(f->buffer_len - f->buffer_pos, room);
                EXPECT_EQ(std::string(f->buffer, s.left), std::string(c.body).substr(std::strlen(c.body) - s.left));
            }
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

// testServer.py's size=N body: bytes 0 to 250 over and over.
std::string patternBody(std::size_t n)
{
    std::string body(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        body[i] = static_cast<char>(i % 251);
    return body;
}

// A body many times the hold limit passes through a buffer that never holds more than the limit
// of unread bytes; a single read larger than the limit still gets all it asks for.
TEST(UrlFileBounded, BodyLargerThanTheHoldLimit)
{
    const std::size_t size = 8 * URL_HOLD_LIMIT + 12345;
    const std::string body = patternBody(size);
    const std::string url = Server::get().http("pattern", "size=" + std::to_string(size));
    const std::string text = urltest::textBody(size, 14);  // no zero byte, for url_fgets
    Server::get().put("bounded", text);
    for (const Reads *how : {&oddBlocks, &oddLines}) {
        SCOPED_TRACE(how->lines ? "url_fgets" : "url_fread");
        const std::string &expected = how->lines ? text : body;
        URL_FILE *f = open(how->lines ? Server::get().http("bounded") : url);
        ASSERT_NE(f, nullptr);
        std::string got;
        std::size_t most = 0;
        for (std::size_t step = 0; urltest::readStep(f, *how, step, expected, got); ++step) {
            most = std::max(most, f->buffer_pos);
            ASSERT_LE(f->buffer_len, 2 * URL_HOLD_LIMIT);
        }
        EXPECT_TRUE(got == expected);
        EXPECT_LE(most, URL_HOLD_LIMIT);
        EXPECT_GT(most, URL_HOLD_LIMIT / 2);  // the reader was slower than the server
        EXPECT_EQ(url_ferror(f), 0);
        EXPECT_EQ(url_fclose(f), 0);
    }

    URL_FILE *f = open(url);
    ASSERT_NE(f, nullptr);
    std::string all(size + 10, '\0');
    EXPECT_EQ(url_fread(all.data(), 1, all.size(), f), size);
    EXPECT_TRUE(all.substr(0, size) == body);
    EXPECT_EQ(url_feof(f), 1);
    EXPECT_EQ(url_fclose(f), 0);

    const std::string longLine = std::string(3 * URL_HOLD_LIMIT, 'x') + "\nend";
    Server::get().put("long-line", longLine);
    f = open(Server::get().http("long-line"));
    ASSERT_NE(f, nullptr);
    std::string line(4 * URL_HOLD_LIMIT, '\0');
    ASSERT_EQ(url_fgets(line.data(), line.size(), f), line.data());
    EXPECT_EQ(std::strlen(line.data()), 3 * URL_HOLD_LIMIT + 1);
    EXPECT_STREQ(url_fgets(line.data(), line.size(), f), "end");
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
    URL_FILE *slow = open(Server::get().http("slow", "hold=1&piece=100000&pause=0.05"));
    URL_FILE *quick = urltest::openBuffered(Server::get().http("quick"), 6);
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
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5) * suite_test::timeScale());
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
        EXPECT_EQ(url_ferror(f), -1);
        EXPECT_EQ(errno, EBADF);
        errno = 0;
        EXPECT_STREQ(url_strerror(f), "Bad file descriptor");
        EXPECT_EQ(errno, EBADF);
        errno = 0;
        url_rewind(f);
        EXPECT_EQ(errno, 0);
        EXPECT_EQ(url_fclose(f), EOF);
        EXPECT_EQ(errno, EBADF);
    }
}

// Options are process-wide: a test that sets them puts them back, whatever happens.
struct Options {
    explicit Options(const std::vector<std::pair<url_option, long>> &set)
    {
        for (auto [option, value] : set)
            EXPECT_EQ(url_setopt(option, value), 0);
    }
    ~Options()
    {
        for (url_option option : {URL_CONNECT_TIMEOUT, URL_STALL_TIMEOUT, URL_FAIL_ON_HTTP_ERROR, URL_LOCAL_PATHS,
                                  URL_FOLLOW_REDIRECTS})
            url_setopt(option, 0);
    }
};

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// How a transfer ends, as the error channel tells it. A URL that gives no stream at all must say
// why through url_open_error; one that gives a stream serves what arrived, ends as usual, and
// then answers url_ferror and url_strerror.
struct Outcome {
    const char *name;
    std::string (*url)();
    std::vector<std::pair<url_option, long>> options;
    long delivered;      // bytes of the "outcome" body that arrive; -1: some other bytes
    const char *reason;  // pattern for the whole reason; "" for a transfer that succeeded
    double within;       // seconds the whole run may take
};

const std::string outcomeBody = urltest::textBody(100000, 20);

std::string httpPort(int port, const char *path)
{
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

const Outcome outcomes[] = {
    {"whole body", [] { return Server::get().http("outcome"); }, {}, 100000, "", 5},
    {"cut short", [] { return Server::get().http("outcome", "cut=60000"); }, {}, 60000,
     "transfer closed with 40000 bytes remaining to read", 5},
    {"404 delivered outside fail mode", [] { return Server::get().http("absent"); }, {}, -1,
     "The requested URL returned error: 404", 5},
    {"400, the least error status", [] { return Server::get().http("outcome", "status=400"); }, {}, -1,
     "The requested URL returned error: 400", 5},
    {"404 in fail mode delivers nothing", [] { return Server::get().http("absent"); },
     {{URL_FAIL_ON_HTTP_ERROR, 1}}, 0, "The requested URL returned error: 404", 5},
    {"refused", [] { return httpPort(urltest::deadPort(), "/"); }, {}, 0,
     "Failed to connect to 127.0.0.1 port [0-9]+ after [0-9]+ ms: Couldn't connect to server", 5},
    {"missing file:// target", [] { return Server::get().fileUrl("absent"); }, {}, 0, "No such file or directory", 5},
    {"connect time-out", [] { return httpPort(urltest::unansweredPort(), "/"); }, {{URL_CONNECT_TIMEOUT, 1}}, 0,
     "Failed to connect to 127.0.0.1 port [0-9]+ after [0-9]+ ms: Timeout was reached", 3},
    // Redirects: followed only when asked, up to the limit; not followed, in fail mode, a failure
    // whose body is not delivered; outside it, the redirect's answer is the body, as any other.
    {"redirects followed", [] { return Server::get().http("redirect/3/outcome"); }, {{URL_FOLLOW_REDIRECTS, 3}},
     100000, "", 5},
    {"one redirect too many", [] { return Server::get().http("redirect/3/outcome"); }, {{URL_FOLLOW_REDIRECTS, 2}},
     0, "Maximum \\(2\\) redirects followed", 5},
    {"a redirect loop", [] { return Server::get().http("loop"); }, {{URL_FOLLOW_REDIRECTS, 20}}, 0,
     "Maximum \\(20\\) redirects followed", 5},
    {"redirect not followed in fail mode", [] { return Server::get().http("moved/outcome"); },
     {{URL_FAIL_ON_HTTP_ERROR, 1}}, 0, "redirect \\(301\\) to http://127.0.0.1:[0-9]+/outcome not followed", 5},
    {"bodiless redirect not followed in fail mode", [] { return Server::get().http("redirect/1/outcome"); },
     {{URL_FAIL_ON_HTTP_ERROR, 1}}, 0, "redirect \\(302\\) to http://127.0.0.1:[0-9]+/outcome not followed", 5},
    {"redirect delivered outside fail mode", [] { return Server::get().http("moved/outcome"); }, {}, -1, "", 5},
    {"stall limit: a server that never answers", [] { return Server::get().http("outcome", "hold=4"); },
     {{URL_STALL_TIMEOUT, 1}}, 0, "no data received for 1 s", 3},
    {"stall limit: a server that stops after some data",
     [] { return Server::get().http("outcome", "cut=30000&piece=10000&pause=4"); },
     {{URL_STALL_TIMEOUT, 1}}, 10000, "no data received for 1 s", 3},
    // Two seconds in all, but never a second without a byte.
    {"stall limit: a slow drip is not a stall", [] { return Server::get().http("drip", "piece=1&pause=0.25"); },
     {{URL_STALL_TIMEOUT, 1}}, 8, "", 5},
    {"stall limit: header lines are progress", [] { return Server::get().http("outcome", "drip=8&pause=0.3"); },
     {{URL_STALL_TIMEOUT, 1}}, 100000, "", 6},
};

TEST(UrlFileErrors, HowATransferEnded)
{
    Server::get().put("outcome", outcomeBody);
    Server::get().put("drip", outcomeBody.substr(0, 8));
    for (const Outcome &c : outcomes) {
        SCOPED_TRACE(c.name);
        Options set(c.options);
        const auto start = std::chrono::steady_clock::now();
        const std::string url = c.url();
        URL_FILE *f = url_fopen(url.c_str(), "r");
        std::string reason;
        std::string got;
        if (f == nullptr) {
            ASSERT_NE(url_open_error(), nullptr);
            reason = url_open_error();
        } else {
            EXPECT_EQ(url_open_error(), nullptr);
            char block[4096];
            while (std::size_t n = url_fread(block, 1, sizeof block, f))
                got.append(block, n);
            EXPECT_EQ(url_feof(f), 1);
            EXPECT_EQ(url_ferror(f), c.reason[0] != '\0' ? 1 : 0);
            reason = url_strerror(f);
            EXPECT_EQ(url_fclose(f), 0);
        }
        EXPECT_TRUE(std::regex_match(reason, std::regex(c.reason))) << reason;
        if (c.delivered >= 0)
            EXPECT_TRUE(got == outcomeBody.substr(0, c.delivered)) << got.size() << " bytes";
        else
            EXPECT_FALSE(got.empty());
        EXPECT_LT(secondsSince(start), c.within * suite_test::timeScale());
    }
}

// A perform for one stream can end another's transfer; the news goes to the stream it concerns,
// which knows it before it is read at all. Rewinding clears it, as rewind clears ferror.
TEST(UrlFileErrors, FailureReachesItsOwnStreamAndRewindClearsIt)
{
    Server::get().put("outcome", outcomeBody);
    URL_FILE *good = open(Server::get().http("outcome", "piece=20000&pause=0.02"));
    URL_FILE *cut = open(Server::get().http("outcome", "cut=50000"));
    ASSERT_TRUE(good && cut);
    EXPECT_TRUE(urltest::drain(good, oddLines, outcomeBody) == outcomeBody);
    EXPECT_EQ(url_ferror(good), 0);
    EXPECT_STREQ(url_strerror(good), "");
    EXPECT_EQ(url_ferror(cut), 1);
    EXPECT_GT(cut->buffer_pos, 0u);  // unread, and still readable

    url_rewind(cut);
    EXPECT_EQ(url_ferror(cut), 0);
    EXPECT_STREQ(url_strerror(cut), "");
    EXPECT_TRUE(urltest::drain(cut, oddBlocks, outcomeBody.substr(0, 50000)) == outcomeBody.substr(0, 50000));
    EXPECT_EQ(url_ferror(cut), 1);
    EXPECT_EQ(url_fclose(cut), 0);
    EXPECT_EQ(url_fclose(good), 0);
}

// Options are taken when a stream opens: one opened under a stall limit keeps it after the limit
// is lifted, and one opened without a limit waits for a slow server.
TEST(UrlFileErrors, OptionsHoldForTheStreamsOpenedAfterThem)
{
    Server::get().put("outcome", outcomeBody);
    URL_FILE *limited;
    {
        Options set({{URL_STALL_TIMEOUT, 1}});
        limited = open(Server::get().http("outcome", "hold=3"));
    }
    URL_FILE *patient = open(Server::get().http("outcome", "hold=1.5"));
    ASSERT_TRUE(limited && patient);
    char buf[16];
    EXPECT_EQ(url_fread(buf, 1, sizeof buf, limited), 0u);
    EXPECT_EQ(url_ferror(limited), 1);
    EXPECT_EQ(url_fread(buf, 1, sizeof buf, patient), sizeof buf);
    EXPECT_EQ(url_ferror(patient), 0);
    EXPECT_EQ(url_fclose(limited), 0);
    EXPECT_EQ(url_fclose(patient), 0);

    errno = 0;
    EXPECT_EQ(url_setopt(URL_STALL_TIMEOUT, -1), -1);
    EXPECT_EQ(errno, EINVAL);
    errno = 0;
    // 0 is no option, yet a value the enumeration can hold in C++.
    EXPECT_EQ(url_setopt(static_cast<url_option>(0), 1), -1);
    EXPECT_EQ(errno, EINVAL);
}

// A transfer paused for a full buffer waits for its reader, however long: that is no stall, also
// while reads of another stream keep the transfers going for longer than the stall limit.
TEST(UrlFileErrors, PausedTimeIsNoStall)
{
    const std::size_t size = 4 * URL_HOLD_LIMIT;
    Options set({{URL_STALL_TIMEOUT, 1}});
    // Nearly full: the next chunk pauses the transfer.
    URL_FILE *paused = urltest::openBuffered(Server::get().http("pattern", "size=" + std::to_string(size)),
                                             URL_HOLD_LIMIT - 65536);
    Server::get().put("slow", "0123456789");
    URL_FILE *slow = open(Server::get().http("slow", "piece=1&pause=0.25"));  // 2.5 s, never a stall
    ASSERT_TRUE(paused && slow);
    char bytes[16];
    EXPECT_EQ(url_fread(bytes, 1, sizeof bytes, slow), 10u);
    EXPECT_EQ(url_ferror(slow), 0) << url_strerror(slow);
    std::string all(size, '\0');
    EXPECT_EQ(url_fread(all.data(), 1, all.size(), paused), size);
    EXPECT_EQ(url_ferror(paused), 0) << url_strerror(paused);
    EXPECT_EQ(url_fclose(paused), 0);
    EXPECT_EQ(url_fclose(slow), 0);
}

// Local streams, and file:// URLs read as such, answer as ferror does, with the reason of the
// read that failed: a read error is never the end. With URL_LOCAL_PATHS a name without a scheme
// that does not open is reported as the open's error.
TEST(UrlFileErrors, LocalStreams)
{
    const std::string folder = Server::get().folder() + "/a-folder";
    std::filesystem::create_directories(folder);
    const std::pair<std::string, const char *> unreadable[] = {
        {folder, "Is a directory"},
        {"file://" + folder, "Is a directory"},
        {"file://localhost" + folder, "Is a directory"},
        {"file:///proc/self/mem", "Input/output error"},  // offset 0 is never mapped
    };
    for (const auto &[name, reason] : unreadable) {
        for (bool lines : {true, false}) {
            SCOPED_TRACE(name + (lines ? " url_fgets" : " url_fread"));
            URL_FILE *f = open(name);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->type, CFTYPE_FILE);
            char line[16];
            if (lines)
                EXPECT_EQ(url_fgets(line, sizeof line, f), nullptr);
            else
                EXPECT_EQ(url_fread(line, 1, sizeof line, f), 0u);
            EXPECT_NE(url_ferror(f), 0);
            EXPECT_STREQ(url_strerror(f), reason);
            url_rewind(f);
            EXPECT_EQ(url_ferror(f), 0);
            EXPECT_STREQ(url_strerror(f), "");
            EXPECT_EQ(url_fclose(f), 0);
        }
    }

    // A file:// path is decoded; a query or a fragment is no part of it.
    Server::get().put("a b%", "spaced\n");
    URL_FILE *f = open(Server::get().fileUrl("a%20b%25?query#fragment"));
    ASSERT_NE(f, nullptr);
    char line[16];
    EXPECT_STREQ(url_fgets(line, sizeof line, f), "spaced\n");
    EXPECT_EQ(url_fclose(f), 0);
    EXPECT_EQ(url_fopen(Server::get().fileUrl("a%00b").c_str(), "r"), nullptr);
    EXPECT_STREQ(url_open_error(), "URL using bad/illegal format or missing URL");

    Options set({{URL_LOCAL_PATHS, 1}});
    errno = 0;
    EXPECT_EQ(url_fopen((folder + "/absent").c_str(), "r"), nullptr);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_STREQ(url_open_error(), "No such file or directory");
    // A name with a scheme is still a URL when it does not open locally.
    EXPECT_EQ(url_fopen(("file://" + folder + "/absent").c_str(), "r"), nullptr);
    EXPECT_STREQ(url_open_error(), "No such file or directory");
    // An empty body is a stream at its end.
    Server::get().put("empty", "");
    URL_FILE *empty = open(Server::get().fileUrl("empty"));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(url_fgets(line, sizeof line, empty), nullptr);
    EXPECT_EQ(url_ferror(empty), 0);
    EXPECT_EQ(url_fclose(empty), 0);
}

}  // namespace
