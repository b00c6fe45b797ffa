#include "tools/plot/curve_fit.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/text/number_text.h"

namespace {

constexpr double LargestResidual = 1e153;
constexpr double LargestExponent = 705.0;
constexpr double LargestLogIntercept = 100.0;
constexpr int GridSteps = 50;
constexpr int SearchIterations = 200;
constexpr double StepShrinkPower = 9.16711 / 200.0 + 0.00520684;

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

// Past this size of the exponents' change, a series takes the place of exp in the search.
constexpr double SeriesLimit = 1.0 / 64.0;

// e^z by its series to z^7, for |z| <= SeriesLimit: the next term is below 1e-19 of the value.
inline double SeriesExp(double z) {
    return 1.0 + z * (1.0 + z * (1.0 / 2 + z * (1.0 / 6 + z * (1.0 / 24 + z * (1.0 / 120 +
           z * (1.0 / 720 + z * (1.0 / 5040)))))));
}

// Scratch arrays of the search, kept between calls so that a fit allocates nothing once they
// have grown.
struct SearchScratch {
    std::vector<double> u, grid, current, ratio, inverse, trial;
};

SearchScratch& Scratch() {
    thread_local SearchScratch scratch;
    return scratch;
}

double* Room(std::vector<double>& v, size_t size) {
    if (v.size() < size) v.resize(size);
    return v.data();
}

// The SSE of Y for an exponential (u = X) or power (u = ln X) model Y = A*e^(B*u) from the
// factors e^(B*u) of one B: the search moves A and B in turn, so the factors of a B serve every
// A tried with it. SSEs are doubles here; -1 marks a point where the model cannot be evaluated.
class ExpPowerSse {
public:
    ExpPowerSse(int model, int n, const float* x, const float* y, SearchScratch& scratch)
        : model_(model), n_(n), y_(y), u_(Room(scratch.u, static_cast<size_t>(n))) {
        for (int i = 0; i < n; ++i) {
            u_[i] = model == FitPower ? std::log(static_cast<double>(x[i])) : x[i];
            largestU_ = std::max(largestU_, std::fabs(u_[i]));
        }
    }
    int size() const { return n_; }

    // The factors of b into f; false when the model cannot be evaluated at some point.
    bool Factors(double b, double* f) const {
        for (int i = 0; i < n_; ++i)
            if (!ExpPowerFactor(model_, b, u_[i], f[i])) return false;
        return true;
    }
    double Sse(double a, const double* f) const {
        double sum = 0.0;
        for (int i = 0; i < n_; ++i) {
            const double r = y_[i] - a * f[i];
            sum += r * r;
        }
        return Checked(sum);
    }
    // The SSE at (a, b) from factors formed afresh into f.
    double Sse(double a, double b, double* f) const { return Factors(b, f) ? Sse(a, f) : -1.0; }

    // The SSEs at a1 and at a2 from the same factors, in one pass; the factors are first
    // multiplied by by[i] where by is given (a move of B not yet applied to them).
    void SsePair(double a1, double a2, double* f, const double* by, double& s1, double& s2) const {
        double sum1 = 0.0, sum2 = 0.0;
        for (int i = 0; i < n_; ++i) {
            if (by != nullptr) f[i] *= by[i];
            const double r1 = y_[i] - a1 * f[i];
            const double r2 = y_[i] - a2 * f[i];
            sum1 += r1 * r1;
            sum2 += r2 * r2;
        }
        s1 = Checked(sum1);
        s2 = Checked(sum2);
    }

    // out := e^(d*u), by a short series once d*u is small.
    void Ratios(double d, double* out) const {
        const bool series = std::fabs(d) * largestU_ <= SeriesLimit;
        for (int i = 0; i < n_; ++i) out[i] = series ? SeriesExp(d * u_[i]) : std::exp(d * u_[i]);
    }
    // out := f * e^(d*u): the factors of b + d from those of b.
    void Shift(double d, const double* f, double* out) const {
        Ratios(d, out);
        for (int i = 0; i < n_; ++i) out[i] *= f[i];
    }

