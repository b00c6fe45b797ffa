// The plot's whole computation from the fields: ranges, data generated from g(x,y), the function
// sampled, the fit, the integral display with its rounding, the error labels and the data
// messages; and where the plot lands on each device.
#include "tools/plot/plot_compute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "settings/settings.h"
#include "tools/plot/plot_layout.h"

namespace {

// The settings the computation reads, set for each test and put back after it.
class Compute : public ::testing::Test {
protected:
    std::unique_ptr<PlotPicture> picture = std::make_unique<PlotPicture>();
    PlotFieldTexts fields;

    void SetUp() override {
        saved_ = {LanguageCode,    CurrentFitModel, DerivativeOrder, PlotRadians, PlotDisabledParts,
                  PlotIntegralOff, PlotHidePoints,  PlotGrid,        PlotFrame,   PlotRangeState};
        LanguageCode = LanguageEnglish;
        CurrentFitModel = FitNone;
        DerivativeOrder = 0;
        PlotRadians = 0;
        PlotDisabledParts = 0;
        PlotIntegralOff = 0;
        PlotRangeState = 0;
        PlotRange = {};
        PreviousPlotRange = {};
    }
    void TearDown() override {
        int* values[] = {&LanguageCode,    &CurrentFitModel, &DerivativeOrder, &PlotRadians, &PlotDisabledParts,
                         &PlotIntegralOff, &PlotHidePoints,  &PlotGrid,        &PlotFrame,   &PlotRangeState};
        for (std::size_t i = 0; i < saved_.size(); ++i) *values[i] = saved_[i];
    }
    PlotDataMessage Run(const std::string& xy, const std::string& f = "", const std::string& g = "") {
        PlotInput in;
        in.xyData = xy;
        in.function = f;
        in.manipulation = g;
        in.title = "T";
        return ComputeFunctionPlot(in, *picture, fields);
    }
    std::string Range(int i) const { return fields.range[static_cast<std::size_t>(i)].value_or("(kept)"); }
    int Points() const { return std::max(0, static_cast<int>(picture->points.x[1]) - 1); }

private:
    std::array<int, 10> saved_{};
};

// n pairs X, 2X + 1 on lines of their own.
std::string LinearPairs(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += std::to_string(i) + " " + std::to_string(2 * i + 1) + "\r\n";
    return s;
}

TEST_F(Compute, AFunctionAloneIsPlottedFromMinusTenToTenWithItsIntegral) {
    EXPECT_EQ(Run("", "x^2"), PlotDataMessage::None);
    EXPECT_EQ(Range(PlotXMin), "-10");
    EXPECT_EQ(Range(PlotXMax), "10");
    // The Y range spans the function's values with 2.5 % on either side.
    EXPECT_NEAR(PlotRange[PlotYMin], -2.5, 0.01);
    EXPECT_NEAR(PlotRange[PlotYMax], 102.5, 0.01);
    EXPECT_EQ(Range(PlotYMin), "-2.49911");
    EXPECT_EQ(PreviousPlotRange[PlotYMin], -2.49911f);  // as the field shows it
    EXPECT_EQ(fields.integralLabel, "    f(x)dx  =");
    EXPECT_EQ(fields.integralValue, "666.67");
    EXPECT_EQ(fields.upperLimit, "10");
    EXPECT_EQ(fields.lowerLimit, "-10");
    EXPECT_EQ(fields.equation, "");
    EXPECT_EQ(fields.functionError, "");
    EXPECT_EQ(FunctionPresent, 1);
    EXPECT_EQ(FunctionSampleStatus, 0);
    EXPECT_TRUE(picture->content && picture->printedContent && picture->functionCurve);
    // One point per pixel column of the frame, the ends at the frame's top corners.
    EXPECT_EQ(picture->curves.rows[2][1], 339.0f);
    EXPECT_EQ(picture->curves.rows[2][2], 80.0f);
    EXPECT_NEAR(picture->curves.rows[3][2], 190 + 200 * 2.5 / 105, 1.0);
    EXPECT_EQ(PlotRangeState, 1);
    EXPECT_EQ(picture->title, "T");
}

TEST_F(Compute, DataAreFittedAndTheFitIsIntegratedOverTheRange) {
    CurrentFitModel = FitLinear;
    EXPECT_EQ(Run("4 9\r\n1 3\r\n2 5\r\n3 7"), PlotDataMessage::None);
    EXPECT_EQ(fields.equation, "1 + 2 * X");
    EXPECT_EQ(fields.rSquared, "1");
    EXPECT_EQ(fields.sse, "0");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Range(i), (std::array<const char*, 4>{"0.625", "4.375", "2.25", "9.75"}[i]));
    EXPECT_EQ(fields.integralLabel, "    g(x)dx  =");
    EXPECT_EQ(fields.integralValue, "22.5");  // x + x^2 from 0.625 to 4.375
    EXPECT_EQ(Points(), 4);
    EXPECT_FALSE(picture->functionCurve);
    EXPECT_GT(picture->curves.rows[0][1], 300.0f);
    // With f(x) as well, the display shows their difference; f(x) joins the automatic Y range.
    PlotRangeState = 0;
    EXPECT_EQ(Run("4 9\r\n1 3\r\n2 5\r\n3 7", "20"), PlotDataMessage::None);
    EXPECT_EQ(fields.integralLabel, "(f(x)-g(x))dx=");
    EXPECT_EQ(fields.integralValue, "52.5");  // 20 * 3.75 - 22.5
    EXPECT_GE(PlotRange[PlotYMax], 20.0f);
    EXPECT_TRUE(picture->functionCurve);
}

