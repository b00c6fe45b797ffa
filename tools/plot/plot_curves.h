// Curve 0 of the plot: a fitted model or an interpolation of the data sampled into pixel points,
// with the trapezoid integrals of the samples, the breaking of the curve where it runs along the
// frame's top or bottom edge, and the exact integral of the interpolating curve.
#pragma once

#include "tools/plot/plot_data.h"

// The polynomial pieces of an interpolation: on interval i (between points i and i + 1) the
// curve is a + b*t + c*t^2 + d*t^3 with t = x - X[i].
struct SplineCoefficients {
    float a[XYSeriesCapacity] = {};
    float b[XYSeriesCapacity] = {};
    float c[XYSeriesCapacity] = {};
    float d[XYSeriesCapacity] = {};
};

// Modes of ComputeInterpolationSpline.
constexpr int NaturalSplineMode = 2;
constexpr int StraightSegmentMode = 6;

// The frame and the mapping range as the curve routines use them: frame left and bottom, width
// and height in pixels, the spans and minima of the mapping range.
struct CurveFrame {
    float left, bottom, width, height;
    float spanX, spanY, xMin, yMin;
};
CurveFrame MakeCurveFrame(const PlotGeometry& geometry, const PlotLimits& mapping);

// Stores one sample of curve 0 in slot k + 2: x at pixel offset p from the frame's left edge, y
// mapped into the frame and held at its top or bottom edge. Adds the trapezoid from the previous
// sample to both integrals (sets them to 0 for k = 0); curve.rows[0][1] receives k; k grows only
// when the sample lies right of the frame's left edge. An invalid sample (flag 1) only sets the
// Y of slot k + 2 to the top edge. Nothing is stored beyond the curve's capacity. Returns 0.
int AddCurvePlotPoint(int& k, int invalid, float p, double x, double y, double previousX,
                      double previousY, double& signedIntegral, double& absIntegral,
                      const CurveFrame& frame, PlotCurveBuffer& curve);

// Breaks curve 0 where it runs along the top or bottom edge: the samples where it leaves and
// enters the frame stay on the edge, the samples between become pen-ups. Returns 0.
int ClipCurvePlotPoints(PlotCurveBuffer& curve, const CurveFrame& frame);

// The pieces through the n sorted points (n at most 403): mode NaturalSplineMode (second
// derivative 0 at both ends) or StraightSegmentMode. Returns 0, or PlotDivisionByZero when two
// neighbouring X are equal: those intervals are flat pieces, and in spline mode every piece is
// then a straight segment.
int ComputeInterpolationSpline(int mode, const XYSeriesBuffer& series, SplineCoefficients& out,
                               int n);

// Samples a fitted model (4 to 11) over the mapping range, one sample per pixel column, into
// curve 0 and breaks it at poles and along the edges; the values and the poles are the model's
// row's (FitModels, curve_fit.h). The integrals receive the trapezoid sums
// of the kept samples.
void SweepFittedCurve(int model, const FitCoefficients& coefficients, const CurveFrame& frame,
                      PlotCurveBuffer& curve, double& signedIntegral, double& absIntegral);

// Samples the polyline (1001) or natural cubic spline (1002) through the n sorted points over
// the part of the settled range that the data cover, into curve 0, passing through every data
// point. Returns the exact integral of the interpolating curve over that part (0 when the data
// lie outside the range, and for a spline through two equal X, which draws nothing).
float SweepInterpolatingCurve(int model, const XYSeriesBuffer& series, int n,
                              const PlotLimits& settled, const CurveFrame& frame,
                              PlotCurveBuffer& curve, double& signedIntegral, double& absIntegral);

// The integral from xs to xe of the pieces through the n points, over the part of [xs, xe] that
// lies inside the data.
float InterpolationIntegral(const XYSeriesBuffer& series, int n, const SplineCoefficients& pieces,
                            double xs, double xe);
