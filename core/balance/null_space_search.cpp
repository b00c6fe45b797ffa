// Coefficients of the species themselves, for when the grouped search finds none: the
// whole-number points at which every element and the electrons balance (the null space of the
// element matrix) within the limits, found exactly. The search's groups fix ratios that a
// solution need not have, and its sign test passes over some combinations; this finds every
// solution there is.
#include <cstdlib>
#include <numeric>

#include "core/balance/balance_internal.h"
#include "core/balance/exact_search.h"

namespace balance {
namespace {

constexpr long long LargestCoefficient = 100000;  // the reasoning search's bound

// A row divided by the common factor of its numbers (its zeros stay where they are).
void DivideByCommonFactor(PositionValues& row, int count) {
    long long g = 0;
    for (int p = 0; p < count; ++p) g = std::gcd(g, std::llabs(row[p]));
    if (g > 1) {
        for (int p = 0; p < count; ++p) row[p] /= g;
    }
}

}  // namespace

bool FindSpeciesCoefficients(Work& work, long long lowest, long long highest) {
    const int count = static_cast<int>(work.species.size());
    lowest = std::max(lowest, 1LL);
    if (count > ExactMaxPositions || lowest > highest || highest > LargestCoefficient) {
        return false;
    }

    std::vector<PositionValues> rows;
    for (int u = 0; u < work.unionCount; ++u) {
        const int e = work.elementUnion[u];
        PositionValues& row = rows.emplace_back();
        for (int p = 0; p < count; ++p) {
            const Species& sp = work.species[p];
            row[p] = sp.wholeCounts[e] * (sp.firstSide ? 1 : -1);
        }
        DivideByCommonFactor(row, count);
    }
    PositionValues& electrons = rows.emplace_back();
    for (int p = 0; p < count; ++p) electrons[p] = work.species[p].wholeElectrons;
    DivideByCommonFactor(electrons, count);

    ExactSearch exact;
    exact.SetMeter(&work.meter);
    if (!exact.Prepare(count, rows)) return false;
    PositionValues lower{}, upper{}, found{};
    auto within = [&](long long top) {
        for (int p = 0; p < count; ++p) {
            lower[p] = lowest;
            upper[p] = top;
        }
    };
    // The smallest largest coefficient, then the first solution under it in processing order.
    within(highest);
    if (!exact.FindFirst(lower, upper, found, false, true)) return false;
    long long low = lowest;
    long long high = highest;  // a solution is known within [lowest, high]
    while (low < high) {
        const long long middle = low + (high - low) / 2;
        within(middle);
        if (exact.FindFirst(lower, upper, found, false, true)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    within(high);
    if (!exact.FindFirst(lower, upper, found)) return false;
    work.coefficients.assign(found.begin(), found.begin() + count);
    return true;
}

}  // namespace balance
