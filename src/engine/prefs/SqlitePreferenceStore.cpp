/*
 * Serves settings from a map in memory and writes changes to the database when Save is called.
 * Open locks the folder, then opens the file, replacing a damaged one; if the file merely cannot
 * be opened, Unsaved builds a store without a database. Put and DeleteKey change values_ and note
 * the same change in pending_, which Save clears only after a commit. While failing_ is set,
 * further failures are not logged again.
 */
#include "engine/prefs/SqlitePreferenceStore.h"

#include <cerrno>
#include <cstring>

#include "engine/prefs/ExclusiveFileLock.h"
#include "engine/prefs/MoveFileAside.h"
#include "engine/prefs/SettingsDatabase.h"
#include "engine/prefs/SqliteFileHeaders.h"
#include "platform/Log.h"
#include "platform/MainThreadDispatcher.h"

namespace engine {
namespace {

// One listener for the whole process, shared by every store and made on first use.
std::function<void()>& CommitListener() {
    static std::function<void()> listener;
    return listener;
}

std::unique_ptr<ExclusiveFileLock> LockFolder(const std::filesystem::path& dataDir,
                                              std::string& error) {
    int errorNumber = 0;
    auto lock =
        ExclusiveFileLock::TryAcquire(dataDir / SqlitePreferenceStore::lockFileName, errorNumber);
    if (lock)
        return lock;
    if (errorNumber == EWOULDBLOCK)
        error =
            "the settings store in " + dataDir.string() + " is in use by another tumbletot process";
    else
        error = "cannot lock the settings store in " + dataDir.string() + ": " +
                std::strerror(errorNumber);
    return nullptr;
}

// SQLite would drop bytes that are not a log without a word; the database beside them is kept.
// Beside a file that is no database either, both go aside together as a damaged store.
bool SetAsideStrayLog(const std::filesystem::path& file, std::string& error) {
    std::filesystem::path wal = file.string() + "-wal";
    if (HasWriteAheadLogHeader(wal) || !HasDatabaseHeader(file))
        return true;
    std::optional<std::filesystem::path> aside = MoveOneFileAside(wal, error);
    if (aside)
        Log::Error("settings log " + wal.string() +
                   " is not a SQLite write-ahead log; moved it to " + aside->string() +
                   " and kept the settings file");
    return aside.has_value();
}

// The player's file is never deleted: a damaged one is moved aside and a fresh one made.
SettingsDatabase::OpenResult OpenOrReplace(const std::filesystem::path& file, std::string& error) {
    // Has to come before Open, since opening is when SQLite would discard the stray log. The empty
    // result is Failed with no problem text, which the caller takes as a reason to give up, not to
    // play on unsaved.
    if (!SetAsideStrayLog(file, error))
        return {};
    SettingsDatabase::OpenResult opened = SettingsDatabase::Open(file);
    if (opened.status == SettingsDatabase::Status::Damaged) {
        std::optional<std::filesystem::path> aside = MoveFileAside(file, error);
        if (!aside)
            return opened;
        Log::Error("settings file " + file.string() + " is damaged or not ours (" + opened.problem +
                   "); moved it to " + aside->string() + " and started with empty settings");
        // The name is free now, so this makes an empty database. There is no second replacement:
        // whatever this open reports goes to the caller.
        opened = SettingsDatabase::Open(file);
    }
    if (opened.status != SettingsDatabase::Status::Ready)
        error = "cannot open the settings store " + file.string() + ": " + opened.problem;
    return opened;
}

}  // namespace

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(
    const std::filesystem::path& dataDir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        error = "cannot create the settings folder " + dataDir.string() + ": " + ec.message();
        return nullptr;
    }
    // Taken before any settings file is touched, because opening may rename files that another
    // store would be using.
    std::unique_ptr<ExclusiveFileLock> lock = LockFolder(dataDir, error);
    if (!lock)
        return nullptr;
    std::filesystem::path file = dataDir / fileName;
    SettingsDatabase::OpenResult opened = OpenOrReplace(file, error);
    // Only a failed open with a reason plays on unsaved. A stray log or damaged file that could
    // not be moved aside gives null, with the error already set.
    if (opened.status == SettingsDatabase::Status::Failed && !opened.problem.empty())
        return Unsaved(std::move(file), std::move(lock), opened.problem, error);
    if (!opened.database)
        return nullptr;
    return std::unique_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(
        std::move(file), std::move(lock), std::move(opened.database), std::move(opened.values)));
}

