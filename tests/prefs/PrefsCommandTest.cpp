// `tumbletot prefs ...`: what each command prints, its exit status and what it leaves saved.
#include <sstream>

#include "app/PrefsCommand.h"
#include "prefs/PrefsFixture.h"

namespace {

// One command line and all it may change. Every case starts from the seeded store, so none depends
// on another having run.
struct CommandCase {
    std::string name;
    std::vector<std::string> args;
    int status;
    std::string out;
    bool errorLine;       // exactly one line on err, else nothing
    std::string listing;  // `prefs list` afterwards
};

// Key, kind and value with tabs between them, sorted by key. The fixture stores the keys in
// another order, so a listing in order of insertion would not match.
const std::string seeded = "Coins\tint\t-3\nName\tstring\tTot Tumble\nNextLevel\tint\t7\n";

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

class PrefsCommandFixture : public PrefsFixture {
protected:
    // The store is local so that it is closed when the constructor ends. The commands open the
    // same folder themselves and would be refused while it is held.
    PrefsCommandFixture() {
        auto store = OpenStore();
        store->SetInt("NextLevel", 7);
        store->SetString("Name", "Tot Tumble");
        store->SetInt("Coins", -3);
        store->Save();
    }

    // Runs the command inside the test process, with string streams in place of the standard ones,
    // so each call yields only its own output.
    CommandRun RunCommand(const std::vector<std::string>& args) {
        std::ostringstream out, err;
        int status = RunPrefsCommand(args, dataDir, out, err);
        return {status, out.str(), err.str()};
    }