    // The SSEs at a with b + d and with b - d, from the factors f of b: e^((b +- d)*u) is
    // f * e^(+-d*u), so one exponential a point serves both; once the step is small, the even and
    // odd parts of a short series give e^(d*u) and e^(-d*u) together, to the last bit or so.
    // ratio and inverse receive e^(d*u) and e^(-d*u).
    void NeighbourSses(double a, double b, double d, const double* f, double* ratio,
                       double* inverse, double& up, double& down) const {
        double sumUp = 0.0, sumDown = 0.0;
        if (std::fabs(d) * largestU_ <= SeriesLimit) {
            // The ratios first, in a loop of their own that the sums' order does not hold back.
            for (int i = 0; i < n_; ++i) {
                const double z = d * u_[i], w = z * z;
                const double even = 1.0 + w * (1.0 / 2 + w * (1.0 / 24 + w * (1.0 / 720)));
                const double odd = z * (1.0 + w * (1.0 / 6 + w * (1.0 / 120 + w * (1.0 / 5040))));
                ratio[i] = even + odd;
                inverse[i] = even - odd;
            }
            for (int i = 0; i < n_; ++i) {
                const double rUp = y_[i] - a * (f[i] * ratio[i]);
                const double rDown = y_[i] - a * (f[i] * inverse[i]);
                sumUp += rUp * rUp;
                sumDown += rDown * rDown;
            }
        } else {
            for (int i = 0; i < n_; ++i) {
                ratio[i] = std::exp(d * u_[i]);
                inverse[i] = 1.0 / ratio[i];
                const double rUp = y_[i] - a * (f[i] * ratio[i]);
                const double rDown = y_[i] - a * (f[i] * inverse[i]);
                sumUp += rUp * rUp;
                sumDown += rDown * rDown;
            }
        }
        up = Valid(b + d, f, ratio) ? Checked(sumUp) : -1.0;
        down = Valid(b - d, f, inverse) ? Checked(sumDown) : -1.0;
    }

    // Whether the model can be evaluated at b, whose factors are f (times by, when given): only
    // a B whose exponents come near the double range can fail.
    bool Valid(double b, const double* f, const double* by = nullptr) const {
        if (std::fabs(b) * largestU_ < LargestExponent) return true;
        for (int i = 0; i < n_; ++i) {
            if (model_ == FitExponential && !(std::fabs(b * u_[i]) < LargestExponent)) return false;
            const double factor = by != nullptr ? f[i] * by[i] : f[i];
            if (model_ == FitPower && (factor == 0.0 || factor == HUGE_VAL)) return false;
        }
        return true;
    }

    // The Gauss-Newton step (da, db) of the least-squares problem at (a, b) from its factors;
    // false when the step cannot be formed.
    bool NewtonStep(double a, const double* f, double& da, double& db) const {
        double jaa = 0.0, jab = 0.0, jbb = 0.0, ra = 0.0, rb = 0.0;
        for (int i = 0; i < n_; ++i) {
            const double ja = f[i];             // d(prediction)/dA
            const double jb = a * u_[i] * f[i];  // d(prediction)/dB
            const double r = y_[i] - a * f[i];
            jaa += ja * ja;
            jab += ja * jb;
            jbb += jb * jb;
            ra += ja * r;
            rb += jb * r;
        }
        const double det = jaa * jbb - jab * jab;
        if (!(det != 0.0) || !std::isfinite(det)) return false;
        da = (ra * jbb - rb * jab) / det;
        db = (rb * jaa - ra * jab) / det;
        return std::isfinite(da) && std::isfinite(db);
    }

private:
    // A sum of squared residuals, or -1 when a residual reached 1e153 or was no number: the sum
    // then is at least 1e306 (or no number); a sum that large from smaller residuals fails too,
    // an SSE far beyond what a float can hold.
    static double Checked(double sum) { return sum < LargestResidual * LargestResidual ? sum : -1.0; }

