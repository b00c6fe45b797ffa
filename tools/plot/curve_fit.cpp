#include "tools/plot/curve_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "core/text/number_text.h"

namespace {

constexpr double LargestResidual = 1e153;
constexpr double LargestExponent = 705.0;
constexpr double LargestLogIntercept = 100.0;
const double LogSmallestFloat = std::log(static_cast<double>(std::numeric_limits<float>::denorm_min()));
const double LogLargestFloat = std::log(static_cast<double>(FLT_MAX));

float SaturatedFloat(double v) {
    if (v > FLT_MAX) return FLT_MAX;
    if (v < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(v);
}

// n times the spread of Y about its mean, that is n*sum(Y^2) - sum(Y)^2; formed about the mean so
// that equal values give exactly 0.
double SpreadTimesCount(int n, const float* y) {
    double mean = 0.0;
    for (int i = 0; i < n; ++i) mean += y[i];
    mean /= n;
    double spread = 0.0;
    for (int i = 0; i < n; ++i) spread += (y[i] - mean) * (y[i] - mean);
    return spread * n;
}

// e^(B*u) of one point of an exponential (u = X) or power (u = ln X) model; false where the model
// cannot be evaluated: an exponent of 705 or more (5), or X^B whose base below 1 raised to |B|
// underflows to 0, which is the factor itself being 0 or infinite (6).
bool ExpPowerFactor(int model, double b, double u, double& factor) {
    const double t = b * u;
    if (model == FitExponential) {
        if (std::fabs(t) >= LargestExponent) return false;
        factor = std::exp(t);
        return true;
    }
    factor = std::exp(t);
    return factor != 0.0 && factor != HUGE_VAL;
}

// Adds one residual to sum; false when it reaches 1e153 or is no number.
bool AddResidual(double y, double predicted, double& sum) {
    const double r = y - predicted;
    if (!(std::fabs(r) < LargestResidual)) return false;
    sum += r * r;
    return true;
}

// The least squares of an exponential (u = X) or power (u = ln X) model Y = A*e^(B*u) as a
// problem in B alone: for a given B the best A is sum(Y*f)/sum(f^2), f = e^(B*u), which leaves
// SSE(B) = sum(Y^2) - sum(Y*f)^2/sum(f^2). Its minimum is the maximum of
// L(B) = 2 ln sum(Y*f) - ln sum(f^2) (every Y is positive), which Newton's method finds from the
// linearised B in a few passes over the points, each with one exponential a point.
struct ProfilePoint {
    double b = 0.0, a = 0.0;                           // B and its best A
    double value = 0.0, slope = 0.0, curvature = 0.0;  // L and its derivatives
};

class ExpPowerProfile {
public:
    ExpPowerProfile(int model, int n, const float* x, const float* y, std::vector<double>& room)
        : model_(model), n_(n), y_(y) {
        if (room.size() < static_cast<size_t>(n)) room.resize(static_cast<size_t>(n));
        u_ = room.data();
        for (int i = 0; i < n; ++i) {
            u_[i] = model == FitPower ? std::log(static_cast<double>(x[i])) : x[i];
            lowestU_ = std::min(lowestU_, u_[i]);
            highestU_ = std::max(highestU_, u_[i]);
        }
        largestU_ = std::max(std::fabs(lowestU_), std::fabs(highestU_));
    }

    // L and its first two derivatives at b, where the model can be evaluated (no exponent B*u
    // of 705 or more) and the best A lies within the floats above 0; false elsewhere. The
    // factors are taken as e^(B*(u - r)), with r the end of the u range that makes every
    // exponent at most 0: a constant factor does not change L, and so none of them overflows.
    bool Evaluate(double b, ProfilePoint& p) const {
        if (!(std::fabs(b) * largestU_ < LargestExponent)) return false;
        const double r = b >= 0.0 ? highestU_ : lowestU_;
        double yf = 0.0, yfu = 0.0, yfuu = 0.0, ff = 0.0, ffu = 0.0, ffuu = 0.0;
        for (int i = 0; i < n_; ++i) {
            const double v = u_[i] - r;
            const double f = std::exp(b * v);
            const double yi = y_[i] * f, fi = f * f;
            yf += yi;
            yfu += yi * v;
            yfuu += yi * v * v;
            ff += fi;
            ffu += fi * v;
            ffuu += fi * v * v;
        }
        if (!(yf > 0.0) || !(ff > 0.0) || !std::isfinite(yf + yfu + yfuu + ff + ffu + ffuu)) return false;
        const double logA = std::log(yf / ff) - b * r;
        if (!(logA > LogSmallestFloat && logA < LogLargestFloat)) return false;
        // The means and spreads of v weighted by Y*f and by f^2.
        const double m1 = yfu / yf, m2 = ffu / ff;
        p.b = b;
        p.a = std::exp(logA);
        p.value = 2.0 * std::log(yf) - std::log(ff);
        p.slope = 2.0 * (m1 - m2);
        p.curvature = 2.0 * (yfuu / yf - m1 * m1) - 4.0 * (ffuu / ff - m2 * m2);
        return std::isfinite(p.value) && std::isfinite(p.slope) && std::isfinite(p.curvature);
    }

    // The best A for b (0 or no number where it cannot be formed).
    double BestA(double b) const {
        const double r = b >= 0.0 ? highestU_ : lowestU_;
        double yf = 0.0, ff = 0.0;
        for (int i = 0; i < n_; ++i) {
            const double f = std::exp(b * (u_[i] - r));
            yf += y_[i] * f;
            ff += f * f;
        }
        return yf / ff * std::exp(-b * r);
    }

    // The SSE of Y at (a, b), or -1 where the model cannot be evaluated at a point (see
    // ExpPowerFactor) or the sum reaches 1e306 or is no number.
    double Sse(double a, double b) const {
        double sum = 0.0;
        for (int i = 0; i < n_; ++i) {
            double f = 0.0;
            if (!ExpPowerFactor(model_, b, u_[i], f)) return -1.0;
            const double r = y_[i] - a * f;
            sum += r * r;
        }
        return sum < LargestResidual * LargestResidual ? sum : -1.0;
    }

    // The span of u, which sets the scale of a step in B.
    double Span() const { return highestU_ - lowestU_; }

private:
    int model_;
    int n_;
    const float* y_;
    double* u_ = nullptr;
    double lowestU_ = HUGE_VAL, highestU_ = -HUGE_VAL, largestU_ = 0.0;
};

// The least-squares minimum nearest b0, by Newton's steps on L'(B) = 0 that climb L. Until the
// maximum is bracketed, a step goes at most `reach` (the scale of the data at first, doubled
// with each such step taken), so that a long step cannot carry the search past the maximum into
// another valley. A B where the best fit cannot be formed, or where L fell, bounds the search
// on its side; within bounds on both sides, a Newton step that leaves them or a curvature of
// the wrong sign gives way to bisection. The search ends at a point whose Newton step is below
// 1e-13 of B (the step's own error is then far smaller still) or whose bounds lie that close.
// False when no start is found where the best fit can be formed.
bool ProfileMinimum(const ExpPowerProfile& profile, double b0, ProfilePoint& p) {
    constexpr int MaxEvaluations = 200;
    constexpr double Converged = 1e-13;
    // A start where the best fit cannot be formed: halfway to B = 0 until it can.
    double b = b0;
    for (int k = 0; !profile.Evaluate(b, p); ++k) {
        if (k == 60 || b == 0.0) return false;
        b = k < 59 ? 0.5 * b : 0.0;
    }
    if (!(profile.Span() > 0.0)) return true;
    double low = -HUGE_VAL, high = HUGE_VAL;  // the maximum lies between them
    double reach = 1.0 / profile.Span();
    for (int k = 0; k < MaxEvaluations && p.slope != 0.0; ++k) {
        if (p.slope > 0.0) low = p.b;
        else high = p.b;
        const bool bounded = low > -HUGE_VAL && high < HUGE_VAL;
        if (bounded && high - low <= Converged * std::max(std::fabs(low), std::fabs(high))) break;
        double step = p.curvature < 0.0 ? -p.slope / p.curvature : p.slope > 0.0 ? reach : -reach;
        const bool clamped = !bounded && std::fabs(step) > reach;
        if (clamped) step = step > 0.0 ? reach : -reach;
        double next = p.b + step;
        if (!(next > low && next < high)) next = low + 0.5 * (high - low);
        else if (std::fabs(step) <= Converged * std::fabs(p.b)) break;
        if (!(next > low && next < high) || next == p.b) break;  // as close as doubles get
        ProfilePoint q;
        if (!profile.Evaluate(next, q) || q.value < p.value - 1e-9 * (1.0 + std::fabs(p.value))) {
            if (next > p.b) high = next;
            else low = next;
            continue;
        }
        if (clamped) reach *= 2.0;
        p = q;
    }
    return true;
}

// Solves the d+1 normal equations by Gauss-Jordan elimination with full pivoting; the solution
// is left in rhs. False when a pivot is 0 (the elimination still runs to the end).
bool SolveGaussJordan(int size, double (&m)[4][4], double (&rhs)[4]) {
    bool used[4] = {false, false, false, false};
    bool singular = false;
    for (int step = 0; step < size; ++step) {
        double largest = -1.0;
        int pivotRow = 0, pivotColumn = 0;
        for (int r = 0; r < size; ++r) {
            if (used[r]) continue;
            for (int c = 0; c < size; ++c) {
                if (used[c]) continue;
                if (std::fabs(m[r][c]) >= largest) {  // the last of equal magnitude wins
                    largest = std::fabs(m[r][c]);
                    pivotRow = r;
                    pivotColumn = c;
                }
            }
        }
        used[pivotColumn] = true;
        if (pivotRow != pivotColumn) {
            for (int c = 0; c < size; ++c) std::swap(m[pivotRow][c], m[pivotColumn][c]);
            std::swap(rhs[pivotRow], rhs[pivotColumn]);
        }
        const int p = pivotColumn;
        const double pivot = m[p][p];
        if (pivot == 0.0) {
            singular = true;
            continue;
        }
        for (int c = 0; c < size; ++c) m[p][c] /= pivot;
        rhs[p] /= pivot;
        for (int r = 0; r < size; ++r) {
            if (r == p) continue;
            const double factor = m[r][p];
            for (int c = 0; c < size; ++c) m[r][c] -= factor * m[p][c];
            rhs[r] -= factor * rhs[p];
        }
    }
    return !singular;
}

// R squared of Y from an SSE: 1 - n*SSE/(n*sum(Y^2) - sum(Y)^2), 1 for an SSE of 0.
double RSquaredOf(double sse, int n, double spreadTimesCount) {
    return sse == 0.0 ? 1.0 : 1.0 - n * sse / spreadTimesCount;
}

std::string G(double v) { return FormatNumber("%G", v); }

// A point's value as a linearised model's straight line takes it; false outside the axis's
// domain.
bool OnAxis(FitAxis axis, float value, double& on) {
    switch (axis) {
    case FitAxis::Log:
        if (value <= 0.0f) return false;
        on = std::log(static_cast<double>(value));
        return true;
    case FitAxis::Reciprocal:
        if (value == 0.0f) return false;
        on = 1.0 / static_cast<double>(value);
        return true;
    default: on = value; return true;
    }
}

// Y at x of each model (FitModel::value), in the doubles of the coefficients.
double LinearValue(const FitCoefficients& k, double x) {
    return static_cast<double>(k.a) + static_cast<double>(k.b) * x;
}

double ExponentialValue(const FitCoefficients& k, double x) {
    return static_cast<double>(k.a) * std::exp(static_cast<double>(k.b) * x);
}

double PowerValue(const FitCoefficients& k, double x) {
    return static_cast<double>(k.a) * std::pow(x, static_cast<double>(k.b));
}

double LogarithmicValue(const FitCoefficients& k, double x) {
    return static_cast<double>(k.a) + static_cast<double>(k.b) * std::log(x);
}

double ReciprocalValue(const FitCoefficients& k, double x) {
    return static_cast<double>(k.a) + static_cast<double>(k.b) / x;
}

double RationalValue(const FitCoefficients& k, double x) {
    return (static_cast<double>(k.a) + static_cast<double>(k.b) * x) / RationalDenominator(k, x);
}

double QuadraticValue(const FitCoefficients& k, double x) {
    const double a = k.a, b = k.b, c = k.c;
    return a + x * (b + x * c);
}

double CubicValue(const FitCoefficients& k, double x) {
    const double a = k.a, b = k.b, c = k.c, d = k.d;
    return a + x * (b + x * (c + x * d));
}

// Where each model can be evaluated for its SSE: every X, an exponent below 705, X > 0 with a
// power of X that neither underflows nor overflows (ExpPowerFactor), X > 0 for the logarithm, a
// denominator other than 0.
bool Everywhere(const FitCoefficients&, double) { return true; }

bool ExponentBelowLimit(const FitCoefficients& k, double x) {
    return std::fabs(static_cast<double>(k.b) * x) < LargestExponent;
}

bool PowerOfXInRange(const FitCoefficients& k, double x) {
    double factor = 0.0;
    return x > 0.0 && ExpPowerFactor(FitPower, k.b, std::log(x), factor);
}

bool PositiveX(const FitCoefficients&, double x) { return x > 0.0; }

bool NonZeroX(const FitCoefficients&, double x) { return x != 0.0; }

bool NonZeroDenominator(const FitCoefficients& k, double x) { return RationalDenominator(k, x) != 0.0; }

// The SSE of Y over the points for one model; one instance a model, so that the loop over the
// points calls nothing indirectly.
template <double (*Value)(const FitCoefficients&, double), bool (*HasValue)(const FitCoefficients&, double)>
float SumOfSquares(int n, const float* x, const float* y, const FitCoefficients& k) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        if (!HasValue(k, x[i]) || !AddResidual(y[i], Value(k, x[i]), sum)) return -1.0f;
    }
    return SaturatedFloat(sum);
}