// A full disk or a folder that takes no write: the game plays from what the file holds and
// tries to open it for saving at each save. A file it could not even read is not written over.
std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Unsaved(
    std::filesystem::path file, std::unique_ptr<ExclusiveFileLock> lock, const std::string& problem,
    std::string& error) {
    std::optional<PreferenceMap> values = SettingsDatabase::ReadWithoutWriting(file);
    // OpenOrReplace left its message here, but returning a store counts as success.
    error.clear();
    Log::Error("progress cannot be saved: the settings store " + file.string() +
               " cannot be opened for writing (" + problem + ")" +
               (values ? "; the game plays on and keeps trying" : " nor read; the game plays on"));
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(
        std::move(file), std::move(lock), nullptr, values.value_or(PreferenceMap{})));
    // The failure was just logged, so Save stays quiet until one works, then says that saving
    // works again.
    store->failing_ = true;
    store->mayWrite_ = values.has_value();
    return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file,
                                             std::unique_ptr<ExclusiveFileLock> lock,
                                             std::unique_ptr<SettingsDatabase> database,
                                             PreferenceMap values)
    : file_(std::move(file)),
      lock_(std::move(lock)),
      database_(std::move(database)),
      values_(std::move(values)) {}

// Defined here, where the lock and database classes are complete, as unique_ptr needs to destroy
// them.
SqlitePreferenceStore::~SqlitePreferenceStore() = default;

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    Put(key, value);
}

std::string SqlitePreferenceStore::GetString(std::string_view key,
                                             std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    // A key missing here is either not on disk or already waiting to be deleted.
    auto it = values_.find(key);
    if (it == values_.end())
        return;
    values_.erase(it);
    // Noted even for a key that was set but never saved: deleting a missing row still succeeds.
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

void SqlitePreferenceStore::Save() {
    if (pending_.empty())
        return;
    std::string error;
    bool busy = false;
    if (TrySave(error, busy)) {
        pending_.clear();
        if (failing_)
            Log::Info("the settings are saved to " + file_.string() + " again");
        failing_ = false;
        // Called last, when pending_ and failing_ already show the finished save.
        if (CommitListener())
            CommitListener()();
        return;
    }
    // Another connection's lock can clear by itself soon; other failures wait for the next Save
    // call.
    if (busy)
        RetryOnALaterFrame();
    // Said once, at the first failure, until a save works again.
    if (!failing_)
        Log::Error("could not save the settings to " + file_.string() + " (" + error +
                   "); the changes are kept for the next save");
    failing_ = true;
}

// Opens the file first when there is no database yet. The values read then are not used: memory
// stays as it is, and Apply writes just pending_ into the file. If opening fails, busy stays false
// and no retry is queued.
bool SqlitePreferenceStore::TrySave(std::string& error, bool& busy) {
    if (!database_ && !mayWrite_) {
        error = "its content could not be read, so it is not written over";
        return false;
    }
    if (!database_) {
        SettingsDatabase::OpenResult opened = SettingsDatabase::Open(file_);
        error = opened.problem;
        database_ = std::move(opened.database);
    }
    return database_ && database_->Apply(pending_, error, busy);
}

void SqlitePreferenceStore::RetryOnALaterFrame() {
    if (retryQueued_)
        return;
    retryQueued_ = true;
    MainThreadDispatcher::Enqueue(life_, [this] {
        // Cleared before Save, so that a save that is busy again can queue another retry.
        retryQueued_ = false;
        Save();
    });
}

void SqlitePreferenceStore::SetCommitListener(std::function<void()> listener) {
    CommitListener() = std::move(listener);
}

// Gives a pointer into values_, or null when the key is missing or holds the other kind, so both
// read as the default: after SetString("volume", "7"), GetInt("volume", 5) gives 5. The pointer
// may not outlive a change to the key; the getters copy at once.
template <typename T>
const T* SqlitePreferenceStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return nullptr;
    if (const T* value = std::get_if<T>(&it->second))
        return value;
    // The insert succeeds only the first time, so a key read over and over warns once per store.
    if (warnedKeys_.insert(std::string(key)).second)
        Log::Warning("settings key '" + std::string(key) + "' is stored as " +
                     std::string(PreferenceKindName(it->second)) +
                     ", so reading it as the other kind gives the default");
    return nullptr;
}

// The last change to a key wins: setting 1, deleting, then setting 2 leaves one pending entry, 2.
// The value is copied first and moved second, as both maps need it.
void SqlitePreferenceStore::Put(std::string_view key, PreferenceValue value) {
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace engine