    // A command of its own that opens the store afresh, so it shows what the previous command
    // really saved.
    std::string Listing() { return RunCommand({"list"}).out; }
};

// The text must hold one line break, and that at its end: "a\nb" and "a\nb\n" both fail.
void ExpectOneLine(const std::string& text) {
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_TRUE(text.ends_with('\n')) << text;
}

class PrefsCommandTest : public PrefsCommandFixture,
                         public ::testing::WithParamInterface<CommandCase> {};

TEST_P(PrefsCommandTest, PrintsExitsAndSavesAsExpected) {
    const CommandCase& c = GetParam();
    CommandRun run = RunCommand(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    if (c.errorLine)
        ExpectOneLine(run.err);
    else
        EXPECT_EQ(run.err, "");
    // Checked for failing commands as well: a refused one must leave the store as it was.
    EXPECT_EQ(Listing(), c.listing);
}

const std::string addedSound =
    "Coins\tint\t-3\nName\tstring\tTot Tumble\nNextLevel\tint\t7\n"
    "Sound\tint\t1\n";

// Status 0 means done, 1 a key that `get` did not find, with nothing on err, and 2 a misused
// command, with one line on err. Deleting a missing key still counts as done. An int must be the
// whole word and fit 32 bits: 2147483647 is stored, while 2147483648, "7x", " 7", "1.0" and an
// empty word are refused. A set replaces the kind along with the value.
INSTANTIATE_TEST_SUITE_P(
    Commands, PrefsCommandTest,
    ::testing::Values(
        CommandCase{"ListIsSortedByKey", {"list"}, 0, seeded, false, seeded},
        CommandCase{"GetInt", {"get", "NextLevel"}, 0, "7\n", false, seeded},
        CommandCase{"GetNegativeInt", {"get", "Coins"}, 0, "-3\n", false, seeded},
        CommandCase{"GetString", {"get", "Name"}, 0, "Tot Tumble\n", false, seeded},
        CommandCase{"GetMissingKey", {"get", "Score"}, 1, "", false, seeded},
        CommandCase{"SetNewInt", {"set", "Sound", "int", "1"}, 0, "", false, addedSound},
        CommandCase{"SetChangesTheKind",
                    {"set", "Name", "int", "5"},
                    0,
                    "",
                    false,
                    "Coins\tint\t-3\nName\tint\t5\nNextLevel\tint\t7\n"},
        CommandCase{"SetStringWithSpaces",
                    {"set", "Coins", "string", "a few"},
                    0,
                    "",
                    false,
                    "Coins\tstring\ta few\nName\tstring\tTot Tumble\nNextLevel\tint\t7\n"},
        CommandCase{"SetEmptyString",
                    {"set", "Name", "string", ""},
                    0,
                    "",
                    false,
                    "Coins\tint\t-3\nName\tstring\t\nNextLevel\tint\t7\n"},
        CommandCase{"SetLowestInt",
                    {"set", "Coins", "int", "-2147483648"},
                    0,
                    "",
                    false,
                    "Coins\tint\t-2147483648\nName\tstring\tTot Tumble\nNextLevel\tint\t7\n"},
        CommandCase{"SetHighestInt",
                    {"set", "NextLevel", "int", "2147483647"},
                    0,
                    "",
                    false,
                    "Coins\tint\t-3\nName\tstring\tTot Tumble\nNextLevel\tint\t2147483647\n"},
        CommandCase{
            "DeleteKey", {"delete", "Name"}, 0, "", false, "Coins\tint\t-3\nNextLevel\tint\t7\n"},
        CommandCase{"DeleteMissingKey", {"delete", "Score"}, 0, "", false, seeded},
        CommandCase{"NoVerb", {}, 2, "", true, seeded},
        CommandCase{"UnknownVerb", {"frobnicate"}, 2, "", true, seeded},
        CommandCase{"ListWithAKey", {"list", "Name"}, 2, "", true, seeded},
        CommandCase{"GetWithoutKey", {"get"}, 2, "", true, seeded},
        CommandCase{"GetTwoKeys", {"get", "Name", "Coins"}, 2, "", true, seeded},
        CommandCase{"SetWithoutValue", {"set", "Sound", "int"}, 2, "", true, seeded},
        CommandCase{"SetTooManyWords", {"set", "Sound", "int", "1", "2"}, 2, "", true, seeded},
        CommandCase{"SetUnknownKind", {"set", "Sound", "float", "1.5"}, 2, "", true, seeded},
        CommandCase{"SetIntTooBig", {"set", "Sound", "int", "2147483648"}, 2, "", true, seeded},
        CommandCase{"SetIntTooSmall", {"set", "Sound", "int", "-2147483649"}, 2, "", true, seeded},
        CommandCase{"SetIntWithJunk", {"set", "Sound", "int", "7x"}, 2, "", true, seeded},
        CommandCase{"SetIntWithSpace", {"set", "Sound", "int", " 7"}, 2, "", true, seeded},
        CommandCase{"SetIntEmpty", {"set", "Sound", "int", ""}, 2, "", true, seeded},
        CommandCase{"SetIntDecimal", {"set", "Sound", "int", "1.0"}, 2, "", true, seeded},
        CommandCase{"DeleteWithoutKey", {"delete"}, 2, "", true, seeded}),
    [](const auto& info) { return info.param.name; });

// Separate from the parameterised class, because googletest does not allow TEST_F on a fixture
// that takes parameters.
class PrefsCommandStoreTest : public PrefsCommandFixture {};

TEST_F(PrefsCommandStoreTest, AStoreInUseIsOneLineOnErrAndStatusTwo) {
    // Keeps the store open for the whole loop, so reading commands have to be refused just like
    // the writing one.
    auto holder = OpenStore();
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"list"}, {"get", "Name"}, {"set", "Sound", "int", "1"}}) {
        CommandRun run = RunCommand(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "the settings store in " + dataDir.string() +
                               " is in use by another tumbletot process\n");
    }
    // Released first, as Listing has to open the store too. The seeded listing then also shows
    // that the refused set left no Sound key.
    holder.reset();
    EXPECT_EQ(Listing(), seeded);
}

TEST_F(PrefsCommandStoreTest, ADamagedFileIsReportedOnErrAndOutStaysClean) {
    // Replaces the seeded file while no store is open, so the next command is the one that meets
    // the damage.
    WriteBytes(settingsFile(), "not a database at all");
    CommandRun run = RunCommand({"list"});
    // The command goes on with empty settings, so the listing succeeds and prints nothing; the
    // damage shows only on err.
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    ExpectOneLine(run.err);
    EXPECT_THAT(run.err, ::testing::StartsWith("error: settings file " + settingsFile().string()));
    EXPECT_TRUE(logLines.empty()) << "the command's log belongs on its err";
}

}  // namespace
