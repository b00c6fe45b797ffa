#include "tools/plot/plot_range.h"

#include "tools/plot/plot_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const PlotGeometry Frame = {80, 390, 340, 200};

struct Settled {
    int code;
    PlotLimits range, settled;
    FunctionExtentValues extent;
    int state;
};

Settled Settle(std::vector<float> x, std::vector<float> y, float margin, PlotLimits range,
               int state, FunctionExtentValues extent = {0, 0, 0}) {
    Settled s{};
    s.range = range;
    s.extent = extent;
    s.state = state;
    s.code = SettlePlotRange(x.data(), y.data(), static_cast<int>(x.size()), margin, s.range,
                             s.extent, s.state, s.settled);
    return s;
}

TEST(PlotRange, AutomaticRangeFromTheDataWithTheMarginWrittenBack) {
    const Settled s = Settle({0, 10, 4}, {2, 3, 6}, 0.125f, {0, 0, 0, 0}, 0);
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(s.range, (PlotLimits{-1.25f, 11.25f, 1.5f, 6.5f}));
    EXPECT_EQ(s.settled, s.range);
}

TEST(PlotRange, EqualLimitsMoveOneApart) {
    EXPECT_EQ(Settle({3}, {5}, 0, {}, 0).range, (PlotLimits{2, 4, 4, 6}));
    EXPECT_EQ(Settle({0, 2, 4}, {7, 7, 7}, 0, {}, 0).range, (PlotLimits{0, 4, 6, 8}));
    // A typed range keeps its fields: the widening is the engine's own.
    const Settled typed = Settle({}, {}, 0.125f, {5, 5, 5, 5}, 1);
    EXPECT_EQ(typed.range, (PlotLimits{5, 5, 5, 5}));
    EXPECT_EQ(typed.settled, (PlotLimits{4, 6, 4, 6}));
}

TEST(PlotRange, ARangeTooNarrowForItsMagnitudeIsWidened) {
    const Settled s = Settle({}, {}, 0, {1000, 1000.01f, -1, 1}, 1);
    EXPECT_NEAR(s.settled[PlotXMin], 999.95f, 1e-3);
    EXPECT_NEAR(s.settled[PlotXMax], 1000.06f, 1e-3);
    EXPECT_EQ(s.settled[PlotYMin], -1.0f);
    // Huge equal limits, where moving 1 apart changes nothing, are widened too.
    const Settled huge = Settle({}, {}, 0, {1e30f, 1e30f, 0, 1}, 1);
    EXPECT_LT(huge.settled[PlotXMin], huge.settled[PlotXMax]);
}

TEST(PlotRange, TheFunctionsExtentJoinsOrMakesTheYRange) {
    // Data and function: the Y range takes in the function's extent.
    const Settled both = Settle({0, 1}, {0, 1}, 0, {}, 0, {-3, 0.5f, 1});
    EXPECT_EQ(both.range, (PlotLimits{0, 1, -3, 1}));
    // The function alone: its extent is the Y range, with the margin in Y only.
    const Settled alone = Settle({}, {}, 0.125f, {-10, 10, 0, 0}, 1, {0, 100, 1});
    EXPECT_EQ(alone.code, 0);
    EXPECT_EQ(alone.extent[ExtentFlag], 2.0f);
    EXPECT_EQ(alone.state, 0);
    EXPECT_EQ(alone.range, (PlotLimits{-10, 10, -12.5f, 112.5f}));
    // A typed range ignores the function's extent.
    EXPECT_EQ(Settle({0, 1}, {0, 1}, 0, {0, 2, 0, 2}, 1, {-3, 5, 1}).settled, (PlotLimits{0, 2, 0, 2}));
}

TEST(PlotRange, AutomaticWithNothingToStartFromGivesACodeAndKeepsTheRange) {
    const Settled s = Settle({}, {}, 0.125f, {0, 0, 0, 0}, 0);
    EXPECT_EQ(s.code, PlotNothingToRange);
    EXPECT_EQ(s.settled, (PlotLimits{-1.25f, 1.25f, -1.25f, 1.25f}));
}

