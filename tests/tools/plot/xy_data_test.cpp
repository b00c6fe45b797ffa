#include "tools/plot/xy_data.h"

#include <gtest/gtest.h>

#include <cfloat>

#include <string>
#include <vector>

namespace {

struct Read {
    int code;
    std::vector<float> x, y;
};

Read ReadAll(std::string text) {
    Read r;
    float x[MaxXYPairs + 1], y[MaxXYPairs + 1];
    int n = 0;
    r.code = ReadXYDataText(text, x, y, MaxXYPairs, n);
    r.x.assign(x, x + n);
    r.y.assign(y, y + n);
    return r;
}

TEST(XYDataText, ReadsPairsAndBlanksWhatCannotBeANumber) {
    const struct {
        const char* text;
        std::vector<float> x, y;
    } cases[] = {
        {"1 2 3 4 5", {1, 3}, {2, 4}},                   // a last X without its Y is ignored
        {"1,5 2;7", {1, 2}, {5, 7}},                     // comma and semicolon separate
        {"1 2\r\n3\t4", {1, 3}, {2, 4}},                 // line breaks and tabs separate
        {"-1.5e2 2E-3 .5 -0.25", {-150, 0.5f}, {0.002f, -0.25f}},
        {"x=1 y=2", {1}, {2}},                           // letters other than e and E go
        {"", {}, {}},
        {"1 1e300", {1}, {FLT_MAX}},  // beyond the float range: the largest float
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Read r = ReadAll(c.text);
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.x, c.x);
        EXPECT_EQ(r.y, c.y);
    }

    std::string text = "1,5;x";
    float x[2], y[2];
    int n = 0;
    ReadXYDataText(text, x, y, MaxXYPairs, n);
    EXPECT_EQ(text, "1 5  ");
}

TEST(XYDataText, ATokenThatIsNoNumberStopsWithItsCode) {
    // A '+' is blanked, so "1e+5" leaves the token "1e".
    for (const char* text : {"1 2 1e+5 3", "1 2 3 - 4", "1 2 1.2.3 4", "1 2 3 12345678901234567890123456789012345"}) {
        SCOPED_TRACE(text);
        EXPECT_NE(ReadAll(text).code, 0);
    }
}

TEST(XYDataText, ATokenOf36CharactersEndsTheReadingKeepingThePairsBefore) {
    const Read r = ReadAll("1 2 3 4 " + std::string(36, '1') + " 5 6");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.x, (std::vector<float>{1, 3}));
}

TEST(XYDataText, ReadsAtMost402Pairs) {
    std::string text;
    for (int i = 0; i < 410; ++i) text += std::to_string(i) + " 1 ";
    const Read r = ReadAll(text);
    ASSERT_EQ(r.x.size(), 402u);
    EXPECT_EQ(r.x.back(), 401.0f);
}

