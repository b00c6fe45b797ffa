#include "platform/units.h"

#include <cstdint>

namespace plat {

int mulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    std::int64_t p = std::int64_t(a) * b;
    bool negative = (p < 0) != (c < 0);
    std::int64_t ap = p < 0 ? -p : p;
    std::int64_t ac = c < 0 ? -std::int64_t(c) : c;
    std::int64_t q = (ap + ac / 2) / ac;
    return int(negative ? -q : q);
}

int dluToPixelsX(int units) { return mulDiv(units, DluPixelsX, 4); }
int dluToPixelsY(int units) { return mulDiv(units, DluPixelsY, 8); }

Rect dluRectToPixels(int x, int y, int w, int h) {
    return Rect{dluToPixelsX(x), dluToPixelsY(y), dluToPixelsX(x + w), dluToPixelsY(y + h)};
}

} // namespace plat
