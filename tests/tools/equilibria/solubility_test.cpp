// The solubility product solvers, the amount and mass conversions, and the tool's Calculate.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tools/equilibria/solubility.h"
#include "tools/equilibria/solubility_tool.h"
#include "core/formula/formula.h"
#include "settings/settings.h"

namespace {

// Builds the four formula rows in a fixed order: salt, cation, anion, then an optional component
// such as water of crystallisation. An empty component leaves row 3 without a formula, and the
// solvent mass defaults to "1".
SolubilityTables Salt(const char* salt, const char* cation, const char* anion,
                      const char* component = "", const char* solvent = "1") {
    SolubilityTables t;
    t.formula[0] = salt;
    t.formula[1] = cation;
    t.formula[2] = anion;
    t.formula[3] = component;
    t.solventMass = solvent;
    return t;
}

// std::atof reads text that is not a number, including an empty result, as 0. A missing value
// therefore fails the ratio checks below rather than passing them.
double Value(const std::string& text) { return std::atof(text.c_str()); }

// For a 1:1 salt, s = sqrt(Ksp). Here sqrt(1.8E-10) = 1.34164E-05 mol/kg, so in 1 kg both ion
// concentrations and the salt's amount equal s.
TEST(SolubilityTest, FromKsp) {
    SolubilityTables t = Salt("AgCl", "Ag+", "Cl-");
    t.value[KspValue] = "1.8E-10";
    SolveSolubilityFromKsp(t);
    EXPECT_EQ(t.value[CationValue], "1.34164E-05");
    EXPECT_EQ(t.value[AnionValue], "1.34164E-05");
    EXPECT_EQ(t.amount[0], "1.34164E-05");
    EXPECT_EQ(t.mass[0], "0.00192285");  // 143.32 g/mol
    EXPECT_EQ(t.amount[3], "");          // no component
    EXPECT_EQ(t.mass[3], "");

    // With two cations, Ksp = (2s)^2 * s = 4s^3. So s = cbrt(1.1E-12 / 4) = 6.50296E-05, and the
    // cation concentration and amount are 2s = 0.000130059.
    t = Salt("Ag2CrO4", "2Ag+", "CrO4-2");
    t.value[KspValue] = "1.1E-12";
    SolveSolubilityFromKsp(t);
    EXPECT_EQ(t.amount[0], "6.50296E-05");
    EXPECT_EQ(t.value[CationValue], "0.000130059");
    EXPECT_EQ(t.amount[1], "0.000130059");
    // The cation's mass is that of its own amount, not doubled by its coefficient.
    EXPECT_NEAR(Value(t.mass[1]), 0.000130059 * 107.868, 1e-8);

    // A Ksp of 0 makes the solver return without writing, so a value already in the cation field
    // survives the call.
    t.value[KspValue] = "0";
    t.value[CationValue] = "untouched";
    SolveSolubilityFromKsp(t);
    EXPECT_EQ(t.value[CationValue], "untouched");
}

// From the cation, s = 1.3E-4 / 2 = 6.5E-05, and Ksp = (1.3E-4)^2 * 6.5E-05 = 1.0985E-12. The
// anion case runs the same numbers the other way and fills the anion's amount row.
TEST(SolubilityTest, FromOneIonConcentration) {
    SolubilityTables t = Salt("Ag2CrO4", "2Ag+", "CrO4-2");
    t.value[CationValue] = "1.3E-4";
    SolveSolubilityFromCation(t);
    EXPECT_EQ(t.value[KspValue], "1.0985E-12");
    EXPECT_EQ(t.value[AnionValue], "6.5E-05");
    EXPECT_EQ(t.amount[0], "6.5E-05");

    t = Salt("Ag2CrO4", "2Ag+", "CrO4-2");
    t.value[AnionValue] = "6.5E-5";
    SolveSolubilityFromAnion(t);
    EXPECT_EQ(t.value[KspValue], "1.0985E-12");
    EXPECT_EQ(t.value[CationValue], "0.00013");
    EXPECT_EQ(t.amount[2], "6.5E-05");
}

// Here s = sqrt(4E-6) = 0.002 mol/kg. In 0.5 kg that gives 0.001 mol of salt, and the component
// row is 2 * 0.001 = 0.002 mol of water.
TEST(SolubilityTest, ComponentAmountFollowsItsCoefficient) {
    SolubilityTables t = Salt("CaSO4*2H2O", "Ca+2", "SO4-2", "2H2O", "0.5");
    t.value[KspValue] = "4E-6";
    SolveSolubilityFromKsp(t);
    EXPECT_EQ(t.amount[0], "0.001");  // s = 0.002 mol/kg in 0.5 kg
    EXPECT_EQ(t.amount[3], "0.002");
    EXPECT_NEAR(Value(t.mass[3]), 0.002 * 18.0153, 1e-6);
}

// An empty common-ion string means no common ion of that kind. The salt field is compared as a
// ratio, not a difference.
struct CommonIonCase {
    const char* name;
    const char* ksp;
    const char* commonCation;
    const char* commonAnion;
    double salt;  // the solubility expected
};

// With 0.1 of one ion already present, s * (s + 0.1) = 1.8E-10, which gives s close to 1.8E-10 /
// 0.1 = 1.8E-9. Likewise 1E-20 / 1 gives 1E-20.
TEST(SolubilityTest, CommonIon) {
    const CommonIonCase cases[] = {
        {"chloride 0.1", "1.8E-10", "", "0.1", 1.8E-9},
        {"silver 0.1", "1.8E-10", "0.1", "", 1.8E-9},
        {"seven decades below", "1E-20", "", "0.001", 1E-17},
        // Ten decades below the salt's own solubility the stepping search cannot reach the
        // answer in its passes; bisection on the same equation still gives it.
        {"ten decades below", "1E-20", "", "1", 1E-20},
    };
    for (const CommonIonCase& c : cases) {
        SCOPED_TRACE(c.name);
        SolubilityTables t = Salt("AgCl", "Ag+", "Cl-");
        t.value[KspValue] = c.ksp;
        t.value[CommonCationValue] = c.commonCation;
        t.value[CommonAnionValue] = c.commonAnion;
        SolveSolubilityCommonIon(t);
        // A relative tolerance of 2e-6 keeps the check meaningful for answers as small as 1E-20,
        // where any absolute tolerance would pass trivially.
        EXPECT_NEAR(Value(t.value[CationValue]) / c.salt, 1, 2e-6);
        EXPECT_NEAR(Value(t.value[AnionValue]) / c.salt, 1, 2e-6);
        EXPECT_NEAR(Value(t.amount[0]) / c.salt, 1, 2e-6);
    }

    // For MgF2 in 0.1 fluoride, s * (2s + 0.1)^2 = 7.42E-11 gives s close to 7.42E-9 mol/kg. In
    // 0.5 kg the salt's amount is half of that, 3.71E-9 mol.
    SolubilityTables t = Salt("MgF2", "Mg+2", "2F-", "", "0.5");
    t.value[KspValue] = "7.42E-11";
    t.value[CommonAnionValue] = "0.1";
    SolveSolubilityCommonIon(t);
    EXPECT_NEAR(Value(t.value[CationValue]) / 7.42E-9, 1, 2e-6);
    EXPECT_NEAR(Value(t.amount[0]) / 3.71E-9, 1, 2e-6);
}

TEST(SolubilityTest, DissolvedAmountOrMassBecomesTheCationConcentration) {
    SolubilityTables t = Salt("Ag2S", "2Ag+", "S-2");
    t.amount[0] = "1.07722E-17";
    EXPECT_EQ(ConvertSolventAmounts(t), SolventAmountsConverted);
    EXPECT_EQ(t.value[CationValue], "2.15444E-17");

    t = Salt("AgCl", "Ag+", "Cl-", "", "2");
    t.mass[0] = "0.143321";
    EXPECT_EQ(ConvertSolventAmounts(t), SolventAmountsConverted);
    EXPECT_EQ(t.amount[0], "0.001");
    EXPECT_EQ(t.value[CationValue], "0.0005");

    // A value already typed, or no solvent: nothing to convert.
    t = Salt("AgCl", "Ag+", "Cl-");
    // Because Ksp is typed, the amount is not turned into a concentration, and the cation field
    // stays empty.
    t.amount[0] = "1";
    t.value[KspValue] = "1.8E-10";
    EXPECT_EQ(ConvertSolventAmounts(t), SolventAmountsUnchanged);
    EXPECT_EQ(t.value[CationValue], "");
    t.value[KspValue] = "";
    // A solvent mass of 0 also leaves nothing to convert, even with an amount present.
    t.solventMass = "0";
    EXPECT_EQ(ConvertSolventAmounts(t), SolventAmountsUnchanged);

    // A mass whose formula the engine cannot read is told apart, with the engine's message.
    LanguageCode = LanguageEnglish;
    // Clearing the buffer first means the non-empty check below can only be satisfied by a message
    // written during this call.
    FormulaMessageBuffer.clear();
    t = Salt("Xq", "Ag+", "Cl-");
    t.mass[0] = "1";
    EXPECT_EQ(ConvertSolventAmounts(t), SolventAmountsMassFormulaError);
    EXPECT_EQ(t.amount[0], "");
    EXPECT_NE(FormulaMessageBuffer, "");
}

TEST(SolubilityTest, RowsTheFormulaEngineCannotReadAreEmptied) {
    // "Xq-" cannot be read, so the anion row loses both its amount and its mass. Row 3 has no
    // formula, so its typed amount is emptied as well. Row 0 is 0.5 * 143.321 = 71.6605.
    SolubilityTables t = Salt("AgCl", "Ag+", "Xq-");
    t.amount[0] = t.amount[1] = t.amount[2] = "0.5";
    t.amount[3] = "0.5";  // no component formula
    ComputeRowMasses(t);
    EXPECT_EQ(t.mass[0], "71.6605");
    EXPECT_EQ(t.mass[1], "53.9338");  // an electron less than half a mole of Ag
    EXPECT_EQ(t.amount[2], "");
    EXPECT_EQ(t.mass[2], "");
    EXPECT_EQ(t.amount[3], "");
}

// The tool's Calculate on the fields as typed.
class SolubilityToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The balance limits and the language are globals read by the tool, so they are reset
        // before every test. Without this, a test could see another test's settings.
        BalanceLimitMin = 1;
        BalanceLimitMid = 10;
        BalanceLimitMax = 20;
        LanguageCode = LanguageEnglish;
        in.solventMass = "1";
    }
    // Sets only the three formula fields; the numeric fields stay as SetUp or the test left them.
    void Use(const char* salt, const char* cation, const char* anion) {
        in.formula = salt;
        in.cation = cation;
        in.anion = anion;
    }
    SolubilityToolInput in;
};

