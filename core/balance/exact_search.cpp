// The search is depth first over the positions in order, each position's values ascending, so
// the first point it completes is the lexicographically first. It steps only through points
// of the lattice (the whole-number points the rows send to zero), whose basis in echelon form
// gives each position's next value. Every row bounds the position being chosen: the row's sum
// over the chosen positions plus this one must be undone by the positions still open, whose
// sum lies between the least and the greatest it can be within the box. The given rows alone
// bound a position only once few positions are open; so combinations of them that leave out
// some positions are added (for each set of rank - 1 positions, the combination free of
// them), which bound the chosen positions by the others from the start. With them a box that
// holds no point is mostly seen as such at once.
//
// Why the points reached (FindFirst with reachedOnly) give the odometer's answer, with
// whole-number totals and every lower bound >= 1:
// - A trial is tested element by element only when its atom total is exactly zero, and a
//   trial that balances every element has an atom total of zero. So the answer is the first
//   balancing combination among the trials the odometer visits.
// - A run (the last position counting up with the others fixed) that is cut at its first
//   trial because its atom total can only move away from zero holds no balancing trial: its
//   zero would lie at a multiplier of 0 or less. Such a run also skips the rest of its block
//   (the runs that share positions 0 to F). Every other run reaches its zero, if it has one.
// - So a balancing combination is visited unless an earlier run of its block is cut; within a
//   block the first cut run is the lexicographically smallest run whose partial atom total has
//   the sign of the last position's, found greedily.
#include "core/balance/exact_search.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <numeric>

#include "core/balance/balance_internal.h"