// The equations as the result field shows them. In the rational and polynomial ones a negative
// coefficient brings its own minus sign.
const char* PlusUnlessNegative(float v) { return v < 0.0f ? "" : "+"; }

std::string LinearEquation(const FitCoefficients& k) {
    return G(k.a) + (k.b < 0.0f ? " - " : " + ") + G(std::fabs(k.b)) + " * X";
}

std::string ExponentialEquation(const FitCoefficients& k) { return G(k.a) + " * exp(" + G(k.b) + "*X)"; }

std::string PowerEquation(const FitCoefficients& k) { return G(k.a) + " * X^" + G(k.b); }

std::string LogarithmicEquation(const FitCoefficients& k) {
    return G(k.a) + (k.b < 0.0f ? " - " : " + ") + G(std::fabs(k.b)) + "*ln(X)";
}

std::string ReciprocalEquation(const FitCoefficients& k) {
    return G(k.b) + (k.a < 0.0f ? "/X - " : "/X + ") + G(std::fabs(k.a));
}

std::string RationalEquation(const FitCoefficients& k) {
    return "(" + G(k.a) + PlusUnlessNegative(k.b) + G(k.b) + (k.c < 0.0f ? "*X)/(1" : "*X)/(1+") + G(k.c) + "*X)";
}

