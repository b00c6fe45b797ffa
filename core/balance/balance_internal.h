// The balancer's working data, shared by its phases: species, coefficient search and output.
// Not part of the module's contract.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/balance/balance.h"
#include "core/elements/elements.h"

namespace balance {

// The messages (FormatFormulaError codes) the balancer leaves with its statuses.
enum BalanceMessage : uint8_t {
    SeveralArrowsMessage = 1,
    MissingEquationMessage = 11,
    EquationErrorMessage = 14,
    FormulaErrorMessage = 15,
    ParsedTooLongMessage = 16,
    TypedTooLongMessage = 17,
    ResultTooLongMessage = 18,
    MissingElementMessage = 26,
    NoSolutionMessage = 27,
    WorkLimitMessage = 28,
    TooManySpeciesMessage = 31,
    TooManyGroupsMessage = 32,
    BracketMessage = 50,
    AfterPhaseMarkMessage = 52,
};

// Leaves the message with its argument in FormulaMessageBuffer and answers status.
BalanceStatus Fail(BalanceStatus status, BalanceMessage message,
                   const std::string& argument = std::string());

// "No amount given": the largest finite single-precision value.
constexpr float NoAmount = 3.4028235e38f;

// One species, in processing order.
struct Species {
    std::string text;     // as typed, without the phase mark
    std::string display;  // the text without its amount prefix, as the output shows it
    std::string phase;    // "", "(g)", "(l)", "(s)" or "(aq)"
    int equationIndex = 0;
    bool product = false;     // right of the '>'
    bool firstSide = true;    // on the first processing side
    int kind = 0;             // 0 plain or moles, 1 grams, 2 comma form
    float amount = 0;         // A, mol (NoAmount when not given)
    float mass = 0;           // W, g
    float molarMass = 0;      // M, g/mol
    float electrons = 0;      // signed: negative on the second processing side
    float counts[ElementCount] = {};
    int elementCount = 0;     // the non-zero counts in ascending element order
    int16_t elements[ElementCount] = {};
    // The counts and electrons as whole numbers: times Work::countScale (MakeWholeCounts).
    long long wholeCounts[ElementCount] = {};
    long long wholeElectrons = 0;  // signed like electrons
};

// The work one balancing call may spend: trials of the search, points its reasoning visits,
// steps of its arithmetic. Past the limit the search stops and the call fails with
// BalanceWorkLimit. The limit lies far above what any equation takes within the limits the
// settings file accepts (about a millisecond at most), and runs out in about 0.1 s.
constexpr long long WorkBudget = 20'000'000;

struct WorkMeter {
    long long spent = 0;
    // Counts units of work; false once the limit is passed (and from then on).
    bool Spend(long long units) {
        spent += units;
        return spent <= WorkBudget;
    }
    bool Exhausted() const { return spent > WorkBudget; }
};

// Everything one balancing call works on.
struct Work {
    std::vector<Species> species;  // processing order
    int unionCount = 0;            // elements of any species, in order of first occurrence
    int16_t elementUnion[ElementCount] = {};
    bool leadingNumber = false;    // some species text begins with a digit or '.'
    bool amountPrefix = false;     // some species had an amount prefix removed
    int reference = 0;             // the species with the smallest given amount
    long long countScale = 1;      // 10^k that makes every count and electron count whole
    std::vector<long long> coefficients;  // per species (processing order), after the search
    WorkMeter meter;
};

// The work spent by the last balancing call (tests and benchmarks read it).
extern long long LastWorkSpent;

// The counts and electrons of every species as whole numbers at one common scale 10^k (k from
// 0 to 4, the smallest that serves: "Fe0.95O" counts hundredths). False when some value is no
// decimal of at most four places, or is too large for its single-precision value to be exact
// (2^24 and beyond): such an equation cannot be balanced exactly.
bool MakeWholeCounts(Work& work);

// The search reasons about whole-number totals instead of visiting every trial (same answer);
// tests switch it off to compare the two.
extern bool UseExactSearch;

// Searches the coefficients (groups of at most maxGroups) in whole numbers (MakeWholeCounts
// first). Answers BalanceOk with work.coefficients filled, BalanceTooManyGroups,
// BalanceNoSolution, or BalanceWorkLimit when the search ran out of work.
BalanceStatus SearchCoefficients(Work& work, int maxGroups, int minLimit, int midLimit,
                                 int maxLimit);

// The coefficients of the species themselves, each within [lowest, highest], for when the
// search finds none: the smallest largest coefficient, and of those solutions the first in
// processing order. True with work.coefficients filled; false when there is none (or the
// numbers are too large, or the work ran out).
bool FindSpeciesCoefficients(Work& work, long long lowest, long long highest);

// The exact check of the coefficients found: every one at least 1, and every element's atoms
// and the electrons equal on both sides in whole numbers. Divides them by their common factor,
// so that the equation is written in lowest whole numbers, and where one of those is below
// minLimit multiplies them by the smallest whole number that brings every one to at least
// minLimit. False when they do not balance.
bool CheckAndReduce(Work& work, int minLimit);

}  // namespace balance
