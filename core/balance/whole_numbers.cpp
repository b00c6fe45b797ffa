// The balancer's whole numbers: the species' counts made whole before the search, and the exact
// check of the coefficients after it. The parser gives single-precision counts; every integer
// below 2^24 is exact there, and a decimal count ("Fe0.95O") is exact once scaled by a power of
// ten. A balance is only reported when it holds in these whole numbers.
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>

#include "core/balance/balance_internal.h"

namespace balance {
namespace {

constexpr int MostDecimals = 4;
constexpr double ExactBelow = 16777216.0;  // 2^24: single precision holds every integer below

// The whole number that value times scale stands for. Scale 1: the value must be a whole number
// itself; a larger scale allows for the value's own rounding (a few units in its last place).
bool WholeAt(float value, long long scale, long long& whole) {
    const double v = static_cast<double>(value);
    if (!(std::fabs(v) < ExactBelow)) return false;
    const double x = v * static_cast<double>(scale);
    const double r = std::nearbyint(x);
    const double tolerance = scale == 1 ? 0.0 : std::fabs(x) * 0x1p-21;
    if (std::fabs(x - r) > tolerance) return false;
    whole = static_cast<long long>(r);
    return true;
}

bool AllWholeAt(Work& work, long long scale) {
    for (Species& sp : work.species) {
        for (int e = 0; e < ElementCount; ++e) {
            sp.wholeCounts[e] = 0;
            if (sp.counts[e] != 0 && !WholeAt(sp.counts[e], scale, sp.wholeCounts[e])) return false;
        }
        if (!WholeAt(sp.electrons, scale, sp.wholeElectrons)) return false;
    }
    return true;
}

}  // namespace

long long LastWorkSpent = 0;

bool MakeWholeCounts(Work& work) {
    long long scale = 1;
    for (int decimals = 0; decimals <= MostDecimals; ++decimals, scale *= 10) {
        if (AllWholeAt(work, scale)) {
            work.countScale = scale;
            return true;
        }
    }
    return false;
}

bool CheckAndReduce(Work& work, int minLimit) {
    const std::size_t count = work.species.size();
    if (work.coefficients.size() != count || count == 0) return false;
    long long common = 0;
    for (long long c : work.coefficients) {
        if (c < 1) return false;
        common = std::gcd(common, c);
    }
    for (int u = 0; u < work.unionCount; ++u) {
        const int e = work.elementUnion[u];
        __int128 sum = 0;
        for (std::size_t p = 0; p < count; ++p) {
            const Species& sp = work.species[p];
            const __int128 atoms = static_cast<__int128>(work.coefficients[p]) * sp.wholeCounts[e];
            sum += sp.firstSide ? atoms : -atoms;
        }
        if (sum != 0) return false;
    }
    __int128 electrons = 0;
    for (std::size_t p = 0; p < count; ++p) {
        electrons += static_cast<__int128>(work.coefficients[p]) * work.species[p].wholeElectrons;
    }
    if (electrons != 0) return false;
    // There is at least one coefficient and each is at least 1, so common and smallest are at
    // least 1 (which the analyzer does not follow through the loops).
    long long smallest = 0;
    for (long long& c : work.coefficients) {
        c /= common;  // NOLINT(clang-analyzer-core.DivideZero)
        if (smallest == 0 || c < smallest) smallest = c;
    }
    // The search's multipliers start at MIN: the smallest multiple of the lowest terms whose
    // every coefficient is at least MIN (H2O>H2O with MIN 3 is 3H2O = 3H2O).
    const long long factor =
        minLimit > smallest ? (minLimit + smallest - 1) / smallest : 1;  // NOLINT(clang-analyzer-core.DivideZero)
    for (const long long c : work.coefficients) {
        // Beyond the whole numbers the output writes: lowest terms.
        if (static_cast<__int128>(c) * factor > std::numeric_limits<long long>::max()) return true;
    }
    for (long long& c : work.coefficients) c *= factor;
    return true;
}

}  // namespace balance
