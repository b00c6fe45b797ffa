/*
 * Checks the scroll arithmetic of ComputeScroll against a table of cases, then the same arithmetic
 * applied to a real dialog through GetChildrenExtent, ComputeScrollRange and ScrollDialogContents.
 * Each table row fills one ScrollInput and compares the new positions, the two bar percentages and
 * the moved flag. The dialog test depends on the FWSCROLL template, whose far and low labels fix
 * the children's extent, and its steps run in order: to the bottom first, then back past the top.
 */
#include "kit/kit.h"

#include "framework/scroll.h"

#include "platform/windows/dialog.h"
#include "platform/windows/units.h"

namespace {

using namespace plat;

// One row of the table: the input handed to ComputeScroll, the positions it starts from and every
// result the row expects.
struct Case {
    const char* what;
    ScrollMessage message;
    // The scroll code picks the kind of step; thumb is read only for ScrollThumbPosition, as a
    // percentage of the range.
    int code, thumb;
    // Line steps are in dialog units and page steps in percent of the client size, one of each per
    // direction; a zero percent leaves page steps doing nothing.
    int vLine, hLine, vPage, hPage;
    Size client;
    Point range;
    Size base;
    int x, y;         // positions before
    int newX, newY;   // positions after
    // The rows show a bar set only when a position moved, and only on an axis whose range is above
    // zero: "to the right end" has range y 0 and keeps barY at -1.
    int barX, barY;   // bar positions set, -1: left alone
};

const Size B816{8, 16};
const Size B713{7, 13};
const ScrollMessage H = ScrollMessage::Horizontal;
const ScrollMessage V = ScrollMessage::Vertical;

// In "page down 50%", 151 of a range of 1000 sets barY to 15; in "page left", 10% of 200 is 20, so
// x goes 100 to 80 and barX is 80 of 400, 20; "thumb 33" takes 33% of 40, 13.2, down to 13.
const Case kCases[] = {
    // Content that fits: nothing moves, whatever the code.
    {"fits line", V, ScrollLineDown, 0, 3, 3, 50, 50, {200, 300}, {0, 0}, B816, 0, 0, 0, 0, -1, -1},
    {"fits page", H, ScrollPageDown, 0, 3, 3, 50, 50, {200, 300}, {0, 0}, B816, 0, 0, 0, 0, -1, -1},
    {"fits bottom", V, ScrollBottom, 0, 3, 3, 50, 50, {200, 300}, {0, 0}, B816, 0, 0, 0, 0, -1, -1},
    // Page steps: guarded by their own direction's percent; 301 x 50% = 150.5 rounds to 151.
    {"page right, no percent", H, ScrollPageDown, 0, 3, 3, 50, 0, {200, 301}, {500, 500}, B816, 0, 0, 0, 0, -1, -1},
    {"page down 50%", V, ScrollPageDown, 0, 3, 3, 50, 0, {200, 301}, {500, 1000}, B816, 0, 0, 0, 151, 0, 15},
    {"page down clamped", V, ScrollPageDown, 0, 3, 3, 50, 0, {200, 301}, {0, 100}, B816, 0, 0, 0, 100, -1, 100},
    {"page left", H, ScrollPageUp, 0, 3, 3, 0, 10, {200, 301}, {400, 0}, B816, 100, 0, 80, 0, 20, -1},
    // The thumb is a percentage of the range.
    {"thumb 100", H, ScrollThumbPosition, 100, 3, 3, 0, 0, {100, 100}, {250, 40}, B816, 10, 5, 250, 5, 100, 13},
    {"thumb 0", V, ScrollThumbPosition, 0, 3, 3, 0, 0, {100, 100}, {250, 40}, B816, 10, 5, 10, 0, 4, 0},
    {"thumb 33", V, ScrollThumbPosition, 33, 3, 3, 0, 0, {100, 100}, {0, 40}, B816, 0, 0, 0, 13, -1, 33},
    // Line steps in the system's dialog base units, rounded towards zero.
    {"line right 3 units of 8", H, ScrollLineDown, 0, 0, 3, 0, 0, {100, 100}, {100, 100}, B816, 0, 0, 6, 0, 6, 0},
    {"line down 3 units of 16", V, ScrollLineDown, 0, 3, 0, 0, 0, {100, 100}, {100, 100}, B816, 0, 0, 0, 6, 0, 6},
    {"line right 1 unit of 7", H, ScrollLineDown, 0, 0, 1, 0, 0, {100, 100}, {100, 100}, B713, 0, 0, 1, 0, 1, 0},
    {"line left 1 unit of 7", H, ScrollLineUp, 0, 0, 1, 0, 0, {100, 100}, {100, 100}, B713, 5, 0, 4, 0, 4, 0},
    // Past the ends: clamped, bars at 100 and 0.
    {"past the end", H, ScrollLineDown, 0, 0, 10, 0, 0, {100, 100}, {100, 50}, B816, 95, 0, 100, 0, 100, 0},
    {"past the start", H, ScrollLineUp, 0, 0, 3, 0, 0, {100, 100}, {100, 50}, B816, 3, 0, 0, 0, 0, 0},
    {"at the start", V, ScrollLineUp, 0, 3, 0, 0, 0, {100, 100}, {100, 50}, B816, 0, 0, 0, 0, -1, -1},
    {"to the right end", H, ScrollBottom, 0, 0, 0, 0, 0, {100, 100}, {120, 0}, B816, 7, 0, 120, 0, 100, -1},
    {"to the top", V, ScrollTop, 0, 0, 0, 0, 0, {100, 100}, {0, 90}, B816, 0, 45, 0, 0, -1, 0},
    // Tracking, end of scrolling and other messages move nothing.
    {"tracking", V, ScrollThumbTrack, 50, 3, 3, 50, 50, {100, 100}, {100, 100}, B816, 0, 0, 0, 0, -1, -1},
    {"end scroll", H, ScrollEnd, 0, 3, 3, 50, 50, {100, 100}, {100, 100}, B816, 0, 0, 0, 0, -1, -1},
    {"other message", ScrollMessage::Other, ScrollLineDown, 0, 3, 3, 50, 50, {100, 100}, {100, 100}, B816, 0, 0, 0, 0, -1, -1},
};

// A step moves by units times base over 4 across and over 8 down: 3 x 8 / 4 = 6, 3 x 16 / 8 = 6,
// and 1 x 7 / 4 = 1.75 becomes 1.
TEST(Scrolling, MovesByCodeClampedToTheRange) {
    for (const Case& c : kCases) {
        ScrollInput in;
        in.message = c.message;
        in.code = c.code;
        in.thumb = c.thumb;
        in.vLineStep = c.vLine;
        in.hLineStep = c.hLine;
        in.vPagePercent = c.vPage;
        in.hPagePercent = c.hPage;
        in.client = c.client;
        in.range = c.range;
        in.baseUnits = c.base;
        ScrollResult r = ComputeScroll(in, c.x, c.y);
        EXPECT_EQ(r.positionX, c.newX) << c.what;
        EXPECT_EQ(r.positionY, c.newY) << c.what;
        EXPECT_EQ(r.barX, c.barX) << c.what;
        EXPECT_EQ(r.barY, c.barY) << c.what;
        // Moved must be true exactly when either position changed, so rows that clamp back to
        // where they began count as unmoved.
        EXPECT_EQ(r.moved, c.newX != c.x || c.newY != c.y) << c.what;
    }
}

class ScrolledWindow : public kit::GuiTest {};

TEST_F(ScrolledWindow, ExtentRangeAndTheChildrenMoving) {
    Dialog d;
    // Before create there is no window, and the extent reported is zero.
    EXPECT_EQ(GetChildrenExtent(d).x, 0); // no window, no children
    ASSERT_TRUE(d.create("FWSCROLL", nullptr));
    Point e = GetChildrenExtent(d);
    EXPECT_EQ(e.x, dluToPixelsX(204)); // the far label, hidden or not
    EXPECT_EQ(e.y, dluToPixelsY(110)); // the low label
    Rect client = d.clientRect();
    // With no margins the range is the children's extent less the client size on each axis.
    Point range = ComputeScrollRange(d, 0, 0, 0, 0);
    EXPECT_EQ(range.x, e.x - client.width());
    EXPECT_EQ(range.y, e.y - client.height());
    // The first and third margins add to x (10 + 5 = 15), the second and fourth to y (0 + 1000).
    Point withMargins = ComputeScrollRange(d, 10, 0, 5, 1000);
    EXPECT_EQ(withMargins.x, range.x + 15);
    EXPECT_EQ(withMargins.y, range.y + 1000);

    int x = 0, y = 0, barX = -1, barY = -1;
    const int lowTop = d.item(402)->rect().top;
    // Answers 1 when it moved; x and y are updated in place, the bars receive the new percentages,
    // and the child at 402 shifts up by the same amount the position grew.
    EXPECT_EQ(ScrollDialogContents(d, ScrollMessage::Vertical, ScrollBottom, 0, 0, 0, 0, 0, 0, 0, false, x, y, &barX, &barY), 1);
    EXPECT_EQ(y, range.y);
    EXPECT_EQ(barY, 100);
    EXPECT_EQ(barX, 0);
    EXPECT_EQ(d.item(402)->rect().top, lowTop - range.y);
    // Back to the top, past the start: stops at 0.
    ScrollDialogContents(d, ScrollMessage::Vertical, ScrollLineUp, 0, 1000, 0, 0, 0, 0, 0, true, x, y, &barX, &barY);
    // A line step of 1000 up from the bottom clamps at 0, which puts the low label back where it
    // started.
    EXPECT_EQ(y, 0);
    EXPECT_EQ(barY, 0);
    EXPECT_EQ(d.item(402)->rect().top, lowTop);
    d.destroy();
}

} // namespace
