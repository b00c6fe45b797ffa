// The ternary plot's geometry and drawing list: corners and point positions on each device,
// grid and ticks, texts, legend, symbols, labels, spline pieces, and the mouse helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "settings/settings.h"
#include "tools/ternary/ternary_geometry.h"

namespace {


std::vector<TernaryPrimitive> Of(const std::vector<TernaryPrimitive>& all, TernaryShape shape) {
    std::vector<TernaryPrimitive> out;
    for (const auto& p : all)
        if (p.shape == shape) out.push_back(p);
    return out;
}

const TernaryPrimitive* TextOf(const std::vector<TernaryPrimitive>& all, const std::string& text) {
    for (const auto& p : all)
        if (p.shape == TernaryShape::Text && p.text == text) return &p;
    return nullptr;
}

struct CornerCase {
    const char* name;
    TernaryDevice device;
    int apexX, apexY, leftX, rightX, baseY;
};

class TernaryCornersTest : public ::testing::TestWithParam<CornerCase> {};

TEST_P(TernaryCornersTest, TriangleOnTheDevice) {
    const CornerCase& c = GetParam();
    const auto lines = Of(BuildTernaryDrawing({}, {}, c.device, LanguageEnglish), TernaryShape::Line);
    ASSERT_EQ(lines.size(), 3u);  // an empty diagram is the triangle alone
    EXPECT_EQ(lines[0].x1, c.apexX);
    EXPECT_EQ(lines[0].y1, c.apexY);
    EXPECT_EQ(lines[1].x1, c.leftX);
    EXPECT_EQ(lines[1].y1, c.baseY);
    EXPECT_EQ(lines[2].x1, c.rightX);
    EXPECT_EQ(lines[2].y1, c.baseY);
    EXPECT_EQ(lines[2].x2, c.apexX);
}

INSTANTIATE_TEST_SUITE_P(Devices, TernaryCornersTest,
                         ::testing::Values(CornerCase{"Screen", ScreenTernaryDevice(), 213, 72, 89, 337, 320},
                                           CornerCase{"Clipboard", ClipboardTernaryDevice(), 852, 110, 357, 1348, 1102},
                                           // 4800 pixels at 600 dpi: X = 10, Y = 8.8, shifted up by 39.3 Y.
                                           CornerCase{"Printer", PrinterTernaryDevice(4800, 6800, 600, 600), 2132, 295,
                                                      893, 3371, 2476}),
                         [](const ::testing::TestParamInfo<CornerCase>& info) { return std::string(info.param.name); });

TEST(TernaryGeometry, PointPositions) {
    struct {
        float a, b;
        double x, y;
    } cases[] = {{0, 0, 4900, 17600}, {100, 0, 11700, 4000}, {0, 100, 18500, 17600}, {20, 30, 10340, 14880}};
    for (const auto& c : cases) {
        const TernaryLogicalPoint p = TernaryPointPosition(c.a, c.b);
        EXPECT_DOUBLE_EQ(p.x, c.x);
        EXPECT_DOUBLE_EQ(p.y, c.y);
    }
}

TEST(TernaryGeometry, GridAndTickLines) {
    const auto grid = TernaryGridLines();
    ASSERT_EQ(grid.size(), 27u);
    // i = 1: constant A across, constant B from the base to the right side, constant C from the
    // base to the left side.
    EXPECT_DOUBLE_EQ(grid[0].from.x, 11020);
    EXPECT_DOUBLE_EQ(grid[0].to.x, 12380);
    EXPECT_DOUBLE_EQ(grid[0].to.y, 5360);
    EXPECT_DOUBLE_EQ(grid[1].from.x, 6260);
    EXPECT_DOUBLE_EQ(grid[1].from.y, 17600);
    EXPECT_DOUBLE_EQ(grid[2].to.x, 5580);
    EXPECT_DOUBLE_EQ(grid[2].to.y, 16240);
    const auto ticks = TernaryTickLines();
    ASSERT_EQ(ticks.size(), 27u);
    EXPECT_DOUBLE_EQ(ticks[0].to.x, 12720);
    EXPECT_DOUBLE_EQ(ticks[1].from.x, 6260 - 149.6);
    EXPECT_DOUBLE_EQ(ticks[1].from.y, 17940);
    EXPECT_DOUBLE_EQ(ticks[2].to.x, 5376);
    EXPECT_DOUBLE_EQ(ticks[2].to.y, 15832);
}

TEST(TernaryDrawing, GridAndDirectionStates) {
    TernaryPlotSettingsValues o;
    const int expected[] = {0, 27, 54, 27};
    for (int state = 0; state <= 3; ++state) {
        o.gridDirection = state;
        const auto lines = Of(BuildTernaryDrawing({}, o, ScreenTernaryDevice(), LanguageEnglish), TernaryShape::Line);
        EXPECT_EQ(static_cast<int>(lines.size()) - 3, expected[state]) << state;
    }
    EXPECT_EQ(ToggleTernaryGrid(0), 1);
    EXPECT_EQ(ToggleTernaryDirection(1), 2);  // grid, then direction: both
    EXPECT_EQ(ToggleTernaryGrid(2), 3);       // grid off again: ticks only
    EXPECT_EQ(ToggleTernaryDirection(3), 0);
}

TEST(TernaryDrawing, AxisNumbersAsFractionsOrPercent) {
    TernaryPlotSettingsValues o;
    o.numbers = 1;
    auto all = BuildTernaryDrawing({}, o, ScreenTernaryDevice(), LanguageEnglish);
    EXPECT_EQ(Of(all, TernaryShape::Text).size(), 27u);
    const TernaryPrimitive* first = TextOf(all, "0.9");  // A scale, i = 1, beside the right side
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x1, 232);
    EXPECT_EQ(first->y1, 90);
    EXPECT_EQ(first->fontHeight, 14);
    EXPECT_FALSE(first->opaque);
    EXPECT_NE(TextOf(all, "0.1"), nullptr);
    o.percent = 1;
    all = BuildTernaryDrawing({}, o, ScreenTernaryDevice(), LanguageEnglish);
    EXPECT_NE(TextOf(all, "90"), nullptr);
    EXPECT_EQ(TextOf(all, "0.9"), nullptr);
    o.numbers = 0;
    EXPECT_TRUE(Of(BuildTernaryDrawing({}, o, ScreenTernaryDevice(), LanguageEnglish), TernaryShape::Text).empty());
}

