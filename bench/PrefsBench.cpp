// The cost of one settings write as the game does it: a set followed by a save, which commits
// and syncs a transaction.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/prefs/SqlitePreferenceStore.h"

namespace {

void BM_PrefsSetIntAndSave(benchmark::State& state) {
    char pattern[] = "/tmp/tumbletot-prefs-bench-XXXXXX";
    const std::filesystem::path dataDir = mkdtemp(pattern);
    std::string error;
    auto store = engine::SqlitePreferenceStore::Open(dataDir, error);
    if (!store) {
        state.SkipWithError(error.c_str());
        return;
    }
    int level = 0;
    for (auto _ : state) {
        store->SetInt("NextLevel", ++level);
        store->Save();
    }
    store.reset();
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_PrefsSetIntAndSave);

}  // namespace
