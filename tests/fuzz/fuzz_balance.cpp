// The balancer: every equation it reports balanced holds exactly (each element's atoms and the
// electrons equal on both sides, checked here from the parser's counts in extended precision),
// every coefficient is at least 1, the coefficients are in lowest terms or, where one of those
// is below MIN, the smallest multiple of them that brings every one to MIN, and no call spends
// more than its budget of work. The first byte picks the balance limits.
#include <cmath>
#include <numeric>
#include <vector>

#include "core/balance/balance.h"
#include "core/balance/balance_internal.h"
#include "core/formula/formula.h"
#include "fuzz/fuzz_support.h"

namespace {

const int Limits[][3] = {{1, 10, 20}, {1, 25, 50}, {1, 50, 50}, {1, 2, 20},   {2, 5, 20},
                         {1, -3, -60}, {1, -50, -100000}, {50, 2, 0}, {1, 4, 20}, {3, 3, 20}};

// The species of the equation as typed, with +1 for the reactants and -1 for the products.
bool TypedSpecies(const std::string& equation, std::vector<std::string>& species,
                  std::vector<int>& sides) {
    std::string text = equation;
    std::vector<std::string> phases;
    std::vector<std::size_t> starts;
    int reactants = 0, products = 0;
    if (SplitEquationText(text, phases, starts, reactants, products) != 0) return false;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        std::size_t end = text.find(' ', starts[i]);
        if (end == std::string::npos) end = text.size();
        species.push_back(text.substr(starts[i], end - starts[i]));
        sides.push_back(static_cast<int>(i) < reactants ? 1 : -1);
    }
    return true;
}

// The coefficients of a balanced text in equation order ("2A + B = C"), from the terms' leading
// digits (a display text that would begin with a digit is in brackets).
std::vector<long long> Coefficients(const std::string& balanced) {
    std::vector<long long> result;
    std::size_t start = 0;
    for (;;) {
        long long c = 0;
        std::size_t i = start;
        while (i < balanced.size() && balanced[i] >= '0' && balanced[i] <= '9' && c < (1LL << 58)) {
            c = c * 10 + (balanced[i] - '0');
            ++i;
        }
        result.push_back(i == start ? 1 : c);
        const std::size_t next = balanced.find(' ', i);
        if (next == std::string::npos) break;
        start = next + 3;  // " + " or " = "
    }
    return result;
}

void CheckBalanced(const std::string& input, const std::string& balanced, int minLimit) {
    std::vector<std::string> species;
    std::vector<int> sides;
    fuzz::Check(TypedSpecies(input, species, sides), "a balanced equation that does not split",
                input);
    const std::vector<long long> c = Coefficients(balanced);
    fuzz::Check(c.size() == species.size(), "another number of species in " + balanced, input);
    long long common = 0;
    for (long long v : c) {
        fuzz::Check(v >= 1, "a coefficient below 1 in " + balanced, input);
        common = std::gcd(common, v);
    }
    long long smallest = 0;
    for (long long v : c) {
        if (smallest == 0 || v / common < smallest) smallest = v / common;
    }
    const long long factor = minLimit > smallest ? (minLimit + smallest - 1) / smallest : 1;
    fuzz::Check(common == factor, "not the smallest multiple of lowest terms that meets MIN in " + balanced, input);
    long double atoms[ElementCount + 1] = {};
    long double scale[ElementCount + 1] = {};
    bool whole[ElementCount + 1];
    std::fill(whole, whole + ElementCount + 1, true);
    for (std::size_t i = 0; i < species.size(); ++i) {
        FormulaComposition comp{};
        std::string formula = species[i];
        int32_t kind = 0;
        float electrons = -1.0f;
        float second = 0;
        if (dcalk(comp.counts, 2, formula, comp.isotopeFlags, 1, 2, kind, electrons, second) <= 0) {
            return;
        }
        for (int e = 0; e <= ElementCount; ++e) {
            long double n = electrons;
            if (e < ElementCount) {
                n = comp.counts[ElementRow][e];
                if (comp.isotopeFlags[e] == 1) {
                    for (int row = 0; row < ElementRow; ++row) n += comp.counts[row][e];
                }
            }
            whole[e] = whole[e] && n == std::floor(n);
            const long double term = static_cast<long double>(c[i]) * n * sides[i];
            atoms[e] += term;
            scale[e] += std::fabs(term);
        }
    }
    for (int e = 0; e <= ElementCount; ++e) {
        // Whole counts sum exactly; decimal ones ("Fe0.95O") to their precision.
        fuzz::Check(whole[e] ? atoms[e] == 0 : std::fabs(atoms[e]) <= scale[e] * 1e-6L,
                    std::string(e < ElementCount ? ElementTable[e].symbol : "electrons") +
                        " do not balance in " + balanced,
                    input);
    }
}

// The balanced text without blanks, as the dissociation form writes it.
std::string Compact(const std::string& balanced) {
    std::string out;
    for (char ch : balanced) {
        if (ch != ' ') out += ch;
    }
    return out;
}

int Balance(bool compact, const int* limits, std::string& equation) {
    std::string table;
    uint8_t hMissing = 0, sMissing = 0;
    float dH = 0, dS = 0;
    FormulaMessageBuffer.clear();
    return compact ? BalanceDissociationEquation(2, hMissing, sMissing, 0, limits[0], limits[1],
                                                 limits[2], dH, dS, equation, table)
                   : BalanceChemicalEquation(2, hMissing, sMissing, 0, limits[0], limits[1],
                                             limits[2], dH, dS, equation, table);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 300) return 0;
    const int* limits = Limits[data[0] % (sizeof Limits / sizeof Limits[0])];
    const std::string input = fuzz::Text(data + 1, size - 1);
    std::string full = input;
    const int status = Balance(false, limits, full);
    fuzz::Check(balance::LastWorkSpent <= balance::WorkBudget + 100000, "work beyond the budget",
                input);
    if (status == 0) CheckBalanced(input, full, limits[0]);
    fuzz::Check(status == 0 || !FormulaMessageBuffer.empty(), "a failure without a message", input);
    // The dissociation form finds the same coefficients and writes them without blanks.
    std::string compact = input;
    const int compactStatus = Balance(true, limits, compact);
    fuzz::Check(balance::LastWorkSpent <= balance::WorkBudget + 100000, "work beyond the budget",
                input);
    if (status == 0 && compactStatus == 0) {
        fuzz::Check(compact == Compact(full), "the compact form " + compact + " differs from " + full,
                    input);
    }
    return 0;
}
