// Speed of the formula parser over typical formulas, and of the number reader it calls.
#include <string>

#include <benchmark/benchmark.h>

#include "core/formula/formula.h"
#include "core/numbers/numbers.h"

namespace {

const char* const TypicalFormulas[] = {"Ca(OH)2", "CuSO4*5H2O", "K4[Fe(CN)6]", "2gH,C3H8"};
constexpr int TypicalCount = sizeof TypicalFormulas / sizeof TypicalFormulas[0];

// One formula of the table per iteration, as the Molecular calculator calls it.
void BM_DcalkTypical(benchmark::State& state) {
    FormulaComposition comp;
    std::string formulas[TypicalCount];
    for (int i = 0; i < TypicalCount; ++i) formulas[i] = TypicalFormulas[i];
    int i = 0;
    for (auto _ : state) {
        int32_t kind;
        float charge = 0, second;
        float result = dcalk(comp.counts, 0, formulas[i], comp.isotopeFlags, 0, 3, kind, charge,
                             second);
        benchmark::DoNotOptimize(result);
        i = (i + 1) % TypicalCount;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DcalkTypical);

// Each formula on its own.
void BM_DcalkEach(benchmark::State& state) {
    FormulaComposition comp;
    std::string formula = TypicalFormulas[state.range(0)];
    state.SetLabel(formula);
    for (auto _ : state) {
        int32_t kind;
        float charge = 0, second;
        float result =
            dcalk(comp.counts, 0, formula, comp.isotopeFlags, 0, 3, kind, charge, second);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_DcalkEach)->DenseRange(0, TypicalCount - 1);

// The balancer's call: quiet, counts per formula unit, electrons asked.
void BM_DcalkBalancerMode(benchmark::State& state) {
    FormulaComposition comp;
    std::string formula = "Fe2(SO4)3";
    for (auto _ : state) {
        int32_t kind;
        float charge = -1.0f, second;
        float result =
            dcalk(comp.counts, 2, formula, comp.isotopeFlags, 1, 2, kind, charge, second);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_DcalkBalancerMode);

void BM_ParseNumberFieldWhole(benchmark::State& state) {
    std::string numberText;
    for (auto _ : state) {
        std::string text = "12.5e3";
        char next;
        uint8_t intClass = 0;
        int32_t position = 0;
        double value;
        uint8_t code = ParseNumberField(text, numberText, WholeTextMode, DoublePrecision, next,
                                        intClass, position, value);
        benchmark::DoNotOptimize(code);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_ParseNumberFieldWhole);

// A count inside a formula, as dcalk reads it.
void BM_ParseNumberFieldContinuing(benchmark::State& state) {
    std::string text = "(CuSO4(H2O)5)";
    std::string numberText;
    for (auto _ : state) {
        char next;
        uint8_t intClass = 0;
        int32_t position = 5;
        double value;
        uint8_t code = ParseNumberField(text, numberText, ContinuingMode, SinglePrecision, next,
                                        intClass, position, value);
        benchmark::DoNotOptimize(code);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_ParseNumberFieldContinuing);

}  // namespace
