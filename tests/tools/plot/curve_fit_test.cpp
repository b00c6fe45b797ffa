#include "tools/plot/curve_fit.h"

#include <gtest/gtest.h>

#include "core/text/number_text.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using Real = long double;

struct Data {
    std::vector<float> x, y;
    int n() const { return static_cast<int>(x.size()); }
};

// n points from x0 by dx of f, with a deterministic scatter of relative size noise.
Data Sample(int n, double x0, double dx, const std::function<double(double)>& f, double noise) {
    Data d;
    for (int i = 0; i < n; ++i) {
        const double x = x0 + i * dx;
        const double scatter = noise * std::sin(12.9898 * i + 78.233) * std::cos(3.7 * i);
        d.x.push_back(static_cast<float>(x));
        d.y.push_back(static_cast<float>(f(x) * (1.0 + scatter)));
    }
    return d;
}

struct Fit {
    int code;
    FitResult result;
    FitCoefficients k;
};

Fit RunFit(const Data& d, int model) {
    Fit f{};
    std::vector<float> wx(d.x.size()), wy(d.x.size());
    f.code = FitCurve(d.x.data(), d.y.data(), wx.data(), wy.data(), f.result, f.k, d.n(), model);
    return f;
}

std::vector<Real> AsVector(const FitCoefficients& k, int count) {
    std::vector<Real> v{k.a, k.b, k.c, k.d};
    v.resize(static_cast<size_t>(count));
    return v;
}

// ---- An independent least-squares computation in long double ---------------------------------

// Solves the normal equations of the columns against target by Gaussian elimination with
// partial pivoting.
std::vector<Real> LeastSquares(const std::vector<std::vector<Real>>& columns,
                               const std::vector<Real>& target) {
    const size_t m = columns.size();
    std::vector<std::vector<Real>> a(m, std::vector<Real>(m + 1, 0));
    for (size_t i = 0; i < m; ++i) {
        for (size_t j = 0; j < m; ++j)
            for (size_t p = 0; p < target.size(); ++p) a[i][j] += columns[i][p] * columns[j][p];
        for (size_t p = 0; p < target.size(); ++p) a[i][m] += columns[i][p] * target[p];
    }
    for (size_t c = 0; c < m; ++c) {
        size_t best = c;
        for (size_t r = c + 1; r < m; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[best][c])) best = r;
        std::swap(a[c], a[best]);
        for (size_t r = 0; r < m; ++r) {
            if (r == c) continue;
            const Real f = a[r][c] / a[c][c];
            for (size_t k = c; k <= m; ++k) a[r][k] -= f * a[c][k];
        }
    }
    std::vector<Real> solution(m);
    for (size_t i = 0; i < m; ++i) solution[i] = a[i][m] / a[i][i];
    return solution;
}

// The model's prediction at x with coefficients k (A, B, C, D).
Real Predict(int model, const std::vector<Real>& k, Real x) {
    switch (model) {
    case FitLinear: return k[0] + k[1] * x;
    case FitExponential: return k[0] * std::exp(k[1] * x);
    case FitPower: return k[0] * std::pow(x, k[1]);
    case FitLogarithmic: return k[0] + k[1] * std::log(x);
    case FitReciprocal: return k[0] + k[1] / x;
    case FitRational: return (k[0] + k[1] * x) / (1 + k[2] * x);
    case FitQuadratic: return k[0] + k[1] * x + k[2] * x * x;
    default: return k[0] + k[1] * x + k[2] * x * x + k[3] * x * x * x;
    }
}

Real Sse(int model, const std::vector<Real>& k, const Data& d) {
    Real sum = 0;
    for (int i = 0; i < d.n(); ++i) {
        const Real r = d.y[i] - Predict(model, k, d.x[i]);
        sum += r * r;
    }
    return sum;
}

Real RSquared(Real sse, const Data& d) {
    Real mean = 0, spread = 0;
    for (float y : d.y) mean += y;
    mean /= d.n();
    for (float y : d.y) spread += (y - mean) * (y - mean);
    return 1 - sse / spread;
}

