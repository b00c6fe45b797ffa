#include "tools/calculators/gaseq1_solve.h"

#include <cmath>

#include "tools/calculators/gaseq1_ids.h"

namespace {

// The fields of each equation, in the order they are read and solved.
constexpr int IdealFields[] = {Gaseq1Id::IdealP, Gaseq1Id::IdealV, Gaseq1Id::IdealN, Gaseq1Id::IdealT};
constexpr int CombinedFields[] = {Gaseq1Id::CombinedP1, Gaseq1Id::CombinedV1, Gaseq1Id::CombinedT1,
                                  Gaseq1Id::CombinedP2, Gaseq1Id::CombinedV2, Gaseq1Id::CombinedT2};
constexpr int GrahamFields[] = {Gaseq1Id::GrahamV1, Gaseq1Id::GrahamV2, Gaseq1Id::GrahamM2, Gaseq1Id::GrahamM1};
constexpr int KineticFields[] = {Gaseq1Id::KineticE, Gaseq1Id::KineticM, Gaseq1Id::KineticV};

// One rule: the value is numerator / denominator, computed only when the denominator is not 0.
// A rule with a square root takes the root of that quotient (or divides by the root).
struct Quotient {
    double numerator;
    double denominator;
};

int Divide(const Quotient& q, double& result) {
    if (q.denominator == 0.0) return GasDenominatorError;
    result = q.numerator / q.denominator;
    return GasSolved;
}

int SolveIdeal(int open, const double* v, double& result) {
    const double P = v[0], V = v[1], n = v[2], T = v[3], R = GasConstantR;
    switch (open) {
    case 0: return Divide({n * R * T, V}, result);
    case 1: return Divide({n * R * T, P}, result);
    case 2: return Divide({P * V, T * R}, result);
    default: return Divide({P * V, n * R}, result);
    }
}

int SolveCombined(int open, const double* v, double& result) {
    const double P1 = v[0], V1 = v[1], T1 = v[2], P2 = v[3], V2 = v[4], T2 = v[5];
    switch (open) {
    case 0: return Divide({T1 * P2 * V2, V1 * T2}, result);
    case 1: return Divide({T1 * P2 * V2, P1 * T2}, result);
    case 2: return Divide({P1 * V1 * T2, P2 * V2}, result);
    case 3: return Divide({P1 * V1 * T2, T1 * V2}, result);
    case 4: return Divide({P1 * V1 * T2, T1 * P2}, result);
    default: return Divide({T1 * P2 * V2, P1 * V1}, result);
    }
}

int SolveGraham(int open, const double* v, double& result) {
    const double v1 = v[0], v2 = v[1], m2 = v[2], m1 = v[3];
    switch (open) {
    case 0: {
        if (m1 == 0.0) return GasDenominatorError;
        const double ratio = m2 / m1;
        if (ratio < 0.0) return GasNumberError;
        result = v2 * std::sqrt(ratio);
        return GasSolved;
    }
    case 1: {
        if (m1 == 0.0 || m2 / m1 == 0.0) return GasDenominatorError;
        const double ratio = m2 / m1;
        if (ratio < 0.0) return GasNumberError;
        result = v1 / std::sqrt(ratio);
        return GasSolved;
    }
    case 2:
        if (v2 == 0.0) return GasDenominatorError;
        result = (v1 * v1) / (v2 * v2) * m1;
        return GasSolved;
    default:
        if (v1 == 0.0) return GasDenominatorError;
        result = (v2 * v2) / (v1 * v1) * m2;
        return GasSolved;
    }
}

int SolveKinetic(int open, const double* v, double& result) {
    const double E = v[0], m = v[1], speed = v[2];
    switch (open) {
    case 0: result = m * 0.5 * speed * speed; return GasSolved;
    case 1: return Divide({E, 0.5 * speed * speed}, result);
    default: {
        if (m * 0.5 == 0.0) return GasDenominatorError;
        const double square = E / (m * 0.5);
        if (square < 0.0) return GasNumberError;
        result = std::sqrt(square);
        return GasSolved;
    }
    }
}

} // namespace

bool HasDecimalComma(const std::string& text) { return text.find(',') != std::string::npos; }

int GasFieldCount(int equation) {
    switch (equation) {
    case GasIdealLaw: return 4;
    case GasCombinedLaw: return 6;
    case GasGrahamLaw: return 4;
    case GasKineticEnergy: return 3;
    default: return 0;
    }
}

const int* GasFieldIds(int equation) {
    switch (equation) {
    case GasIdealLaw: return IdealFields;
    case GasCombinedLaw: return CombinedFields;
    case GasGrahamLaw: return GrahamFields;
    case GasKineticEnergy: return KineticFields;
    default: return nullptr;
    }
}

int SolveGasEquation(int equation, const bool* filled, const double* values, int& openIndex, double& result) {
    const int count = GasFieldCount(equation);
    if (count == 0) return GasNoEquation;
    int open = -1, openCount = 0;
    for (int i = 0; i < count; ++i) {
        if (!filled[i]) {
            open = i;
            ++openCount;
        }
    }
    if (openCount != 1) return GasFieldCountError;
    openIndex = open;
    double value = 0;
    int code = GasSolved;
    switch (equation) {
    case GasIdealLaw: code = SolveIdeal(open, values, value); break;
    case GasCombinedLaw: code = SolveCombined(open, values, value); break;
    case GasGrahamLaw: code = SolveGraham(open, values, value); break;
    default: code = SolveKinetic(open, values, value); break;
    }
    // A product or quotient beyond the double range (1E300 x 1E300) has no number to show.
    if (code == GasSolved && !std::isfinite(value)) return GasNumberError;
    if (code == GasSolved) result = value;
    return code;
}
