#include "app/UriOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <string_view>
#include <thread>
#include <vector>

#include "app/SecretVariables.h"
#include "platform/Log.h"

extern char** environ;

namespace {

bool IsSecret(std::string_view entry) {
    for (std::string_view name : SecretVariables::all)
        if (entry.size() > name.size() && entry.starts_with(name) && entry[name.size()] == '=')
            return true;
    return false;
}

// This process's environment less the secrets: the opener and what it launches never see them.
std::vector<char*> EnvironmentWithoutSecrets() {
    std::vector<char*> kept;
    for (char** entry = environ; *entry; ++entry)
        if (!IsSecret(*entry))
            kept.push_back(*entry);
    kept.push_back(nullptr);
    return kept;
}

}  // namespace

void OpenWithDesktop(const std::string& uri) {
    std::string program = "xdg-open";
    std::string argument = uri;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    std::vector<char*> environment = EnvironmentWithoutSecrets();
    const int error =
        posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environment.data());
    if (error != 0) {
        Log::Error("cannot start " + program + ": " + std::strerror(error));
        return;
    }
    // Reaped in the background so the opener leaves no zombie behind.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}