TEST(PlotRange, MappingRangeAddsAMillionthOfEachSpan) {
    const PlotLimits m = MappingRange({0, 10, -1, 1});
    EXPECT_FLOAT_EQ(m[PlotXMin], -1e-5f);
    EXPECT_FLOAT_EQ(m[PlotXMax], 10.00001f);
    EXPECT_FLOAT_EQ(m[PlotYMin], -1.000002f);
}

TEST(PlotRange, DataPointsMapIntoTheFrameWhileBelowTheCapacity) {
    XYSeriesBuffer points;
    points.x[0] = 4;  // room for two points
    const float x[] = {0, 10, 5}, y[] = {-1, 1, 0};
    MapDataPoints(x, y, 3, {0, 10, -1, 1}, Frame, points);
    EXPECT_EQ(points.x[1], 3.0f);
    EXPECT_EQ(points.x[2], 80.0f);
    EXPECT_EQ(points.y[2], 390.0f);
    EXPECT_EQ(points.x[3], 420.0f);
    EXPECT_EQ(points.y[3], 190.0f);
    EXPECT_EQ(points.x[4], 0.0f);
}

struct Ticks {
    std::vector<std::string> labels;
    std::vector<int> pixels;
};

// The X ticks of the range lo to hi, as the engine places them.
Ticks XTicks(float lo, float hi) {
    AxisTickTable table;
    AxisTickLabels labels;
    table.rows[0][0] = AxisTickCapacity;
    const PlotLimits settled = {lo, hi, 0, 1};
    PlaceAxisTicks(settled, MappingRange(settled), Frame, table, labels);
    Ticks t;
    for (int i = 2; i <= table.rows[0][1]; ++i) {
        t.labels.push_back(labels.text[0][i]);
        t.pixels.push_back(table.rows[0][i]);
        EXPECT_EQ(table.rows[1][i], 390);
    }
    return t;
}

