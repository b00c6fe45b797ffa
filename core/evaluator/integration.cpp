// Definite integral of an expression: Romberg integration on the whole interval with a small
// budget, then, when that does not settle, on sub-intervals found by a curvature scan.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/evaluator/evaluation_run.h"
#include "core/evaluator/evaluator.h"
#include "settings/settings.h"

namespace {

constexpr int ScanSteps = 20;
constexpr double ScanGrowth = 10.0;
constexpr int RombergLevels = 10;
constexpr int FirstPhaseBudget = 100;
constexpr int SecondPhaseBudget = 6000;
constexpr int IterationMargin = SecondPhaseBudget - 2;
constexpr int DivergenceCode = 100;
constexpr int IterationCode = 101;

struct Integrand {
    const std::string& prepared;
    int evaluations = 0;  // counted against the phase's budget
    int failure = 0;      // the code of the evaluation that failed

    bool At(double x, double& y) {
        ++evaluations;
        // x at full precision: through six digits, sin(x) over [100000, 100001] saw 100000
        // to 100001 in steps of 1 and gave -0.392935 instead of -0.429322.
        failure = EvaluateAt(prepared, false, x, 0.0, y, nullptr, true);
        return failure == 0;
    }
};

// One curvature scan from start towards end with base step h0. Appends the points it reaches
// (the last is end). Every probe lies between a and b. Returns 0 or a failure code.
int CurvatureScan(Integrand& f, double start, double end, double h0, double a, double b,
                  std::vector<double>& points) {
    double x = start;
    for (int k = 0; k < ScanSteps && x != end; ++k) {
        // Near the end the three probes are taken back so they do not leave the interval.
        double p0 = x, p1 = x + h0, p2 = x + 2.0 * h0;
        if ((h0 > 0.0 && p2 > end) || (h0 < 0.0 && p2 < end)) {
            p0 = end - 2.0 * h0;
            p1 = end - h0;
            p2 = end;
        }
        double f0 = 0.0, f1 = 0.0, f2 = 0.0;
        if (!f.At(p0, f0) || !f.At(p1, f1) || !f.At(p2, f2)) return f.failure;
        double h = h0;
        if (f1 != f2) {
            const double r = std::fabs((f0 - f1) / (f1 - f2));
            if (!std::isfinite(r)) return DivergenceCode;
            if (r != 0.0) h = r < 1.0 ? ScanGrowth * h0 * r : ScanGrowth * h0 / r;
        }
        if ((h < 0.0 && x + h < a) || (h > 0.0 && x + h > b) || k == ScanSteps - 1) x = end;
        else x += h;
        points.push_back(x);
    }
    return 0;
}

// The right ends of the sub-intervals, ascending, from both scans.
int SubIntervalEnds(Integrand& f, double a, double b, std::vector<double>& ends) {
    ends.clear();
    if (a >= b) {
        ends.push_back(b);
        return 0;
    }
    const double h0 = (b - a) / ScanSteps;
    std::vector<double> forward, backward;
    int code = CurvatureScan(f, a, b, h0, a, b, forward);
    if (code == 0) code = CurvatureScan(f, b, a, -h0, a, b, backward);
    if (code != 0) return code;
    if (forward.size() <= 1 || backward.size() <= 1) {
        ends.push_back(b);
        return 0;
    }
    std::reverse(backward.begin(), backward.end());
    backward.erase(backward.begin());  // a
    backward.push_back(b);
    std::merge(forward.begin(), forward.end(), backward.begin(), backward.end(),
               std::back_inserter(ends));
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    return 0;
}

// Romberg integration of [s, t] within the budget; adds the value to sum. Returns 0, the
// failing evaluation's code, or DivergenceCode when it did not converge.
int Romberg(Integrand& f, double s, double t, int budget, double& sum) {
    double R[RombergLevels][RombergLevels + 2];
    double fs = 0.0, ft = 0.0;
    if (!f.At(s, fs) || !f.At(t, ft)) return f.failure;
    double H = t - s;
    R[0][1] = (fs + ft) * H * 0.5;
    bool converged = false;
    int level = 1;
    long panels = 1;
    for (; level < RombergLevels && !converged && f.evaluations < budget; ++level) {
        H *= 0.5;
        panels *= 2;
        double odd = 0.0;
        for (long m = 1; m < panels && f.evaluations < budget; m += 2) {
            double y = 0.0;
            if (!f.At(s + m * H, y)) return f.failure;
            odd += y;
        }
        R[level][1] = R[level - 1][1] * 0.5 + H * odd;
        double power = 1.0;
        for (int j = 1; j <= level; ++j) {
            power *= 4.0;
            R[level][j + 1] = R[level][j] + (R[level][j] - R[level - 1][j]) / (power - 1.0);
        }
        converged = std::fabs(R[level][level + 1] - R[level][level]) <=
                    1e-08 * std::fabs(R[level][level + 1]);
    }
    sum += R[level - 1][level];
    return converged ? 0 : DivergenceCode;
}

}  // namespace

int IntegrateExpression(const std::string& text, std::string& message, double& result,
                        int radiansFlag, double a, double b) {
    SetAngleMode(radiansFlag);
    EvaluatorError = 0;
    message.clear();
    std::string prepared = text;
    ClearVariables();
    int code = PrepareExpression(prepared, 0);
    Integrand f{prepared};

    if (code == 0) {
        // Phase 1: the whole interval with a small budget.
        result = 0.0;
        code = Romberg(f, a, b, FirstPhaseBudget, result);
        if (f.evaluations >= FirstPhaseBudget) {
            // Phase 2: sub-intervals where the curvature changes, one larger budget for all.
            std::vector<double> ends;
            f.evaluations = 0;
            result = 0.0;
            code = SubIntervalEnds(f, a, b, ends);
            f.evaluations = 0;  // the scan counts in no budget
            double from = a;
            for (size_t i = 0; i < ends.size() && code == 0; ++i) {
                code = Romberg(f, from, ends[i], SecondPhaseBudget, result);
                from = ends[i];
            }
        }
    }

    if (code == 0) code = EvaluatorError;
    if (code >= 1 && code <= 99) {
        GetEvaluatorErrorName(message, code, LanguageCode);
    } else if (code == DivergenceCode) {
        message = NorwegianTexts() ? "DIVERGENS" : "DIVERGENCE";
    } else if (code == 0 && (f.evaluations < 1 || f.evaluations >= IterationMargin)) {
        code = IterationCode;
        message = NorwegianTexts() ? "ITER.FEIL" : "ITER-ERR";
    }
    return code;
}
