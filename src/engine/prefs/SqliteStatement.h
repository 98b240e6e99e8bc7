#pragma once
// One prepared SQLite statement, finalized with the object. Values always go in as bound
// parameters, never spliced into the SQL.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Returns the SQLite result code; preparing reads the schema, so a damaged file fails here.
    int Prepare(sqlite3* db, std::string_view sql);

    // Parameters count from 1.
    void Bind(int index, std::string_view text);
    void Bind(int index, int value);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // Ready to bind and run again.
    void Reset();

    int ColumnType(int column) const;
    std::int64_t ColumnInt64(int column) const;
    std::string ColumnText(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace engine
