// The balancer: splitting, species, coefficient search, the balanced text and the table.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/balance/balance.h"
#include "core/balance/balance_internal.h"
#include "core/formula/formula.h"
#include "settings/settings.h"

namespace {

struct Outcome {
    int status = -1;
    std::string equation;
    std::string table;
    std::string message;
};

Outcome Balance(const std::string& equation, int mn = 1, int md = 10, int mx = 20) {
    Outcome o;
    o.equation = equation;
    uint8_t hMissing = 0;
    uint8_t sMissing = 0;
    float dH = 0;
    float dS = 0;
    FormulaMessageBuffer.clear();
    o.status = BalanceChemicalEquation(2, hMissing, sMissing, 0, mn, md, mx, dH, dS, o.equation,
                                       o.table);
    o.message = FormulaMessageBuffer;
    return o;
}

// The rows of a table as (name, first column, second column).
struct Row {
    std::string name, first, second;
};
std::vector<Row> Rows(const std::string& table) {
    std::vector<Row> rows;
    std::istringstream in(table);
    std::string line;
    while (std::getline(in, line)) {
        Row r;
        std::size_t a = line.find('\t');
        std::size_t b = line.find_first_not_of('\t', a);
        std::size_t c = line.find('\t', b);
        std::size_t d = line.find_first_not_of('\t', c);
        r.name = line.substr(0, a);
        r.first = line.substr(b, c - b);
        r.second = line.substr(d, line.size() - 1 - d);  // without the final blank
        rows.push_back(r);
    }
    return rows;
}

class BalanceTest : public ::testing::Test {
protected:
    void SetUp() override { LanguageCode = LanguageEnglish; }
    void TearDown() override { LanguageCode = LanguageNorwegian; }
};

TEST_F(BalanceTest, SplitsSpeciesAndPhaseMarks) {
    struct Case {
        const char* in;
        const char* text;
        std::vector<std::string> phases;
        int reactants, products, status;
    };
    const Case cases[] = {
        {"Na++Cl->NaCl", "Na+ Cl- NaCl", {"", "", ""}, 2, 1, 0},
        {"Fe3++e->Fe2+", "Fe3+ e- Fe2+", {"", "", ""}, 2, 1, 0},
        {"Na+e->Na", "Na e- Na", {"", "", ""}, 2, 1, 0},
        {"Cu2++2e->Cu", "Cu2+ 2e- Cu", {"", "", ""}, 2, 1, 0},
        {"NH4+Cl->NH4Cl", "NH4 Cl- NH4Cl", {"", "", ""}, 2, 1, 0},
        {"Na+(aq)+Cl-(aq)>NaCl(s)", "Na+ Cl- NaCl", {"(aq)", "(aq)", "(s)"}, 2, 1, 0},
        {"H2O(l)>H2O(g)", "H2O H2O", {"(l)", "(g)"}, 1, 1, 0},
        {"H2(g)x+O2>H2O", "H2x O2 H2O", {"(g)", "", ""}, 2, 1, 23},
        {"Ca(OH>CaO", "Ca(OH CaO", {"", ""}, 1, 1, 22},
        {"A>B>C", "A B C", {"", "", ""}, 1, 1, 9},
        {"H2+O2", "H2 O2", {"", ""}, 1, 2, 4},
    };
    for (const Case& c : cases) {
        std::string text = c.in;
        std::vector<std::string> phases;
        std::vector<std::size_t> starts;
        int reactants = 0;
        int products = 0;
        int status = SplitEquationText(text, phases, starts, reactants, products);
        EXPECT_EQ(status, c.status) << c.in;
        EXPECT_EQ(text, c.text) << c.in;
        EXPECT_EQ(phases, c.phases) << c.in;
        EXPECT_EQ(starts.size(), c.phases.size()) << c.in;
        if (c.status == 0 || c.status == 23) {
            EXPECT_EQ(reactants, c.reactants) << c.in;
            EXPECT_EQ(products, c.products) << c.in;
        }
    }
}

TEST_F(BalanceTest, BalancesEquations) {
    struct Case {
        const char* in;
        const char* balanced;
    };
    const Case cases[] = {
        {"H2+O2>H2O", "2H2 + O2 = 2H2O"},
        {"FeS2+O2>Fe3O4+SO2", "3FeS2 + 8O2 = Fe3O4 + 6SO2"},
        {"C3H8+O2>CO2+H2O", "C3H8 + 5O2 = 3CO2 + 4H2O"},
        // Cu2+ is two copper atoms with one positive charge.
        {"Cu2++e->Cu", "Cu2+ + e- = 2Cu"},
        {"Cu+++e-+e->Cu", "Cu++ + e- + e- = Cu"},
        {"Fe++++e->Fe++", "Fe+++ + e- = Fe++"},
        // The electrons of an ion count per formula unit, whatever amount the prefix names.
        {"2mFe++++e->Fe++", "Fe+++ + e- = Fe++"},
        // A '+' before 'e' always separates: Fe+++e- is Fe++ and e-, which cannot balance.
        {"H2O>H2O", "H2O = H2O"},
        {"Mg+O2>MgO", "2Mg + O2 = 2MgO"},
        {"2gMg+O2>MgO", "2Mg + O2 = 2MgO"},
        {"2H2+O2>H2O", "(2H2) + O2 = 2H2O"},
        // One group whose ratios 1/2 and 1/3 scale to 6, 3, 2.
        {"NO>N2+O3", "6NO = 3N2 + 2O3"},
        {"Al2O3>Al+O2", "2Al2O3 = 4Al + 3O2"},
        {"H2O(l)>H2(g)+O2(g)", "2H2O(l) = 2H2(g) + O2(g)"},
        {"Na+(aq)+Cl-(aq)>NaCl(s)", "Na+(aq) + Cl-(aq) = NaCl(s)"},
        {"CH4+O2>CO2+H2O", "CH4 + 2O2 = CO2 + 2H2O"},
        {"Fe2O3+CO>Fe+CO2", "Fe2O3 + 3CO = 2Fe + 3CO2"},
        {"CaCO3+HCl>CaCl2+H2O+CO2", "CaCO3 + 2HCl = CaCl2 + H2O + CO2"},
        {"Al+HCl>AlCl3+H2", "2Al + 6HCl = 2AlCl3 + 3H2"},
        {"C6H12O6+O2>CO2+H2O", "C6H12O6 + 6O2 = 6CO2 + 6H2O"},
        {"Ag2CrO4>Ag++CrO4--", "Ag2CrO4 = 2Ag+ + CrO4--"},
    };
    for (const Case& c : cases) {
        Outcome o = Balance(c.in);
        EXPECT_EQ(o.status, 0) << c.in << ": " << o.message;
        EXPECT_EQ(o.equation, c.balanced) << c.in;
        EXPECT_EQ(o.message, "") << c.in;
    }
}

TEST_F(BalanceTest, ReportsEveryFailure) {
    struct Case {
        std::string in;
        int status;
        std::string message;
    };
    std::string long39 = "CH3CH2CH2CH2CH2CH2CH2CH2CH2CH2CH2CH2CH3";  // 39 characters
    std::string long40 = long39 + "O";
    const Case cases[] = {
        {"", 4, "Error 11 :Missing balance expr. !"},
        {"H2+O2", 4, "Error 14 :Error in balance expr. !"},
        {"A>B>C", 9, "Error 1 :Misplaced or illegal symbol(s)/token(s) in formula  !"},
        {"Ca(OH>CaO", 22, "Error 50 :Bracket error:Uneven number of left/right brackets  !"},
        {"H2(g)x+O2>H2O", 23, "Error 52 :Illegal character(s) placed after phase (g),(l)..  !"},
        {"H+H+H+H+H+H+H+H+H+H+H+H>H", 6, "Error 31 :Number of species exceed solvable limit !"},
        {"Xx+O2>H2O", 4, "Error 15 :Error in formula: Xx !"},
        {">H2O", 4, "Error 14 :Error in balance expr. !"},
        {long39 + ">CH4", 4, "Error 16 :Too many characters in formula: CH3CH2CH2CH2CH2..... !"},
        {long40 + ">CH4", 3, "Error 17 :Max number of characters in formula = 40 !"},
        // Equal numbers of species: the reactants are the first side, Xe only on the second.
        {"H2+O2>H2O2+Xe", 2, "Error 26 :Missing 'Xe' in one side of expr. !"},
        {"H2+Xe>H2+H2", 1, "Error 26 :Missing 'Xe' in one side of expr. !"},
        {"H2+Xe+O2>H2O", 2, "Error 26 :Missing 'Xe' in one side of expr. !"},
        {"Fe+++e->Fe++", 5,
         "Error 27 :Problem caused by:Iterative limit, real numbers or unsolvable problem !"},
        {"KMnO4+HCl>KCl+MnCl2+H2O+Cl2", 5,
         "Error 27 :Problem caused by:Iterative limit, real numbers or unsolvable problem !"},
    };
    for (const Case& c : cases) {
        Outcome o = Balance(c.in);
        EXPECT_EQ(o.status, c.status) << c.in;
        EXPECT_EQ(o.message, c.message) << c.in;
        EXPECT_EQ(o.table, "") << c.in;
    }
}

TEST_F(BalanceTest, NineGroupsAreTooMany) {
    // Hydrogen in more than two species links none of them: every species is a group.
    Outcome o = Balance("H2+H2+H2+H2+H2+H2+H2+H2>H2");
    EXPECT_EQ(o.status, 8);
    EXPECT_EQ(o.message, "Error 32 :Number of groups exceed solvable limit !");
    EXPECT_EQ(Balance("H2+H2+H2+H2+H2+H2+H2>H2").status, 0);
    uint8_t hm = 0, sm = 0;
    float dH = 0, dS = 0;
    std::string eq = "H2+H2+H2+H2>H2";
    std::string table;
    EXPECT_EQ(BalanceDissociationEquation(2, hm, sm, 0, 1, 10, 20, dH, dS, eq, table), 8);
}

TEST_F(BalanceTest, LimitsDecideTheSearch) {
    // The HCl group needs a multiplier of 16: beyond MID 10, within MID 20.
    EXPECT_EQ(Balance("KMnO4+HCl>KCl+MnCl2+H2O+Cl2", 1, 20, 20).equation,
              "2KMnO4 + 16HCl = 2KCl + 2MnCl2 + 8H2O + 5Cl2");
    // The tool's sixth example needs 14 for the nitrate group.
    EXPECT_EQ(Balance("As2S3+NaNO3+Na2CO3>Na3AsO4+Na2SO4+NaNO2+10gC,CO2").status, 5);
    Outcome six = Balance("As2S3+NaNO3+Na2CO3>Na3AsO4+Na2SO4+NaNO2+10gC,CO2", 1, 20, 20);
    EXPECT_EQ(six.equation, "As2S3 + 14NaNO3 + 6Na2CO3 = 2Na3AsO4 + 3Na2SO4 + 14NaNO2 + 6CO2");
    EXPECT_EQ(Rows(six.table)[6].first, "0.83257");  // 10 g of carbon as CO2
    // A trial budget (negative MAX) with MID of 0 or more leaves nothing to try.
    EXPECT_EQ(Balance("H2+O2>H2O", 1, 10, -100).status, 5);
    // A negative MID caps the multipliers at MIN - MID - 1.
    EXPECT_EQ(Balance("H2+O2>H2O", 1, -3, -100).equation, "2H2 + O2 = 2H2O");
    EXPECT_EQ(Balance("FeS2+O2>Fe3O4+SO2", 1, -3, -100).status, 5);
    // An empty range is not tried, so not even the all-zero H2O>H2O balances then.
    EXPECT_EQ(Balance("H2O>H2O", 1, 10, -100).status, 5);
}

// The answer is written in lowest terms, or, where one of those is below MIN, as the smallest
// multiple of them that brings every coefficient to MIN.
TEST_F(BalanceTest, LowestTermsMeetMin) {
    const struct {
        const char* equation;
        int min, mid;
        const char* balanced;
    } cases[] = {
        {"H2O>H2O", 1, 10, "H2O = H2O"},
        {"H2O>H2O", 3, 10, "3H2O = 3H2O"},
        {"H2+O2>H2O", 2, 10, "4H2 + 2O2 = 4H2O"},
        // MIN equal to MID leaves only the last stage: position 0 from MID.
        {"H2+O2>H2O", 5, 5, "10H2 + 5O2 = 10H2O"},
        {"H2+O2>H2O", 1, 10, "2H2 + O2 = 2H2O"},
        {"C3H8+O2>CO2+H2O", 2, 10, "2C3H8 + 10O2 = 6CO2 + 8H2O"},
        {"FeS2+O2>Fe3O4+SO2", 2, 20, "6FeS2 + 16O2 = 2Fe3O4 + 12SO2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.equation) + " with MIN " + std::to_string(c.min));
        EXPECT_EQ(Balance(c.equation, c.min, c.mid, 20).equation, c.balanced);
        // The dissociation form writes the same coefficients.
        uint8_t hm = 0, sm = 0;
        float dH = 0, dS = 0;
        std::string eq = c.equation, table;
        ASSERT_EQ(BalanceDissociationEquation(2, hm, sm, 0, c.min, c.mid, 20, dH, dS, eq, table), 0);
        std::string compact = c.balanced;
        compact.erase(std::remove(compact.begin(), compact.end(), ' '), compact.end());
        EXPECT_EQ(eq, compact);
    }
}

TEST_F(BalanceTest, TableShowsCoefficientsWithoutAmounts) {
    Outcome o = Balance("FeS2+O2>Fe3O4+SO2");
    ASSERT_EQ(o.status, 0);
    std::vector<Row> rows = Rows(o.table);
    ASSERT_EQ(rows.size(), 4u);
    const char* names[] = {"FeS2", "O2", "Fe3O4", "SO2"};
    const char* moles[] = {"3", "8", "1", "6"};
    const double masses[] = {3 * 119.975, 8 * 31.9988, 231.5326, 6 * 64.0648};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].name, names[i]);
        EXPECT_EQ(rows[i].first, moles[i]);
        EXPECT_NEAR(std::atof(rows[i].second.c_str()), masses[i], 0.01) << names[i];
    }
    // A name below 8 characters is followed by 5 tabs, a first column below 8 by 2.
    EXPECT_EQ(o.table.substr(0, 12), "FeS2\t\t\t\t\t3\t\t");
    EXPECT_EQ(o.table.substr(o.table.size() - 2), " \n");
}

