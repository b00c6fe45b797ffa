// Numerical integration of typed expressions, with its codes and messages in both languages.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/evaluator/evaluator.h"
#include "settings/settings.h"

namespace {

class IntegrateExpressionTest : public ::testing::Test {
protected:
    void SetUp() override { savedLanguage = LanguageCode; }
    void TearDown() override { LanguageCode = savedLanguage; }
    int Integrate(const char* text, double a, double b, int radians = 1) {
        message = "stale";
        result = -12345.0;
        return IntegrateExpression(text, message, result, radians, a, b);
    }
    int savedLanguage = LanguageNorwegian;
    std::string message;
    double result = 0.0;
};

struct IntegralCase {
    const char* text;
    double a, b;
    double value;
    double tolerance;
};

TEST_F(IntegrateExpressionTest, IntegratesSmoothAndDifficultFunctions) {
    const IntegralCase cases[] = {
        {"1", 0, 2, 2, 1e-12},
        {"x^2", 0, 3, 9, 1e-12},
        {"x", 2, 0, -2, 1e-12},                       // limits in either order
        {"x^2", 1, 1, 0, 0},                          // a = b
        {"exp(x)", 0, 1, std::exp(1.0) - 1, 1e-6},
        {"ln(x)", 0.01, 1, -0.9439482981, 1e-5},      // the scan must not step below 0.01
        {"sqrt(x)", 0, 1, 2.0 / 3.0, 1e-4},           // nor below 0
        {"1/(1+x^2)", -50, 50, 2 * std::atan(50.0), 1e-4},
        {"sqrt(1-x^2)", -1, 1, std::acos(-1.0) / 2, 1e-3},
        {"1/(0.0001+(x-0.5)^2)", 0, 1, 200 * std::atan(50.0), 1e-3},  // sub-intervals
        // x reaches the expression at full precision, not through six digits (-0.392935).
        {"sin(x)", 100000, 100001, std::cos(100000.0) - std::cos(100001.0), 1e-6},  // -0.429322
    };
    for (const IntegralCase& c : cases) {
        EXPECT_EQ(Integrate(c.text, c.a, c.b), 0) << c.text << ": " << message;
        EXPECT_EQ(message, "") << c.text;
        EXPECT_NEAR(result, c.value, c.tolerance) << c.text;
    }
}

TEST_F(IntegrateExpressionTest, DegreeModeIntegratesSineOverHalfATurn) {
    ASSERT_EQ(Integrate("sin(x)", 0, 180, 0), 0);
    EXPECT_NEAR(result, 2 / 0.017453292, 1e-6);  // 114.5915624...
}

TEST_F(IntegrateExpressionTest, EvaluationAndCheckFailuresCarryTheirNames) {
    LanguageCode = LanguageEnglish;
    EXPECT_EQ(Integrate("1/x", -1, 1), 3);  // the midpoint 0 is evaluated
    EXPECT_EQ(message, "DIVZERO-ERROR");
    EXPECT_EQ(Integrate("ln(x)", -1, 1), 10);
    EXPECT_EQ(message, "LOG <=0 ERROR");
    EXPECT_EQ(Integrate("2+*x", 0, 1), 13);
    EXPECT_EQ(message, "SYNTAX-ERROR");
    EXPECT_EQ(Integrate("exp(x)", 0, 1000), 11);  // a value that is no finite number
    EXPECT_EQ(message, "UNSPEC.-ERROR");
    LanguageCode = LanguageNorwegian;
    EXPECT_EQ(Integrate("1/x", -1, 1), 3);
    EXPECT_EQ(message, "DIVNULL FEIL");
    EXPECT_EQ(Integrate("y", 0, 1), 12);
    EXPECT_EQ(message, "TEGNFEIL");
}

TEST_F(IntegrateExpressionTest, DivergenceAndIterationFailures) {
    for (int language : {LanguageEnglish, LanguageNorwegian}) {
        LanguageCode = language;
        // Heavy oscillation: the sub-intervals do not settle within their budget.
        const int code = Integrate("sin(1/x)", 0.001, 1);
        if (code == 100) EXPECT_EQ(message, language == LanguageNorwegian ? "DIVERGENS" : "DIVERGENCE");
        else if (code == 101) EXPECT_EQ(message, language == LanguageNorwegian ? "ITER.FEIL" : "ITER-ERR");
        else EXPECT_EQ(code, 0);
        // A jump the extrapolation cannot smooth out.
        EXPECT_EQ(Integrate("1/(x-0.3)", 0, 1), 100);
        EXPECT_EQ(message, language == LanguageNorwegian ? "DIVERGENS" : "DIVERGENCE");
    }
}

}  // namespace
