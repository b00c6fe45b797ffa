// The equilibrium solvers: the weak acid/base solver over its kinds of answer, the solubility
// product solvers (amounts and masses included), the dissociation check, and both tools'
// Calculate as a whole. Each iteration gives one answer from fresh input texts.
#include <benchmark/benchmark.h>

#include <string>

#include "tools/equilibria/acid_base.h"
#include "tools/equilibria/acid_base_tool.h"
#include "tools/equilibria/dissociation.h"
#include "tools/equilibria/solubility.h"
#include "tools/equilibria/solubility_tool.h"
#include "settings/settings.h"

namespace {

// X, A, C, K, pH, cA, cB of one accepted set each.
struct AcidBaseInput {
    const char* label;
    const char* texts[7];
};
const AcidBaseInput AcidBaseInputs[] = {
    {"C K (root)", {"", "", "0.1", "1.8E-5", "", "", ""}},
    {"strong acid C K (root)", {"", "", "0.1", "1.8E-5", "", "0.1", ""}},
    {"pH K", {"", "", "", "1.75E-5", "4", "", ""}},
    {"X C", {"0.001", "", "0.1", "", "", "", ""}},
    {"C K pH (sum text)", {"", "", "0.1", "1.8E-5", "4.76", "", ""}},
    {"C pH", {"", "", "0.1", "", "3", "", ""}},
};

void BM_WeakAcidBaseSolver(benchmark::State& state) {
    const AcidBaseInput& in = AcidBaseInputs[state.range(0)];
    for (auto _ : state) {
        AcidBaseFields f;
        f.ionText = in.texts[0];
        f.conjugateText = in.texts[1];
        f.acidText = in.texts[2];
        f.constantText = in.texts[3];
        f.pHText = in.texts[4];
        f.commonIonText = in.texts[5];
        f.commonConjugateText = in.texts[6];
        benchmark::DoNotOptimize(SolveWeakAcidBaseEquilibrium(f));
        benchmark::DoNotOptimize(f.pHText.data());
    }
    state.SetLabel(in.label);
}
BENCHMARK(BM_WeakAcidBaseSolver)->DenseRange(0, 5);

SolubilityTables Salt(const char* salt, const char* cation, const char* anion) {
    SolubilityTables t;
    t.formula[0] = salt;
    t.formula[1] = cation;
    t.formula[2] = anion;
    t.solventMass = "1";
    return t;
}

void BM_SolubilityFromKsp(benchmark::State& state) {
    for (auto _ : state) {
        SolubilityTables t = Salt("Ag2CrO4", "2Ag+", "CrO4-2");
        t.value[KspValue] = "1.12E-12";
        SolveSolubilityFromKsp(t);
        benchmark::DoNotOptimize(t.mass[0].data());
    }
}
BENCHMARK(BM_SolubilityFromKsp);

void BM_SolubilityFromCation(benchmark::State& state) {
    for (auto _ : state) {
        SolubilityTables t = Salt("Ag2CrO4", "2Ag+", "CrO4-2");
        t.value[CationValue] = "1.3E-4";
        SolveSolubilityFromCation(t);
        benchmark::DoNotOptimize(t.mass[0].data());
    }
}
BENCHMARK(BM_SolubilityFromCation);

// 0: settles in the stepping passes; 1: ten decades below, solved by bisection.
void BM_SolubilityCommonIon(benchmark::State& state) {
    const bool far = state.range(0) == 1;
    for (auto _ : state) {
        SolubilityTables t = Salt("AgCl", "Ag+", "Cl-");
        t.value[KspValue] = far ? "1E-20" : "1.8E-10";
        t.value[CommonAnionValue] = far ? "1" : "0.1";
        SolveSolubilityCommonIon(t);
        benchmark::DoNotOptimize(t.mass[0].data());
    }
    state.SetLabel(far ? "bisection" : "stepping");
}
BENCHMARK(BM_SolubilityCommonIon)->DenseRange(0, 1);

void BM_DissociationCheck(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckSaltDissociation("Ca3(PO4)2", "3Ca+2", "2PO4-3", "").result);
}
BENCHMARK(BM_DissociationCheck);

void BM_WeakAcidBaseCalculate(benchmark::State& state) {
    AcidBaseToolInput in;
    in.formula = "CH3COOH";
    in.ion = "H3O+";
    in.conjugate = "CH3COO-";
    in.constant = "1.75E-5";
    in.acidConcentration = "0.1";
    for (auto _ : state) benchmark::DoNotOptimize(CalculateWeakAcidBase(in).pH.data());
}
BENCHMARK(BM_WeakAcidBaseCalculate);

void BM_SolubilityProductCalculate(benchmark::State& state) {
    SolubilityToolInput in;
    in.formula = "MgF2";
    in.cation = "Mg+2";
    in.anion = "2F-";
    in.ksp = "7.42E-11";
    in.commonAnion = "0.1";
    in.solventMass = "0.5";
    for (auto _ : state) benchmark::DoNotOptimize(CalculateSolubilityProduct(in).messages.size());
}
BENCHMARK(BM_SolubilityProductCalculate);

}  // namespace