TEST(AxisTicks, TheStepAndTheFirstTickFollowTheRange) {
    const struct {
        float lo, hi;
        std::vector<std::string> labels;
    } cases[] = {
        {0, 1, {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}},
        {0, 10, {"2", "4", "6", "8", "10"}},  // no tick at 0: the step is 0.2 of the decade
        {0, 3, {"0.5", "1", "1.5", "2", "2.5", "3"}},
        {-5, 15, {"-4", "-2", "0", "2", "4", "6", "8", "10", "12", "14"}},
        {0, 0.3f, {"0.2"}},
        {2, 4, {"2.2", "2.4", "2.6", "2.8", "3", "3.2", "3.4", "3.6", "3.8", "4"}},
        // -0.35 as a float lies a little above -0.35; within 1% of a step from 0: "0"
        {-0.35f, 0.05f, {"-0.3", "-0.25", "-0.2", "-0.15", "-0.1", "-0.05", "0", "0.05"}},
        {1e6f, 4e6f, {"1.5E+6", "2E+6", "2.5E+6", "3E+6", "3.5E+6", "4E+6"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lo);
        EXPECT_EQ(XTicks(c.lo, c.hi).labels, c.labels);
    }
    double decade = 0;
    EXPECT_DOUBLE_EQ(AxisTickStep(10, decade), 2);
    EXPECT_DOUBLE_EQ(decade, 10);
    EXPECT_DOUBLE_EQ(AxisTickStep(25, decade), 2.5);
    EXPECT_DOUBLE_EQ(AxisTickStep(0, decade), 0);
}

// Long labels close together keep their ticks but are labelled only at a multiple of steps
// far enough apart; labels of ordinary length stay on every tick.
TEST(AxisTicks, LabelsThatWouldRunIntoEachOtherAreThinned) {
    const struct {
        float lo, hi;
        std::vector<std::string> labels;
    } cases[] = {
        {0.0029f, 0.0037f, {"", "0.003", "", "0.0032", "", "0.0034", "", "0.0036", ""}},
        {-0.0037f, -0.0029f, {"", "-0.0036", "", "-0.0034", "", "-0.0032", "", "-0.003", ""}},
        {1e30f, 1.2e30f, {"", "1.05E+30", "", "1.1E+30", "", "1.15E+30", "", "1.2E+30"}},
        {-1e30f, 1e30f, {"-1E+30", "", "-5E+29", "", "0", "", "5E+29", "", "1E+30"}},
        {12345, 12350, {"", "12346", "", "12347", "", "12348", "", "12349", "", "12350"}},
        {-1, 1, {"-0.8", "-0.6", "-0.4", "-0.2", "0", "0.2", "0.4", "0.6", "0.8", "1"}},
        {1000, 1009.9f, {"1000", "1001", "1002", "1003", "1004", "1005", "1006", "1007", "1008", "1009"}},
        {0, 1e30f, {"2E+29", "4E+29", "6E+29", "8E+29", "1E+30"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lo);
        const Ticks t = XTicks(c.lo, c.hi);
        EXPECT_EQ(t.labels, c.labels);
        // None of the labels shown reaches into the next one's place.
        int right = -1000;
        for (size_t i = 0; i < t.labels.size(); ++i) {
            if (t.labels[i].empty()) continue;
            const int left = XTickLabelLeft(t.pixels[i], t.labels[i]);
            EXPECT_GE(left, right + 4) << t.labels[i];
            right = left + TickLabelWidth(t.labels[i]);
        }
    }
    EXPECT_EQ(TickLabelWidth("0.0032"), 40);  // five digits of half an em and a point of a quarter
    EXPECT_EQ(TickLabelWidth("-1E+30"), 44);
}

TEST(AxisTicks, PixelsOfBothAxes) {
    // The mapping range is a millionth wider on each side, and pixels are truncated.
    EXPECT_EQ(XTicks(0, 10).pixels, (std::vector<int>{148, 216, 283, 351, 419}));
    AxisTickTable table;
    AxisTickLabels labels;
    table.rows[0][0] = AxisTickCapacity;
    const PlotLimits settled = {0, 1, -5, 15};
    PlaceAxisTicks(settled, MappingRange(settled), Frame, table, labels);
    EXPECT_EQ(table.rows[2][1], 11);
    EXPECT_EQ(table.rows[2][2], 80);
    EXPECT_EQ(table.rows[3][2], 379);  // -4 of -5 to 15: 10 of 200 pixels up, truncated
    EXPECT_STREQ(labels.text[1][2], "-4");
}

TEST(AxisTicks, NeverBeyondTheCapacity) {
    AxisTickTable table;
    AxisTickLabels labels;
    table.rows[0][0] = 5;
    const PlotLimits settled = {0, 1, 0, 1};  // 11 ticks each
    PlaceAxisTicks(settled, MappingRange(settled), Frame, table, labels);
    EXPECT_EQ(table.rows[0][1], 4);
    EXPECT_EQ(table.rows[2][1], 4);
    EXPECT_EQ(table.rows[0][5], 0);
}

TEST(AxisTicks, ExponentsLoseTheirLeadingZeros) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"1.5E+006", "1.5E+6"}, {"2.5E-012", "2.5E-12"}, {"1E+100", "1E+100"},   {"1.5E+06", "1.5E+6"},
        {"1E+06", "1E+6"},      {"2.5E-12", "2.5E-12"},  {"1E+00", "1E+0"},      {"E+006", "E+006"},
        {"E+06", "E+06"},       {"12345", "12345"},      {"1E+0612", "1E+0612"},
    };
    for (const auto& c : cases) {
        std::string label = c.in;
        ShortenTickExponent(label);
        EXPECT_EQ(label, c.out);
    }
    EXPECT_EQ(FormatTickLabel(1.5e-200, 1e-201), "1.5E-200");
    EXPECT_EQ(FormatTickLabel(1e6, 2e5), "1E+6");
    EXPECT_EQ(FormatTickLabel(-2.5e-7, 1e-7), "-2.5E-7");
    EXPECT_EQ(FormatTickLabel(0.004, 0.5), "0");
}

}  // namespace
