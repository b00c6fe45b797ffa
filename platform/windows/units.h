// Dialog units: the one place that fixes the scale of every dialog template. A "Helv" 8
// template maps 4 x 8 dialog units to 7 x 13 pixels; each control edge is mapped on its own,
// so neighbouring controls keep their shared edges.
//
// Pixels here are logical pixels: the whole program (controls, fonts, the tools' drawings in
// fixed pixel coordinates, pictures) is drawn at Qt's device pixel ratio, so everything grows
// together and stays lined up. The desktop's DPI (Xft.dpi) and QT_SCALE_FACTOR reach that ratio
// through Qt itself; the desktop's font size reaches it through `textScaleFor`, which the
// application applies as it starts (app.cpp; 144 dpi gives 1.5). No code of the tools knows of
// the scale. At every desktop's default font the ratio is exactly what Qt gives, 1 on a usual
// screen, and the program is pixel for pixel as drawn (the manual's pictures are compared with
// the windows so). A change of the font while the program runs takes effect at the next start.
// Part of windows/; uses types.h only. Include it to turn template units into pixels.
#pragma once
#include "platform/types.h"

namespace plat {

constexpr int DluPixelsX = 7;  // pixels per 4 horizontal dialog units
constexpr int DluPixelsY = 13; // pixels per 8 vertical dialog units

// The dialog base units in pixels (width per 4, height per 8 dialog units): 7 x 13.
constexpr Size dialogBaseUnits() { return Size{DluPixelsX, DluPixelsY}; }
// Horizontal / vertical dialog units to pixels, rounded to nearest, halves away from zero.
int dluToPixelsX(int units);
int dluToPixelsY(int units);
// A template rectangle (x, y, w, h in dialog units) in pixels, edge by edge.
Rect dluRectToPixels(int x, int y, int w, int h);
// The desktops' own text sizes (Qt's 9 pt, KDE's 10 pt, GNOME's 11 pt) are the size the dialogs
// were drawn for: a desktop font up to this many points leaves them exactly as drawn.
constexpr double NormalDesktopFontPoints = 11;
// The largest scale a desktop font gives (a 33 pt font): the main window still fits a screen.
constexpr double MaxTextScale = 3;
// The scale a desktop font of this size (points; 0 or less: unknown) gives the program: 1 up to
// NormalDesktopFontPoints, above it the size over that, to the nearest quarter (so a logical pixel
// covers whole device pixels every four pixels), at most MaxTextScale.
double textScaleFor(double desktopFontPoints);
// Multiply then divide with a 64-bit intermediate, rounded to nearest, halves away from zero;
// -1 when the divisor is 0.
int mulDiv(int a, int b, int c);

} // namespace plat
