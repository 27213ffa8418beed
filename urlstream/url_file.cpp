// url_file: local files through stdio, URLs through libcurl's multi interface into a stream buffer.
#include "url_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <stdio_ext.h>
#include <strings.h>
#include <sys/select.h>

extern "C" {
CURLM *multi_handle = nullptr;
}

namespace {

// What the module keeps about a stream beyond its public record. url_fopen allocates this and
// hands out the address of `file`, its first member, so a CFTYPE_CURL record is always one of
// these; a local stream is one too when url_fopen made it, which `streams` tells.
struct Stream {
    URL_FILE file;
    Stream *prev;
    Stream *next;
    char *alloc;        // start of the buffer's allocation; buffer points into it, past bytes read
    bool attached;      // the easy handle sits in multi_handle
    bool done;          // the transfer has ended (libcurl's message, or the stall limit)
    bool failed;        // ... in failure; reason says why
    bool growFailed;    // the buffer could not grow for a chunk
    bool paused;        // a chunk found the buffer full: libcurl holds it and reads no more
    bool failOnHttpError;  // URL_FAIL_ON_HTTP_ERROR in force for this stream
    bool following;     // URL_FOLLOW_REDIRECTS in force for this stream (non-zero)
    bool location;      // the answer being received has a Location header
    std::size_t pending;  // size of the chunk that found the buffer full
    long stallMs;       // URL_STALL_TIMEOUT in force for this stream, 0 for none
    long long lastByteMs;  // when a byte last arrived, header or body (or the transfer started)
    char curlError[CURL_ERROR_SIZE];  // libcurl's words for a failure (CURLOPT_ERRORBUFFER)
    char reason[CURL_ERROR_SIZE];
};

Stream *streams = nullptr;  // every open stream that url_fopen made

struct Options {
    long connectTimeout = 0;
    long stallTimeout = 0;
    bool failOnHttpError = false;
    bool localPaths = false;
    long redirects = 0;
};

// The most a URL stream holds of a body that has not been read yet. A chunk that would go
// beyond it pauses the transfer (libcurl keeps that one chunk and reads no further) until reads
// have made room, so a body of any size passes through a fixed amount of memory.
constexpr std::size_t kHoldLimit = URL_HOLD_LIMIT;
Options options;

// The reason given for a failed read whose cause is gone by the time it is asked for.
constexpr char kLostReason[] = "read error";

// Why the last url_fopen returned null, when it failed.
char openReason[CURL_ERROR_SIZE];
bool openFailed = false;

Stream *streamOf(URL_FILE *file) { return reinterpret_cast<Stream *>(file); }

void setReason(char (&to)[CURL_ERROR_SIZE], const char *text)
{
    // One line: libcurl's texts have no newline, but nothing here relies on that.
    std::size_t n = std::strcspn(text, "\r\n");
    n = std::min(n, sizeof to - 1);
    std::memcpy(to, text, n);
    to[n] = '\0';
}

// errnum 0 means that the reason is lost by now: say so rather than guess one.
void setErrnoReason(char (&to)[CURL_ERROR_SIZE], int errnum)
{
    char text[128];
    setReason(to, errnum != 0 ? strerror_r(errnum, text, sizeof text) : kLostReason);
}

long long nowMs()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

void addStream(Stream *s)
{
    s->next = streams;
    if (streams != nullptr)
        streams->prev = s;
    streams = s;
}

void dropStream(Stream *s)
{
    (s->prev != nullptr ? s->prev->next : streams) = s->next;
    if (s->next != nullptr)
        s->next->prev = s->prev;
}

Stream *madeHere(URL_FILE *file)
{
    for (Stream *s = streams; s != nullptr; s = s->next)
        if (&s->file == file)
            return s;
    return nullptr;
}

// libcurl wants every easy handle removed before the multi handle is cleaned up, so the exit
// handler leaves the multi handle alone while a caller still holds a transfer in it (that caller
// leaks the stream anyway).
void releaseMultiHandle()
{
    for (Stream *s = streams; s != nullptr; s = s->next)
        if (s->attached)
            return;
    if (multi_handle != nullptr) {
        curl_multi_cleanup(multi_handle);
        multi_handle = nullptr;
    }
}

CURLMcode attach(Stream *s)
{
    const CURLMcode rc = curl_multi_add_handle(multi_handle, s->file.handle.curl);
    s->attached = rc == CURLM_OK;
    s->done = s->failed = s->growFailed = s->location = false;
    s->curlError[0] = s->reason[0] = '\0';
    s->lastByteMs = nowMs();
    return rc;
}

void detach(Stream *s)
{
    if (s->attached)
        curl_multi_remove_handle(multi_handle, s->file.handle.curl);
    s->attached = false;
}

// Whether n more bytes behind the unread ones stay within the hold limit.
bool withinHold(const URL_FILE *f, std::size_t n)
{
    return n <= kHoldLimit - std::min(f->buffer_pos, kHoldLimit);
}

// Lets a paused transfer go on once the chunk it holds fits behind the unread bytes. libcurl
// hands that chunk over at once, from within this call; time spent paused is no stall.
void resume(Stream *s)
{
    if (!s->paused || !withinHold(&s->file, s->pending))
        return;
    s->paused = false;
    s->lastByteMs = nowMs();
    curl_easy_pause(s->file.handle.curl, CURLPAUSE_CONT);
}

void releaseBuffer(Stream *s)
{
    free(s->alloc);
    s->alloc = s->file.buffer = nullptr;
    s->file.buffer_pos = s->file.buffer_len = 0;
}

// Moves the unread bytes to the start of the allocation; the room behind them grows by the bytes
// read in front of them.
void compact(Stream *s)
{
    URL_FILE *f = &s->file;
    std::size_t read = static_cast<std::size_t>(f->buffer - s->alloc);
    std::memmove(s->alloc, f->buffer, f->buffer_pos);
    f->buffer = s->alloc;
    f->buffer_len += read;
}

// Makes room for n more bytes behind the unread ones and returns how many fit: n, or fewer when
// the buffer could not grow. A buffer too small is made exactly buffer_pos + n bytes long. Before
// that, unread bytes that are no more than the bytes read in front of them move to the front, so
// a byte is moved at most once between being received and being read.
std::size_t makeRoom(Stream *s, std::size_t n)
{
    URL_FILE *f = &s->file;
    if (n <= f->buffer_len - f->buffer_pos)
        return n;
    if (f->buffer != s->alloc && static_cast<std::size_t>(f->buffer - s->alloc) >= f->buffer_pos)
        compact(s);
    std::size_t read = static_cast<std::size_t>(f->buffer - s->alloc);
    char *grown = nullptr;
    if (n <= SIZE_MAX - read - f->buffer_pos)
        grown = static_cast<char *>(realloc(s->alloc, read + f->buffer_pos + n));
    if (grown != nullptr) {
        s->alloc = grown;
        f->buffer = grown + read;
        f->buffer_len = f->buffer_pos + n;
        return n;
    }
    if (read > 0) {
        compact(s);  // the bytes read still give room, perhaps enough
        if (n <= f->buffer_len - f->buffer_pos)
            return n;
    }
    static const char message[] = "callback buffer grow failed\n";
    fwrite(message, 1, sizeof message - 1, stderr);
    s->growFailed = true;
    return std::min(n, f->buffer_len - f->buffer_pos);
}

// The status of a redirect that this stream does not follow, in fail mode (it is a failure, and
// its body is not the body asked for); 0 for any other answer.
long unfollowedRedirect(Stream *s)
{
    if (!s->failOnHttpError || s->following || !s->location)
        return 0;
    long status = 0;
    curl_easy_getinfo(s->file.handle.curl, CURLINFO_RESPONSE_CODE, &status);
    return status >= 300 && status <= 399 ? status : 0;
}

// Once the transfer has ended: an unfollowed redirect fails, with the address it led to (which
// libcurl knows only then).
void refuseRedirect(Stream *s)
{
    const long status = unfollowedRedirect(s);
    if (status == 0)
        return;
    char *to = nullptr;
    curl_easy_getinfo(s->file.handle.curl, CURLINFO_REDIRECT_URL, &to);
    std::snprintf(s->reason, sizeof s->reason, "redirect (%ld) to %s not followed", status, to ? to : "?");
    s->failed = true;
}

// libcurl hands over each chunk here. A chunk that would take the unread bytes beyond the hold
// limit pauses the transfer (see resume). If the buffer cannot grow, the bytes that fit are taken
// and the short count makes libcurl end this transfer with a write error, while the bytes already
// buffered stay readable.
size_t write_callback(char *buffer, size_t size, size_t nitems, void *userp)
{
    Stream *s = static_cast<Stream *>(userp);
    URL_FILE *f = &s->file;
    if (unfollowedRedirect(s) != 0)
        return size * nitems;  // dropped: the transfer ends as a failure (refuseRedirect)
    if (f->buffer_pos > 0 && !withinHold(f, size * nitems)) {
        s->paused = true;
        s->pending = size * nitems;
        return CURL_WRITEFUNC_PAUSE;
    }
    std::size_t n = makeRoom(s, size * nitems);
    if (n > 0) {
        std::memcpy(f->buffer + f->buffer_pos, buffer, n);
        f->buffer_pos += n;
        s->lastByteMs = nowMs();
    }
    return n;
}

// Header lines are progress too: a server that keeps sending them is not stalled. Each answer
// (a redirect's, then the next one's) starts with its status line.
size_t header_callback(char *line, size_t size, size_t nitems, void *userp)
{
    Stream *s = static_cast<Stream *>(userp);
    const std::size_t n = size * nitems;
    s->lastByteMs = nowMs();
    if (n >= 5 && strncasecmp(line, "HTTP/", 5) == 0)
        s->location = false;
    else if (n >= 9 && strncasecmp(line, "location:", 9) == 0)
        s->location = true;
    return n;
}

// Records how a transfer ended; an HTTP transfer with an error status fails even when libcurl,
// outside its fail mode, took it for a success.
void finish(Stream *s, CURLcode result)
{
    s->done = true;
    if (result != CURLE_OK) {
        s->failed = true;
        if (s->growFailed)
            setErrnoReason(s->reason, ENOMEM);
        else
            setReason(s->reason, s->curlError[0] != '\0' ? s->curlError : curl_easy_strerror(result));
        return;
    }
    char *scheme = nullptr;
    long status = 0;
    curl_easy_getinfo(s->file.handle.curl, CURLINFO_SCHEME, &scheme);
    curl_easy_getinfo(s->file.handle.curl, CURLINFO_RESPONSE_CODE, &status);
    if (scheme != nullptr && strncasecmp(scheme, "http", 4) == 0 && status >= 400) {
        s->failed = true;
        std::snprintf(s->reason, sizeof s->reason, "The requested URL returned error: %ld", status);
    } else {
        refuseRedirect(s);
    }
}

// Takes libcurl's news of ended transfers, after a perform, to the streams they belong to (a
// perform for one stream may end another's transfer).
void collectResults()
{
    int left;
    while (CURLMsg *msg = curl_multi_info_read(multi_handle, &left)) {
        if (msg->msg != CURLMSG_DONE)
            continue;
        for (Stream *s = streams; s != nullptr; s = s->next)
            if (s->file.type == CFTYPE_CURL && s->file.handle.curl == msg->easy_handle)
                finish(s, msg->data.result);
    }
}

// One step of every transfer. A transfer paused for a full buffer waits for its own stream's
// reads, so for any other stream it does not count as running: a read there would otherwise
// wait for it for ever, and so would a loop on url_feof.
CURLMcode perform(URL_FILE *file)
{
    int running = 0;
    const CURLMcode mc = curl_multi_perform(multi_handle, &running);
    collectResults();
    for (const Stream *s = streams; s != nullptr; s = s->next)
        if (s->paused && &s->file != file && running > 0)
            --running;
    file->still_running = running;
    return mc;
}

// A paused transfer waits for the reader, not for the server.
bool stalling(const Stream *s) { return s->attached && !s->done && !s->paused && s->stallMs > 0; }

// The earliest moment a running transfer with a stall limit runs out of it; LLONG_MAX if none.
long long nextStall()
{
    long long next = LLONG_MAX;
    for (const Stream *s = streams; s != nullptr; s = s->next)
        if (stalling(s))
            next = std::min(next, s->lastByteMs + s->stallMs);
    return next;
}

// Ends the transfers that have waited past their stall limit; true if there was one.
bool endStalled(long long now)
{
    bool ended = false;
    for (Stream *s = streams; s != nullptr; s = s->next) {
        if (stalling(s) && now - s->lastByteMs >= s->stallMs) {
            detach(s);
            s->done = s->failed = true;
            std::snprintf(s->reason, sizeof s->reason, "no data received for %ld s", s->stallMs / 1000);
            ended = true;
        }
    }
    return ended;
}

// Runs the transfers until want bytes are buffered, this stream's transfer pauses with a full
// buffer, or nothing runs any more. A buffer holding exactly want bytes still gets one pass, so a
// caller looking for a line end sees a little more. want is at most the hold limit. A paused
// transfer stays paused here: only reads make room, and use_buffer lets it go on once they have.
void fill_buffer(URL_FILE *file, size_t want)
{
    const Stream *self = streamOf(file);
    if (file->still_running == 0 || file->buffer_pos > want || self->paused)
        return;

    do {
        fd_set fdread;
        fd_set fdwrite;
        fd_set fdexcep;
        int maxfd = -1;
        long curl_timeo = -1;
        FD_ZERO(&fdread);
        FD_ZERO(&fdwrite);
        FD_ZERO(&fdexcep);

        // Wait no longer than libcurl's own timer wants, and at most a second when it has one,
        // so its time-outs are served promptly; without a timer only descriptors wake us.
        struct timeval timeout = {60, 0};
        curl_multi_timeout(multi_handle, &curl_timeo);
        if (curl_timeo >= 0) {
            timeout.tv_sec = curl_timeo / 1000;
            if (timeout.tv_sec > 1)
                timeout.tv_sec = 1;
            else
                timeout.tv_usec = (curl_timeo % 1000) * 1000;
        }
        // A stall limit is ours, not libcurl's: wake up when the first one runs out.
        const long long stall = nextStall();
        if (stall != LLONG_MAX) {
            const long long left = std::max(stall - nowMs(), 0LL);
            if (left < timeout.tv_sec * 1000LL + timeout.tv_usec / 1000)
                timeout = {static_cast<time_t>(left / 1000), static_cast<suseconds_t>(left % 1000 * 1000)};
        }

        CURLMcode mc = curl_multi_fdset(multi_handle, &fdread, &fdwrite, &fdexcep, &maxfd);
        if (mc != CURLM_OK) {
            fprintf(stderr, "curl_multi_fdset() failed, code %d.\n", mc);
            break;
        }

        int rc;
        if (maxfd == -1) {
            // Nothing to wait on yet (libcurl is between descriptors): nap briefly, then perform.
            struct timeval wait = {0, 100000};
            rc = select(0, nullptr, nullptr, nullptr, &wait);
        } else {
            rc = select(maxfd + 1, &fdread, &fdwrite, &fdexcep, &timeout);
        }
        if (rc != -1)
            perform(file);
        // A transfer ended here leaves the count of running ones; take it at once.
        if (stall != LLONG_MAX && endStalled(nowMs()))
            perform(file);
    } while (file->still_running != 0 && file->buffer_pos < want && !self->paused);
}

// Drops the first want buffered bytes by moving the start of the buffer past them; an emptied
// buffer is released so a finished stream holds no memory.
void use_buffer(URL_FILE *file, size_t want)
{
    if (file->buffer_pos == want) {
        releaseBuffer(streamOf(file));
    } else {
        file->buffer += want;
        file->buffer_pos -= want;
        file->buffer_len -= want;
    }
    resume(streamOf(file));
}

// Moves up to want bytes from a URL stream's buffer to to, stopping after a newline when line
// is set; returns the number moved. Reads never ask fill_buffer for more than the hold limit, so
// a larger request is served in turns.
std::size_t takeBytes(URL_FILE *file, char *to, std::size_t want, bool line)
{
    std::size_t done = 0;
    while (done < want) {
        const std::size_t part = std::min(want - done, kHoldLimit);
        fill_buffer(file, part);
        if (file->buffer_pos == 0)
            break;
        std::size_t n = std::min(file->buffer_pos, want - done);
        const void *newline = line ? std::memchr(file->buffer, '\n', n) : nullptr;
        if (newline != nullptr)
            n = static_cast<std::size_t>(static_cast<const char *>(newline) - file->buffer) + 1;
        std::memcpy(to + done, file->buffer, n);
        done += n;
        use_buffer(file, n);
        if (newline != nullptr)
            break;
    }
    return done;
}

// A URL scheme (RFC 3986: a letter, then letters, digits, "+", "-" or ".") followed by "://".
bool hasScheme(const char *name)
{
    if (!std::isalpha(static_cast<unsigned char>(*name)))
        return false;
    const char *p = name + 1;
    while (std::isalnum(static_cast<unsigned char>(*p)) || *p == '+' || *p == '-' || *p == '.')
        ++p;
    return std::strncmp(p, "://", 3) == 0;
}

URL_FILE *openFailure(Stream *s, const char *reason, int errnum)
{
    if (reason != nullptr) {
        setReason(openReason, reason);
        openFailed = true;
    }
    free(s->alloc);
    free(s);
    errno = errnum;
    return nullptr;
}

URL_FILE *openErrno(Stream *s, int errnum)
{
    char text[128];
    return openFailure(s, strerror_r(errnum, text, sizeof text), errnum);
}

void noteLocalError(URL_FILE *file, int errnum)
{
    if (Stream *s = madeHere(file); s != nullptr && s->reason[0] == '\0')
        setErrnoReason(s->reason, errnum);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Where the path of a file:// URL for this machine (host "" or "localhost") starts; null for any
// other name (another host's file is libcurl's to refuse).
const char *localFileUrlPath(const char *url)
{
    if (strncasecmp(url, "file://", 7) != 0)
        return nullptr;
    const char *p = url + 7;
    if (strncasecmp(p, "localhost/", 10) == 0)
        p += 9;
    return *p == '/' ? p : nullptr;
}

// The path with its %XX escapes decoded, up to a query or a fragment: a malloc'd text, or null
// with errno EINVAL for an escaped zero byte, or ENOMEM.
char *decodePath(const char *p)
{
    const std::size_t n = std::strcspn(p, "?#");
    char *path = static_cast<char *>(malloc(n + 1));
    if (path == nullptr) {
        errno = ENOMEM;
        return nullptr;
    }
    std::size_t used = 0;
    for (std::size_t i = 0; i < n; ++i, ++used) {
        int high, low;
        path[used] = p[i];
        if (p[i] == '%' && i + 2 < n && (high = hexDigit(p[i + 1])) >= 0 && (low = hexDigit(p[i + 2])) >= 0) {
            path[used] = static_cast<char>(high * 16 + low);
            i += 2;
            if (path[used] == '\0') {
                free(path);
                errno = EINVAL;
                return nullptr;
            }
        }
    }
    path[used] = '\0';
    return path;
}

// A file:// URL for this machine is read here, through stdio like any local file: libcurl would
// read it whole within one step, into memory, and take a read error for its end.
URL_FILE *openFileUrl(Stream *s, const char *pathInUrl)
{
    char *path = decodePath(pathInUrl);
    if (path == nullptr) {
        if (errno == EINVAL)
            return openFailure(s, curl_easy_strerror(CURLE_URL_MALFORMAT), EINVAL);
        return openErrno(s, ENOMEM);
    }
    s->file.handle.file = fopen(path, "r");
    const int errnum = errno;
    free(path);
    if (s->file.handle.file == nullptr)
        return openErrno(s, errnum);
    // The module is single-threaded: its stream needs no lock, which would cost a line read more
    // than the read itself.
    __fsetlocking(s->file.handle.file, FSETLOCKING_BYCALLER);
    if ((s->alloc = static_cast<char *>(malloc(1 << 16))) != nullptr)
        setvbuf(s->file.handle.file, s->alloc, _IOFBF, 1 << 16);
    s->file.type = CFTYPE_FILE;
    addStream(s);
    return &s->file;
}

// Sets the stream's options on its new easy handle; false with the reason if one cannot be set.
bool setOptions(Stream *s, const char *url)
{
    CURL *curl = s->file.handle.curl;
    CURLcode rc = CURLE_OK;
    auto set = [&rc](CURLcode r) {
        if (rc == CURLE_OK)
            rc = r;
    };
    set(curl_easy_setopt(curl, CURLOPT_URL, url));
    set(curl_easy_setopt(curl, CURLOPT_FILE, &s->file));
    set(curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L));
    set(curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, write_callback));
    // Only libcurl's words for a failure: the transfer itself is the same with it.
    set(curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, s->curlError));
    set(curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, header_callback));
    set(curl_easy_setopt(curl, CURLOPT_HEADERDATA, s));
    if (options.connectTimeout > 0)
        set(curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, options.connectTimeout));
    if (options.failOnHttpError)
        set(curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L));
    if (options.redirects > 0) {
        set(curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L));
        set(curl_easy_setopt(curl, CURLOPT_MAXREDIRS, options.redirects));
    }
    if (rc != CURLE_OK)
        setReason(s->reason, curl_easy_strerror(rc));
    return rc == CURLE_OK;
}

}  // namespace