// A Y = A*exp(B*u) least-squares fit by Gauss-Newton steps from the linearised fit.
std::vector<Real> ExpLeastSquares(const std::vector<Real>& u, const Data& d) {
    std::vector<Real> logY;
    for (float y : d.y) logY.push_back(std::log(static_cast<Real>(y)));
    std::vector<Real> k = LeastSquares({std::vector<Real>(u.size(), 1), u}, logY);
    k[0] = std::exp(k[0]);
    for (int iteration = 0; iteration < 100; ++iteration) {
        std::vector<Real> ja, jb, r;
        for (size_t i = 0; i < u.size(); ++i) {
            const Real e = std::exp(k[1] * u[i]);
            ja.push_back(e);
            jb.push_back(k[0] * u[i] * e);
            r.push_back(d.y[i] - k[0] * e);
        }
        const std::vector<Real> step = LeastSquares({ja, jb}, r);
        k[0] += step[0];
        k[1] += step[1];
    }
    return k;
}

// The independent fit of each model: linear least squares on the model's own terms; the
// rational model on Y = A + B*X - C*X*Y, its linearised form; exponential and power models on Y.
std::vector<Real> IndependentFit(int model, const Data& d) {
    std::vector<Real> one(d.x.size(), 1), x, logX, inverse, x2, x3, minusXY, y;
    for (int i = 0; i < d.n(); ++i) {
        const Real xi = d.x[i];
        x.push_back(xi);
        logX.push_back(std::log(xi));
        inverse.push_back(1 / xi);
        x2.push_back(xi * xi);
        x3.push_back(xi * xi * xi);
        minusXY.push_back(-xi * d.y[i]);
        y.push_back(d.y[i]);
    }
    switch (model) {
    case FitLinear: return LeastSquares({one, x}, y);
    case FitExponential: return ExpLeastSquares(x, d);
    case FitPower: return ExpLeastSquares(logX, d);
    case FitLogarithmic: return LeastSquares({one, logX}, y);
    case FitReciprocal: return LeastSquares({one, inverse}, y);
    case FitRational: return LeastSquares({one, x, minusXY}, y);
    case FitQuadratic: return LeastSquares({one, x, x2}, y);
    default: return LeastSquares({one, x, x2, x3}, y);
    }
}

// ---- A seeded sweep of data sets for the exponential and power fits --------------------------

class SweepRandom {
public:
    explicit SweepRandom(uint64_t seed) : state_(seed) {}
    double Next() {  // uniform in [0, 1)
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state_ >> 11) * 0x1p-53;
    }
    int Below(int n) { return static_cast<int>(Next() * n); }

private:
    uint64_t state_;
};