namespace balance {
namespace {

constexpr long long GivenLimit = 1LL << 20;    // magnitude of a given row's numbers
constexpr long long DerivedLimit = 1LL << 31;  // magnitude of a combination's numbers
constexpr std::size_t MaxRows = 24;            // rows kept, given ones included
constexpr int MaxEliminations = 300;           // eliminations spent on combinations
constexpr std::size_t MaxLattices = 64;        // lattices for pinned positions kept
constexpr int MaxNarrow = 4;                   // two-valued positions pinned in turn
constexpr std::size_t MaxCaseRows = 12;        // combinations added for one case

long long FloorDiv(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}
long long CeilDiv(long long a, long long b) { return -FloorDiv(-a, b); }

// Divides the row by the greatest common divisor of its numbers and makes its first non-zero
// number positive, so that equal rows look equal.
void Normalise(PositionValues& row, int n) {
    long long g = 0;
    for (int q = 0; q < n; ++q) g = std::gcd(g, std::llabs(row[q]));
    if (g == 0) return;
    int first = 0;
    while (row[first] == 0) ++first;
    if (row[first] < 0) g = -g;
    for (int q = 0; q < n; ++q) row[q] /= g;
}

// row = row * pivotValue - pivotRow * row[c], which is zero at c. False when a number outgrows
// the limit.
bool Combine(PositionValues& row, const PositionValues& pivotRow, int c, int n) {
    const __int128 a = pivotRow[c];
    const __int128 b = row[c];
    for (int q = 0; q < n; ++q) {
        const __int128 v =
            static_cast<__int128>(row[q]) * a - static_cast<__int128>(pivotRow[q]) * b;
        if (v > DerivedLimit || v < -DerivedLimit) return false;
        row[q] = static_cast<long long>(v);
    }
    Normalise(row, n);
    return true;
}

// this = this - t * other, refusing numbers beyond the limit.
bool SubtractMultiple(PositionValues& v, const PositionValues& other, long long t, int n) {
    for (int q = 0; q < n; ++q) {
        const __int128 w = static_cast<__int128>(v[q]) - static_cast<__int128>(t) * other[q];
        if (w > DerivedLimit || w < -DerivedLimit) return false;
        v[q] = static_cast<long long>(w);
    }
    return true;
}

}  // namespace

bool ExactSearch::Spend(long long units) { return !meter_ || meter_->Spend(units); }

// The whole-number points the given rows send to zero: starts from every whole-number point
// and keeps, row by row, those the row sends to zero.
// False when numbers outgrow the limit.
bool ExactSearch::FindKernel(const std::vector<PositionValues>& rows) {
    const int n = n_;
    std::vector<PositionValues> basis(n, PositionValues{});
    for (int q = 0; q < n; ++q) basis[q][q] = 1;
    for (const PositionValues& row : rows) {
        std::vector<long long> value(basis.size());
        for (std::size_t j = 0; j < basis.size(); ++j) {
            __int128 v = 0;
            for (int q = 0; q < n; ++q) v += static_cast<__int128>(row[q]) * basis[j][q];
            if (v > DerivedLimit || v < -DerivedLimit) return false;
            value[j] = static_cast<long long>(v);
        }
        for (;;) {
            if (!Spend(static_cast<long long>(basis.size()) * n)) return false;
            int p = -1;
            for (std::size_t j = 0; j < basis.size(); ++j) {
                if (value[j] != 0 && (p < 0 || std::llabs(value[j]) < std::llabs(value[p]))) {
                    p = static_cast<int>(j);
                }
            }
            if (p < 0) break;  // the row holds for the whole lattice
            bool single = true;
            for (std::size_t j = 0; j < basis.size(); ++j) {
                if (static_cast<int>(j) == p || value[j] == 0) continue;
                const long long t = value[j] / value[p];
                if (!SubtractMultiple(basis[j], basis[p], t, n)) return false;
                value[j] -= t * value[p];
                single = false;
            }
            if (single) {
                basis.erase(basis.begin() + p);
                break;
            }
        }
    }
    kernel_ = basis;
    return true;
}

// The lattice for the pinned positions, from the ones worked out before when it is there.
bool ExactSearch::UseLattice(const std::array<bool, ExactMaxPositions>& pinned,
                             const PositionValues& pinValue) {
    unsigned mask = 0;
    PositionValues value{};
    for (int q = 0; q < n_; ++q) {
        if (!pinned[q]) continue;
        mask |= 1u << q;
        value[q] = pinValue[q];
    }
    for (const PinnedLattice& l : lattices_) {
        if (l.mask == mask && l.value == value) {
            lattice_ = &l.lattice;
            return l.any;
        }
    }
    if (lattices_.size() < MaxLattices) lattices_.emplace_back();
    PinnedLattice& l = lattices_[nextLattice_];  // a new one or the oldest
    nextLattice_ = (nextLattice_ + 1) % MaxLattices;
    l.mask = mask;
    l.value = value;
    l.any = FixPositions(pinned, pinValue, l.lattice);
    lattice_ = &l.lattice;
    return l.any;
}

// The points whose pinned positions hold pinValue, as an offset point plus whole multiples of
// a basis in echelon form over the other positions in ascending order (the pinned positions
// are brought into echelon form first, which fixes the offset). False when no point of the
// lattice holds those values; without a usable lattice (numbers too large) every point of the
// box counts and the rows alone decide.
bool ExactSearch::FixPositions(const std::array<bool, ExactMaxPositions>& pinned,
                               const PositionValues& pinValue, Lattice& out) const {
    out.offset = PositionValues{};
    out.dim = 0;
    out.usable = false;
    if (!hasKernel_) return true;
    const int n = n_;
    std::array<int, ExactMaxPositions> order{};
    int k = 0;
    for (int q = 0; q < n; ++q) {
        if (pinned[q]) order[k++] = q;
    }
    for (int q = 0; q < n; ++q) {
        if (!pinned[q]) order[k++] = q;
    }
    std::vector<PositionValues> basis = kernel_;
    const int dim = static_cast<int>(basis.size());
    std::array<int, ExactMaxPositions> pivotOf{};  // basis vector index -> pivot position
    int r = 0;
    for (int o = 0; o < n && r < dim; ++o) {
        const int c = order[o];
        for (;;) {
            int m = -1;
            for (int i = r; i < dim; ++i) {
                if (basis[i][c] != 0 &&
                    (m < 0 || std::llabs(basis[i][c]) < std::llabs(basis[m][c]))) {
                    m = i;
                }
            }
            if (m < 0) break;
            bool single = true;
            for (int i = r; i < dim; ++i) {
                if (i == m || basis[i][c] == 0) continue;
                if (!SubtractMultiple(basis[i], basis[m], basis[i][c] / basis[m][c], n)) {
                    return true;
                }
                single = false;
            }
            if (single) {
                std::swap(basis[r], basis[m]);
                if (basis[r][c] < 0) {
                    for (int q = 0; q < n; ++q) basis[r][q] = -basis[r][q];
                }
                pivotOf[r] = c;
                ++r;
                break;
            }
        }
    }
    if (r != dim) return true;
    // The offset: the pinned positions one after the other, each by its pivot vector.
    PositionValues point{};
    int j = 0;
    for (int o = 0; o < n && pinned[order[o]]; ++o) {
        const int c = order[o];
        if (j < dim && pivotOf[j] == c) {
            const long long rest = pinValue[c] - point[c];
            if (rest % basis[j][c] != 0) return false;
            if (!SubtractMultiple(point, basis[j], -(rest / basis[j][c]), n)) return true;
            ++j;
        } else if (point[c] != pinValue[c]) {
            return false;
        }
    }
    out.offset = point;
    for (; j < dim; ++j) {
        out.basis[out.dim] = basis[j];
        out.pivot[out.dim] = pivotOf[j];
        ++out.dim;
    }
    out.usable = true;
    return true;
}

bool ExactSearch::Prepare(int n, const std::vector<PositionValues>& rows) {
    n_ = n;
    front_ = n;  // no sign test until FollowOdometer
    rows_.clear();
    rowBasis_.clear();
    caseRows_.assign(n, std::vector<PositionValues>());
    caseRowsMade_.assign(n, false);
    for (const PositionValues& row : rows) {
        for (int q = 0; q < n; ++q) {
            if (row[q] > GivenLimit || row[q] < -GivenLimit) return false;
        }
        PositionValues r = row;
        Normalise(r, n);
        AddRow(r);
    }
    const std::vector<PositionValues> given = rows_;
    hasKernel_ = FindKernel(given);
    lattices_.clear();
    lattices_.reserve(MaxLattices);
    nextLattice_ = 0;
    decided_.fill(false);
    pin_.fill(-1);
    if (UseLattice(std::array<bool, ExactMaxPositions>{}, PositionValues{}) && lattice_->usable) {
        decided_.fill(true);
        for (int j = 0; j < lattice_->dim; ++j) decided_[lattice_->pivot[j]] = false;
    }
    for (int q = 0; q < n; ++q) {
        step_[q] = 1;
        if (!hasKernel_) continue;
        step_[q] = 0;
        for (const PositionValues& v : kernel_) step_[q] = std::gcd(step_[q], std::llabs(v[q]));
    }

    // A basis of the rows: one pivot row per position that some remaining row holds, that
    // position eliminated from the others.
    std::vector<PositionValues> rest = given;
    std::vector<PositionValues> basis;
    for (int c = 0; c < n && !rest.empty(); ++c) {
        int p = -1;
        for (std::size_t i = 0; i < rest.size(); ++i) {
            if (rest[i][c] != 0 && (p < 0 || std::llabs(rest[i][c]) < std::llabs(rest[p][c]))) {
                p = static_cast<int>(i);
            }
        }
        if (p < 0) continue;
        const PositionValues pivot = rest[p];
        rest.erase(rest.begin() + p);
        std::vector<PositionValues> reduced;
        for (PositionValues& r : rest) {
            if (r[c] != 0 && !Combine(r, pivot, c, n)) {
                baseRows_ = rows_.size();  // no combinations then
                return true;
            }
            bool zero = true;
            for (int q = 0; q < n && zero; ++q) zero = r[q] == 0;
            if (!zero) reduced.push_back(r);
        }
        rest = reduced;
        basis.push_back(pivot);
    }
    DeriveRows(basis);
    baseRows_ = rows_.size();
    return true;
}

void ExactSearch::AddRow(const PositionValues& row) {
    bool zero = true;
    for (int q = 0; q < n_ && zero; ++q) zero = row[q] == 0;
    if (zero || rows_.size() >= MaxRows) return;
    if (std::find(rows_.begin(), rows_.end(), row) == rows_.end()) rows_.push_back(row);
}

void ExactSearch::DeriveRows(const std::vector<PositionValues>& basis) {
    const int rank = static_cast<int>(basis.size());
    rowBasis_ = basis;
    if (rank < 2) return;
    eliminations_ = 0;
    Eliminate(basis, std::vector<bool>(rank, false), n_ - 1, 0);
}

// Eliminates the positions from firstColumn down, one at a time, from the rows not yet used as
// a pivot; once rank - 1 positions are gone, the one row left is free of them. Positions are
// taken from the last one down, so the combinations that leave out the last positions (which
// bound the first ones deep in the search) come first when the budget runs out.
void ExactSearch::Eliminate(std::vector<PositionValues> rows, std::vector<bool> pivoted,
                            int firstColumn, int pivots) {
    const int rank = static_cast<int>(rows.size());
    if (pivots == rank - 1) {
        for (int i = 0; i < rank; ++i) {
            if (!pivoted[i]) AddRow(rows[i]);
        }
        return;
    }
    for (int c = firstColumn; c >= 0; --c) {
        if (rows_.size() >= MaxRows || eliminations_ >= MaxEliminations) return;
        int p = -1;
        for (int i = 0; i < rank; ++i) {
            if (pivoted[i] || rows[i][c] == 0) continue;
            if (p < 0 || std::llabs(rows[i][c]) < std::llabs(rows[p][c])) p = i;
        }
        if (p < 0) continue;  // the position is already gone from every row left
        ++eliminations_;
        if (!Spend(static_cast<long long>(rank) * n_)) return;
        std::vector<PositionValues> next = rows;
        bool fits = true;
        for (int i = 0; i < rank && fits; ++i) {
            if (i != p && !pivoted[i] && next[i][c] != 0) fits = Combine(next[i], next[p], c, n_);
        }
        if (!fits) continue;
        std::vector<bool> nextPivoted = pivoted;
        nextPivoted[p] = true;
        Eliminate(next, nextPivoted, c - 1, pivots + 1);
    }
}

void ExactSearch::FollowOdometer(int front, const PositionValues& atoms) {
    front_ = front;
    atoms_ = atoms;
}

bool ExactSearch::FindFirst(const PositionValues& lower, const PositionValues& upper,
                            PositionValues& found, bool reachedOnly, bool anyPoint) {
    boxLower_ = lower;
    boxUpper_ = upper;
    if (!Spend(1)) return false;
    for (int q = 0; q < n_; ++q) {
        if (step_[q] == 0 || lower[q] > upper[q]) return false;  // no point has x > 0 there
    }
    found_ = false;
    anyPoint_ = anyPoint;
    const bool cases = reachedOnly && CutApplies();
    if (reachedOnly) SumCutRest();
    cutting_ = reachedOnly;  // without a cut every point is reached

    // Positions that the others decide and that may take only two values are pinned to each
    // value in turn: the search then meets the lattice's demands on them at the positions that
    // decide them instead of only once it reaches them.
    std::array<int, ExactMaxPositions> narrow{};
    int narrowCount = 0;
    for (int q = n_ - 1; q >= 0 && narrowCount < MaxNarrow; --q) {
        if (upper[q] - lower[q] == 1 && decided_[q]) narrow[narrowCount++] = q;
    }
    for (unsigned values = 0; values < (1u << narrowCount); ++values) {
        pin_.fill(-1);
        for (int k = 0; k < narrowCount; ++k) {
            pin_[narrow[k]] = lower[narrow[k]] + ((values >> (narrowCount - 1 - k)) & 1u);
        }
        if (cases) {
            FindFirstReached();
        } else if (SetUpCase(-2)) {
            Search(found_);
        }
        if ((found_ && anyPoint_) || (meter_ && meter_->Exhausted())) break;
    }
    if (meter_ && meter_->Exhausted()) return false;
    if (found_) found = best_;
    return found_;
}

// The odometer cuts runs only with positions between F and the last, all holding atom totals of
// the last position's sign (or 0), as its placing gives.
bool ExactSearch::CutApplies() const {
    const int last = n_ - 1;
    if (front_ > n_ - 3 || atoms_[last] == 0) return false;
    for (int q = front_ + 1; q < last; ++q) {
        if ((atoms_[q] > 0 && atoms_[last] < 0) || (atoms_[q] < 0 && atoms_[last] > 0)) {
            return false;
        }
    }
    return true;
}

// The points the odometer reaches fall into cases by the first position after F that is above
// its lower bound (or none): a run that leaves that position p above its lower bound is
// reached only when the positions after p make up for every earlier run of the block, which
// bounds them from below (see SetDemand). Each case is searched with that bound, and
// with the best point found so far as a limit, so that the first point of all is kept.
void ExactSearch::FindFirstReached() {
    for (int pivot = -1; pivot <= n_ - 2; ++pivot) {
        if (pivot >= 0 && pivot <= front_) continue;
        if (SetUpCase(pivot)) Search(found_);
        if ((found_ && anyPoint_) || (meter_ && meter_->Exhausted())) return;
    }
}

// Sets the values each position may take in a case (pivot -1: every position between F and
// the last at its lower bound; -2: no case) and the ranges of every row. False when the case
// holds no point.
bool ExactSearch::SetUpCase(int pivot) {
    for (int q = 0; q < n_; ++q) {
        lower_[q] = CeilDiv(boxLower_[q], step_[q]) * step_[q];
        upper_[q] = FloorDiv(boxUpper_[q], step_[q]) * step_[q];
        if (lower_[q] > upper_[q]) return false;
    }
    std::array<bool, ExactMaxPositions> pinned{};
    auto pin = [&](int q, long long v) {
        if (v < lower_[q] || v > upper_[q] || v % step_[q] != 0) return false;
        lower_[q] = upper_[q] = v;
        pinned[q] = true;
        return true;
    };
    for (int q = 0; q < n_; ++q) {
        if (pin_[q] >= 0 && !pin(q, pin_[q])) return false;
    }
    if (pivot >= -1) {
        const int pinnedEnd = pivot < 0 ? n_ - 1 : pivot;
        for (int q = front_ + 1; q < pinnedEnd; ++q) {
            if (!pin(q, boxLower_[q])) return false;
        }
        if (pivot >= 0) {
            lower_[pivot] = std::max(lower_[pivot],
                                     CeilDiv(boxLower_[pivot] + 1, step_[pivot]) * step_[pivot]);
            if (lower_[pivot] > upper_[pivot]) return false;
        }
    }
    // A position left with one value is pinned too, so that the lattice of the others holds it.
    for (int q = 0; q < n_; ++q) pinned[q] = pinned[q] || lower_[q] == upper_[q];
    if (!UseLattice(pinned, lower_)) return false;
    if (pivot >= 0 && !SetDemand(pivot)) return false;
    rows_.resize(baseRows_);
    if (pivot >= 0) {
        for (const PositionValues& row : CaseRows(pivot)) rows_.push_back(row);
    }
    SumRanges();
    if (pivot < 0) return true;
    const std::size_t stride = static_cast<std::size_t>(n_) + 1;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        PositionValues negated{};
        for (int q = 0; q < n_; ++q) negated[q] = -rows_[r][q];
        least_[r * stride + front_ + 1] = LeastAfterFront(rows_[r]);
        greatest_[r * stride + front_ + 1] = -LeastAfterFront(negated);
        for (int q = front_; q >= 0; --q) {
            const long long a = rows_[r][q] * lower_[q];
            const long long b = rows_[r][q] * upper_[q];
            least_[r * stride + q] = least_[r * stride + q + 1] + std::min(a, b);
            greatest_[r * stride + q] = greatest_[r * stride + q + 1] + std::max(a, b);
        }
    }
    return true;
}