// In 0.5 kg, s = sqrt(1.77E-10) = 1.33041E-05 mol/kg, giving an amount of 6.65207E-06 mol. A
// coefficient of 1 shows no exponent.
TEST_F(SolubilityToolTest, FromKsp) {
    Use("AgCl", "Ag+", "Cl-");
    in.ksp = "1.77E-10";
    in.solventMass = "0.5";
    const SolubilityToolOutcome out = CalculateSolubilityProduct(in);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(out.amounts[0], "6.65207E-06");
    EXPECT_EQ(out.resultKsp, "1.77E-10");
    EXPECT_EQ(out.resultConcentrations[0], "1.33041E-05");
    EXPECT_EQ(out.resultConcentrations[1], "1.33041E-05");
    EXPECT_EQ(out.ionFormulas[0], "Ag+");
    EXPECT_EQ(out.expressionExponents[0], "");
    EXPECT_FALSE(out.ksp.has_value());  // the typed input stays
}

// Amounts beyond the formula engine's single precision are still weighed: Ksp 1E-300 gives
// 1E-150 mol of AgCl (143.321 g/mol), and the amount and mass rows are filled.
TEST_F(SolubilityToolTest, EveryKspGivesAmountsAndMasses) {
    const struct {
        const char* ksp;
        const char* amount;
        const char* mass;
    } cases[] = {
        {"1.77E-10", "1.33041E-05", "0.00190676"},
        {"1E-300", "1E-150", "1.43321E-148"},
        {"1E-80", "1E-40", "1.43321E-38"},
        {"1E+80", "1E+40", "1.43321E+42"},
    };
    Use("AgCl", "Ag+", "Cl-");
    // Each case reuses the same input and changes only Ksp. With a 1:1 salt, the salt row and both
    // ion rows share one amount.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ksp);
        in.ksp = c.ksp;
        const SolubilityToolOutcome out = CalculateSolubilityProduct(in);
        EXPECT_TRUE(out.messages.empty());
        EXPECT_EQ(out.amounts[0], c.amount);
        EXPECT_EQ(out.masses[0], c.mass);
        EXPECT_EQ(out.amounts[1], c.amount);
        EXPECT_NE(out.masses[1].value_or(""), "");
        EXPECT_EQ(out.amounts[2], c.amount);
        EXPECT_NE(out.masses[2].value_or(""), "");
    }
}

