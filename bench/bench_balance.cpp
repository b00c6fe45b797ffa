// The balancer over equations of growing size, with the default limits MIN 1, MID 10, MAX 20.
// Each benchmark balances one equation (or fails it within the limits) per iteration; the label
// shows the status and the balanced text.
#include <benchmark/benchmark.h>

#include <string>

#include "core/balance/balance.h"
#include "core/formula/formula.h"

namespace {

const char* const Equations[] = {
    "H2+O2>H2O",
    "C3H8+O2>CO2+H2O",
    "FeS2+O2>Fe3O4+SO2",
    "2gH,C3H8+0.5mO,O2>CO2+H2O",
    "CaCO3+HCl>CaCl2+H2O+CO2",
    "Cu+HNO3>Cu(NO3)2+NO+H2O",
    "KMnO4+HCl>KCl+MnCl2+H2O+Cl2",
    "As2S3+NaNO3+Na2CO3>Na3AsO4+Na2SO4+NaNO2+10gC,CO2",
    "K2Cr2O7+FeSO4+H2SO4>Cr2(SO4)3+Fe2(SO4)3+K2SO4+H2O",
    "KMnO4+FeSO4+H2SO4>K2SO4+MnSO4+Fe2(SO4)3+H2O",
    "K2Cr2O7+KI+H2SO4>K2SO4+Cr2(SO4)3+I2+H2O",
    "Na2S2O3+I2+NaOH+H2O>NaI+Na2SO4+HI+H2O2",
    "K4Fe(CN)6+KMnO4+H2SO4>KHSO4+Fe2(SO4)3+MnSO4+HNO3+CO2+H2O",
    "H2+O2+N2+Cl2+C+S>H2O+NH3+HCl+CH4+H2S",
    "Na++Cl-+K++Br-+Ag++NO3->AgCl+AgBr+Na++K++NO3-+NO3-",
    "Ca3(PO4)2+SiO2+C+H2O+N2+O2>CaSiO3+P4+CO+NH3+NO2+CO2",
    // Hard cases for the search: many groups and no solution within the limits, or the same
    // species on both sides (a balancing combination for almost every trial).
    "Na2S2O3+Mg+S+NaClO+H>NaCl+S+H2O+H2O+Mg",
    "SO3+NH3+O3+N2O+H2SO4+S>NH4NO3+S8",
    "H2O2+CO+K2SO4+NO+O2+KMnO4+S>K2CO3+S+NH4NO3+SO3+MnO4-",
    "MnO4-+P4+CO+C3H8>MnO4-+C3H8+CO+P4",
};

void BM_Balance(benchmark::State& state) {
    const std::string input = Equations[state.range(0)];
    std::string equation;
    std::string table;
    int status = 0;
    for (auto _ : state) {
        equation = input;
        table.clear();
        FormulaMessageBuffer.clear();
        uint8_t hMissing = 0;
        uint8_t sMissing = 0;
        float dH = 0;
        float dS = 0;
        status = BalanceChemicalEquation(2, hMissing, sMissing, 0, 1, 10, 20, dH, dS, equation,
                                         table);
        benchmark::DoNotOptimize(status);
    }
    state.SetLabel(std::to_string(status) + " " + (status == 0 ? equation : input));
}
BENCHMARK(BM_Balance)->DenseRange(0, sizeof Equations / sizeof Equations[0] - 1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