TEST(TernaryDrawing, CornerAndSideTextsPlacedAndCut) {
    TernaryDiagram d;
    d.cornerTexts[0] = "Apex";
    d.cornerTexts[1] = std::string(25, 'b');
    d.sideTexts[0] = "Right side";
    d.sideTexts[1] = std::string(60, 'u');
    d.sideTexts[2] = "Left side";
    const auto all = BuildTernaryDrawing(d, {}, ScreenTernaryDevice(), LanguageEnglish);
    const TernaryPrimitive* apex = TextOf(all, "Apex");
    ASSERT_NE(apex, nullptr);
    EXPECT_EQ(apex->x1, 165);  // 11700 k - 2.4 F, 4900 k - 1.95 F
    EXPECT_EQ(apex->y1, 50);
    EXPECT_EQ(apex->fontHeight, 20);
    EXPECT_NE(TextOf(all, std::string(20, 'b')), nullptr);
    EXPECT_NE(TextOf(all, std::string(54, 'u')), nullptr);
    EXPECT_EQ(TextOf(all, "Left side")->escapement, 630);
    EXPECT_EQ(TextOf(all, "Right side")->escapement, -630);
    const auto printed = BuildTernaryDrawing(d, {}, PrinterTernaryDevice(4800, 6800, 600, 600), LanguageEnglish);
    EXPECT_EQ(TextOf(printed, "Left side")->escapement, 600);
    EXPECT_EQ(TextOf(printed, "Apex")->fontHeight, 200);
}

TernaryDiagram OnePointPerSet(const std::string& label = "") {
    TernaryDiagram d;
    for (int s = 0; s < TernaryDataSetCount; ++s) d.sets[s].points = {{10.0f * s, 20, label}};
    return d;
}

