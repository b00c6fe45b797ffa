#include "tools/instrumental/nmr_plot.h"

#include <algorithm>
#include <cmath>

#include "core/text/number_text.h"
#include "tools/instrumental/nmr_workspace.h"

namespace {

// A coordinate as a whole pixel, truncated toward zero; values far off the plot (huge scale
// factors, infinite data) are held at a distance any drawing can take.
int Pixel(double v) {
    constexpr double Far = 32000;
    if (!(v > -Far)) return -static_cast<int>(Far);  // also NaN
    if (v > Far) return static_cast<int>(Far);
    return static_cast<int>(v);
}

// The points of a part shown: the slot's zoom, or all n points when both ends are 0.
void ShownRange(const NmrSlot& slot, int n, double& from, double& to) {
    from = slot.zoomFrom;
    to = slot.zoomTo;
    if (from == 0 && to == 0) to = n;
}

// The full value range of the unit over all points of a part of n points.
double UnitRange(const NmrSlot& slot, int unit, int n) {
    switch (unit) {
    case NmrAxisSeconds: return slot.aq;
    case NmrAxisPpm: return slot.frequency != 0 ? slot.sw / slot.frequency : 0;
    case NmrAxisHz: return slot.sw;
    case NmrAxisPoints: return n;
    default: return 0;
    }
}

// Ticks at every minor step inside the axis, values growing to the right (Seconds, Points) or
// to the left (Hz, PPM).
void LayoutTicks(NmrPartDrawing& d, const NmrSlot& slot, int unit, int n, double from, double to, double left,
                 double width) {
    const double range = UnitRange(slot, unit, n);
    const double shown = (to - from) * range / n;
    if (!(shown > 0) || !std::isfinite(shown) || !(width > 0)) return;
    int divisions = 5;
    const double step = NmrTickStep(shown, width, divisions);
    const bool rising = unit == NmrAxisSeconds || unit == NmrAxisPoints;
    double atLeft;
    if (rising) {
        atLeft = from * range / n;
    } else {
        const double offset = unit == NmrAxisHz ? slot.offset : slot.offset / slot.frequency;
        atLeft = (n / 2.0 - from) * range / n + offset;
    }
    const double atRight = rising ? atLeft + shown : atLeft - shown;
    const double low = std::min(atLeft, atRight), high = std::max(atLeft, atRight);
    const double minor = step / divisions;
    const double first = std::ceil(low / minor - 1e-9), last = std::floor(high / minor + 1e-9);
    // With 40 pixels a step there are a few hundred minor ticks at most; a range too wide even
    // for the largest step gets none rather than a tick on every pixel.
    if (!(last - first < 2000)) return;
    for (long k = static_cast<long>(first); k <= static_cast<long>(last); ++k) {
        NmrAxisTick tick;
        tick.major = k % divisions == 0;
        // A major tick's k is a whole number of divisions. NOLINTNEXTLINE(bugprone-integer-division)
        double value = tick.major ? static_cast<double>(k / divisions) * step : k * minor;
        if (value == 0) value = 0;  // no "-0"
        const double x = rising ? left + (value - atLeft) * width / shown : left + (atLeft - value) * width / shown;
        tick.x = Pixel(x);
        if (tick.major) {
            tick.label = FormatG(value);
            tick.labelX = Pixel(x - tick.label.size() * (28.0 / 13 + 0.5));
        }
        d.ticks.push_back(tick);
    }
}

}  // namespace

double NmrTickStep(double shown, double pixels, int& divisions) {
    double step = 0;
    for (int d = 1; d <= 29; ++d) {
        const double base = 0.0001 * std::pow(10.0, d / 3);
        if (d % 3 == 0) {
            step = base;
            divisions = 10;
        } else {
            step = ((d - 1) % 3 == 0 ? 2 : 5) * base;
            divisions = 5;
        }
        if (pixels * step / shown >= 40) break;
    }
    return step;
}

