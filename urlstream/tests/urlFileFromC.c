/* url_file from C: the header compiles as C11 and the module reads a local file, a file:// URL and
 * a loopback HTTP URL served by a child process, and answers its error channel. */
#define _POSIX_C_SOURCE 200809L

#include "url_file.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

static const char body[] = "first line\nsecond line\nno newline at the end";

/* Ends the program with status 1 at the first failed step, naming the step and the file, URL or
   role involved. */
static void check(int ok, const char *what, const char *name)
{
    if (!ok) {
        fprintf(stderr, "%s: %s failed\n", name, what);
        exit(1);
    }
}

/* Answers one HTTP request on a loopback port with body; returns the child's id. */
static pid_t serveOnce(int *port)
{
    struct sockaddr_in address;
    socklen_t len = sizeof address;
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    /* The memset address has port 0, so bind takes any free loopback port and getsockname reads
       back the one chosen; len holds the address size for both calls. */
    check(fd >= 0 && bind(fd, (struct sockaddr *)&address, len) == 0 && listen(fd, 1) == 0 &&
              getsockname(fd, (struct sockaddr *)&address, &len) == 0,
          "listening", "server");
    *port = ntohs(address.sin_port);
    /* The socket listens before fork, so a connection made before the child reaches accept waits
       in the backlog. */
    pid_t pid = fork();
    check(pid >= 0, "fork", "server");
    if (pid == 0) {
        char request[4096];
        size_t got = 0;
        ssize_t n;
        alarm(30); /* never outlive a parent that failed before connecting */
        int client = accept(fd, NULL, NULL);
        /* Reads until the blank line that ends the request head, or until 4095 bytes; the request
           itself is never examined. */
        while (got < sizeof request - 1 && (n = read(client, request + got, sizeof request - 1 - got)) > 0) {
            got += (size_t)n;
            request[got] = '\0';
            if (strstr(request, "\r\n\r\n") != NULL)
                break;
        }
        char head[128];
        int headLen = snprintf(head, sizeof head, "HTTP/1.0 200 OK\r\nContent-Length: %zu\r\n\r\n", strlen(body));
        if (write(client, head, (size_t)headLen) != headLen || write(client, body, strlen(body)) < 0)
            _exit(1);
        close(client);
        _exit(0);
    }
    /* The parent drops its copy of the listening socket; only the child accepts. */
    close(fd);
    return pid;
}

/* The body is 44 bytes: url_fgets takes the 11-byte first line, one url_fread takes the remaining
   33, which fit in rest, and a second read gets nothing and reaches end of file. */
static void readBack(const char *name, enum fcurl_type_e kind)
{
    char line[64];
    char rest[64];
    URL_FILE *f = url_fopen(name, "r");
    check(f != NULL && f->type == kind, "url_fopen", name);
    check(url_fgets(line, sizeof line, f) == line && strcmp(line, "first line\n") == 0, "url_fgets", name);
    size_t n = url_fread(rest, 1, sizeof rest, f);
    check(n == strlen(body) - strlen(line) && memcmp(rest, body + strlen(line), n) == 0, "url_fread", name);
    check(url_fread(rest, 1, sizeof rest, f) == 0 && url_feof(f) != 0, "url_feof", name);
    check(url_ferror(f) == 0 && strcmp(url_strerror(f), "") == 0, "url_ferror", name);
    /* Only local files are rewound and read again from the start. */
    if (kind == CFTYPE_FILE) {
        url_rewind(f);
        check(url_fgets(line, sizeof line, f) == line && strcmp(line, "first line\n") == 0, "url_rewind", name);
    }
    check(url_fclose(f) == 0, "url_fclose", name);
}

int main(void)
{
    char path[] = "/tmp/url-file-c-XXXXXX";
    char name[128];
    int port;
    int status;
    int fd = mkstemp(path);
    check(fd >= 0 && write(fd, body, strlen(body)) == (ssize_t)strlen(body) && close(fd) == 0, "scratch file", path);
    /* A no_proxy of * keeps any proxy named in the environment out of the loopback request. */
    setenv("no_proxy", "*", 1);
    pid_t server = serveOnce(&port);

    readBack(path, CFTYPE_FILE);
    snprintf(name, sizeof name, "file://%s", path);
    readBack(name, CFTYPE_FILE); /* a file:// URL is read as the local file it names */
    snprintf(name, sizeof name, "http://127.0.0.1:%d/", port);
    readBack(name, CFTYPE_CURL);

    check(url_setopt(URL_LOCAL_PATHS, 1) == 0 && url_setopt(URL_STALL_TIMEOUT, 30) == 0, "url_setopt", path);
    check(url_fopen("no such file", "r") == NULL && strcmp(url_open_error(), "No such file or directory") == 0,
          "url_open_error", "no such file");

    /* The child exits 0 only after writing the whole response; waitpid also reaps it. */
    check(waitpid(server, &status, 0) == server && WIFEXITED(status) && WEXITSTATUS(status) == 0, "serving", name);
    unlink(path);
    puts("url_file from C: passed");
    return 0;
}