std::string QuadraticEquation(const FitCoefficients& k) {
    return G(k.a) + PlusUnlessNegative(k.b) + G(k.b) + "*X" + PlusUnlessNegative(k.c) + G(k.c) + "*X^2";
}

std::string CubicEquation(const FitCoefficients& k) {
    return QuadraticEquation(k) + PlusUnlessNegative(k.d) + G(k.d) + "*X^3";
}

// A model's row: the SSE sums Value at the points where HasValue holds, the curve draws Value.
template <double (*Value)(const FitCoefficients&, double), bool (*HasValue)(const FitCoefficients&, double)>
constexpr FitModel Row(FitModelCode code, const char* form, FitMethod method, FitAxis u, FitAxis v, int degree,
                       FitCurveEdge edge, std::string (*equation)(const FitCoefficients&)) {
    return {code, form, method, u, v, degree, Value, edge, SumOfSquares<Value, HasValue>, equation};
}

constexpr bool RowsInCodeOrder(const FitModel (&models)[FitModelCount]) {
    for (int i = 0; i < FitModelCount; ++i)
        if (models[i].code != FitLinear + i) return false;
    return true;
}

}  // namespace

constexpr FitModel FitModels[FitModelCount] = {
    Row<LinearValue, Everywhere>(FitLinear, "Y=A+B*X", FitMethod::StraightLine, FitAxis::Plain, FitAxis::Plain, 0,
                                 FitCurveEdge::None, LinearEquation),
    Row<ExponentialValue, ExponentBelowLimit>(FitExponential, "Y=A*exp(B*X)", FitMethod::StraightLine, FitAxis::Plain,
                                              FitAxis::Log, 0, FitCurveEdge::None, ExponentialEquation),
    Row<PowerValue, PowerOfXInRange>(FitPower, "Y=A*X^B", FitMethod::StraightLine, FitAxis::Log, FitAxis::Log, 0,
                                     FitCurveEdge::NoValueAtOrBelowZero, PowerEquation),
    Row<LogarithmicValue, PositiveX>(FitLogarithmic, "Y=A+B*ln(X)", FitMethod::StraightLine, FitAxis::Log,
                                     FitAxis::Plain, 0, FitCurveEdge::OffPlotAtOrBelowZero, LogarithmicEquation),
    // Y = A + B/X; the list's entry names the two coefficients the other way round.
    Row<ReciprocalValue, NonZeroX>(FitReciprocal, "Y=A/X+B", FitMethod::StraightLine, FitAxis::Reciprocal,
                                   FitAxis::Plain, 0, FitCurveEdge::PoleAtZero, ReciprocalEquation),
    Row<RationalValue, NonZeroDenominator>(FitRational, "Y=(A+B*X)/(1+C*X)", FitMethod::Rational, FitAxis::Plain,
                                           FitAxis::Plain, 0, FitCurveEdge::PoleOfDenominator, RationalEquation),
    Row<QuadraticValue, Everywhere>(FitQuadratic, "Y=A+B*X+C*X^2", FitMethod::Polynomial, FitAxis::Plain,
                                    FitAxis::Plain, 2, FitCurveEdge::None, QuadraticEquation),
    Row<CubicValue, Everywhere>(FitCubic, "Y=A+B*X+C*X^2+D*X^3", FitMethod::Polynomial, FitAxis::Plain, FitAxis::Plain,
                                3, FitCurveEdge::None, CubicEquation),
};
static_assert(RowsInCodeOrder(FitModels), "FindFitModel finds a model's row by its code");

