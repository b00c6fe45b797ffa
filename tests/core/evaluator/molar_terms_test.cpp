// Molar-mass terms of Calculator expressions.
#include <gtest/gtest.h>

#include <string>

#include "core/evaluator/evaluator.h"
#include "core/evaluator/expression_text.h"
#include "core/formula/formula.h"

namespace {

// Tests ExpandMolarMassTerms, which replaces each MCALC(...) term, in any letter case and with
// blanks allowed, by its number in the text itself. It puts '*' where a term touches a number or
// another term. Its status is 0 on success and 1 for an unclosed term or a formula of 79
// characters or more. It is 2 when the formula parser refuses the formula and leaves a message in
// FormulaMessageBuffer, and 3 for the comma form shown.
struct TermCase {
    const char* typed;
    int status;
    const char* expanded;  // when status is 0
};

TEST(MolarMassTerms, ExpandToTheFormulaResult) {
    const TermCase cases[] = {
        {"MCALC(H2O)*2", 0, "18.0153*2"},       {"2MCALC(H2O)", 0, "2*18.0153"},
        {"MCALC(H2O)3", 0, "18.0153*3"},        {"mcalc(H2O)+Mcalc(H2O)", 0, "18.0153+18.0153"},
        {" MCALC( H2O )\t", 0, "18.0153"},      {"(MCALC(H2O))", 0, "(18.0153)"},
        {"MCALC(H2O)MCALC(H2O)", 0, "18.0153*18.0153"},
        {"sin(x)", 0, "sin(x)"},                {"", 0, ""},
        {"MCALC(H2O", 1, nullptr},              {"MCALC(Xx2)", 2, nullptr},
        {"MCALC(10gC,CO2)", 3, nullptr},        {"1+MCALC(H2O)+MCALC(Xx2)", 2, nullptr},
    };
    for (const TermCase& c : cases) {
        std::string text = c.typed;
        // Cleared before each call, so the check below sees only a message this call left.
        FormulaMessageBuffer.clear();
        EXPECT_EQ(ExpandMolarMassTerms(text), c.status) << c.typed;
        if (c.expanded) {
            EXPECT_EQ(text, c.expanded) << c.typed;
        }
        if (c.status == 2) {
            EXPECT_FALSE(FormulaMessageBuffer.empty()) << c.typed;
        }
    }
}

TEST(MolarMassTerms, PrefixesGiveAmountsAndMasses) {
    std::string text = "MCALC(9gH2O)";
    ASSERT_EQ(ExpandMolarMassTerms(text), 0);
    // A g prefix gives an amount: 9 / 18.0153 is about 0.4996.
    EXPECT_NEAR(std::stod(text), 0.4996, 1e-3);
    text = "MCALC(2mH2O)";
    ASSERT_EQ(ExpandMolarMassTerms(text), 0);
    // An m prefix gives a mass: 2 × 18.0153 = 36.03.
    EXPECT_NEAR(std::stod(text), 36.03, 1e-2);
    text = "MCALC(Ca(OH)2)+1";
    ASSERT_EQ(ExpandMolarMassTerms(text), 0);
    EXPECT_NEAR(std::stod(text), 74.09, 0.01);
}

TEST(MolarMassTerms, RefusesFormulasOfSeventyNineCharactersOrMore) {
    std::string formula78;
    for (int i = 0; i < 39; ++i) formula78 += "H2";
    std::string text = "MCALC(" + formula78 + "O)";  // 79 characters
    EXPECT_EQ(ExpandMolarMassTerms(text), 1);
    text = "MCALC(" + formula78 + ")";  // 78: handed to the parser, which refuses it
    EXPECT_EQ(ExpandMolarMassTerms(text), 2);
}

TEST(MolarMassTerms, ExpandedTextEvaluates) {
    std::string text = "MCALC(H2O)*2";
    ASSERT_EQ(ExpandMolarMassTerms(text), 0);
    double value = 0.0;
    ASSERT_EQ(EvaluateExpression(0, 0, text, value, 0.0f, 0.0f), 0);
    EXPECT_NEAR(value, 36.0306, 1e-9);
}

}  // namespace
