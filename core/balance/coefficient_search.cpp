// The coefficient search. Species that share an element with exactly one other species are
// joined into groups with fixed ratios; whole-number multipliers of the groups are then tried in
// a staged order (small multipliers first) until every element and the electrons balance.
// The atom total of a trial is tested first; only when it is exactly zero are the elements
// tested one by one, and runs whose atom total moves away from zero are cut short.
// Everything is whole numbers (the counts at the scale of MakeWholeCounts): the ratios of a
// group are fractions, its totals exact sums, and a trial's sums are formed in 128 bits.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "core/balance/balance_internal.h"
#include "core/balance/exact_search.h"
#include "core/formula/formula.h"

namespace balance {
namespace {

constexpr int MaxPositions = 8;
constexpr long long Sentinel = 32767;  // a multiplier set to this ends its run at once
// Magnitudes the search's numbers stay within, so that a trial's sums fit 128 bits and a
// species' coefficient (multiplier times member coefficient) 63 bits.
constexpr long long MemberLimit = 1LL << 30;  // a member coefficient
constexpr long long TotalLimit = 1LL << 60;   // a group's total of an element, electrons, atoms
constexpr long long ReasonLimit = 1LL << 20;  // numbers the reasoning search takes
constexpr long long TrialWork = 4;            // a trial with its carries: about four points of reasoning

using Wide = __int128;

bool Within(Wide v, long long limit) { return v <= limit && v >= -limit; }

// The positions of one search, each holding one group.
struct Search {
    int n = 0;                       // groups = positions
    int front = 0;                   // F: positions of the less numerous sign class
    int groupAt[MaxPositions] = {};  // group at each position
    long long atoms[MaxPositions] = {};  // S at each position
    long long testTotal[MaxPositions] = {};
    long long electronTotal[MaxPositions] = {};
    int unionCount = 0;
    long long totals[MaxPositions][ElementCount] = {};  // by position, indexed like the union
    long long lower[MaxPositions] = {};
    long long upper[MaxPositions] = {};  // exclusive
    long long trial[MaxPositions] = {};
    Wide partial = 0;  // P
    // prefix[q]: the atom total of positions 0 to q-1, summed in position order; prefix[n-1]
    // is P. Kept up to date from the lowest position the odometer changed.
    Wide prefix[MaxPositions] = {};
    Wide lastQuick = 0;                   // L
    long long result[MaxPositions] = {};  // by group
    bool solved = false;
    WorkMeter* meter = nullptr;