// Data set k of the sweep: 2 to 1000 points, X from 0, positive, negative or about 0, evenly
// or unevenly spaced over spans from 1e-3 to 2e3, Y of magnitudes from 1e-4 to 1e5 shaped as a
// rising or falling exponential, a power of X, a line, a parabola, a tent or a level, with no
// to 60 % scatter, an outlier now and then and rarely a negative Y. Formed with + - * / only,
// so that every platform makes the same floats.
Data SweepSet(int k) {
    SweepRandom r(0x5eed0000ull + static_cast<uint64_t>(k));
    static const int sizes[] = {2, 3, 4, 6, 10, 20, 50, 100, 403, 1000};
    static const double decades[] = {1e-4, 1e-3, 1e-2, 0.1, 1, 10, 100, 1e3, 1e4};
    static const double scatters[] = {0, 1e-6, 1e-3, 0.01, 0.05, 0.2, 0.6};
    const int n = sizes[r.Below(10)];
    const double span = decades[1 + r.Below(7)] * (1 + r.Next());
    const int start = r.Below(4);
    const double x0 = start == 0   ? 0.0
                      : start == 1 ? span * (0.01 + 3 * r.Next())
                      : start == 2 ? -span * (1 + 2 * r.Next())
                                   : -0.5 * span;
    const bool unevenX = r.Below(3) == 0;
    const int shape = r.Below(6);
    const double a = decades[r.Below(9)] * (1 + 9 * r.Next());
    const double rate = 12 * r.Next() - 6;  // e-folds over the span
    const int power = r.Below(7) - 3;
    const double scatter = scatters[r.Below(7)];
    Data d;
    for (int i = 0; i < n; ++i) {
        const double t = unevenX ? r.Next() : static_cast<double>(i) / n;
        const double x = x0 + span * t;
        double y = 0;
        switch (shape) {
        case 0: {  // e^(rate*t) as (1 + rate*t/64)^64
            double e = 1 + rate * t / 64;
            for (int s = 0; s < 6; ++s) e *= e;
            y = a * e;
            break;
        }
        case 1: {
            const double base = x > 0 ? x : x < 0 ? -x : 1e-3 * span;
            double p = 1;
            for (int s = 0; s < (power < 0 ? -power : power); ++s) p *= base;
            y = power < 0 ? a / p : a * p;
            break;
        }
        case 2: y = a * (1 + 3 * t); break;
        case 3: y = a * (1 - 2 * t + 4 * t * t); break;
        case 4: y = a * (t < 0.5 ? 1 + t : 2.25 - 1.5 * t); break;
        default: y = a * (1 + 0.01 * r.Next()); break;
        }
        y *= 1 + scatter * (2 * r.Next() - 1);
        if (r.Below(40) == 0) y *= 4;
        if (r.Below(300) == 0) y = -y;
        d.x.push_back(static_cast<float>(x));
        d.y.push_back(static_cast<float>(y));
    }
    return d;
}
// ---- end of the sweep

int ParameterCount(int model) { return model == FitCubic ? 4 : model >= FitRational ? 3 : 2; }

struct ModelCase {
    int model;
    std::vector<double> k;  // the true coefficients
    std::function<double(double)> f;
};

const std::vector<ModelCase>& ModelCases() {
    static const std::vector<ModelCase> cases = {
        {FitLinear, {1.5, -2}, [](double x) { return 1.5 - 2 * x; }},
        {FitExponential, {2, 0.3}, [](double x) { return 2 * std::exp(0.3 * x); }},
        {FitPower, {3, 1.7}, [](double x) { return 3 * std::pow(x, 1.7); }},
        {FitLogarithmic, {1, 2.5}, [](double x) { return 1 + 2.5 * std::log(x); }},
        {FitReciprocal, {4, 3}, [](double x) { return 4 + 3 / x; }},
        {FitRational, {2, 3, -0.05}, [](double x) { return (2 + 3 * x) / (1 - 0.05 * x); }},
        {FitQuadratic, {1, -2, 0.5}, [](double x) { return 1 - 2 * x + 0.5 * x * x; }},
        {FitCubic, {1, 2, -0.3, 0.04}, [](double x) { return 1 + 2 * x - 0.3 * x * x + 0.04 * x * x * x; }},
    };
    return cases;
}

// Relative difference, measured against the larger magnitude (or 1 near 0).
double Relative(Real a, Real b) {
    const Real scale = std::max({std::fabs(a), std::fabs(b), Real(1e-30)});
    return static_cast<double>(std::fabs(a - b) / scale);
}

TEST(CurveFit, EachModelGivesItsParametersBackFromExactData) {
    for (const auto& c : ModelCases()) {
        SCOPED_TRACE(c.model);
        const Data d = Sample(40, 0.5, 0.25, c.f, 0.0);
        const Fit f = RunFit(d, c.model);
        ASSERT_EQ(f.code, 0);
        const std::vector<Real> k = AsVector(f.k, ParameterCount(c.model));
        for (size_t i = 0; i < c.k.size(); ++i) EXPECT_NEAR(k[i], c.k[i], 2e-6 * (1 + std::fabs(c.k[i])));
        EXPECT_NEAR(f.result.rSquared, 1.0, 1e-6);
        EXPECT_LT(f.result.sse, 1e-8);
    }
}

