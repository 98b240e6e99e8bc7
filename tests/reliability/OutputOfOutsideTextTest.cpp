// What the game prints of outside text: stored values and script names cannot forge a row or
// reach the terminal as commands; and every script answers --help without doing any work.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/PrintableText.h"
#include "prefs/PrefsFixture.h"
#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
namespace fs = std::filesystem;

// One case of text from outside. `name` becomes the suffix of the test's name, `text` goes in raw,
// and `printed` is the exact text that must come out.
struct Printed {
    std::string name;
    std::string text;
    std::string printed;
};

void PrintTo(const Printed& p, std::ostream* out) {
    *out << p.name;
}

// A real backslash is doubled so it can't be mistaken for an escape: a stored backslash followed
// by n prints with two backslashes, a stored line break with one. The bytes C2 9B are UTF-8 for
// the control character U+009B and are escaped byte by byte, while letters and quotes beyond ASCII
// pass unchanged. The literal is split before "31m" because a hex escape would otherwise take in
// the digits 3 and 1.
const Printed printedTexts[] = {
    {"Plain", "0,1,2", "0,1,2"},
    {"Newline", "1\nForged\tint\t7", "1\\nForged\\tint\\t7"},
    {"CarriageReturn", "a\rb", "a\\rb"},
    {"TerminalEscape", "\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
    {"Delete", "a\x7f", "a\\x7f"},
    {"Backslash", "a\\nb", "a\\\\nb"},
    {"EightBitControl", "a\xc2\x9b" "31m", "a\\xc2\\x9b31m"},
    {"Utf8Kept", "P\xc3\xa1ssaro\xe2\x80\x9c", "P\xc3\xa1ssaro\xe2\x80\x9c"},
};

class PrintedTextTest : public PrefsFixture, public ::testing::WithParamInterface<Printed> {};

TEST_P(PrintedTextTest, PrefsListKeepsOneRowPerKey) {
    auto store = OpenStore();
    store->SetString("Note", GetParam().text);
    store->Save();
    // The store is let go before another process opens the same folder.
    store.reset();
    ProcessResult list = RunTumbletot({"prefs", "list", "--data-dir", dataDir.string()});
    ASSERT_EQ(list.status, 0) << list.err;
    // The whole output is compared, so a value that broke into a second row would fail here even
    // if its first row looked right.
    EXPECT_EQ(list.out, "Note\tstring\t" + GetParam().printed + "\n");
    EXPECT_EQ(PrintableText(GetParam().text), GetParam().printed);
}

TEST_P(PrintedTextTest, AClickOnNoSuchControlEchoesTheNamePrintable) {
    if (GetParam().text.find_first_of("\n\r") != std::string::npos)
        GTEST_SKIP() << "a line break ends the script line before the name";
    TempDir run;
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before the game reads it.
    std::ofstream(run.path() / "script") << "0.1 click " << GetParam().text << "\n";
    ProcessResult game = RunTumbletot({"--headless", "--seconds", "0.5", "--data-dir",
                                       (run.path() / "data").string(), "--script",
                                       (run.path() / "script").string()});
    // A name that matches no control is reported on the error stream but doesn't end the game with
    // a failure.
    ASSERT_EQ(game.status, 0) << game.err;
    EXPECT_EQ(game.err, "click " + GetParam().printed + ": no such control\n");
}

INSTANTIATE_TEST_SUITE_P(Texts, PrintedTextTest, ::testing::ValuesIn(printedTexts),
                         [](const auto& info) { return info.param.name; });

TEST(ScriptsHelpTest, EveryScriptAnswersHelpWithoutWork) {
    const fs::path scripts = fs::path(TUMBLETOT_TEST_DATA_DIR) / ".." / ".." / "scripts";
    // Only what printing the help takes: a script that went on to its work would miss the rest.
    TempDir tools;
    for (const char* tool : {"dirname", "sed"})
        fs::create_symlink(fs::path("/usr/bin") / tool, tools.path() / tool);
    int count = 0;
    for (const auto& entry : fs::directory_iterator(scripts)) {
        // Files the owner can't execute are passed over and don't count towards the minimum below.
        if (!entry.is_regular_file() ||
            (entry.status().permissions() & fs::perms::owner_exec) == fs::perms::none)
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++count;
        // PATH holds just the two linked tools, so bash has to be named by its full path.
        ProcessResult help = RunProgram("/usr/bin/env", {"PATH=" + tools.path().string(), "/bin/bash",
                                                         entry.path().string(), "--help"});
        EXPECT_EQ(help.status, 0) << help.err;
        EXPECT_FALSE(help.out.empty());
        EXPECT_EQ(help.err, "");
        EXPECT_THAT(help.out, Not(HasSubstr("#!")));
    }
    // Without a minimum, a wrong or empty folder would pass with no script run. Removing scripts
    // may mean lowering it.
    EXPECT_GE(count, 8);
}

}  // namespace
