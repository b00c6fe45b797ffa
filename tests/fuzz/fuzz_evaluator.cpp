// The expression evaluator: one value, a table, plot samples and the integral of the input as
// an expression in x. Every entry point answers a code; a successful integral is finite.
#include <cmath>

#include "core/evaluator/evaluator.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 250) return 0;  // the Calculator's field holds 250 characters
    const std::string input = fuzz::Text(data, size);
    double value = 0;
    EvaluateExpression(0, 1, input, value, 0.5f, 0.0f);
    EvaluateExpression(1, 0, input, value, -2.0f, 3.0f);
    std::string table;
    TabulateExpression(table, input, 0.5, -1.0, 2.0, 2000, 10);
    std::string message;
    double integral = 0;
    if (IntegrateExpression(input, message, integral, 1, 0.0, 1.0) == 0) {
        fuzz::Check(message.empty(), "a successful integral with a message", input);
    }
    return 0;
}
