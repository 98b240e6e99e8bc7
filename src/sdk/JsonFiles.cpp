/*
 * Appends to, replaces and reads JSON files, and turns failures into error lines. Appends go
 * straight to the file and are cut back when they fail, while a replacement is built in a
 * neighbouring file and renamed over the old one. Files in trouble are remembered in one set under
 * a mutex, which keeps repeated failures quiet until a write to that file succeeds.
 */
#include "sdk/JsonFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
#include <string_view>
#include <system_error>

#include "platform/Log.h"
#include "platform/OutsideFile.h"

namespace sdk {
namespace {

std::mutex problemsMutex;
std::set<std::filesystem::path> filesInTrouble;

void Report(const std::filesystem::path& file, const std::string& problem) {
    std::lock_guard lock(problemsMutex);
    if (filesInTrouble.insert(file).second)
        Log::Error(file.string() + " " + problem);
}

void Worked(const std::filesystem::path& file) {
    std::lock_guard lock(problemsMutex);
    filesInTrouble.erase(file);
}

std::string WriteProblem(int error) {
    return "cannot be written: " + std::string(std::strerror(error)) + "; it is kept as it was";
}

// 0 when every byte went out, else the errno.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        // A signal came before any byte was written, so the same bytes are tried again.
        if (n < 0 && errno == EINTR)
            continue;
        // A write that takes nothing is treated as a full disk; retrying it could loop forever.
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// 0 when the new file holds `bytes` on disk, else the errno.
int WriteSynced(const std::filesystem::path& file, std::string_view bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    int error = WriteAll(fd, bytes);
    // The bytes must be on disk before the rename, or a crash could leave the final name on
    // incomplete content.
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    // Closes the descriptor after a failure too, but keeps the first error.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

}  // namespace

void AppendJsonLine(const std::filesystem::path& file, const nlohmann::ordered_json& line) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        Report(file, WriteProblem(errno));
        return;
    }
    struct stat before {};
    // Only a regular file has a size to cut back to; a pipe or device does not.
    const bool sized = ::fstat(fd, &before) == 0 && S_ISREG(before.st_mode);
    const int error = WriteAll(fd, line.dump() + '\n');
    // A part of a line would join the next one into a line that is not JSON.
    if (error != 0 && sized)
        (void)::ftruncate(fd, before.st_size);
    ::close(fd);
    if (error != 0)
        Report(file, WriteProblem(error));
    else
        Worked(file);
}

void ReplaceJsonFile(const std::filesystem::path& file, const nlohmann::ordered_json& content) {
    std::filesystem::path fresh = file;
    // The same directory means the same file system, which rename needs to swap the file in one
    // step.
    fresh += ".new";
    int error = WriteSynced(fresh, content.dump(2) + '\n');
    if (error == 0 && ::rename(fresh.c_str(), file.c_str()) != 0)
        error = errno;
    if (error != 0) {
        std::error_code ignored;
        // This overload does not throw, so a failed clean-up cannot hide the first error.
        std::filesystem::remove(fresh, ignored);
        Report(file, WriteProblem(error));
        return;
    }
    Worked(file);
}

std::optional<nlohmann::ordered_json> ReadJsonFile(const std::filesystem::path& file) {
    const OutsideFile::Contents read = OutsideFile::Read(file);
    if (read.missing)
        return nlohmann::ordered_json();
    if (!read.text) {
        Report(file, read.reason);
        return std::nullopt;
    }
    // Parses without exceptions: bad text gives a discarded value, which the caller has to check
    // for.
    return nlohmann::ordered_json::parse(*read.text, nullptr, false);
}

}  // namespace sdk
