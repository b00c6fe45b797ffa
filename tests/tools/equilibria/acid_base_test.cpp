// The weak acid/base solver over every accepted combination of filled texts, and the tool's
// Calculate around it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/text/number_text.h"
#include "settings/settings.h"
#include "tools/equilibria/acid_base.h"
#include "tools/equilibria/acid_base_tool.h"
#include "tools/equilibria/equilibrium_records.h"

namespace {

// Seven input texts (nullptr empty), the mode, the status and the texts expected afterwards
// (nullptr: not looked at; on a failure every text must be as it was).
struct SolverCase {
    const char* name;
    const char* x;
    const char* a;
    const char* c;
    const char* k;
    const char* pH;
    const char* cA;
    const char* cB;
    uint8_t isBase;
    int status;
    const char* xOut;
    const char* aOut;
    const char* cOut;
    const char* kOut;
    const char* pHOut;
};

const char* const _ = nullptr;

const SolverCase solverCases[] = {
    // name                      X         A        C        K          pH      cA      cB
    {"1 ion, K, salt", "0.001", _, _, "1.8E-5", _, _, "0.1", 0, AcidBaseSolved, "0.001", "0.101", "5.61111", "1.8E-5",
     "3"},
    {"2 pH, K, salt", _, _, _, "1.8E-5", "4", _, "0.1", 0, AcidBaseSolved, "0.0001", "0.1001", "0.556111", "1.8E-5",
     "4"},
    {"3 conjugate, K, strong acid", _, "0.1", _, "1.8E-5", _, "0.01", _, 0, AcidBaseSolved, "0.11", "0.1", "611.111",
     "1.8E-5", "0.958607"},
    // The root in double precision (single precision gave 1.79932E-05 and 1.7494E-05).
    {"4 strong acid, C, K", _, _, "0.1", "1.8E-5", _, "0.1", _, 0, AcidBaseSolved, "0.100018", "1.79935E-05",
     "0.099982", "1.8E-5", "0.999922"},
    {"5 salt, C, K", _, _, "0.1", "1.75E-5", _, _, "0.1", 0, AcidBaseSolved, "1.74939E-05", "0.100017", "0.0999825",
     "1.75E-5", "4.75711"},
    {"6 C, K", _, _, "0.1", "1.8E-5", _, _, _, 0, AcidBaseSolved, "0.00133267", "0.00133267", "0.0986673", "1.8E-5",
     "2.87528"},
    // Water's own ions: a very dilute or very weak acid stays below pH 7, a base above, and
    // [H3O+] (or [OH-]) is more than the conjugate the acid gave.
    {"6 C, K: acid more dilute than water's ions", _, _, "1E-9", "1.75E-5", _, _, _, 0, AcidBaseSolved, "1.00498E-07",
     "9.9429E-10", "5.70997E-12", "1.75E-5", "6.99784"},
    {"6 C, K: base more dilute than water's ions", _, _, "1E-9", "1.8E-5", _, _, _, 1, AcidBaseSolved, "1.00498E-07",
     "9.94448E-10", "5.55225E-12", "1.8E-5", "7.00216"},
    {"6 C, K: acid weaker than water", _, _, "0.1", "1E-14", _, _, _, 0, AcidBaseSolved, "1.04881E-07", "9.53463E-09",
     "0.1", "1E-14", "6.9793"},
    // A salt of the conjugate base with hardly any acid: the salt's own hydrolysis (0.1 M
    // acetate has pH 8.88), with more acid than was added.
    {"5 salt, C, K: the salt's hydrolysis", _, _, "1E-9", "1.75E-5", _, _, "0.1", 0, AcidBaseSolved, "1.3229E-09",
     "0.0999924", "7.55884E-06", "1.75E-5", "8.87847"},
    {"4 strong acid, C, K: beside water's ions", _, _, "1E-9", "1.8E-5", _, "1E-8", _, 0, AcidBaseSolved, "1.05648E-07",
     "9.94165E-10", "5.83509E-12", "1.8E-5", "6.97614"},
    // Strong acids: the acid left comes from K, not from the difference of near-equal numbers.
    {"6 C, K: K 1E3", _, _, "0.1", "1E3", _, _, _, 0, AcidBaseSolved, "0.09999", "0.09999", "9.998E-06", "1E3",
     "1.00004"},
    {"6 C, K: K 1E7", _, _, "0.1", "1E7", _, _, _, 0, AcidBaseSolved, "0.1", "0.1", "1E-09", "1E7", "1"},
    {"6 C, K: K 1E15", _, _, "0.1", "1E15", _, _, _, 1, AcidBaseSolved, "0.1", "0.1", "1E-17", "1E15", "13"},
    {"4 strong acid, C, K: K 1E7", _, _, "0.1", "1E7", _, "0.1", _, 0, AcidBaseSolved, "0.2", "0.1", "2E-09", "1E7",
     "0.69897"},
    {"7 conjugate, K", _, "0.001", _, "1.8E-5", _, _, _, 0, AcidBaseSolved, "0.001", "0.001", "0.0555556", "1.8E-5",
     "3"},
    {"8 ion, K", "0.002", _, _, "1.75E-5", _, _, _, 0, AcidBaseSolved, "0.002", "0.002", "0.228571", "1.75E-5",
     "2.69897"},
    {"9 pH, K", _, _, _, "1.75E-5", "4", _, _, 0, AcidBaseSolved, "0.0001", "0.0001", "0.000571429", "1.75E-5", "4"},
    {"10 ion, C", "0.001", _, "0.1", _, _, _, _, 0, AcidBaseSolved, "0.001", "0.001", "0.099", "1.0101E-05", "3"},
    {"10 ion, C: all dissociated", "0.01", _, "0.01", _, _, _, _, 0, AcidBaseNegativeResult, _, _, _, _, _},
    {"11 conjugate, C", _, "0.001", "0.1", _, _, _, _, 0, AcidBaseSolved, "0.001", "0.001", "0.099", "1.0101E-05", "3"},
    {"11 conjugate, C: more than C", _, "0.2", "0.1", _, _, _, _, 0, AcidBaseNegativeResult, _, _, _, _, _},
    // The salt concentration that buffers at the pH follows the free ion in a sum text.
    {"12 C, K, pH", _, _, "0.1", "1.8E-5", "4.76", _, _, 0, AcidBaseSolved, "1.7378E-05", "1.7378E-05 + 0.103544",
     "0.0999826", "1.8E-5", "4.76"},
    {"12 C, K, pH: below the acid's own pH", _, _, "0.1", "1.8E-5", "1", _, _, 0, AcidBaseNegativeResult, _, _, _, _,
     _},
    {"13 ion, C, K", "1E-6", _, "0.2", "5.85E-10", _, _, _, 0, AcidBaseSolved, "1E-06", "1E-6 + 0.000115999",
     "0.199999", "5.85E-10", "6"},
    {"14 conjugate, C, K", _, "0.0001", "0.1", "1.8E-5", _, _, _, 0, AcidBaseSolved, "0.0001 + 0.017882", "0.0001",
     "0.0999", "1.8E-5", "1.74516"},
    {"14 conjugate, C, K: too much conjugate", _, "0.01", "0.1", "1.8E-5", _, _, _, 0, AcidBaseNegativeResult, _, _, _,
     _, _},
    {"15 ion, conjugate, K", "0.001", "0.002", _, "1.8E-5", _, _, _, 0, AcidBaseSolved, "0.001", "0.002", "0.111111",
     "1.8E-5", "3"},
    {"16 conjugate, K, pH", _, "0.1", _, "1.8E-5", "5", _, _, 0, AcidBaseSolved, "1E-05", "0.1", "0.0555556", "1.8E-5",
     "5"},
    {"17 C, pH", _, _, "0.1", _, "3", _, _, 0, AcidBaseSolved, "0.001", "0.001", "0.099", "1.0101E-05", "3"},
    {"17 C, pH: all dissociated", _, _, "0.001", _, "3", _, _, 0, AcidBaseZeroDivisor, _, _, _, _, _},
    // More dissociated than there was: no negative constant is passed off as a result.
    {"17 C, pH: more than C", _, _, "0.0005", _, "3", _, _, 0, AcidBaseNegativeResult, _, _, _, _, _},
    {"base: pH 11 is [OH-] 0.001", _, _, _, "1.8E-5", "11", _, _, 1, AcidBaseSolved, "0.001", "0.001", "0.0555556",
     "1.8E-5", "11"},
    {"base: [OH-] 0.001 is pH 11", "0.001", _, _, "1.8E-5", _, _, _, 1, AcidBaseSolved, "0.001", "0.001", "0.0555556",
     "1.8E-5", "11"},
    {"base: C, K", _, _, "0.1", "1.8E-5", _, _, _, 1, AcidBaseSolved, "0.00133267", "0.00133267", "0.0986673", "1.8E-5",
     "11.1247"},
    {"nothing filled", _, _, _, _, _, _, _, 0, AcidBaseUnknownCombination, _, _, _, _, _},
    {"K alone", _, _, _, "1.8E-5", _, _, _, 0, AcidBaseUnknownCombination, _, _, _, _, _},
    {"too many", "0.001", "0.001", "0.1", "1.8E-5", _, _, _, 0, AcidBaseUnknownCombination, _, _, _, _, _},
    {"both common ions", _, _, "0.1", "1.8E-5", _, "0.1", "0.1", 0, AcidBaseUnknownCombination, _, _, _, _, _},
    // A result beyond the number range is no result.
    {"overflow", "1E200", _, _, "1E-200", _, _, _, 0, AcidBaseZeroDivisor, _, _, _, _, _},
};

std::string Text(const char* t) { return t ? t : ""; }

class SolverTest : public ::testing::TestWithParam<SolverCase> {};

TEST_P(SolverTest, FillsTheMissingTexts) {
    const SolverCase& c = GetParam();
    AcidBaseFields f;
    f.ionText = Text(c.x);
    f.conjugateText = Text(c.a);
    f.acidText = Text(c.c);
    f.constantText = Text(c.k);
    f.pHText = Text(c.pH);
    f.commonIonText = Text(c.cA);
    f.commonConjugateText = Text(c.cB);
    f.isBase = c.isBase;
    const AcidBaseFields before = f;
    ASSERT_EQ(SolveWeakAcidBaseEquilibrium(f), c.status);
    if (c.status != AcidBaseSolved) {
        EXPECT_EQ(f.ionText, before.ionText);
        EXPECT_EQ(f.conjugateText, before.conjugateText);
        EXPECT_EQ(f.acidText, before.acidText);
        EXPECT_EQ(f.constantText, before.constantText);
        EXPECT_EQ(f.pHText, before.pHText);
        return;
    }
    EXPECT_EQ(f.ionText, c.xOut);
    EXPECT_EQ(f.conjugateText, c.aOut);
    EXPECT_EQ(f.acidText, c.cOut);
    EXPECT_EQ(f.constantText, c.kOut);
    EXPECT_EQ(f.pHText, c.pHOut);
    EXPECT_EQ(f.commonIonText, before.commonIonText);
    EXPECT_EQ(f.commonConjugateText, before.commonConjugateText);
}

std::string CaseName(const ::testing::TestParamInfo<SolverCase>& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        name += (std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Combinations, SolverTest, ::testing::ValuesIn(solverCases), CaseName);

// From C and K over every decade of both, acid and base: a result on the side of pH 7 that the
// mode allows, no negative concentration, and texts that keep K and the amount of acid.
TEST(SolverTest, EveryConcentrationAndConstantGivesAnEquilibrium) {
    for (uint8_t isBase = 0; isBase <= 1; ++isBase) {
        for (int c = -12; c <= 1; ++c) {
            for (int k = -16; k <= 15; ++k) {
                const double before = std::pow(10.0, c);
                const double constant = std::pow(10.0, k);
                AcidBaseFields f;
                f.acidText = FormatG(before);
                f.constantText = FormatG(constant);
                f.isBase = isBase;
                SCOPED_TRACE(f.acidText + " of K " + f.constantText + (isBase ? ", base" : ", acid"));
                ASSERT_EQ(SolveWeakAcidBaseEquilibrium(f), AcidBaseSolved);
                const double ion = std::atof(f.ionText.c_str());
                const double conjugate = std::atof(f.conjugateText.c_str());
                const double left = std::atof(f.acidText.c_str());
                const double pH = std::atof(f.pHText.c_str());
                EXPECT_TRUE(isBase ? pH >= 7 : pH <= 7) << pH;
                EXPECT_GE(ion, 1E-7);
                EXPECT_GT(conjugate, 0);
                EXPECT_LE(conjugate, ion * (1 + 1E-6));
                EXPECT_GT(left, 0);
                EXPECT_NEAR(conjugate + left, before, before * 1E-5);
                EXPECT_NEAR(ion * conjugate / left, constant, constant * 1E-4);
            }
        }
    }
}

TEST(SolverTest, SumTextLeavesOutASecondValueThatDoesNotFit) {
    // 30 characters of typed [H3O+], " + " and an 11-character y reach the limit of 36.
    AcidBaseFields f;
    f.ionText = "0.0000010000000000000000000000";
    f.acidText = "0.2";
    f.constantText = "5.85E-10";
    ASSERT_EQ(SolveWeakAcidBaseEquilibrium(f), AcidBaseSolved);
    EXPECT_EQ(f.conjugateText, "0.0000010000000000000000000000 + ");
}

// The tool's Calculate on the fields as typed.
class AcidBaseToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        BalanceLimitMin = 1;
        BalanceLimitMid = 10;
        BalanceLimitMax = 20;
        in.formula = "CH3COOH";
        in.ion = "H3O+";
        in.conjugate = "CH3COO-";
        in.constant = "1.75E-5";
    }
    AcidBaseToolInput in;
};

