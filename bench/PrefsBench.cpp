// The cost of one settings write as the game does it: a set followed by a save, which commits
// a transaction and syncs the log to the disk (WAL with full syncs: it survives a power loss).
#include <benchmark/benchmark.h>

#include "Durations.h"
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
    Durations writes;
    int level = 0;
    for (auto _ : state) {
        writes.Time([&] {
            store->SetInt("NextLevel", ++level);
            store->Save();
        });
    }
    writes.Report(state, "median_us", 0.5);
    writes.Report(state, "p95_us", 0.95);
}
BENCHMARK(BM_PrefsSetIntAndSave)->Unit(benchmark::kMicrosecond);

}  // namespace
