/*
 * Test support for url_file: a lazily built singleton Server spawns the Python test server over a
 * fresh scratch folder, takes its port from the first line it prints, and at program exit stops it
 * and removes the folder. Tests put files there and reach them by HTTP or file URL. readStep and
 * drain read a stream one call at a time, checking each url_fread or url_fgets result against the
 * expected body. openBuffered runs transfers without reading, and deadPort and unansweredPort hold
 * loopback ports that refuse or never answer connections.
 */
#include "urlTestSupport.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string_view>

extern char **environ;

namespace urltest {

Server &Server::get()
{
    // Built on the first get() and destroyed at program exit, which is when the server is stopped.
    static Server server;
    return server;
}

Server::Server()
{
    // A proxy from the environment must not stand between the tests and their own server.
    setenv("no_proxy", "*", 1);

    // mkdtemp rewrites the XXXXXX in place, so this must be a writable array, not a literal
    // pointer.
    char scratch[] = "/tmp/url-file-tests-XXXXXX";
    if (mkdtemp(scratch) == nullptr)
        throw std::runtime_error("cannot make a scratch folder");
    folder_ = scratch;

    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0)
        throw std::runtime_error("cannot make pipes for the server");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdin reads from the in pipe and its stdout writes into the out pipe; the parent
    // closes the child's ends after spawning.
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const char *argv[] = {URL_TEST_PYTHON, "-u", URL_TEST_SERVER, folder_.c_str(), nullptr};
    pid_t pid;
    int rc = posix_spawn(&pid, URL_TEST_PYTHON, &actions, nullptr, const_cast<char **>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    if (rc != 0)
        throw std::runtime_error("cannot start the test server");
    pid_ = pid;
    // Held open until the destructor, whose close gives the server end-of-file on its stdin.
    toServer_ = in[1];

    // The server's first line is its port; give a slow machine (or a sanitizer build) time.
    std::string line;
    pollfd pfd = {out[0], POLLIN, 0};
    char c = 0;
    // Each byte waits up to 30 s; a timeout, an error or end-of-file ends the loop with what was
    // read so far, which the port check then rejects.
    while (c != '\n' && poll(&pfd, 1, 30000) == 1 && read(out[0], &c, 1) == 1)
        line += c;
    close(out[0]);
    // "8000\n" gives 8000; an empty or non-numeric line gives 0.
    port_ = std::atoi(line.c_str());
    if (port_ <= 0)
        throw std::runtime_error("the test server did not report its port");
}

Server::~Server()
{
    close(toServer_);
    kill(pid_, SIGTERM);
    // The child is reaped before its folder is removed.
    waitpid(pid_, nullptr, 0);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string Server::put(const std::string &name, const std::string &bytes) const
{
    std::string path = folder_ + "/" + name;
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // whole before its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string Server::http(const std::string &name, const std::string &query) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + name + (query.empty() ? "" : "?" + query);
}

std::string Server::fileUrl(const std::string &name) const { return "file://" + folder_ + "/" + name; }

std::string textBody(std::size_t n, unsigned seed)
{
    std::mt19937 random(seed);
    // Bytes 1 to 255, so never zero; a drawn '\n' becomes 'n', so only the separators added below
    // end lines.
    std::uniform_int_distribution<int> byte(1, 255);
    // Mostly short lines, some empty, a few far longer than any read.
    static const std::size_t longest[] = {0, 1, 80, 80, 80, 1000, 1000, 5000, 20000};
    std::uniform_int_distribution<std::size_t> kind(0, std::size(longest) - 1);
    std::string body;
    body.reserve(n);
    while (body.size() < n) {
        // A length from 0 up to the chosen maximum; picking the 0 entry always gives an empty
        // line.
        std::size_t len = std::uniform_int_distribution<std::size_t>(0, longest[kind(random)])(random);
        for (std::size_t i = 0; i < len && body.size() < n; ++i) {
            char c = static_cast<char>(byte(random));
            body += c == '\n' ? 'n' : c;
        }
        // No separator once n is reached, so the body is exactly n bytes and its last line may
        // lack a newline.
        if (body.size() < n)
            body += '\n';
    }
    return body;
}

bool readStep(URL_FILE *f, const Reads &how, std::size_t step, const std::string &expected, std::string &out)
{
    std::size_t remaining = expected.size() - out.size();
    if (!how.lines) {
        auto [size, nmemb] = how.blocks[step % how.blocks.size()];
        std::string block(size * nmemb, '\x7f');
        std::size_t items = url_fread(block.data(), size, nmemb, f);
        // Size 4, nmemb 3 with 10 bytes left: copied is 10, so 2 items are expected, yet all 10
        // bytes are compared, since url_fread copies a trailing partial item too.
        std::size_t copied = std::min(size * nmemb, remaining);
        if (items != copied / size || block.compare(0, copied, expected, out.size(), copied) != 0) {
            ADD_FAILURE() << "url_fread(" << size << ", " << nmemb << ") after " << out.size() << " bytes returned "
                          << items << " items; expected " << copied / size << " items of the next " << copied
                          << " bytes";
            return false;
        }
        out.append(block, 0, copied);
        // The call that finds nothing left must have returned 0 items; it ends the drain.
        return remaining > 0;
    }
    std::size_t size = how.lineSizes[step % how.lineSizes.size()];
    std::string line(size + 1, '\x7f');
    char *got = url_fgets(line.data(), size, f);
    // url_fgets stores at most size - 1 bytes and stops after a newline: size 5 before "ab\ncd"
    // gives "ab\n".
    std::string want = expected.substr(out.size(), std::min(size - 1, remaining));
    want = want.substr(0, want.find('\n') == std::string::npos ? want.size() : want.find('\n') + 1);
    // At the end only a null is right; otherwise the result must be the buffer itself, holding
    // exactly want.
    if (remaining == 0 ? got != nullptr : got != line.data() || std::strlen(line.data()) != want.size() ||
                                              line.compare(0, want.size(), want) != 0) {
        std::string_view gotText = got ? std::string_view(got).substr(0, 60) : "(null)";
        std::string_view wantText = remaining ? std::string_view(want).substr(0, 60) : "(null)";
        ADD_FAILURE() << "url_fgets(" << size << ") after " << out.size() << " bytes returned [" << gotText
                      << "]; expected [" << wantText << "]";
        return false;
    }
    out += want;
    return remaining > 0;
}

URL_FILE *openBuffered(const std::string &url, std::size_t bytes)
{
    URL_FILE *f = url_fopen(url.c_str(), "r");
    // curl_multi_perform here counts every transfer in the shared multi handle, with no allowance
    // for paused ones.
    while (f != nullptr && f->buffer_pos < bytes && f->still_running != 0) {
        curl_multi_wait(multi_handle, nullptr, 0, 100, nullptr);
        curl_multi_perform(multi_handle, &f->still_running);
    }
    return f;
}

std::string drain(URL_FILE *f, const Reads &how, const std::string &expected)
{
    std::string out;
    for (std::size_t step = 0; readStep(f, how, step, expected, out); ++step) {
    }
    return out;
}

namespace {

// A socket bound to a free loopback port (listening when asked), and its address; the socket
// stays open until the program ends, so nobody else gets the port.
sockaddr_in reservePort(bool listening)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof address;
    // The zeroed port asks the kernel for a free one; getsockname then reads back which. The
    // descriptor is never closed.
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr *>(&address), len) != 0 ||
        (listening && listen(fd, 0) != 0) ||
        getsockname(fd, reinterpret_cast<sockaddr *>(&address), &len) != 0)
        throw std::runtime_error("cannot reserve a port");
    return address;
}

}  // namespace

int deadPort()
{
    // A single port for the whole program.
    static int port = ntohs(reservePort(false).sin_port);
    return port;
}

int unansweredPort()
{
    static int port = [] {
        sockaddr_in address = reservePort(true);
        // The queue of a listener with backlog 0 holds one connection; later attempts are dropped
        // unanswered. Two fillers make sure of it. All stay open until the program ends.
        for (int i = 0; i < 2; ++i) {
            int filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            // A non-blocking connect returns at once; its result is not checked.
            connect(filler, reinterpret_cast<sockaddr *>(&address), sizeof address);
        }
        // Gives the fillers 100 ms to take the queue before the port is handed out.
        usleep(100000);
        return static_cast<int>(ntohs(address.sin_port));
    }();
    return port;
}

}  // namespace urltest