TEST(XYDataText, HasMoreXYPairsThanCountsUpToThreePairs) {
    const struct {
        const char* text;
        int n;
        int expected;
    } cases[] = {
        {"1 2 3", 0, 1}, {"1 2", 1, 0},         {"1 2 3 4", 1, 1},
        {"1 2 3 4 5 6 7 8", 2, 1},              {"", 0, 0},
        {"1 2 - 3 4 5 6", 0, 1},  // a number error ends the count; the pair before stands
        {"1 2 - 3 4 5 6", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        EXPECT_EQ(HasMoreXYPairsThan(text, c.n), c.expected);
    }
}

TEST(XYDataManipulation, ReplacesYByGOfXAndY) {
    float x[] = {1, 2, 3}, y[] = {10, 20, 30};
    int error = -1;
    EXPECT_EQ(ApplyDataManipulation("y*2+x", 1, x, y, 3, error), 1);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(std::vector<float>(y, y + 3), (std::vector<float>{21, 42, 63}));

    error = -1;
    EXPECT_EQ(ApplyDataManipulation("  ", 1, x, y, 3, error), 0);  // nothing to evaluate
    EXPECT_EQ(error, -1);
    EXPECT_EQ(ApplyDataManipulation("y*(", 1, x, y, 3, error), 1);
    EXPECT_NE(error, 0);
    EXPECT_EQ(y[0], 21.0f);
}

TEST(XYDataSort, SortsByXWithEachYFollowing) {
    float x[] = {3, 1, 2, -5}, y[] = {30, 10, 20, -50};
    SortXYData(x, y, 4);
    EXPECT_EQ(std::vector<float>(x, x + 4), (std::vector<float>{-5, 1, 2, 3}));
    EXPECT_EQ(std::vector<float>(y, y + 4), (std::vector<float>{-50, 10, 20, 30}));
}

TEST(XYDataDerivative, DifferenceQuotientsAtTheMidpoints) {
    float x[] = {0, 1, 3, 4}, y[] = {0, 1, 5, 5};
    int n = 4;
    EXPECT_EQ(DifferentiateXYData(x, y, n, 1), 0);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(std::vector<float>(x, x + 3), (std::vector<float>{0.5f, 2, 3.5f}));
    EXPECT_EQ(std::vector<float>(y, y + 3), (std::vector<float>{1, 2, 0}));

    float x2[] = {0, 1, 3, 4}, y2[] = {0, 1, 5, 5};
    n = 4;
    EXPECT_EQ(DifferentiateXYData(x2, y2, n, 2), 0);
    ASSERT_EQ(n, 2);
    EXPECT_FLOAT_EQ(x2[0], 1.25f);
    EXPECT_FLOAT_EQ(y2[0], 1.0f / 1.5f);
}

TEST(XYDataDerivative, PointsNearTheEndsOfTheFloatRange) {
    // The sum of two X, or the distance of their X or Y, passes the largest float; the midpoint
    // and the quotient do not.
    const struct {
        std::vector<float> x, y;
        float midX, slope;
    } cases[] = {
        {{3e38f, 3.2e38f}, {1, 2}, 3.1e38f, 5e-38f},
        {{-3.2e38f, -3e38f}, {2, 1}, -3.1e38f, -5e-38f},
        {{-3e38f, 3e38f}, {-3e38f, 3e38f}, 0, 1},
        {{-FLT_MAX, FLT_MAX}, {0, 1}, 0, 0.5f / FLT_MAX},
        {{0, 1e38f}, {-3e38f, 3e38f}, 5e37f, 6},
        {{-1e38f, 0}, {3e38f, -3e38f}, -5e37f, -6},
    };
    for (const auto& c : cases) {
        std::vector<float> x = c.x, y = c.y;
        int n = 2;
        ASSERT_EQ(DifferentiateXYData(x.data(), y.data(), n, 1), 0);
        ASSERT_EQ(n, 1);
        EXPECT_FLOAT_EQ(x[0], c.midX) << c.x[0] << " " << c.x[1];
        EXPECT_FLOAT_EQ(y[0], c.slope) << c.x[0] << " " << c.x[1];
    }
}

TEST(XYDataDerivative, TooFewPointsLeaveNoneAndEqualXGiveTheDivisionCode) {
    const struct {
        std::vector<float> x;
        int order;
        int code;
        int left;
    } cases[] = {
        {{0, 1}, 2, 0, 0},         // second derivative of two points
        {{0, 1, 2}, 2, 0, 1},      // of three points: one point
        {{0}, 1, 0, 0},
        {{0, 1, 1, 2}, 1, PlotDivisionByZero, 0},
        {{0, 1, 2}, 0, 0, 3},      // order 0 changes nothing
    };
    for (const auto& c : cases) {
        std::vector<float> x = c.x, y(c.x.size(), 1.0f);
        int n = static_cast<int>(x.size());
        EXPECT_EQ(DifferentiateXYData(x.data(), y.data(), n, c.order), c.code);
        EXPECT_EQ(n, c.left);
    }
}

}  // namespace
