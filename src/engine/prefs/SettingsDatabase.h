#pragma once
// The settings file on SQLite: one table from key to an int or a text value, in WAL mode with
// full syncs so that a committed save survives the process being killed at any moment.
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceValue.h"
#include "engine/prefs/SqliteStatement.h"

namespace engine {

class SettingsDatabase {
public:
    enum class Status { Ready, Damaged, Failed };
    struct OpenResult {
        Status status = Status::Failed;
        std::unique_ptr<SettingsDatabase> database;  // only when Ready
        PreferenceMap values;                        // what the file holds, when Ready
        std::string problem;                         // why not, otherwise
    };

    // Opens the file, or creates an empty store where there is none. A file that is damaged
    // or holds something else is reported as Damaged and left untouched and closed.
    static OpenResult Open(const std::filesystem::path& file);
    // What the file holds, read without writing anything beside it (for a disk that takes no
    // write); empty for no file, nullopt when it cannot be read or is not ours.
    static std::optional<PreferenceMap> ReadWithoutWriting(const std::filesystem::path& file);
    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    // Writes every change in one committed transaction, or none of them. Never waits for
    // another connection's write: `busy` says that was why nothing was written.
    bool Apply(const PreferenceChanges& changes, std::string& error, bool& busy);

private:
    explicit SettingsDatabase(sqlite3* db) : db_(db) {}

    Status Inspect(bool& isEmpty, std::string& problem);
    Status Configure(bool isEmpty, std::string& problem);
    Status Load(PreferenceMap& values, std::string& problem);
    Status Failure(int resultCode, std::string& problem) const;

    int Exec(const std::string& sql);
    int QueryText(std::string_view sql, std::string& text);
    int Write(std::string_view key, const std::optional<PreferenceValue>& value);

    sqlite3* db_;
    SqliteStatement upsert_;
    SqliteStatement delete_;
};

}  // namespace engine
