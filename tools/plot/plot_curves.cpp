#include "tools/plot/plot_curves.h"

#include <algorithm>
#include <cmath>

#include "tools/plot/curve_fit.h"
#include "tools/plot/xy_data.h"

namespace {

constexpr int InterpolationSteps = 2010;      // samples of the sweep, less one per data point
constexpr int MaxInterpolationSamples = 2015;
constexpr int MaxInterpolationRepetitions = 2056;

int CurveCapacity(const PlotCurveBuffer& curve) {
    const float given = curve.rows[0][0];
    return given >= 0.0f && given <= PlotCurveCapacity ? static_cast<int>(given) : PlotCurveCapacity;
}

// Two pen-up slots at k + 2 and k + 3: the curve is broken there.
void AddPenUps(int& k, PlotCurveBuffer& curve) {
    const int capacity = CurveCapacity(curve);
    for (int s = k + 2; s < k + 4; ++s) {
        if (s >= capacity) return;
        curve.rows[0][s] = PlotPenUp;
        curve.rows[1][s] = PlotPenUp;
    }
    k += 2;
}

double EvaluatePiece(const SplineCoefficients& s, int i, double t) {
    return s.a[i] + t * (s.b[i] + t * (s.c[i] + t * s.d[i]));
}

// The integral of piece i from its start to t.
float PieceIntegral(const SplineCoefficients& s, int i, float t) {
    return s.d[i] * t * t * t * t / 4.0f + s.c[i] * t * t * t / 3.0f + s.b[i] * t * t / 2.0f +
           s.a[i] * t;
}

}  // namespace

CurveFrame MakeCurveFrame(const PlotGeometry& geometry, const PlotLimits& mapping) {
    return CurveFrame{static_cast<float>(geometry[FrameLeft]),
                      static_cast<float>(geometry[FrameBottom]),
                      static_cast<float>(geometry[FrameWidth]),
                      static_cast<float>(geometry[FrameHeight]),
                      mapping[PlotXMax] - mapping[PlotXMin],
                      mapping[PlotYMax] - mapping[PlotYMin],
                      mapping[PlotXMin],
                      mapping[PlotYMin]};
}

int AddCurvePlotPoint(int& k, int invalid, float p, double x, double y, double previousX,
                      double previousY, double& signedIntegral, double& absIntegral,
                      const CurveFrame& frame, PlotCurveBuffer& curve) {
    const int slot = k + 2;
    if (slot < 2 || slot >= CurveCapacity(curve)) return 0;
    const float top = frame.bottom - frame.height;
    if (invalid != 0) {
        curve.rows[1][slot] = top;
        return 0;
    }
    if (k == 0) {
        signedIntegral = 0.0;
        absIntegral = 0.0;
    } else {
        const double t = (x - previousX) * (y + previousY) * 0.5;
        signedIntegral += t;
        absIntegral += std::fabs(t);
    }
    const double h = frame.height / frame.spanY * (y - frame.yMin);
    curve.rows[0][slot] = p + frame.left;
    if (h > 0.0 && h < frame.height) curve.rows[1][slot] = static_cast<float>(frame.bottom - h);
    else if (h <= 0.0) curve.rows[1][slot] = frame.bottom;
    else curve.rows[1][slot] = top;
    curve.rows[0][1] = static_cast<float>(k);
    if (curve.rows[0][slot] > frame.left) ++k;
    return 0;
}

int ClipCurvePlotPoints(PlotCurveBuffer& curve, const CurveFrame& frame) {
    const float top = frame.bottom - frame.height;
    const float bottom = frame.bottom;
    float* xs = curve.rows[0];
    float* ys = curve.rows[1];
    const float count = xs[1];
    int last = count >= 0.0f && count < PlotCurveCapacity ? static_cast<int>(count) + 2 : 0;
    last = std::min(last, CurveCapacity(curve) - 1);
    const auto inside = [&](float v) { return top < v && v < bottom; };
    bool leftFrame = false;
    for (int j = 2; j < last; ++j) {
        if (inside(ys[j])) {
            if (ys[j + 1] <= top) {
                ys[j + 1] = top;
                leftFrame = true;
            } else if (ys[j + 1] >= bottom) {
                ys[j + 1] = bottom;
                leftFrame = true;
            }
        } else if (inside(ys[j + 1])) {
            if (ys[j] <= top) ys[j] = top;
            else if (ys[j] >= bottom) ys[j] = bottom;
            leftFrame = true;
        } else {
            if (leftFrame) ++j;  // the exit point stays on the edge
            leftFrame = false;
            if (j + 1 <= last && ((ys[j] == bottom && ys[j + 1] == bottom) ||
                                  (ys[j] == top && ys[j + 1] == top))) {
                xs[j] = PlotPenUp;
                ys[j] = PlotPenUp;
            }
        }
    }
    return 0;
}

