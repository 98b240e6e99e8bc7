// The game started with something other than a readable file where it reads one from outside
// (a folder, a device, a pipe, a file past the size bound) or with an option out of range: it
// says so in one line and plays on, or refuses the option in one line with exit status 2. It
// never aborts, never reads for ever, never waits on a pipe.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

#include "app/InputScript.h"
#include "support/LogTimes.h"
#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

// A file that reads as larger than the bound without taking the disk.
void SparseFile(const fs::path& file) {
    std::ofstream(file).put('{');
    fs::resize_file(file, 17u * 1024 * 1024);
}

void Fifo(const fs::path& file) {
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
}

struct HostileStart {
    std::string name;
    // Leaves the hostile thing in `dir` (the data directory is dir/data) and returns the
    // options beside --headless and --data-dir.
    std::function<std::vector<std::string>(const fs::path& dir)> make;
    int status;
    // The one line that tells: an error line of the log (status 0) or standard error (status 2).
    std::string said;
};

void PrintTo(const HostileStart& start, std::ostream* out) {
    *out << start.name;
}

std::vector<std::string> Options(std::vector<std::string> options) {
    options.insert(options.begin(), {"--seconds", "6"});
    return options;
}

// A levels folder of which _Level1.json is made by `make`.
std::vector<std::string> LevelsWith(const fs::path& dir,
                                    const std::function<void(const fs::path&)>& make) {
    fs::create_directories(dir / "levels");
    make(dir / "levels" / "_Level1.json");
    return Options({"--levels-dir", (dir / "levels").string(), "--autoplay"});
}

std::vector<std::string> ScriptAt(const fs::path& script) {
    return Options({"--script", script.string()});
}

