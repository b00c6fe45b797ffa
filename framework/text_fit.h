// Texts drawn in "Times New Roman" by the tools that draw pictures, and the fitting of a text
// into the room a page leaves it: drawn smaller instead of being cut at the page's edge.
#pragma once
#include "platform/drawing/gdi.h"

#include <string_view>

// "Times New Roman" of a cell height in device pixels, turned by escapement tenths of a degree.
plat::Font* TimesFont(int height, int escapement = 0);

// The font a text is drawn in: Times of the height, or where the text would be longer than room
// device pixels (room > 0), as much smaller as it needs to fit (at least one pixel high).
plat::Font* TimesFontWithin(std::string_view text, int height, int escapement, int room);

// The size in device pixels of a text's cell in an unturned Times of the height: its length and
// its font's ascent and descent.
plat::Size TimesTextSize(std::string_view text, int height);
