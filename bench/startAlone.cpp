// The yardstick of the referee's row (bench/run.py): starts a program once per input file, each
// time with that file as its standard input and its output thrown away, waits for it, and prints
// the total wall time in seconds. Starting and waiting is what a referee's turn cannot avoid.
//
// Usage: bench-start-alone INPUT-LIST PROGRAM [ARGUMENT...]   (INPUT-LIST: one file name a line)
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

extern char **environ;

int main(int argc, char **argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: bench-start-alone INPUT-LIST PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    std::ifstream list(argv[1]);
    std::vector<std::string> inputs;
    for (std::string line; std::getline(list, line);)
        if (!line.empty()) inputs.push_back(line);
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    timespec begin{}, end{};
    clock_gettime(CLOCK_MONOTONIC, &begin);
    for (const std::string &input : inputs) {
        const int in = open(input.c_str(), O_RDONLY | O_CLOEXEC);
        if (in < 0) {
            perror(input.c_str());
            return 1;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in, 0);
        posix_spawn_file_actions_adddup2(&actions, devNull, 1);
        pid_t pid;
        const int failed = posix_spawnp(&pid, argv[2], &actions, nullptr, argv + 2, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(in);
        if (failed != 0) {
            fprintf(stderr, "bench-start-alone: %s: %s\n", argv[2], strerror(failed));
            return 1;
        }
        int status;
        waitpid(pid, &status, 0);
    }
    clock_gettime(CLOCK_MONOTONIC, &end);
    printf("%.6f\n", static_cast<double>(end.tv_sec - begin.tv_sec) + 1e-9 * static_cast<double>(end.tv_nsec - begin.tv_nsec));
    return 0;
}
