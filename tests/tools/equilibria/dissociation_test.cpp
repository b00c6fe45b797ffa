// The dissociation check, the record checks of the data editors and the K/pK conversion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/equilibria/dissociation.h"
#include "tools/equilibria/equilibrium_records.h"
#include "tools/equilibria/equilibrium_texts.h"
#include "settings/settings.h"

namespace {

// Fixture that sets the three global balance limits back to 1, 10 and 20 before each test, because
// one test below lowers BalanceLimitMax and every later check would otherwise balance under that
// budget.
class DissociationTest : public ::testing::Test {
protected:
    void SetUp() override {
        BalanceLimitMin = 1;
        BalanceLimitMid = 10;
        BalanceLimitMax = 20;
    }
};

TEST_F(DissociationTest, SplitsLeadingCoefficients) {
    struct Case {
        const char* ion;
        const char* formula;
        const char* coefficient;
    };
    // Each case pairs an ion text with the formula and coefficient expected back: a coefficient of
    // 1 comes back empty, a blank after the number is dropped, and the trailing 2 of Hg2+2 stays
    // in the formula rather than being taken as a coefficient.
    const Case cases[] = {
        {"2Ag+", "Ag+", "2"}, {"Ag+", "Ag+", ""},     {"1Ag+", "Ag+", ""},
        {"2 F-", "F-", "2"},  {"Hg2+2", "Hg2+2", ""}, {"10H2O", "H2O", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ion);
        IonPair ions, coefficients;
        // The ion goes in the second field of the four, yet the expectations read slot 0 of both
        // outputs, so the first field is not what lands in slot 0.
        SplitIonCoefficients({"X", c.ion, "", ""}, ions, coefficients);
        EXPECT_EQ(ions[0], c.formula);
        EXPECT_EQ(coefficients[0], c.coefficient);
    }
}

TEST_F(DissociationTest, EquationMustBalanceAsTyped) {
    struct Case {
        const char* formula;
        const char* cation;
        const char* anion;
        const char* component;
        int result;
    };
    // The equation is checked as typed, so a missing coefficient (Ag+ for Ag2CrO4) gives
    // Unbalanced rather than being supplied, while an unknown or different element gives Unsolved.
    const Case cases[] = {
        {"Ag2CrO4", "2Ag+", "CrO4-2", "", DissociationBalanced},
        {"Ag2CrO4", "Ag+", "CrO4-2", "", DissociationUnbalanced},
        {"Ca3(PO4)2", "3Ca+2", "2PO4-3", "", DissociationBalanced},
        {"Hg2Cl2", "Hg2+2", "2Cl-", "", DissociationBalanced},
        // The component goes to the balancer without its number and must come back with it.
        {"CuSO4*5H2O", "Cu+2", "SO4-2", "5H2O", DissociationBalanced},
        {"CuSO4*5H2O", "Cu+2", "SO4-2", "4H2O", DissociationUnbalanced},
        {"AgCl", "Ag+", "Xq-", "", DissociationUnsolved},
        {"AgCl", "Ag+", "Br-", "", DissociationUnsolved},
        {"Ag Cl", " Ag+", "Cl -", "", DissociationBalanced},  // blanks do not count
        // Atoms balance, but a salt dissociates into ions: both need their charges.
        {"AgCl", "Ag", "Cl", "", DissociationUnsolved},
        {"Ag2CrO4", "2Ag", "CrO4", "", DissociationUnsolved},
        {"AgCl", "Ag+", "Cl", "", DissociationUnsolved},
        // Past the 37 characters a field is read with: nothing cut off passes.
        {"AgCl                                 Br", "Ag+", "Cl-", "", DissociationUnsolved},
        {"AgCl", "Ag+", "Cl-                                  -", "", DissociationUnsolved},
        {"AgCl", "Ag+", "Cl-                                  ", "", DissociationBalanced},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(CheckSaltDissociation(c.formula, c.cation, c.anion, c.component).result,
                  c.result);
    }
    // Besides the result, the check hands back the split ions and coefficients; for MgF2 the
    // cation's coefficient is empty and the anion's 2 is kept apart from F-.
    const DissociationCheck check = CheckSaltDissociation("MgF2", "Mg+2", "2F-", "");
    EXPECT_EQ(check.ions, (IonPair{"Mg+2", "F-"}));
    EXPECT_EQ(check.coefficients, (IonPair{"", "2"}));
    EXPECT_FALSE(check.tooLong);
    // tooLong is set only when non-blank text lies past the read width; trailing blanks alone, as
    // in the last case above, still balance.
    EXPECT_TRUE(CheckSaltDissociation("AgCl                                 Br", "Ag+", "Cl-", "").tooLong);
}

// Water is part of these equations without being typed: CH3COOH giving H3O+ and CH3COO- balances,
// and so does a base such as NH3 giving OH- and NH4+.
TEST_F(DissociationTest, AcidsAndBasesDissociateWithWater) {
    EXPECT_EQ(CheckAcidBaseDissociation("CH3COOH", "H3O+", "CH3COO-").result,
              DissociationBalanced);
    EXPECT_EQ(CheckAcidBaseDissociation("NH3", "OH-", "NH4+").result, DissociationBalanced);
    EXPECT_EQ(CheckAcidBaseDissociation("NH4+", "H3O+", "NH3").result, DissociationBalanced);
    // A formula longer than the balancer reads is too long to be checked.
    const DissociationCheck longAcid =
        CheckAcidBaseDissociation("CH3CH2CH2CH2CH2CH2CH2CH2CH2CH2COOH", "H3O+", "CH3CH2CH2CH2CH2CH2CH2CH2CH2CH2COO-");
    // The 34-character acid is refused and flagged, while the 28-character one just below is not
    // flagged.
    EXPECT_EQ(longAcid.result, DissociationUnsolved);
    EXPECT_TRUE(longAcid.tooLong);
    EXPECT_FALSE(
        CheckAcidBaseDissociation("CH3CH2CH2CH2CH2CH2CH2CH2COOH", "H3O+", "CH3CH2CH2CH2CH2CH2CH2CH2COO-").tooLong);
    // Two protons at once balance only with coefficients the typed equation does not have.
    EXPECT_EQ(CheckAcidBaseDissociation("H2SO4", "H3O+", "SO4-2").result,
              DissociationUnbalanced);
    // The balance limits of the settings are the balancer's.
    BalanceLimitMax = -100;  // a trial budget of nothing
    // With BalanceLimitMax at -100, even the acetic acid case that balanced above is Unsolved, so
    // the check reads the global limits at call time.
    EXPECT_EQ(CheckAcidBaseDissociation("CH3COOH", "H3O+", "CH3COO-").result,
              DissociationUnsolved);
}

// Builds a nine-field acid record: formula, two names, two empty fields, ion, conjugate, K at
// index 7 and temperature at index 8, 25 unless given.
std::vector<std::string> AcidRecord(const char* formula, const char* ion, const char* conjugate,
                                    const char* k, const char* temperature = "25") {
    return {formula, "name", "navn", "", "", ion, conjugate, k, temperature};
}

TEST_F(DissociationTest, RecordChecks) {
    EXPECT_TRUE(CheckAcidConstantRecord(AcidRecord("HCN", "H3O+", "CN-", "6.2E-10")).Accepted());
    EXPECT_EQ(CheckAcidConstantRecord(AcidRecord("H2S", "H3O+", "S-2", "1E-19")).dissociation,
              DissociationUnbalanced);
    // A trailing letter on K is a number error; the next line shows a temperature of "2 5." is not
    // flagged, while "a" is.
    EXPECT_TRUE(CheckAcidConstantRecord(AcidRecord("HCN", "H3O+", "CN-", "6.2E-10x")).numberError);
    EXPECT_FALSE(CheckAcidConstantRecord(AcidRecord("HCN", "H3O+", "CN-", "6E-10", "2 5.")).numberError);
    EXPECT_TRUE(CheckAcidConstantRecord(AcidRecord("HCN", "H3O+", "CN-", "1", "a")).numberError);
    for (const char* k : {"0", "-1E-5", ""}) {
        SCOPED_TRACE(k);
        // Zero, negative and empty K all set constantNotPositive, so an empty constant is treated
        // like zero.
        EXPECT_TRUE(CheckAcidConstantRecord(AcidRecord("HCN", "H3O+", "CN-", k)).constantNotPositive);
    }
    // 36 characters: more than the stored key holds.
    const std::string longAcid = "CH3CH2CH2CH2CH2CH2CH2CH2CH2CH2CH2COOH";
    EXPECT_TRUE(CheckAcidConstantRecord(AcidRecord(longAcid.c_str(), "H3O+", "X-", "1E-5")).keyTooLong);

    // In a salt record index 4 holds the water of crystallisation, indexes 5 and 6 the cation and
    // anion, and index 7 the constant.
    const std::vector<std::string> salt = {"CaSO4*2H2O", "Calcium sulfate dihydrate", "Gips", "",
                                           "2H2O", "Ca+2", "SO4-2", "3.14E-5", "25"};
    EXPECT_TRUE(CheckSolubilityRecord(salt).Accepted());
    std::vector<std::string> zero = salt;
    zero[7] = "0";
    EXPECT_TRUE(CheckSolubilityRecord(zero).constantNotPositive);
    std::vector<std::string> withoutWater = salt;
    withoutWater[4] = "";
    // Without the 2H2O component the formula can no longer be balanced from the ions, and the
    // result is Unsolved rather than Unbalanced.
    EXPECT_EQ(CheckSolubilityRecord(withoutWater).dissociation, DissociationUnsolved);
}

TEST(AcidConstantConversion, ConvertsBetweenKAndPK) {
    std::string k = "1.75E-5", pK = "9";
    // With K filled, pK is computed and a typed pK is overwritten: -log10(1.75E-5) = 5 - 0.24304 =
    // 4.75696; K keeps its typed text.
    EXPECT_TRUE(ConvertAcidConstant(k, pK));
    EXPECT_EQ(pK, "4.75696");
    EXPECT_EQ(k, "1.75E-5");

    k = "";
    pK = "4.75";
    EXPECT_TRUE(ConvertAcidConstant(k, pK));
    // With K empty, K comes from pK: 10^-4.75 = 1.77828E-05, written with a two-digit exponent.
    EXPECT_EQ(k, "1.77828E-05");

    k = " 0";
    pK = "4";
    // A zero K has no logarithm: the call returns false and clears both fields.
    EXPECT_FALSE(ConvertAcidConstant(k, pK));
    EXPECT_EQ(k, "");
    EXPECT_EQ(pK, "");

    k = "";
    pK = " ";
    // When neither field holds a number, the call still returns true and K stays empty.
    EXPECT_TRUE(ConvertAcidConstant(k, pK));
    EXPECT_EQ(k, "");
}

// English texts come only for LanguageEnglish; any other code, 0 included, gets the Norwegian
// text.
TEST(EquilibriumMessages, EnglishFor44NorwegianOtherwise) {
    EXPECT_STREQ(EquilibriumMessageText(NumberMessage, LanguageEnglish),
                 "ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!");
    EXPECT_STREQ(EquilibriumMessageText(MissingSolventMessage, LanguageNorwegian),
                 "MANGLENDE LØSNINGSMIDDEL\n\nLøsningsmiddelets masse >0 kreves angitt før "
                 "beregning!");
    EXPECT_STREQ(EquilibriumMessageText(StoreBalanceErrorMessage, 0),
                 EquilibriumMessageText(StoreBalanceErrorMessage, LanguageNorwegian));
    EXPECT_STRNE(EquilibriumMessageText(StoreFormulaErrorMessage, LanguageEnglish),
                 EquilibriumMessageText(FormulaErrorMessage, LanguageEnglish));
}

}  // namespace