TEST_F(AcidBaseToolTest, AceticAcidAtTenthMolar) {
    in.acidConcentration = "0.1";
    const AcidBaseToolOutcome out = CalculateWeakAcidBase(in);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(out.ionConcentration, "0.00131415");
    EXPECT_EQ(out.conjugateConcentration, "0.00131415");
    EXPECT_EQ(out.acidConcentration, "0.0986859");
    EXPECT_EQ(out.constant, "1.75E-5");
    EXPECT_EQ(out.pK, "4.75696");
    EXPECT_EQ(out.pH, "2.88136");
    EXPECT_EQ(out.speciesConjugate, "CH3COO-");
    EXPECT_EQ(out.speciesIon, "H3O+");
    EXPECT_EQ(out.speciesFormula, "CH3COOH");
}

TEST_F(AcidBaseToolTest, BuffersAndExtraIonsGiveSumTexts) {
    in.pH = "7";
    in.acidConcentration = "0.001";
    AcidBaseToolOutcome out = CalculateWeakAcidBase(in);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(out.conjugateConcentration, "1E-07 + 0.174982");
    EXPECT_EQ(out.acidConcentration, "0.0009999");

    AcidBaseToolInput hcn;
    hcn.formula = "HCN";
    hcn.ion = "H3O+";
    hcn.conjugate = "CN-";
    hcn.ionConcentration = "1E-6";
    hcn.acidConcentration = "0.2";
    hcn.constant = "5.85E-10";
    out = CalculateWeakAcidBase(hcn);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(out.pH, "6");
    EXPECT_EQ(out.acidConcentration, "0.199999");
    EXPECT_EQ(out.conjugateConcentration, "1E-6 + 0.000115999");
}