const FitModel* FindFitModel(int code) {
    if (code < FitLinear || code > FitCubic) return nullptr;
    return &FitModels[code - FitLinear];
}

double RationalDenominator(const FitCoefficients& coefficients, double x) {
    return 1.0 + static_cast<double>(coefficients.c) * x;
}

float EvaluateFitModel(int model, int n, const float* x, const float* y, const FitCoefficients& coefficients) {
    const FitModel* row = FindFitModel(model);
    return row != nullptr ? row->sse(n, x, y, coefficients) : -1.0f;
}

void RefineExpPowerFit(int n, int model, FitResult& result, const float* x, const float* y,
                       FitCoefficients& coefficients) {
    if (n < 1 || (model != FitExponential && model != FitPower)) return;
    if (model == FitPower)
        for (int i = 0; i < n; ++i)
            if (x[i] <= 0.0f) {
                result.sse = -1.0f;
                return;
            }
    thread_local std::vector<double> room;  // kept so that a fit allocates nothing once grown
    const ExpPowerProfile profile(model, n, x, y, room);
    const float a0 = coefficients.a, b0 = coefficients.b;
    const double s0 = profile.Sse(a0, b0);
    if (s0 < 0.0) {
        result.sse = -1.0f;
        return;
    }

    ProfilePoint best;
    float a = a0, b = b0;
    double s = -1.0;
    if (ProfileMinimum(profile, b0, best)) {
        a = SaturatedFloat(best.a);
        b = SaturatedFloat(best.b);
        s = profile.Sse(a, b);
        if (s < 0.0 && std::fabs(b) > std::fabs(best.b)) {
            // A minimum at the edge of what the model can take, whose nearest float B lies
            // beyond it: the float B on this side, with its best A.
            b = std::nextafter(b, 0.0f);
            a = SaturatedFloat(profile.BestA(b));
            s = profile.Sse(a, b);
        }
    }
    if (s >= 0.0 && s < s0) {
        coefficients.a = a;
        coefficients.b = b;
        result.sse = SaturatedFloat(s);
    } else {
        coefficients.a = a0;
        coefficients.b = b0;
        result.sse = SaturatedFloat(s0);
    }
    const double spread = SpreadTimesCount(n, y);
    if (spread != 0.0) result.rSquared = SaturatedFloat(RSquaredOf(result.sse, n, spread));
}

