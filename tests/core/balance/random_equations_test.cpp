// The balancer over random equations: every balance it reports holds exactly in whole numbers,
// and an equation with a solution within the limits is never reported unsolvable (checked
// against a reference that tries every combination); the search that reasons answers as the
// trial-by-trial search does.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/balance/balance.h"
#include "core/balance/balance_internal.h"
#include "core/formula/formula.h"
#include "settings/settings.h"

namespace {

const char* const Symbols[] = {"H", "C", "N", "O", "Na", "Mg", "S", "Cl", "Ca", "Fe", "Zn", "Ag"};
constexpr int SymbolCount = sizeof Symbols / sizeof Symbols[0];

struct Attempt {
    int status = -1;
    std::string equation;
};

Attempt TryBalance(const std::string& equation, int mn, int md, int mx) {
    Attempt o;
    o.equation = equation;
    std::string table;
    uint8_t hMissing = 0;
    uint8_t sMissing = 0;
    float dH = 0;
    float dS = 0;
    o.status = BalanceChemicalEquation(2, hMissing, sMissing, 0, mn, md, mx, dH, dS, o.equation,
                                       table);
    return o;
}

// Atoms per element (atomic number - 1) and, under -1, the electrons of one formula unit, as
// whole numbers; empty when the formula does not read or holds a fraction.
std::map<int, long long> Composition(std::string formula) {
    FormulaComposition c{};
    int32_t kind = 0;
    float charge = -1.0f;
    float second = 0;
    std::map<int, long long> atoms;
    if (dcalk(c.counts, 2, formula, c.isotopeFlags, 1, 2, kind, charge, second) <= 0) return {};
    for (int e = 0; e < ElementCount; ++e) {
        const float n = c.counts[ElementRow][e];
        if (n == 0) continue;
        if (n != static_cast<float>(static_cast<long long>(n))) return {};
        atoms[e] = static_cast<long long>(n);
    }
    atoms[-1] = static_cast<long long>(charge);
    return atoms;
}

// True when the balanced text ("2A + B = C") holds every element and the electrons exactly,
// every coefficient at least 1.
bool HoldsExactly(const std::string& balanced) {
    std::map<int, long long> total;
    int side = 1;
    std::size_t start = 0;
    while (start < balanced.size()) {
        std::size_t end = balanced.find(' ', start);
        if (end == std::string::npos) end = balanced.size();
        const std::string term = balanced.substr(start, end - start);
        start = end + 1;
        if (term == "+") continue;
        if (term == "=") {
            side = -1;
            continue;
        }
        std::size_t digits = 0;
        while (digits < term.size() && term[digits] >= '0' && term[digits] <= '9') ++digits;
        const long long coefficient = digits == 0 ? 1 : std::stoll(term.substr(0, digits));
        const std::map<int, long long> atoms = Composition(term.substr(digits));
        if (coefficient < 1 || atoms.empty()) return false;
        for (const auto& [element, count] : atoms) total[element] += side * coefficient * count;
    }
    if (side != -1) return false;
    for (const auto& [element, sum] : total) {
        if (sum != 0) return false;
    }
    return true;
}

// A species of up to three parts of one to four atoms from the chosen elements; with halves,
// some counts end in ".5".
std::string RandomSpecies(std::mt19937& rng, const std::vector<int>& elements,
                          bool halves = false) {
    std::string s;
    const int parts = 1 + static_cast<int>(rng() % 3);
    for (int p = 0; p < parts; ++p) {
        s += Symbols[elements[rng() % elements.size()]];
        const int count = 1 + static_cast<int>(rng() % 4);
        if (count > 1) s += std::to_string(count);
        if (halves && rng() % 8 == 0) s += count > 1 ? ".5" : "0.5";
    }
    return s;
}

std::vector<int> RandomElements(std::mt19937& rng, int most) {
    std::vector<int> elements;
    const int count = 1 + static_cast<int>(rng() % most);
    for (int i = 0; i < count; ++i) elements.push_back(static_cast<int>(rng() % SymbolCount));
    return elements;
}

// An equation that balances with coefficients of at most 3: random reactants and products, the
// last product made of what the others leave (empty when they leave nothing).
std::string SolvableEquation(std::mt19937& rng) {
    const std::vector<int> elements = RandomElements(rng, 5);
    std::map<int, long long> left;  // atoms the reactants bring, less those of the products
    std::string text;
    const int reactants = 1 + static_cast<int>(rng() % 5);
    for (int r = 0; r < reactants; ++r) {
        const std::string s = RandomSpecies(rng, elements);
        const long long c = 1 + rng() % 3;
        for (const auto& [e, n] : Composition(s)) {
            if (e >= 0) left[e] += c * n;
        }
        text += (r > 0 ? "+" : "") + s;
    }
    text += ">";
    const int products = static_cast<int>(rng() % 4);
    for (int p = 0; p < products; ++p) {
        const std::string s = RandomSpecies(rng, elements);
        const long long c = 1 + rng() % 3;
        bool fits = true;
        const std::map<int, long long> atoms = Composition(s);
        for (const auto& [e, n] : atoms) fits = fits && (e < 0 || left[e] >= c * n);
        if (!fits) continue;
        for (const auto& [e, n] : atoms) {
            if (e >= 0) left[e] -= c * n;
        }
        text += s + "+";
    }
    std::string rest;
    for (const auto& [e, n] : left) {
        if (n == 0) continue;
        rest += ElementTable[e].symbol;
        if (n > 1) rest += std::to_string(n);
    }
    if (rest.empty()) return std::string();  // the products took everything: try again
    return text + rest;
}

// Any equation of two to seven species, some of them ions.
std::string RandomEquation(std::mt19937& rng, bool halves = false) {
    const std::vector<int> elements = RandomElements(rng, 3);
    const int count = 2 + static_cast<int>(rng() % 6);
    const int arrow = 1 + static_cast<int>(rng() % (count - 1));
    std::string text;
    bool positive = false;  // the species before ends in a positive charge
    for (int i = 0; i < count; ++i) {
        if (i == arrow) text += ">";
        else if (i > 0) text += positive ? "++" : "+";
        text += RandomSpecies(rng, elements, halves);
        positive = false;
        const int charge = static_cast<int>(rng() % 10);
        if (charge == 0) text += "-";
        if (charge == 1) {
            text += "+";
            positive = true;
        }
    }
    // A positive ion before the arrow keeps its sign: "Na+>..." reads as written.
    return text;
}

// The species of an equation as the splitter gives them, with their side.
struct TypedSpecies {
    std::string formula;
    int side;
};
std::vector<TypedSpecies> SpeciesOf(const std::string& equation) {
    std::string text = equation;
    std::vector<std::string> phases;
    std::vector<std::size_t> starts;
    int reactants = 0;
    int products = 0;
    std::vector<TypedSpecies> species;
    if (SplitEquationText(text, phases, starts, reactants, products) != 0) return species;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        std::size_t end = text.find(' ', starts[i]);
        if (end == std::string::npos) end = text.size();
        species.push_back({text.substr(starts[i], end - starts[i]),
                           static_cast<int>(i) < reactants ? 1 : -1});
    }
    return species;
}