URL_FILE *url_fopen(const char *url, const char *operation)
{
    openFailed = false;
    Stream *s = static_cast<Stream *>(calloc(1, sizeof *s));
    if (s == nullptr) {
        setErrnoReason(openReason, ENOMEM);
        openFailed = true;
        errno = ENOMEM;
        return nullptr;
    }
    URL_FILE *file = &s->file;

    file->handle.file = fopen(url, operation);
    if (file->handle.file != nullptr) {
        file->type = CFTYPE_FILE;
        addStream(s);
        return file;
    }
    if (options.localPaths && !hasScheme(url))
        return openErrno(s, errno);
    if (const char *path = localFileUrlPath(url))
        return openFileUrl(s, path);

    // From here on a failure to set the transfer up, or to start it, is a failure with a reason:
    // only a transfer that completed may yield no data.
    file->type = CFTYPE_CURL;
    s->failOnHttpError = options.failOnHttpError;
    s->following = options.redirects > 0;
    s->stallMs = options.stallTimeout * 1000;
    file->handle.curl = curl_easy_init();
    if (file->handle.curl == nullptr)
        return openFailure(s, curl_easy_strerror(CURLE_FAILED_INIT), ENOMEM);
    if (!setOptions(s, url)) {
        curl_easy_cleanup(file->handle.curl);
        return openFailure(s, s->reason, ENOMEM);
    }

    if (multi_handle == nullptr) {
        multi_handle = curl_multi_init();
        if (multi_handle == nullptr) {
            curl_easy_cleanup(file->handle.curl);
            return openFailure(s, curl_multi_strerror(CURLM_OUT_OF_MEMORY), ENOMEM);
        }
        atexit(releaseMultiHandle);
    }
    addStream(s);
    CURLMcode mc = attach(s);
    if (mc == CURLM_OK)
        mc = perform(file);

    if (mc != CURLM_OK || (file->buffer_pos == 0 && file->still_running == 0)) {
        const char *reason = nullptr;
        if (mc != CURLM_OK)
            reason = curl_multi_strerror(mc);
        else if (s->failed)
            reason = s->reason;
        else if (!s->done)
            reason = "transfer ended without a result";
        // else: an empty body, which is no failure
        detach(s);
        curl_easy_cleanup(file->handle.curl);
        dropStream(s);
        return openFailure(s, reason, errno);
    }
    return file;
}

