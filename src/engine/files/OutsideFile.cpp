/*
 * Reads whole files or streams into memory up to maxBytes, reporting trouble as a reason text
 * instead of throwing one of its own. An empty reason means success throughout. Read opens the
 * path, checks kind and size on the open descriptor, then reads it; Refusal makes the same checks
 * from the path alone.
 */
#include "platform/OutsideFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <istream>

namespace OutsideFile {
namespace {

const std::string tooLarge = "is larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MB";

std::string KindReason(mode_t mode) {
    if (S_ISDIR(mode))
        return "is a directory, not a file";
    if (S_ISFIFO(mode))
        return "is a pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "is a device, not a file";
    return "is not a regular file";
}

// Why a file of this kind and size is not read; empty when it is.
std::string Problem(const struct stat& info) {
    if (!S_ISREG(info.st_mode))
        return KindReason(info.st_mode);
    if (static_cast<std::size_t>(info.st_size) > maxBytes)
        return tooLarge;
    return {};
}

// Takes the errno value as an argument, so callers must pass it before another call can overwrite
// it. Only ENOENT counts as missing.
Contents Failed(int error) {
    Contents contents;
    contents.missing = error == ENOENT;
    contents.reason = error == ENOENT ? "does not exist" : "cannot be read: " + std::string(std::strerror(error));
    return contents;
}

Contents Refused(std::string reason) {
    Contents contents;
    contents.reason = std::move(reason);
    return contents;
}

// A file that grows while it is read is still cut at the bound.
Contents ReadOpen(int fd) {
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data arrived; trying again loses nothing.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Failed(errno);
        if (n == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
        // Checked after each append, so the text can pass the bound by at most one buffer before
        // it is discarded.
        if (text.size() > maxBytes)
            return Refused(tooLarge);
    }
    Contents contents;
    contents.text = std::move(text);
    return contents;
}

}  // namespace

Contents Read(const std::filesystem::path& path) {
    // Opening a pipe for reading would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Failed(errno);
    struct stat info {};
    // Asking the descriptor and not the path ensures that the file checked is the file read.
    // Problem returns an empty text for an acceptable file, so Refused then yields an empty reason
    // and reading goes ahead.
    Contents contents = ::fstat(fd, &info) != 0 ? Failed(errno) : Refused(Problem(info));
    if (contents.reason.empty())
        contents = ReadOpen(fd);
    ::close(fd);
    return contents;
}

Contents ReadStream(std::istream& in) {
    std::string text;
    char buffer[65536];
    // The last, partly filled read sets the stream's fail state but still delivers bytes, hence
    // the gcount test.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > maxBytes)
            return Refused(tooLarge);
    }
    if (in.bad())
        return Refused("cannot be read");
    Contents contents;
    contents.text = std::move(text);
    return contents;
}

// Does not open the file, so missing read permission on it shows up only in Read.
std::string Refusal(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return Failed(errno).reason;
    return Problem(info);
}

}  // namespace OutsideFile
