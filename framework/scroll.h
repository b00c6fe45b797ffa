// Scrolling the whole contents of a framework window (all child controls together): the
// children's extent, the scroll range, and the engine that turns a scroll code into a move.
#pragma once
#include "platform/types.h"
#include "platform/windows/window.h"

// Which scroll bar a scroll message comes from.
enum class ScrollMessage { Horizontal, Vertical, Other };

// Scroll codes.
enum ScrollCode {
    ScrollLineUp = 0, ScrollLineDown = 1, ScrollPageUp = 2, ScrollPageDown = 3, ScrollThumbPosition = 4,
    ScrollThumbTrack = 5, ScrollTop = 6, ScrollBottom = 7, ScrollEnd = 8,
};

// The largest right and bottom edge of the window's children in its client coordinates, hidden
// ones included; (0, 0) without children or positive edges.
plat::Point GetChildrenExtent(plat::Window& window);
// How far the contents can scroll per direction (never below 0), from the extent, the current
// positions and the margins.
plat::Point ComputeScrollRange(plat::Window& window, int positionX, int positionY, int marginX, int marginY);

// Everything the move of one scroll message depends on.
struct ScrollInput {
    ScrollMessage message = ScrollMessage::Other;
    int code = ScrollEnd;
    int thumb = 0;           // thumb position, percent of the range
    int vLineStep = 0;       // dialog units
    int hLineStep = 0;       // dialog units
    int vPagePercent = 0;    // of the client height
    int hPagePercent = 0;    // of the client width
    plat::Size client;       // client size, pixels
    plat::Point range;       // scroll range, pixels
    plat::Size baseUnits;    // the system's dialog base units (width per 4, height per 8 units)
};

// The result: new positions, and the bar positions (percent; -1: bar left alone).
struct ScrollResult {
    int positionX = 0;
    int positionY = 0;
    int barX = -1;
    int barY = -1;
    bool moved = false;
};

// A line step in dialog units as pixels: units x base / 4 (horizontal) or / 8 (vertical),
// rounded towards zero with the step's sign.
int LineStepPixels(int units, int baseUnit, bool horizontal);
// The new positions for one scroll message from the current ones, clamped to [0, range].
ScrollResult ComputeScroll(const ScrollInput& in, int positionX, int positionY);

// Applies one scroll message to the window: moves the children by the clamped step and updates
// the positions; barX / barY (when given) receive the bar percentages. Answers 1.
int ScrollDialogContents(plat::Window& window, ScrollMessage message, int code, int thumb, int vLineStep,
                         int hLineStep, int vPagePercent, int hPagePercent, int marginX, int marginY,
                         bool update, int& positionX, int& positionY, int* barX = nullptr, int* barY = nullptr);