int ComputeInterpolationSpline(int mode, const XYSeriesBuffer& series, SplineCoefficients& out,
                               int n) {
    n = std::min(n, XYSeriesCapacity);
    if (n < 2) return 0;
    const int intervals = n - 1;
    const float* x = series.x;
    const float* y = series.y;
    float h[XYSeriesCapacity], slope[XYSeriesCapacity];
    bool equalX = false;
    for (int i = 0; i < intervals; ++i) {
        h[i] = x[i + 1] - x[i];
        if (h[i] == 0.0f) {
            equalX = true;
            slope[i] = 0.0f;
        } else {
            slope[i] = (y[i + 1] - y[i]) / h[i];
        }
    }

    // Second derivatives at the points: 0 at both ends, a tridiagonal system inside.
    float m[XYSeriesCapacity] = {};
    if (mode == NaturalSplineMode && !equalX && intervals >= 2) {
        float diagonal[XYSeriesCapacity], rhs[XYSeriesCapacity];
        for (int i = 1; i < intervals; ++i) {
            diagonal[i] = 2.0f * (h[i - 1] + h[i]);
            rhs[i] = 6.0f * (slope[i] - slope[i - 1]);
        }
        bool singular = diagonal[1] == 0.0f;
        for (int i = 2; i < intervals && !singular; ++i) {
            const float factor = h[i - 1] / diagonal[i - 1];
            diagonal[i] -= factor * h[i - 1];
            rhs[i] -= factor * rhs[i - 1];
            singular = diagonal[i] == 0.0f;
        }
        if (singular) {
            equalX = true;  // only unsorted points get here
        } else {
            m[intervals - 1] = rhs[intervals - 1] / diagonal[intervals - 1];
            for (int i = intervals - 2; i >= 1; --i)
                m[i] = (rhs[i] - h[i] * m[i + 1]) / diagonal[i];
        }
    }
    const bool curved = mode == NaturalSplineMode && !equalX;
    for (int i = 0; i < intervals; ++i) {
        out.a[i] = y[i];
        if (curved) {
            out.b[i] = slope[i] - h[i] * (2.0f * m[i] + m[i + 1]) / 6.0f;
            out.c[i] = m[i] / 2.0f;
            out.d[i] = (m[i + 1] - m[i]) / (6.0f * h[i]);
        } else {
            out.b[i] = slope[i];
            out.c[i] = 0.0f;
            out.d[i] = 0.0f;
        }
    }
    return equalX ? PlotDivisionByZero : 0;
}

void SweepFittedCurve(int model, const FitCoefficients& coefficients, const CurveFrame& frame,
                      PlotCurveBuffer& curve, double& signedIntegral, double& absIntegral) {
    const FitModel* row = FindFitModel(model);
    const int width = static_cast<int>(frame.width);
    if (!row || width < 1 || !(frame.spanX > 0.0f) || !(frame.spanY > 0.0f)) return;
    const double b = coefficients.b;  // its sign says where a logarithm or a pole runs to
    const double dx = static_cast<double>(frame.spanX) / width;
    const double yMin = frame.yMin, spanY = frame.spanY, yMax = yMin + spanY;
    const double below = yMin - spanY, above = yMax + spanY;  // off the plot on either side

    int k = 0;
    int poleState = 0;  // denominator's pole: 0 none, 1 went below, 2 went above
    int trend = 0;
    double previousX = frame.xMin - 2.0 * dx, previousY = 0.0;
    for (int i = 0; i <= width + 1; ++i) {
        const double x = frame.xMin + (i - 1) * dx;
        double y = 0.0;
        int invalid = 0;
        switch (row->edge) {
        case FitCurveEdge::None: y = row->value(coefficients, x); break;
        case FitCurveEdge::NoValueAtOrBelowZero:
            if (x > 0.0) y = row->value(coefficients, x);
            else invalid = 1;
            break;
        case FitCurveEdge::OffPlotAtOrBelowZero:
            if (x > 0.0) y = row->value(coefficients, x);
            else y = b > 0.0 ? below : above;
            break;
        case FitCurveEdge::PoleAtZero:
            if (x < 0.0 && 0.0 <= x + dx) {
                y = b < 0.0 ? above : below;  // the last sample before the pole
            } else if (x - dx < 0.0 && 0.0 <= x) {
                AddPenUps(k, curve);
                y = b >= 0.0 ? above : below;
            } else {
                y = row->value(coefficients, x);
            }
            break;
        case FitCurveEdge::PoleOfDenominator:
            if (poleState != 0) {
                AddPenUps(k, curve);
                y = poleState == 1 ? above : below;  // back from the other side
                poleState = 0;
            } else {
                const double q = RationalDenominator(coefficients, x);
                const double qPrevious = RationalDenominator(coefficients, previousX);
                // A sample on the pole itself is treated as one just past it.
                if ((qPrevious <= 0.0 && 0.0 < q) || (qPrevious >= 0.0 && 0.0 > q) || q == 0.0) {
                    y = trend < 0 ? below : above;
                    poleState = trend < 0 ? 1 : 2;
                } else {
                    y = row->value(coefficients, x);
                }
                trend += previousY < y ? 1 : -1;
            }
            break;
        }
        AddCurvePlotPoint(k, invalid, static_cast<float>(i), x, y, previousX, previousY,
                          signedIntegral, absIntegral, frame, curve);
        previousX = x;
        previousY = y;
    }
    ClipCurvePlotPoints(curve, frame);
}