TEST_F(Compute, GOfXYFillsAnEmptyDataFieldWithFourHundredPairs) {
    CurrentFitModel = FitQuadratic;
    EXPECT_EQ(Run("", "", "x^2"), PlotDataMessage::None);
    ASSERT_TRUE(fields.xyData);
    const std::string& data = *fields.xyData;
    int rows = 0;
    for (std::size_t at = data.find("\r\n"); at != std::string::npos; at = data.find("\r\n", at + 2)) ++rows;
    EXPECT_EQ(rows, 400);
    EXPECT_EQ(data.rfind("-10        100\r\n", 0), 0u);
    EXPECT_NE(data.find("\r\n10         100\r\n"), std::string::npos);
    EXPECT_EQ(Points(), 400);
    EXPECT_EQ(fields.dataError, "");
    EXPECT_EQ(fields.equation.value_or("").find("*X^2"), fields.equation.value_or("").size() - 4);

    // Switched off, the generated data are shown but neither plotted nor fitted.
    PlotDisabledParts = 1;
    PlotRangeState = 0;
    PlotRange = {};
    EXPECT_EQ(Run("", "", "x^2"), PlotDataMessage::None);
    EXPECT_TRUE(fields.xyData);
    EXPECT_EQ(Points(), 0);
    EXPECT_FALSE(picture->content);
    EXPECT_EQ(fields.equation, "");
}

TEST_F(Compute, MoreThanFourHundredPairsOrAnOverlongTextAskForOneMessage) {
    EXPECT_EQ(Run(LinearPairs(400)), PlotDataMessage::None);
    EXPECT_EQ(Run(LinearPairs(401)), PlotDataMessage::TooManyPairs);
    EXPECT_EQ(Points(), 401);
    EXPECT_EQ(Run("1 2 3 4" + std::string(11300, ' ') + "5 6"), PlotDataMessage::TooManyCharacters);
    EXPECT_EQ(PlotDataMessageText(PlotDataMessage::TooManyPairs, LanguageEnglish),
              "TOO MANY NUMBERS\n\nMax 400 X,Y-points!");
    EXPECT_EQ(PlotDataMessageText(PlotDataMessage::TooManyPairs, LanguageNorwegian),
              "FOR MANGE TALLPAR\n\nMax 400 X,Y-punkter!");
    EXPECT_EQ(PlotDataMessageText(PlotDataMessage::TooManyCharacters, LanguageNorwegian),
              "FOR MANGE TEGN I EDITERINGSFELTET DATA: (X Y)");
}

