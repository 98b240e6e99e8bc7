#include "sdk/JsonFiles.h"

#include <fstream>
#include <set>
#include <system_error>

#include "platform/Log.h"

namespace sdk {
namespace {

void ReportOnce(const std::filesystem::path& file) {
    static std::set<std::filesystem::path> reported;
    if (reported.insert(file).second)
        Log::Error("cannot write " + file.string());
}

}  // namespace

void AppendJsonLine(const std::filesystem::path& file, const nlohmann::ordered_json& line) {
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line.dump() << '\n';
    if (!out)
        ReportOnce(file);
}

void ReplaceJsonFile(const std::filesystem::path& file, const nlohmann::ordered_json& content) {
    std::filesystem::path fresh = file;
    fresh += ".new";
    {
        std::ofstream out(fresh, std::ios::trunc | std::ios::binary);
        out << content.dump(2) << '\n';
        if (!out) {
            ReportOnce(file);
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(fresh, file, error);
    if (error)
        ReportOnce(file);
}

}  // namespace sdk