// The bound on the positions after F that the points of the case whose first raised position
// is pivot meet. With s the sign of the last atom total and a(q) = s * atoms at q (never below
// 0 here), the run of such a point is reached only when no earlier run of its block had a
// partial atom total of sign s; the run that keeps position pivot one lower and raises every
// later position before the last to its upper bound is such an earlier run unless
//     sum over q in (pivot, last) of a(q) x(q) + |atoms at last| x(last)
//         >= sum over q in (pivot, last) of a(q) upper(q) - a(pivot) + 1,
// the atom total of the point being zero. False when no values of the case meet it.
bool ExactSearch::SetDemand(int pivot) {
    const int last = n_ - 1;
    const long long sign = atoms_[last] > 0 ? 1 : -1;
    demand_ = PositionValues{};
    need_ = 1 - sign * atoms_[pivot];
    long long most = 0;
    for (int q = pivot + 1; q <= last; ++q) {
        demand_[q] = sign * atoms_[q];
        if (q < last) need_ += demand_[q] * boxUpper_[q];
        most += demand_[q] * upper_[q];
    }
    return most >= need_;
}

// Determinant of a k x k matrix (k at most 3) of 128-bit numbers.
__int128 Determinant(const __int128 m[3][3], int k) {
    if (k == 1) return m[0][0];
    if (k == 2) return m[0][0] * m[1][1] - m[0][1] * m[1][0];
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// The combination of the rows (at most four independent ones) that changes by nothing along
// each of rank - 1 directions, by cofactors. False when it is zero or too large.
bool ExactSearch::RowAlong(const std::vector<PositionValues>& directions,
                           PositionValues& row) const {
    const int r = static_cast<int>(rowBasis_.size());
    __int128 image[4][4] = {};  // image[k][t]: row t of the basis along direction k
    for (int k = 0; k < r - 1; ++k) {
        for (int t = 0; t < r; ++t) {
            for (int q = 0; q < n_; ++q) {
                image[k][t] += static_cast<__int128>(rowBasis_[t][q]) * directions[k][q];
            }
        }
    }
    __int128 alpha[4] = {};
    for (int t = 0; t < r; ++t) {
        __int128 minor[3][3] = {};
        for (int k = 0; k < r - 1; ++k) {
            for (int c = 0, col = 0; c < r; ++c) {
                if (c != t) minor[k][col++] = image[k][c];
            }
        }
        alpha[t] = (t % 2 == 0 ? 1 : -1) * Determinant(minor, r - 1);
        if (alpha[t] > DerivedLimit || alpha[t] < -DerivedLimit) return false;
    }
    bool zero = true;
    for (int q = 0; q < n_; ++q) {
        __int128 v = 0;
        for (int t = 0; t < r; ++t) v += alpha[t] * rowBasis_[t][q];
        const __int128 limit = static_cast<__int128>(DerivedLimit) << 20;
        if (v > limit || -v > limit) return false;
        row[q] = static_cast<long long>(v);
        zero = zero && v == 0;
    }
    if (zero) return false;
    // Divide by the common divisor before the size test.
    long long g = 0;
    for (int q = 0; q < n_; ++q) g = std::gcd(g, std::llabs(row[q]));
    for (int q = 0; q < n_; ++q) {
        row[q] /= g;
        if (row[q] > DerivedLimit || row[q] < -DerivedLimit) return false;
    }
    Normalise(row, n_);
    return true;
}

// The combinations that bound the positions before F best under the case's demand. The
// demand's plane meets the box in edges along which the last position and one other after the
// pivot change together so that the demand stays the same; the combinations that change by
// nothing along rank - 1 edges of the box or the plane, one of the plane at least, are added
// (with at most four independent rows, the plane's edges with the last position only).
const std::vector<PositionValues>& ExactSearch::CaseRows(int pivot) {
    std::vector<PositionValues>& made = caseRows_[pivot];
    const int r = static_cast<int>(rowBasis_.size());
    if (caseRowsMade_[pivot] || r < 2 || r > 4) return made;
    caseRowsMade_[pivot] = true;
    const int last = n_ - 1;
    std::vector<PositionValues> plane, edges;
    for (int i = pivot + 1; i < last; ++i) {
        if (demand_[i] <= 0) continue;
        PositionValues d{};
        d[i] = demand_[last];
        d[last] = -demand_[i];
        plane.push_back(d);
    }
    for (int k = 0; k < n_; ++k) {
        PositionValues e{};
        e[k] = 1;
        edges.push_back(e);
    }
    // Every set of rank - 1 directions with the plane's edges first.
    std::vector<PositionValues> all = plane;
    all.insert(all.end(), edges.begin(), edges.end());
    const int count = static_cast<int>(all.size());
    const int planeCount = static_cast<int>(plane.size());
    std::vector<int> pick(r - 1);
    std::vector<PositionValues> chosen(r - 1);
    auto consider = [&]() {
        if (!Spend(static_cast<long long>(r) * r * n_)) return;
        for (int k = 0; k < r - 1; ++k) chosen[k] = all[pick[k]];
        PositionValues row{};
        if (!RowAlong(chosen, row)) return;
        if (std::find(rows_.begin(), rows_.end(), row) == rows_.end() &&
            std::find(made.begin(), made.end(), row) == made.end()) {
            made.push_back(row);
        }
    };
    // pick[0] always on the plane; the others after it in the list.
    std::function<void(int, int)> choose = [&](int k, int from) {
        if (made.size() >= MaxCaseRows) return;
        if (k == r - 1) {
            consider();
            return;
        }
        for (int i = from; i < (k == 0 ? planeCount : count); ++i) {
            pick[k] = i;
            choose(k + 1, i + 1);
        }
    };
    choose(0, 0);
    return made;
}

// The least sum of row over the positions after F among the values of the case that meet the
// demand: the continuous problem (a fractional knapsack), rounded up, so that it never
// exceeds the sum of a point.
long long ExactSearch::LeastAfterFront(const PositionValues& row) const {
    const int last = n_ - 1;
    long long reach = 0;
    long long sum = 0;
    std::array<int, ExactMaxPositions> raise{};  // positions that can add to the demand
    int raiseCount = 0;
    for (int q = front_ + 1; q <= last; ++q) {
        const long long x = row[q] >= 0 ? lower_[q] : upper_[q];
        sum += row[q] * x;
        reach += demand_[q] * x;
        if (row[q] >= 0 && demand_[q] > 0 && upper_[q] > lower_[q]) raise[raiseCount++] = q;
    }
    if (reach >= need_) return sum;
    // Raise first the positions that cost least per unit of the demand.
    std::sort(raise.begin(), raise.begin() + raiseCount, [&](int a, int b) {
        return row[a] * demand_[b] < row[b] * demand_[a];
    });
    for (int k = 0; k < raiseCount; ++k) {
        const int q = raise[k];
        const long long gain = demand_[q] * (upper_[q] - lower_[q]);
        if (reach + gain >= need_) {
            const __int128 part = static_cast<__int128>(row[q]) * (need_ - reach);
            return sum + static_cast<long long>(part / demand_[q] + (part % demand_[q] != 0));
        }
        sum += row[q] * (upper_[q] - lower_[q]);
        reach += gain;
    }
    return sum;  // not reached: SetDemand has found the demand can be met
}

// The least and greatest sum of every row over the positions from q on, within the values.
void ExactSearch::SumRanges() {
    const std::size_t count = rows_.size();
    const std::size_t stride = static_cast<std::size_t>(n_) + 1;
    least_.resize(count * stride);
    greatest_.resize(count * stride);
    for (std::size_t r = 0; r < count; ++r) {
        least_[r * stride + n_] = 0;
        greatest_[r * stride + n_] = 0;
        for (int q = n_ - 1; q >= 0; --q) {
            const long long a = rows_[r][q] * lower_[q];
            const long long b = rows_[r][q] * upper_[q];
            least_[r * stride + q] = least_[r * stride + q + 1] + std::min(a, b);
            greatest_[r * stride + q] = greatest_[r * stride + q + 1] + std::max(a, b);
        }
    }
}

// Searches the values set up; bounded: only points before the best found so far count.
void ExactSearch::Search(bool bounded) {
    bounded = bounded && !anyPoint_;
    partial_.assign(rows_.size(), 0);
    hasCut_ = false;
    // Every row must be undone by all positions; then each position is bounded by the rows
    // that hold it.
    const std::size_t stride = static_cast<std::size_t>(n_) + 1;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        if (least_[r * stride] > 0 || greatest_[r * stride] < 0) return;
    }
    holders_.clear();
    for (int q = 0; q < n_; ++q) {
        holdersStart_[q] = static_cast<int>(holders_.size());
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            if (rows_[r][q] != 0) holders_.push_back(static_cast<int>(r));
        }
    }
    holdersStart_[n_] = static_cast<int>(holders_.size());
    if (Visit(0, false, bounded)) {
        best_ = x_;
        found_ = true;
    }
}