TEST(CurveFit, OnNoisyDataAgreesWithAnIndependentLeastSquaresFit) {
    for (const auto& c : ModelCases()) {
        SCOPED_TRACE(c.model);
        const Data d = Sample(60, 0.5, 0.2, c.f, 0.05);
        const Fit f = RunFit(d, c.model);
        ASSERT_EQ(f.code, 0);
        const std::vector<Real> expected = IndependentFit(c.model, d);
        const std::vector<Real> k = AsVector(f.k, ParameterCount(c.model));
        const Real sse = Sse(c.model, expected, d);
        for (size_t i = 0; i < k.size(); ++i)
            EXPECT_LT(Relative(k[i], expected[i]), 1e-6) << "coefficient " << i;
        EXPECT_LT(Relative(f.result.sse, sse), 1e-6);
        EXPECT_LT(Relative(f.result.rSquared, RSquared(sse, d)), 1e-6);
    }
}

TEST(CurveFit, FailsOutsideTheModelsDomain) {
    const Data ok = Sample(5, 1, 1, [](double x) { return x + 1; }, 0);
    const struct {
        int model;
        int index;  // the point changed
        float x, y;
    } cases[] = {
        {FitExponential, 2, 3, 0},  {FitExponential, 2, 3, -1}, {FitPower, 2, 0, 4},
        {FitPower, 2, -3, 4},       {FitPower, 2, 3, 0},        {FitLogarithmic, 2, 0, 4},
        {FitLogarithmic, 2, -3, 4}, {FitReciprocal, 2, 0, 4},   {FitReciprocal, 2, -0.0f, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        Data d = ok;
        d.x[c.index] = c.x;
        d.y[c.index] = c.y;
        EXPECT_EQ(RunFit(d, c.model).code, 1);
    }
}

TEST(CurveFit, FailsForTooFewPointsEqualXEqualYAndCodesThatAreNoModel) {
    const Data line = Sample(5, 1, 1, [](double x) { return 2 * x; }, 0);
    const Data sameY = Sample(7, 1, 0.5, [](double) { return 0.1; }, 0);
    const Data sameX = {{2, 2, 2}, {1, 2, 3}};
    const Data single = {{1}, {1}};
    for (int model = FitLinear; model <= FitCubic; ++model) {
        SCOPED_TRACE(model);
        EXPECT_EQ(RunFit(sameY, model).code, 1);
        EXPECT_EQ(RunFit(sameX, model).code, 1);
        EXPECT_EQ(RunFit(single, model).code, 1);
        EXPECT_EQ(RunFit(line, model).code, 0);
    }
    for (int model : {0, 1, 2, 3, 12, 1001, 1002, -4})
        EXPECT_EQ(RunFit(line, model).code, 1) << model;
}

TEST(CurveFit, AnExponentialThatCannotBeEvaluatedAtItsLinearisedCoefficientsFails) {
    // Two X a hair apart far from 0: the slope of ln Y makes B*X far beyond 705.
    const Data d = {{1e30f, std::nextafter(1e30f, 2e30f)}, {1, 2}};
    EXPECT_EQ(RunFit(d, FitExponential).code, 1);
}

TEST(CurveFit, BestFitKeepsTheLowestSseAndTheLowerCodeOnATie) {
    const Data samples[] = {
        Sample(9, 1, 1, [](double x) { return 1 + 2 * x; }, 0),  // SSE 0 for 4, 10, 11
        Sample(30, 1, 0.3, [](double x) { return 2 * std::exp(0.4 * x); }, 0.02),
        Sample(30, 1, 0.3, [](double x) { return 3 / x + 1; }, 0.02),
    };
    for (const Data& d : samples) {
        int expected = FitNone;
        float lowest = 0;
        for (int model = FitLinear; model <= FitCubic; ++model) {
            const Fit f = RunFit(d, model);
            if (f.code == 0 && (expected == FitNone || f.result.sse < lowest)) {
                expected = model;
                lowest = f.result.sse;
            }
        }
        std::vector<float> wx(d.x.size()), wy(d.x.size());
        FitResult result;
        FitCoefficients k;
        EXPECT_EQ(FitBestModel(d.x.data(), d.y.data(), wx.data(), wy.data(), d.n(), result, k), expected);
        EXPECT_EQ(result.sse, lowest);
    }
    EXPECT_EQ(RunFit(samples[0], FitLinear).result.sse, 0.0f);
    std::vector<float> wx(3), wy(3);
    FitResult result;
    FitCoefficients k;
    const Data sameY = {{1, 2, 3}, {5, 5, 5}};
    EXPECT_EQ(FitBestModel(sameY.x.data(), sameY.y.data(), wx.data(), wy.data(), 3, result, k), FitNone);
}

TEST(CurveFit, RefinementLowersTheSseOfTheLinearisedExponentialFit) {
    const Data d = Sample(25, 0, 0.4, [](double x) { return 5 * std::exp(-0.6 * x) + 0.3; }, 0);
    std::vector<float> wx(d.x.size()), wy(d.x.size());
    FitResult result;
    FitCoefficients k;
    ASSERT_EQ(FitCurve(d.x.data(), d.y.data(), wx.data(), wy.data(), result, k, d.n(), FitExponential), 0);
    // The linearised fit, without the search.
    Real sy = 0, sxy = 0, sx = 0, sxx = 0;
    for (int i = 0; i < d.n(); ++i) {
        const Real ly = std::log(static_cast<Real>(d.y[i]));
        sx += d.x[i], sy += ly, sxx += d.x[i] * d.x[i], sxy += d.x[i] * ly;
    }
    const Real b = (sxy - sx * sy / d.n()) / (sxx - sx * sx / d.n());
    const FitCoefficients linearised{static_cast<float>(std::exp(sy / d.n() - b * sx / d.n())),
                                     static_cast<float>(b)};
    EXPECT_LT(result.sse, 0.9f * EvaluateFitModel(FitExponential, d.n(), d.x.data(), d.y.data(), linearised));
    EXPECT_FLOAT_EQ(result.sse, EvaluateFitModel(FitExponential, d.n(), d.x.data(), d.y.data(), k));
}

TEST(CurveFit, EvaluateFitModelFailsWhereTheModelCannotBeEvaluated) {
    const float x[] = {1, 2, 0}, y[] = {1, 1, 1};
    const float far[] = {1, 800};
    const float large[] = {300};
    const struct {
        int model;
        FitCoefficients k;
        const float* x;
        int n;
    } cases[] = {
        {FitExponential, {1, 1}, far, 2},       // exponent of 705 or more
        {FitPower, {1, -200}, far, 2},          // 800^-200 underflows to 0
        {FitPower, {1, 1}, x, 3},               // X = 0
        {FitLogarithmic, {1, 1}, x, 3},
        {FitReciprocal, {1, 1}, x, 3},
        {FitRational, {1, 1, -0.5f}, x, 2},     // 1 + C*X = 0 at X = 2
        {FitExponential, {3e38f, 1}, large, 1}, // a residual beyond 1e153
        {12, {1, 1}, x, 2},
        {FitNone, {1, 1}, x, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        const float sse = EvaluateFitModel(c.model, c.n, c.x, y, c.k);
        EXPECT_EQ(sse, -1.0f);
    }
    EXPECT_FLOAT_EQ(EvaluateFitModel(FitCubic, 2, x, y, {1, 1, 1, 1}), 9.0f + 196.0f);
}

TEST(CurveFit, EquationTexts) {
    const struct {
        int model;
        FitCoefficients k;
        const char* text;
    } cases[] = {
        {FitLinear, {1.5f, -2}, "1.5 - 2 * X"},
        {FitLinear, {1.5f, 2}, "1.5 + 2 * X"},
        {FitExponential, {2, 0.5f}, "2 * exp(0.5*X)"},
        {FitPower, {2, -1.5f}, "2 * X^-1.5"},
        {FitLogarithmic, {1, -2}, "1 - 2*ln(X)"},
        {FitReciprocal, {-1, 2}, "2/X - 1"},
        {FitReciprocal, {1e-5f, 2}, "2/X + 1E-05"},
        {FitRational, {2, 3, -0.5f}, "(2+3*X)/(1-0.5*X)"},
        {FitRational, {2, -3, 0.5f}, "(2-3*X)/(1+0.5*X)"},
        {FitQuadratic, {1, -2, 3}, "1-2*X+3*X^2"},
        {FitCubic, {1, 2, -3, 4}, "1+2*X-3*X^2+4*X^3"},
        {FitCubic, {1, 2, 3, -4}, "1+2*X+3*X^2-4*X^3"},
        {FitBest, {1, 2}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFitEquation(c.model, c.k), c.text);
}

TEST(CurveFit, ResultTexts) {
    const struct {
        bool succeeded;
        int model;
        float r2;
        const char* r2Text;
    } cases[] = {
        {true, FitLinear, 0.987654321f, "0.987654"}, {true, FitLinear, 0.0f, "0"},
        {true, FitLinear, -5e-7f, "0"},               {true, FitLinear, -0.5f, ""},
        {false, FitLinear, 1.0f, ""},                 {true, FitPolyline, 1.0f, ""},
    };
    for (const auto& c : cases) {
        std::string equation = "old", r2 = "old", sse = "old";
        FormatFitResultTexts(c.model, c.succeeded, {1, 2}, {1.25e-7f, c.r2}, equation, r2, sse);
        EXPECT_EQ(r2, c.r2Text);
        EXPECT_EQ(equation, c.succeeded && c.model == FitLinear ? "1 + 2 * X" : "");
        EXPECT_EQ(sse, c.succeeded && c.model == FitLinear ? "1.25E-07" : "");
    }
}

}  // namespace

namespace {

// The texts the dialog shows for an exponential and a power fit of data sets that the direct
// search treats in different ways: scattered and exact data, rising and falling, few and many
// points, X below and above 1, and a start far from the least-squares minimum.
TEST(CurveFit, ExponentialAndPowerFitsShowTheirDigits) {
    const auto wave = [](int i) { return std::sin(12.9898 * i + 78.233) * std::cos(3.7 * i); };
    const struct {
        const char* what;
        Data data;
    } sets[] = {
        {"rising, 5 % scatter, 1000 points",
         Sample(
             1000, 0.5, 0.01, [](double x) { return 2 * std::exp(0.25 * x); }, 0.05)},
        {"falling, 20 % scatter", Sample(
                                      200, 0.1, 0.05, [](double x) { return 40 * std::exp(-0.7 * x); }, 0.2)},
        {"exact", Sample(
                      30, 1, 0.5, [](double x) { return 3 * std::exp(0.1 * x); }, 0)},
        {"power, X below and above 1", Sample(
                                           402, 0.05, 0.25, [](double x) { return 1.5 * std::pow(x, 1.3); }, 0.1)},
        {"few points", Data{{1, 2, 3, 4}, {2.7f, 7.4f, 20.1f, 54.6f}}},
        {"an outlier", Data{{1, 2, 3, 4, 5, 6}, {1, 2, 4, 8, 16, 80}}},
        {"far from the model", Sample(
                                   50, 1, 1, [&](double x) { return 10 + 5 * wave(static_cast<int>(x)); }, 0)},
    };
    std::string shown;
    for (const auto& s : sets)
        for (int model : {FitExponential, FitPower}) {
            const Fit f = RunFit(s.data, model);
            std::string equation, r2, sse;
            FormatFitResultTexts(model, f.code == 0, f.k, f.result, equation, r2, sse);
            shown += std::string(s.what) + ": " + equation + " | " + r2 + " | " + sse + "\n";
        }
    EXPECT_EQ(shown,
              "rising, 5 % scatter, 1000 points: 1.99952 * exp(0.250035*X) | 0.998067 | 94.0353\n"
              "rising, 5 % scatter, 1000 points: 0.460663 * X^1.69962 | 0.96799 | 1557.24\n"
              "falling, 20 % scatter: 40.3051 * exp(-0.705047*X) | 0.986773 | 198.845\n"
              "falling, 20 % scatter: 12.4664 * X^-0.672529 | 0.791298 | 3137.5\n"
              "exact: 3 * exp(0.1*X) | 1 | 1.54649E-12\n"
              "exact: 1.3571 * X^0.815379 | 0.937148 | 19.178\n"
              "power, X below and above 1: 71.2948 * exp(0.022296*X) | 0.951701 | 626492\n"
              "power, X below and above 1: 1.50081 * X^1.29987 | 0.992324 | 99562.1\n"
              "few points: 1.00163 * exp(0.999608*X) | 1 | 0.000521586\n"
              "few points: 0.617658 * X^3.22857 | 0.994648 | 8.8282\n"
              "an outlier: 0.0117566 * exp(1.47029*X) | 0.992943 | 33.0814\n"
              "an outlier: 3.65659E-05 * X^8.14567 | 0.989596 | 48.7677\n"
              "far from the model: 9.89651 * exp(0.000556918*X) | 0.00103113 | 312.776\n"
              "far from the model: 9.85864 * X^0.00607923 | 0.000453719 | 312.957\n");
}

// The former direct search's answers on the sweep: the fit's code, A and B of the exponential
// and the power model for each SweepSet(k), in order.
struct FormerFit {
    int code;
    float a, b;
};
const FormerFit FormerFits[][2] = {
#include "tests/tools/plot/former_exp_power_fits.inc"
};

// What the dialog shows of a fit with these coefficients: the equation, R squared and the SSE.
std::string ShownFit(int model, const FitCoefficients& k, const Data& d) {
    FitResult result;
    result.sse = EvaluateFitModel(model, d.n(), d.x.data(), d.y.data(), k);
    result.rSquared = static_cast<float>(std::max(RSquared(result.sse, d), Real(-1e30)));
    std::string equation, r2, sse;
    FormatFitResultTexts(model, true, k, result, equation, r2, sse);
    return equation + " | " + r2 + " | " + sse;
}

// On the sweep the exponential and power fits succeed and fail where the former direct search
// did, and their SSE is never above its SSE by more than 1e-12 of it, unless only the rounding
// of A and B to floats tells them apart: the shown texts are then the same. Most sets give the
// same coefficients; where the search had stopped short of the minimum, the SSE is lower now.
TEST(CurveFit, ExponentialAndPowerFitsAreNoWorseThanTheFormerSearch) {
    const int count = static_cast<int>(sizeof FormerFits / sizeof FormerFits[0]);
    int same = 0, lower = 0, roundingOnly = 0;
    for (int k = 0; k < count; ++k) {
        const Data d = SweepSet(k);
        for (int m = 0; m < 2; ++m) {
            const int model = m == 0 ? FitExponential : FitPower;
            const FormerFit& former = FormerFits[k][m];
            SCOPED_TRACE(testing::Message() << "set " << k << ", model " << model);
            const Fit f = RunFit(d, model);
            ASSERT_EQ(f.code, former.code);
            if (f.code != 0) continue;
            const FitCoefficients before{former.a, former.b};
            if (f.k.a == before.a && f.k.b == before.b) {
                ++same;
                continue;
            }
            const Real now = Sse(model, AsVector(f.k, 2), d);
            const Real then = Sse(model, AsVector(before, 2), d);
            if (now < then) ++lower;
            if (now <= then * (1 + 1e-12L)) continue;
            ++roundingOnly;
            EXPECT_EQ(ShownFit(model, f.k, d), ShownFit(model, before, d));
        }
    }
    EXPECT_GT(same, lower);
    RecordProperty("same", same);
    RecordProperty("lower", lower);
    RecordProperty("roundingOnly", roundingOnly);
}

}  // namespace