TEST_F(AcidBaseToolTest, WaterIonTypedAsTheConjugateChangesPlaces) {
    in.ion = "CH3COO-";
    in.conjugate = " H3O+";
    in.acidConcentration = "0.1";
    const AcidBaseToolOutcome out = CalculateWeakAcidBase(in);
    EXPECT_EQ(out.ion, "H3O+");
    EXPECT_EQ(out.conjugate, "CH3COO-");
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(out.pH, "2.88136");
}

TEST_F(AcidBaseToolTest, BaseModeComesFromTheHydroxideIon) {
    AcidBaseToolInput nh3;
    nh3.formula = "NH3";
    nh3.ion = "OH-";
    nh3.conjugate = "NH4+";
    nh3.constant = "1.8E-5";
    nh3.pH = "11";
    const AcidBaseToolOutcome out = CalculateWeakAcidBase(nh3);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(out.ionConcentration, "0.001");
    EXPECT_EQ(out.speciesIon, "OH-");
}

struct ErrorCase {
    const char* name;
    void (*edit)(AcidBaseToolInput&);
    std::vector<EquilibriumMessage> messages;
};

TEST_F(AcidBaseToolTest, FieldErrorsEmptyTheResults) {
    using In = AcidBaseToolInput;
    const ErrorCase cases[] = {
        {"pH above 7 for an acid", [](In& i) { i.acidConcentration = "0.1", i.pH = "8"; },
         {PHRangeMessage}},
        {"pH below 7 for a base",
         [](In& i) { i.ion = "OH-", i.conjugate = "NH4+", i.formula = "NH3", i.pH = "6"; },
         {PHRangeMessage}},
        {"[H3O+] below 1E-7", [](In& i) { i.acidConcentration = "0.1", i.ionConcentration = "5E-8"; },
         {PHRangeMessage}},
        {"K of 0", [](In& i) { i.acidConcentration = "0.1", i.constant = "0"; }, {NumberMessage}},
        {"not a number", [](In& i) { i.acidConcentration = "0.1.2"; }, {NumberMessage}},
        {"ion neither H3O+ nor OH-", [](In& i) { i.acidConcentration = "0.1", i.ion = "H2O"; },
         {MissingWaterIonMessage, FormulaErrorMessage}},
        {"coefficient before the conjugate",
         [](In& i) { i.acidConcentration = "0.1", i.conjugate = "2CH3COO-"; },
         {CoefficientMessage, BalanceErrorMessage}},
        {"nothing but K", [](In&) {}, {UnknownCombinationMessage}},
        {"all dissociated", [](In& i) { i.constant = "", i.acidConcentration = "0.1", i.ionConcentration = "0.1"; },
         {IllegalValueMessage}},
        {"dissociation that needs other coefficients",
         [](In& i) { i.formula = "H2SO4", i.conjugate = "SO4-2", i.acidConcentration = "0.1"; },
         {BalanceErrorMessage}},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        AcidBaseToolInput input = in;
        c.edit(input);
        const AcidBaseToolOutcome out = CalculateWeakAcidBase(input);
        EXPECT_EQ(out.messages, c.messages);
        if (c.messages.back() == BalanceErrorMessage) continue;  // the results stand
        EXPECT_EQ(out.pH, "");
        EXPECT_EQ(out.constant, "");
        EXPECT_EQ(out.ionConcentration, "");
        EXPECT_EQ(out.pK, "");
    }
}