    int model_;
    int n_;
    const float* y_;
    double* u_;
    double largestU_ = 0.0;
};

struct SearchPoint {
    double a, b, sse;
};

// The direct search, its grid: A from A0 down to 0 in 50 steps, and for each A, B from B0 down
// towards 0 while the SSE does not grow. Returns the best point, starting from (A0, B0) with SSE
// s0. The factors of B_k = B0*(1 - k/50) are those of B_(k-1) times e^(-B0*u/50); each |B_k| is
// at most |B0|, so where the model can be evaluated at B0 it can at every B_k.
SearchPoint SearchGrid(const ExpPowerSse& model, SearchScratch& scratch, double a0, double b0,
                       double s0) {
    const size_t n = static_cast<size_t>(model.size());
    double* factors = Room(scratch.grid, n * (GridSteps + 2));  // row k: the factors of B_k
    double* ratio = factors + n * (GridSteps + 1);
    int formed = 0;  // rows 0 to formed - 1 hold their factors
    // The SSE at the next A is taken in the same pass as the one at this A: two sums side by
    // side cost little more than one. ahead[k] holds it for B_k where known[k] says so.
    double ahead[GridSteps + 1] = {};
    bool known[GridSteps + 1] = {};
    SearchPoint best{a0, b0, s0};
    for (int j = 0; j <= GridSteps; ++j) {
        const double a = a0 * (1.0 - static_cast<double>(j) / GridSteps);
        const double nextA = a0 * (1.0 - static_cast<double>(j + 1) / GridSteps);
        double previous = 0.0;
        bool knownNow[GridSteps + 1];
        double sseNow[GridSteps + 1];
        std::copy(known, known + GridSteps + 1, knownNow);
        std::copy(ahead, ahead + GridSteps + 1, sseNow);
        std::fill(known, known + GridSteps + 1, false);
        for (int k = 0; k <= GridSteps; ++k) {
            const double b = b0 * (1.0 - static_cast<double>(k) / GridSteps);
            double* row = factors + n * k;
            if (k == formed) {
                if (k == 0) {
                    if (!model.Factors(b, row)) return best;  // the grid stops where it fails
                } else {
                    if (k == 1) model.Ratios(-b0 / GridSteps, ratio);
                    for (size_t i = 0; i < n; ++i) row[i] = row[i - n] * ratio[i];
                }
                ++formed;
            }
            double s = sseNow[k];
            if (!knownNow[k]) {
                model.SsePair(a, nextA, row, nullptr, s, ahead[k]);
                known[k] = j < GridSteps;
            }
            if (s < 0.0) return best;
            if (k >= 1 && s > previous) break;
            if (s < best.sse) best = {a, b, s};
            previous = s;
        }
    }
    return best;
}

// Takes the better of two neighbours when it lowers the SSE: + wins only when below the other
// (a tie goes to -); a side that failed (-1) is never taken. Answers +1, -1 or 0.
int Choose(double up, double down, double current) {
    if (up >= 0.0 && (down < 0.0 || up < down) && up < current) return 1;
    if (down >= 0.0 && down < current) return -1;
    return 0;
}

// The direct search, its steps: 200 iterations moving A, then B, by a step that shrinks each
// time, to whichever side lowers the SSE.
SearchPoint SearchSteps(const ExpPowerSse& model, SearchScratch& scratch, SearchPoint p) {
    const size_t n = static_cast<size_t>(model.size());
    double* current = Room(scratch.current, n);
    double* ratio = Room(scratch.ratio, n);
    double* inverse = Room(scratch.inverse, n);
    if (!model.Factors(p.b, current)) return p;
    double stepA = 8.0 * p.a / GridSteps;
    double stepB = 8.0 * p.b / GridSteps;
    const double* pending = nullptr;  // the ratios of the last move of B, when not yet applied
    bool failed = false;
    for (int t = 1; t <= SearchIterations && p.sse != 0.0 && !failed; ++t) {
        const double divisor =
            2.0 - std::pow(static_cast<double>(t) / SearchIterations, StepShrinkPower);
        double up = 0.0, down = 0.0;

        stepA /= divisor;
        if (stepA != 0.0) {
            model.SsePair(p.a + stepA, p.a - stepA, current, pending, up, down);
            pending = nullptr;
            failed = up < 0.0 || down < 0.0;
            const int side = Choose(up, down, p.sse);
            if (side != 0) {
                p.a += side * stepA;
                p.sse = side > 0 ? up : down;
            }
        }

        if (failed) break;  // a failed evaluation ends the search after this coefficient
        stepB /= divisor;
        if (stepB != 0.0) {
            if (pending != nullptr)
                for (size_t i = 0; i < n; ++i) current[i] *= pending[i];
            pending = nullptr;
            model.NeighbourSses(p.a, p.b, stepB, current, ratio, inverse, up, down);
            failed = up < 0.0 || down < 0.0;
            const int side = Choose(up, down, p.sse);
            if (side != 0) {
                p.b += side * stepB;
                p.sse = side > 0 ? up : down;
                pending = side > 0 ? ratio : inverse;  // applied in the next pass
            }
        }
    }
    return p;
}

// The direct search, its finish: the steps leave the coefficients near the least-squares
// minimum but, moving one coefficient at a time, they stall in the narrow valley that A and B
// form; damped Gauss-Newton steps, each taken only when it lowers the SSE, finish the way.
SearchPoint Polish(const ExpPowerSse& model, SearchScratch& scratch, SearchPoint p) {
    constexpr int MaxSteps = 30;
    constexpr int MaxHalvings = 8;
    constexpr double Negligible = 1e-12;
    const size_t n = static_cast<size_t>(model.size());
    double* factors = Room(scratch.current, n);
    double* trial = Room(scratch.trial, n);
    // The SSE afresh: the search formed its factors by products.
    p.sse = model.Sse(p.a, p.b, factors);
    if (p.sse < 0.0) return p;
    for (int step = 0; step < MaxSteps && p.sse > 0.0; ++step) {
        double da = 0.0, db = 0.0;
        if (!model.NewtonStep(p.a, factors, da, db)) return p;
        bool moved = false;
        for (int h = 0; h < MaxHalvings && !moved; ++h, da *= 0.5, db *= 0.5) {
            if (std::fabs(da) <= Negligible * std::fabs(p.a) &&
                std::fabs(db) <= Negligible * std::fabs(p.b))
                return p;  // at the minimum as far as doubles can tell
            const double a = p.a + da, b = p.b + db;
            model.Shift(db, factors, trial);
            const double s = model.Valid(b, trial) ? model.Sse(a, trial) : -1.0;
            if (s >= 0.0 && s < p.sse) {
                p = {a, b, s};
                std::swap(factors, trial);
                moved = true;
            }
        }
        if (!moved) return p;
    }
    return p;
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

}  // namespace

float EvaluateFitModel(int model, int n, const float* x, const float* y,
                       const FitCoefficients& coefficients) {
    const double a = coefficients.a, b = coefficients.b, c = coefficients.c, d = coefficients.d;
    if (model < FitLinear || model > FitCubic) return -1.0f;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double xi = x[i];
        double predicted = 0.0;
        switch (model) {
        case FitLinear: predicted = a + b * xi; break;
        case FitExponential:
        case FitPower: {
            if (model == FitPower && xi <= 0.0) return -1.0f;
            const double u = model == FitPower ? std::log(xi) : xi;
            double factor = 0.0;
            if (!ExpPowerFactor(model, coefficients.b, u, factor)) return -1.0f;
            predicted = coefficients.a * factor;
            break;
        }
        case FitLogarithmic:
            if (xi <= 0.0) return -1.0f;
            predicted = a + b * std::log(xi);
            break;
        case FitReciprocal:
            if (xi == 0.0) return -1.0f;
            predicted = a + b / xi;
            break;
        case FitRational: {
            const double q = 1.0 + c * xi;
            if (q == 0.0) return -1.0f;
            predicted = (a + b * xi) / q;
            break;
        }
        case FitQuadratic: predicted = a + b * xi + c * xi * xi; break;
        default: predicted = a + b * xi + c * xi * xi + d * xi * xi * xi; break;
        }
        if (!AddResidual(y[i], predicted, sum)) return -1.0f;
    }
    return SaturatedFloat(sum);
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
    SearchScratch& scratch = Scratch();
    const ExpPowerSse sse(model, n, x, y, scratch);
    const float a0 = coefficients.a, b0 = coefficients.b;
    double* factors = Room(scratch.trial, static_cast<size_t>(n));
    const double s0 = sse.Sse(a0, b0, factors);
    if (s0 < 0.0) {
        result.sse = -1.0f;
        return;
    }