int url_fclose(URL_FILE *file)
{
    int ret = 0;
    Stream *s = madeHere(file);
    switch (file->type) {
    case CFTYPE_FILE:
        ret = fclose(file->handle.file);
        if (s != nullptr)
            free(s->alloc);  // a file:// stream's stdio buffer
        break;
    case CFTYPE_CURL:
        detach(s);
        curl_easy_cleanup(file->handle.curl);
        // The rest of the buffer's allocation lies in front of buffer.
        free(s->alloc);
        file->buffer = nullptr;
        break;
    default:
        ret = EOF;
        errno = EBADF;
        break;
    }
    free(file->buffer);
    if (s != nullptr)
        dropStream(s);
    free(file);
    return ret;
}

int url_feof(URL_FILE *file)
{
    switch (file->type) {
    case CFTYPE_FILE:
        return feof(file->handle.file);
    case CFTYPE_CURL:
        return file->buffer_pos == 0 && file->still_running == 0 ? 1 : 0;
    default:
        errno = EBADF;
        return -1;
    }
}

size_t url_fread(void *ptr, size_t size, size_t nmemb, URL_FILE *file)
{
    switch (file->type) {
    case CFTYPE_FILE: {
        size_t items = fread(ptr, size, nmemb, file->handle.file);
        if (items < nmemb && ferror(file->handle.file))
            noteLocalError(file, errno);
        return items;
    }
    case CFTYPE_CURL: {
        if (size == 0 || nmemb == 0)
            return 0;
        // A request beyond what size_t can count cannot be met anyway: ask for the most whole
        // items that can be counted, which means reading to the end of the transfer.
        size_t want = nmemb <= SIZE_MAX / size ? nmemb * size : SIZE_MAX / size * size;
        // Short only at the end of the transfer (or when libcurl cannot be waited on).
        return takeBytes(file, static_cast<char *>(ptr), want, false) / size;
    }
    default:
        errno = EBADF;
        return 0;
    }
}

