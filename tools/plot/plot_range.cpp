#include "tools/plot/plot_range.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "core/text/cp1252.h"
#include "core/text/number_text.h"
#include "tools/plot/plot_layout.h"

namespace {

constexpr double NarrowSpan = 5e-05;
constexpr double MappingWidening = 1e-6;
constexpr double TickOvershoot = 0.001;
constexpr double ZeroLabelFraction = 0.01;
constexpr int TickCandidates = 51;

// Equal limits move 1 apart.
void SeparateEqual(float& low, float& high) {
    if (high == low) {
        high += 1.0f;
        low -= 1.0f;
    }
}

// A span too small for the magnitude of its limits is widened by a unit of the fifth digit of
// the larger limit.
void WidenNarrow(float& low, float& high) {
    const float larger = std::fabs(high) > std::fabs(low) ? high : low;
    if (larger == 0.0f) return;
    if (std::fabs((high - low) / larger) < NarrowSpan) {
        const double widening = std::pow(10.0, std::floor(std::log10(std::fabs(larger)))) * NarrowSpan;
        low = static_cast<float>(low - widening);
        high = static_cast<float>(high + widening);
    }
}

// Limits still equal (beyond the float resolution) move apart by half the other axis's span, or
// by 1 when that is 0 as well.
void SeparateByOther(float& low, float& high, float otherLow, float otherHigh) {
    if (high != low) return;
    const float by = otherHigh != otherLow ? (otherHigh - otherLow) * 0.5f : 1.0f;
    low -= by;
    high += by;
}

void AddMargin(float& low, float& high, float margin) {
    const float by = std::fabs((high - low) * margin);
    low -= by;
    high += by;
}

void CopyLabel(char (&slot)[AxisTickLabelSize], const std::string& text) {
    std::strncpy(slot, text.c_str(), AxisTickLabelSize - 1);
    slot[AxisTickLabelSize - 1] = '\0';
}

// Tick labels shown side by side keep at least a quarter of their font height apart.
constexpr int XLabelGap = TickLabelFontHeight / 4;

// Whether two of the X labels shown run into each other, from left to right.
bool XLabelsCollide(const std::vector<int>& x, const std::vector<std::string>& text, const std::vector<bool>& shown) {
    bool any = false;
    int rightEdge = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        if (!shown[i]) continue;
        const int left = XTickLabelLeft(x[i], text[i]);
        if (any && left < rightEdge + XLabelGap) return true;
        rightEdge = left + TickLabelWidth(text[i]);
        any = true;
    }
    return false;
}

// Long labels close together (a tiny span's many digits, exponents) would run into each other:
// then only the ticks at every k-th multiple of the step keep their label, with the smallest k
// of 2, 4, 5, 10, ... that parts them, so the labels shown stay round numbers. Every tick stays.
void ThinXTickLabels(const std::vector<int>& x, std::vector<std::string>& text, const std::vector<double>& value,
                     double step) {
    std::vector<bool> shown(x.size(), true);
    if (!XLabelsCollide(x, text, shown)) return;
    for (long long k : {2, 4, 5, 10, 20, 25, 50}) {
        for (size_t i = 0; i < x.size(); ++i) shown[i] = std::llround(value[i] / step) % k == 0;
        if (!XLabelsCollide(x, text, shown)) break;
    }
    for (size_t i = 0; i < x.size(); ++i)
        if (!shown[i]) text[i].clear();
}

}  // namespace

int SettlePlotRange(const float* x, const float* y, int n, float margin, PlotLimits& range,
                    FunctionExtentValues& extent, int& rangeState, PlotLimits& settled) {
    int code = 0;
    PlotLimits r = range;
    if (rangeState == 0) {
        if (n > 0) {
            r = {x[0], x[0], y[0], y[0]};
            for (int i = 1; i < n; ++i) {
                if (x[i] < r[PlotXMin]) r[PlotXMin] = x[i];
                if (x[i] > r[PlotXMax]) r[PlotXMax] = x[i];
                if (y[i] < r[PlotYMin]) r[PlotYMin] = y[i];
                if (y[i] > r[PlotYMax]) r[PlotYMax] = y[i];
            }
        } else if (extent[ExtentFlag] != 1.0f) {
            code = PlotNothingToRange;
        }
    }
    if (n == 0 && extent[ExtentFlag] == 1.0f) {
        extent[ExtentFlag] = 2.0f;
        r[PlotYMin] = extent[ExtentLow];
        r[PlotYMax] = extent[ExtentHigh];
        rangeState = 0;
    }
    if (rangeState == 0 && extent[ExtentFlag] == 1.0f) {
        if (extent[ExtentLow] < r[PlotYMin]) r[PlotYMin] = extent[ExtentLow];
        if (extent[ExtentHigh] > r[PlotYMax]) r[PlotYMax] = extent[ExtentHigh];
    }
    SeparateEqual(r[PlotYMin], r[PlotYMax]);
    SeparateEqual(r[PlotXMin], r[PlotXMax]);
    WidenNarrow(r[PlotXMin], r[PlotXMax]);
    WidenNarrow(r[PlotYMin], r[PlotYMax]);
    SeparateByOther(r[PlotXMin], r[PlotXMax], r[PlotYMin], r[PlotYMax]);
    SeparateByOther(r[PlotYMin], r[PlotYMax], r[PlotXMin], r[PlotXMax]);
    if (rangeState == 0) {
        if (extent[ExtentFlag] != 2.0f) AddMargin(r[PlotXMin], r[PlotXMax], margin);
        range[PlotXMin] = r[PlotXMin];
        range[PlotXMax] = r[PlotXMax];
        AddMargin(r[PlotYMin], r[PlotYMax], margin);
        range[PlotYMin] = r[PlotYMin];
        range[PlotYMax] = r[PlotYMax];
    }
    settled = r;
    return code;
}

