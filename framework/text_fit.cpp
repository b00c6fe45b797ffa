/*
 * Makes Times New Roman fonts and measures text in them; TimesFontWithin measures the text at the
 * asked height and, when it overruns the room, scales the height down and then steps it back until
 * it fits. Each measurement uses a fresh context whose selections the guard restores.
 */
#include "framework/text_fit.h"

#include <algorithm>

plat::Font* TimesFont(int height, int escapement) {
    plat::FontSpec spec;
    spec.height = height;
    spec.escapement = escapement;
    spec.orientation = escapement;
    spec.weight = 400;
    spec.face = "Times New Roman";
    return plat::createFont(spec);
}

plat::Size TimesTextSize(std::string_view text, int height) {
    const plat::Owned<plat::Font> font(TimesFont(height));
    plat::DrawContext dc;
    plat::DrawStateGuard state(dc);
    dc.select(font.get());
    return dc.textExtent(text);
}

plat::Font* TimesFontWithin(std::string_view text, int height, int escapement, int room) {
    int fitted = height;
    if (room > 0) {
        const int length = TimesTextSize(text, height).cx;
        // E.g. height 40 measuring 500 pixels in a room of 400 starts at 32, then drops one pixel
        // at a time while the text is still too long.
        if (length > room) {
            // A font's lengths grow nearly in proportion to its height; the pixels a smaller
            // font rounds to are measured again.
            fitted = std::max(1, static_cast<int>(height * static_cast<double>(room) / length));
            while (fitted > 1 && TimesTextSize(text, fitted).cx > room) --fitted;
        }
    }
    return TimesFont(fitted, escapement);
}