char *url_fgets(char *ptr, size_t size, URL_FILE *file)
{
    switch (file->type) {
    case CFTYPE_FILE: {
        // fgets counts in int; more room than that is never filled anyway.
        char *line = fgets(ptr, size > INT_MAX ? INT_MAX : static_cast<int>(size), file->handle.file);
        if (line == nullptr && ferror(file->handle.file))
            noteLocalError(file, errno);
        return line;
    }
    case CFTYPE_CURL: {
        if (size == 0)
            return nullptr;
        // Waits for size - 1 bytes or the end, not for a newline: a short line is served from
        // whatever has arrived once enough bytes are there. A size of 1 stores "" when something
        // is buffered after one pass, and gives null while nothing is.
        if (size == 1) {
            fill_buffer(file, 0);
            if (file->buffer_pos == 0)
                return nullptr;
            ptr[0] = '\0';
            return ptr;
        }
        const size_t got = takeBytes(file, ptr, size - 1, true);
        if (got == 0)
            return nullptr;
        ptr[got] = '\0';
        return ptr;
    }
    default:
        errno = EBADF;
        return nullptr;
    }
}

void url_rewind(URL_FILE *file)
{
    switch (file->type) {
    case CFTYPE_FILE:
        rewind(file->handle.file);
        if (Stream *s = madeHere(file))
            s->reason[0] = '\0';
        break;
    case CFTYPE_CURL: {
        // Removing and adding the easy handle makes libcurl start the transfer anew.
        Stream *s = streamOf(file);
        // A paused transfer hands its held chunk over first, into the buffer about to go.
        releaseBuffer(s);
        resume(s);
        detach(s);
        s->paused = false;
        attach(s);
        releaseBuffer(s);
        // A transfer that had already ended would never be performed again (reads only perform
        // while something runs), and the stream would look empty: start it here, as url_fopen does.
        if (file->still_running == 0)
            perform(file);
        break;
    }
    default:
        break;
    }
}

