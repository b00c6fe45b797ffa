// The regression models of the curve fit: least squares on the linearised models, a refinement
// of the exponential and power fits to the least squares of Y itself, the rational and
// polynomial fits, the choice of the best model and the texts of a fit. Data are floats; sums
// are formed in doubles. The functions take plain arrays, so they serve any number of points.
#pragma once
#include <string>

#include "tools/plot/plot_data.h"

// ---- The models ------------------------------------------------------------------------------

// How the straight line of a linearised model sees one axis: the value itself, its natural
// logarithm (the value must be above 0) or its reciprocal (the value must not be 0).
enum class FitAxis { Plain, Log, Reciprocal };

// How a model's coefficients are found: a straight line through the linearised points (a line
// fitted to ln Y has the intercept ln A, and A and B are then refined by RefineExpPowerFit),
// FitRationalModel or FitPolynomial.
enum class FitMethod { StraightLine, Rational, Polynomial };

// How the drawn curve of a model meets the edge of where the model has a value.
enum class FitCurveEdge {
    None,                  // a value at every X
    NoValueAtOrBelowZero,  // samples at X <= 0 are left out (a power of X)
    OffPlotAtOrBelowZero,  // X <= 0 lies off the plot, on the side the curve runs to (ln X)
    PoleAtZero,            // the curve breaks at X = 0 (B/X)
    PoleOfDenominator,     // the curve breaks where RationalDenominator changes sign
};

// One regression model: all that the fit, its evaluation, its curve and its texts know of it.
struct FitModel {
    FitModelCode code;
    const char* form;  // the fit list's entry, "Y=A+B*X"
    FitMethod method;
    FitAxis u, v;  // StraightLine: what the line takes for X and for Y
    int degree;    // Polynomial: 2 or 3
    // Y at x in doubles (a polynomial by Horner's rule), where the model has a value there: the
    // SSE sums it and the curve draws it.
    double (*value)(const FitCoefficients& coefficients, double x);
    FitCurveEdge edge;
    // The SSE of Y at the coefficients over the n points, or -1 (see EvaluateFitModel).
    float (*sse)(int n, const float* x, const float* y, const FitCoefficients& coefficients);
    // The fitted equation as the result field shows it.
    std::string (*equation)(const FitCoefficients& coefficients);
};

constexpr int FitModelCount = FitCubic - FitLinear + 1;
// The models 4 to 11 in code order, the order in which best fit tries them.
extern const FitModel FitModels[FitModelCount];
// The row of a model code, or nullptr for a code that is no model (everything but 4 to 11).
const FitModel* FindFitModel(int code);
// The denominator 1 + C*x of the rational model (9), whose pole is where it is 0.
double RationalDenominator(const FitCoefficients& coefficients, double x);

// ---- Fitting --------------------------------------------------------------------------------

// Fits model (a FitModelCode from 4 to 11) to the n points (x[i], y[i]). workX and workY
// (n entries each) receive the points as the model's method transforms them (ln Y, ln X, 1/X).
// Returns 0 when the fit succeeded, 1 when it failed: fewer than 2 points, all X equal, a point
// outside the domain of the model's line (a Log axis needs values above 0, a Reciprocal one
// values other than 0), all Y equal, a model that cannot be evaluated at its coefficients, or a
// code that is no model.
int FitCurve(const float* x, const float* y, float* workX, float* workY, FitResult& result,
             FitCoefficients& coefficients, int n, int model);
// The same on the engine's working series (n at most 403).
int FitCurve(const XYSeriesBuffer& source, XYSeriesBuffer& work, FitResult& result,
             FitCoefficients& coefficients, int n, int model);

// The sum of squared residuals of Y for model at the coefficients, or -1 when the model cannot
// be evaluated at a point (a pole, X <= 0 where a logarithm or power needs X > 0, an exponent of
// 705 or more, a power that underflows to 0), a residual reaches 1e153 or is no number, or the
// code is no model (4 to 11).
float EvaluateFitModel(int model, int n, const float* x, const float* y,
                       const FitCoefficients& coefficients);

// Refines the coefficients of an exponential (5) or power (6) fit of the untransformed points
// (every Y positive) to the least-squares minimum of Y nearest the start coefficients: Newton's
// method on B, with A for each B in closed form, kept where the model can be evaluated and A is
// a float; A and B are then the floats nearest the minimum. The start coefficients stay unless
// that gives a lower SSE. result receives the SSE (-1 when the model cannot be evaluated at the
// start coefficients) and R squared of Y (left as it was when all Y are equal).
void RefineExpPowerFit(int n, int model, FitResult& result, const float* x, const float* y,
                       FitCoefficients& coefficients);

// Y = (A + B*X)/(1 + C*X) by least squares on Y = A + B*X - C*X*Y. Returns 0, or -1 when it
// fails (at most one point, a singular system, a point on the pole, all Y equal, R squared below
// 0); the coefficients and the result are stored in both cases.
int FitRationalModel(int n, FitResult& result, const float* x, const float* y,
                     FitCoefficients& coefficients);

// The polynomial of degree 2 or 3 by least squares (normal equations, Gauss-Jordan with full
// pivoting). Returns 0, or -1 when it fails (at most one point, a singular system, all Y equal);
// the coefficients and the result are stored in both cases.
int FitPolynomial(int degree, int n, FitResult& result, const float* x, const float* y,
                  FitCoefficients& coefficients);

// Fits the models 4 to 11 in this order and keeps the one with the lowest SSE (the lower code on
// equal SSE). Returns its code with its result and coefficients, or 0 when no model fits.
int FitBestModel(const float* x, const float* y, float* workX, float* workY, int n,
                 FitResult& result, FitCoefficients& coefficients);

// The fitted equation as the result field shows it ("1.5 - 2 * X", "(2+3*X)/(1-0.5*X)"); empty
// for a code that is no model.
std::string FormatFitEquation(int model, const FitCoefficients& coefficients);

// The three result texts: the equation, R squared ("0" within 1e-6 of 0, empty below -1e-6) and
// the SSE, each "%G"; all three empty unless the fit succeeded with a model from 4 to 11.
void FormatFitResultTexts(int model, bool succeeded, const FitCoefficients& coefficients,
                          const FitResult& result, std::string& equation,
                          std::string& rSquaredText, std::string& sseText);
