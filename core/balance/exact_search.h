// The coefficient search done by reasoning instead of by visiting every trial, for the common
// case where every group total is a small whole number, so that the single-precision sums of
// the trials are exact. Its answer is the trial the staged odometer would accept first:
// the first combination, in odometer order, that balances every element and the electrons and
// that the odometer reaches (runs cut short by the sign test are passed over exactly as the
// odometer passes them over). Not part of the module's contract.
#pragma once
#include <array>
#include <vector>

namespace balance {

constexpr int ExactMaxPositions = 8;
using PositionValues = std::array<long long, ExactMaxPositions>;

class ExactSearch {
public:
    // n positions, front the count F of the sign test, atoms the atom total S at each position,
    // rows the totals (one row per element, the test element and the electrons) at each
    // position. False when the numbers grow too large to reason about exactly.
    bool Prepare(int n, int front, const PositionValues& atoms,
                 const std::vector<PositionValues>& rows);

    // Lists the balancing combinations within [lower, upper) (the union of all stages' ranges)
    // once, when there are few, so that each stage only picks from the list.
    void List(const PositionValues& lower, const PositionValues& upper);

    // The first balancing combination the odometer reaches within [lower, upper) at each
    // position (every lower bound at least 1). True with it in found, false when there is none.
    bool FindFirst(const PositionValues& lower, const PositionValues& upper, PositionValues& found);

private:
    bool Visit(int q, bool tight);
    void FindCut();

    int n_ = 0;
    int front_ = 0;
    PositionValues atoms_{};
    // Integer basis of the balancing combinations, in echelon form: basis_[j] is zero before
    // pivot_[j] and positive at it; pivots ascend.
    int dim_ = 0;
    std::array<PositionValues, ExactMaxPositions> basis_{};
    std::array<int, ExactMaxPositions> pivot_{};
    // The last basis vector that is not zero at each position (-1: none): the position's value
    // is known once the coefficients up to that vector are chosen.
    std::array<int, ExactMaxPositions> last_{};

    // State of one FindFirst.
    PositionValues lower_{}, upper_{}, x_{}, cut_{};
    std::array<long long, ExactMaxPositions> coef_{};
    bool hasCut_ = false;

    bool listing_ = false;  // Visit collects every combination instead of stopping at one
    bool listed_ = false;   // points_ holds every balancing combination in all ranges
    std::vector<PositionValues> points_;  // in odometer order
};

}  // namespace balance