TEST(TernaryDrawing, LegendRowsFrameAndTitle) {
    TernaryDiagram d = OnePointPerSet();
    d.sets[1].legend = "Water layer";
    d.sets[4].legend = "  ";  // blanks only: no row
    d.sets[5].legend = "Ether layer";
    TernaryPlotSettingsValues o;
    const auto all = BuildTernaryDrawing(d, o, ScreenTernaryDevice(), LanguageEnglish);
    const TernaryPrimitive* first = TextOf(all, "Water layer");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x1, 16);  // 900 k, 3900 k
    EXPECT_EQ(first->y1, 71);
    EXPECT_EQ(TextOf(all, "Ether layer")->y1, 85);  // 4700 k
    ASSERT_NE(TextOf(all, "Legend"), nullptr);
    EXPECT_EQ(TextOf(all, "Legend")->y1, 56);  // 3100 k
    EXPECT_NE(TextOf(BuildTernaryDrawing(d, o, ScreenTernaryDevice(), LanguageNorwegian), "Symbolforklaring"),
              nullptr);
    // Hidden symbols hide the legend too, whatever the legend's own option says.
    o.hideSymbols = 1;
    EXPECT_EQ(TextOf(BuildTernaryDrawing(d, o, ScreenTernaryDevice(), LanguageEnglish), "Legend"), nullptr);
    o.hideSymbols = 0;
    o.legendHidden = 1;
    EXPECT_EQ(TextOf(BuildTernaryDrawing(d, o, ScreenTernaryDevice(), LanguageEnglish), "Water layer"), nullptr);
}

TEST(TernaryDrawing, ClipboardLegendFrameTop) {
    TernaryDiagram d;
    d.sets[0].legend = "Data";
    const auto lines = Of(BuildTernaryDrawing(d, {}, ClipboardTernaryDevice(), LanguageEnglish), TernaryShape::Line);
    const bool top = std::any_of(lines.begin(), lines.end(), [](const TernaryPrimitive& p) {
        return p.y1 == 45 && p.y2 == 45 && p.pen == 2;
    });
    EXPECT_TRUE(top);
}

// How many primitives a diagram draws beyond the triangle, with the given options.
std::size_t Extra(const TernaryDiagram& d, const TernaryPlotSettingsValues& o) {
    return BuildTernaryDrawing(d, o, ScreenTernaryDevice(), LanguageEnglish).size() - 3;
}

TEST(TernaryDrawing, SymbolsFollowTagsAndHideOption) {
    TernaryPlotSettingsValues o;
    o.hideText = 1;
    TernaryDiagram d;
    for (int s = 0; s < TernaryDataSetCount; ++s) {
        d.sets[s].points = {{30, 30, ""}};
        EXPECT_GT(Extra(d, o), 0u) << "set " << s << " draws its shape";
        d.sets[s].points = {{30, 30, "x[-s]"}};
        EXPECT_EQ(Extra(d, o), 0u);
        d.sets[s].points = {{70, 40, ""}};  // out of range
        EXPECT_EQ(Extra(d, o), 0u);
        d.sets[s].points.clear();
    }
    d.sets[2].points = {{30, 30, "a"}, {40, 10, "b[ih]"}};
    o.hideSymbols = 1;
    const auto all = BuildTernaryDrawing(d, o, ScreenTernaryDevice(), LanguageEnglish);
    // Only the [ih] point keeps its symbol (and its text); the other is drawn not at all.
    EXPECT_NE(TextOf(all, "b"), nullptr);
    d.sets[2].points = {{40, 10, "b[ih]"}};
    EXPECT_EQ(BuildTernaryDrawing(d, o, ScreenTernaryDevice(), LanguageEnglish).size(), all.size());
}

