#pragma once
// The player's settings in <data dir>/settings.sqlite3. Reads come from memory; sets and
// deletes wait there until Save() writes them in one transaction. One store per data folder at
// a time: the folder is locked for the store's lifetime, also against other processes.
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceValue.h"
#include "platform/IPreferenceStore.h"

namespace engine {

class ExclusiveFileLock;
class SettingsDatabase;

class SqlitePreferenceStore final : public IPreferenceStore {
public:
    static constexpr std::string_view fileName = "settings.sqlite3";
    static constexpr std::string_view lockFileName = "settings.lock";

    // Creates the folder if missing, locks it and opens its settings. A damaged or foreign
    // file is moved aside (with an error logged) and the store starts empty. A file that cannot
    // be opened for writing (a full disk, a read-only folder) is read as it is, said so once,
    // and opened again at each save. On failure (the folder in use by another store or process,
    // or no access to it) returns null and says why in `error`.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& dataDir,
                                                       std::string& error);
    // Changes not saved by then are dropped.
    ~SqlitePreferenceStore() override;

    int GetInt(std::string_view key, int defaultValue) const override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    // A failure is said once until a save works again; one that only met another connection's
    // write is tried again on a later frame as well.
    void Save() override;

    // Every key as reads see it, sorted by key.
    const PreferenceMap& values() const { return values_; }
    // True while sets or deletes wait for a Save (or after one that failed).
    bool HasUnsavedChanges() const { return !pending_.empty(); }

    // Called after every Save that wrote changes: the browser copies the data folder to its
    // persistent storage then. An empty function stops the calls.
    static void SetCommitListener(std::function<void()> listener);

private:
    SqlitePreferenceStore(std::filesystem::path file, std::unique_ptr<ExclusiveFileLock> lock,
                          std::unique_ptr<SettingsDatabase> database, PreferenceMap values);

    static std::unique_ptr<SqlitePreferenceStore> Unsaved(std::filesystem::path file,
                                                          std::unique_ptr<ExclusiveFileLock> lock,
                                                          const std::string& problem,
                                                          std::string& error);
    bool TrySave(std::string& error, bool& busy);
    void RetryOnALaterFrame();

    template <typename T>
    const T* Find(std::string_view key) const;
    void Put(std::string_view key, PreferenceValue value);

    std::filesystem::path file_;
    std::unique_ptr<ExclusiveFileLock> lock_;  // declared before the database: released after it
    std::unique_ptr<SettingsDatabase> database_;  // null until the file can be opened for writing
    PreferenceMap values_;
    PreferenceChanges pending_;
    mutable std::set<std::string, std::less<>> warnedKeys_;
    bool failing_ = false;   // the last save failed, and said so
    bool mayWrite_ = true;   // false when what the file holds is unknown
    bool retryQueued_ = false;
    std::shared_ptr<int> life_ = std::make_shared<int>();  // ends a queued retry with the store
};

}  // namespace engine
