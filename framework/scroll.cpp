/*
 * Scrolls all of a window's child controls together. The children's extent and the current
 * positions give the scroll range. ComputeScroll turns one scroll code into new positions clamped
 * to that range. ScrollDialogContents collects the live window state, moves the children by the
 * difference and writes the new positions back. The caller keeps the positions between messages
 * and passes them in by reference.
 */
#include "framework/scroll.h"

#include "platform/windows/units.h"

#include <algorithm>

plat::Point GetChildrenExtent(plat::Window& window) {
    plat::Point extent;
    for (plat::Window* child : window.children()) {
        plat::Rect r = child->rect();
        extent.x = std::max(extent.x, r.right);
        extent.y = std::max(extent.y, r.bottom);
    }
    return extent;
}

plat::Point ComputeScrollRange(plat::Window& window, int positionX, int positionY, int marginX, int marginY) {
    plat::Point e = GetChildrenExtent(window);
    plat::Rect client = window.clientRect();
    // The children's edges are already shifted by the current scroll, so the position is added
    // back. Example: child bottom 500, positionY 100, margin 10, client height 400 gives a range
    // of 500 + 100 + 10 - 400 = 210.
    return plat::Point{std::max(0, e.x + positionX + marginX - client.width()),
                       std::max(0, e.y + positionY + marginY - client.height())};
}

int LineStepPixels(int units, int baseUnit, bool horizontal) {
    // The product is widened to long long so that a large step times the base unit cannot overflow
    // int before the division.
    long long p = static_cast<long long>(units) * baseUnit;
    // Example: 3 units with a horizontal base of 8 give 3 × 8 / 4 = 6 pixels; -3 units with a
    // vertical base of 16 give -6.
    return int(p / (horizontal ? 4 : 8)); // C++ division rounds towards zero, keeping the sign
}

ScrollResult ComputeScroll(const ScrollInput& in, int positionX, int positionY) {
    ScrollResult out;
    out.positionX = positionX;
    out.positionY = positionY;
    const bool horizontal = in.message == ScrollMessage::Horizontal;
    // Messages from neither scroll bar leave the positions as they are, with moved false.
    if (in.message == ScrollMessage::Other) return out;
    const int lineStep = horizontal ? in.hLineStep : in.vLineStep;
    const int pagePercent = horizontal ? in.hPagePercent : in.vPagePercent;
    const int clientSize = horizontal ? in.client.cx : in.client.cy;
    const int range = horizontal ? in.range.x : in.range.y;
    const int position = horizontal ? positionX : positionY;
    int move = 0;
    bool inUnits = false;
    switch (in.code) {
    case ScrollLineUp: move = -lineStep; inUnits = true; break;
    case ScrollLineDown: move = lineStep; inUnits = true; break;
    // A page is a percentage of the client size: 50 percent of a 400-pixel client moves 200
    // pixels. A percent of 0 disables paging.
    case ScrollPageUp: if (pagePercent != 0) move = -plat::mulDiv(clientSize, pagePercent, 100); break;
    case ScrollPageDown: if (pagePercent != 0) move = plat::mulDiv(clientSize, pagePercent, 100); break;
    // The thumb is a percent of the range, and the move is the distance from the current position.
    // Example: thumb 50, range 210 gives target 105; from position 20 the move is 85.
    case ScrollThumbPosition: move = plat::mulDiv(in.thumb, range, 100) - position; break;
    case ScrollTop: move = -position; break;
    case ScrollBottom: move = range - position; break;
    default: break;
    }
    // The zero check comes before the unit conversion, so codes without a move (thumb track, end)
    // return with both bar values still -1.
    if (move == 0) return out;
    // Only line steps are in dialog units. A step that converts to 0 pixels ends at the
    // unchanged-position check below.
    if (inUnits) move = LineStepPixels(move, horizontal ? in.baseUnits.cx : in.baseUnits.cy, horizontal);
    int dx = horizontal ? move : 0;
    int dy = horizontal ? 0 : move;
    // Both axes are clamped, not only the one being scrolled, so the other position is also pulled
    // back into [0, range].
    out.positionX = std::max(0, std::min(positionX + dx, in.range.x));
    out.positionY = std::max(0, std::min(positionY + dy, in.range.y));
    if (out.positionX == positionX && out.positionY == positionY) return out;
    out.moved = true;
    // A bar percentage is computed only for an axis with a nonzero range. Example: position 105 of
    // 210 gives 50.
    if (in.range.x != 0) out.barX = plat::mulDiv(out.positionX, 100, in.range.x);
    if (in.range.y != 0) out.barY = plat::mulDiv(out.positionY, 100, in.range.y);
    return out;
}

int ScrollDialogContents(plat::Window& window, ScrollMessage message, int code, int thumb, int vLineStep,
                         int hLineStep, int vPagePercent, int hPagePercent, int marginX, int marginY,
                         bool update, int& positionX, int& positionY, int* barX, int* barY) {
    ScrollInput in;
    in.message = message;
    in.code = code;
    in.thumb = thumb;
    in.vLineStep = vLineStep;
    in.hLineStep = hLineStep;
    in.vPagePercent = vPagePercent;
    in.hPagePercent = hPagePercent;
    plat::Rect client = window.clientRect();
    in.client = plat::Size{client.width(), client.height()};
    // The range is computed from the positions before the move, since the children's edges still
    // reflect them.
    in.range = ComputeScrollRange(window, positionX, positionY, marginX, marginY);
    in.baseUnits = plat::dialogBaseUnits();
    ScrollResult r = ComputeScroll(in, positionX, positionY);
    if (!r.moved) return 1;
    // The children move opposite to the position: position 20 to 105 scrolls the contents up by 85
    // pixels.
    window.scroll(-(r.positionX - positionX), -(r.positionY - positionY));
    positionX = r.positionX;
    positionY = r.positionY;
    // A bar is written only when ComputeScroll computed its percentage; -1 means that axis had no
    // range.
    if (barX && r.barX >= 0) *barX = r.barX;
    if (barY && r.barY >= 0) *barY = r.barY;
    if (update) window.invalidate();
    // Answers 1 whether or not anything moved.
    return 1;
}
