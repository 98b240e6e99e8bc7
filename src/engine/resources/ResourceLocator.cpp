#include "engine/resources/ResourceLocator.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/OutsideFile.h"
#include "platform/Resources.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

std::mutex pathsMutex;
fs::path root = TUMBLETOT_RESOURCES_DIR;
fs::path levelsDir;
// The folders of `root` found for the first part of a name, by that part: finding one takes a
// listing of the root, and a level is looked up each time it starts.
std::map<std::string, fs::path, std::less<>> foldersFound;

constexpr std::string_view levelsFolder = "levels";
constexpr std::array<std::string_view, 3> extensions = {".json", ".txt", ""};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

std::vector<std::string_view> SplitName(std::string_view name) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t slash; (slash = name.find('/', start)) != std::string_view::npos;
         start = slash + 1)
        parts.push_back(name.substr(start, slash - start));
    parts.push_back(name.substr(start));
    return parts;
}

// Why a name could reach outside the resources; empty when it cannot.
std::string_view RefusalReason(std::string_view name, const std::vector<std::string_view>& parts) {
    if (name.empty())
        return "the name is empty";
    if (name.front() == '/')
        return "absolute paths are not resource names";
    if (name.find('\\') != std::string_view::npos)
        return "use '/' between folders, not '\\'";
    for (std::string_view part : parts) {
        if (part.empty())
            return "it has an empty folder name";
        if (part == "." || part == "..")
            return "'.' and '..' are not allowed";
    }
    return {};
}

// The folder of `parent` named `wanted` in any letter case; an exact match wins, then the first
// in name order so the choice does not depend on the file system's listing order.
std::optional<fs::path> FindFolder(const fs::path& parent, std::string_view wanted) {
    std::error_code error;
    if (fs::is_directory(parent / wanted, error))
        return parent / wanted;
    std::optional<fs::path> best;
    for (fs::directory_iterator it(parent, error), end; !error && it != end; it.increment(error)) {
        const std::string folder = it->path().filename().string();
        if (it->is_directory(error) && EqualsIgnoringCase(folder, wanted) &&
            (!best || folder < best->filename().string()))
            best = it->path();
    }
    return best;
}

std::optional<fs::path> FirstExistingFile(const fs::path& base) {
    std::error_code error;
    for (std::string_view extension : extensions) {
        fs::path candidate = base;
        candidate += extension;
        // Whatever holds a file's full name is its file, so a folder or a pipe there is named
        // in an error rather than taken for a missing file.
        if (fs::exists(candidate, error) && (!extension.empty() || !fs::is_directory(candidate, error)))
            return candidate;
    }
    return std::nullopt;
}

// Where the folder named by the first part of a name lives, levels override included.
std::optional<fs::path> BaseFolder(std::string_view first) {
    fs::path rootCopy;
    {
        std::lock_guard lock(pathsMutex);
        if (!levelsDir.empty() && EqualsIgnoringCase(first, levelsFolder))
            return levelsDir;
        if (auto known = foldersFound.find(first); known != foldersFound.end())
            return known->second;
        rootCopy = root;
    }
    std::optional<fs::path> found = FindFolder(rootCopy, first);
    std::lock_guard lock(pathsMutex);
    if (found && root == rootCopy)
        foldersFound.emplace(first, *found);
    return found;
}

}  // namespace

void ResourceLocator::SetRoot(fs::path path) {
    std::lock_guard lock(pathsMutex);
    root = std::move(path);
    foldersFound.clear();
}

fs::path ResourceLocator::Root() {
    std::lock_guard lock(pathsMutex);
    return root;
}

void ResourceLocator::SetLevelsDir(fs::path dir) {
    std::lock_guard lock(pathsMutex);
    levelsDir = std::move(dir);
    foldersFound.clear();
}

std::optional<fs::path> ResourceLocator::Find(std::string_view name) {
    const std::vector<std::string_view> parts = SplitName(name);
    if (std::string_view reason = RefusalReason(name, parts); !reason.empty()) {
        Log::Error("Resources: refused '" + std::string(name) + "': " + std::string(reason));
        return std::nullopt;
    }
    if (parts.size() == 1)
        return FirstExistingFile(Root() / parts.front());
    std::optional<fs::path> base = BaseFolder(parts.front());
    if (!base)
        return std::nullopt;
    for (std::size_t i = 1; i < parts.size(); ++i) *base /= parts[i];
    return FirstExistingFile(*base);
}

}  // namespace engine

namespace Resources {

std::optional<std::string> LoadText(std::string_view name) {
    std::optional<std::filesystem::path> path = engine::ResourceLocator::Find(name);
    if (!path)
        return std::nullopt;
    OutsideFile::Contents read = OutsideFile::Read(*path);
    if (!read.text)
        Log::Error("Resources: " + path->string() + " " + read.reason);
    return std::move(read.text);
}

std::optional<std::string> Stamp(std::string_view name) {
    std::optional<std::filesystem::path> path = engine::ResourceLocator::Find(name);
    std::error_code error;
    auto size = path ? std::filesystem::file_size(*path, error) : 0;
    auto changed = path && !error ? std::filesystem::last_write_time(*path, error)
                                  : std::filesystem::file_time_type{};
    if (!path || error)
        return std::nullopt;
    // A 128-bit count in libc++; nanoseconds since the epoch fit 64 bits.
    return path->string() + "|" + std::to_string(size) + "|" +
           std::to_string(static_cast<long long>(changed.time_since_epoch().count()));
}

}  // namespace Resources
