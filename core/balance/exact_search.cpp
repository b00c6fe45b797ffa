// Why this gives the odometer's answer, with whole-number totals and every lower bound >= 1:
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
// The balancing combinations form a lattice; with an echelon basis of it they are visited in
// odometer order by choosing one basis coefficient per pivot position.
#include "core/balance/exact_search.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace balance {
namespace {

constexpr long long EntryLimit = 1LL << 31;
// Beyond this many balancing combinations in all ranges, each stage searches on its own.
constexpr std::size_t ListLimit = 4096;

long long FloorDiv(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}
long long CeilDiv(long long a, long long b) { return -FloorDiv(-a, b); }

// this = this - t * other, refusing entries beyond the limit.
bool SubtractMultiple(PositionValues& v, const PositionValues& other, long long t, int n) {
    for (int q = 0; q < n; ++q) {
        __int128 w = static_cast<__int128>(v[q]) - static_cast<__int128>(t) * other[q];
        if (w > EntryLimit || w < -EntryLimit) return false;
        v[q] = static_cast<long long>(w);
    }
    return true;
}

}  // namespace

bool ExactSearch::Prepare(int n, int front, const PositionValues& atoms,
                          const std::vector<PositionValues>& rows) {
    n_ = n;
    front_ = front;
    atoms_ = atoms;

    // Start from every integer combination and keep, row by row, those the row sends to zero.
    std::vector<PositionValues> basis(n, PositionValues{});
    for (int q = 0; q < n; ++q) basis[q][q] = 1;
    for (const PositionValues& row : rows) {
        std::vector<long long> value(basis.size());
        for (std::size_t j = 0; j < basis.size(); ++j) {
            __int128 v = 0;
            for (int q = 0; q < n; ++q) v += static_cast<__int128>(row[q]) * basis[j][q];
            if (v > EntryLimit || v < -EntryLimit) return false;
            value[j] = static_cast<long long>(v);
        }
        for (;;) {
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

    // Echelon form with positive pivots.
    dim_ = static_cast<int>(basis.size());
    int r = 0;
    for (int c = 0; c < n && r < dim_; ++c) {
        for (;;) {
            int m = -1;
            for (int i = r; i < dim_; ++i) {
                if (basis[i][c] != 0 && (m < 0 || std::llabs(basis[i][c]) < std::llabs(basis[m][c]))) {
                    m = i;
                }
            }
            if (m < 0) break;
            bool single = true;
            for (int i = r; i < dim_; ++i) {
                if (i == m || basis[i][c] == 0) continue;
                if (!SubtractMultiple(basis[i], basis[m], basis[i][c] / basis[m][c], n)) return false;
                single = false;
            }
            if (single) {
                std::swap(basis[r], basis[m]);
                if (basis[r][c] < 0) {
                    for (int q = 0; q < n; ++q) basis[r][q] = -basis[r][q];
                }
                pivot_[r] = c;
                basis_[r] = basis[r];
                ++r;
                break;
            }
        }
    }
    if (r != dim_) return false;
    for (int q = 0; q < n; ++q) {
        last_[q] = -1;
        for (int j = 0; j < dim_; ++j) {
            if (basis_[j][q] != 0) last_[q] = j;
        }
    }
    return true;
}

void ExactSearch::List(const PositionValues& lower, const PositionValues& upper) {
    listed_ = false;
    points_.clear();
    lower_ = lower;
    upper_ = upper;
    for (int q = 0; q < n_; ++q) {
        if (lower_[q] >= upper_[q] || last_[q] < 0) {
            listed_ = true;  // no balancing combination at all
            return;
        }
    }
    listing_ = true;
    Visit(0, false);
    listing_ = false;
    listed_ = points_.size() <= ListLimit;
}

bool ExactSearch::FindFirst(const PositionValues& lower, const PositionValues& upper,
                            PositionValues& found) {
    lower_ = lower;
    upper_ = upper;
    for (int q = 0; q < n_; ++q) {
        if (lower_[q] >= upper_[q]) return false;
    }
    if (listed_) {
        // The listed combinations in odometer order: the first one in range whose run is not
        // passed over.
        for (const PositionValues& p : points_) {
            bool inRange = true;
            for (int q = 0; q < n_ && inRange; ++q) inRange = p[q] >= lower_[q] && p[q] < upper_[q];
            if (!inRange) continue;
            x_ = p;
            FindCut();
            bool reached = !hasCut_;
            for (int q = front_ + 1; q <= n_ - 2 && !reached; ++q) {
                if (p[q] != cut_[q]) {
                    if (p[q] > cut_[q]) break;
                    reached = true;
                }
            }
            if (reached) {
                found = p;
                return true;
            }
        }
        return false;
    }
    for (int q = 0; q < n_; ++q) {
        if (last_[q] < 0) return false;  // the position is 0 in every balancing combination
    }
    hasCut_ = false;
    if (!Visit(0, false)) return false;
    found = x_;
    return true;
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
        long long maxRest = 0;
        for (int i = q + 1; i <= n_ - 2; ++i) {
            const long long a = sign * atoms_[i];
            maxRest += std::max(lower_[i] * a, (upper_[i] - 1) * a);
        }
        const long long a = sign * atoms_[q];
        long long y = lower_[q];
        if (a > 0) {
            y = std::max(y, CeilDiv(-(partial + maxRest), a));
            if (y > upper_[q] - 1) return;
        } else if (partial + y * a + maxRest < 0) {
            return;
        }
        cut_[q] = y;
        partial += y * a;
    }
    hasCut_ = true;
}

bool ExactSearch::Visit(int q, bool tight) {
    if (q == n_) {
        if (!listing_) return true;
        points_.push_back(x_);
        return points_.size() > ListLimit;  // too many: stop listing
    }
    if (!listing_ && q == front_ + 1 && q <= n_ - 2) {
        FindCut();
        tight = hasCut_;
    }
    if (q == n_ - 1 && tight) return false;  // the first cut run of the block itself

    int next = 0;  // the first basis vector whose pivot is not before q
    long long base = 0;
    while (next < dim_ && pivot_[next] < q) {
        base += coef_[next] * basis_[next][q];
        ++next;
    }
    const bool inSuffix = tight && q <= n_ - 2;
    if (next < dim_ && pivot_[next] == q) {
        // The coefficient of this pivot fixes every position that no later basis vector
        // touches; each of them must stay within its range.
        long long cmin = LLONG_MIN / 4;
        long long cmax = LLONG_MAX / 4;
        for (int p = q; p < n_; ++p) {
            if (last_[p] != next) continue;
            long long known = 0;
            for (int j = 0; j < next; ++j) known += coef_[j] * basis_[j][p];
            long long high = upper_[p] - 1;
            if (p == q && inSuffix) high = std::min(high, cut_[q]);
            const long long b = basis_[next][p];
            if (b > 0) {
                cmin = std::max(cmin, CeilDiv(lower_[p] - known, b));
                cmax = std::min(cmax, FloorDiv(high - known, b));
            } else {
                cmin = std::max(cmin, CeilDiv(high - known, b));
                cmax = std::min(cmax, FloorDiv(lower_[p] - known, b));
            }
        }
        const long long piv = basis_[next][q];
        for (long long c = cmin; c <= cmax; ++c) {
            coef_[next] = c;
            x_[q] = base + c * piv;
            if (Visit(q + 1, inSuffix && x_[q] == cut_[q])) return true;
        }
        return false;
    }
    if (base < lower_[q] || base >= upper_[q]) return false;
    if (inSuffix && base > cut_[q]) return false;
    x_[q] = base;
    return Visit(q + 1, inSuffix && base == cut_[q]);
}

}  // namespace balance
