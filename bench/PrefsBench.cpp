// The cost of one settings write as the game does it: a set followed by a save, which commits
// and syncs a transaction.
#include <benchmark/benchmark.h>
#include "engine/prefs/SqlitePreferenceStore.h"
#include "support/TempDir.h"

namespace {

void BM_PrefsSetIntAndSave(benchmark::State& state) {
    TempDir dataDir;
    std::string error;
    auto store = engine::SqlitePreferenceStore::Open(dataDir.path(), error);
    if (!store) {
        state.SkipWithError(error.c_str());
        return;
    }
    int level = 0;
    for (auto _ : state) {
        store->SetInt("NextLevel", ++level);
        store->Save();
    }
}
BENCHMARK(BM_PrefsSetIntAndSave);

}  // namespace