int url_ferror(URL_FILE *file)
{
    switch (file->type) {
    case CFTYPE_FILE:
        return ferror(file->handle.file);
    case CFTYPE_CURL:
        return streamOf(file)->failed ? 1 : 0;
    default:
        errno = EBADF;
        return -1;
    }
}

const char *url_strerror(URL_FILE *file)
{
    switch (file->type) {
    case CFTYPE_FILE: {
        if (!ferror(file->handle.file))
            return "";
        Stream *s = madeHere(file);
        // A record made by the caller, or an error flag set by a call outside the module.
        if (s == nullptr)
            return kLostReason;
        if (s->reason[0] == '\0')
            setErrnoReason(s->reason, 0);
        return s->reason;
    }
    case CFTYPE_CURL: {
        Stream *s = streamOf(file);
        return s->failed ? s->reason : "";
    }
    default:
        errno = EBADF;
        return "Bad file descriptor";
    }
}

const char *url_open_error(void) { return openFailed ? openReason : nullptr; }

int url_setopt(enum url_option option, long value)
{
    if (value < 0) {
        errno = EINVAL;
        return -1;
    }
    switch (option) {
    case URL_CONNECT_TIMEOUT:
        options.connectTimeout = value;
        return 0;
    case URL_STALL_TIMEOUT:
        // Kept in milliseconds: a longer limit is held at the longest they can count.
        options.stallTimeout = std::min(value, LONG_MAX / 1000);
        return 0;
    case URL_FAIL_ON_HTTP_ERROR:
        options.failOnHttpError = value != 0;
        return 0;
    case URL_LOCAL_PATHS:
        options.localPaths = value != 0;
        return 0;
    case URL_FOLLOW_REDIRECTS:
        options.redirects = value;
        return 0;
    }
    errno = EINVAL;
    return -1;
}