TEST_F(BalanceTest, TableScalesFromGivenAmounts) {
    Outcome o = Balance("C3H8+2mO2>CO2+H2O");
    ASSERT_EQ(o.status, 0) << o.message;
    EXPECT_EQ(o.equation, "C3H8 + 5O2 = 3CO2 + 4H2O");
    std::vector<Row> rows = Rows(o.table);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].first, "0.4");
    EXPECT_EQ(rows[1].first, "2");
    EXPECT_EQ(rows[2].first, "1.2");
    EXPECT_EQ(rows[3].first, "1.6");
    EXPECT_EQ(rows[1].second, "63.9976");

    Outcome g = Balance("5gC3H8+3gO2>CO2+H2O");
    ASSERT_EQ(g.status, 0) << g.message;
    rows = Rows(g.table);
    EXPECT_EQ(rows[1].second, "3");
    EXPECT_NEAR(std::atof(rows[0].first.c_str()), std::atof(rows[1].first.c_str()) / 5, 1e-6);

    // C3H8 is the reference (the smaller amount), O2 the limiting species.
    Outcome c = Balance("2gH,C3H8+0.5mO,O2>CO2+H2O");
    ASSERT_EQ(c.status, 0) << c.message;
    EXPECT_EQ(c.equation, "C3H8 + 5O2 = 3CO2 + 4H2O");
    rows = Rows(c.table);
    EXPECT_NEAR(std::atof(rows[0].first.c_str()), 0.05, 1e-6);
    EXPECT_NEAR(std::atof(rows[1].first.c_str()), 0.25, 1e-6);
    EXPECT_NEAR(std::atof(rows[2].first.c_str()), 0.15, 1e-6);
}