// The reference: whether some coefficients from 1 to most balance every element and the
// electrons, trying every combination.
bool SolvableWithin(const std::string& equation, long long most) {
    const std::vector<TypedSpecies> species = SpeciesOf(equation);
    const std::size_t count = species.size();
    std::map<int, std::vector<long long>> rows;  // per element (-1: electrons), signed by side
    for (std::size_t i = 0; i < count; ++i) {
        const std::map<int, long long> atoms = Composition(species[i].formula);
        if (atoms.empty()) return false;
        for (const auto& [e, n] : atoms) {
            std::vector<long long>& row = rows[e];
            row.resize(count, 0);
            row[i] = species[i].side * n;
        }
    }
    std::vector<long long> x(count, 1);
    for (;;) {
        bool zero = true;
        for (const auto& [e, row] : rows) {
            long long sum = 0;
            for (std::size_t i = 0; i < count; ++i) sum += row[i] * x[i];
            zero = zero && sum == 0;
        }
        if (zero) return true;
        std::size_t i = 0;
        while (i < count && x[i] == most) x[i++] = 1;
        if (i == count) return false;
        ++x[i];
    }
}

class RandomEquationsTest : public ::testing::Test {
protected:
    void SetUp() override { LanguageCode = LanguageEnglish; }
    void TearDown() override { LanguageCode = LanguageNorwegian; }
};

