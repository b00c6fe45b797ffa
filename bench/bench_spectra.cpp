// The Spectroscopy tool's assignment of each shipped worked experiment (dats/.../spectral.dat),
// with the shipped reference lists, in both MS modes and both languages, the LPTV values 1 and
// the hit threshold ">0" (which reports the most lines). One assignment per iteration; the
// slowest one must stay well under 50 ms. Run from anywhere: the data come from the source tree.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/text/number_text.h"
#include "settings/settings.h"
#include "tools/instrumental/spectra_assign.h"

namespace {

std::vector<SpectralExperiment> ShippedExperiments() {
    std::filesystem::current_path(VORNAT_SOURCE_DIR);
    std::vector<Record> records;
    ReadRecordFile(SpectralExperimentsPath, records);
    std::vector<SpectralExperiment> experiments(records.size());
    for (size_t i = 0; i < records.size(); ++i) LoadExperimentRecord(records[i], experiments[i]);
    return experiments;
}

// range(0): experiment index; range(1): MS mode (0 iteration, 1 fragment list); range(2):
// language code.
void BM_AssignShippedExperiment(benchmark::State& state) {
    static const std::vector<SpectralExperiment> experiments = ShippedExperiments();
    if (static_cast<size_t>(state.range(0)) >= experiments.size()) {
        state.SkipWithError("no such shipped experiment");
        return;
    }
    const SpectralExperiment& e = experiments[state.range(0)];
    LanguageCode = static_cast<int>(state.range(2));
    SpectroscopySettings.msLookupMode = static_cast<int>(state.range(1));
    SpectroscopySettings.showIsotopeFormula = 1;
    SpectroscopySettings.hitPercentage = 1;
    std::string report;
    for (auto _ : state) {
        AssignSpectralData(e.tolerance, e.formula, report, e.ms, e.ir, e.h1, e.c13, 1, 1, 1);
        benchmark::DoNotOptimize(report.data());
    }
    state.SetLabel(e.name + ", " + std::to_string(report.size()) + " characters");
}
BENCHMARK(BM_AssignShippedExperiment)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}, {44, 47}})
    ->Unit(benchmark::kMillisecond);

// A formula of 22 groups, each of count 9.
std::string ChainOf22Groups() {
    std::string formula;
    for (const char* group : {"C9", "H9", "N9", "O9", "S9", "F9", "P9", "B9", "K9", "I9", "V9"})
        formula += group;
    return formula + formula;
}

// The MS iteration of one value over 22 groups and a narrow window, where the matches are rare
// among the combinations (one value per iteration).
void BM_IterationNarrowWindow22Groups(benchmark::State& state) {
    const MsIterationPlan plan = PrepareMsIteration(ChainOf22Groups());
    const float t = static_cast<float>(ElectronMassU);
    std::string text;
    for (auto _ : state) {
        text.clear();
        MatchMsFragments(700.5f, t, plan, false, text);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_IterationNarrowWindow22Groups)->Unit(benchmark::kMillisecond);

// The worst case of one Calculate: the 22-group chain and 63 masses from 9350 down to 50, beyond
// the formula's reach (6350) first, then through it; range(0) is the tolerance in electron
// masses. Before the search went by mass bounds, tolerance 1000 took about 1 s (250,000
// combinations for each mass without a whole answer); goal: under 50 ms.
void BM_Iteration63MassesChainOf22Groups(benchmark::State& state) {
    SpectroscopySettings.msLookupMode = 0;
    SpectroscopySettings.showIsotopeFormula = 0;
    std::string masses;
    for (int i = 0; i < 63; ++i) masses += FormatNumber("%g", 9350.0 - 150.0 * i + 0.37 * (i % 7)) + " ";
    const std::string formula = ChainOf22Groups();
    const std::string tolerance = std::to_string(state.range(0));
    std::string report;
    for (auto _ : state) {
        AssignSpectralData(tolerance, formula, report, masses, "", "", "", 1, 1, 1);
        benchmark::DoNotOptimize(report.data());
    }
    state.SetLabel(std::to_string(report.size()) + " characters");
}
BENCHMARK(BM_Iteration63MassesChainOf22Groups)->Arg(1000)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