void ExactSearch::FindCut() {
    hasCut_ = false;
    const int last = n_ - 1;
    if (front_ > n_ - 3 || atoms_[last] == 0) return;
    const long long sign = atoms_[last] > 0 ? 1 : -1;
    long long partial = 0;
    for (int q = 0; q <= front_; ++q) partial += x_[q] * atoms_[q];
    partial *= sign;
    for (int q = front_ + 1; q <= n_ - 2; ++q) {
        const long long maxRest = cutRest_[q];
        const long long a = sign * atoms_[q];
        long long y = boxLower_[q];
        if (a > 0) {
            y = std::max(y, CeilDiv(-(partial + maxRest), a));
            if (y > boxUpper_[q]) return;
        } else if (partial + y * a + maxRest < 0) {
            return;
        }
        cut_[q] = y;
        partial += y * a;
    }
    hasCut_ = true;
}

// For FindCut: the greatest signed atom total of the positions after q up to the one before
// the last, within the box.
void ExactSearch::SumCutRest() {
    const int last = n_ - 1;
    const long long sign = atoms_[last] > 0 ? 1 : -1;
    long long rest = 0;
    for (int q = n_ - 2; q >= 0; --q) {
        cutRest_[q] = rest;
        const long long a = sign * atoms_[q];
        rest += std::max(boxLower_[q] * a, boxUpper_[q] * a);
    }
}

