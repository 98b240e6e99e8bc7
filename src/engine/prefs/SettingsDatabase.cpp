/*
 * Opens the settings file through SQLite, loads its rows into a map and later writes batches of
 * changes back. Open runs Inspect, Configure and Load in that order, stops at the first that is
 * not Ready, and hands out the database only when all three are. Apply then reuses the two
 * statements that Configure prepared. Failure sorts result codes into Damaged, on which the store
 * may replace the file, and Failed, on which it leaves the file in place.
 */
#include "engine/prefs/SettingsDatabase.h"

#include <limits>

#include "platform/Log.h"

namespace engine {
namespace {

// Marks the file as ours in the SQLite header ("TotS"), so a foreign database is told apart.
constexpr int applicationId = 0x546f7453;

// The value column has no declared type, so SQLite keeps what was bound: the string "5" stays text
// and the int 5 stays an integer.
constexpr const char* createTable =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, "
    "value NOT NULL CHECK (typeof(value) IN ('integer', 'text'))) WITHOUT ROWID";

// One transaction, so a process killed halfway leaves either an empty file or a complete one. The
// id without the table would fail Inspect and count as Damaged.
const std::string createSchema =
    "BEGIN IMMEDIATE; PRAGMA application_id = " + std::to_string(applicationId) + "; " +
    createTable + "; COMMIT;";

// Extended codes carry the primary one in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
// 0xff is 11, SQLITE_CORRUPT.
bool IsDamage(int resultCode) {
    int primary = resultCode & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A path as the file name of an SQLite URI.
std::string UriPath(const std::filesystem::path& file) {
    std::string uri;
    for (char c : file.string()) {
        // These three would end the path or start an escape in a URI, so they become %XX: '#' is
        // 0x23 and gives %23.
        if (c == '%' || c == '?' || c == '#') {
            const char* hex = "0123456789ABCDEF";
            uri += {'%', hex[static_cast<unsigned char>(c) >> 4], hex[c & 0xf]};
        } else {
            uri += c;
        }
    }
    return uri;
}

bool FitsInt(std::int64_t value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

}  // namespace

SettingsDatabase::OpenResult SettingsDatabase::Open(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Wrapped before rc is looked at, since SQLite usually gives a handle even when opening fails,
    // and that handle must be closed too.
    std::unique_ptr<SettingsDatabase> database(new SettingsDatabase(db));
    OpenResult result;
    if (rc != SQLITE_OK) {
        result.status = database->Failure(rc, result.problem);
        return result;
    }
    sqlite3_busy_timeout(db, 2000);
    // Until the file is known to be ours, closing must not fold a log into it (nor drop the
    // log): a file moved aside keeps the bytes it had.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    bool isEmpty = false;
    result.status = database->Inspect(isEmpty, result.problem);
    if (result.status != Status::Ready)
        return result;
    // The file is ours or empty from here on, so closing may fold the log into it again.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    result.status = database->Configure(isEmpty, result.problem);
    if (result.status == Status::Ready)
        result.status = database->Load(result.values, result.problem);
    if (result.status == Status::Ready) {
        // A save that waited for another connection would hold the frame: it is tried again
        // later instead.
        sqlite3_busy_timeout(db, 0);
        result.database = std::move(database);
    }
    return result;
}

std::optional<PreferenceMap> SettingsDatabase::ReadWithoutWriting(const std::filesystem::path& file) {
    std::error_code error;
    // A missing or empty file is known to hold no settings; an error while finding out gives
    // nullopt instead.
    if (!std::filesystem::exists(file, error) || std::filesystem::file_size(file, error) == 0)
        return error ? std::nullopt : std::optional<PreferenceMap>(PreferenceMap{});
    sqlite3* db = nullptr;
    // Immutable: no log or shared-memory file is made, none is read.
    const std::string uri = "file:" + UriPath(file) + "?immutable=1";
    const int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    SettingsDatabase database(db);
    bool isEmpty = false;
    std::string problem;
    PreferenceMap values;
    if (rc != SQLITE_OK || database.Inspect(isEmpty, problem) != Status::Ready ||
        (!isEmpty && database.Load(values, problem) != Status::Ready))
        return std::nullopt;
    return values;
}

SettingsDatabase::~SettingsDatabase() {
    // close_v2 waits for the statements, finalized after this body runs.
    sqlite3_close_v2(db_);
}

bool SettingsDatabase::Apply(const PreferenceChanges& changes, std::string& error, bool& busy) {
    // IMMEDIATE takes the write lock at once, so a competing writer shows up here as SQLITE_BUSY
    // before any row is written.
    int rc = Exec("BEGIN IMMEDIATE");
    for (auto it = changes.begin(); rc == SQLITE_OK && it != changes.end(); ++it)
        rc = Write(it->first, it->second);
    if (rc == SQLITE_OK)
        rc = Exec("COMMIT");
    if (rc == SQLITE_OK)
        return true;
    // Read before the ROLLBACK, which would replace the message.
    error = sqlite3_errmsg(db_);
    busy = (rc & 0xff) == SQLITE_BUSY;
    // Autocommit is off only inside a transaction. After a failed BEGIN, or an error on which
    // SQLite rolled back by itself, there is nothing to undo.
    if (!sqlite3_get_autocommit(db_))
        Exec("ROLLBACK");
    return false;
}

// Only reads, so that a file we will not use is left exactly as it was.
SettingsDatabase::Status SettingsDatabase::Inspect(bool& isEmpty, std::string& problem) {
    std::string verdict, id, objects, columns;
    int rc = QueryText("PRAGMA quick_check", verdict);
    if (rc != SQLITE_OK)
        return Failure(rc, problem);
    if (verdict != "ok") {
        problem = "integrity check failed: " + verdict;
        return Status::Damaged;
    }
    rc = QueryText("PRAGMA application_id", id);
    if (rc == SQLITE_OK)
        rc = QueryText("SELECT count(*) FROM sqlite_schema", objects);
    if (rc == SQLITE_OK)
        rc = QueryText(
            "SELECT group_concat(name) FROM "
            "(SELECT name FROM pragma_table_info('preferences') ORDER BY cid)",
            columns);
    if (rc != SQLITE_OK)
        return Failure(rc, problem);
    // A new file has neither an id nor schema objects. By the id alone, another program's database
    // that never set one would pass as empty and get our table.
    isEmpty = id == "0" && objects == "0";
    if (isEmpty || (id == std::to_string(applicationId) && columns == "key,value"))
        return Status::Ready;
    problem = "it holds another program's data";
    return Status::Damaged;
}

SettingsDatabase::Status SettingsDatabase::Configure(bool isEmpty, std::string& problem) {
    std::string mode;
    // SQLite can answer a refused switch with the mode still in force and no error, so the answer
    // is compared as well.
    int rc = QueryText("PRAGMA journal_mode = WAL", mode);
    if (rc == SQLITE_OK && mode != "wal") {
        problem = "cannot use a write-ahead log (journal mode stays " + mode + ")";
        return Status::Failed;
    }
    if (rc == SQLITE_OK)
        rc = Exec("PRAGMA synchronous = FULL");
    // The table must exist before the statements below are prepared, because preparing looks it
    // up.
    if (rc == SQLITE_OK && isEmpty)
        rc = Exec(createSchema);
    if (rc == SQLITE_OK)
        rc = upsert_.Prepare(db_,
                             "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
                             "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    if (rc == SQLITE_OK)
        rc = delete_.Prepare(db_, "DELETE FROM preferences WHERE key = ?1");
    return rc == SQLITE_OK ? Status::Ready : Failure(rc, problem);
}

SettingsDatabase::Status SettingsDatabase::Load(PreferenceMap& values, std::string& problem) {
    SqliteStatement all;
    int rc = all.Prepare(db_, "SELECT key, value FROM preferences");
    // Each row sets rc back to SQLITE_OK to keep the loop going. It ends with SQLITE_DONE after
    // the last row; any other code is a failure.
    while (rc == SQLITE_OK && (rc = all.Step()) == SQLITE_ROW) {
        std::string key = all.ColumnText(0);
        // An integer such as 2147483648 does not fit an int: it is left out of the map while its
        // row stays in the file.
        if (all.ColumnType(1) == SQLITE_TEXT)
            values.emplace(std::move(key), all.ColumnText(1));
        else if (FitsInt(all.ColumnInt64(1)))
            values.emplace(std::move(key), static_cast<int>(all.ColumnInt64(1)));
        else
            Log::Warning("settings key '" + key + "' holds a number too big for an int: ignored");
        rc = SQLITE_OK;
    }
    return rc == SQLITE_DONE ? Status::Ready : Failure(rc, problem);
}

SettingsDatabase::Status SettingsDatabase::Failure(int resultCode, std::string& problem) const {
    problem = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(resultCode);
    return IsDamage(resultCode) ? Status::Damaged : Status::Failed;
}

int SettingsDatabase::Exec(const std::string& sql) {
    return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
}

// Keeps the first column of the first row. A query without rows succeeds with an empty text, so
// callers judge the text as well as the code.
int SettingsDatabase::QueryText(std::string_view sql, std::string& text) {
    SqliteStatement statement;
    int rc = statement.Prepare(db_, sql);
    if (rc == SQLITE_OK)
        rc = statement.Step();
    text = rc == SQLITE_ROW ? statement.ColumnText(0) : std::string();
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// An empty optional deletes the key; a value inserts or replaces it. Deleting a key that has no
// row also ends in SQLITE_DONE and counts as success.
int SettingsDatabase::Write(std::string_view key, const std::optional<PreferenceValue>& value) {
    SqliteStatement& statement = value ? upsert_ : delete_;
    statement.Bind(1, key);
    if (value)
        std::visit([&statement](const auto& v) { statement.Bind(2, v); }, *value);
    int rc = statement.Step();
    statement.Reset();
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace engine
