// Where the curve fit and function plot lands: the frame and the text places in dialog pixels,
// the areas the dialog repaints, and the devices (window, clipboard image, printer page) with
// the mapping from dialog pixels onto each. Plain arithmetic; the drawing uses it on every device.
#pragma once
#include <string>

#include "tools/plot/plot_data.h"

// The frame: left 80, bottom 390, width 340, height 200 (x 80 to 420, y 190 to 390).
constexpr PlotGeometry FuncPlotGeometry = {80, 390, 340, 200};

// Font heights of the tick labels, the axis texts and the title.
constexpr int TickLabelFontHeight = 16;
constexpr int AxisTextFontHeight = 20;
constexpr int TitleFontHeight = 34;

// The title's top (trunc(190 - 34 * 1.3)) and the X-axis text's top (24 below the frame).
constexpr int PlotTitleTop = 145;
constexpr int PlotXAxisTextTop = 414;
// The Y-axis text stands this far left of the leftmost Y tick label.
constexpr int YAxisTextOffset = 28;

// The part of the dialog the plot is drawn in: left 0, top 143, right 510, bottom 438.
struct PlotRect {
    int left, top, right, bottom;
};
constexpr PlotRect PlotArea = {0, 143, 510, 438};

// The blanks a text begins with; each moves the text 10 pixels right (the Y-axis text: up).
int LeadingBlanks(const std::string& text);

// The left x of a tick label of the X axis (x and y: the tick's point; top y + 5) and of the Y
// axis (top y - 8): the label is placed by its length, a '.' or '-' in it moving it right.
int XTickLabelLeft(int x, const std::string& label);
int YTickLabelLeft(int x, const std::string& label);
// The width in pixels a tick label takes in its font (Times New Roman, cell height 16), from
// the widths of its characters, rounded up.
int TickLabelWidth(const std::string& label);

// The left x of the Y tick labels' strip: the frame's left, lowered to the leftmost Y label.
int YTickLabelStripLeft(const AxisTickTable& ticks, const AxisTickLabels& labels);

// The places of the three texts: the title's and the X-axis text's left x, and the Y-axis
// text's x and y (it reads upwards from y) with the strip's left x as above.
int TitleLeft(const std::string& title);
int XAxisTextLeft(const std::string& text);
int YAxisTextX(int stripLeft);
int YAxisTextY(const std::string& text);

// The strips repainted when a text changes: the title (with the Y-axis text beside it), the
// X-axis text and the Y-axis text.
PlotRect TitleStrip();
PlotRect XAxisTextStrip();
PlotRect YAxisTextStrip(int stripLeft);

// A device the plot is drawn on: x' = trunc(x * scaleX + offsetX), y' = trunc(y * scaleY +
// offsetY) for a point of dialog pixels; pen widths and the data points' circles scale with the
// larger scale, fonts with scaleY.
struct PlotDevice {
    double scaleX = 1.0, scaleY = 1.0;
    double offsetX = 0.0, offsetY = 0.0;
    // The printer: both curves black, and the plot drawn only when a data point was stored or f(x)
    // was sampled without an error.
    bool printer = false;
    // A page's printable width in device pixels, which its texts keep inside (0: none).
    int pageWidth = 0;
};

// The window: the dialog's own pixels.
PlotDevice ScreenPlotDevice();
// The clipboard image: 3.4 times larger, the title's top 6 pixels below the image's top.
constexpr int ClipboardImageWidth = 1700;
constexpr int ClipboardImageHeight = 1000;
PlotDevice ClipboardPlotDevice();
// A printer page of horzRes x vertRes pixels (its printable area): the plot's width of 480
// pixels across the page, or where the page is too low for that, its PrintedPlotHeight pixels
// (the title's top to the plot area's bottom) down the page; the title's top near the page's
// top; Y scaled by the ratio of the resolutions.
constexpr int PrintedPlotHeight = PlotArea.bottom - (PlotTitleTop - 2);
PlotDevice PrinterPlotDevice(int horzRes, int vertRes, int logPixelsX, int logPixelsY);

int MapX(const PlotDevice& device, double x);
int MapY(const PlotDevice& device, double y);
// A pen's width on the device: at least one pixel for every width above 0.
int ScaledPenWidth(const PlotDevice& device, int width);
// A font's height on the device.
int ScaledFontHeight(const PlotDevice& device, int height);