    // A multiplier that makes the odometer carry at its next step.
    long long Stop(int q) const { return std::max(Sentinel, upper[q] - 1); }
};

// Tests the current trial multipliers (one combination); may set multipliers to end a run or
// the stage, and records the first combination that balances.
inline void TestCoefficientTrial(Search& s) {
    const int last = s.n - 1;
    long long* T = s.trial;
    Wide d;
    if (T[last] == s.lower[last]) {
        const Wide p = s.prefix[last];
        s.partial = p;
        const long long sl = s.atoms[last];
        d = p + static_cast<Wide>(T[last]) * sl;
        // A larger last multiplier can only move the atom total further from zero.
        if ((p <= 0 && sl < 0) || (p >= 0 && sl > 0)) {
            for (int q = s.front + 1; q <= last; ++q) T[q] = s.Stop(q);
        }
    } else {
        d = static_cast<Wide>(T[last]) * s.atoms[last] + s.partial;
        // The atom total has passed zero: nothing further in this run can balance.
        if ((s.lastQuick >= 0 && d < 0) || (s.lastQuick <= 0 && d > 0)) T[last] = s.Stop(last);
    }
    if (d == 0) {
        Wide test = 0;
        for (int q = 0; q <= last; ++q) test += static_cast<Wide>(T[q]) * s.testTotal[q];
        if (test == 0) {
            bool balanced = true;
            for (int u = 0; u < s.unionCount && balanced; ++u) {
                Wide sum = 0;
                for (int q = 0; q <= last; ++q) sum += static_cast<Wide>(T[q]) * s.totals[q][u];
                balanced = sum == 0;
            }
            if (balanced) {
                Wide e = 0;
                for (int q = 0; q <= last; ++q) e += static_cast<Wide>(T[q]) * s.electronTotal[q];
                if (e == 0) {
                    for (int q = 0; q <= last; ++q) s.result[s.groupAt[q]] = T[q];
                    for (int q = 0; q <= last; ++q) T[q] = s.Stop(q);
                    s.solved = true;
                }
            }
        }
    }
    s.lastQuick = d;
}

// Visits every combination of the current ranges, the last position fastest, while the work
// lasts.
void RunStage(Search& s) {
    const int n = s.n;
    for (int q = 0; q < n; ++q) {
        if (s.lower[q] >= s.upper[q]) return;  // an empty range has no combination
        s.trial[q] = s.lower[q];
    }
    int changed = 0;  // the lowest position changed since the prefix sums were made
    for (;;) {
        if (!s.meter->Spend(TrialWork)) return;
        for (int q = changed; q < n - 1; ++q) {
            s.prefix[q + 1] = s.prefix[q] + static_cast<Wide>(s.trial[q]) * s.atoms[q];
        }
        TestCoefficientTrial(s);
        int q = n - 1;
        ++s.trial[q];
        while (s.trial[q] >= s.upper[q]) {
            if (q == 0) return;
            s.trial[q] = s.lower[q];
            --q;
            ++s.trial[q];
        }
        changed = q;
    }
}

// The rows every balancing combination sends to zero (one per element and the electrons) and
// the atom totals the odometer's sign test reads. The exact search gives the odometer's answer
// when every multiplier tried is at least 1 (both test for zero exactly). False when the
// limits or the numbers lie beyond what it takes.
bool PrepareExactSearch(const Search& s, long long mn, long long md, long long mx,
                        ExactSearch& exact) {
    if (mn < 1 || md < 2 || mx > 100000) return false;
    std::vector<PositionValues> rows;
    PositionValues row{};
    for (int u = 0; u < s.unionCount; ++u) {
        for (int q = 0; q < s.n; ++q) row[q] = s.totals[q][u];
        rows.push_back(row);
    }
    for (int q = 0; q < s.n; ++q) row[q] = s.electronTotal[q];
    rows.push_back(row);
    PositionValues atoms{};
    for (int q = 0; q < s.n; ++q) {
        if (!Within(s.atoms[q], ReasonLimit)) return false;
        atoms[q] = s.atoms[q];
    }
    exact.SetMeter(s.meter);
    if (!exact.Prepare(s.n, rows)) return false;
    exact.FollowOdometer(s.front, atoms);
    return true;
}

struct Group {
    std::vector<int> members;  // species indexes (processing order)
    // The ratio of each member to the leader as a fraction, same order.
    std::vector<long long> numerator, denominator;
    std::vector<long long> memberCoef;  // same order
    long long totals[ElementCount] = {};
    long long electrons = 0;
    int listCount = 0;
    int16_t list[ElementCount] = {};
    long long atoms = 0;
};

// Joins species into groups: a species joins the group of a leader through an element that
// only the two of them (among the leader and the species after it) hold. Groups are in the
// order of their leaders.
std::vector<Group> FormGroups(const std::vector<Species>& sp) {
    const int count = static_cast<int>(sp.size());
    std::vector<Group> groups;
    std::vector<bool> grouped(count, false);
    bool used[ElementCount] = {};
    for (int k = 0; k < count; ++k) {
        if (grouped[k]) continue;
        Group& g = groups.emplace_back();
        g.members.push_back(k);
        g.numerator.push_back(1);
        g.denominator.push_back(1);
        grouped[k] = true;
        for (int i = 0; i < sp[k].elementCount; ++i) {
            const int e = sp[k].elements[i];
            if (used[e]) continue;
            int holders = 0;
            int lastHolder = -1;
            for (int j = k + 1; j < count; ++j) {
                if (sp[j].wholeCounts[e] != 0) {
                    ++holders;
                    lastHolder = j;
                }
            }
            if (holders == 1 && !grouped[lastHolder]) {
                g.members.push_back(lastHolder);
                g.numerator.push_back(sp[k].wholeCounts[e]);
                g.denominator.push_back(sp[lastHolder].wholeCounts[e]);
                grouped[lastHolder] = true;
            }
            used[e] = true;
        }
    }
    return groups;
}

// Puts a group's members in processing order, scales their ratios to the lowest whole member
// coefficients (the leader's is the common denominator of the ratios, each member's its ratio
// times that) and sums the group's totals: elements (plus on the first side, minus on the
// second), electrons, the element list and the atom total. False when a number outgrows its
// limit.
bool ScaleGroup(Group& g, const std::vector<Species>& sp) {
    const std::size_t size = g.members.size();
    std::vector<std::size_t> order(size);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&g](std::size_t a, std::size_t b) { return g.members[a] < g.members[b]; });
    Group sorted;
    for (std::size_t i : order) {
        sorted.members.push_back(g.members[i]);
        sorted.numerator.push_back(g.numerator[i]);
        sorted.denominator.push_back(g.denominator[i]);
    }
    g.members = sorted.members;
    g.numerator = sorted.numerator;
    g.denominator = sorted.denominator;

