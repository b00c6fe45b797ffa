// The preparation of typed expressions: rewrites and checks, and the values that result.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/evaluator/evaluator.h"

namespace {

// Tests PrepareExpression, which rewrites a typed expression in place and returns 0 or an error
// code, and EvaluateExpression, which evaluates typed text as that rewriting reads it. The
// rewriting lower-cases letters, drops blanks and tabs, and inserts '*' for implicit products. It
// folds runs of signs and turns a leading or bracket-opening minus into 0 minus. It reads an
// upper-case E after digits as an exponent but a lower-case e as the constant, and turns EXP( into
// e^(.
struct PrepareCase {
    const char* typed;
    const char* prepared;  // lower-cased result when it passes
};

TEST(ExpressionPreparation, RewritesSignsExponentsAndImplicitProducts) {
    const PrepareCase cases[] = {
        {"2x+3(x-1)", "2*x+3*(x-1)"}, {"2pi", "2*pi"},            {"xsin(x)", "x*sin(x)"},
        {"(x+1)(x-1)", "(x+1)*(x-1)"}, {"-x^2", "0-x^2"},          {"2--3", "2+3"},
        {"2+-+3", "2-3"},             {"3*(-x)", "3*(0-x)"},       {"2*-3", "2*-3"},
        {"2e", "2*e"},                {"2E3", "2e3"},              {"2e3", "2*e*3"},
        {"2.5e-3", "2.5*e-3"},        {"2.5E-3", "2.5e-3"},        {"1E+5", "1e5"},
        {"EXP(1)", "e^(1)"},          {"exp(1)", "e^(1)"},         {"2ExP(x)", "2*e^(x)"},
        {"DEG(1)", "deg(1)"},         {"CEIL(2.5)", "ceil(2.5)"},  {"s i n ( x )", "sin(x)"},
        {"\tsin(x) ", "sin(x)"},      {"pisin(x)", "pi*sin(x)"},   {"PI(2)", "pi*(2)"},
        {"pipi", "pi*pi"},            {"epi", "e*pi"},             {"pie", "pi*e"},
        {"pix", "pi*x"},              {"xpi", "x*pi"},             {"(1)(2)", "(1)*(2)"},
        {"(x)2", "(x)*2"},            {"(x)e", "(x)*e"},           {"ee", "e*e"},
        {"e2", "e*2"},                {"ex", "e*x"},               {"e(1)", "e*(1)"},
        {"xx", "x*x"},                {"2xy", "2*x*y"},            {"x2", "x*2"},
        {"2SIN(X)", "2*sin(x)"},      {"xatan(x)", "x*atan(x)"},   {"(1)cos(1)", "(1)*cos(1)"},
        {"sinh(1)", "sinh(1)"},       {"asin(1)", "asin(1)"},      {"2sqrt(4)", "2*sqrt(4)"},
    };
    for (const PrepareCase& c : cases) {
        std::string text = c.typed;
        // Mode 1 here; the next test shows mode 0 refusing the variable y that mode 1 accepts.
        EXPECT_EQ(PrepareExpression(text, 1), 0) << c.typed;
        EXPECT_EQ(text, c.prepared) << c.typed;
    }
}

struct CheckCase {
    const char* typed;
    int mode;
    int code;
};

TEST(ExpressionPreparation, ChecksRejectWithTheirCodes) {
    // 18 marks a second exponent in one number. 12 marks an unknown name or character, a misplaced
    // E or a trailing operator. 13 marks an operator without an operand or empty parentheses, and
    // 14 unbalanced parentheses. 15 marks a number of 20 characters or more, point included, and
    // 17 the call a(2).
    const CheckCase cases[] = {
        {"1E5E3", 0, 18},     {"1E-2.5E1", 0, 18},   {"E5", 0, 12},       {"xE5", 0, 12},
        {"25E.2", 0, 12},     {"2+xE", 0, 12},       {"2+*3", 0, 13},     {"()", 0, 13},
        {"(*2)", 0, 13},      {"2^^3", 0, 13},       {"(2-)", 0, 13},     {"2*(3", 0, 14},
        {"2)", 0, 14},        {")2(", 0, 14},        {"2-", 0, 12},       {"2^", 0, 12},
        {"a(2)", 0, 17},      {"foo(2)", 0, 12},     {"y", 0, 12},        {"2,3", 0, 12},
        {"x=2", 0, 12},       {"2_", 0, 12},         {"2.", 0, 0},        {".", 0, 12},
        {"2$3", 0, 12},       {"2+\xF8", 0, 12},     {"y", 1, 0},         {"x*y", 1, 0},
        {"1234567890123456789", 0, 0},               {"12345678901234567890", 0, 15},
        {"1.234567890123456789", 0, 15},             {"sin(x)", 0, 0},
    };
    for (const CheckCase& c : cases) {
        std::string text = c.typed;
        EXPECT_EQ(PrepareExpression(text, c.mode), c.code) << c.typed;
    }
}

TEST(ExpressionPreparation, RefusesTextBeyondTheWorkingBuffer) {
    std::string text(1023, '1');
    text[0] = '(';
    text[1022] = ')';
    // 1023 characters pass the length check and fail only as an overlong number; one more
    // character is refused with 12, as is the 1201-character nesting below.
    std::string longer = text + "+";
    EXPECT_NE(PrepareExpression(text, 0), 0);  // a long number: 15, but not refused for length
    EXPECT_EQ(PrepareExpression(longer, 0), 12);
    std::string nested;
    for (int i = 0; i < 600; ++i) nested += "(";
    nested += "1";
    for (int i = 0; i < 600; ++i) nested += ")";
    EXPECT_EQ(PrepareExpression(nested, 0), 12);
}

struct TypedValue {
    const char* typed;
    double value;
};

TEST(ExpressionPreparation, TypedExpressionsEvaluateAsTheUserMeansThem) {
    // With x at 3: -2^2 is 0-2^2 = -4, but 2*-3^2 is 2*9 = 18, the minus after an operator staying
    // with its number; 2x+3(x-1) is 6+6 = 12; -7%3 is -1.
    const TypedValue cases[] = {
        {"-2^2", -4},              {"2*-3^2", 18},           {"-x^2", -9},
        {"2x+3(x-1)", 12},         {"2e", 2 * 2.718281828459045},
        {"2E3", 2000},             {"2e3", 2 * 2.718281828459045 * 3},
        {"2.5e-3", 2.5 * 2.718281828459045 - 3},             {"2.5E-3", 0.0025},
        {"EXP(1)", 2.718281828459045}, {"CEIL(2.5)", 3},      {"DEG(PI)", 180},
        {"2pi", 2 * 3.141592653589793}, {"(x+1)(x-1)", 8},     {"xsin(x)", 3 * std::sin(3.0)},
        {"-7%3", -1},              {"2--3", 5},              {"s i n ( x )", std::sin(3.0)},
        {"1E+2", 100},             {"X^2", 9},
    };
    for (const TypedValue& c : cases) {
        double value = 0.0;
        EXPECT_EQ(EvaluateExpression(0, 1, c.typed, value, 3.0f, 0.0f), 0) << c.typed;
        EXPECT_DOUBLE_EQ(value, c.value) << c.typed;
    }
}

}  // namespace