// Ksp = (2.15444E-17)^2 * 1.07722E-17 = 5.00004E-51. The cation's coefficient of 2 appears as its
// exponent in the expression and in the result.
TEST_F(SolubilityToolTest, FromDissolvedAmount) {
    Use("Ag2S", "2Ag+", "S-2");
    in.amount = "1.07722E-17";
    const SolubilityToolOutcome out = CalculateSolubilityProduct(in);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(out.resultConcentrations[0], "2.15444E-17");
    EXPECT_EQ(out.resultKsp, "5.00004E-51");
    EXPECT_EQ(out.ionFormulas[0], "Ag+");
    EXPECT_EQ(out.expressionExponents[0], "2");
    EXPECT_EQ(out.resultExponents[0], "2");
    EXPECT_EQ(out.inputExponents[1], "");
}

// The anion total shown is s + 0.1. At six significant digits, s = 1.8E-9 vanishes and the field
// reads "0.1".
TEST_F(SolubilityToolTest, CommonIonTotalsIncludeTheCommonIon) {
    Use("BaSO4", "Ba+2", "SO4-2");
    in.ksp = "1.8E-10";
    in.commonAnion = "0.1";
    in.solventMass = "1000";
    const SolubilityToolOutcome out = CalculateSolubilityProduct(in);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_NEAR(Value(*out.resultConcentrations[0]) / 1.8E-9, 1, 2e-6);
    EXPECT_EQ(out.resultConcentrations[1], "0.1");
}