    long long common = 1;  // the least common denominator
    for (std::size_t i = 0; i < size; ++i) {
        long long& num = g.numerator[i];
        long long& den = g.denominator[i];
        const long long f = std::gcd(num, den);
        num /= f;
        den /= f;
        if (den < 0) {
            num = -num;
            den = -den;
        }
        const Wide next = static_cast<Wide>(common / std::gcd(common, den)) * den;
        if (!Within(next, MemberLimit)) return false;
        common = static_cast<long long>(next);
    }
    long long divisor = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const Wide c = static_cast<Wide>(g.numerator[i]) * (common / g.denominator[i]);
        if (!Within(c, MemberLimit)) return false;
        g.memberCoef.push_back(static_cast<long long>(c));
        divisor = std::gcd(divisor, static_cast<long long>(c));
    }
    for (long long& c : g.memberCoef) c /= divisor;

    Wide totals[ElementCount] = {};
    Wide electrons = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const Species& m = sp[g.members[i]];
        const Wide c = g.memberCoef[i];
        const int sign = m.firstSide ? 1 : -1;
        for (int j = 0; j < m.elementCount; ++j) {
            const int e = m.elements[j];
            totals[e] += c * m.wholeCounts[e] * sign;
        }
        electrons += c * m.wholeElectrons;
    }
    Wide atoms = 0;
    for (int e = 0; e < ElementCount; ++e) {
        if (!Within(totals[e], TotalLimit)) return false;
        g.totals[e] = static_cast<long long>(totals[e]);
        if (totals[e] != 0) {
            g.list[g.listCount++] = static_cast<int16_t>(e);
            atoms += totals[e];
        }
    }
    if (!Within(electrons, TotalLimit) || !Within(atoms, TotalLimit)) return false;
    g.electrons = static_cast<long long>(electrons);
    g.atoms = static_cast<long long>(atoms);
    return true;
}

// The test element: the heaviest element of the last group that has any (hydrogen when none).
int TestElement(const std::vector<Group>& groups) {
    for (auto g = groups.rbegin(); g != groups.rend(); ++g) {
        if (g->listCount > 0) return g->list[g->listCount - 1];
    }
    return 0;
}

