// The ternary plot's geometry and its drawing as a list of primitives.
//
// Everything is placed in fixed logical units and brought to a device by constant scales;
// nothing is fitted to the window or the paper. BuildTernaryDrawing computes, for one device
// (screen, clipboard bitmap or printer page), every line, box, ellipse and text of the diagram
// in device pixels, in drawing order; a drawing routine only walks the list:
//   Line       from (x1, y1) to (x2, y2), solid pen of width `pen`;
//   Polyline   through `points`, solid pen of width `pen`;
//   Rectangle, Ellipse   in the box (x1, y1)-(x2, y2): outline with the pen, filled white
//              where `filled` is set;
//   Text       top-left corner at (x1, y1), "Times New Roman" of height `fontHeight`, rotated
//              by `escapement` tenths of a degree, on an opaque white or a transparent ground.
// Colour is black, or blue (0, 0, 255) where `blue` is set.
#pragma once
#include <string>
#include <vector>

#include "settings/settings.h"
#include "tools/ternary/plot_spline.h"
#include "tools/ternary/ternary_data.h"

// The diagram's constant placement values.
namespace TernaryPlotGeometry {
constexpr float ScreenScale = 0.135f;  // sx, sy and sf of the screen
constexpr float CentreX = 11700, CentreY = 10800, HalfSide = 6800;  // logical units
constexpr float SplineStroke = 0.8f, TriangleStroke = 1.0f, GridStroke = 0.3f,
                LegendFrameStroke = 0.5f;  // printer line weights
constexpr int SplineBoxHalf = 30;          // times sx and sy: the box around a spline point
constexpr int SplineNumberFont = 12, AxisNumberFont = 14, TextFont = 20;
constexpr int LabelFont = 110, SmallLabelFont = 90, BigLabelFont = 150;
constexpr float SymbolHalf = 30.0f;  // times the symbol unit
constexpr int LegendX = 900, LegendTop = 3100, LegendFirstRow = 3900, LegendRowStep = 800,
              LegendFrameWidth = 6400;
constexpr std::size_t SideTextCut = 54, CornerTextCut = 20;
}  // namespace TernaryPlotGeometry

// What one diagram shows. The side texts are: 0 falling along the right side, 1 under the
// base, 2 rising along the left side; the corner texts: 0 apex (A), 1 right base (B), 2 left
// base (C).
struct TernaryDiagram {
    TernaryDataSet sets[TernaryDataSetCount];
    PlotSpline splines[PlotSplineCount];
    std::string sideTexts[3];
    std::string cornerTexts[3];
};

struct TernaryLogicalPoint {
    double x = 0;
    double y = 0;
};

// Logical position of a composition: x = 4900 + 136 B + 68 A, y = 17600 - 136 A.
TernaryLogicalPoint TernaryPointPosition(float a, float b);

// A device's scales, pens, fonts and the way its filled symbols are stroked.
struct TernaryDevice {
    float sx = TernaryPlotGeometry::ScreenScale;  // device factor in x: sx * sx
    float sy = TernaryPlotGeometry::ScreenScale;  // device factor in y: sy * sy
    float sf = TernaryPlotGeometry::ScreenScale;  // font scale: font ratio sy / sf
    double scaleX = 1, scaleY = 1;  // a page's multipliers applied after the scales
    double shiftY = 0;              // subtracted from every y, in device pixels
    bool editingAids = false;       // spline point boxes and numbers
    int trianglePen = 2, splinePen = 2, gridPen = 1, tickPen = 1;
    int legendSymbolPen = 1, legendFramePen = 1, pointSymbolPen = 1;
    int numberFont = 14, textFont = 20, sideTextFont = 20;
    int labelFont = 14, bigFont = 20, smallFont = 12, splineNumberFont = 12;
    int sideEscapement = 630;      // tenths of a degree
    bool opaqueNumbers = false;    // axis numbers on the device's white ground
    double splineFloorSlack = 1;   // a spline end may lie this far below the base
    // Filled symbols: vertical offsets times aspect; loop steps of the circle's ellipses, of
    // the rows of every filled shape, of the plus and of the ring.
    double aspect = 1, circleStep = 1, rowStep = 1, plusStep = 0.1, ringStep = 0.1;
    double legendTriangleInset = 0.05;  // times the box width
    bool ringRectangles = true;
    // Rectangles and ellipses filled white. A page strokes its symbols' rings only: a page is
    // shown at any resolution, and below its own the white insides of the concentric strokes
    // would wipe out the strokes before them.
    bool fillShapes = true;
    // A page's printable width and height in device pixels, which its texts keep inside (drawn
    // smaller where they would pass it); 0: none.
    int pageWidth = 0, pageHeight = 0;
};

