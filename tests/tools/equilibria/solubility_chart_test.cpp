// The Solubility chart's data: reading a chart file into the tables (its limits and odd cells),
// the click mapping onto the grid as drawn with the texts a click shows, and the shipped
// uanalys1.dat cell by cell against the table the picture was drawn from.
#include "tools/equilibria/solubility_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/text/cp1252.h"
#include "settings/settings.h"
#include "tools/equilibria/solubility_chart_layout.h"

namespace {

void ClearTables() {
    std::memset(SolubilityChartGrid, 0, sizeof SolubilityChartGrid);
    std::memset(SolubilityChartTexts, 0, sizeof SolubilityChartTexts);
}

// Twenty-one texts per language ("en 1" ... "en 21"): one more than the tables keep.
std::vector<std::string> TextSection(const std::string& prefix) {
    std::vector<std::string> lines{"\\"};
    for (int i = 1; i <= 21; ++i) lines.push_back(prefix + std::to_string(i));
    return lines;
}

std::vector<std::string> ChartLines(const std::vector<std::string>& codeRows) {
    std::vector<std::string> lines{"a heading 0102 before the first separator", "\\"};
    lines.insert(lines.end(), codeRows.begin(), codeRows.end());
    for (const char* prefix : {"en ", "no "}) {
        std::vector<std::string> texts = TextSection(prefix);
        lines.insert(lines.end(), texts.begin(), texts.end());
    }
    lines.push_back("\\");
    lines.push_back("0101 a fourth section is ignored");
    return lines;
}

class SolubilityChartRead : public ::testing::Test {
protected:
    void SetUp() override { ClearTables(); }
    void TearDown() override { ClearTables(); }
};

TEST_F(SolubilityChartRead, CellsShowTheirTextsByTwoDigitCodes) {
    // Row 0 is the header; row 1 holds the cells from column 0.
    StoreSolubilityChartLines(ChartLines({"", " 0112 1 00 1718190599 ab 2199 x1 1x 0102  03"}), 44);
    struct Case {
        int column;
        const char* stored;
        const char* shown;
    } cases[] = {
        {0, "", ""},
        {1, "0112", "en 1\r\nen 12\r\n"},
        {2, "1", "en 1\r\n"},                         // a pair of one digit is that digit
        {3, "00", ""},
        {4, "1718190", "en 17\r\nen 18\r\nen 19\r\n"},  // 9 characters: the first 7 kept
        {5, "ab", ""},
        {6, "2199", ""},                               // numbers past 20 show nothing
        {7, "x1", ""},                                 // reading stops at a non-digit
        {8, "1x", "en 1\r\n"},
        {9, "0102", "en 1\r\nen 2\r\n"},
        {10, "", ""},                                  // two blanks: an empty cell
        {11, "03", "en 3\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_STREQ(SolubilityChartGrid[c.column][1], c.stored);
        EXPECT_EQ(SolubilityCellText(c.column, 1), c.shown);
    }
    EXPECT_EQ(SolubilityCellText(1, 0), "");
}

TEST_F(SolubilityChartRead, KeepsOnlyTheLanguagesTexts) {
    const std::vector<std::string> lines = ChartLines({"", " 0120"});
    StoreSolubilityChartLines(lines, 47);
    EXPECT_EQ(SolubilityCellText(1, 1), "no 1\r\nno 20\r\n");
    StoreSolubilityChartLines(lines, 44);
    EXPECT_EQ(SolubilityCellText(1, 1), "en 1\r\nen 20\r\n");

    // Another language code keeps no text; English without an English section shows none.
    ClearTables();
    StoreSolubilityChartLines(lines, 45);
    EXPECT_EQ(SolubilityCellText(1, 1), "");
    StoreSolubilityChartLines({"\\", "", " 0120"}, 44);
    EXPECT_EQ(SolubilityCellText(1, 1), "");
}

TEST_F(SolubilityChartRead, NothingIsStoredPastTheTables) {
    // 40 rows of 60 cells, 25 texts, one text of 300 characters: the tables take what fits.
    std::vector<std::string> lines{"\\"};
    for (int r = 0; r < 40; ++r) {
        std::string row;
        for (int c = 0; c < 60; ++c) row += (r < 30 && c < 50 ? "01" : "02") + std::string(" ");
        lines.push_back(row);
    }
    lines.push_back("\\");
    lines.push_back(std::string(300, 'x'));
    for (int i = 2; i <= 25; ++i) lines.push_back("en " + std::to_string(i));
    StoreSolubilityChartLines(lines, 44);

    EXPECT_STREQ(SolubilityChartGrid[49][29], "01");
    EXPECT_EQ(std::strlen(SolubilityChartTexts[0]), 255u);
    EXPECT_STREQ(SolubilityChartTexts[19], "en 20");
    EXPECT_EQ(SolubilityCellText(49, 29), std::string(255, 'x') + "\r\n");
    for (auto [column, row] : {std::pair{50, 0}, {0, 30}, {-1, 0}, {0, -1}, {1000, 1000}})
        EXPECT_EQ(SolubilityCellText(column, row), "") << column << ", " << row;
}

TEST_F(SolubilityChartRead, ACellsNameIsItsIonsAndItsTextsOnOneLine) {
    StoreSolubilityChartLines(ChartLines({"", " 0112 "}), 47);
    EXPECT_EQ(SolubilityCellName(1, 1, false), "Hg2 2+ med NO3-: no 1 no 12");
    EXPECT_EQ(SolubilityCellName(2, 1, true), "Ag+ with NO3-");  // a cell without texts
    for (auto [column, row] : {std::pair{0, 1}, {1, 0}, {22, 1}, {1, 15}}) {
        EXPECT_EQ(SolubilityCellName(column, row, true), "") << column << ", " << row;
        EXPECT_EQ(SolubilityChartCation(column) == "", column < 1 || column > 21);
        EXPECT_EQ(SolubilityChartAnion(row) == "", row < 1 || row > 14);
    }
}

TEST_F(SolubilityChartRead, ALaterReadingLeavesCellsItDoesNotReach) {
    StoreSolubilityChartLines(ChartLines({"", " 01 02", " 03"}), 44);
    StoreSolubilityChartLines(ChartLines({"", " 04"}), 44);
    EXPECT_STREQ(SolubilityChartGrid[1][1], "04");
    EXPECT_STREQ(SolubilityChartGrid[2][1], "02");  // past the end of a shorter row
    EXPECT_STREQ(SolubilityChartGrid[1][2], "03");  // a row the file no longer has
}

// ---- the shipped file -----------------------------------------------------------------------

class ShippedSolubilityChart : public ::testing::Test {
protected:
    void SetUp() override {
        oldDir_ = std::filesystem::current_path();
        std::filesystem::current_path(VORNAT_SOURCE_DIR);
        ClearTables();
    }
    void TearDown() override {
        std::filesystem::current_path(oldDir_);
        LanguageCode = LanguageNorwegian;
        ClearTables();
    }
    static void Read(int languageCode) {
        LanguageCode = languageCode;
        ASSERT_EQ(ReadSolubilityChartFile(), FileOk);
    }
    std::filesystem::path oldDir_;
};

const char* const SolubleEn = "Soluble in water.\r\n";
const char* const ReactsEn =
    "Reacts with water: a basic salt, a hydroxide, an oxide or an oxoacid forms.\r\n";

TEST_F(ShippedSolubilityChart, AClickShowsTheTextsOfTheCellWhoseLinesEncloseIt) {
    Read(44);
    const std::string agcl = "Insoluble in water and in dilute acids.\r\nColour: white.\r\n"
                             "Dissolves in ammonia (an ammine complex forms).\r\n";
    const std::string mgoh2 = "Insoluble in water; dissolves in dilute strong acids.\r\nColour: white.\r\n";
    const std::string hg2no3 = std::string(SolubleEn) + ReactsEn;
    struct Click {
        int x, y;
        std::string shown;
    } clicks[] = {
        {68, 107, agcl},    // the centre of Ag+ with Cl- (column 2, row 4)
        {57, 96, agcl},     // its first pixel
        {79, 118, agcl},    // its last pixel
        {33, 24, hg2no3},   // the first pixel of the chart: Hg2 2+ with NO3-
        {55, 46, hg2no3},   // the last pixel of that cell
        {57, 24, SolubleEn},  // Ag+ with NO3-: the next column begins after the line at 56
        {535, 358, mgoh2},  // the last pixel of the picture: Mg 2+ with OH-
        {513, 336, mgoh2},
        {56, 30, ""},       // on a vertical grid line
        {40, 47, ""},       // on a horizontal grid line
        {32, 30, ""},       // the line between the labels and the cells
        {10, 100, ""},      // an anion label
        {100, 10, ""},      // a cation label
        {0, 0, ""},
        {536, 100, ""},     // beside the picture
        {100, 359, ""},     // below it
        {-1, 50, ""},
        {50, -1, ""},
        {100000, 100000, ""},
    };
    for (const Click& c : clicks)
        EXPECT_EQ(SolubilityChartClickText(c.x, c.y), c.shown) << c.x << ", " << c.y;

    Read(47);
    EXPECT_EQ(SolubilityChartClickText(68, 107),
              "Uløselig i vann og i fortynnede syrer.\r\nFarge: hvit.\r\n"
              "Løses i ammoniakk (et amminkompleks dannes).\r\n");
}

TEST(SolubilityChartCellAt, EveryCellAsDrawnMapsToItself) {
    for (int row = 1; row <= ChartRows; ++row) {
        for (int column = 1; column <= ChartColumns; ++column) {
            const int x0 = ChartFirstColumnLine + 1 + (column - 1) * ChartCellPitch;
            const int y0 = ChartFirstRowLine + 1 + (row - 1) * ChartCellPitch;
            for (auto [x, y] : {std::pair{x0, y0}, {x0 + ChartCellPitch - 2, y0 + ChartCellPitch - 2}}) {
                int c = 0, r = 0;
                ASSERT_TRUE(SolubilityChartCellAt(x, y, c, r)) << x << ", " << y;
                EXPECT_EQ(c, column);
                EXPECT_EQ(r, row);
            }
            int c = 0, r = 0;
            EXPECT_FALSE(SolubilityChartCellAt(x0 - 1, y0, c, r));
            EXPECT_FALSE(SolubilityChartCellAt(x0, y0 - 1, c, r));
        }
    }
}

// The stored form: code page 1252 (not UTF-8), every line ended by CR LF, no other control
// character, every line within the 253 characters a reader takes.
TEST_F(ShippedSolubilityChart, IsStoredAsTheProgramReadsIt) {
    std::ifstream in(ResolvePath(SolubilityChartFile), std::ios::binary);
    ASSERT_TRUE(in.good());
    const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(LooksLikeUtf8(raw));
    std::size_t start = 0;
    while (start < raw.size()) {
        std::size_t end = raw.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "last line without CR LF";
        const std::string line = raw.substr(start, end - start);
        EXPECT_LE(line.size(), 253u) << line;
        for (unsigned char c : line) EXPECT_GE(c, 0x20) << line;
        start = end + 2;
    }
}

struct TableCell {
    int row, column;
    std::string anion, cation, codes, look, colours, marks;
};

std::vector<TableCell> ReadCellsTable() {
    std::ifstream in(std::string(VORNAT_SOURCE_DIR) + "/tests/tools/equilibria/solubility_chart_cells.txt");
    std::vector<TableCell> cells;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        TableCell c;
        s >> c.row >> c.column >> c.anion >> c.cation >> c.codes >> c.look >> c.colours >> c.marks;
        if (s) cells.push_back(c);
    }
    return cells;
}

// What the chart draws for a cell's codes: its legend, written out apart from the script.
TableCell ExpectedLook(const std::string& codes) {
    std::vector<int> n;
    for (std::size_t i = 0; i + 1 < codes.size(); i += 2) n.push_back(std::stoi(codes.substr(i, 2)));
    const std::set<int> has(n.begin(), n.end());
    static const std::map<int, std::string> colourOf = {
        {12, "silver"}, {13, "black"}, {14, "yellow"}, {15, "red"}, {16, "maroon"},
        {17, "green"}, {18, "blue"}, {19, "magenta"}, {20, "maroon"}};
    std::vector<std::string> colours;
    for (int code : n)
        if (colourOf.count(code)) colours.push_back(colourOf.at(code));
    TableCell t;
    if (has.count(10)) {
        t.look = "cross";
    } else if (has.count(2)) {
        t.look = "dither";
    } else if (has.count(3) || has.count(4)) {
        t.look = colours.size() == 2 ? "split" : "solid";
    } else {
        t.look = "white";
    }
    if (t.look == "cross" || t.look == "white") colours.clear();
    for (const std::string& c : colours) t.colours += (t.colours.empty() ? "" : ",") + c;
    if (t.colours.empty()) t.colours = "-";
    if (has.count(9) && t.look != "cross") t.marks = "bang";
    if (has.count(3)) t.marks += (t.marks.empty() ? "" : ",") + std::string("drop");
    if (t.marks.empty()) t.marks = "-";
    return t;
}

TEST_F(ShippedSolubilityChart, EveryCellCodeIsThePictures) {
    Read(44);
    const std::vector<TableCell> cells = ReadCellsTable();
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(ChartRows * ChartColumns));
    std::set<std::pair<int, int>> seen;
    for (const TableCell& c : cells) {
        SCOPED_TRACE(c.anion + " with " + c.cation);
        ASSERT_TRUE(c.row >= 1 && c.row <= ChartRows && c.column >= 1 && c.column <= ChartColumns);
        EXPECT_TRUE(seen.insert({c.row, c.column}).second);
        EXPECT_EQ(SolubilityChartGrid[c.column][c.row], c.codes);
        // A cell holds one to three known codes, and each shows its text in both languages.
        EXPECT_TRUE(c.codes.size() >= 2 && c.codes.size() <= 6 && c.codes.size() % 2 == 0);
        const std::string shown = SolubilityCellText(c.column, c.row);
        EXPECT_EQ(static_cast<std::size_t>(std::count(shown.begin(), shown.end(), '\n')),
                  c.codes.size() / 2);
        const TableCell look = ExpectedLook(c.codes);
        EXPECT_EQ(c.look, look.look);
        EXPECT_EQ(c.colours, look.colours);
        EXPECT_EQ(c.marks, look.marks);
    }
    // The header row and the label column hold no codes.
    for (int column = 0; column <= ChartColumns; ++column) EXPECT_STREQ(SolubilityChartGrid[column][0], "");
    for (int row = 0; row <= ChartRows; ++row) EXPECT_STREQ(SolubilityChartGrid[0][row], "");

    // The ions a screen reader names are the labels the picture was drawn with ("CO3^2-" is
    // "CO3 2-", "Ag^+" is "Ag+").
    const auto spoken = [](const std::string& label) {
        const std::size_t caret = label.find('^');
        const std::string formula = label.substr(0, caret), charge = label.substr(caret + 1);
        return formula + (charge.size() > 1 ? " " : "") + charge;
    };
    for (const TableCell& c : cells) {
        EXPECT_EQ(SolubilityChartAnion(c.row), spoken(c.anion));
        EXPECT_EQ(SolubilityChartCation(c.column), spoken(c.cation));
    }
    EXPECT_EQ(SolubilityCellName(2, 4, true),
              "Ag+ with Cl-: Insoluble in water and in dilute acids. Colour: white. "
              "Dissolves in ammonia (an ammine complex forms).");

    Read(47);
    for (int slot = 0; slot < SolubilityTextCount; ++slot) EXPECT_STRNE(SolubilityChartTexts[slot], "");
    for (const TableCell& c : cells) {
        const std::string shown = SolubilityCellText(c.column, c.row);
        EXPECT_EQ(static_cast<std::size_t>(std::count(shown.begin(), shown.end(), '\n')), c.codes.size() / 2);
    }
}

}  // namespace