PlotLimits MappingRange(const PlotLimits& settled) {
    PlotLimits m = settled;
    for (int axis = 0; axis < 2; ++axis) {
        float& low = m[2 * axis];
        float& high = m[2 * axis + 1];
        const float by = std::fabs((high - low) * static_cast<float>(MappingWidening));
        low -= by;
        high += by;
    }
    return m;
}

void MapDataPoints(const float* x, const float* y, int n, const PlotLimits& mapping,
                   const PlotGeometry& geometry, XYSeriesBuffer& points) {
    const float given = points.x[0];
    const int capacity = given >= 0.0f && given <= XYSeriesCapacity ? static_cast<int>(given)
                                                                    : XYSeriesCapacity;
    const float left = static_cast<float>(geometry[FrameLeft]);
    const float bottom = static_cast<float>(geometry[FrameBottom]);
    const float width = static_cast<float>(geometry[FrameWidth]);
    const float height = static_cast<float>(geometry[FrameHeight]);
    const float spanX = mapping[PlotXMax] - mapping[PlotXMin];
    const float spanY = mapping[PlotYMax] - mapping[PlotYMin];
    points.x[1] = 0.0f;
    for (int i = 0; i < n && i + 2 < capacity; ++i) {
        points.x[i + 2] = (x[i] - mapping[PlotXMin]) * width / spanX + left;
        points.y[i + 2] = bottom - (y[i] - mapping[PlotYMin]) * height / spanY;
        points.x[1] = static_cast<float>(i + 2);
    }
}

double AxisTickStep(double span, double& decade) {
    decade = 0.0;
    if (!(span > 0.0) || !std::isfinite(span)) return 0.0;
    const double magnitude = std::log10(span);
    const double k = std::trunc(magnitude - 0.5);
    const double lift = span <= 2.0 * std::pow(10.0, k) ? 1.00001 : 0.0;
    decade = std::pow(10.0, std::trunc(magnitude - lift));
    const double ratio = span / decade;
    const double factor = ratio <= 2.0 ? 0.2 : ratio <= 2.5 ? 0.25 : ratio <= 5.0 ? 0.5 : 1.0;
    return decade * factor;
}

void ShortenTickExponent(std::string& label) {
    // A mantissa, 'E', a sign and two or three digits (the run-time library writes at least two).
    const size_t e = label.rfind('E');
    if (e == std::string::npos || e == 0 || e + 2 >= label.size()) return;
    if (label[e + 1] != '+' && label[e + 1] != '-') return;
    const size_t digits = label.size() - (e + 2);
    if (digits < 2 || digits > 3) return;
    for (size_t i = e + 2; i < label.size(); ++i)
        if (!IsAsciiDigit(label[i])) return;
    size_t zeros = 0;
    while (zeros + 1 < digits && label[e + 2 + zeros] == '0') ++zeros;
    label.erase(e + 2, zeros);
}

std::string FormatTickLabel(double value, double step) {
    std::string label = FormatNumber("%G", std::fabs(value) < ZeroLabelFraction * step ? 0.0 : value);
    ShortenTickExponent(label);
    return label;
}

void PlaceAxisTicks(const PlotLimits& settled, const PlotLimits& mapping,
                    const PlotGeometry& geometry, AxisTickTable& ticks, AxisTickLabels& labels) {
    int capacity = ticks.rows[0][0];
    if (capacity < 0 || capacity > AxisTickCapacity) capacity = AxisTickCapacity;
    const double left = geometry[FrameLeft], bottom = geometry[FrameBottom];
    const double width = geometry[FrameWidth], height = geometry[FrameHeight];

    for (int axis = 0; axis < 2; ++axis) {
        int* first = ticks.rows[2 * axis];
        int* second = ticks.rows[2 * axis + 1];
        first[1] = 0;
        const double lo = settled[2 * axis], hi = settled[2 * axis + 1];
        const double span = hi - lo;
        double decade = 0.0;
        const double step = AxisTickStep(span, decade);
        if (step == 0.0) continue;
        const double mapLow = mapping[2 * axis];
        const double mapSpan = static_cast<double>(mapping[2 * axis + 1]) - mapLow;

        double o = lo >= 0.0 ? lo + step - std::fabs(std::fmod(lo, decade))
                             : lo + std::fabs(std::fmod(lo, step));
        if (o - decade == lo) o = lo;
        std::vector<int> placedX;
        std::vector<std::string> placedText;
        std::vector<double> placedValue;
        int slot = 2;
        for (int candidate = 0; candidate < TickCandidates && o <= hi + TickOvershoot * span;
             ++candidate, o += step) {
            if (o < lo || slot >= capacity) continue;
            if (axis == 0) {
                first[slot] = static_cast<int>((o - mapLow) * width / mapSpan + left);
                second[slot] = static_cast<int>(bottom);
            } else {
                first[slot] = static_cast<int>(left);
                second[slot] = static_cast<int>(bottom - (o - mapLow) * height / mapSpan);
            }
            placedX.push_back(first[slot]);
            placedText.push_back(FormatTickLabel(o, step));
            placedValue.push_back(o);
            first[1] = slot;
            ++slot;
        }
        // The Y labels stand one above the other, at least a font height apart.
        if (axis == 0) ThinXTickLabels(placedX, placedText, placedValue, step);
        for (size_t i = 0; i < placedText.size(); ++i) CopyLabel(labels.text[axis][i + 2], placedText[i]);
    }
}