TEST(TernaryDrawing, LabelPassesFontsAndCuts) {
    TernaryDiagram d;
    d.sets[0].points = {{10, 10, "Plain"},      {20, 10, "Big[bf]"},  {30, 10, "Small[sf][-s]"},
                        {40, 10, "Both[bf][sf]"}, {50, 10, "None[-t]"}, {60, 10, "[-s]Front"},
                        {10, 95, "Far out"}};
    const auto all = BuildTernaryDrawing(d, {}, ScreenTernaryDevice(), LanguageEnglish);
    const auto texts = Of(all, TernaryShape::Text);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "Plain");
    EXPECT_EQ(texts[0].fontHeight, 14);
    EXPECT_EQ(texts[1].text, "[-s]F");  // a tag in front stays, the end is cut
    EXPECT_EQ(texts[2].text, "Big");
    EXPECT_EQ(texts[2].fontHeight, 20);
    EXPECT_EQ(texts[3].text, "Small");
    EXPECT_EQ(texts[3].fontHeight, 12);
    // Beside the symbol, centred on the point's height: x = R + 15 u, y = centre - 55 u.
    const TernaryLogicalPoint p = TernaryPointPosition(10, 10);
    EXPECT_EQ(texts[0].x1, static_cast<int>(p.x * 0.018225 + 45 * 0.135));
    EXPECT_EQ(texts[0].y1, static_cast<int>(p.y * 0.018225 - 55 * 0.135));
}

TEST(TernaryDrawing, SplineAidsOnlyOnTheScreenAndCurvesCutAtTheSides) {
    TernaryDiagram d;
    d.splines[3].points = {{11700, 12000}, {30000, 12000}};  // runs out through the right side
    d.splines[4].points = {{8000, 15000}};                   // one point: box and number only
    const auto screen = BuildTernaryDrawing(d, {}, ScreenTernaryDevice(), LanguageEnglish);
    const auto boxes = Of(screen, TernaryShape::Rectangle);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_TRUE(boxes[0].blue);
    EXPECT_EQ(boxes[0].x1, 209);  // 11700 k - 4.05
    EXPECT_EQ(boxes[0].x2, 217);
    ASSERT_NE(TextOf(screen, "4"), nullptr);
    EXPECT_NE(TextOf(screen, "5"), nullptr);
    const auto curves = Of(screen, TernaryShape::Polyline);
    ASSERT_EQ(curves.size(), 1u);
    const TernaryCorners c = TernaryDeviceCorners(ScreenTernaryDevice());
    for (const TernaryPixel& q : curves[0].points)
        EXPECT_LE(q.x, c.rightX - (c.rightY - q.y) * 0.5 + 2);
    EXPECT_GE(curves[0].points.back().x, 270);  // reaches the side, at about x 282
    const auto clip = BuildTernaryDrawing(d, {}, ClipboardTernaryDevice(), LanguageEnglish);
    EXPECT_TRUE(Of(clip, TernaryShape::Rectangle).empty());
    EXPECT_EQ(TextOf(clip, "4"), nullptr);
    EXPECT_EQ(Of(clip, TernaryShape::Polyline).at(0).pen, 3);
}

TEST(TernaryDevices, PrinterScalesAndStrokes) {
    const TernaryDevice p = PrinterTernaryDevice(4800, 6800, 600, 600);
    EXPECT_DOUBLE_EQ(p.scaleX, 10);
    EXPECT_DOUBLE_EQ(p.scaleY, 8.8);
    // Ten strokes to both sides of the triangle's lines, eight of the splines'.
    EXPECT_EQ(p.trianglePen, 19);
    EXPECT_EQ(p.splinePen, 15);
    EXPECT_EQ(p.gridPen, 3);
    EXPECT_EQ(p.legendFramePen, 5);
    EXPECT_EQ(p.pointSymbolPen, 2);
    EXPECT_FALSE(p.fillShapes);
    EXPECT_TRUE(ScreenTernaryDevice().fillShapes);
    EXPECT_EQ(p.numberFont, 123);
    EXPECT_TRUE(p.opaqueNumbers);
    // A page narrower than 960 pixels still strokes its splines once.
    EXPECT_EQ(PrinterTernaryDevice(500, 6800, 300, 300).splinePen, 1);
    EXPECT_EQ(PrinterTernaryDevice(500, 6800, 300, 300).gridPen, 1);
    EXPECT_EQ(PrinterTernaryDevice(500, 6800, 300, 300).trianglePen, 1);
    // A page too low for the width's scale (across) takes the diagram's height instead.
    const TernaryDevice low = PrinterTernaryDevice(4800, 2000, 600, 600);
    EXPECT_DOUBLE_EQ(low.scaleY * PrintedTernaryHeight, 2000);
    EXPECT_DOUBLE_EQ(low.scaleX, low.scaleY / 0.88);
    const TernaryDevice clip = ClipboardTernaryDevice();
    EXPECT_EQ(clip.numberFont, 50);
    EXPECT_EQ(clip.textFont, 72);
    EXPECT_EQ(clip.labelFont, 56);
    EXPECT_EQ(clip.bigFont, 77);
    EXPECT_EQ(clip.smallFont, 46);
}

