/*
 * Runs one prefs command from its words to an exit status. ParseRequest checks the words and
 * converts the value before the store is opened, so a malformed command never touches the data
 * directory. Execute then works on the open store, and set and delete save before they return.
 * Results go to one stream and problems to the other, with the log redirected to the latter for
 * the duration.
 */
#include "app/PrefsCommand.h"

#include <charconv>
#include <optional>
#include <ostream>

#include "app/PrintableText.h"
#include "engine/log/LogSink.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace {

using engine::PreferenceValue;
using engine::SqlitePreferenceStore;

constexpr int exitDone = 0;
// Kept apart from exitFailed so that a script can tell an absent key from a command that did not
// work.
constexpr int exitMissingKey = 1;
constexpr int exitFailed = 2;

constexpr std::string_view usage =
    "usage: tumbletot prefs list | get KEY | set KEY int|string VALUE | delete KEY";

enum class Verb { List, Get, Set, Delete };

struct VerbShape {
    std::string_view name;
    Verb verb;
    // Compared for equality with the number of arguments, so the request can be built from args[1]
    // to args[3] without further checks.
    std::size_t words;  // with the verb itself
};

constexpr VerbShape verbShapes[] = {{"list", Verb::List, 1},
                                    {"get", Verb::Get, 2},
                                    {"set", Verb::Set, 4},
                                    {"delete", Verb::Delete, 2}};

struct PrefsRequest {
    Verb verb;
    std::string key;
    PreferenceValue value;  // for set
};

// The whole text must be the number: "12x" stops early, an empty text has no digits, and
// 2147483648 is out of range. A leading plus is refused too, since from_chars accepts only a
// minus.
std::optional<int> ParseInt32(std::string_view text) {
    int number = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::optional<PreferenceValue> ParseValue(const std::string& kind, const std::string& text,
                                          std::string& problem) {
    // A string is taken as it stands, even when it is empty or looks like a number.
    if (kind == "string")
        return text;
    if (kind != "int") {
        problem = "unknown kind '" + kind + "': use int or string";
        return std::nullopt;
    }
    if (std::optional<int> number = ParseInt32(text))
        return *number;
    problem = "'" + text + "' is not a 32-bit integer";
    return std::nullopt;
}

// A known verb with the wrong number of words gives nullptr just like an unknown one, so "get"
// without a key ends in the usage line.
const VerbShape* FindShape(const std::vector<std::string>& args) {
    if (args.empty())
        return nullptr;
    for (const VerbShape& shape : verbShapes) {
        if (shape.name == args[0] && shape.words == args.size())
            return &shape;
    }
    return nullptr;
}

std::optional<PrefsRequest> ParseRequest(const std::vector<std::string>& args,
                                         std::string& problem) {
    const VerbShape* shape = FindShape(args);
    if (!shape) {
        problem = "malformed prefs command; " + std::string(usage);
        return std::nullopt;
    }
    // list has no key and leaves it empty. The 0 only fills the value until set replaces it below;
    // the other verbs do not read it.
    PrefsRequest request{shape->verb, args.size() > 1 ? args[1] : std::string(), 0};
    if (shape->verb == Verb::Set) {
        std::optional<PreferenceValue> value = ParseValue(args[2], args[3], problem);
        if (!value)
            return std::nullopt;
        request.value = std::move(*value);
    }
    return request;
}

void PrintValue(std::ostream& out, const PreferenceValue& value) {
    // Writes a string raw, without escapes. Get relies on this to hand scripts the exact value,
    // while List sends strings through PrintableText instead.
    std::visit([&out](const auto& v) { out << v; }, value);
}

void Set(SqlitePreferenceStore& store, const std::string& key, const PreferenceValue& value) {
    // The store has a setter for each kind, so the kind chosen on the command line decides which
    // one is called.
    if (const int* number = std::get_if<int>(&value))
        store.SetInt(key, *number);
    else
        store.SetString(key, std::get<std::string>(value));
}

// One row per key: a key or a value holding a tab or a newline must not make another row.
int List(const SqlitePreferenceStore& store, std::ostream& out) {
    for (const auto& [key, value] : store.values()) {
        out << PrintableText(key) << '\t' << engine::PreferenceKindName(value) << '\t';
        if (const std::string* text = std::get_if<std::string>(&value))
            out << PrintableText(*text);
        else
            PrintValue(out, value);
        out << '\n';
    }
    return exitDone;
}

int Get(const SqlitePreferenceStore& store, const std::string& key, std::ostream& out) {
    auto it = store.values().find(key);
    // Nothing is printed here, which differs from a stored empty string: that prints an empty line
    // and returns 0.
    if (it == store.values().end())
        return exitMissingKey;
    PrintValue(out, it->second);
    out << '\n';
    return exitDone;
}

// A failed save has already been logged (to err) by the store.
int SaveNow(SqlitePreferenceStore& store) {
    store.Save();
    // Changes still pending after Save mean that the write failed, and the exit status is all that
    // is left to report.
    return store.HasUnsavedChanges() ? exitFailed : exitDone;
}

int Execute(const PrefsRequest& request, SqlitePreferenceStore& store, std::ostream& out) {
    switch (request.verb) {
        case Verb::List:
            return List(store, out);
        case Verb::Get:
            return Get(store, request.key, out);
        case Verb::Set:
            Set(store, request.key, request.value);
            return SaveNow(store);
        case Verb::Delete:
            // Deleting does not look the key up first, so a missing key is not reported the way
            // get reports it.
            store.DeleteKey(request.key);
            return SaveNow(store);
    }
    return exitFailed;
}

int OpenAndExecute(const PrefsRequest& request, const std::filesystem::path& dataDir,
                   std::ostream& out, std::ostream& err) {
    std::string error;
    // The store lives only inside this function, so it is closed before the caller puts the
    // previous log writer back, and lines logged on closing still reach err.
    std::unique_ptr<SqlitePreferenceStore> store = SqlitePreferenceStore::Open(dataDir, error);
    if (!store) {
        err << error << '\n';
        return exitFailed;
    }
    return Execute(request, *store, out);
}

}  // namespace

int RunPrefsCommand(const std::vector<std::string>& args, const std::filesystem::path& dataDir,
                    std::ostream& out, std::ostream& err) {
    std::string problem;
    std::optional<PrefsRequest> request = ParseRequest(args, problem);
    if (!request) {
        err << problem << '\n';
        return exitFailed;
    }
    // The writer holds a reference to err, so it must not outlive this call; the previous one is
    // kept and put back below.
    engine::LogSink::Writer previous =
        engine::LogSink::Install([&err](engine::LogLevel level, std::string_view text) {
            err << engine::LogLevelName(level) << ": " << text << '\n';
        });
    // The status is held in a variable so that the log writer is restored before returning,
    // whatever the outcome.
    int status = OpenAndExecute(*request, dataDir, out, err);
    engine::LogSink::Install(std::move(previous));
    return status;
}