TEST_F(RandomEquationsTest, SolvableEquationsBalanceExactly) {
    // The examples the grouped search used to miss: its sign test carried the odometer past
    // the solution.
    EXPECT_EQ(TryBalance("C+Ca+Ag2C3+Ni3S3Cl3+Fe3Cl3B2+Cl>CaS+Cl3B+Ni3CaFe6S2Cl7B3Ag4C7", 1, 10, 20)
                  .equation,
              "C + 2Ca + 2Ag2C3 + Ni3S3Cl3 + 2Fe3Cl3B2 + Cl = CaS + Cl3B + Ni3CaFe6S2Cl7B3Ag4C7");
    EXPECT_EQ(TryBalance("Na4Cr3K2+Na3Li4+Li3+LiZn+Zn4>Na7Li13Cr3Zn11K2", 1, 10, 20).equation,
              "Na4Cr3K2 + Na3Li4 + 2Li3 + 3LiZn + 2Zn4 = Na7Li13Cr3Zn11K2");
    // Decimal counts are whole numbers once scaled: 80 Fe0.95O hold 76 iron.
    EXPECT_EQ(TryBalance("Fe0.95O+O2>Fe2O3", 1, 100, 100).equation,
              "80Fe0.95O + 17O2 = 38Fe2O3");

    std::mt19937 rng(18);
    int tried = 0;
    for (int k = 0; k < 2000; ++k) {
        const std::string equation = SolvableEquation(rng);
        if (equation.empty()) continue;
        const Attempt o = TryBalance(equation, 1, 10, 20);
        ++tried;
        if (o.status == BalanceTooManyGroups) continue;
        ASSERT_EQ(o.status, 0) << equation;
        ASSERT_TRUE(HoldsExactly(o.equation)) << equation << " -> " << o.equation;
    }
    EXPECT_GT(tried, 1500);
}

// Within limits 1 and 3 the search tries multipliers from 1 to 3, and the exact search over
// the species covers every coefficient from 1 to 3: whatever the reference solves is balanced.
TEST_F(RandomEquationsTest, AgreesWithTheReference) {
    std::mt19937 rng(1803);
    int solvable = 0;
    for (int k = 0; k < 2000; ++k) {
        const std::string equation = RandomEquation(rng);
        const Attempt o = TryBalance(equation, 1, 3, 20);
        if (o.status == 0) {
            ASSERT_TRUE(HoldsExactly(o.equation)) << equation << " -> " << o.equation;
        }
        if (SolvableWithin(equation, 3)) {
            ++solvable;
            ASSERT_TRUE(o.status == 0 || o.status == BalanceTooManyGroups)
                << equation << ": " << o.status;
        }
    }
    EXPECT_GT(solvable, 100);
}

// At the largest limits the settings file accepts, ordinary equations take a small part of the
// budget of work (counted, not timed): the budget stops only searches gone astray.
TEST_F(RandomEquationsTest, StayFarWithinTheBudgetOfWork) {
    std::mt19937 rng(77);
    long long most = 0;
    for (int k = 0; k < 600; ++k) {
        const std::string equation = RandomEquation(rng, k % 2 == 0);
        const Attempt o = TryBalance(equation, 1, k % 3 == 0 ? 50 : 25, 50);
        ASSERT_NE(o.status, BalanceWorkLimit) << equation;
        if (o.status == 0 && k % 2 == 1) {  // the checker reads whole counts only
            ASSERT_TRUE(HoldsExactly(o.equation)) << equation << " -> " << o.equation;
        }
        most = std::max(most, balance::LastWorkSpent);
    }
    EXPECT_LT(most, balance::WorkBudget / 10);
}

// The search that reasons about whole-number totals (half counts doubled) gives the
// trial-by-trial search's answer, whether that is a combination, none (and then the species'
// own coefficients) or a failure.
TEST_F(RandomEquationsTest, ReasoningAgreesWithTrials) {
    const int limits[][3] = {{1, 4, 20}, {2, 4, 20}, {1, 2, 20}, {3, 3, 20}, {1, -3, -60}};
    std::mt19937 rng(2024);
    for (int k = 0; k < 1500; ++k) {
        const std::string equation = RandomEquation(rng, true);
        const auto& l = limits[k % 5];
        balance::UseExactSearch = true;
        const Attempt fast = TryBalance(equation, l[0], l[1], l[2]);
        balance::UseExactSearch = false;
        const Attempt slow = TryBalance(equation, l[0], l[1], l[2]);
        balance::UseExactSearch = true;
        ASSERT_EQ(fast.status, slow.status) << equation << " " << l[1];
        ASSERT_EQ(fast.equation, slow.equation) << equation << " " << l[1];
    }
}

}  // namespace
