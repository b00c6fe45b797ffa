#include "tools/plot/plot_layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int BlankShift = 10;

// The shift of a label holding a '.' (dot) and a '-' (minus).
int LabelShift(const std::string& label, int dot, int minus) {
    int d = 0;
    if (label.find('.') != std::string::npos) d += dot;
    if (label.find('-') != std::string::npos) d += minus;
    return d;
}

int Length(const std::string& s) { return static_cast<int>(s.size()); }

int Truncate(double v) {
    // Far outside any device: kept inside the int range.
    return static_cast<int>(std::clamp(v, -1.0e9, 1.0e9));
}

}  // namespace

int LeadingBlanks(const std::string& text) {
    return static_cast<int>(std::find_if(text.begin(), text.end(), [](char c) { return c != ' '; }) - text.begin());
}

int XTickLabelLeft(int x, const std::string& label) {
    const int h = TickLabelFontHeight;
    return x - Length(label) * h / 4 + LabelShift(label, h / 6, h / 6);
}

int YTickLabelLeft(int x, const std::string& label) {
    const int h = TickLabelFontHeight;
    return x - Length(label) * h / 2 - 5 + LabelShift(label, h / 4, h / 6);
}

int TickLabelWidth(const std::string& label) {
    // Advance widths in ems of the face's characters a label holds; the em is the cell height
    // over 1.107 (ascent and descent of the face).
    double ems = 0.0;
    for (char c : label) {
        switch (c) {
        case '.': ems += 0.25; break;
        case '-': ems += 0.333; break;
        case '+': ems += 0.564; break;
        case 'E': ems += 0.611; break;
        default: ems += 0.5; break;
        }
    }
    return static_cast<int>(std::ceil(ems * TickLabelFontHeight / 1.107));
}

int YTickLabelStripLeft(const AxisTickTable& ticks, const AxisTickLabels& labels) {
    int left = FuncPlotGeometry[FrameLeft];
    for (int k = 2; k <= ticks.rows[2][1] && k < AxisTickCapacity; ++k)
        left = std::min(left, YTickLabelLeft(ticks.rows[2][k], labels.text[1][k]));
    return left;
}

int TitleLeft(const std::string& title) { return 1 + BlankShift * LeadingBlanks(title); }

int XAxisTextLeft(const std::string& text) { return FuncPlotGeometry[FrameLeft] + BlankShift * LeadingBlanks(text); }

int YAxisTextX(int stripLeft) {
    const int x = stripLeft - YAxisTextOffset;
    return x > 0 ? x : 1;
}

int YAxisTextY(const std::string& text) { return FuncPlotGeometry[FrameBottom] - BlankShift * LeadingBlanks(text); }

PlotRect TitleStrip() { return {0, PlotTitleTop, PlotArea.right, PlotTitleTop + TitleFontHeight}; }

PlotRect XAxisTextStrip() {
    return {FuncPlotGeometry[FrameLeft], PlotXAxisTextTop, PlotArea.right, PlotXAxisTextTop + AxisTextFontHeight};
}

PlotRect YAxisTextStrip(int stripLeft) {
    const int x = YAxisTextX(stripLeft);
    return {x, PlotArea.top, x + AxisTextFontHeight, FuncPlotGeometry[FrameBottom]};
}

PlotDevice ScreenPlotDevice() { return {}; }

PlotDevice ClipboardPlotDevice() {
    PlotDevice d;
    d.scaleX = d.scaleY = 3.4;
    d.offsetY = -(PlotTitleTop * 3.4 - 6);  // -487
    return d;
}

PlotDevice PrinterPlotDevice(int horzRes, int vertRes, int logPixelsX, int logPixelsY) {
    PlotDevice d;
    d.printer = true;
    const double aspect = logPixelsX > 0 && logPixelsY > 0 ? double(logPixelsY) / logPixelsX : 1.0;
    // The page's width takes 480 dialog pixels, unless the picture's height would then pass the
    // page's (a wide page, as in landscape): then its height takes the picture.
    d.scaleX = std::min(horzRes / 480.0, vertRes / (PrintedPlotHeight * aspect));
    d.scaleY = d.scaleX * aspect;
    d.pageWidth = horzRes;
    d.offsetX = d.scaleX / 2;
    d.offsetY = (2 - PlotTitleTop) * d.scaleY + d.scaleY / 2;
    return d;
}

int MapX(const PlotDevice& device, double x) { return Truncate(x * device.scaleX + device.offsetX); }

int MapY(const PlotDevice& device, double y) { return Truncate(y * device.scaleY + device.offsetY); }

int ScaledPenWidth(const PlotDevice& device, int width) {
    if (width <= 0) return 0;
    return std::max(1, Truncate(width * std::max(device.scaleX, device.scaleY)));
}

int ScaledFontHeight(const PlotDevice& device, int height) { return Truncate(height * device.scaleY); }
