#pragma once
// An exclusive advisory lock (flock) on a file, held for the object's lifetime. The OS drops
// it when the process dies, so a killed game never leaves the lock behind.
#include <filesystem>
#include <memory>

namespace engine {

class ExclusiveFileLock {
public:
    // Creates the file if missing and takes the lock without waiting. On failure returns null
    // and sets `errorNumber` (EWOULDBLOCK: someone else holds it).
    static std::unique_ptr<ExclusiveFileLock> TryAcquire(const std::filesystem::path& file,
                                                         int& errorNumber);
    ~ExclusiveFileLock();
    ExclusiveFileLock(const ExclusiveFileLock&) = delete;
    ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

private:
    explicit ExclusiveFileLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
