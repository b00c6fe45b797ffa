// Speed of the expression evaluator: single values of short, typical and long expressions, a
// table of 1000 points, and integrals of a smooth and a sharply peaked function.
#include <string>

#include <benchmark/benchmark.h>

#include "core/evaluator/evaluator.h"

namespace {

const char* const Expressions[] = {
    "2+3*4",                 // short
    "2*sin(x)+ln(x+1)/3.5",  // 20 characters, the Calculator's typical length
    ("3x^2-2(x+1)(x-1)+sqrt(abs(x)+1)*exp(0-x/10)+log(x^2+1)-atan(x)/(1+x^2)+floor(x)+ceil(x/2)"
     "+cosh(x/5)"),  // long: about 100 characters
};

void BM_EvaluateExpression(benchmark::State& state) {
    const std::string text = Expressions[state.range(0)];
    state.SetLabel(std::to_string(text.size()) + " characters");
    double value = 0.0;
    for (auto _ : state) {
        const int code = EvaluateExpression(0, 1, text, value, 1.5f, 0.0f);
        benchmark::DoNotOptimize(code);
        benchmark::DoNotOptimize(value);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateExpression)->DenseRange(0, 2);

void BM_TabulateExpression1000(benchmark::State& state) {
    std::string out;
    for (auto _ : state) {
        const int code = TabulateExpression(out, Expressions[1], 0.01, 0.0, 9.99, 100000, 1000);
        benchmark::DoNotOptimize(code);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_TabulateExpression1000)->Unit(benchmark::kMicrosecond);

void BM_IntegrateExpression(benchmark::State& state) {
    // Smooth: settles on the whole interval. Peaked: needs the curvature scan and sub-intervals.
    const bool peaked = state.range(0) == 1;
    const std::string text = peaked ? "1/(0.0001+(x-0.5)^2)" : "exp(x)*sin(x)";
    state.SetLabel(text);
    std::string message;
    double result = 0.0;
    for (auto _ : state) {
        const int code = IntegrateExpression(text, message, result, 1, 0.0, 1.0);
        benchmark::DoNotOptimize(code);
    }
}
BENCHMARK(BM_IntegrateExpression)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

}  // namespace