const HostileStart hostileStarts[] = {
    {"AccountIsAFolder",
     [](const fs::path& dir) {
         fs::create_directories(dir / "data" / "account.json");
         return Options({});
     },
     0, "account.json is a directory, not a file: the store page and all ads are off"},
    {"AccountPastTheBound",
     [](const fs::path& dir) {
         SparseFile(dir / "data" / "account.json");
         return Options({});
     },
     0, "account.json is larger than 16 MB"},
    {"NotificationsIsAFolder",
     [](const fs::path& dir) {
         fs::create_directories(dir / "data" / "notifications.json");
         std::ofstream(dir / "script") << "5 focus lost\n";
         return ScriptAt(dir / "script");
     },
     0, "notifications.json cannot be written: Is a directory; it is kept as it was"},
    {"ScriptIsAFolder", [](const fs::path& dir) { return ScriptAt(dir); }, 2,
     "it is a directory, not a file"},
    {"ScriptIsDevZero", [](const fs::path&) { return ScriptAt("/dev/zero"); }, 2,
     "cannot read the script /dev/zero: it is a device, not a file"},
    {"ScriptIsAPipe",
     [](const fs::path& dir) {
         Fifo(dir / "script");
         return ScriptAt(dir / "script");
     },
     2, "it is a pipe, not a file"},
    {"ScriptPastTheBound",
     [](const fs::path& dir) {
         SparseFile(dir / "script");
         return ScriptAt(dir / "script");
     },
     2, "it is larger than 16 MB"},
    {"RemoteConfigIsDevZero",
     [](const fs::path&) { return Options({"--remote-config", "/dev/zero"}); }, 2,
     "/dev/zero is a device, not a file"},
    {"RemoteConfigIsAPipe",
     [](const fs::path& dir) {
         Fifo(dir / "remote.json");
         return Options({"--remote-config", (dir / "remote.json").string()});
     },
     2, "remote.json is a pipe, not a file"},
    {"RemoteConfigIsAFolder",
     [](const fs::path& dir) { return Options({"--remote-config", dir.string()}); }, 2,
     "is a directory, not a file"},
    {"RemoteConfigNotJson",
     [](const fs::path& dir) {
         std::ofstream(dir / "remote.json") << "camera_scheme_idx = 1";
         return Options({"--remote-config", (dir / "remote.json").string()});
     },
     0, "remote.json: not a readable JSON object; the defaults stay in force"},
    {"LevelFileIsAFolder",
     [](const fs::path& dir) {
         return LevelsWith(dir, [](const fs::path& file) { fs::create_directories(file); });
     },
     0, "_Level1.json is a directory, not a file"},
    {"LevelFileIsAPipe", [](const fs::path& dir) { return LevelsWith(dir, Fifo); }, 0,
     "_Level1.json is a pipe, not a file"},
    {"LevelFilePastTheBound", [](const fs::path& dir) { return LevelsWith(dir, SparseFile); }, 0,
     "_Level1.json is larger than 16 MB"},
    {"SecondsNotANumber", [](const fs::path&) { return std::vector<std::string>{"--seconds", "nan"}; },
     2, "'nan' is not a finite number"},
    {"SecondsInfinite", [](const fs::path&) { return std::vector<std::string>{"--seconds", "inf"}; },
     2, "'inf' is not a finite number"},
    {"SecondsNegative", [](const fs::path&) { return std::vector<std::string>{"--seconds", "-5"}; },
     2, "'-5' is below 0"},
    {"FrameRateNotANumber",
     [](const fs::path&) { return Options({"--frame-rate", "nan"}); }, 2,
     "'nan' is not a finite number"},
    {"DataDirEmpty", [](const fs::path&) { return std::vector<std::string>{"--seconds", "1", "--data-dir", ""}; }, 2,
     "--data-dir needs a directory, not an empty name"},
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class HostileFilesRunTest : public ::testing::TestWithParam<HostileStart> {
protected:
    TempDir dir;
};

TEST_P(HostileFilesRunTest, OneLineAndNoCrash) {
    const HostileStart& start = GetParam();
    fs::create_directories(dir.path() / "data");
    std::vector<std::string> args = {"--headless"};
    for (const std::string& option : start.make(dir.path())) args.push_back(option);
    if (std::none_of(args.begin(), args.end(), [](const std::string& a) { return a.starts_with("--data-dir"); }))
        args.insert(args.end(), {"--data-dir", (dir.path() / "data").string()});

    ProcessResult run = RunTumbletot(args);
    ASSERT_EQ(run.status, start.status) << run.out << run.err;
    if (start.status == 2) {
        EXPECT_THAT(Lines(run.err), ::testing::ElementsAre(HasSubstr(start.said))) << run.err;
        EXPECT_LT(run.err.size(), 200u) << "a short line";
        return;
    }
    std::vector<std::string> telling;
    for (const std::string& line : Lines(run.out))
        if (line.find(" error ") != std::string::npos && line.find(start.said) != std::string::npos)
            telling.push_back(line);
    EXPECT_EQ(telling.size(), 1u) << run.out;
    EXPECT_THAT(run.out, HasSubstr("Entering GameIntroState"));
    EXPECT_EQ(FirstLineBackInTime(run.out), "") << "log times only increase\n" << run.out;
}

INSTANTIATE_TEST_SUITE_P(Starts, HostileFilesRunTest, ::testing::ValuesIn(hostileStarts),
                         [](const auto& info) { return info.param.name; });

// Standard input may never end (`--script - </dev/zero`): reading stops at the bound.
TEST(HostileFilesStdinTest, AScriptFromStandardInputPastTheBoundIsRefused) {
    std::istringstream endless(std::string(17u * 1024 * 1024, '\0'));
    std::streambuf* previous = std::cin.rdbuf(endless.rdbuf());
    InputScript script = InputScript::Read("-");
    std::cin.rdbuf(previous);
    EXPECT_EQ(script.error(), "cannot read the script standard input: it is larger than 16 MB");
}

// `prefs` takes its folder by hand: an empty one is refused there too.
TEST(HostileFilesPrefsTest, AnEmptyDataDirIsRefused) {
    ProcessResult run = RunTumbletot({"prefs", "list", "--data-dir", ""});
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.err, HasSubstr("--data-dir needs a directory, not an empty name"));
}

}  // namespace
