// The equilibrium tools' pictures as the program loads them: their sizes and 16 colours, every
// cell of the solubility chart against the table its codes were checked with, and the
// indicator chart's ruler and band ends against its band table.
#include "kit/kit.h"
#include "platform/drawing/gdi.h"
#include "platform/resources/resources.h"
#include "tools/equilibria/solubility_chart_layout.h"

#include <gtest/gtest.h>

#include <QImage>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

class ChartPictures : public kit::GuiTest {};

const std::map<std::string, QRgb> kColours = {
    {"black", qRgb(0, 0, 0)},       {"maroon", qRgb(128, 0, 0)}, {"green", qRgb(0, 128, 0)},
    {"silver", qRgb(192, 192, 192)}, {"red", qRgb(255, 0, 0)},    {"yellow", qRgb(255, 255, 0)},
    {"blue", qRgb(0, 0, 255)},      {"magenta", qRgb(255, 0, 255)}, {"cyan", qRgb(0, 255, 255)},
    {"white", qRgb(255, 255, 255)}};

std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> parts;
    std::istringstream s(list);
    for (std::string part; std::getline(s, part, ',');) parts.push_back(part);
    return parts;
}

// The rows of a table the picture script writes beside this test, comments left out.
std::vector<std::vector<std::string>> ReadTable(const char* name) {
    std::ifstream in(std::string(VORNAT_SOURCE_DIR) + "/tests/tools/equilibria/" + name);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        std::vector<std::string> fields;
        for (std::string f; s >> f;) fields.push_back(f);
        rows.push_back(fields);
    }
    return rows;
}

QImage Load(const char* name) {
    plat::Bitmap* b = plat::loadBitmap(name);
    if (!b) return QImage();
    QImage image = b->image().convertToFormat(QImage::Format_RGB32);
    plat::deleteObject(b);
    return image;
}

TEST_F(ChartPictures, EachHasItsSizeIn16Colours) {
    struct Case {
        const char* name;
        int width, height;
    } cases[] = {{"ANALYSE", ChartPictureWidth, ChartPictureHeight}, {"FLAME", 86, 22},
                 {"INDIKAT1", 420, 150}, {"DELTA", 14, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = Load(c.name);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), c.width);
        EXPECT_EQ(image.height(), c.height);
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
        EXPECT_LE(colours.size(), 16u);
    }
}

TEST_F(ChartPictures, EverySolubilityCellIsDrawnAsItsTableSays) {
    QImage chart = Load("ANALYSE");
    ASSERT_FALSE(chart.isNull());
    const auto cells = ReadTable("solubility_chart_cells.txt");
    ASSERT_EQ(cells.size(), static_cast<size_t>(ChartRows * ChartColumns));
    const QRgb white = kColours.at("white"), black = kColours.at("black");
    for (const auto& cell : cells) {
        ASSERT_EQ(cell.size(), 8u);
        SCOPED_TRACE(cell[2] + " with " + cell[3]);
        const int row = std::stoi(cell[0]), column = std::stoi(cell[1]);
        const std::string& look = cell[5];
        const std::vector<std::string> colours = cell[6] == "-" ? std::vector<std::string>{} : Split(cell[6]);
        const std::vector<std::string> markList = cell[7] == "-" ? std::vector<std::string>{} : Split(cell[7]);
        const std::set<std::string> marks(markList.begin(), markList.end());
        const int x0 = ChartFirstColumnLine + 1 + (column - 1) * ChartCellPitch;
        const int y0 = ChartFirstRowLine + 1 + (row - 1) * ChartCellPitch;
        auto at = [&](int dx, int dy) { return chart.pixel(x0 + dx, y0 + dy); };
        // The cell's colour at a point, marks and cross aside.
        auto fill = [&](int dx, int dy) {
            if (look == "white" || look == "cross") return white;
            const QRgb first = kColours.at(colours.at(0));
            if (look == "split") return dx + dy < ChartCellPitch - 2 ? first : kColours.at(colours.at(1));
            if (look == "dither") return (dx + dy) % 2 == 0 ? first : white;
            return first;
        };
        ASSERT_TRUE(look == "white" || look == "cross" || !colours.empty());

        // Points clear of every mark, both squares of a dither, both halves of a split.
        for (auto [dx, dy] : {std::pair{6, 2}, {7, 2}, {12, 20}, {2, 12}, {20, 8}})
            EXPECT_EQ(at(dx, dy), fill(dx, dy)) << dx << ", " << dy;
        // The cross's corner, the exclamation mark's bar, the drop's cyan.
        EXPECT_EQ(at(2, 2), look == "cross" ? black : fill(2, 2));
        EXPECT_EQ(at(11, 6), marks.count("bang") ? black : fill(11, 6));
        EXPECT_EQ(at(18, 17), marks.count("drop") ? kColours.at("cyan") : fill(18, 17));
        // The grid lines around the cell.
        EXPECT_EQ(chart.pixel(x0 - 1, y0 + 5), black);
        EXPECT_EQ(chart.pixel(x0 + 5, y0 - 1), black);
    }
}

TEST_F(ChartPictures, IndicatorBandsRunFromTheirLowToTheirHighColours) {
    QImage chart = Load("INDIKAT1");
    ASSERT_FALSE(chart.isNull());
    // The ruler: a tick every pH unit (30 pixels) and at the right edge, light grey between.
    for (int x = 0; x < chart.width(); ++x) {
        const bool tick = x % 30 == 0 || x == chart.width() - 1;
        for (int y = 0; y < 10; ++y)
            EXPECT_EQ(chart.pixel(x, y), tick ? kColours.at("black") : kColours.at("silver")) << x << ", " << y;
    }
    const auto bands = ReadTable("indicator_bands.txt");
    ASSERT_EQ(bands.size(), 7u);
    for (const auto& band : bands) {
        ASSERT_EQ(band.size(), 4u);
        SCOPED_TRACE("band " + band[0]);
        const int top = std::stoi(band[1]);
        for (auto [x, list] : {std::pair{0, band[2]}, {chart.width() - 1, band[3]}}) {
            std::set<QRgb> allowed, found;
            for (const std::string& name : Split(list)) allowed.insert(kColours.at(name));
            for (int y = top; y < top + 20; ++y) found.insert(chart.pixel(x, y));
            for (QRgb c : found) EXPECT_EQ(allowed.count(c), 1u) << x << ": " << std::hex << c;
        }
    }
}

}  // namespace
