#pragma once
// A fresh data folder per test (removed afterwards) and the log lines written meanwhile.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/LogSink.h"
#include "engine/prefs/SqlitePreferenceStore.h"

class PrefsFixture : public ::testing::Test {
protected:
    PrefsFixture() {
        char pattern[] = "/tmp/tumbletot-prefs-XXXXXX";
        root_ = dataDir = mkdtemp(pattern);
        previousSink_ = engine::LogSink::Install([this](engine::LogLevel level,
                                                        std::string_view text) {
            logLines.push_back(std::string(engine::LogLevelName(level)) + " " + std::string(text));
        });
    }
    ~PrefsFixture() override {
        engine::LogSink::Install(previousSink_);
        std::filesystem::remove_all(root_);
    }

    std::unique_ptr<engine::SqlitePreferenceStore> OpenStore() {
        std::string error;
        auto store = engine::SqlitePreferenceStore::Open(dataDir, error);
        EXPECT_TRUE(store) << error;
        return store;
    }

    std::filesystem::path settingsFile() const { return dataDir / "settings.sqlite3"; }

    std::filesystem::path dataDir;      // a test may point it deeper into the temporary folder
    std::vector<std::string> logLines;  // "<level> <text>"

private:
    std::filesystem::path root_;
    engine::LogSink::Writer previousSink_;
};

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs one SQL statement on its own connection and returns the first column of its first
// row, or the SQLite error text.
inline std::string QueryFile(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* statement = nullptr;
    std::string answer;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        answer = text ? text : "NULL";
    } else {
        answer = sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return answer;
}
