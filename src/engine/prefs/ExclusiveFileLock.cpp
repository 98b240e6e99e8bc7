/*
 * Opens or creates a file and holds an flock on its descriptor until the object is destroyed, when
 * closing the descriptor releases the lock.
 */
#include "engine/prefs/ExclusiveFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

std::unique_ptr<ExclusiveFileLock> ExclusiveFileLock::TryAcquire(const std::filesystem::path& file,
                                                                 int& errorNumber) {
    // Close-on-exec: a program the game starts must not keep the player's settings locked.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        errorNumber = errno;
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may overwrite errno.
        errorNumber = errno;
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<ExclusiveFileLock>(new ExclusiveFileLock(fd));
}

// The constructor is given only a descriptor that is already locked.
ExclusiveFileLock::~ExclusiveFileLock() {
    ::close(fd_);
}

}  // namespace engine
