/*
 * Renames a damaged file out of the way, under a free name made from its own name and the UTC
 * time. MoveFileAside takes the SQLite companions along under matching names, while
 * MoveOneFileAside moves just the given file. Both return the new path, or nullopt with `error`
 * filled in when a rename fails.
 */
#include "engine/prefs/MoveFileAside.h"

#include <array>
#include <ctime>

namespace engine {
namespace {

constexpr std::array<const char*, 3> companionSuffixes = {"", "-wal", "-shm"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
    return file.string() + suffix;
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    return stamp;
}

// A name counts as taken if even one companion of it exists, so a set moved aside never mixes with
// files of an earlier one.
bool AnyCompanionExists(const std::filesystem::path& base) {
    std::error_code ec;
    for (const char* suffix : companionSuffixes) {
        if (std::filesystem::exists(WithSuffix(base, suffix), ec))
            return true;
    }
    return false;
}

// Two damaged files within one second (or a clock set back) must not overwrite each other.
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    std::string base = file.string() + ".corrupt-" + UtcStamp();
    std::filesystem::path candidate = base;
    // The first name has no number; if it is taken, "-2" is tried, then "-3" and so on.
    for (int n = 2; AnyCompanionExists(candidate); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

bool Rename(const std::filesystem::path& from, const std::filesystem::path& to,
            std::string& error) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (ec)
        error = "cannot move " + from.string() + " aside: " + ec.message();
    return !ec;
}

}  // namespace

std::optional<std::filesystem::path> MoveFileAside(const std::filesystem::path& file,
                                                   std::string& error) {
    std::filesystem::path aside = FreeAsideName(file);
    for (const char* suffix : companionSuffixes) {
        std::filesystem::path from = WithSuffix(file, suffix);
        std::error_code ec;
        // Companions are often absent, so a missing one is skipped. If none exists, nothing moves
        // and the unused name is still returned.
        if (!std::filesystem::exists(from, ec))
            continue;
        // A log left beside a fresh file would be replayed into it: stop here.
        if (!Rename(from, WithSuffix(aside, suffix), error))
            return std::nullopt;
    }
    return aside;
}

std::optional<std::filesystem::path> MoveOneFileAside(const std::filesystem::path& file,
                                                      std::string& error) {
    std::filesystem::path aside = FreeAsideName(file);
    // There is no existence check here, so a missing file is reported as a failed rename.
    if (!Rename(file, aside, error))
        return std::nullopt;
    return aside;
}

}  // namespace engine
