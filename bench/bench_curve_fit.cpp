// Speed of the curve-fit engine: all eight regression models fitted in turn to 1000 scattered
// points (the goal is under 5 ms for the eight), and one full paint's computation of 400 points.
#include <cmath>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "settings/settings.h"
#include "tools/plot/curve_fit.h"
#include "tools/plot/curve_fit_engine.h"

namespace {

// Positive, rising, scattered data that every model can fit.
void MakeData(int n, std::vector<float>& x, std::vector<float>& y) {
    x.resize(n);
    y.resize(n);
    for (int i = 0; i < n; ++i) {
        const double xi = 0.5 + 10.0 * i / n;
        x[i] = static_cast<float>(xi);
        y[i] = static_cast<float>(2.0 * std::exp(0.25 * xi) * (1.0 + 0.05 * std::sin(12.9898 * i)));
    }
}

void BM_FitAllEightModels(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<float> x, y, workX(n), workY(n);
    MakeData(n, x, y);
    for (auto _ : state) {
        for (int model = FitLinear; model <= FitCubic; ++model) {
            FitResult result;
            FitCoefficients coefficients;
            const int code = FitCurve(x.data(), y.data(), workX.data(), workY.data(), result,
                                      coefficients, n, model);
            benchmark::DoNotOptimize(code);
            benchmark::DoNotOptimize(coefficients);
        }
    }
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_FitAllEightModels)->Arg(1000)->Unit(benchmark::kMillisecond);

// One model at a time on the same 1000 points: range(0) is the model code. The reference, on the
// same points (the floats of MakeData) and machine, is Debian's python3-scipy and python3-numpy:
// scipy.optimize.curve_fit from A = 1, B = 0.1 (C = 0.01) takes about 381 us for the
// exponential, 459 us for the power, 98 us for the linear, 596 us for the logarithmic, 177 us
// for the reciprocal and 1900 us for the rational model; numpy.polyfit takes about 52 us for
// degree 1, 77 us for degree 2 and 94 us for degree 3. Here (one run, shared machine): linear
// 8 us, logarithmic 19 us, reciprocal 7 us, rational 6 us, quadratic 11 us, cubic 14 us, the
// exponential 67 us and the power 105 us: their refinement solves for A in closed form and
// takes Newton's steps on B alone, a handful of passes with one exponential a point each.
void BM_FitOneModel(benchmark::State& state) {
    const int n = 1000, model = static_cast<int>(state.range(0));
    std::vector<float> x, y, workX(n), workY(n);
    MakeData(n, x, y);
    for (auto _ : state) {
        FitResult result;
        FitCoefficients coefficients;
        const int code = FitCurve(x.data(), y.data(), workX.data(), workY.data(), result, coefficients, n, model);
        benchmark::DoNotOptimize(code);
        benchmark::DoNotOptimize(coefficients);
    }
}
BENCHMARK(BM_FitOneModel)->DenseRange(FitLinear, FitCubic)->Unit(benchmark::kMicrosecond);

void BM_FinalPassBestFit400Points(benchmark::State& state) {
    std::vector<float> x, y;
    MakeData(400, x, y);
    std::string text;
    for (int i = 0; i < 400; ++i) text += std::to_string(x[i]) + " " + std::to_string(y[i]) + "\r\n";
    CurrentFitModel = FitBest;
    static AxisTickLabels labels;
    static PlotCurveBuffer curves;
    static XYSeriesBuffer points;
    static AxisTickTable ticks;
    const PlotGeometry geometry = {80, 390, 340, 200};
    for (auto _ : state) {
        std::string data = text, equation, rSquared, sse;
        curves.rows[0][0] = PlotCurveCapacity;
        points.x[0] = XYSeriesCapacity;
        ticks.rows[0][0] = AxisTickCapacity;
        PlotRangeState = 0;
        PlotLimits range = {};
        FunctionExtentValues extent = {};
        float firstX = 0, lastX = 0;
        int gError = 0;
        double area = 0, absArea = 0, exact = 0;
        ComputeCurveFitAndEquation(PlotFinalPass, labels, data, equation, "", rSquared, sse,
                                   0.125f, curves, firstX, lastX, points, ticks, geometry, gError,
                                   range, extent, area, absArea, exact);
        benchmark::DoNotOptimize(equation);
    }
}
BENCHMARK(BM_FinalPassBestFit400Points)->Unit(benchmark::kMillisecond);

}  // namespace