float InterpolationIntegral(const XYSeriesBuffer& series, int n, const SplineCoefficients& pieces,
                            double xs, double xe) {
    n = std::min(n, XYSeriesCapacity);
    float sum = 0.0f;
    for (int i = 0; i + 1 < n; ++i) {
        const double from = std::max(xs, static_cast<double>(series.x[i]));
        const double to = std::min(xe, static_cast<double>(series.x[i + 1]));
        if (!(to > from)) continue;
        sum += PieceIntegral(pieces, i, static_cast<float>(to - series.x[i])) -
               PieceIntegral(pieces, i, static_cast<float>(from - series.x[i]));
    }
    return sum;
}

float SweepInterpolatingCurve(int model, const XYSeriesBuffer& series, int n,
                              const PlotLimits& settled, const CurveFrame& frame,
                              PlotCurveBuffer& curve, double& signedIntegral, double& absIntegral) {
    n = std::min(n, XYSeriesCapacity);
    if (n < 2 || (model != FitPolyline && model != FitCubicSpline) || !(frame.spanX > 0.0f))
        return 0.0f;
    const float* xd = series.x;
    const float* yd = series.y;
    if (model == FitCubicSpline)
        for (int i = 0; i + 1 < n; ++i)
            if (xd[i + 1] == xd[i]) return 0.0f;  // a spline needs distinct X
    SplineCoefficients pieces;
    ComputeInterpolationSpline(model == FitCubicSpline ? NaturalSplineMode : StraightSegmentMode,
                               series, pieces, n);

    double xs = std::max(xd[0], settled[PlotXMin]);
    double xe = std::min(xd[n - 1], settled[PlotXMax]);
    if (xs >= xe) {
        xs = settled[PlotXMin];
        xe = settled[PlotXMax];
    }
    const double step = (xe - xs) / std::max(InterpolationSteps - n, 1);
    const double pixelsPerUnit = static_cast<double>(frame.width) / frame.spanX;
    double x = xs - step;
    double p = (x - frame.xMin) * pixelsPerUnit;  // the pixel offset follows x from its start

    int k = 0;
    int nextKnot = 0;  // the first data point not yet visited
    int interval = 0;
    bool equalNeighbour = false;
    double previousX = 0.0, previousY = 0.0;
    for (int repetition = 0; (x < xe || equalNeighbour) && k < MaxInterpolationSamples &&
                             repetition < MaxInterpolationRepetitions;
         ++repetition) {
        bool knot = false;
        double y = 0.0;
        double advance = 0.0;
        equalNeighbour = false;
        if (repetition > 0) {
            while (nextKnot < n && xd[nextKnot] < x) ++nextKnot;  // left of the swept part
            if (nextKnot < n && xd[nextKnot] < x + step && xd[nextKnot] <= xe) {
                advance = xd[nextKnot] - x;
                x = xd[nextKnot];
                y = yd[nextKnot];
                knot = true;
                equalNeighbour = nextKnot + 1 < n && xd[nextKnot + 1] == xd[nextKnot];
                ++nextKnot;
            }
        }
        if (!knot) {
            const double next = std::min(x + step, xe);
            advance = next - x;
            x = next;
        }
        p += advance * pixelsPerUnit;
        if (x < xd[0] || x > xd[n - 1]) continue;
        if (!knot) {
            while (interval < n - 2 && xd[interval + 1] <= x) ++interval;
            y = EvaluatePiece(pieces, interval, x - xd[interval]);
        }
        AddCurvePlotPoint(k, 0, static_cast<float>(p), x, y, previousX, previousY, signedIntegral,
                          absIntegral, frame, curve);
        previousX = x;
        previousY = y;
    }
    ClipCurvePlotPoints(curve, frame);
    return InterpolationIntegral(series, n, pieces, xs, xe);
}
