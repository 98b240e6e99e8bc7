#pragma once
// A fresh data folder per test (removed afterwards) and the log lines written meanwhile.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/LogSink.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "support/LogCapture.h"
#include "support/SqliteQuery.h"
#include "support/TempDir.h"

class PrefsFixture : public ::testing::Test {
protected:
    std::unique_ptr<engine::SqlitePreferenceStore> OpenStore() {
        std::string error;
        auto store = engine::SqlitePreferenceStore::Open(dataDir, error);
        EXPECT_TRUE(store) << error;
        return store;
    }

    std::filesystem::path settingsFile() const { return dataDir / "settings.sqlite3"; }

    TempDir root;
    std::filesystem::path dataDir = root.path();  // a test may point it deeper into the folder
    LogCapture log;
    std::vector<std::string>& logLines = log.lines;  // "<level> <text>"
};

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}