int FitRationalModel(int n, FitResult& result, const float* x, const float* y,
                     FitCoefficients& coefficients) {
    if (n <= 1) return -1;
    double s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, s6 = 0, s7 = 0;
    for (int i = 0; i < n; ++i) {
        const double xi = x[i], yi = y[i];
        s1 += xi;
        s2 += xi * xi;
        s3 += yi;
        s4 += xi * yi;
        s5 += xi * yi * yi;
        s6 += xi * xi * yi;
        s7 += (xi * yi) * (xi * yi);
    }
    const double count = n;
    const double t1 = s2 * s7 - s6 * s6;
    const double t2 = s1 * s6 - s2 * s4;
    const double u1 = (s3 * s6 - s4 * s4) * t1 - (s4 * s7 - s5 * s6) * t2;
    const double u2 = (count * s6 - s1 * s4) * t1 - (s1 * s7 - s4 * s6) * t2;

    coefficients = FitCoefficients{};
    result = FitResult{};
    if (s4 == 0.0 || s6 == 0.0 || u2 == 0.0 || s1 / s4 - s2 / s6 == 0.0) return -1;
    const double a = u1 / u2;
    const double b = ((s3 / s4 - s4 / s6) - (count / s4 - s1 / s6) * a) / (s1 / s4 - s2 / s6);
    const double c = (b * s1 + count * a - s3) / s4;
    coefficients.a = SaturatedFloat(a);
    coefficients.b = SaturatedFloat(b);
    coefficients.c = SaturatedFloat(c);

    double sse = 0.0;
    for (int i = 0; i < n; ++i) {
        const double q = 1.0 + c * x[i];
        if (q == 0.0) return -1;
        sse += (y[i] - (a + b * x[i]) / q) * (y[i] - (a + b * x[i]) / q);
    }
    result.sse = SaturatedFloat(sse);
    const double spread = SpreadTimesCount(n, y);
    if (spread == 0.0) return -1;
    const double r2 = RSquaredOf(sse, n, spread);
    result.rSquared = SaturatedFloat(r2);
    return r2 < 0.0 ? -1 : 0;
}