TEST_F(Compute, ErrorsAreNamedInTheirLabelsAndThePlotGoesOn) {
    const struct {
        int language;
        const char *f, *g, *xy;
        const char *functionError, *dataError;
    } cases[] = {
        {LanguageEnglish, "x+", "", "1 2 3 4", "SYNTAX-ERROR", ""},
        {LanguageNorwegian, "x+", "", "1 2 3 4", "TEGNFEIL", ""},
        {LanguageEnglish, "", "y/0", "1 2 3 4", "", "DIVZERO-ERROR"},
        {LanguageEnglish, "x", "(x", "", "", "XY-DATA ?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f + std::string(" | ") + c.g);
        LanguageCode = c.language;
        PlotRangeState = 0;
        PlotRange = {};
        Run(c.xy, c.f, c.g);
        EXPECT_EQ(fields.functionError, c.functionError);
        EXPECT_EQ(fields.dataError, c.dataError);
        EXPECT_TRUE(picture->content);
        EXPECT_EQ(picture->functionCurve, std::string(c.functionError).empty() && *c.f != 0);
    }
}

TEST_F(Compute, WhatGivesNothingToDrawIsSaidAndLeavesNoEarlierResult) {
    const struct {
        int language, derivative;
        const char *xy, *f;
        const char *functionError, *dataError;
    } cases[] = {
        // f(x) beyond the float numbers: no range to draw in.
        {LanguageEnglish, 0, "", "1E38*x", "GEN.PLOT-ERROR", ""},
        {LanguageNorwegian, 0, "", "1E38*x", "GEN.PLT-FEIL", ""},
        {LanguageEnglish, 0, "1 1 2 2", "3E38*x", "GEN.PLOT-ERROR", ""},
        // Data whose span is beyond them.
        {LanguageEnglish, 0, "0 -3E38 1 3E38", "", "", "GEN.PLOT-ERROR"},
        // A derivative over two equal X has no value.
        {LanguageEnglish, 1, "1 1 1 2 2 3", "", "", "EQUAL X: NO DERIVATIVE"},
        {LanguageNorwegian, 2, "1 1 2 2 2 3 4 5", "", "", "LIKE X: INGEN DERIVERT"},
        {LanguageEnglish, 2, "1 1 1 2", "", "", "EQUAL X: NO DERIVATIVE"},
        // Too few points for the derivative.
        {LanguageEnglish, 1, "1 1", "", "", "XY-DATA ?"},
        {LanguageNorwegian, 2, "1 1", "", "", "XY-DATA ?"},
        {LanguageEnglish, 2, "1 1 2 2", "", "", "XY-DATA ?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xy + std::string(" | ") + c.f);
        LanguageCode = c.language;
        CurrentFitModel = FitLinear;
        DerivativeOrder = 0;
        PlotRangeState = 0;
        PlotRange = {};
        Run("1 3 2 5 3 7");
        ASSERT_EQ(fields.equation, "1 + 2 * X");
        DerivativeOrder = c.derivative;
        PlotRangeState = 0;
        PlotRange = {};
        Run(c.xy, c.f);
        EXPECT_EQ(fields.functionError, c.functionError);
        EXPECT_EQ(fields.dataError, c.dataError);
        EXPECT_FALSE(picture->functionCurve);
        EXPECT_EQ(Points(), 0);
        // The fit of the earlier data is gone, and no range field shows an infinity.
        EXPECT_EQ(fields.equation, "");
        EXPECT_EQ(fields.rSquared, "");
        EXPECT_EQ(fields.sse, "");
        EXPECT_EQ(fields.upperLimit, "");
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Range(i).find("INF"), std::string::npos) << Range(i);
        for (float v : PlotRange) EXPECT_TRUE(std::isfinite(v));
    }
}

TEST_F(Compute, TheIntegralDisplay) {
    const struct {
        int derivative, integralOff, model, language;
        PlotLimits range;
        const char *xy, *f;
        const char *label, *value, *upper;
    } cases[] = {
        // A derivative is summed, and a sum that cancels shows 0.
        {1, 0, FitNone, LanguageEnglish, {-10, 10, -30, 30}, "", "x^2", "    f(x)dx  ~", "0", "10"},
        {0, 1, FitNone, LanguageEnglish, {-10, 10, -30, 30}, "", "x^2", "INTEGRAL", "DEACTIVATED", ""},
        {0, 1, FitNone, LanguageNorwegian, {-10, 10, -30, 30}, "", "x^2", "INTEGRAL", "DEAKTIVERT", ""},
        // An interpolation of data lying beside the range.
        {0, 0, FitPolyline, LanguageEnglish, {0, 10, 0, 10}, "20 1 25 2 30 3", "", "X OUTSIDE", " INTERP.AREA", ""},
        {0, 0, FitPolyline, LanguageNorwegian, {0, 10, 0, 10}, "20 1 25 2 30 3", "", "X   UTENF.", " INTERP.OMR.", ""},
        // Inside the range the interpolation is integrated exactly over the part it covers.
        {0, 0, FitPolyline, LanguageEnglish, {0, 10, 0, 10}, "2 1 4 3 6 1", "", "    g(x)dx  =", "8", "6"},
        // No fit and no function: nothing to integrate.
        {0, 0, FitOff, LanguageEnglish, {0, 10, 0, 10}, "2 1 4 3 6 1", "", "    ?(x)dx  =", "", "10"},
        // An integral that fails shows why.
        {0, 0, FitNone, LanguageEnglish, {-1, 1, -30, 30}, "", "1/x", "    f(x)dx  =", "DIVZERO-ERROR", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.label) + c.value);
        DerivativeOrder = c.derivative;
        PlotIntegralOff = c.integralOff;
        CurrentFitModel = c.model;
        LanguageCode = c.language;
        PlotRange = c.range;
        PlotRangeState = 1;
        Run(c.xy, c.f);
        EXPECT_EQ(fields.integralLabel, c.label);
        EXPECT_EQ(fields.integralValue, c.value);
        EXPECT_EQ(fields.upperLimit.value_or("(kept)"), c.upper);
    }
}

