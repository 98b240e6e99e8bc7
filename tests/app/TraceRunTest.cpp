// `--trace` as tools watching a run see it: bare "sound NAME" and "haptic KIND" lines among the
// log lines of a headless autoplay run, turned on and off by the script too.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Starts the real program headless with autoplay and a fixed seed, then judges its output line by
// line. Autoplay runs it with the shared arguments, Lines cuts the text up, and IsTrace tells
// trace lines from the rest. The tests run it with the flag, without it, and with tracing switched
// by a script.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The whole line has to match, so a log line that merely contains "sound tick" after its time and
// level is not a trace line. The pattern is static and is built only once.
bool IsTrace(const std::string& line) {
    static const std::regex trace(
        "sound (tick|pop|hit|speedportal|falling|victory|gotcha)|haptic (Rigid|Success|Failure)");
    return std::regex_match(line, trace);
}

class TraceRunTest : public ::testing::Test {
protected:
    // The extra arguments follow the shared ones. A test that passes script text also passes
    // "--script" and "-", which makes the program read it from standard input.
    ProcessResult Autoplay(std::vector<std::string> extra, const std::string& script = "") {
        std::vector<std::string> args{"--headless", "--autoplay", "--seed",
                                      "5",          "--data-dir", data.path().string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunTumbletot(args, script);
    }
    TempDir data;
};

TEST_F(TraceRunTest, TracePrintsEachSoundAndHapticAsABareLineAmongTheLog) {
    ProcessResult r = Autoplay({"--trace", "--seconds", "12"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    EXPECT_THAT(lines, Contains("sound tick"));
    EXPECT_THAT(lines, Contains("haptic Rigid"));
    // A log line is a time with three decimals, a level and a message, such as "1.250 info" and
    // its text. Any other line that is not a trace line fails the loop below.
    static const std::regex logLine(R"(\d+\.\d{3} (info|warning|error) .*)");
    for (const std::string& line : lines)
        EXPECT_TRUE(IsTrace(line) || std::regex_match(line, logLine)) << line;
    EXPECT_THAT(r.out, Not(HasSubstr("not found!")))
        << "every sound the game plays is in the table";
}

TEST_F(TraceRunTest, WithoutTraceNoTraceLinesAndHelpSaysWhatIsTraced) {
    // The same seed and length as the traced run, where sounds do occur, so their absence here
    // comes from the missing flag.
    ProcessResult r = Autoplay({"--seconds", "12"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(std::ranges::any_of(Lines(r.out), IsTrace)) << r.out;

    ProcessResult help = RunTumbletot({"--help"});
    EXPECT_THAT(help.out, HasSubstr("--trace"));
    EXPECT_THAT(help.out, HasSubstr("also while haptics are switched off"));
}

TEST_F(TraceRunTest, ScriptTurnsTracingOnAndOff) {
    ProcessResult r =
        Autoplay({"--script", "-", "--seconds", "14"}, "1 trace on\n10 trace off\n10 dump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The dump, just after tracing stops, cuts the output in two.
    int during = 0, after = 0, dumps = 0;
    for (const std::string& line : Lines(r.out)) {
        // Adds 1 on the dump's line and 0 on others, so a trace line counts as during while the
        // sum is still 0.
        dumps += line.starts_with("state ");
        if (IsTrace(line))
            ++(dumps == 0 ? during : after);
    }
    // Without a dump, every trace line would count as during and the check on after would pass
    // without testing anything.
    ASSERT_EQ(dumps, 1);
    EXPECT_GT(during, 0);
    EXPECT_EQ(after, 0);
}

}  // namespace