TEST_F(BalanceTest, RowTabsFollowTheLengths) {
    // 7 characters: 5 tabs; 8 characters: 4 tabs; a first column of 9 characters: 1 tab.
    Outcome o = Balance("C6H12O6+O2>CO2+H2O(l)");
    ASSERT_EQ(o.status, 0) << o.message;
    EXPECT_EQ(o.table.substr(0, 13), "C6H12O6\t\t\t\t\t1");
    EXPECT_NE(o.table.find("H2O(l)\t\t\t\t\t6\t\t"), std::string::npos);
    Outcome p = Balance("C2H5OH(l)+O2>CO2+H2O");
    ASSERT_EQ(p.status, 0) << p.message;
    EXPECT_EQ(p.table.substr(0, 14), "C2H5OH(l)\t\t\t\t1");
    Outcome g = Balance("0.1gH2+O2>H2O");
    ASSERT_EQ(g.status, 0) << g.message;
    EXPECT_EQ(g.table.substr(0, 18), "H2\t\t\t\t\t0.0496061\t0");
}

TEST_F(BalanceTest, DissociationFormIsCompactAndSmaller) {
    uint8_t hm = 0, sm = 0;
    float dH = 0, dS = 0;
    std::string eq = "Ag2CrO4>Ag++CrO4--";
    std::string table;
    EXPECT_EQ(BalanceDissociationEquation(2, hm, sm, 0, 1, 10, 20, dH, dS, eq, table), 0);
    EXPECT_EQ(eq, "Ag2CrO4=2Ag++CrO4--");
    EXPECT_EQ(Rows(table).size(), 3u);

    eq = "H2+O2+N2+Cl2>H2O+NH3+HCl";
    EXPECT_EQ(BalanceDissociationEquation(2, hm, sm, 0, 1, 10, 20, dH, dS, eq, table), 6);
    eq = "Ca3(PO4)2>Ca+++PO4---";
    EXPECT_EQ(BalanceDissociationEquation(2, hm, sm, 0, 1, 10, 20, dH, dS, eq, table), 0);
    EXPECT_EQ(eq, "Ca3(PO4)2=3Ca+++2PO4---");
}

