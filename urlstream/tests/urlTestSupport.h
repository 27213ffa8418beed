// Shared by the url_file tests: a loopback HTTP server over a scratch folder, test bodies, and
// readers that drain a stream while checking what each call returns.
#ifndef URL_TEST_SUPPORT_H
#define URL_TEST_SUPPORT_H

#include "url_file.h"

#include <cstddef>
#include <string>
#include <vector>

namespace urltest {

// testServer.py, started on first use and stopped when the test program exits. Its folder is a
// fresh scratch folder that the files of a test are put into.
class Server {
public:
    static Server &get();
    // Writes bytes to the folder under name; returns the file's local path.
    std::string put(const std::string &name, const std::string &bytes) const;
    std::string http(const std::string &name, const std::string &query = "") const;
    std::string fileUrl(const std::string &name) const;
    const std::string &folder() const { return folder_; }

private:
    Server();
    ~Server();
    std::string folder_;
    int port_ = 0;
    int pid_ = -1;
    int toServer_ = -1;
};

// n bytes of text (never a zero byte) with lines of every length from empty to several
// thousand bytes; the same seed gives the same text.
std::string textBody(std::size_t n, unsigned seed);

// How a stream is drained: by url_fread with (size, nmemb) pairs used in turn, or by url_fgets
// with sizes used in turn.
struct Reads {
    bool lines;
    std::vector<std::pair<std::size_t, std::size_t>> blocks;  // url_fread (size, nmemb)
    std::vector<std::size_t> lineSizes;                         // url_fgets size
};

// Reads one call's worth from f into out, checking the call's result against what url_fread or
// url_fgets may return given the bytes still expected (expected is the whole body, out what has
// been read so far). Returns false at the end of the stream.
bool readStep(URL_FILE *f, const Reads &how, std::size_t step, const std::string &expected, std::string &out);

// Drains f with readStep and returns everything read.
std::string drain(URL_FILE *f, const Reads &how, const std::string &expected);

// Opens url and runs the transfers, through the shared multi handle as a read would, until the
// stream holds at least bytes unread bytes or no transfer runs any more; reads nothing. For a
// stream in a known state: finished (bytes past the body's size), nearly full, or beside a
// partner still running. bytes must be well below URL_HOLD_LIMIT or past the end of the body:
// a transfer paused for a full buffer never gets there.
URL_FILE *openBuffered(const std::string &url, std::size_t bytes);

// A local port on which nothing listens: bound, never listening, held until the program ends.
int deadPort();

// A local port whose listener never accepts and whose queue is full, so that a connection
// attempt is never answered.
int unansweredPort();

}  // namespace urltest

#endif
