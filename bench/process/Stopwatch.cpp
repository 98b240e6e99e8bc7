// tumbletot_stopwatch [--stop] TEXT -- PROGRAM [ARGS...]
// Runs PROGRAM and times it from just before it starts to the first line of its standard output
// that holds TEXT. With --stop the program is killed there; otherwise it runs to its end. Prints
// one line: "ms=<milliseconds or none> maxrss_kb=<peak resident KiB> line=<the line>".
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace {

struct Arguments {
    bool stop = false;
    std::string text;
    char** program = nullptr;
};

// Accepts the arguments only if TEXT, "--" and at least one word of a program are there. For
// `--stop ready -- app` argc is 5 and `at` becomes 2, so 4 < 5 holds and the program starts at
// argv[4]. It points into argv, whose closing null also ends the list for execvp.
std::optional<Arguments> Parse(int argc, char** argv) {
    Arguments arguments;
    int at = 1;
    if (at < argc && std::strcmp(argv[at], "--stop") == 0) {
        arguments.stop = true;
        ++at;
    }
    if (at + 2 >= argc || std::strcmp(argv[at + 1], "--") != 0)
        return std::nullopt;
    arguments.text = argv[at];
    arguments.program = argv + at + 2;
    return arguments;
}

pid_t Start(char** program, int& output) {
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    pid_t child = fork();
    if (child == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execvp(program[0], program);
        // Reached only if execvp failed; _exit leaves the exit handlers and stdio buffers copied
        // from the parent alone.
        _exit(127);
    }
    // While the parent held a write end, its read would never report the end of the output.
    close(fds[1]);
    output = fds[0];
    return child;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<Arguments> arguments = Parse(argc, argv);
    if (!arguments) {
        std::fprintf(stderr, "usage: tumbletot_stopwatch [--stop] TEXT -- PROGRAM [ARGS...]\n");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    int output = -1;
    pid_t child = Start(arguments->program, output);
    if (child < 0)
        return 2;
    std::optional<double> milliseconds;
    std::string pending, found;
    char buffer[4096];
    for (ssize_t count; (count = read(output, buffer, sizeof buffer)) > 0;) {
        // Output after the match is still read and dropped: a full pipe would block a program that
        // is to run to its end.
        if (milliseconds)
            continue;
        pending.append(buffer, static_cast<std::size_t>(count));
        // A read can end in the middle of a line; the rest waits in `pending` for the next one.
        // Only lines closed by a newline are searched.
        for (std::size_t end; !milliseconds && (end = pending.find('\n')) != std::string::npos;) {
            std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (line.find(arguments->text) == std::string::npos)
                continue;
            milliseconds =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            found = line;
            if (arguments->stop)
                kill(child, SIGKILL);
        }
    }
    close(output);
    int status = 0;
    rusage usage{};
    // Reaps this child and returns its own resource usage, from which the peak memory is printed.
    wait4(child, &status, 0, &usage);
    if (milliseconds)
        std::printf("ms=%.3f", *milliseconds);
    else
        std::printf("ms=none");
    std::printf(" maxrss_kb=%ld line=%s\n", usage.ru_maxrss, found.c_str());
    return milliseconds ? 0 : 1;
}
