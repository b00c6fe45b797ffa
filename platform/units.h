// Dialog units: the one place that fixes the scale of every dialog template. A "Helv" 8
// template maps 4 x 8 dialog units to 7 x 13 pixels; each control edge is mapped on its own,
// so neighbouring controls keep their shared edges.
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
// Multiply then divide with a 64-bit intermediate, rounded to nearest, halves away from zero;
// -1 when the divisor is 0.
int mulDiv(int a, int b, int c);

} // namespace plat
