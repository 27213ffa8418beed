// The fill loop seen from the calls it makes: the select waits derived from libcurl's time-out,
// what a failing fdset or select does, how the buffer grows per chunk, and a failing growth.
// The module's calls to select, realloc and three multi functions are wrapped at link time
// (--wrap); the wrappers record and may alter one call, and otherwise pass through.
#include "url_file.h"
#include "urlTestSupport.h"

#include <gtest/gtest.h>

#include <sys/select.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
int __real_select(int nfds, fd_set *r, fd_set *w, fd_set *e, struct timeval *timeout);
CURLMcode __real_curl_multi_timeout(CURLM *multi, long *ms);
CURLMcode __real_curl_multi_fdset(CURLM *multi, fd_set *r, fd_set *w, fd_set *e, int *maxfd);
CURLMcode __real_curl_multi_perform(CURLM *multi, int *running);
void *__real_realloc(void *p, size_t n);
void *__real_memmove(void *to, const void *from, size_t n);
}

namespace {

struct Wait {
    int nfds;
    long sec;
    long usec;
    bool operator==(const Wait &) const = default;
};

struct Script {
    std::string calls;  // T timeout, F fdset, S select, P perform, in the order made
    std::vector<Wait> waits;
    bool giveTimeout = false;  // the next curl_multi_timeout reports timeoutMs
    long timeoutMs = 0;
    bool noDescriptors = false;  // the next fdset reports none
    bool failFdset = false;
    bool failSelect = false;
    bool failRealloc = false;
    size_t moved = 0;  // bytes the module moved within its buffers
    URL_FILE *watched = nullptr;  // its buffer fields are checked around every perform
    int chunksSeen = 0;

    void start(URL_FILE *f)
    {
        *this = Script();
        watched = f;
    }
};

Script script;

}  // namespace

extern "C" int __wrap_select(int nfds, fd_set *r, fd_set *w, fd_set *e, struct timeval *timeout)
{
    script.calls += 'S';
    script.waits.push_back({nfds, timeout->tv_sec, timeout->tv_usec});
    if (script.failSelect) {
        script.failSelect = false;
        errno = EINTR;
        return -1;
    }
    // Only the requested wait matters here; keep the real one short so a test never sits idle.
    struct timeval brief = {0, std::min(timeout->tv_sec * 1000000L + timeout->tv_usec, 20000L)};
    return __real_select(nfds, r, w, e, &brief);
}

extern "C" CURLMcode __wrap_curl_multi_timeout(CURLM *multi, long *ms)
{
    script.calls += 'T';
    CURLMcode rc = __real_curl_multi_timeout(multi, ms);
    if (script.giveTimeout) {
        script.giveTimeout = false;
        *ms = script.timeoutMs;
    }
    return rc;
}

extern "C" CURLMcode __wrap_curl_multi_fdset(CURLM *multi, fd_set *r, fd_set *w, fd_set *e, int *maxfd)
{
    script.calls += 'F';
    if (script.failFdset) {
        script.failFdset = false;
        return CURLM_BAD_HANDLE;
    }
    CURLMcode rc = __real_curl_multi_fdset(multi, r, w, e, maxfd);
    if (script.noDescriptors) {
        script.noDescriptors = false;
        FD_ZERO(r);
        FD_ZERO(w);
        FD_ZERO(e);
        *maxfd = -1;
    }
    return rc;
}

// Whatever chunks a perform delivers, exact growth leaves buffer_len at the larger of its old
// value and the new fill level.
extern "C" CURLMcode __wrap_curl_multi_perform(CURLM *multi, int *running)
{
    script.calls += 'P';
    URL_FILE *f = script.watched;
    const size_t oldLen = f ? f->buffer_len : 0;
    const size_t oldPos = f ? f->buffer_pos : 0;
    CURLMcode rc = __real_curl_multi_perform(multi, running);
    if (f != nullptr && f->buffer_pos != oldPos) {
        ++script.chunksSeen;
        EXPECT_GT(f->buffer_pos, oldPos);
        EXPECT_EQ(f->buffer_len, std::max(oldLen, f->buffer_pos)) << "old length " << oldLen << ", old fill " << oldPos;
    }
    return rc;
}

