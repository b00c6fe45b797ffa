// Speed and memory of the chemical database engine over a generated database of 10,000 and
// 100,000 records (about 8.5 and 85 MB): the dialog's browse steps, searches and stores, each
// as the dialog runs it (the store part, then the search part that shows the record).
//
// Goals at 100,000 records: a browse or search step under 50 ms, a store under 1 s, and the
// peak memory of a session (open, browse, search, store) under twice the file. The peak is
// measured by BM_DatabasePeakMemory, best in a run of its own:
//     build/bench/bench_database --benchmark_filter=PeakMemory
#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/generated_database.h"
#include "settings/settings.h"
#include "tools/database/browse_store.h"

namespace {

constexpr int MiddleRecord = 50000;
// Data sheets of some 220 characters give records of about 850 bytes: 85 MB at 100,000 records.
constexpr size_t SheetLength = 220;

// The search fields' query of the dialog ("Søke" and "-->" with a name and a boiling point) for
// a record that only record i holds.
std::string QueryForRecord(int i) {
    return "na\\substance number " + std::to_string(i) + "|bp\\" + std::to_string(i % 300 + 20);
}

// The dialog's first command: the first record shown.
void OpenDatabase() {
    DatabaseSearchTolerance = 1.1f;
    DatabaseSearchDefault = FieldIndexLine;
    DatabaseAutoFormulaMass = 1;
    DatabaseSaveAfterRecord = 1;
    PrepareDatabaseStep(DatabaseStepOpen);
    ExecuteDatabaseSearch("s", std::string());
}

// One browse button as the dialog runs it.
DatabaseCommandResult Step(DatabaseStep step) {
    PrepareDatabaseStep(step);
    return ExecuteDatabaseSearch("s", std::string());
}

// Finds record i (generated as number i) by the search for it.
bool SearchRecord(int i) {
    PrepareDatabaseStep(DatabaseStepSearch);
    return ExecuteDatabaseSearch("sk", QueryForRecord(i)).found && DatabaseBrowseState.recordInFile == i;
}

// Shows the record at place r of the only database, as "<" does across databases.
bool ShowRecord(int r) {
    PrepareDatabaseStep(DatabaseStepFirst);
    DatabaseBrowseState.browseTarget = r;
    return ExecuteDatabaseSearch("s", std::string()).found && DatabaseBrowseState.recordInFile == r;
}

// One store button as the dialog runs it: the shown record's fields into ChemicalRecord (here:
// the record as loaded, its colour changed), the store, then the record shown.
DatabaseCommandResult Store(int operation) {
    ChemicalRecord.fields[FieldColour] = "endret";
    StoreOperation = operation;
    DatabaseCommandResult result = ExecuteDatabaseStore();
    ExecuteDatabaseSearch("s", std::string());
    return result;
}

// A browse step (">" from the middle record, "<", "<<", ">>").
void BM_DatabaseBrowseStep(benchmark::State& state, DatabaseStep step) {
    const int records = static_cast<int>(state.range(0));
    bench::GeneratedDatabase database(records, SheetLength);
    OpenDatabase();
    const int middle = std::min(records, MiddleRecord);
    if (!ShowRecord(middle)) state.SkipWithError("the middle record was not found");
    for (auto _ : state) {
        if (!Step(step).found) {
            state.SkipWithError("no record shown");
            break;
        }
        state.PauseTiming();
        if (step != DatabaseStepNext || DatabaseBrowseState.recordInFile >= records) ShowRecord(middle);
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_DatabaseBrowseStep, Next, DatabaseStepNext)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DatabaseBrowseStep, Previous, DatabaseStepPrevious)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DatabaseBrowseStep, First, DatabaseStepFirst)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DatabaseBrowseStep, Last, DatabaseStepLast)->Arg(100000)->Unit(benchmark::kMillisecond);

// The dialog's "Søke" with a name and a boiling point that only the last record holds: every
// record is tested.
void BM_DatabaseSearchWholeFile(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    bench::GeneratedDatabase database(records, SheetLength);
    OpenDatabase();
    for (auto _ : state) {
        if (!SearchRecord(records)) {
            state.SkipWithError("the last record was not found");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * records);
}
BENCHMARK(BM_DatabaseSearchWholeFile)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A search that finds nothing, after which the command shows the first record again: of every
// line ('?'), which the file's text is searched for at once; or the dialog's number search alone
// (a boiling point no record has), with no text to look for, so that every record's lines up to
// the boiling point are tested.
void BM_DatabaseSearchNothing(benchmark::State& state, const char* argument) {
    const int records = static_cast<int>(state.range(0));
    bench::GeneratedDatabase database(records, SheetLength);
    OpenDatabase();
    for (auto _ : state) {
        PrepareDatabaseStep(DatabaseStepSearch);
        DatabaseCommandResult result = ExecuteDatabaseSearch("s", argument);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * records);
}
BENCHMARK_CAPTURE(BM_DatabaseSearchNothing, EveryLine, "?\\NOWHERE")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DatabaseSearchNothing, Number, "bp\\5000")->Arg(100000)->Unit(benchmark::kMillisecond);

// "Lagre" (after the shown record), "Overskrive" and "Slette" on the middle record, each with
// the search part that shows the stored record (or the one after the deleted one).
void BM_DatabaseStore(benchmark::State& state, int operation) {
    const int records = static_cast<int>(state.range(0));
    bench::GeneratedDatabase database(records, SheetLength);
    OpenDatabase();
    for (auto _ : state) {
        state.PauseTiming();
        const bool shown = ShowRecord(MiddleRecord);
        state.ResumeTiming();
        if (!shown || !Store(operation).stored) {
            state.SkipWithError("the store failed");
            break;
        }
    }
}
BENCHMARK_CAPTURE(BM_DatabaseStore, Save, StoreSave)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_DatabaseStore, Overwrite, StoreOverwrite)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_DatabaseStore, Delete, StoreDelete)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

// A value of this process's /proc/self/status in kB ("VmHWM", "VmRSS"); 0 when unknown.
long StatusKilobytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, key.size() + 1, key + ":") == 0) return std::atol(line.c_str() + key.size() + 1);
    return 0;
}

// A session at 100,000 records: open, browse, search, save, overwrite and delete. Reports the
// peak resident memory it added (VmHWM, reset before the session through clear_refs) as a
// multiple of the database file's size.
void BM_DatabasePeakMemory(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    bench::GeneratedDatabase database(records, SheetLength);
    const double fileKilobytes = static_cast<double>(std::filesystem::file_size("dats/stoffer.dat")) / 1024.0;
    double peak = 0;
    for (auto _ : state) {
        ::malloc_trim(0);
        // Writing 5 resets the peak to the memory now resident.
        if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", f);
            std::fclose(f);
        }
        const long before = StatusKilobytes("VmRSS");
        OpenDatabase();
        Step(DatabaseStepNext);
        Step(DatabaseStepLast);
        SearchRecord(MiddleRecord);
        Store(StoreSave);
        Store(StoreOverwrite);
        Store(StoreDelete);
        peak = static_cast<double>(StatusKilobytes("VmHWM") - before);
    }
    state.counters["file_MB"] = fileKilobytes / 1024.0;
    state.counters["peak_MB"] = peak / 1024.0;
    state.counters["peak_per_file"] = peak / fileKilobytes;
}
BENCHMARK(BM_DatabasePeakMemory)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