int FitPolynomial(int degree, int n, FitResult& result, const float* x, const float* y,
                  FitCoefficients& coefficients) {
    if (n <= 1 || degree < 1 || degree > 3) return -1;
    const int size = degree + 1;
    double powerSums[7] = {};
    double m[4][4] = {};
    double rhs[4] = {};
    for (int i = 0; i < n; ++i) {
        const double xi = x[i];
        double power = 1.0;
        for (int k = 0; k <= 2 * degree; ++k) {
            powerSums[k] += power;
            if (k < size) rhs[k] += y[i] * power;
            power *= xi;
        }
    }
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c) m[r][c] = powerSums[r + c];
    const bool solved = SolveGaussJordan(size, m, rhs);

    coefficients = FitCoefficients{};
    float* target[4] = {&coefficients.a, &coefficients.b, &coefficients.c, &coefficients.d};
    for (int k = 0; k < size; ++k) *target[k] = SaturatedFloat(rhs[k]);

    double sse = 0.0;
    for (int i = 0; i < n; ++i) {
        double value = 0.0;
        for (int k = size - 1; k >= 0; --k) value = value * x[i] + rhs[k];
        sse += (y[i] - value) * (y[i] - value);
    }
    const double spread = SpreadTimesCount(n, y);
    result.sse = SaturatedFloat(sse);
    if (spread != 0.0) result.rSquared = SaturatedFloat(RSquaredOf(sse, n, spread));
    return solved && spread != 0.0 && std::isfinite(sse) ? 0 : -1;
}

