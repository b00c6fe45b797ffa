// Draws a ternary diagram's drawing list on a drawing context: the one routine behind the
// window, the clipboard picture and the printed page.
#pragma once
#include "tools/ternary/ternary_geometry.h"

#include <vector>

#include "platform/types.h"

namespace plat {
class DrawContext;
}

// Walks the list in order: lines and polylines with solid pens of their widths, rectangles and
// ellipses outlined (and filled white where marked), texts in "Times New Roman" of their
// heights and escapements; black, or blue where marked. On a page (its printable size in device
// pixels given) every text that would pass the page's edge is drawn as much smaller as it needs
// to end inside it, and a turned (side) text also to keep off the corner texts and the text under
// the base. The context's state is put back afterwards.
void DrawTernaryDrawing(plat::DrawContext& dc, const std::vector<TernaryPrimitive>& drawing, plat::Size page = {});

// The box an unrotated text of the list covers where it is drawn: from its top-left point, as
// wide as the text and as high as its font's ascent and descent.
plat::Rect TernaryTextBox(const TernaryPrimitive& text);
