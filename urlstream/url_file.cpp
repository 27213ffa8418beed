// url_file: local files through stdio, URLs through libcurl's multi interface into a stream buffer.
#include "url_file.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/select.h>

extern "C" {
CURLM *multi_handle = nullptr;
}

namespace {

// URL streams whose easy handle sits in multi_handle. libcurl wants every easy handle removed
// before the multi handle is cleaned up, so the exit handler leaves the multi handle alone while
// a caller still holds an open URL stream (that caller leaks the stream anyway).
int attached_streams = 0;

void release_multi_handle()
{
    if (multi_handle != nullptr && attached_streams == 0) {
        curl_multi_cleanup(multi_handle);
        multi_handle = nullptr;
    }
}

// libcurl hands over each chunk here; the buffer grows by exactly the shortfall. If it cannot
// grow, the bytes that fit are taken and the short count makes libcurl end this transfer with a
// write error, while the bytes already buffered stay readable.
size_t write_callback(char *buffer, size_t size, size_t nitems, void *userp)
{
    URL_FILE *file = static_cast<URL_FILE *>(userp);
    size_t n = size * nitems;
    size_t rembuff = file->buffer_len - file->buffer_pos;

    if (n > rembuff) {
        char *grown = static_cast<char *>(realloc(file->buffer, file->buffer_len + (n - rembuff)));
        if (grown == nullptr) {
            static const char message[] = "callback buffer grow failed\n";
            fwrite(message, 1, sizeof message - 1, stderr);
            n = rembuff;
        } else {
            file->buffer_len += n - rembuff;
            file->buffer = grown;
        }
    }
    if (n > 0) {
        memcpy(file->buffer + file->buffer_pos, buffer, n);
        file->buffer_pos += n;
    }
    return n;
}

// Runs the transfers until want bytes are buffered or nothing runs any more. A buffer holding
// exactly want bytes still gets one pass, so a caller looking for a line end sees a little more.
void fill_buffer(URL_FILE *file, size_t want)
{
    if (file->still_running == 0 || file->buffer_pos > want)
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
            curl_multi_perform(multi_handle, &file->still_running);
    } while (file->still_running != 0 && file->buffer_pos < want);
}

// Drops the first want buffered bytes; an emptied buffer is released so a finished stream holds
// no memory.
void use_buffer(URL_FILE *file, size_t want)
{
    if (file->buffer_pos == want) {
        free(file->buffer);
        file->buffer = nullptr;
        file->buffer_pos = 0;
        file->buffer_len = 0;
    } else {
        memmove(file->buffer, file->buffer + want, file->buffer_pos - want);
        file->buffer_pos -= want;
    }
}

void detach_easy_handle(URL_FILE *file)
{
    curl_multi_remove_handle(multi_handle, file->handle.curl);
    curl_easy_cleanup(file->handle.curl);
    --attached_streams;
}

}  // namespace

URL_FILE *url_fopen(const char *url, const char *operation)
{
    URL_FILE *file = static_cast<URL_FILE *>(calloc(1, sizeof *file));
    if (file == nullptr)
        return nullptr;

    file->handle.file = fopen(url, operation);
    if (file->handle.file != nullptr) {
        file->type = CFTYPE_FILE;
        return file;
    }

    file->type = CFTYPE_CURL;
    file->handle.curl = curl_easy_init();
    curl_easy_setopt(file->handle.curl, CURLOPT_URL, url);
    curl_easy_setopt(file->handle.curl, CURLOPT_FILE, file);
    curl_easy_setopt(file->handle.curl, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(file->handle.curl, CURLOPT_WRITEFUNCTION, write_callback);

    if (multi_handle == nullptr) {
        multi_handle = curl_multi_init();
        atexit(release_multi_handle);
    }
    curl_multi_add_handle(multi_handle, file->handle.curl);
    ++attached_streams;

    curl_multi_perform(multi_handle, &file->still_running);

    if (file->buffer_pos == 0 && file->still_running == 0) {
        detach_easy_handle(file);
        free(file->buffer);
        free(file);
        return nullptr;
    }
    return file;
}

int url_fclose(URL_FILE *file)
{
    int ret = 0;
    switch (file->type) {
    case CFTYPE_FILE:
        ret = fclose(file->handle.file);
        break;
    case CFTYPE_CURL:
        detach_easy_handle(file);
        break;
    default:
        ret = EOF;
        errno = EBADF;
        break;
    }
    free(file->buffer);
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
    case CFTYPE_FILE:
        return fread(ptr, size, nmemb, file->handle.file);
    case CFTYPE_CURL: {
        if (size == 0 || nmemb == 0)
            return 0;
        // A request beyond what size_t can count cannot be met anyway: ask for the most whole
        // items that can be counted, which means reading to the end of the transfer.
        size_t want = nmemb <= SIZE_MAX / size ? nmemb * size : SIZE_MAX / size * size;

        fill_buffer(file, want);
        if (file->buffer_pos == 0)
            return 0;
        if (file->buffer_pos < want)
            want = file->buffer_pos;
        memcpy(ptr, file->buffer, want);
        use_buffer(file, want);
        return want / size;
    }
    default:
        errno = EBADF;
        return 0;
    }
}

char *url_fgets(char *ptr, size_t size, URL_FILE *file)
{
    switch (file->type) {
    case CFTYPE_FILE:
        // fgets counts in int; more room than that is never filled anyway.
        return fgets(ptr, size > INT_MAX ? INT_MAX : static_cast<int>(size), file->handle.file);
    case CFTYPE_CURL: {
        if (size == 0)
            return nullptr;
        size_t want = size - 1;

        // Waits for want bytes or the end, not for a newline: a short line is served from
        // whatever has arrived once enough bytes are there.
        fill_buffer(file, want);
        if (file->buffer_pos == 0)
            return nullptr;
        if (file->buffer_pos < want)
            want = file->buffer_pos;
        const void *newline = memchr(file->buffer, '\n', want);
        if (newline != nullptr)
            want = static_cast<size_t>(static_cast<const char *>(newline) - file->buffer) + 1;
        memcpy(ptr, file->buffer, want);
        ptr[want] = '\0';
        use_buffer(file, want);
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
        break;
    case CFTYPE_CURL:
        // Removing and adding the easy handle makes libcurl start the transfer anew.
        curl_multi_remove_handle(multi_handle, file->handle.curl);
        curl_multi_add_handle(multi_handle, file->handle.curl);
        free(file->buffer);
        file->buffer = nullptr;
        file->buffer_pos = 0;
        file->buffer_len = 0;
        // A transfer that had already ended would never be performed again (reads only perform
        // while something runs), and the stream would look empty: start it here, as url_fopen does.
        if (file->still_running == 0)
            curl_multi_perform(multi_handle, &file->still_running);
        break;
    default:
        break;
    }
}
