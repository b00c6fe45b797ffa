// Whole-number points of a box at which given whole-number rows vanish, found in lexicographic
// order without visiting the box point by point. Serves the coefficient search twice: to give
// the odometer's answer by reasoning (every group total a small whole number), and to find
// coefficients of the species when the odometer finds none. Not part of the module's contract.
#pragma once
#include <array>
#include <vector>

namespace balance {

struct WorkMeter;

constexpr int ExactMaxPositions = 12;
using PositionValues = std::array<long long, ExactMaxPositions>;

class ExactSearch {
public:
    // Where the search counts its work; once the meter runs out, every search answers false.
    void SetMeter(WorkMeter* meter) { meter_ = meter; }

    // n positions and the rows (one whole number per position) that every point sends to zero.
    // False when a row holds a number beyond 2^20 in magnitude.
    bool Prepare(int n, const std::vector<PositionValues>& rows);

    // The staged odometer of the coefficient search: front is the count F of its sign test,
    // atoms the atom total at each position (each at most 2^20 in magnitude).
    void FollowOdometer(int front, const PositionValues& atoms);

    // The first point, in lexicographic order, with lower <= x <= upper at each position (every
    // lower bound at least 1, every upper bound at most 100000); with reachedOnly the first
    // point the odometer reaches when it runs over that box; with anyPoint any such point.
    // True with it in found.
    bool FindFirst(const PositionValues& lower, const PositionValues& upper, PositionValues& found,
                   bool reachedOnly = false, bool anyPoint = false);

private:
    bool Spend(long long units);
    bool FindKernel(const std::vector<PositionValues>& rows);
    bool UseLattice(const std::array<bool, ExactMaxPositions>& pinned,
                    const PositionValues& pinValue);
    struct Lattice;
    bool FixPositions(const std::array<bool, ExactMaxPositions>& pinned,
                      const PositionValues& pinValue, Lattice& out) const;
    void DeriveRows(const std::vector<PositionValues>& basis);
    void Eliminate(std::vector<PositionValues> rows, std::vector<bool> pivoted, int firstColumn,
                   int pivots);
    void AddRow(const PositionValues& row);
    bool CutApplies() const;
    void FindFirstReached();
    bool SetUpCase(int pivot);
    bool SetDemand(int pivot);
    const std::vector<PositionValues>& CaseRows(int pivot);
    bool RowAlong(const std::vector<PositionValues>& directions, PositionValues& row) const;
    long long LeastAfterFront(const PositionValues& row) const;
    void Search(bool bounded);
    void SumRanges();
    void FindCut();
    void SumCutRest();
    bool Visit(int q, bool tight, bool bounded);

    WorkMeter* meter_ = nullptr;
    int n_ = 0;
    // The rows every point sends to zero: the given ones and combinations of them that leave
    // out some positions, each bounding the positions it holds by those still open.
    std::vector<PositionValues> rows_;
    int eliminations_ = 0;  // spent on combinations
    std::size_t baseRows_ = 0;  // rows_ beyond these belong to the case searched
    std::vector<PositionValues> rowBasis_;  // independent combinations of the given rows
    std::vector<std::vector<PositionValues>> caseRows_;  // by pivot, see CaseRows
    std::vector<bool> caseRowsMade_;

    // The whole-number points the rows send to zero (the lattice): a basis of them, and
    // step_[q], of which every point's value at q is a multiple.
    bool hasKernel_ = false;
    std::vector<PositionValues> kernel_;
    PositionValues step_{};
    std::array<bool, ExactMaxPositions> decided_{};  // no pivot of the lattice: others decide it
    // The points of the lattice with some positions pinned: offset plus whole multiples of
    // basis in echelon form (basis[j] is zero before pivot[j] and positive at it; pivots
    // ascend). Not usable (numbers too large): the rows alone decide.
    struct Lattice {
        bool usable = false;
        PositionValues offset{};
        int dim = 0;
        std::array<PositionValues, ExactMaxPositions> basis{};
        std::array<int, ExactMaxPositions> pivot{};
    };
    struct PinnedLattice {
        unsigned mask = 0;      // the pinned positions
        PositionValues value{};  // their values, 0 elsewhere
        bool any = false;        // some point of the lattice holds them
        Lattice lattice;
    };
    std::vector<PinnedLattice> lattices_;  // worked out so far, the oldest replaced first
    std::size_t nextLattice_ = 0;
    const Lattice* lattice_ = nullptr;  // in use

    int front_ = 0;
    PositionValues atoms_{};

    // State of one FindFirst: the box as given (the odometer's ranges), the values each
    // position may take in the case searched, the point being built and the best found.
    PositionValues boxLower_{}, boxUpper_{};
    PositionValues lower_{}, upper_{}, x_{}, cut_{}, coef_{}, best_{}, cutRest_{};
    bool cutting_ = false;
    bool anyPoint_ = false;
    PositionValues pin_{};  // the value a position is pinned to in the search, -1 none
    PositionValues demand_{};  // the case's bound: demand_ . x >= need_ after F
    long long need_ = 0;
    bool hasCut_ = false;
    bool found_ = false;
    // Per row: the least and the greatest sum of the positions from q on, and the sum of the
    // chosen positions.
    std::vector<long long> least_, greatest_, partial_;
    // The rows that hold each position: holders_[holdersStart_[q] .. holdersStart_[q + 1]).
    std::vector<int> holders_;
    std::array<int, ExactMaxPositions + 1> holdersStart_{};
};

}  // namespace balance