bool ExactSearch::Visit(int q, bool tight, bool bounded) {
    if (q == n_) return Spend(1) && !bounded;  // a point equal to the best is not before it
    if (!Spend(1 + holdersStart_[q + 1] - holdersStart_[q])) return false;
    if (cutting_ && q == front_ + 1 && q <= n_ - 2) {
        FindCut();
        tight = hasCut_;
    }
    if (q == n_ - 1 && tight) return false;  // the first cut run of the block itself

    // Positions front + 1 to n - 2 before the cut run's, in lexicographic order.
    const bool inSuffix = tight && q <= n_ - 2;
    long long low = lower_[q];
    long long high = upper_[q];
    if (inSuffix) high = std::min(high, cut_[q]);
    if (bounded) high = std::min(high, best_[q]);
    // Only the rows that hold position q can bound it: for the others the position before
    // already made sure that the open positions can undo them.
    const std::size_t stride = static_cast<std::size_t>(n_) + 1;
    const int* const first = holders_.data() + holdersStart_[q];
    const int* const last = holders_.data() + holdersStart_[q + 1];
    for (const int* h = first; h != last && low <= high; ++h) {
        const std::size_t r = static_cast<std::size_t>(*h);
        const long long w = rows_[r][q];
        const long long need = -partial_[r];
        const long long restLeast = least_[r * stride + q + 1];
        const long long restGreatest = greatest_[r * stride + q + 1];
        // w * x within [need - restGreatest, need - restLeast]; divide only where that cuts.
        const long long from = need - restGreatest;
        const long long to = need - restLeast;
        if (w > 0) {
            if (w * low < from) low = CeilDiv(from, w);
            if (w * high > to) high = FloorDiv(to, w);
        } else {
            if (w * low > to) low = CeilDiv(to, w);
            if (w * high < from) high = FloorDiv(from, w);
        }
    }
    if (low > high) return false;

    // The values the lattice allows: base plus any multiple of the pivot at a pivot position,
    // else base alone.
    const Lattice& lat = *lattice_;
    long long base = lat.offset[q];
    long long step = 1;
    int pivotVector = -1;
    if (lat.usable) {
        int next = 0;  // the first basis vector whose pivot is not before q
        while (next < lat.dim && lat.pivot[next] < q) {
            base += coef_[next] * lat.basis[next][q];
            ++next;
        }
        if (next < lat.dim && lat.pivot[next] == q) {
            pivotVector = next;
            step = lat.basis[next][q];
            low = base + CeilDiv(low - base, step) * step;
        } else if (base < low || base > high) {
            return false;
        } else {
            low = high = base;
        }
    }
    for (long long v = low; v <= high; v += step) {
        x_[q] = v;
        if (pivotVector >= 0) coef_[pivotVector] = (v - base) / step;
        for (const int* h = first; h != last; ++h) partial_[*h] += rows_[*h][q] * v;
        const bool found = Visit(q + 1, inSuffix && v == cut_[q], bounded && v == best_[q]);
        for (const int* h = first; h != last; ++h) partial_[*h] -= rows_[*h][q] * v;
        if (found) return true;
        if (meter_ && meter_->Exhausted()) return false;
    }
    return false;
}

}  // namespace balance