    const SearchPoint found =
        Polish(sse, scratch, SearchSteps(sse, scratch, SearchGrid(sse, scratch, a0, b0, s0)));
    const float a = SaturatedFloat(found.a), b = SaturatedFloat(found.b);
    factors = Room(scratch.trial, static_cast<size_t>(n));
    const double s = sse.Sse(a, b, factors);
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

    if (model >= FitRational && model <= FitCubic) {
        for (int i = 0; i < n; ++i) {
            workX[i] = x[i];
            workY[i] = y[i];
        }
        const int code = model == FitRational
                             ? FitRationalModel(n, result, workX, workY, coefficients)
                             : FitPolynomial(model == FitQuadratic ? 2 : 3, n, result, workX,
                                             workY, coefficients);
        return code == -1 ? 1 : 0;
    }
    if (model < FitLinear || model > FitReciprocal) return 1;

    // The linearised models: u and v are X and Y as the model's straight line sees them.
    for (int i = 0; i < n; ++i) {
        double u = x[i], v = y[i];
        switch (model) {
        case FitExponential:
            if (y[i] <= 0.0f) return 1;
            v = std::log(v);
            break;
        case FitPower:
            if (x[i] <= 0.0f || y[i] <= 0.0f) return 1;
            u = std::log(u);
            v = std::log(v);
            break;
        case FitLogarithmic:
            if (x[i] <= 0.0f) return 1;
            u = std::log(u);
            break;
        case FitReciprocal:
            if (x[i] == 0.0f) return 1;
            u = 1.0 / u;
            break;
        default: break;
        }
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
    if (model == FitExponential || model == FitPower) {
        if (a >= LargestLogIntercept) return 1;
        a = std::exp(a);
    }

    coefficients = FitCoefficients{};
    coefficients.a = SaturatedFloat(a);
    coefficients.b = SaturatedFloat(b);
    result.sse = EvaluateFitModel(model, n, x, y, coefficients);
    result.rSquared = SaturatedFloat(r2);
    if (result.sse != -1.0f && (model == FitExponential || model == FitPower))
        RefineExpPowerFit(n, model, result, x, y, coefficients);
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
    for (int model = FitLinear; model <= FitCubic; ++model) {
        FitResult r;
        FitCoefficients c;
        if (FitCurve(x, y, workX, workY, r, c, n, model) != 0) continue;
        if (chosen == FitNone || r.sse < result.sse) {
            chosen = model;
            result = r;
            coefficients = c;
        }
    }
    return chosen;
}

std::string FormatFitEquation(int model, const FitCoefficients& k) {
    const auto plusUnlessNegative = [](float v) { return v < 0.0f ? "" : "+"; };
    switch (model) {
    case FitLinear: return G(k.a) + (k.b < 0.0f ? " - " : " + ") + G(std::fabs(k.b)) + " * X";
    case FitExponential: return G(k.a) + " * exp(" + G(k.b) + "*X)";
    case FitPower: return G(k.a) + " * X^" + G(k.b);
    case FitLogarithmic: return G(k.a) + (k.b < 0.0f ? " - " : " + ") + G(std::fabs(k.b)) + "*ln(X)";
    case FitReciprocal: return G(k.b) + (k.a < 0.0f ? "/X - " : "/X + ") + G(std::fabs(k.a));
    case FitRational:
        return "(" + G(k.a) + plusUnlessNegative(k.b) + G(k.b) +
               (k.c < 0.0f ? "*X)/(1" : "*X)/(1+") + G(k.c) + "*X)";
    case FitQuadratic:
    case FitCubic: {
        std::string text = G(k.a) + plusUnlessNegative(k.b) + G(k.b) + "*X" +
                           plusUnlessNegative(k.c) + G(k.c) + "*X^2";
        if (model == FitCubic) text += plusUnlessNegative(k.d) + G(k.d) + "*X^3";
        return text;
    }
    default: return "";
    }
}

void FormatFitResultTexts(int model, bool succeeded, const FitCoefficients& coefficients,
                          const FitResult& result, std::string& equation,
                          std::string& rSquaredText, std::string& sseText) {
    equation.clear();
    rSquaredText.clear();
    sseText.clear();
    if (!succeeded || model < FitLinear || model > FitCubic) return;
    equation = FormatFitEquation(model, coefficients);
    if (std::fabs(result.rSquared) <= 1e-6f) rSquaredText = "0";
    else if (result.rSquared >= -1e-6f) rSquaredText = G(result.rSquared);
    sseText = G(result.sse);
}