int FitCurve(const float* x, const float* y, float* workX, float* workY, FitResult& result,
             FitCoefficients& coefficients, int n, int model) {
    if (n < 2) return 1;
    bool allEqual = true;
    for (int i = 1; i < n; ++i)
        if (x[i] != x[0]) allEqual = false;
    if (allEqual) return 1;

    const FitModel* row = FindFitModel(model);
    if (row == nullptr) return 1;
    if (row->method != FitMethod::StraightLine) {
        for (int i = 0; i < n; ++i) {
            workX[i] = x[i];
            workY[i] = y[i];
        }
        const int code = row->method == FitMethod::Rational
                             ? FitRationalModel(n, result, workX, workY, coefficients)
                             : FitPolynomial(row->degree, n, result, workX, workY, coefficients);
        return code == -1 ? 1 : 0;
    }

    // u and v are X and Y as the model's straight line sees them.
    for (int i = 0; i < n; ++i) {
        double u = 0.0, v = 0.0;
        if (!OnAxis(row->u, x[i], u) || !OnAxis(row->v, y[i], v)) return 1;
        workX[i] = SaturatedFloat(u);
        workY[i] = SaturatedFloat(v);
    }
    // Sums about the means: the same slope and intercept as the raw sums give, without losing
    // the digits that cancel when the data lie far from 0.
    double meanU = 0.0, meanV = 0.0;
    for (int i = 0; i < n; ++i) {
        meanU += workX[i];
        meanV += workY[i];
    }
    meanU /= n;
    meanV /= n;
    double suu = 0.0, svv = 0.0, suv = 0.0;
    for (int i = 0; i < n; ++i) {
        const double du = workX[i] - meanU, dv = workY[i] - meanV;
        suu += du * du;
        svv += dv * dv;
        suv += du * dv;
    }
    const double b = suu != 0.0 ? suv / suu : 0.0;
    double a = meanV - b * meanU;
    if (svv == 0.0) return 1;
    const double r2 = b * suv / svv;
    const bool logIntercept = row->v == FitAxis::Log;  // the line's intercept is ln A
    if (logIntercept) {
        if (a >= LargestLogIntercept) return 1;
        a = std::exp(a);
    }

    coefficients = FitCoefficients{};
    coefficients.a = SaturatedFloat(a);
    coefficients.b = SaturatedFloat(b);
    result.rSquared = SaturatedFloat(r2);
    // The refinement's own SSE at the start fails wherever EvaluateFitModel's would.
    if (logIntercept) RefineExpPowerFit(n, model, result, x, y, coefficients);
    else result.sse = row->sse(n, x, y, coefficients);
    return result.sse == -1.0f ? 1 : 0;
}

int FitCurve(const XYSeriesBuffer& source, XYSeriesBuffer& work, FitResult& result,
             FitCoefficients& coefficients, int n, int model) {
    if (n > XYSeriesCapacity) n = XYSeriesCapacity;
    return FitCurve(source.x, source.y, work.x, work.y, result, coefficients, n, model);
}

int FitBestModel(const float* x, const float* y, float* workX, float* workY, int n,
                 FitResult& result, FitCoefficients& coefficients) {
    int chosen = FitNone;
    for (const FitModel& model : FitModels) {
        FitResult r;
        FitCoefficients c;
        if (FitCurve(x, y, workX, workY, r, c, n, model.code) != 0) continue;
        if (chosen == FitNone || r.sse < result.sse) {
            chosen = model.code;
            result = r;
            coefficients = c;
        }
    }
    return chosen;
}

std::string FormatFitEquation(int model, const FitCoefficients& coefficients) {
    const FitModel* row = FindFitModel(model);
    return row != nullptr ? row->equation(coefficients) : std::string();
}

void FormatFitResultTexts(int model, bool succeeded, const FitCoefficients& coefficients,
                          const FitResult& result, std::string& equation,
                          std::string& rSquaredText, std::string& sseText) {
    equation.clear();
    rSquaredText.clear();
    sseText.clear();
    if (!succeeded || FindFitModel(model) == nullptr) return;
    equation = FormatFitEquation(model, coefficients);
    if (std::fabs(result.rSquared) <= 1e-6f) rSquaredText = "0";
    else if (result.rSquared >= -1e-6f) rSquaredText = G(result.rSquared);
    sseText = G(result.sse);
}
