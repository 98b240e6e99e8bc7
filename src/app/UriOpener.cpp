#include "app/UriOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "platform/Log.h"

extern char** environ;

void OpenWithDesktop(const std::string& uri) {
    std::string program = "xdg-open";
    std::string argument = uri;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Error("cannot start " + program + ": " + std::strerror(error));
        return;
    }
    // Reaped in the background so the opener leaves no zombie behind.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}