TEST_F(AcidBaseToolTest, PHZeroIsAnAcidsPH) {
    in.pH = "0";
    const AcidBaseToolOutcome out = CalculateWeakAcidBase(in);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(out.ionConcentration, "1");
}

// A formula longer than the balancer reads (30 characters), or a field past the 37 characters
// read, is told to be too long; the numbers, which do not depend on it, are solved.
TEST_F(AcidBaseToolTest, LongFormulaIsToldToBeTooLong) {
    const struct {
        const char* formula;
        const char* conjugate;
        std::vector<EquilibriumMessage> messages;
    } cases[] = {
        {"CH3CH2CH2CH2CH2CH2CH2CH2CH2CH2COOH",
         "CH3CH2CH2CH2CH2CH2CH2CH2CH2CH2COO-",  // 34
         {FormulaTooLongMessage}},
        {"CH3CH2CH2CH2CH2CH2CH2CH2CH2COOH",
         "CH3CH2CH2CH2CH2CH2CH2CH2CH2COO-",  // 31
         {FormulaTooLongMessage}},
        {"CH3CH2CH2CH2CH2CH2CH2CH2COOH", "CH3CH2CH2CH2CH2CH2CH2CH2COO-", {}},  // 28
        {"CH3COOH", "CH3COO-                               x", {FormulaTooLongMessage}},
        {"CH3COOH", "CH3COO-                                ", {}},
        {"Qq", "Q-", {FormulaErrorMessage}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        in.formula = c.formula;
        in.conjugate = c.conjugate;
        in.acidConcentration = "0.1";
        const AcidBaseToolOutcome out = CalculateWeakAcidBase(in);
        EXPECT_EQ(out.messages, c.messages);
        EXPECT_EQ(out.speciesFormula, c.messages.empty() ? c.formula : "");
        EXPECT_EQ(out.pH, "2.88136");
    }
}

// A value of 1 has the p of 0, shown as "0" and never "-0": [H3O+] of 1 M, K of 1, both.
TEST_F(AcidBaseToolTest, PHAndPKOfOneAreZero) {
    const struct {
        const char *constant, *ion, *acid, *pK, *pH;
    } cases[] = {
        {"1.75E-5", "1", "", "4.75696", "0"},
        {"1", "", "0.1", "0", "1.03807"},
        {"1", "1", "", "0", "0"},
    };
    for (const auto& c : cases) {
        in.constant = c.constant;
        in.ionConcentration = c.ion;
        in.acidConcentration = c.acid;
        const AcidBaseToolOutcome out = CalculateWeakAcidBase(in);
        EXPECT_TRUE(out.messages.empty()) << c.constant << " " << c.ion;
        EXPECT_EQ(out.pK, c.pK) << c.constant << " " << c.ion;
        EXPECT_EQ(out.pH, c.pH) << c.constant << " " << c.ion;
    }
    std::string k = "1", pK;
    EXPECT_TRUE(ConvertAcidConstant(k, pK));
    EXPECT_EQ(pK, "0");
}

}  // namespace