TEST_F(BalanceTest, ResultLongerThanTheLimitFails) {
    uint8_t hm = 0, sm = 0;
    float dH = 0, dS = 0;
    std::string eq = "FeS2+O2>Fe3O4+SO2";
    std::string table = "untouched";
    FormulaMessageBuffer.clear();
    EXPECT_EQ(BalanceChemicalEquation(2, hm, sm, 0, 1, 10, 20, dH, dS, eq, table, 20), 7);
    EXPECT_EQ(FormulaMessageBuffer, "Error 18 :Number of characters must not exceed 20 !");
    EXPECT_EQ(table, "untouched");
    eq = "FeS2+O2>Fe3O4+SO2";
    EXPECT_EQ(BalanceChemicalEquation(2, hm, sm, 0, 1, 10, 20, dH, dS, eq, table, 26), 0);
    EXPECT_EQ(eq, "3FeS2 + 8O2 = Fe3O4 + 6SO2");
}

// The search reasons about whole-number totals instead of visiting every trial; its answers,
// including which equations fail, must be the trial-by-trial search's answers.
TEST_F(BalanceTest, ExactSearchAgreesWithTrialByTrialSearch) {
    const char* equations[] = {
        "H2+O2>H2O",
        "FeS2+O2>Fe3O4+SO2",
        "Cu2++e->Cu",
        "KMnO4+HCl>KCl+MnCl2+H2O+Cl2",
        "As2S3+NaNO3+Na2CO3>Na3AsO4+Na2SO4+NaNO2+10gC,CO2",
        "K2Cr2O7+FeSO4+H2SO4>Cr2(SO4)3+Fe2(SO4)3+K2SO4+H2O",
        "Na2S2O3+I2+NaOH+H2O>NaI+Na2SO4+HI+H2O2",
        "K4Fe(CN)6+KMnO4+H2SO4>KHSO4+Fe2(SO4)3+MnSO4+HNO3+CO2+H2O",
        "H2+O2+N2+Cl2+C+S>H2O+NH3+HCl+CH4+H2S",
        "Na++Cl-+K++Br-+Ag++NO3->AgCl+AgBr+Na++K++NO3-+NO3-",
        "MnO4-+P4+CO+C3H8>MnO4-+C3H8+CO+P4",
        "S+H2O2+FeSO4+NaClO>H2S+O3+O2+NaClO+Fe2(SO4)3+2H2",
        "Cu++2H2O+O+NH4NO3+H2O+N2>Cu++NH4NO3",
        "SO3+NH3+O3+N2O+H2SO4+S>NH4NO3+S8",
        "H2+H2+H2+H2+H2+H2+H2>H",
        "H2O>H2O",
        "Fe0.95O+O2>Fe2O3",
    };
    const int limits[][3] = {{1, 4, 20}, {2, 5, 20}, {1, 2, 20}, {3, 3, 20}, {1, -3, -60}};
    for (const auto& l : limits) {
        for (const char* e : equations) {
            balance::UseExactSearch = true;
            Outcome fast = Balance(e, l[0], l[1], l[2]);
            balance::UseExactSearch = false;
            Outcome slow = Balance(e, l[0], l[1], l[2]);
            balance::UseExactSearch = true;
            EXPECT_EQ(fast.status, slow.status) << e << " " << l[0] << " " << l[1];
            EXPECT_EQ(fast.equation, slow.equation) << e << " " << l[0] << " " << l[1];
            EXPECT_EQ(fast.table, slow.table) << e;
        }
    }
}

