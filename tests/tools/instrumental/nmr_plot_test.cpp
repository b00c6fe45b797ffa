// The FT-NMR plot's layout: tick steps, the axis in every unit, the curve relative to its
// baseline, the pivot and window marks, and the pixels a click or a zoom stands for.
#include "tools/instrumental/nmr_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tools/instrumental/nmr_fixtures.h"
#include "tools/instrumental/nmr_processing.h"
#include "tools/instrumental/nmr_workspace.h"

namespace {

using namespace nmrtest;

TEST(NmrTickStep, FirstStepAtLeastFortyPixelsApart) {
    const struct {
        double shown, pixels, step;
        int divisions;
    } cases[] = {
        {0.001, 600, 0.0002, 5},   // the smallest step already suffices
        {10, 604.8, 1, 10},        // 0.5 gives 30 pixels, 1 gives 60
        {3000, 604.8, 200, 5},     // 100 gives 20 pixels, 200 gives 40.3
        {256, 604.8, 20, 5},       // 10 gives 23.6 pixels, 20 gives 47.3
        {1e12, 604.8, 500000, 5},  // even the largest step is too close: the largest
    };
    for (const auto& c : cases) {
        int divisions = 0;
        EXPECT_NEAR(NmrTickStep(c.shown, c.pixels, divisions), c.step, c.step * 1e-9) << c.shown;
        EXPECT_EQ(divisions, c.divisions) << c.shown;
    }
}

class NmrPlotTest : public ::testing::Test {
protected:
    void SetUp() override { FreshWorkspace(); }
    void TearDown() override { FreeNmrBuffers(); }
    // A 1024-point slot of 3000 Hz at 300 MHz centred on 5 ppm.
    static NmrSlot& SpectrumSlot() {
        SetSlot(Ramp(1024, 0, 0), Ramp(1024, 0, 0));
        NmrSlot& slot = NmrWorkspace.current();
        slot.sw = 3000;
        slot.frequency = 300;
        slot.offset = 1500;
        slot.aq = 0;
        return slot;
    }
    static std::vector<NmrAxisTick> Majors(const NmrPartDrawing& d) {
        std::vector<NmrAxisTick> majors;
        for (const NmrAxisTick& t : d.ticks)
            if (t.major) majors.push_back(t);
        return majors;
    }
};

TEST_F(NmrPlotTest, AxisInEachUnit) {
    SpectrumSlot();
    // PPM: 10 at the left end (point 0) down to 0 at the right end, a major tick a ppm.
    std::vector<NmrPartDrawing> plot = LayoutNmrPlot(NmrAxisPpm, false);
    ASSERT_EQ(plot.size(), 1u);
    const NmrPartDrawing& d = plot[0];
    EXPECT_EQ(d.axisLeft, 12);    // 0.02 of 630
    EXPECT_EQ(d.axisRight, 617);  // 0.98 of 630
    std::vector<NmrAxisTick> majors = Majors(d);
    ASSERT_EQ(majors.size(), 11u);
    EXPECT_EQ(majors.front().label, "0");
    EXPECT_EQ(majors.front().x, 617);
    EXPECT_EQ(majors.back().label, "10");
    EXPECT_EQ(majors.back().x, 12);
    EXPECT_EQ(majors.back().labelX, 7);  // two characters of 2.65 pixels left of the tick
    EXPECT_EQ(majors[5].label, "5");
    EXPECT_EQ(majors[5].x, 315);
    EXPECT_EQ(d.ticks.size(), 101u);  // ten minor divisions a step, both ends included

    // Hz: 3000 to 0, a major tick every 200 Hz, five divisions.
    majors = Majors(LayoutNmrPlot(NmrAxisHz, false)[0]);
    ASSERT_EQ(majors.size(), 16u);
    EXPECT_EQ(majors[1].label, "200");
    EXPECT_EQ(majors.back().label, "3000");

    // Points grow to the right; zoomed to points 100 to 356 the axis starts at 100.
    NmrWorkspace.current().zoomFrom = 100;
    NmrWorkspace.current().zoomTo = 356;
    majors = Majors(LayoutNmrPlot(NmrAxisPoints, false)[0]);
    ASSERT_EQ(majors.size(), 13u);
    EXPECT_EQ(majors.front().label, "100");
    EXPECT_EQ(majors.front().x, 12);
    EXPECT_EQ(majors.back().label, "340");

    // Seconds without an acquisition time, or PPM without a frequency: the axis line alone.
    NmrWorkspace.current().zoomFrom = NmrWorkspace.current().zoomTo = 0;
    plot = LayoutNmrPlot(NmrAxisSeconds, false);
    EXPECT_TRUE(plot[0].ticks.empty());
    EXPECT_EQ(plot[0].axisRight, 617);
    NmrWorkspace.current().frequency = 0;
    EXPECT_TRUE(LayoutNmrPlot(NmrAxisPpm, false)[0].ticks.empty());
    NmrWorkspace.current().aq = 0.5;  // 0 to 0.5 s in steps of 0.05
    majors = Majors(LayoutNmrPlot(NmrAxisSeconds, false)[0]);
    ASSERT_EQ(majors.size(), 11u);
    EXPECT_EQ(majors[3].label, "0.15");
}

TEST_F(NmrPlotTest, CurveDrawnRelativeToTheMeanOfItsTail) {
    SetSlot({0, 1, 0, -1}, {2, 2, 2, 2});
    NmrSlot& slot = NmrWorkspace.current();
    slot.piv = 2;
    CorrectNmrBaseline();  // real: max 1, min -1, tail mean -1
    std::vector<NmrPartDrawing> plot = LayoutNmrPlot(NmrAxisPoints, false);
    ASSERT_EQ(plot.size(), 1u);
    const NmrPartDrawing& d = plot[0];
    ASSERT_EQ(d.curve.size(), 4u);
    const double ys = 0.49 * 534 / 2, y0 = 267 - ys;  // the zero line: tail mean on row 267
    EXPECT_NEAR(d.curve[3].y, 267, 1);
    EXPECT_NEAR(d.curve[1].y, y0 - ys, 1);
    EXPECT_EQ(d.curve[0].x, 12);
    EXPECT_EQ(d.curve[1].x, static_cast<int>(151.2 + 12.6));
    EXPECT_TRUE(d.pivotShown);
    EXPECT_EQ(d.pivot.x, d.curve[2].x);
    EXPECT_EQ(d.pivot.y, d.curve[2].y);
    EXPECT_NEAR(d.axisY, y0 + 22, 1);  // a whole twelfth of the baseline row 267 below the zero line

    // Both parts: each on its own baseline; a flat part has no vertical scale.
    NmrWorkspace.dm = 2;
    CorrectNmrBaseline();
    plot = LayoutNmrPlot(NmrAxisPoints, false);
    ASSERT_EQ(plot.size(), 2u);
    EXPECT_NEAR(plot[0].curve[3].y, 178, 1);
    for (const NmrPixel& p : plot[1].curve) EXPECT_EQ(p.y, 400);
    NmrWorkspace.dm = 1;
    plot = LayoutNmrPlot(NmrAxisPoints, false);
    ASSERT_EQ(plot.size(), 1u);
    EXPECT_EQ(plot[0].part, 1);

    // Zoomed past the pivot: no circle. A scale far too large stays on drawable pixels.
    NmrWorkspace.dm = 0;
    slot.zoomFrom = 0;
    slot.zoomTo = 2;
    NmrWorkspace.scf[0][0] = 1e30f;
    plot = LayoutNmrPlot(NmrAxisPoints, false);
    ASSERT_EQ(plot[0].curve.size(), 2u);
    EXPECT_FALSE(plot[0].pivotShown);
    EXPECT_EQ(plot[0].curve[1].y, -32000);
}

TEST_F(NmrPlotTest, WindowCurvePointsStandForEveryNthPointOfTheData) {
    SetSlot(Ramp(512, 1, 0), Ramp(512, 0, 0));
    NmrSlot& slot = NmrWorkspace.current();
    slot.sw = 1000;
    slot.lb = 0;
    CorrectNmrBaseline();
    ASSERT_EQ(SaveNmrApodizationCopy(), 0);
    ASSERT_EQ(ApplyNmrExpWindow(), 0);  // a flat window of 1 over data of 1
    std::vector<NmrPartDrawing> plot = LayoutNmrPlot(NmrAxisPoints, true);
    ASSERT_EQ(plot[0].window.size(), 256u);
    EXPECT_EQ(plot[0].window[0].x, plot[0].curve[0].x);
    EXPECT_EQ(plot[0].window[128].x, plot[0].curve[256].x);  // curve point j is data point 2j
    EXPECT_EQ(plot[0].window[128].y, plot[0].curve[256].y);
    EXPECT_TRUE(LayoutNmrPlot(NmrAxisPoints, false)[0].window.empty());
    // Zoomed to points 256 to 512: only the window's second half, from the left end.
    slot.zoomFrom = 256;
    slot.zoomTo = 512;
    plot = LayoutNmrPlot(NmrAxisPoints, true);
    ASSERT_EQ(plot[0].window.size(), 128u);
    EXPECT_EQ(plot[0].window[0].x, 12);
}

TEST_F(NmrPlotTest, NothingToDrawForAnEmptyOrOverstatedSlot) {
    EXPECT_TRUE(LayoutNmrPlot(NmrAxisPpm, false).empty());
    SetSlot({1, 2}, {0, 0});
    NmrWorkspace.current().si = 8;  // as the command si leaves it
    EXPECT_TRUE(LayoutNmrPlot(NmrAxisPpm, false).empty());
}

TEST_F(NmrPlotTest, PixelsToPoints) {
    SpectrumSlot();  // 1024 points over 604.8 pixels from x 12.6
    EXPECT_NEAR(NmrPointAtX(315), 512, 1e-9);
    EXPECT_EQ(NmrPointAtX(5), 0);                // left of the curve
    EXPECT_EQ(NmrPointAtX(629), 1023);           // beyond its right end
    EXPECT_NEAR(NmrPointAtX(617), 1023.3, 0.1);  // up to si itself the value stands

    NmrSlot& slot = NmrWorkspace.current();
    ASSERT_TRUE(ZoomNmrToPixels(315, 617));
    EXPECT_NEAR(slot.zoomFrom, 512, 1e-9);
    EXPECT_NEAR(slot.zoomTo, 1023.32, 0.01);
    // A second zoom is within the first; the pivot click follows the zoom.
    ASSERT_TRUE(ZoomNmrToPixels(12, 315));
    EXPECT_NEAR(slot.zoomFrom, 512, 1);
    EXPECT_NEAR(slot.zoomTo, 512 + 255.7, 0.5);
    EXPECT_NEAR(NmrPointAtX(315), (slot.zoomFrom + slot.zoomTo) / 2, 1e-9);
    // Past the data's right end the range stops at si; beyond it, nothing changes.
    slot.zoomFrom = slot.zoomTo = 0;
    ASSERT_TRUE(ZoomNmrToPixels(600, 629));
    EXPECT_EQ(slot.zoomTo, 1024);
    const double from = slot.zoomFrom, to = slot.zoomTo;
    EXPECT_FALSE(ZoomNmrToPixels(625, 629));
    EXPECT_EQ(slot.zoomFrom, from);
    EXPECT_EQ(slot.zoomTo, to);
}

}  // namespace