// When Ksp is typed, the amount and mass computed from it replace the typed ones, here 1.8E-10
// giving 1.34164E-05 mol and 0.00192285 g.
TEST_F(SolubilityToolTest, TypedAmountBesideKspIsOverwritten) {
    Use("AgCl", "Ag+", "Cl-");
    in.ksp = "1.8E-10";
    in.amount = "5";
    in.mass = "7";
    SolubilityToolOutcome out = CalculateSolubilityProduct(in);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(out.amounts[0], "1.34164E-05");
    EXPECT_EQ(out.masses[0], "0.00192285");

    // Amount and mass without a value: the amount counts, the mass is computed.
    in.ksp = "";
    in.amount = "0.001";
    out = CalculateSolubilityProduct(in);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(out.amounts[0], "0.001");
    EXPECT_EQ(out.masses[0], "0.143321");
}

TEST_F(SolubilityToolTest, NoNumbersShowOnlyTheExpression) {
    Use("MgF2", "Mg+2", "2F-");
    const SolubilityToolOutcome out = CalculateSolubilityProduct(in);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(out.ionFormulas[0], "Mg+2");
    EXPECT_EQ(out.ionFormulas[1], "F-");
    EXPECT_EQ(out.expressionExponents[1], "2");
    EXPECT_EQ(out.inputExponents[1], "");
    EXPECT_EQ(out.resultExponents[1], "");
    // Comparing an optional with "" requires it to hold an empty string. This separates an emptied
    // field from one left untouched.
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(out.amounts[r], "");
        EXPECT_EQ(out.masses[r], "");
    }
    EXPECT_EQ(out.ksp, "");
    EXPECT_EQ(out.resultKsp, "");
    EXPECT_EQ(out.resultConcentrations[0], "");
}