// Only exact whole-number balances are reported: ratios and totals are formed in whole
// numbers, so a ratio such as 99/190 is not rounded on its way to the coefficients.
TEST_F(BalanceTest, BalancesExactlyInWholeNumbers) {
    EXPECT_EQ(Balance("S99>S190").equation, "190S99 = 99S190");
    EXPECT_EQ(Balance("H5000000+O2>H2O").equation, "H5000000 + 1250000O2 = 2500000H2O");
    // Every 'Ha>Hb' that succeeds holds: a times the first coefficient is b times the second.
    int successes = 0;
    for (int a = 1; a <= 300; a += 1) {
        for (int b = 1; b <= 300; b += 7) {
            const std::string in = "H" + std::to_string(a) + ">H" + std::to_string(b);
            const Outcome o = Balance(in);
            if (o.status != 0) continue;
            ++successes;
            long long first = 1, second = 1;
            const std::size_t eq = o.equation.find(" = ");
            if (o.equation[0] != 'H') first = std::stoll(o.equation);
            if (o.equation[eq + 3] != 'H') second = std::stoll(o.equation.substr(eq + 3));
            ASSERT_EQ(first * a, second * b) << in << " -> " << o.equation;
        }
    }
    EXPECT_GT(successes, 2000);
    // A count of 2^24 or more is not exact in the parser's single precision (99999999 reads as
    // 100000000): such an equation cannot be balanced exactly.
    const Outcome big = Balance("H99999999+O>H2O");
    EXPECT_EQ(big.status, 5);
    EXPECT_EQ(big.message, "Error 27 :Problem caused by:Iterative limit, real numbers or unsolvable problem !");
    EXPECT_EQ(Balance("H16777215+O>H2O").status, 0);
}

