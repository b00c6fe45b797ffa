// Dialog units to pixels (units.h). Uses nothing of the layer.
#include "platform/windows/units.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace plat {

int mulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    std::int64_t p = std::int64_t(a) * b;
    bool negative = (p < 0) != (c < 0);
    std::int64_t ap = p < 0 ? -p : p;
    std::int64_t ac = c < 0 ? -std::int64_t(c) : c;
    // Rounds the magnitude and then applies the sign, so halves go away from zero: 14 / 4 gives
    // (14 + 2) / 4 = 4, and -14 / 4 gives -4.
    std::int64_t q = (ap + ac / 2) / ac;
    return int(negative ? -q : q);
}

// For example, 2 units give 2 * 7 / 4 = 3.5 pixels, rounded to 4.
int dluToPixelsX(int units) { return mulDiv(units, DluPixelsX, 4); }
int dluToPixelsY(int units) { return mulDiv(units, DluPixelsY, 8); }

double textScaleFor(double desktopFontPoints) {
    if (!(desktopFontPoints > NormalDesktopFontPoints)) return 1;  // also an unknown size (NaN)
    // For example, a 16 pt font gives 16 / 11 * 4 ≈ 5.82, rounded to 6 quarters, so a scale of
    // 1.5.
    const double quarters = std::round(desktopFontPoints / NormalDesktopFontPoints * 4);
    return std::clamp(quarters / 4, 1.0, MaxTextScale);
}

Rect dluRectToPixels(int x, int y, int w, int h) {
    // Converts the right and bottom edges from x + w and y + h, not from the width and height.
    return Rect{dluToPixelsX(x), dluToPixelsY(y), dluToPixelsX(x + w), dluToPixelsY(y + h)};
}

} // namespace plat
