// The Electrochemistry tool's computation without its window: cell reactions from two half
// reactions (electrons dropped, or kept in a single half reaction), the balance options with
// error 53, the cell potential's precision, the reversal of a half reaction, and the two
// relations with their refusals.
#include <gtest/gtest.h>

#include "tools/equilibria/electrochemistry.h"

#include "core/formula/formula.h"
#include "settings/settings.h"

namespace {

// Fixture that switches to English so the message texts compare in English; TearDown restores
// Norwegian and the limits 1, 10 and 20, because one test lowers all three to 1.
class ElectrochemistryEngine : public ::testing::Test {
protected:
    void SetUp() override { LanguageCode = LanguageEnglish; }
    void TearDown() override {
        LanguageCode = LanguageNorwegian;
        BalanceLimitMin = 1;
        BalanceLimitMid = 10;
        BalanceLimitMax = 20;
    }
};

// The potentials are simply added: 1.09 + (-0.34) = 0.75 and -0.77 + 1.23 = 0.46, so a half
// reaction written as an oxidation must carry its potential already negated.
TEST_F(ElectrochemistryEngine, CombinesHalfCellsIntoTheBalancedCellReaction) {
    struct Case {
        const char *first, *second, *e1, *e2;
        int options;
        const char *reaction, *potential;
    } cases[] = {
        // The examples: electrons of two half reactions go, the balancer balances the charges.
        {"Br2 + 2e- > 2Br-", "Cu > Cu+2 + 2e- ", "1.09", "-0.34", 0, "Br2 + Cu = 2Br- + Cu+2", "0.75"},
        {"Fe+2 > Fe+3 + e-", "O2 + 4H+ + 4e- > 4H2O", "-0.77", "1.23", 0, "4Fe+2 + O2 + 4H+ = 4Fe+3 + 2H2O", "0.46"},
        {"H2C2O4 > 2CO2 + 2H+ + 2e-", "Cr2O7-2 + 14H+ + 6e- > 2Cr+3 + 7H2O", "", "", 0,
         "3H2C2O4 + Cr2O7-2 + 9H+ = 6CO2 + H+ + 2Cr+3 + 7H2O", ""},
        {"H2C2O4 > 2CO2 + 2H+ + 2e-", "Cr2O7-2 + 14H+ + 6e- > 2Cr+3 + 7H2O", "", "", RemoveCommonSpeciesOption,
         "3H2C2O4 + Cr2O7-2 + 8H+ = 6CO2 + 2Cr+3 + 7H2O", ""},
        {"Fe+2 + MnO4- + H+ > Fe+3 + Mn+2 + H2O", "", "", "", 0, "5Fe+2 + MnO4- + 8H+ = 5Fe+3 + Mn+2 + 4H2O", ""},
        // A single half reaction keeps its electrons; the second field alone counts the same.
        {"Br2 + 2e- > 2Br-", "   ", "1.09", "", 0, "Br2 + 2e- = 2Br-", "1.09"},
        {"", "Cu > Cu+2 + 2e-", "", "-0.34", 0, "Cu = Cu+2 + 2e-", "-0.34"},
        // Phase marks are dropped before balancing.
        {"Zn(s) > Zn+2(aq) + 2e-", "Cu+2(aq) + 2e- > Cu(s)", "0.7618", "0.3419", 0, "Zn + Cu+2 = Zn+2 + Cu", "1.1037"},
        // Water ions merged, then (with both options) cancelled.
        {"H+ + OH- > H2O", "", "", "", MergeWaterIonsOption, "H2O = H2O", ""},
        {"H+ + OH- > H2O", "", "", "", RemoveCommonSpeciesOption, "H+ + OH- = H2O", ""},
    };
    for (const Case& c : cases) {
        // Without options the dichromate case keeps H+ on both sides (9H+ and H+);
        // RemoveCommonSpeciesOption nets them to 8H+ on the left.
        const CellReaction cell = CombineHalfCells(c.first, c.second, c.e1, c.e2, c.options);
        EXPECT_EQ(cell.status, 0) << c.first;
        EXPECT_EQ(cell.reaction, c.reaction) << c.first;
        EXPECT_EQ(cell.potential, c.potential) << c.first;
        EXPECT_FALSE(cell.potentialError);
    }
}

// Each case expects a nonzero status and, where given, a specific one; a status of 0 in a case
// only means the exact code is not checked.
TEST_F(ElectrochemistryEngine, FailuresShowTheMessageAndNoPotential) {
    struct Case {
        const char *first, *second;
        int options, status;
        const char* message;
    } cases[] = {
        {"H+ + OH- > H2O", "", RemoveCommonSpeciesOption | MergeWaterIonsOption, SpeciesRemovedStatus,
         "Error 53 :Species may have been removed i.e. H2O = H2O -->  ? = ?  !"},
        {"H2O > H2O", "", RemoveCommonSpeciesOption, SpeciesRemovedStatus,
         "Error 53 :Species may have been removed i.e. H2O = H2O -->  ? = ?  !"},
        {"", "", 0, 4, nullptr},
        {"Cu > Zn", "", 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        // The buffer is primed with "old" so that the test shows the failure rewrote
        // FormulaMessageBuffer, which the reaction field must then equal.
        FormulaMessageBuffer = "old";
        const CellReaction cell = CombineHalfCells(c.first, c.second, "1.0", "2.0", c.options);
        if (c.status != 0) {
            EXPECT_EQ(cell.status, c.status) << c.first;
        }
        EXPECT_NE(cell.status, 0) << c.first;
        EXPECT_EQ(cell.reaction, FormulaMessageBuffer) << c.first;
        EXPECT_NE(cell.reaction, "old");
        if (c.message) {
            EXPECT_EQ(cell.reaction, c.message);
        }
        EXPECT_EQ(cell.potential, "");
    }
    // Multipliers beyond the balance limits: the balancer's own refusal.
    BalanceLimitMin = BalanceLimitMid = BalanceLimitMax = 1;
    // With all three limits at 1 no multiplier above 1 is allowed, and the Fe/O2 cell needs 4Fe+2,
    // so the balancer refuses.
    EXPECT_NE(CombineHalfCells("Fe+2 > Fe+3 + e-", "O2 + 4H+ + 4e- > 4H2O", "", "", 0).status, 0);
}

// A filled potential that is not a number is told, never read as 0.
TEST_F(ElectrochemistryEngine, PotentialThatIsNoNumberIsAnError) {
    // The reaction still combines (status 0); only the potential is refused, left empty and
    // flagged.
    for (const char* bad : {"abc", "1.0V", "1..2"}) {
        const CellReaction cell = CombineHalfCells("Br2 + 2e- > 2Br-", "Cu > Cu+2 + 2e-", bad, "-0.34", 0);
        EXPECT_EQ(cell.status, 0);
        EXPECT_TRUE(cell.potentialError) << bad;
        EXPECT_EQ(cell.potential, "") << bad;
    }
}

// An empty potential leaves the other's text as the sum; the expected texts fix the format, for
// example 0.1234567 + 1 gives 1.123457 and the trailing point of "2." survives.
TEST_F(ElectrochemistryEngine, CellPotentialKeepsTheLongerDecimalsCut) {
    struct Case {
        const char *e1, *e2, *sum;
    } cases[] = {
        {"1.09", "-0.34", "0.75"},
        {"-0.77", "1.23", "0.46"},
        {"1.5", "100", "101.50"},
        {"1", "2", "3"},
        {"", "0.5", "0.5"},
        {"-0.5", "", "-0.5"},
        {"0.1234567", "1", "1.123457"},
        {"0.333", "0.333", "0.666"},
        {"2.", "1", "3."},
        {"-1.5", "0.25", "-1.25"},
    };
    for (const Case& c : cases) EXPECT_EQ(CellPotentialText(c.e1, c.e2), c.sum) << c.e1 << " " << c.e2;
}

// The two sides of the single ">" swap while the blanks next to the arrow stay in place; the
// potential is negated as text, so " 0.00 " becomes "0", "+0.5" becomes "-0.5", and an exponent
// keeps its spelling.
TEST_F(ElectrochemistryEngine, ReversesTheSidesAndNegatesThePotential) {
    struct Case {
        const char *reaction, *potential, *reversed, *negated;
    } cases[] = {
        {"Br2 + 2e- > 2Br-", "1.09", "2Br- > Br2 + 2e-", "-1.09"},
        {"Cu > Cu+2 + 2e- ", "-0.34", "Cu+2 + 2e-  > Cu", "0.34"},
        {"A> B", " 0.00 ", "B> A", "0"},
        {"A >B", "", "B >A", ""},
        {"Zn+2+2e->Zn", "+0.5", "Zn>Zn+2+2e-", "-0.5"},
        {"A > B", "1E-3", "B > A", "-1E-3"},
        {"A > B", "-1e-3", "B > A", "1e-3"},
        {"A > B", "1.5 V", "B > A", "-1.5"},
        {"A > B", "--2", "B > A", "0"},  // no number: the rule on what is left
    };
    for (const Case& c : cases) {
        std::string reaction = c.reaction, potential = c.potential;
        ASSERT_TRUE(ReverseHalfReaction(reaction, potential)) << c.reaction;
        EXPECT_EQ(reaction, c.reversed);
        EXPECT_EQ(potential, c.negated) << c.potential;
    }
    // Input without exactly one arrow is refused, and both strings are left untouched.
    for (const char* refused : {"A + B", "A > B > C", ""}) {
        std::string reaction = refused, potential = "1.0";
        EXPECT_FALSE(ReverseHalfReaction(reaction, potential));
        EXPECT_EQ(reaction, refused);
        EXPECT_EQ(potential, "1.0");
    }
}

// solved names the field filled: 0 for E, 1 for n, 2 for dG; with n = -2, dG = -2 × 96485 × 0.75 =
// -144727.5, shown as -144728, and the reverse gives E = 0.750003.
TEST_F(ElectrochemistryEngine, FreeEnergyFromPotentialSolvesTheOneEmptyField) {
    struct Case {
        const char *e, *n, *dG;
        int solved;
        const char* value;
    } cases[] = {
        {"0.75", "-2", "", 2, "-144728"},
        {"", "-2", "-144728", 0, "0.750003"},
        {"0.75", "", "-144728", 1, "-2.00001"},
        {"0.75", "-2", "0", 2, "-144728"},  // 0 counts as empty
        {" 0.75 ", " -2", "", 2, "-144728"},
        // Refused: E = 0 leaves two empty, all three filled, an input error, nothing typed.
        {"0", "-2", "", -1, ""},
        {"0.75", "-2", "5", -1, ""},
        {"x", "-2", "", -1, ""},
        {"0.75", "-2", "1E+40", -1, ""},
        {"", "", "", -1, ""},
    };
    for (const Case& c : cases) {
        const RelationResult r = SolveFreeEnergyFromPotential(c.e, c.n, c.dG);
        EXPECT_EQ(r.error, c.solved < 0) << c.e << " " << c.n << " " << c.dG;
        EXPECT_EQ(r.solved, c.solved);
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(r.k, "");
    }
}

// ln K = -dG/(R·T) with R ≈ 8.3145: 5708 / (8.3145 × 298.15) = 2.30257, and K = e^2.30257 =
// 9.99983; K is given whenever a ln K is at hand, even when the error box is also set.
TEST_F(ElectrochemistryEngine, EquilibriumConstantSolvesTheEmptyFieldAndGivesK) {
    struct Case {
        const char *t, *dG, *lnK;
        bool error;
        int solved;
        const char *value, *k;
    } cases[] = {
        {"298.15", "5708", "", false, 2, "2.30257", "9.99983"},
        {"", "5708", "2.30257", false, 0, "298.15", "9.99985"},
        {"298.15", "", "2.30257", false, 1, "5708", "9.99985"},
        // All three filled: K of the typed ln K, and the error box.
        {"298.15", "5708", "2", true, -1, "", "7.38906"},
        // Too large for a single-precision K: its power of ten all the same.
        {"298.15", "300000", "", false, 2, "121.018", "3.60932E+52"},
        {"298.15", "", "", true, -1, "", ""},
        {"abc", "5708", "", true, -1, "", ""},
    };
    for (const Case& c : cases) {
        const RelationResult r = SolveEquilibriumConstant(c.t, c.dG, c.lnK);
        EXPECT_EQ(r.error, c.error) << c.t << " " << c.dG << " " << c.lnK;
        EXPECT_EQ(r.solved, c.solved);
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(r.k, c.k);
    }
}

// For values 0 to 3 the given bit (1 or 2) is flipped; 4 and -1 come back unchanged for both bits.
TEST_F(ElectrochemistryEngine, CheckBoxesTurnTheirBitOfTwoBitValuesOnly) {
    const int cases[][4] = {{0, 1, 1, 2}, {1, 1, 0, 3}, {2, 1, 3, 0}, {3, 1, 2, 1}, {4, 1, 4, 4}, {-1, 1, -1, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(ToggleFlagBit(c[0], c[1]), c[2]) << c[0];
        EXPECT_EQ(ToggleFlagBit(c[0], 2), c[3]) << c[0];
    }
}

// English is compared in full; for Norwegian only the heading and the blank line after it are
// checked.
TEST_F(ElectrochemistryEngine, CalculationErrorTextFollowsTheLanguage) {
    EXPECT_EQ(std::string(CalculationErrorText(LanguageEnglish)),
              "CALCULATION ERROR\n\nTwo of the fields must contain numeric data. \nThe third field must be empty.\n");
    EXPECT_EQ(std::string(CalculationErrorText(LanguageNorwegian)).substr(0, 16), "BEREGNINGSFEIL\n\n");
}

}  // namespace
