#include "tools/plot/xy_data.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/evaluator/evaluator.h"
#include "core/numbers/numbers.h"
#include "core/text/cp1252.h"

namespace {

constexpr size_t LongestToken = 35;

bool CanBelongToNumber(char c) { return IsAsciiDigit(c) || c == '.' || c == 'e' || c == 'E' || c == '-'; }

// The midpoint of two neighbours, even where their sum passes the largest float.
float Midpoint(float a, float b) { return a * 0.5f + b * 0.5f; }

// The difference quotient of two neighbours; where the distance of their X or of their Y passes
// the largest float (values near both ends of the range), taken in double, in which it does not.
float DifferenceQuotient(float x0, float y0, float x1, float y1) {
    const float dx = x1 - x0, dy = y1 - y0;
    if (std::isfinite(dx) && std::isfinite(dy)) return dy / dx;
    return static_cast<float>((static_cast<double>(y1) - y0) / (static_cast<double>(x1) - x0));
}

float ToFloat(double v) {
    if (v > FLT_MAX) return FLT_MAX;
    if (v < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(v);
}

// Blanks what cannot belong to a number and reads pairs, at most maxPairs; x and y may be null
// when only the count is wanted. stopAtError: a token that is no number ends the reading
// (answering 0) instead of answering its code.
int ReadPairs(std::string& text, float* x, float* y, int maxPairs, int& pairs, bool stopAtError) {
    size_t limit = text.size() < static_cast<size_t>(XYTextScanLimit) ? text.size() : XYTextScanLimit;
    for (size_t i = 0; i < limit; ++i) {
        if (text[i] == '\0') {
            limit = i;
            break;
        }
        if (!CanBelongToNumber(text[i])) text[i] = ' ';
    }

    pairs = 0;
    bool haveX = false;
    float pendingX = 0.0f;
    std::string token, numberText;
    size_t pos = 0;
    while (pos < limit && pairs < maxPairs) {
        while (pos < limit && text[pos] == ' ') ++pos;
        if (pos >= limit) break;
        size_t end = pos;
        while (end < limit && text[end] != ' ') ++end;
        if (end - pos > LongestToken) break;
        token.assign(text, pos, end - pos);
        pos = end;

        char next = '\0';
        uint8_t intClass = 0;
        int32_t position = 0;
        double value = 0.0;
        const uint8_t code = ParseNumberField(token, numberText, WholeTextMode, DoublePrecision,
                                              next, intClass, position, value);
        if (code != 0) return stopAtError ? 0 : code;
        if (!haveX) {
            pendingX = ToFloat(value);
            haveX = true;
        } else {
            if (x != nullptr) {
                x[pairs] = pendingX;
                y[pairs] = ToFloat(value);
            }
            ++pairs;
            haveX = false;
        }
    }
    return 0;
}

}  // namespace

int ReadXYDataText(std::string& text, float* x, float* y, int maxPairs, int& pairs) {
    return ReadPairs(text, x, y, maxPairs, pairs, false);
}

int HasMoreXYPairsThan(std::string& text, int n) {
    int pairs = 0;
    ReadPairs(text, nullptr, nullptr, 3, pairs, true);
    return pairs > n ? 1 : 0;
}

int ApplyDataManipulation(const std::string& gText, int radiansFlag, float* x, float* y, int n,
                          int& errorCode) {
    bool present = false;
    for (char c : gText)
        if (IsAsciiAlnum(c)) present = true;
    if (!present) return 0;
    if (n > ExpressionArrayPoints) n = ExpressionArrayPoints;
    if (n < 0) n = 0;
    float values[2 * ExpressionArrayPoints];
    for (int i = 0; i < n; ++i) {
        values[i] = x[i];
        values[i + ExpressionArrayPoints] = y[i];
    }
    errorCode = EvaluateExpressionOverArray(1, radiansFlag, n, gText, values);
    for (int i = 0; i < n; ++i) y[i] = values[i + ExpressionArrayPoints];
    return 1;
}

void SortXYData(float* x, float* y, int n) {
    if (n < 2) return;
    std::vector<int32_t> index(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) index[static_cast<size_t>(i)] = i;
    SortFloatsWithIndex(x, index.data(), 0, n - 1);
    std::vector<float> moved(y, y + n);
    for (int i = 0; i < n; ++i) y[i] = moved[static_cast<size_t>(index[static_cast<size_t>(i)])];
}

int DifferentiateXYData(float* x, float* y, int& n, int order) {
    if (order != 1 && order != 2) return 0;
    for (int step = 0; step < order; ++step) {
        if (n <= 1) {
            n = 0;
            return 0;
        }
        for (int i = 1; i < n; ++i) {
            if (x[i] == x[i - 1]) {
                n = 0;
                return PlotDivisionByZero;
            }
        }
        for (int i = 1; i < n; ++i) {
            const float dy = DifferenceQuotient(x[i - 1], y[i - 1], x[i], y[i]);
            x[i - 1] = Midpoint(x[i - 1], x[i]);
            y[i - 1] = dy;
        }
        --n;
    }
    return 0;
}