// A text 100 x 10 at full size, unturned, on a page 200 x 100.
TEST(TernaryTextFitting, ShrinksToThePageAndMovesOnPastAnObstacleAtItsStart) {
    const TernaryBox page{0, 0, 200, 100};
    EXPECT_DOUBLE_EQ(TernaryTextShare(10, 10, 100, 10, 0, page, {}), 1);
    // Half of it fits before the page's right edge.
    EXPECT_NEAR(TernaryTextShare(150, 10, 100, 10, 0, page, {}), 0.5, 1e-6);
    // Its start outside the page or inside an obstacle: nothing fits there.
    EXPECT_DOUBLE_EQ(TernaryTextShare(-1, 10, 100, 10, 0, page, {}), 0);
    const std::vector<TernaryBox> label{{0, 0, 30, 20}};
    EXPECT_DOUBLE_EQ(TernaryTextShare(10, 10, 100, 10, 0, page, label), 0);
    // Further along its line it starts past the obstacle, whole.
    const TernaryTextPlace moved = TernaryTextFit(10, 10, 100, 10, 0, page, label);
    EXPECT_DOUBLE_EQ(moved.share, 1);
    EXPECT_GE(moved.x, 30);
    EXPECT_LE(moved.x, 30 + 100.0 / 2 / 32);
    EXPECT_DOUBLE_EQ(moved.y, 10);
    // Turned upwards by 90 degrees from (50, 90), its cell to the right: an obstacle above it
    // leaves the share below it, the box's width checked along the page's height.
    EXPECT_NEAR(TernaryTextShare(50, 90, 100, 10, 900, page, {{40, 0, 70, 30}}), 0.6, 1e-6);
}

TEST(TernaryMouse, TriangleBoxesAndLogicalPoints) {
    EXPECT_TRUE(InsideTernaryTriangleOnScreen(213, 200));
    EXPECT_TRUE(InsideTernaryTriangleOnScreen(150, 320));
    EXPECT_FALSE(InsideTernaryTriangleOnScreen(150, 321));
    EXPECT_FALSE(InsideTernaryTriangleOnScreen(100, 150));
    EXPECT_FALSE(InsideTernaryTriangleOnScreen(213, 72));  // above the apex

    PlotSpline splines[PlotSplineCount];
    splines[2].points = {{10000, 10000}};
    splines[5].points = {{10000, 10000}, {12000, 12000}};
    int s = -1, i = -1;
    double x = 0, y = 0;
    ScreenPositionOf(splines[5].points[1], x, y);
    ASSERT_TRUE(FindSplinePointOnScreen(splines, x + 4.05, y - 4.0, s, i));
    EXPECT_EQ(s, 5);
    EXPECT_EQ(i, 1);
    EXPECT_FALSE(FindSplinePointOnScreen(splines, x + 4.1, y, s, i));
    ScreenPositionOf(splines[2].points[0], x, y);
    ASSERT_TRUE(FindSplinePointOnScreen(splines, x, y, s, i));
    EXPECT_EQ(s, 2);  // the earlier of two points on top of each other
    const PlotSplinePoint p = LogicalFromScreen(213, 72);
    EXPECT_EQ(p.x, 11687);
    EXPECT_EQ(p.y, 3950);
}

}  // namespace
