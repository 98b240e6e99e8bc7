// Reading timed input scripts: every command, times, comments, and the errors that stop a run.
#include "app/InputScript.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Kind = InputScript::Kind;
using Event = InputScript::Event;

// Turns script text into a list of timed events and checks the list, or the one error that
// replaces it. EventsOf serves the scripts that should parse: it expects success and hands back
// the events, while the tests of bad input call Parse themselves to see the error. An event holds
// its time, its kind, a button name that is empty for other commands, and the script line it came
// from. The last tests go through Read instead, which takes its text from a file or from standard
// input and puts the file's path before a parse error.
std::vector<Event> EventsOf(const std::string& text) {
    InputScript script = InputScript::Parse(text);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so does not compile in
    // a function that returns one.
    EXPECT_TRUE(script.ok()) << script.error();
    return script.events();
}

TEST(InputScriptTest, EachCommandReadsAsOneEvent) {
    struct Case {
        const char* line;
        Event event;
    };
    // Each script is a single line, so the last field is 1 throughout. The closing rows cover the
    // loose forms: tabs and extra blanks, a trailing comment, the carriage return of a Windows
    // line ending, and a relative time with nothing before it, which counts from 0 and so gives
    // 0.25.
    const Case cases[] = {
        {"0 press", {0, Kind::Press, "", 1}},
        {"1.5 release", {1.5, Kind::Release, "", 1}},
        {"2 click skinsGrid/3/buyButton", {2, Kind::Click, "skinsGrid/3/buyButton", 1}},
        {"3 focus lost", {3, Kind::FocusLost, "", 1}},
        {"3 focus gained", {3, Kind::FocusGained, "", 1}},
        {"4 pause", {4, Kind::Pause, "", 1}},
        {"4 resume", {4, Kind::Resume, "", 1}},
        {"5 ad reward", {5, Kind::AdReward, "", 1}},
        {"5 ad close", {5, Kind::AdClose, "", 1}},
        {"5 ad fail-load", {5, Kind::AdFailLoad, "", 1}},
        {"5 ad fail-show", {5, Kind::AdFailShow, "", 1}},
        {"6 dump", {6, Kind::Dump, "", 1}},
        {"7 trace on", {7, Kind::TraceOn, "", 1}},
        {"7 trace off", {7, Kind::TraceOff, "", 1}},
        {"8 quit", {8, Kind::Quit, "", 1}},
        {"  9\tquit   # the end", {9, Kind::Quit, "", 1}},
        {"10 press\r", {10, Kind::Press, "", 1}},
        {"+.25 dump", {0.25, Kind::Dump, "", 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_THAT(EventsOf(c.line), testing::ElementsAre(c.event));
    }
}

TEST(InputScriptTest, BadLinesGiveOneLineWithTheLineNumber) {
    struct Case {
        const char* line;
        const char* error;
    };
    // One leading plus marks a relative time and the rest must be a finite number that is not
    // negative. So '++1' fails as a number, since '+1' is left, while '+-1' leaves a readable -1
    // and fails as negative. 1e999 is too large for a double. Commands are case-sensitive, and a
    // comment after the time does not count as a command.
    const Case cases[] = {
        {"1 jump", "unknown command 'jump'"},
        {"1 Press", "unknown command 'Press'"},
        {"press", "'press' is not a number of seconds"},
        {"1.5s press", "'1.5s' is not a number of seconds"},
        {"nan press", "'nan' is not a number of seconds"},
        {"inf press", "'inf' is not a number of seconds"},
        {"1e999 press", "'1e999' is not a number of seconds"},
        {"++1 press", "'++1' is not a number of seconds"},
        {"-1 press", "'-1' is a negative time"},
        {"+-1 press", "'+-1' is a negative time"},
        {"2", "a command must follow the time"},
        {"2 # just a time", "a command must follow the time"},
        {"1 press now", "press takes no arguments"},
        {"1 quit 0", "quit takes no arguments"},
        {"1 focus", "focus takes one of lost or gained"},
        {"1 focus away", "focus takes one of lost or gained"},
        {"1 trace on off", "trace takes one of on or off"},
        {"1 ad", "ad takes one of reward or close or fail-load or fail-show"},
        {"1 click", "click takes one button name"},
        {"1 click playButton now", "click takes one button name"},
        {"1 hold", "hold takes one duration in seconds"},
        {"1 hold 2 3", "hold takes one duration in seconds"},
        {"1 hold x", "'x' is not a number of seconds"},
        {"1 hold -2", "'-2' is a negative time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        InputScript script = InputScript::Parse(std::string("# warm-up\n\n0 press\n") + c.line);
        EXPECT_FALSE(script.ok());
        EXPECT_EQ(script.error(), std::string("line 4: ") + c.error);
        EXPECT_THAT(script.events(), testing::IsEmpty());
    }
}

TEST(InputScriptTest, RelativeTimesFollowThePreviousLine) {
    // Worked through: 0 + 2 = 2, then 2.5, then 2.75 with the comment and the blank line leaving
    // the clock alone, then 10 as an absolute time, then 10 + 1 = 11.
    const std::vector<Event> events = EventsOf(
        "+2 press\n"
        "+0.5 release\n"
        "# a comment does not move time\n"
        "\n"
        "+0.25 dump\n"
        "10 pause\n"
        "+1 resume\n");
    std::vector<double> times;
    for (const Event& e : events) times.push_back(e.time);
    EXPECT_THAT(times, testing::ElementsAre(2, 2.5, 2.75, 10, 11));
    // The resume is the fifth event but stands on the seventh line, as the line number counts the
    // two lines without a command.
    EXPECT_EQ(events.back().line, 7);
}

TEST(InputScriptTest, HoldBecomesAPressAndALaterRelease) {
    EXPECT_THAT(EventsOf("1 hold 2\n+0.5 click a\n"),
                testing::ElementsAre(Event{1, Kind::Press, "", 1}, Event{1.5, Kind::Click, "a", 2},
                                     Event{3, Kind::Release, "", 1}));
    // A hold of no length still gives both events at the same time, and the press has to come
    // first.
    EXPECT_THAT(EventsOf("1 hold 0"),
                testing::ElementsAre(Event{1, Kind::Press, "", 1}, Event{1, Kind::Release, "", 1}));
}

TEST(InputScriptTest, EventsAreSortedByTimeKeepingScriptOrderForTies) {
    EXPECT_THAT(EventsOf("5 quit\n1 press\n1 dump\n0 release\n+1 click b\n1 click c\n"),
                testing::ElementsAre(Event{0, Kind::Release, "", 4}, Event{1, Kind::Press, "", 2},
                                     Event{1, Kind::Dump, "", 3}, Event{1, Kind::Click, "b", 5},
                                     Event{1, Kind::Click, "c", 6}, Event{5, Kind::Quit, "", 1}));
}

TEST(InputScriptTest, EmptyScriptHasNoEvents) {
    // Nothing to do is not an error: EventsOf also expects each of these texts to parse.
    for (const char* text : {"", "\n\n", "# nothing yet\n   \n"})
        EXPECT_THAT(EventsOf(text), testing::IsEmpty());
}

class InputScriptFileTest : public ::testing::Test {
protected:
    TempDir dir_;  // tests run in parallel: each needs a file of its own
    // Built from dir_, so it has to stay declared after it: members are initialized in the order
    // of their declaration.
    const std::string path_ = (dir_.path() / "script.txt").string();
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a test calls Read.
    void Write(const std::string& text) { std::ofstream(path_) << text; }
};

TEST_F(InputScriptFileTest, ReadsAFile) {
    Write("0 press\n1 release\n");
    InputScript script = InputScript::Read(path_);
    ASSERT_TRUE(script.ok()) << script.error();
    EXPECT_EQ(script.events().size(), 2u);
}

TEST_F(InputScriptFileTest, ErrorsNameTheSource) {
    Write("0 press\n1 jump\n");
    EXPECT_EQ(InputScript::Read(path_).error(), path_ + ": line 2: unknown command 'jump'");
    // A file that cannot be opened is reported through error() like a bad line, but without a line
    // number.
    EXPECT_EQ(InputScript::Read(path_ + ".missing").error(),
              "cannot read the script " + path_ + ".missing");
}

TEST(InputScriptStdinTest, DashReadsStandardInput) {
    std::istringstream input("0 press\n+1 quit\n");
    // std::cin reads from the string until its own buffer is put back; input has to outlive that
    // time.
    std::streambuf* previous = std::cin.rdbuf(input.rdbuf());
    InputScript script = InputScript::Read("-");
    // Restored before the first ASSERT, which could leave the test early and let std::cin point at
    // a destroyed buffer.
    std::cin.rdbuf(previous);
    ASSERT_TRUE(script.ok()) << script.error();
    EXPECT_THAT(script.events(),
                testing::ElementsAre(Event{0, Kind::Press, "", 1}, Event{1, Kind::Quit, "", 2}));
}

}  // namespace
