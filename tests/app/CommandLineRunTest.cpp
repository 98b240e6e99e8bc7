// The program as tests and tools outside drive it: exit codes, one-line errors, prefs, dumps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/ProcessRun.h"
#include "support/SqliteQuery.h"
#include "support/TempDir.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Runs the program as a separate process and checks what a caller can see: the exit status,
// standard output and standard error. The statuses expected are 0 for a normal end, 2 for bad
// input and 1 when no window can be opened. Each test has its own temporary data directory, so
// stored settings do not pass from one to another. Lines are counted by their newline, so an error
// message must end in one to count.
int CountLines(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

class CommandLineRunTest : public ::testing::Test {
protected:
    std::vector<std::string> Headless(std::vector<std::string> extra) {
        std::vector<std::string> args{"--headless", "--data-dir", data.path().string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }
    TempDir data;
};

TEST_F(CommandLineRunTest, HeadlessRunForOneSecondExitsZero) {
    ProcessResult r = RunTumbletot(Headless({"--seconds", "1"}));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
}

TEST_F(CommandLineRunTest, BadInputExitsTwoWithOneLine) {
    struct Case {
        std::vector<std::string> args;
        std::string script;
    };
    // The window sizes cover a wrong form, a zero side and a side that is too large. A script
    // named "-" is read from the text passed as input; the first of these starts with a valid
    // line, so the error has to be found in the second.
    const Case cases[] = {
        {{"--no-such-option"}, ""},
        {{"--seconds", "soon"}, ""},
        {{"--ad-network", "carrier-pigeon"}, ""},
        {{"--window-size", "390by844"}, ""},
        {{"--window-size", "390x0"}, ""},
        {{"--window-size", "99999x844"}, ""},
        {{"--script", "/nonexistent/script.txt"}, ""},
        {{"--script", "-"}, "1 press\n2 jump\n"},
        {{"--script", "-"}, "abc press\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
        ProcessResult r = RunTumbletot(Headless(c.args), c.script);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(CountLines(r.err), 1) << r.err;
    }
}

TEST_F(CommandLineRunTest, ScriptDumpPrintsStateLinesAndQuitEndsTheRun) {
    // "+0.5" counts from the line before, so the release falls at 1.0 s. The quit at 2 s comes
    // well before both the 30 s limit and the dump at 9 s.
    ProcessResult r = RunTumbletot(Headless({"--script", "-", "--seconds", "30"}),
                                   "0.5 press\n+0.5 release\n1.5 dump\n2 quit\n9 dump\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("state {"));
    EXPECT_THAT(r.out, HasSubstr("\"t\":1.5"));
    EXPECT_THAT(r.out, HasSubstr("\"timeScale\":1.0"));
    EXPECT_EQ(r.out.find("\"t\":9"), std::string::npos) << "the run went on after quit";
}

TEST_F(CommandLineRunTest, PrefsSetThenGetAndTheFileIsAValidDatabase) {
    std::vector<std::string> dir{"--data-dir", data.path().string()};
    // Each call is a process of its own, so a value that "get" prints must have been read back
    // from the data directory.
    auto prefs = [&](std::vector<std::string> words) {
        words.insert(words.begin(), "prefs");
        words.insert(words.end(), dir.begin(), dir.end());
        return RunTumbletot(words);
    };
    EXPECT_EQ(prefs({"set", "NextLevel", "int", "7"}).status, 0);
    ProcessResult got = prefs({"get", "NextLevel"});
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.out, "7\n");
    // A negative value starts with a dash as options do, and must still be taken as the value.
    EXPECT_EQ(prefs({"set", "Offset", "int", "-5"}).status, 0);
    EXPECT_EQ(prefs({"get", "Offset"}).out, "-5\n");

    EXPECT_EQ(QueryFile(data.path() / "settings.sqlite3", "PRAGMA integrity_check"), "ok");
}

TEST_F(CommandLineRunTest, WindowedRunWithoutADisplaySaysSoInOneLine) {
    // The last argument names the environment variables through which a display would be found.
    ProcessResult r = RunTumbletot({"--data-dir", data.path().string(), "--seconds", "1"}, "",
                                   {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(CountLines(r.err), 1) << r.err;
    // The one line has to name the option that works without a display.
    EXPECT_THAT(r.err, HasSubstr("--headless"));
}

TEST_F(CommandLineRunTest, HelpDescribesTheCommandLine) {
    ProcessResult r = RunTumbletot({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_THAT(r.out, HasSubstr("--headless"));
    EXPECT_THAT(r.out, HasSubstr("prefs"));
}

}  // namespace