// The dialog's drawing: screen scales, editing aids, pens of 1 and 2 pixels.
TernaryDevice ScreenTernaryDevice();
// The clipboard bitmap of 1700 x 1300 pixels: scales 0.27, 0.27, 0.14175, shifted up by
// 0.8 times the legend's top, thicker pens, finer symbol fills.
TernaryDevice ClipboardTernaryDevice();
// A printer page of the given printable width and height in pixels and resolution: X = width /
// 480 (the real ratio), or where the page is too low for that (across), the one that brings the
// diagram's PrintedTernaryHeight down the page; Y = X * (dpi y / dpi x) * 0.88. A line of weight
// w is n = trunc(X w) strokes wide (at least one): triangle and splines 2n - 1 pixels (stroked to
// both sides), grid, ticks and legend frame n pixels.
// The diagram's height on a page in units of Y: from its top (the shift) to the bottom of the
// text under the base.
constexpr double PrintedTernaryHeight = 327.0;
TernaryDevice PrinterTernaryDevice(int pageWidthPixels, int pageHeightPixels, int dpiX, int dpiY);

// The triangle's corners on a device, in device pixels (not truncated).
struct TernaryCorners {
    double apexX = 0, apexY = 0, leftX = 0, leftY = 0, rightX = 0, rightY = 0;
};
TernaryCorners TernaryDeviceCorners(const TernaryDevice& device);

// The lines of the grid (constant A, B and C at 10 % steps) and of the direction ticks, nine
// of each kind, in logical units.
struct TernaryLogicalLine {
    TernaryLogicalPoint from, to;
};
std::vector<TernaryLogicalLine> TernaryGridLines();
std::vector<TernaryLogicalLine> TernaryTickLines();

enum class TernaryShape { Line, Polyline, Rectangle, Ellipse, Text };

struct TernaryPixel {
    int x = 0;
    int y = 0;
};

struct TernaryPrimitive {
    TernaryShape shape = TernaryShape::Line;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::vector<TernaryPixel> points;  // Polyline only
    int pen = 1;
    bool blue = false;
    bool filled = true;  // Rectangle and Ellipse only
    std::string text;  // Text only
    int fontHeight = 0;
    int escapement = 0;
    bool opaque = false;
    bool keptClear = false;  // a corner text or the text under the base: the side texts keep off it
};

// The whole diagram on the device, in drawing order: spline boxes and numbers (when the device
// has editing aids), triangle, spline curves (only the pieces inside the triangle), grid and
// ticks by the grid/direction state, axis numbers, corner and side texts (cut to 20 and 54
// characters), legend (not when symbols or the legend are hidden), point symbols, labels (normal,
// big, small). The data sets must have been parsed (ParseTernaryDataSets); points out of range
// are skipped. Coordinates are truncated toward zero.
std::vector<TernaryPrimitive> BuildTernaryDrawing(const TernaryDiagram& diagram,
                                                  const TernaryPlotSettingsValues& options,
                                                  const TernaryDevice& device, int languageCode);

// A box in device pixels.
struct TernaryBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};
// The largest share (at most 1) of a text's size at which its box (width x height at full size,
// its top-left corner at (x, y), turned by escapement tenths of a degree about that corner as
// the text is) lies inside the page and clear of every obstacle; the box shrinks toward its
// corner. 0 when the corner itself lies outside the page or in an obstacle.
double TernaryTextShare(double x, double y, double width, double height, int escapement, const TernaryBox& page,
                        const std::vector<TernaryBox>& obstacles);
// Where a text is drawn largest by TernaryTextShare when it may also start further along its own
// line (up to half its full length): its corner and share. The nearest such start wins.
struct TernaryTextPlace {
    double x = 0, y = 0, share = 0;
};
TernaryTextPlace TernaryTextFit(double x, double y, double width, double height, int escapement, const TernaryBox& page,
                                const std::vector<TernaryBox>& obstacles);

// Spline editing with the mouse, in the dialog's client pixels (screen scales).
// Inside the triangle or on its edges.
bool InsideTernaryTriangleOnScreen(double x, double y);
// The first spline point (splines 0 to 9, each from its first point) whose box of 4.05 pixels
// around it holds (x, y), edges included; false when none does.
bool FindSplinePointOnScreen(const PlotSpline splines[PlotSplineCount], double x, double y,
                             int& spline, int& point);
// The logical point under a pixel: trunc(x / k), trunc(y / k).
PlotSplinePoint LogicalFromScreen(double x, double y);
// A spline point's position in pixels (not truncated).
void ScreenPositionOf(const PlotSplinePoint& point, double& x, double& y);

// The grid/direction state after the Grid check (0 <-> 1, 2 <-> 3) or the Direction check
// (0 <-> 3, 1 <-> 2).
int ToggleTernaryGrid(int state);
int ToggleTernaryDirection(int state);