// Places the groups: the less numerous sign class of atom totals in front (the negative one on
// a tie), the front position of smallest magnitude last in front, the back position of largest
// magnitude next to last; then the totals by position.
void PlacePositions(Search& s, const std::vector<Group>& groups, const Work& work,
                    int testElement) {
    const int n = static_cast<int>(groups.size());
    s.n = n;
    s.unionCount = work.unionCount;
    int nonNegative = 0;
    for (const Group& g : groups) nonNegative += g.atoms >= 0 ? 1 : 0;
    const bool frontNegative = n - nonNegative <= nonNegative;
    int next = 0;
    int back = n - 1;
    for (int g = 0; g < n; ++g) {
        if ((groups[g].atoms < 0) == frontNegative) {
            s.groupAt[next++] = g;
        } else {
            s.groupAt[back--] = g;
        }
    }
    s.front = next;
    for (int q = 0; q < n; ++q) s.atoms[q] = groups[s.groupAt[q]].atoms;
    auto swapPositions = [&s](int a, int b) {
        std::swap(s.groupAt[a], s.groupAt[b]);
        std::swap(s.atoms[a], s.atoms[b]);
    };
    const int F = s.front;
    for (int u = 0; u <= F - 2; ++u) {
        if (std::llabs(s.atoms[u]) < std::llabs(s.atoms[F - 1])) swapPositions(u, F - 1);
    }
    if (n >= 2) {
        for (int u = F; u <= n - 1; ++u) {
            if (u == n - 2) continue;
            if (std::llabs(s.atoms[u]) > std::llabs(s.atoms[n - 2])) swapPositions(u, n - 2);
        }
    }
    for (int q = 0; q < n; ++q) {
        const Group& g = groups[s.groupAt[q]];
        s.testTotal[q] = g.totals[testElement];
        s.electronTotal[q] = g.electrons;
        for (int u = 0; u < work.unionCount; ++u) s.totals[q][u] = g.totals[work.elementUnion[u]];
    }
}

// The multiplier ranges' bounds MIN, MID and MAX as the search uses them.
struct Limits {
    long long mn, md, mx;
};

// MAX is MID + 1, unless a negative MAX asks for a trial budget of about -MAX trials spread
// over the n positions (a negative MID then caps every multiplier at MIN - MID - 1).
Limits SearchLimits(int minLimit, int midLimit, int maxLimit, int n) {
    Limits l{minLimit, midLimit, maxLimit};
    if (l.mx < 0) {
        l.mx = static_cast<long long>(
            std::trunc(std::pow(static_cast<double>(-l.mx), 1.0 / n) + static_cast<double>(l.mn)));
        if (-l.md < l.mx) l.mx = l.mn - l.md;
        l.md = l.mx - 1;
    } else {
        l.mx = l.md + 1;
    }
    return l;
}

// Sets the ranges of one stage: position 0 in [MIN, MID) and the others in [MIN, MID) or
// [MID-1, MAX) by the range bits, in binary counting order; once position 0 would reach MAX,
// the last stage: position 0 in [MID, MAX), the others in [MIN, MAX). True for the last stage.
bool SetStageRanges(Search& s, const Limits& l, long long stage, unsigned& bits) {
    for (int p = 7; p >= 0; --p) {
        const int q = s.n - 1 - p;
        if (q >= 0) {
            const bool high = (bits >> p) & 1u;
            s.lower[q] = high ? l.md - 1 : l.mn;
            s.upper[q] = high ? l.mx : l.md;
        }
        if (stage % (1LL << p) == 0) bits ^= 1u << p;
    }
    if (s.upper[0] != l.mx) return false;
    s.lower[0] = l.md;
    s.upper[0] = l.mx;
    for (int q = 1; q < s.n; ++q) {
        s.lower[q] = l.mn;
        s.upper[q] = l.mx;
    }
    return true;
}

// One stage by reasoning instead of trial by trial.
void FindInStage(Search& s, ExactSearch& exact) {
    PositionValues lower{}, upper{}, found{};
    for (int q = 0; q < s.n; ++q) {
        lower[q] = s.lower[q];
        upper[q] = s.upper[q] - 1;
    }
    if (exact.FindFirst(lower, upper, found, true)) {
        for (int q = 0; q < s.n; ++q) s.result[s.groupAt[q]] = found[q];
        s.solved = true;
    }
}

// True when some combination within the ranges of all stages balances.
bool AnyCombinationBalances(const Search& s, const Limits& l, ExactSearch& exact) {
    PositionValues lowest{}, highest{}, found{};
    for (int q = 0; q < s.n; ++q) {
        lowest[q] = std::min(l.mn, l.md - 1);
        highest[q] = l.mx - 1;
    }
    return exact.FindFirst(lowest, highest, found, false, true);
}

// The positions between F and the last, whose ranges decide which runs are cut; a stage's
// pattern is their range bits (bit k for position n - 2 - k), bits 1 to RunCount of the stage
// number less one.
int RunCount(const Search& s) { return std::max(0, s.n - 2 - s.front); }
unsigned RunPattern(const Search& s, long long stage) {
    return static_cast<unsigned>((stage - 1) >> 1) & ((1u << RunCount(s)) - 1u);
}

