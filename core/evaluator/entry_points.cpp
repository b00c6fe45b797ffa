// The evaluator's entry points for the tools: one value, an array of values, a text table and
// the samples of a function plot.
#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/evaluator/evaluation_run.h"
#include "core/evaluator/evaluator.h"
#include "core/evaluator/expression_text.h"
#include "settings/settings.h"

namespace {

constexpr double LargestDouble = 1.797693134862315e+308;
constexpr double ZeroSubstitute = 1.175494351e-28;
constexpr double FlatRangeWidening = 6.01e-06;
constexpr int RangeTrimCount = 15;

std::string PrefixedText;  // reused between evaluations: no allocation once it has grown
std::string WorkingText;   // the prepared copy of a single evaluation, reused likewise

// Starts a run: angle, cleared error and variables, the prepared copy of text.
int StartRun(int radiansFlag, const std::string& text, int mode, std::string& prepared) {
    SetAngleMode(radiansFlag);
    EvaluatorError = 0;
    prepared = text;
    ClearVariables();
    return PrepareExpression(prepared, mode);
}

// A double as a float without leaving the float range.
float SaturatedFloat(double v) {
    if (v > FLT_MAX) return FLT_MAX;
    if (v < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(v);
}

void AppendNumber(std::string& out, double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%G", v);
    std::string piece(buffer);
    NormalizeExponentText(piece);
    out += piece;
}

// Appends "(name=%g)*0+" of value at out (to_chars with precision 6 writes what "%g" writes;
// fullPrecision: the shortest text that reads back as value); answers the end and the span of
// the number.
char* AppendAssignment(char* out, char name, double value, char*& numberStart,
                       bool fullPrecision = false) {
    *out++ = '(';
    *out++ = name;
    *out++ = '=';
    numberStart = out;
    out = fullPrecision ? std::to_chars(out, out + 40, value, std::chars_format::general).ptr
                        : std::to_chars(out, out + 40, value, std::chars_format::general, 6).ptr;
    for (const char c : {')', '*', '0', '+'}) *out++ = c;
    return out;
}

}  // namespace

void SetAngleMode(int radiansFlag) { AngleFactor = radiansFlag != 0 ? 1.0 : DegreeAngleFactor; }

int EvaluateAt(const std::string& prepared, bool twoVariables, double x, double y,
               double& result, double* roundedX, bool fullPrecision) {
    char prefix[96];
    char* number = nullptr;
    char* end = AppendAssignment(prefix, 'x', x, number, fullPrecision);
    if (roundedX != nullptr) {
        double seen = x;
        std::from_chars(number, end - 4, seen);  // between "(x=" and ")*0+"
        *roundedX = seen;
    }
    if (twoVariables) end = AppendAssignment(end, 'y', y, number, fullPrecision);
    const int n = static_cast<int>(end - prefix);
    PrefixedText.assign(prefix, static_cast<size_t>(n));
    PrefixedText += prepared;
    int wasAssignment = 0;
    return EvaluateText(PrefixedText, result, wasAssignment);
}

int EvaluateExpression(int mode, int radiansFlag, const std::string& text, double& result,
                       float x, float y) {
    const int code = StartRun(radiansFlag, text, mode, WorkingText);
    if (code != 0) return code;
    return EvaluateAt(WorkingText, mode == 1, x, y, result);
}

int EvaluateExpressionOverArray(int mode, int radiansFlag, int n, const std::string& text,
                                float (&values)[2 * ExpressionArrayPoints]) {
    if (n < 0 || n > ExpressionArrayPoints) return 7;
    std::string prepared;
    const int code = StartRun(radiansFlag, text, mode, prepared);
    if (code != 0) return code;
    for (int i = 0; i < n; ++i) {
        double value = 0.0;
        const double y = mode == 1 ? values[i + ExpressionArrayPoints] : 0.0;
        if (EvaluateAt(prepared, mode == 1, values[i], y, value) != 0) return EvaluatorError;
        // The array holds floats: a value beyond their range is no number there.
        if (std::fabs(value) > FLT_MAX) return EvaluatorError = 11;
        values[i + ExpressionArrayPoints] = static_cast<float>(value);
    }
    return 0;
}

int TabulateExpression(std::string& out, const std::string& text, double step, double firstX,
                       double lastX, int capacity, int rows) {
    out.clear();
    std::string prepared;
    const int code = StartRun(CalculatorAngleMode, text, 1, prepared);
    if (code != 0) return code;
    for (int r = 0; r < rows && static_cast<int>(out.size()) < capacity - 80; ++r) {
        // Each x from the first and its row number, not by adding up the steps, whose rounding
        // errors would grow (from -1 by 0.2 the sixth x is 0, not -5.55112E-17); the last row
        // is exactly lastX.
        const double x = r == rows - 1 ? lastX : firstX + r * step;
        double value = 0.0;
        if (EvaluateAt(prepared, false, x, 0.0, value) != 0) return EvaluatorError;
        const size_t rowStart = out.size();
        AppendNumber(out, x);
        while (out.size() - rowStart < 10) out += ' ';
        out += ' ';
        AppendNumber(out, value);
        out += "\r\n";
    }
    return 0;
}

namespace {

// Sample arrays of one plot pass; count + order stays below their size.
double SampleX[PlotBlockEntries];        // x as the expression saw it
double SampleRunningX[PlotBlockEntries]; // x before rounding, for the trapezoids
double SampleY[PlotBlockEntries];

// One sampling pass over [from, to] with m samples. Returns 0 or the failing evaluation's code;
// sets oscillating when four samples in a row go up-down-up or down-up-down.
int SamplePass(const std::string& prepared, double from, double to, int m, bool& oscillating,
               float (&blocks)[PlotBlockCount][PlotBlockEntries]) {
    blocks[2][1] = 0.0f;
    const double dx = (to - from) / (m - 1);
    double x = from;
    for (int j = 0; j < m; ++j) {
        if (x == 0.0) x = ZeroSubstitute;
        if (j == 0) blocks[2][PlotBlockEntries - 1] = 0.0f;
        SampleRunningX[j] = x;
        if (EvaluateAt(prepared, false, x, 0.0, SampleY[j], &SampleX[j]) != 0)
            return EvaluatorError == 11 ? 99 : EvaluatorError;  // 11: a value that is no number
        if (j >= 3) {
            const double* y = SampleY + j - 3;
            if ((y[0] < y[1] && y[1] > y[2] && y[2] < y[3]) ||
                (y[0] > y[1] && y[1] < y[2] && y[2] > y[3]))
                oscillating = true;
        }
        x += dx;
    }
    return 0;
}

// Replaces the m samples by their m - 1 difference quotients at the midpoints.
void Differentiate(int m) {
    for (int k = 0; k + 1 < m; ++k) {
        SampleY[k] = (SampleY[k + 1] - SampleY[k]) / (SampleX[k + 1] - SampleX[k]);
        SampleX[k] = (SampleX[k] + SampleX[k + 1]) * 0.5;
    }
}

void AddTrapezoid(double width, double y0, double y1, double& area, double& absArea) {
    const double t = width * (y0 + y1) * 0.5;
    area += t;
    absArea += std::fabs(t);
}

// The area under the m samples of one pass: trapezoids over the samples, or over their
// difference quotients with the half steps lost at each end added back.
void SampledArea(int order, int count, int m, double& signedSum, double& absSum) {
    if (order == 0) {
        for (int j = 1; j < m; ++j)
            AddTrapezoid(SampleRunningX[j] - SampleRunningX[j - 1], SampleY[j - 1], SampleY[j], signedSum, absSum);
        return;
    }
    for (int k = 0; k < order; ++k) Differentiate(m - k);
    double first = 0.0, firstAbs = 0.0, last = 0.0, lastAbs = 0.0;
    for (int j = 1; j < count; ++j) {
        double t = 0.0, tAbs = 0.0;
        AddTrapezoid(SampleX[j] - SampleX[j - 1], SampleY[j - 1], SampleY[j], t, tAbs);
        signedSum += t;
        absSum += tAbs;
        if (j == 1) first = t, firstAbs = tAbs;
        if (j == count - 1) last = t, lastAbs = tAbs;
    }
    // The half steps lost at each end by the differences.
    const double weight = order == 1 ? 0.5 : 1.0;
    signedSum += weight * (first + last);
    absSum += weight * (firstAbs + lastAbs);
}

// The samples as pixels of the plot's frame: a sample that leaves the window is drawn to its
// edge, a run outside it is a gap. A value outside the double range stops it (answers 99).
int MapSamplesToPixels(const int* geometry, double ymin, double ymax,
                       float (&blocks)[PlotBlockCount][PlotBlockEntries]) {
    const int left = geometry[0];
    const int bottom = geometry[1];
    const int count = geometry[2];
    const int height = geometry[3];
    for (int j = 0; j < count; ++j) {
        const double y = SampleY[j];
        if (!(y > -LargestDouble && y < LargestDouble)) {
            blocks[2][1] = 0.0f;
            return 99;
        }
        const double previous = j == 0 ? y : SampleY[j - 1];
        const float px = static_cast<float>(left + j);
        float& pointX = blocks[2][j + 2];
        float& pointY = blocks[3][j + 2];
        if (y >= ymin && y <= ymax) {
            pointX = px;
            pointY = static_cast<float>(bottom - (y - ymin) * height / (ymax - ymin));
            if (previous > ymax) {
                blocks[2][j + 1] = px - 1.0f;
                blocks[3][j + 1] = static_cast<float>(bottom - height + 1);
            } else if (previous < ymin) {
                blocks[2][j + 1] = px - 1.0f;
                blocks[3][j + 1] = static_cast<float>(bottom - 1);
            }
        } else if (y > ymax && previous < ymax) {
            pointX = px;
            pointY = static_cast<float>(bottom - height + 1);
        } else if (y < ymin && previous > ymin) {
            pointX = px;
            pointY = static_cast<float>(bottom - 1);
        } else {
            pointX = PlotGapMarker;
            pointY = PlotGapMarker;
        }
    }
    blocks[2][1] = static_cast<float>(count - 1);
    return 0;
}

// Value range: extremes, the 15th from each end, the largest jump, equal neighbours.
void SampledValueRange(int count, float* valueRange) {
    static double sorted[PlotBlockEntries];
    std::copy(SampleY, SampleY + count, sorted);
    std::sort(sorted, sorted + count);
    double largestJump = 0.0;
    bool equalNeighbours = false;
    for (int j = 1; j < count; ++j) {
        largestJump = std::max(largestJump, std::fabs(SampleY[j - 1] - SampleY[j]));
        if (SampleY[j - 1] == SampleY[j]) equalNeighbours = true;
    }
    double smallest = sorted[0];
    double largest = sorted[count - 1];
    if (smallest == largest) {
        smallest -= smallest * FlatRangeWidening;
        largest += largest * FlatRangeWidening;
        if (smallest == largest) {
            smallest = -6.01e-06f;
            largest = 6.01e-06f;
        }
    } else {
        const double trimmedLow = sorted[RangeTrimCount - 1];
        const double trimmedHigh = sorted[count - RangeTrimCount];
        // A few extreme values near a pole must not flatten the automatic scale.
        if (trimmedHigh - trimmedLow < largestJump && !equalNeighbours) {
            smallest = trimmedLow;
            largest = trimmedHigh;
        }
    }
    valueRange[0] = SaturatedFloat(smallest);
    valueRange[1] = SaturatedFloat(largest);
}

}  // namespace

int SampleExpressionForPlot(int /*mode*/, int radiansFlag, int order, int /*ignored*/, const std::string& text,
                            double& area, double& absArea, float areaFrom, float areaTo, double& /*single*/,
                            const float* window, float* valueRange, const int* geometry,
                            float (&blocks)[PlotBlockCount][PlotBlockEntries]) {
    const int count = geometry[2];
    const double xmin = window[0], xmax = window[1], ymin = window[2], ymax = window[3];
    // Fewer samples leave the range trimming without its values, more overrun the blocks, and
    // ymin = ymax divides by zero in the pixel mapping.
    if (order < 0 || order > 2 || count < PlotMinimumSamples || count > PlotMaximumSamples ||
        count + order > PlotMaximumSamples + 1 || ymin == ymax) {
        blocks[2][1] = 0.0f;
        return 7;
    }

    area = 0.0;
    std::string prepared;
    const int check = StartRun(radiansFlag, text, 0, prepared);
    if (check != 0) return check;

    const int m = count + order;
    bool oscillating = false;

    // Pass A: the area over [areaFrom, areaTo].
    int code = SamplePass(prepared, areaFrom, areaTo, m, oscillating, blocks);
    if (code != 0) return code;
    double signedSum = 0.0, absSum = 0.0;
    SampledArea(order, count, m, signedSum, absSum);
    area = signedSum;
    absArea = absSum;

    // Pass B: the drawing over the window.
    code = SamplePass(prepared, xmin, xmax, m, oscillating, blocks);
    if (code != 0) return code;
    for (int k = 0; k < order; ++k) Differentiate(m - k);
    code = MapSamplesToPixels(geometry, ymin, ymax, blocks);
    if (code != 0) return code;
    SampledValueRange(count, valueRange);

    if (oscillating) area = PlotAreaMeaningless;
    return EvaluatorError;
}
