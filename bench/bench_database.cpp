// Speed of a database search over a generated database of 10,000 records: one command rereads
// the list and the file and tests every record.
#include <string>

#include <benchmark/benchmark.h>

#include "bench/generated_database.h"
#include "settings/settings.h"
#include "tools/database/browse_store.h"

namespace {

constexpr int GeneratedRecords = 10000;

// The dialog's "Søke" with a name and a boiling point that only the last record holds.
void BM_DatabaseSearchWholeFile(benchmark::State& state) {
    bench::GeneratedDatabase database(GeneratedRecords);
    DatabaseSearchTolerance = 1.1f;
    const std::string last = std::to_string(GeneratedRecords);
    const std::string argument =
        "na\\substance number " + last + "|bp\\" + std::to_string(GeneratedRecords % 300 + 20);
    for (auto _ : state) {
        PrepareDatabaseStep(DatabaseStepSearch);
        DatabaseCommandResult result = ExecuteDatabaseSearch("sk", argument);
        if (!result.found || DatabaseBrowseState.recordInFile != GeneratedRecords) {
            state.SkipWithError("the last record was not found");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * GeneratedRecords);
}
BENCHMARK(BM_DatabaseSearchWholeFile)->Unit(benchmark::kMillisecond);

// A search of every line ('?') that finds nothing: every line of every record is tested, and the
// command then shows the first record again.
void BM_DatabaseSearchEveryLine(benchmark::State& state) {
    bench::GeneratedDatabase database(GeneratedRecords);
    for (auto _ : state) {
        PrepareDatabaseStep(DatabaseStepSearch);
        DatabaseCommandResult result = ExecuteDatabaseSearch("s", "?\\NOWHERE");
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * GeneratedRecords);
}
BENCHMARK(BM_DatabaseSearchEveryLine)->Unit(benchmark::kMillisecond);

}  // namespace
