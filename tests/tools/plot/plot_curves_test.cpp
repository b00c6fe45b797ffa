#include "tools/plot/plot_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tools/plot/xy_data.h"

namespace {

// Frame 80..420 x 190..390 with the range 0..10 in X and Y unless a test says otherwise.
CurveFrame CurvesIn(float xMin = 0, float spanX = 10, float yMin = 0, float spanY = 10) {
    return CurveFrame{80, 390, 340, 200, spanX, spanY, xMin, yMin};
}

struct Curve {
    PlotCurveBuffer buffer;
    double signedIntegral = -1, absIntegral = -1;
    Curve() { buffer.rows[0][0] = PlotCurveCapacity; }
    int last() const { return static_cast<int>(buffer.rows[0][1]) + 2; }
    float x(int slot) const { return buffer.rows[0][slot]; }
    float y(int slot) const { return buffer.rows[1][slot]; }
    // The segments the plot draws: both ends present.
    std::vector<int> drawn() const {
        std::vector<int> starts;
        for (int k = 2; k < last(); ++k)
            if (x(k) != PlotPenUp && x(k + 1) != PlotPenUp) starts.push_back(k);
        return starts;
    }
};

XYSeriesBuffer Series(const std::vector<float>& x, const std::vector<float>& y) {
    XYSeriesBuffer s;
    for (size_t i = 0; i < x.size(); ++i) {
        s.x[i] = x[i];
        s.y[i] = y[i];
    }
    return s;
}

TEST(CurvePlotPoint, StoresClampsIntegratesAndKeepsOnlySamplesRightOfTheFrameEdge) {
    Curve c;
    const CurveFrame f = CurvesIn();
    int k = 0;
    double s = 7, a = 7;
    AddCurvePlotPoint(k, 0, 0, -1, 3, -2, 0, s, a, f, c.buffer);  // on the left edge: overwritten
    EXPECT_EQ(k, 0);
    EXPECT_EQ(s, 0.0);
    AddCurvePlotPoint(k, 0, 1, 0, 5, -1, 3, s, a, f, c.buffer);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(c.x(2), 81.0f);
    EXPECT_EQ(c.y(2), 290.0f);
    AddCurvePlotPoint(k, 0, 2, 1, 20, 0, 5, s, a, f, c.buffer);   // above the frame: top edge
    EXPECT_EQ(c.y(3), 190.0f);
    AddCurvePlotPoint(k, 0, 3, 2, -25, 1, 20, s, a, f, c.buffer); // below: bottom edge
    EXPECT_EQ(c.y(4), 390.0f);
    EXPECT_EQ(c.buffer.rows[0][1], 2.0f);
    EXPECT_DOUBLE_EQ(s, 12.5 - 2.5);
    EXPECT_DOUBLE_EQ(a, 12.5 + 2.5);

    AddCurvePlotPoint(k, 1, 4, 3, 1, 2, -25, s, a, f, c.buffer);  // invalid: only Y of the slot
    EXPECT_EQ(k, 3);
    EXPECT_EQ(c.y(5), 190.0f);
    EXPECT_EQ(c.x(5), 0.0f);
    EXPECT_DOUBLE_EQ(s, 10.0);

    c.buffer.rows[0][0] = 5;  // nothing beyond the capacity
    AddCurvePlotPoint(k, 0, 5, 3, 1, 2, -25, s, a, f, c.buffer);
    EXPECT_EQ(c.x(5), 0.0f);
    EXPECT_EQ(k, 3);
}

TEST(CurveClipping, ARunAlongAnEdgeBecomesPenUpsBetweenItsExitAndEntry) {
    Curve c;
    const float top = 190, bottom = 390;
    const std::vector<float> ys = {300, top, top, top, top, 250, bottom, bottom, bottom, 300};
    for (size_t i = 0; i < ys.size(); ++i) {
        c.buffer.rows[0][i + 2] = 100.0f + i;
        c.buffer.rows[1][i + 2] = ys[i];
    }
    c.buffer.rows[0][1] = static_cast<float>(ys.size() - 1);
    ClipCurvePlotPoints(c.buffer, CurvesIn());
    std::vector<bool> penUp;
    for (size_t i = 0; i < ys.size(); ++i) penUp.push_back(c.x(static_cast<int>(i) + 2) == PlotPenUp);
    EXPECT_EQ(penUp, (std::vector<bool>{false, false, true, true, false, false, false, true, false, false}));
    for (int k : c.drawn())  // no line runs along an edge
        EXPECT_FALSE(c.y(k) == c.y(k + 1) && (c.y(k) == top || c.y(k) == bottom)) << k;
}

TEST(FittedCurve, OneSamplePerPixelColumnFromTheFrameEdgeWithItsIntegral) {
    Curve c;
    SweepFittedCurve(FitLinear, {0, 1}, CurvesIn(), c.buffer, c.signedIntegral, c.absIntegral);
    EXPECT_EQ(c.buffer.rows[0][1], 340.0f);
    EXPECT_EQ(c.x(2), 81.0f);   // the first kept sample is at X-min, one pixel right of the edge
    EXPECT_EQ(c.y(2), 390.0f);
    EXPECT_EQ(c.x(342), 421.0f);
    EXPECT_EQ(c.y(342), 190.0f);
    EXPECT_NEAR(c.signedIntegral, 50.0, 1e-9);
    EXPECT_NEAR(c.absIntegral, 50.0, 1e-9);
}

TEST(FittedCurve, ALineLeavingThroughTheTopAndComingBackIsNotDrawnAlongTheEdge) {
    Curve c;
    // Y = 4 - X^2 on -2..2 with the Y range 0..2: above the frame for |X| < 1.41.
    SweepFittedCurve(FitQuadratic, {4, 0, -1}, CurvesIn(-2, 4, 0, 2), c.buffer, c.signedIntegral,
                     c.absIntegral);
    int onTop = 0;
    for (int k = 2; k <= c.last(); ++k)
        if (c.x(k) != PlotPenUp && c.y(k) == 190.0f) ++onTop;
    EXPECT_EQ(onTop, 2);  // where it leaves and where it returns
    for (int k : c.drawn()) EXPECT_FALSE(c.y(k) == 190.0f && c.y(k + 1) == 190.0f) << k;
}

// The kept samples' pixel X at pen-ups and where no segment is drawn across column.
void ExpectBrokenAt(const Curve& c, float column, float leftY, float rightY) {
    for (int k : c.drawn()) EXPECT_FALSE(c.x(k) < column && c.x(k + 1) > column) << k;
    int lastLeft = -1, firstRight = -1;
    for (int k = 2; k <= c.last(); ++k) {
        if (c.x(k) == PlotPenUp) continue;
        if (c.x(k) < column) lastLeft = k;
        else if (firstRight < 0) firstRight = k;
    }
    ASSERT_GT(lastLeft, 0);
    ASSERT_GT(firstRight, 0);
    EXPECT_EQ(c.y(lastLeft), leftY);
    EXPECT_EQ(c.y(firstRight), rightY);
    EXPECT_EQ(c.x(lastLeft + 1), PlotPenUp);
}

TEST(FittedCurve, PolesBreakTheCurveAndItsBranchesRunOffOppositeEdges) {
    Curve reciprocal;  // Y = 1/X on -1..1: down on the left, up on the right
    SweepFittedCurve(FitReciprocal, {0, 1}, CurvesIn(-1, 2, -10, 20), reciprocal.buffer,
                     reciprocal.signedIntegral, reciprocal.absIntegral);
    ExpectBrokenAt(reciprocal, 250.5f, 390, 190);

    // Y = 1/(1 - X) on 0..2: rising to the pole, the sample at it (pixel 251) is pushed past the
    // top; the curve comes back from below.
    Curve rational;
    SweepFittedCurve(FitRational, {1, 0, -1}, CurvesIn(0, 2, -10, 20), rational.buffer,
                     rational.signedIntegral, rational.absIntegral);
    ExpectBrokenAt(rational, 251.5f, 190, 390);
}

TEST(FittedCurve, APowerIsDrawnAndIntegratedOnlyRightOfZero) {
    Curve c;
    SweepFittedCurve(FitPower, {1, 1}, CurvesIn(-1, 2, 0, 1), c.buffer, c.signedIntegral, c.absIntegral);
    for (int k = 2; k <= c.last(); ++k) EXPECT_GT(c.x(k), 250.0f) << k;
    EXPECT_NEAR(c.signedIntegral, 0.5, 0.01);

    Curve logarithm;  // ln X left of 0 lies off the plot below (B > 0): nothing is drawn there
    SweepFittedCurve(FitLogarithmic, {0, 1}, CurvesIn(-1, 2, -1, 2), logarithm.buffer,
                     logarithm.signedIntegral, logarithm.absIntegral);
    for (int k : logarithm.drawn()) EXPECT_GT(logarithm.x(k + 1), 250.0f) << k;
    EXPECT_EQ(logarithm.x(2), PlotPenUp);
}

TEST(InterpolationSpline, TheNaturalSplineThroughKnownPoints) {
    const XYSeriesBuffer s = Series({0, 1, 2}, {0, 1, 0});
    SplineCoefficients k;
    EXPECT_EQ(ComputeInterpolationSpline(NaturalSplineMode, s, k, 3), 0);
    EXPECT_FLOAT_EQ(k.a[0], 0);
    EXPECT_FLOAT_EQ(k.b[0], 1.5f);
    EXPECT_FLOAT_EQ(k.c[0], 0);
    EXPECT_FLOAT_EQ(k.d[0], -0.5f);

    // Through uneven points: it passes every point, value, slope and curvature join at the
    // inner points, and the curvature is 0 at both ends.
    const std::vector<float> x = {-1, 0.5f, 1, 2.5f, 4, 4.2f}, y = {3, -1, 2, 2, 0, 1};
    const XYSeriesBuffer u = Series(x, y);
    EXPECT_EQ(ComputeInterpolationSpline(NaturalSplineMode, u, k, 6), 0);
    for (int i = 0; i < 5; ++i) {
        const float h = x[i + 1] - x[i];
        EXPECT_FLOAT_EQ(k.a[i], y[i]);
        EXPECT_NEAR(k.a[i] + k.b[i] * h + k.c[i] * h * h + k.d[i] * h * h * h, y[i + 1], 1e-4);
        if (i < 4) {
            EXPECT_NEAR(k.b[i] + 2 * k.c[i] * h + 3 * k.d[i] * h * h, k.b[i + 1], 1e-4);
            EXPECT_NEAR(2 * k.c[i] + 6 * k.d[i] * h, 2 * k.c[i + 1], 1e-4);
        }
    }
    EXPECT_EQ(k.c[0], 0.0f);
    EXPECT_NEAR(2 * k.c[4] + 6 * k.d[4] * 0.2f, 0.0, 1e-4);

    EXPECT_EQ(ComputeInterpolationSpline(StraightSegmentMode, Series({0, 1, 1, 2}, {0, 0, 1, 1}), k, 4),
              PlotDivisionByZero);
    EXPECT_EQ(k.b[1], 0.0f);
}

TEST(InterpolatingCurve, PassesThePointsAndGivesTheExactIntegral) {
    const XYSeriesBuffer s = Series({0, 1, 2}, {0, 1, 0});
    const PlotLimits settled = {-1, 3, -1, 2};
    const CurveFrame f = CurvesIn(-1, 4, -1, 3);
    Curve polyline, spline;
    EXPECT_FLOAT_EQ(SweepInterpolatingCurve(FitPolyline, s, 3, settled, f, polyline.buffer,
                                            polyline.signedIntegral, polyline.absIntegral),
                    1.0f);
    EXPECT_FLOAT_EQ(SweepInterpolatingCurve(FitCubicSpline, s, 3, settled, f, spline.buffer,
                                            spline.signedIntegral, spline.absIntegral),
                    1.25f);
    EXPECT_NEAR(polyline.signedIntegral, 1.0, 1e-6);
    EXPECT_NEAR(spline.signedIntegral, 1.25, 1e-4);
    // The knot at X = 1 is a sample: pixel 80 + 2 * 85, Y 1 of -1..2.
    bool knot = false;
    for (int k = 2; k <= polyline.last(); ++k)
        if (std::fabs(polyline.x(k) - 250.0f) < 1e-3f &&
            std::fabs(polyline.y(k) - (390.0f - 2 * 200.0f / 3)) < 1e-3f)
            knot = true;
    EXPECT_TRUE(knot);
    EXPECT_LE(polyline.last(), 2016);

    // Only the part of the data inside the range counts.
    Curve part;
    EXPECT_FLOAT_EQ(SweepInterpolatingCurve(FitPolyline, s, 3, {0.5f, 3, -1, 2}, f, part.buffer,
                                            part.signedIntegral, part.absIntegral),
                    0.875f);
}

TEST(InterpolatingCurve, EqualXDrawAStepForThePolylineAndNothingForTheSpline) {
    const XYSeriesBuffer s = Series({0, 1, 1, 2}, {0, 0, 1, 1});
    const PlotLimits settled = {0, 2, -1, 2};
    Curve polyline, spline;
    EXPECT_FLOAT_EQ(SweepInterpolatingCurve(FitPolyline, s, 4, settled, CurvesIn(0, 2, -1, 3),
                                            polyline.buffer, polyline.signedIntegral,
                                            polyline.absIntegral),
                    1.0f);
    bool step = false;
    for (int k = 2; k < polyline.last(); ++k)
        if (polyline.x(k) == polyline.x(k + 1) && polyline.y(k) > polyline.y(k + 1) + 60)
            step = true;
    EXPECT_TRUE(step);

    EXPECT_EQ(SweepInterpolatingCurve(FitCubicSpline, s, 4, settled, CurvesIn(0, 2, -1, 3),
                                      spline.buffer, spline.signedIntegral, spline.absIntegral),
              0.0f);
    EXPECT_EQ(spline.buffer.rows[0][1], 0.0f);
    EXPECT_EQ(spline.signedIntegral, -1.0);  // untouched
}

TEST(InterpolatingCurve, DataOutsideTheRangeGiveNoSampleAndNoIntegral) {
    const XYSeriesBuffer s = Series({20, 25, 30}, {1, 2, 1});
    Curve c;
    EXPECT_EQ(SweepInterpolatingCurve(FitPolyline, s, 3, {0, 10, 0, 3}, CurvesIn(0, 10, 0, 3),
                                      c.buffer, c.signedIntegral, c.absIntegral),
              0.0f);
    EXPECT_EQ(c.buffer.rows[0][1], 0.0f);
    EXPECT_EQ(c.signedIntegral, -1.0);
}

}  // namespace