struct ToolErrorCase {
    const char* name;
    // The edit runs on a copy of the AgCl base input. The messages must match exactly, in order.
    void (*edit)(SolubilityToolInput&);
    std::vector<EquilibriumMessage> messages;
};

TEST_F(SolubilityToolTest, RefusedInput) {
    using In = SolubilityToolInput;
    // In the "cation that needs a coefficient" case, Ag2S with cation "Ag+" cannot balance, and in
    // the "Ksp of 0" case, a Ksp of 0 is refused as a number.
    const ToolErrorCase cases[] = {
        {"Ksp and a concentration", [](In& i) { i.ksp = "1E-10", i.cationConcentration = "1E-5"; },
         {OnlyOneValueMessage}},
        {"both concentrations",
         [](In& i) { i.cationConcentration = "1E-5", i.anionConcentration = "1E-5"; },
         {OnlyOneValueMessage}},
        {"Ksp, a concentration and a common ion",
         [](In& i) { i.ksp = "1E-10", i.anionConcentration = "1E-5", i.commonCation = "0.1"; },
         {CommonIonAndConcentrationMessage}},
        {"a concentration and a common ion",
         [](In& i) { i.cationConcentration = "1E-5", i.commonAnion = "0.1"; },
         {CommonIonFieldMessage}},
        {"two common ions",
         [](In& i) { i.ksp = "1E-10", i.commonCation = "0.1", i.commonAnion = "0.1"; },
         {CommonIonFieldMessage}},
        {"common ion without Ksp", [](In& i) { i.commonAnion = "0.1"; }, {MissingProductMessage}},
        {"solvent mass 0", [](In& i) { i.solventMass = "0"; }, {MissingSolventMessage}},
        {"salt with a coefficient", [](In& i) { i.formula = "2AgCl", i.ksp = "1E-10"; },
         {IllegalCompoundMessage}},
        {"Ksp of 0", [](In& i) { i.ksp = "0"; }, {NumberMessage}},
        {"solvent not a number", [](In& i) { i.solventMass = "1..2"; }, {NumberMessage}},
        {"cation that needs a coefficient",
         [](In& i) { i.formula = "Ag2S", i.anion = "S-2", i.ksp = "1E-50"; },
         {BalanceErrorMessage}},
        {"unknown element", [](In& i) { i.anion = "Xq-", i.ksp = "1E-10"; }, {FormulaErrorMessage}},
    };
    Use("AgCl", "Ag+", "Cl-");
    for (const ToolErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Copying keeps every case independent, starting from the plain AgCl input rather than
        // from the previous case's edits.
        SolubilityToolInput input = in;
        c.edit(input);
        const SolubilityToolOutcome out = CalculateSolubilityProduct(input);
        EXPECT_EQ(out.messages, c.messages);
        // value_or("") accepts either an unset result or an empty one, as long as no Ksp is shown.
        EXPECT_EQ(out.resultKsp.value_or(""), "");  // no result shown
    }
}

// An unreadable salt formula, when weighing a typed mass, is reported in formulaMessage rather
// than in messages. The amount field stays unset.
TEST_F(SolubilityToolTest, MassOfAnUnknownFormulaShowsTheFormulaMessage) {
    Use("Xq", "Ag+", "Cl-");
    in.mass = "1";
    const SolubilityToolOutcome out = CalculateSolubilityProduct(in);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(out.formulaMessage.rfind("Error ", 0), 0u);
    EXPECT_FALSE(out.amounts[0].has_value());
}

}  // namespace