extern "C" void *__wrap_realloc(void *p, size_t n)
{
    return script.failRealloc ? nullptr : __real_realloc(p, n);
}

extern "C" void *__wrap_memmove(void *to, const void *from, size_t n)
{
    script.moved += n;
    return __real_memmove(to, from, n);
}

namespace {

using urltest::Reads;
using urltest::Server;

const Reads blocks{false, {{1, 1000}, {3, 333}, {1, 7}}, {}};
const std::string shortBody = "a short body\nof two lines\n";

// A stream whose response is held back a little, so the first read has to wait for it; the
// record of calls starts afresh after its opening.
URL_FILE *openHeld()
{
    Server::get().put("short", shortBody);
    URL_FILE *f = url_fopen(Server::get().http("short", "hold=0.1").c_str(), "r");
    EXPECT_NE(f, nullptr);
    EXPECT_EQ(f->buffer_pos, 0u);
    EXPECT_NE(f->still_running, 0);
    script.start(nullptr);
    return f;
}

struct WaitCase {
    const char *name;
    long curlMs;  // what libcurl's time-out reports
    bool noDescriptors;
    Wait expected;  // the first select of the read; nfds 1 stands for "some descriptors"
};

const WaitCase waitCases[] = {
    {"no time-out waits a minute", -1, false, {1, 60, 0}},
    {"zero polls", 0, false, {1, 0, 0}},
    {"below a second", 999, false, {1, 0, 999000}},
    {"1500 ms unchanged", 1500, false, {1, 1, 500000}},
    {"1999 ms unchanged", 1999, false, {1, 1, 999000}},
    {"2000 ms becomes a second", 2000, false, {1, 1, 0}},
    {"long time-outs become a second", 120000, false, {1, 1, 0}},
    {"no descriptors: a 100 ms nap on nothing", 1500, true, {0, 0, 100000}},
};

TEST(UrlFileLoop, SelectWaitFollowsLibcurlTimeout)
{
    for (const WaitCase &c : waitCases) {
        SCOPED_TRACE(c.name);
        URL_FILE *f = openHeld();
        ASSERT_NE(f, nullptr);
        script.giveTimeout = true;
        script.timeoutMs = c.curlMs;
        script.noDescriptors = c.noDescriptors;
        EXPECT_TRUE(urltest::drain(f, blocks, shortBody) == shortBody);
        ASSERT_FALSE(script.waits.empty());
        Wait first = script.waits.front();
        first.nfds = std::min(first.nfds, 1);
        EXPECT_EQ(first, c.expected) << first.nfds << " " << first.sec << "." << first.usec;
        EXPECT_EQ(script.calls.substr(0, 4), "TFSP");
        EXPECT_EQ(url_fclose(f), 0);
    }
}

// A read that finds exactly what it wants buffered still makes one pass; one that finds more makes
// none. A finished stream beside a running transfer (held back for seconds) shows it.
TEST(UrlFileLoop, ExactlyWhatIsWantedStillGetsOnePass)
{
    Server::get().put("short", shortBody);
    URL_FILE *held = url_fopen(Server::get().http("short", "hold=5").c_str(), "r");
    Server::get().put("six", "sixsix");
    URL_FILE *f = urltest::openBuffered(Server::get().http("six"), 6);
    ASSERT_TRUE(held && f);
    ASSERT_EQ(f->buffer_pos, 6u);
    script.start(nullptr);
    char buf[6];
    EXPECT_EQ(url_fread(buf, 1, 5, f), 5u);
    EXPECT_EQ(script.calls, "");
    EXPECT_EQ(url_fread(buf, 1, 1, f), 1u);
    EXPECT_EQ(script.calls, "TFSP");
    EXPECT_EQ(url_fclose(f), 0);
    EXPECT_EQ(url_fclose(held), 0);
}

struct LoopFault {
    const char *name;
    bool Script::*fault;
    const char *calls;    // how the first read begins
    const char *message;  // on standard error
    bool firstReadServes; // else nothing had arrived to serve
};

const LoopFault loopFaults[] = {
    {"failing fdset ends the fill", &Script::failFdset, "TF", "curl_multi_fdset() failed, code 1.\n", false},
    {"failing select skips that perform", &Script::failSelect, "TFSTFSP", "", true},
};

TEST(UrlFileLoop, FailingFdsetOrSelect)
{
    for (const LoopFault &c : loopFaults) {
        SCOPED_TRACE(c.name);
        URL_FILE *f = openHeld();
        ASSERT_NE(f, nullptr);
        script.*c.fault = true;
        char buf[64];
        testing::internal::CaptureStderr();
        std::string got(buf, url_fread(buf, 1, sizeof buf, f));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
        EXPECT_EQ(script.calls.substr(0, std::strlen(c.calls)), c.calls);
        EXPECT_EQ(got, c.firstReadServes ? shortBody : "");
        EXPECT_EQ(url_feof(f), c.firstReadServes ? 1 : 0);
        for (std::size_t step = 0; urltest::readStep(f, blocks, step, shortBody, got);)
            ++step;
        EXPECT_EQ(got, shortBody);
        EXPECT_EQ(url_fclose(f), 0);
    }
}

TEST(UrlFileLoop, BufferGrowsByExactlyTheShortfall)
{
    const std::string body = urltest::textBody(1 << 20, 11);
    Server::get().put("chunks", body);
    for (const char *query : {"piece=3001", "piece=65536&pause=0.001"}) {
        SCOPED_TRACE(query);
        URL_FILE *f = url_fopen(Server::get().http("chunks", query).c_str(), "r");
        ASSERT_NE(f, nullptr);
        script.start(f);
        EXPECT_TRUE(urltest::drain(f, blocks, body) == body);
        EXPECT_GT(script.chunksSeen, 0);
        EXPECT_EQ(f->buffer, nullptr);
        script.start(nullptr);
        EXPECT_EQ(url_fclose(f), 0);
    }
}

// Reads cost time linear in the body: short reads of a large body move no byte more than once,
// whether the buffer is full before the first read or the body arrives while it is read.
TEST(UrlFileLoop, ReadsMoveNoByteTwice)
{
    const std::string body = urltest::textBody(2 << 20, 13);
    Server::get().put("linear", body);
    const Reads shortLines{true, {}, {81, 7, 200}};
    const Reads shortBlocks{false, {{1, 100}, {3, 33}}, {}};
    for (const std::string &url : {Server::get().http("linear"), Server::get().http("linear", "piece=30000")}) {
        for (const Reads *how : {&shortLines, &shortBlocks}) {
            SCOPED_TRACE(url + (how->lines ? " url_fgets" : " url_fread"));
            script.start(nullptr);
            URL_FILE *f = urltest::openBuffered(url, URL_HOLD_LIMIT - 65536);  // nearly full
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(urltest::drain(f, *how, body) == body);
            EXPECT_LE(script.moved, body.size());
            EXPECT_EQ(url_fclose(f), 0);
        }
    }
}

// Once the buffer cannot grow, the bytes that still fit are taken and the transfer ends; all that
// was taken stays readable.
TEST(UrlFileLoop, FailedGrowthKeepsWhatFits)
{
    const std::string body = urltest::textBody(200000, 12);
    Server::get().put("nogrow", body);
    URL_FILE *f = url_fopen(Server::get().http("nogrow", "piece=20000&pause=0.05").c_str(), "r");
    ASSERT_NE(f, nullptr);
    script.start(nullptr);
    char first;
    ASSERT_EQ(url_fread(&first, 1, 1, f), 1u);
    const size_t buffered = f->buffer_pos;
    // The byte read, in front of the unread ones, is the only room left.
    ASSERT_EQ(f->buffer_len, buffered);
    ASSERT_LT(buffered + 1, body.size());

    testing::internal::CaptureStderr();
    script.failRealloc = true;
    std::string rest(body.size(), '\0');
    rest.resize(url_fread(rest.data(), 1, rest.size(), f));
    script.failRealloc = false;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "callback buffer grow failed\n");
    EXPECT_TRUE(first + rest == body.substr(0, buffered + 2)) << rest.size() << " bytes after the first";
    EXPECT_EQ(url_feof(f), 1);
    EXPECT_EQ(url_ferror(f), 1);
    EXPECT_STREQ(url_strerror(f), "Cannot allocate memory");
    EXPECT_EQ(url_fclose(f), 0);
}

}  // namespace
