#include "platform/windows/units.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogUnits, FourByEightUnitsAreSevenByThirteenPixels) {
    struct Case { int units, x, y; } cases[] = {
        {0, 0, 0}, {4, 7, 7}, {8, 14, 13}, {1, 2, 2}, {2, 4, 3}, {3, 5, 5}, {12, 21, 20}, {330, 578, 536}, {-4, -7, -7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plat::dluToPixelsX(c.units), c.x) << c.units;
        EXPECT_EQ(plat::dluToPixelsY(c.units), c.y) << c.units;
    }
}

TEST(DialogUnits, BaseUnitsAreTheScale) {
    EXPECT_EQ(plat::dialogBaseUnits().cx, 7);
    EXPECT_EQ(plat::dialogBaseUnits().cy, 13);
}

TEST(DialogUnits, EachEdgeIsMappedOnItsOwn) {
    // Two controls sharing an edge in units share it in pixels, whatever the rounding.
    plat::Rect a = plat::dluRectToPixels(1, 1, 9, 12);
    plat::Rect b = plat::dluRectToPixels(10, 13, 9, 12);
    EXPECT_EQ(a.right, b.left);
    EXPECT_EQ(a.bottom, b.top);
    plat::Rect r = plat::dluRectToPixels(137, 31, 53, 19);
    EXPECT_EQ(r.left, 240);   // 137 * 7 / 4 = 239.75
    EXPECT_EQ(r.right, 333);  // 190 * 7 / 4 = 332.5, half away from zero
    EXPECT_EQ(r.top, 50);     // 31 * 13 / 8 = 50.375
    EXPECT_EQ(r.bottom, 81);  // 50 * 13 / 8 = 81.25
}

TEST(DialogUnits, TheDesktopsFontSizeGivesTheScaleInQuarters) {
    // Qt's, KDE's and GNOME's own sizes (and an unknown one) leave the program exactly as drawn;
    // larger fonts scale it by their size over 11 pt, to the nearest quarter, up to 3.
    struct Case {
        double points, scale;
    } cases[] = {
        {0, 1},     {-1, 1},     {9, 1},     {10, 1}, {11, 1}, {12, 1}, {12.5, 1.25},
        {14, 1.25}, {16.5, 1.5}, {18, 1.75}, {22, 2}, {33, 3}, {72, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::textScaleFor(c.points), c.scale) << c.points;
}

TEST(DialogUnits, MulDivRoundsHalvesAwayFromZero) {
    EXPECT_EQ(plat::mulDiv(301, 50, 100), 151);
    EXPECT_EQ(plat::mulDiv(-301, 50, 100), -151);
    EXPECT_EQ(plat::mulDiv(7, 1, 4), 2);
    EXPECT_EQ(plat::mulDiv(2000000000, 3, 3), 2000000000); // 64-bit intermediate
    EXPECT_EQ(plat::mulDiv(5, 5, 0), -1);
}

} // namespace