std::vector<NmrPartDrawing> LayoutNmrPlot(int axisUnit, bool withWindow) {
    std::vector<NmrPartDrawing> drawings;
    if (!NmrSlotProblem().empty()) return drawings;
    const NmrWorkspaceBlock& ws = NmrWorkspace;
    const NmrSlot& slot = ws.slots[ws.work];
    for (int part = 0; part < 2; ++part) {
        if (ws.dm != part && ws.dm != 2) continue;
        const std::vector<double>& values = part == 0 ? slot.real : slot.imag;
        const int n = std::min(part == 0 ? slot.si : slot.siIm, static_cast<int>(values.size()));
        double from, to;
        ShownRange(slot, n, from, to);
        if (n <= 0 || !(to > from)) continue;
        NmrPartDrawing d;
        d.part = part;
        const double left = slot.plotLeft[part] * NmrPlotWidth;
        const double width = (slot.plotRight[part] - slot.plotLeft[part]) * NmrPlotWidth;
        const double xs = width / (to - from);
        const double span = static_cast<double>(slot.partMax[part]) - slot.partMin[part];
        const double ys = span != 0 ? ws.scf[part][ws.dm] * NmrPlotHeight / span : 0;
        const int baseline = slot.baselineY[part][ws.dm];
        const double y0 = slot.tailMean[part] * ys + baseline;

        const int pivot = slot.piv >= 0 && slot.piv < n ? static_cast<int>(slot.piv) : -1;
        const int end = std::min(Pixel(to), n);
        for (int p = std::max(Pixel(from), 0); p < end; ++p) {
            const NmrPixel at{Pixel((p - from) * xs + left), Pixel(y0 - values[p] * ys)};
            d.curve.push_back(at);
            if (p == pivot) {
                d.pivotShown = true;
                d.pivot = at;
            }
        }
        // The window's curve point j stands for the point j * n / 256 of the data.
        for (int j = 0; withWindow && j < NmrWindowCurvePoints; ++j) {
            const long q = static_cast<long>(static_cast<double>(j) * n / NmrWindowCurvePoints);
            if (q < from || q > to) continue;
            const NmrPixel at{Pixel((q - from) * xs + left), Pixel(y0 - ws.windowCurve[part][j] * ys)};
            if (d.window.empty() || at.y > 0) d.window.push_back(at);
        }
        d.axisY = Pixel(y0 + baseline / 12);  // NOLINT(bugprone-integer-division): whole rows
        d.axisLeft = Pixel(left);
        d.axisRight = Pixel(left + width);
        LayoutTicks(d, slot, axisUnit, n, from, to, left, width);
        drawings.push_back(std::move(d));
    }
    return drawings;
}

double NmrPointAtX(int x) {
    const NmrSlot& slot = NmrWorkspace.current();
    double from, to;
    ShownRange(slot, slot.si, from, to);
    const double left = slot.plotLeft[0] * NmrPlotWidth;
    const double width = (slot.plotRight[0] - slot.plotLeft[0]) * NmrPlotWidth;
    double v = (to - from) * (x - left) / width + from;
    if (v < 0) v = 0;
    if (v > slot.si && slot.si > 0) v = slot.si - 1;
    return v;
}

bool ZoomNmrToPixels(int fromX, int toX) {
    NmrSlot& slot = NmrWorkspace.current();
    double from, to;
    ShownRange(slot, slot.si, from, to);
    if (slot.si <= 0 || !(to > from)) return false;
    const double left = slot.plotLeft[0] * NmrPlotWidth;
    const double xs = (slot.plotRight[0] - slot.plotLeft[0]) * NmrPlotWidth / (to - from);
    const double newFrom = std::max((fromX - left) / xs + from, 0.0);
    const double newTo = std::min((toX - left) / xs + from, static_cast<double>(slot.si));
    if (!(newTo - newFrom >= 1)) return false;
    slot.zoomFrom = newFrom;
    slot.zoomTo = newTo;
    return true;
}