// For each pattern, whether some stage before the last with that pattern reaches a balancing
// combination. The stages of one pattern differ only in the ranges of the other positions,
// which do not decide which runs are cut, so one search over the union of their ranges
// answers for all of them.
std::vector<bool> PatternsThatMayFind(const Search& s, const Limits& l, ExactSearch& exact) {
    const int runs = RunCount(s);
    std::vector<bool> may(std::size_t{1} << runs, false);
    for (unsigned pattern = 0; pattern < may.size(); ++pattern) {
        PositionValues lower{}, upper{}, found{};
        for (int q = 0; q < s.n; ++q) {
            lower[q] = std::min(l.mn, l.md - 1);
            upper[q] = l.mx - 1;
        }
        lower[0] = l.mn;
        upper[0] = l.md - 1;
        for (int k = 0; k < runs; ++k) {
            const int q = s.n - 2 - k;
            const bool high = (pattern >> k) & 1u;
            lower[q] = high ? l.md - 1 : l.mn;
            upper[q] = high ? l.mx - 1 : l.md - 1;
        }
        may[pattern] = exact.FindFirst(lower, upper, found, true, true);
    }
    return may;
}

// Runs the stages until one finds a solution or the last has run.
void RunStages(Search& s, const Limits& l) {
    ExactSearch exactSearch;
    const bool exact = UseExactSearch && PrepareExactSearch(s, l.mn, l.md, l.mx, exactSearch);
    if (exact && !AnyCombinationBalances(s, l, exactSearch)) return;
    std::vector<bool> patternMayFind;
    if (exact) patternMayFind = PatternsThatMayFind(s, l, exactSearch);
    unsigned bits = 0;
    for (long long stage = 1;; ++stage) {
        const bool lastStage = SetStageRanges(s, l, stage, bits);
        if (!exact) {
            RunStage(s);
        } else if (lastStage || patternMayFind[RunPattern(s, stage)]) {
            FindInStage(s, exactSearch);
        }
        if (s.solved || lastStage || s.meter->Exhausted()) break;
    }
}

}  // namespace

bool UseExactSearch = true;

BalanceStatus SearchCoefficients(Work& work, int maxGroups, int minLimit, int midLimit,
                                 int maxLimit) {
    std::vector<Group> groups = FormGroups(work.species);
    const int n = static_cast<int>(groups.size());
    if (n > maxGroups) return Fail(BalanceTooManyGroups, TooManyGroupsMessage);
    bool scaled = true;
    for (Group& g : groups) scaled = scaled && ScaleGroup(g, work.species);
    const Limits limits = SearchLimits(minLimit, midLimit, maxLimit, n);

    // Groups whose numbers outgrow the search's leave the species' own coefficients.
    Search s;
    s.meter = &work.meter;
    if (scaled) {
        PlacePositions(s, groups, work, TestElement(groups));
        RunStages(s, limits);
    }
    if (work.meter.Exhausted()) return Fail(BalanceWorkLimit, WorkLimitMessage);

    bool found = s.solved;
    for (int g = 0; g < n && found; ++g) found = s.result[g] >= 1;
    if (!found) {
        if (FindSpeciesCoefficients(work, limits.mn, limits.mx - 1)) return BalanceOk;
        if (work.meter.Exhausted()) return Fail(BalanceWorkLimit, WorkLimitMessage);
        return Fail(BalanceNoSolution, NoSolutionMessage);
    }
    work.coefficients.assign(work.species.size(), 0);
    for (int g = 0; g < n; ++g) {
        for (std::size_t i = 0; i < groups[g].members.size(); ++i) {
            const Wide c = static_cast<Wide>(s.result[g]) * groups[g].memberCoef[i];
            if (!Within(c, TotalLimit)) return Fail(BalanceNoSolution, NoSolutionMessage);
            work.coefficients[groups[g].members[i]] = static_cast<long long>(c);
        }
    }
    return BalanceOk;
}

}  // namespace balance