// Answers are written in lowest whole numbers, the table with them: at MID 25 the search's
// first combination here is twelve times the lowest one.
TEST_F(BalanceTest, WritesLowestTerms) {
    const Outcome o = Balance("C+Ca+Ag2C3+Ni3S3Cl3+Fe3Cl3B2+Cl>CaS+Cl3B+Ni3CaFe6S2Cl7B3Ag4C7", 1, 25, 50);
    EXPECT_EQ(o.equation, "C + 2Ca + 2Ag2C3 + Ni3S3Cl3 + 2Fe3Cl3B2 + Cl = CaS + Cl3B + Ni3CaFe6S2Cl7B3Ag4C7");
    const std::vector<Row> rows = Rows(o.table);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[1].first, "2");
    EXPECT_EQ(rows[1].second, "80.156");  // 2 mol of calcium
    EXPECT_EQ(rows[8].first, "1");
}

// Every balance stops within a fixed budget of work: past it, status 10 and its message. The
// work is counted, not timed.
TEST_F(BalanceTest, StopsAtItsBudgetOfWork) {
    const char* hard[] = {
        "C348921C5H3+C5+C5HC3+C3C5+C3+H2>H411581+H3C61209",
        "O188975O683569O2+N885054N5+N292130+H5O>N4+H5+H6+O",
    };
    for (const char* e : hard) {
        const Outcome o = Balance(e, 1, 20, 40);
        EXPECT_EQ(o.status, 10) << e;
        EXPECT_EQ(o.message, "Error 28 :Search stopped: too much work within the balance limits !");
        EXPECT_EQ(o.table, "");
        EXPECT_GT(balance::LastWorkSpent, balance::WorkBudget);
        EXPECT_LT(balance::LastWorkSpent, balance::WorkBudget + 1000);
    }
    // Ratios that the old rounding blew up into a search of seconds are small fractions now.
    EXPECT_EQ(Balance("N2C5N+O4H3>O6C3H4+H4C2+H44N242+H6H4+O6C3+C6H2", 1, 20, 40).status, 5);
    EXPECT_LT(balance::LastWorkSpent, balance::WorkBudget / 100);
    // Whatever the limits passed, the work stays within the budget.
    const int limits[][3] = {{1, 1000000, 0}, {1, 60000, 0}, {-5, 100, 200}, {1, -100000, -2000000000}};
    for (const auto& l : limits) {
        const Outcome o = Balance("K4Fe(CN)6+KMnO4+H2SO4>KHSO4+Fe2(SO4)3+MnSO4+HNO3+CO2+H2O", l[0], l[1], l[2]);
        EXPECT_LE(balance::LastWorkSpent, balance::WorkBudget + 1000) << l[1];
        if (o.status == 0) {
            EXPECT_EQ(o.equation,
                      "10K4Fe(CN)6 + 122KMnO4 + 299H2SO4 = 162KHSO4 + 5Fe2(SO4)3 + "
                      "122MnSO4 + 60HNO3 + 60CO2 + 188H2O");
        }
    }
}

TEST_F(BalanceTest, NorwegianMessages) {
    LanguageCode = LanguageNorwegian;
    Outcome o = Balance("H2+O2>H2O2+Xe");
    EXPECT_EQ(o.message, "Feil 26 :Mangler 'Xe' på en av sidene i ligning !");
    EXPECT_EQ(Balance("C348921C5H3+C5+C5HC3+C3C5+C3+H2>H411581+H3C61209").message,
              "Feil 28 :Søket stanset: for mye arbeid innenfor balansegrensene !");
}

}  // namespace