TEST_F(Compute, IntegralsAreRoundedToTheNearestTenThousandthAndZeroHasNoSign) {
    const std::pair<const char*, const char*> cases[] = {
        {"666.666667", "666.67"}, {"1.234560", "1.2346"}, {"1.234549", "1.2345"},
        {"-2.5", "-2.5"},         {"-0.000010", "0"},     {"0.000049", "0"},
        {"0.000050", "0.0001"},   {"0.0000", "0"},        {"12345678", "1.2346E+07"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(RoundedIntegralText(in), out) << in;
}

TEST_F(Compute, TheRangeIsOrderedAndAFlatAxisAloneMakesItAutomatic) {
    // Limits typed the wrong way round are swapped; without anything to plot only they change.
    PlotRange = {10, 0, 5, 1};
    PlotRangeState = 1;
    Run("");
    EXPECT_EQ(PlotRange, (PlotLimits{0, 10, 1, 5}));
    EXPECT_EQ(Range(PlotXMin), "0");
    EXPECT_EQ(Range(PlotYMax), "5");
    EXPECT_FALSE(picture->content);
    EXPECT_EQ(fields.equation, "");

    // One flat axis: the range is found again from the data.
    PlotRange = {3, 3, 0, 50};
    PlotRangeState = 1;
    Run("1 1 2 2");
    EXPECT_EQ(PlotRange[PlotXMin], 0.875f);
    EXPECT_EQ(PlotRange[PlotXMax], 2.125f);

    // Both flat: kept, and f(x) is drawn on the widened scale the ticks use.
    PlotRange = {2, 2, 5, 5};
    PlotRangeState = 1;
    Run("", "x");
    EXPECT_EQ(FunctionSampleStatus, 0);
    EXPECT_TRUE(picture->functionCurve);
}

TEST_F(Compute, OptionsAreTakenIntoThePicture) {
    PlotHidePoints = 1;
    PlotGrid = 1;
    PlotFrame = 0;
    Run("1 1 2 2");
    EXPECT_TRUE(picture->hidePoints);
    EXPECT_TRUE(picture->grid);
    EXPECT_FALSE(picture->frame);
    EXPECT_LT(picture->yLabelStripLeft, FuncPlotGeometry[FrameLeft]);
}

TEST(PlotLayout, DevicesMapTheDialogsPixels) {
    const struct {
        PlotDevice device;
        int x80, y145, y390, pen1, pen2, pen3, font16, font34;
    } cases[] = {
        {ScreenPlotDevice(), 80, 145, 390, 1, 2, 3, 16, 34},
        // 3.4 times, the title's top 6 pixels below the image's top.
        {ClipboardPlotDevice(), 272, 6, 839, 3, 6, 10, 54, 115},
        // A page 4800 pixels wide at 600 dpi (A4's printable area): 10 device pixels for each
        // of the plot's.
        {PrinterPlotDevice(4800, 6800, 600, 600), 805, 25, 2475, 10, 20, 30, 160, 340},
        // Narrower than the plot: every line still one pixel.
        {PrinterPlotDevice(240, 6800, 600, 600), 40, 1, 123, 1, 1, 1, 8, 17},
        // Wide and low (landscape): the picture's 295 pixels of height take the page's 2950.
        {PrinterPlotDevice(8000, 2950, 600, 600), 805, 25, 2475, 10, 20, 30, 160, 340},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MapX(c.device, 80), c.x80);
        EXPECT_EQ(MapY(c.device, 145), c.y145);
        EXPECT_EQ(MapY(c.device, 390), c.y390);
        EXPECT_EQ(ScaledPenWidth(c.device, 1), c.pen1);
        EXPECT_EQ(ScaledPenWidth(c.device, 2), c.pen2);
        EXPECT_EQ(ScaledPenWidth(c.device, 3), c.pen3);
        EXPECT_EQ(ScaledFontHeight(c.device, 16), c.font16);
        EXPECT_EQ(ScaledFontHeight(c.device, 34), c.font34);
    }
    // A printer with unequal resolutions stretches Y alone.
    const PlotDevice tall = PrinterPlotDevice(4800, 13600, 300, 600);
    EXPECT_EQ(tall.scaleX, 10.0);
    EXPECT_EQ(tall.scaleY, 20.0);
    EXPECT_TRUE(tall.printer);
    // Its picture's height fits the page too.
    const PlotDevice low = PrinterPlotDevice(4800, 2950, 300, 600);
    EXPECT_EQ(low.scaleX, 5.0);
    EXPECT_EQ(low.scaleY, 10.0);
}

TEST(PlotLayout, TextsMoveByTheirLeadingBlanksAndLabelsByTheirLength) {
    EXPECT_EQ(TitleLeft("Title"), 1);
    EXPECT_EQ(TitleLeft("  Title"), 21);
    EXPECT_EQ(XAxisTextLeft(" x"), 90);
    EXPECT_EQ(YAxisTextY("   y"), 360);
    EXPECT_EQ(YAxisTextX(80), 52);
    EXPECT_EQ(YAxisTextX(20), 1);
    EXPECT_EQ(XTickLabelLeft(148, "2"), 144);
    EXPECT_EQ(XTickLabelLeft(148, "-2.5"), 136);  // 148 - 16 + 2 + 2
    EXPECT_EQ(YTickLabelLeft(80, "10"), 59);
    EXPECT_EQ(YTickLabelLeft(80, "-0.5"), 49);  // 80 - 32 - 5 + 4 + 2
    const PlotRect y = YAxisTextStrip(80);
    EXPECT_EQ(y.left, 52);
    EXPECT_EQ(y.right, 72);
    EXPECT_EQ(TitleStrip().bottom, 179);
}

// f(x) alone that does not evaluate draws no curve, so its values give no range: the Y range
// fields keep what they hold (an overflow once put the largest float in both).
TEST_F(Compute, AFunctionThatDoesNotEvaluateLeavesTheYRangeFields) {
    const struct {
        const char* f;
        PlotLimits typed;
    } cases[] = {
        {"exp(100)", {0, 0, 0, 0}},
        {"exp(100)", {-5, 5, -2, 2}},
        {"ln(-1-x*x)", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f);
        LanguageCode = LanguageEnglish;
        PlotRangeState = 0;
        PlotRange = c.typed;
        Run("", c.f);
        EXPECT_NE(fields.functionError, "");
        EXPECT_FALSE(picture->functionCurve);
        EXPECT_EQ(Range(PlotYMin), "(kept)");
        EXPECT_EQ(Range(PlotYMax), "(kept)");
        EXPECT_EQ(PlotRange[PlotYMin], c.typed[PlotYMin]);
        EXPECT_EQ(PlotRange[PlotYMax], c.typed[PlotYMax]);
    }
}

}  // namespace
