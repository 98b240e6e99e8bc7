/*
 * Owns one prepared SQLite statement and finalizes it when destroyed. It is prepared once, then
 * bound, stepped and read; Reset makes it ready for another round of the same SQL. Preparing and
 * stepping return SQLite's codes to the caller, while a failed bind is treated as a programming
 * error and asserted.
 */
#include "engine/prefs/SqliteStatement.h"

#include <cassert>

namespace engine {

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

int SqliteStatement::Prepare(sqlite3* db, std::string_view sql) {
    assert(!statement_ && "statement already prepared: use a new SqliteStatement per query");
    return sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
}

void SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's view may end before Step.
    [[maybe_unused]] int rc = sqlite3_bind_text(statement_, index, text.data(),
                                                static_cast<int>(text.size()), SQLITE_TRANSIENT);
    assert(rc == SQLITE_OK && "bind failed: check the parameter index against the SQL");
}

void SqliteStatement::Bind(int index, int value) {
    [[maybe_unused]] int rc = sqlite3_bind_int(statement_, index, value);
    assert(rc == SQLITE_OK && "bind failed: check the parameter index against the SQL");
}

int SqliteStatement::Step() {
    return sqlite3_step(statement_);
}

void SqliteStatement::Reset() {
    sqlite3_reset(statement_);
    // Resetting alone keeps the old bindings.
    sqlite3_clear_bindings(statement_);
}

int SqliteStatement::ColumnType(int column) const {
    return sqlite3_column_type(statement_, column);
}

std::int64_t SqliteStatement::ColumnInt64(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string SqliteStatement::ColumnText(int column) const {
    // The text is fetched before its size, since the fetch may convert the value and change the
    // byte count. NULL gives an empty string.
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text,
                              static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                : std::string();
}

}  // namespace engine
