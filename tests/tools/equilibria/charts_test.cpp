// The Solubility chart, the indicator chart and the qualitative analysis dialogs through the
// test kit: clicks on the chart's pixels and the texts they show, every cell of the chart
// against the table its picture was drawn from, the pictures drawn 1:1, the texts of both
// languages, and the one solubility table window of the analysis.
#include "kit/kit.h"
#include "kit/list_files.h"

#include "tools/equilibria/indikato.h"
#include "tools/equilibria/indikato_ids.h"
#include "tools/equilibria/solchart.h"
#include "tools/equilibria/solchart_ids.h"
#include "tools/equilibria/solubility_chart.h"
#include "tools/equilibria/uorg1.h"
#include "tools/equilibria/uorg1_ids.h"

#include "platform/drawing/gdi.h"
#include "platform/qtext.h"
#include "platform/resources/resources.h"
#include "platform/windows/controls.h"
#include "settings/settings.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace Sol = SolchartId;
namespace Ind = IndikatorerId;
namespace Uorg = Uorg1Id;

// Zeroes the whole global grid and text table with memset, so whatever a dialog loaded earlier
// cannot leak into the next test. SetUp and TearDown both call this.
void ClearChartTables() {
    std::memset(SolubilityChartGrid, 0, sizeof SolubilityChartGrid);
    std::memset(SolubilityChartTexts, 0, sizeof SolubilityChartTexts);
}

// Each test starts and ends in Norwegian with empty chart tables. Tests that need English set
// LanguageCode themselves, and TearDown puts Norwegian back for the tests that follow.
class ChartDialogs : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        LanguageCode = LanguageNorwegian;
        ClearChartTables();
    }
    void TearDown() override {
        LanguageCode = LanguageNorwegian;
        ClearChartTables();
        kit::GuiTest::TearDown();
    }
    // Without this copy the chart file is absent from the working tree.
    // WithoutItsFileTheChartShowsAndClicksShowNothing relies on that by never calling it.
    void CopyChartFile() { copyFixture("dats/datfiles/atomdata/uanalys1.dat", "dats/datfiles/atomdata"); }
    // Runs a modal tool with the script, then closes it with Close.
    static void Run(int (*run)(plat::Window*), const std::function<void(plat::Dialog&)>& script) {
        // The script runs while the modal dialog is open. The dialog is then closed through its
        // Close button, so Run returns only after the dialog has ended.
        kit::runAndClose(run, script);
    }
};

// A press on the chart picture's pixel (x, y); the window's own surface takes it.
void ClickChart(plat::Window& dlg, int x, int y) {
    // (x, y) are offsets into the chart picture, and the control's rect places them in the dialog.
    // The click goes to the dialog at the resulting point, so whatever surface lies there receives
    // it.
    const plat::Rect r = dlg.item(Sol::Chart)->rect();
    kit::mouseClick(dlg, r.left + x, r.top + y);
}

// The cell field shows one text per line, each ending in CR LF. A cell with two texts, such as the
// first cell, is the concatenation of two of these strings.
const char* const SolubleEn = "Soluble in water.\r\n";
const char* const ReactsEn = "Reacts with water: a basic salt, a hydroxide, an oxide or an oxoacid forms.\r\n";
const std::string AgClEn =
    "Insoluble in water and in dilute acids.\r\nColour: white.\r\n"
    "Dissolves in ammonia (an ammine complex forms).\r\n";
const std::string MgOH2En = "Insoluble in water; dissolves in dilute strong acids.\r\nColour: white.\r\n";

// Cells are 23 pixels square between grid lines at 32 + 24 k across and 23 + 24 k down. Ag+ with
// Cl- runs from 57 to 79 across and from 96 to 118 down. The picture's 536 × 359 pixels are 32 +
// 24 × 21 by 23 + 24 × 14. So (535, 358) is the last pixel of the 21st column and 14th row, and
// (56, 30) and (40, 47) fall on grid lines.
TEST_F(ChartDialogs, AClickOnTheChartShowsTheTextsOfTheCellUnderIt) {
    CopyChartFile();
    LanguageCode = LanguageEnglish;
    Run(RunSolubilityChartDialog, [](plat::Dialog& dlg) {
        const plat::Rect chart = dlg.item(Sol::Chart)->rect(), flame = dlg.item(Sol::Flame)->rect();
        const plat::Rect text = dlg.item(Sol::CellText)->rect(), client = dlg.clientRect();
        // The pixel coordinates of every click below are only right if the control keeps exactly
        // the picture's size.
        ASSERT_EQ(chart.width(), 536);
        ASSERT_EQ(chart.height(), 359);
        struct Click {
            int x, y;  // of the chart picture
            std::string shown;
            const char* what;
        } clicks[] = {
            {68, 107, AgClEn, "the centre of Ag+ with Cl-"},
            {57, 96, AgClEn, "its first pixel"},
            {79, 118, AgClEn, "its last pixel"},
            {33, 24, std::string(SolubleEn) + ReactsEn, "the chart's first cell pixel"},
            {55, 46, std::string(SolubleEn) + ReactsEn, "the last pixel of that cell"},
            {57, 24, SolubleEn, "the first pixel of the next column"},
            {535, 358, MgOH2En, "the picture's last pixel"},
            {56, 30, "", "a vertical grid line"},
            {40, 47, "", "a horizontal grid line"},
            {10, 100, "", "an anion label"},
            {100, 10, "", "a cation label"},
            {1, 1, "", "the corner"},
            {flame.left + 5 - chart.left, flame.top + 5 - chart.top, "", "the flame test picture"},
            {100, (chart.bottom + text.top) / 2 - chart.top, "", "between the chart and the text field"},
            {100, client.bottom - 1 - chart.top, "", "the bottom strip"},
            {client.right - 2 - chart.left, 200, "", "the right margin"},
        };
        for (const Click& c : clicks) {
            SCOPED_TRACE(c.what);
            // This fills the field before each probe. An empty field afterwards then shows that
            // the probe cleared it, not that the field was never set.
            ClickChart(dlg, 120, 204);  // Cu2+ with CrO4 2-: the field holds texts before each click
            ASSERT_NE(kit::field(dlg, Sol::CellText), "");
            ClickChart(dlg, c.x, c.y);
            EXPECT_EQ(kit::field(dlg, Sol::CellText), c.shown);
        }
    });
}

// What a screen reader knows of the widget the keys are on: its role and name.
std::pair<QAccessible::Role, std::string> FocusSaid() {
    // Gives NoRole and an empty name when no widget has the focus or Qt has no accessible
    // interface for it. A comparison then fails with a readable value instead of crashing.
    QWidget* focus = QApplication::focusWidget();
    QAccessibleInterface* face = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
    if (!face) return {QAccessible::NoRole, ""};
    return {face->role(), plat::fromQt(face->text(QAccessible::Name))};
}

// The cell the keys were last told to be on.
std::string CellTold() {
    // Gives "?" when nothing has been told yet, or when the last focus event was not for a list
    // item. A failed expectation then prints that instead of a stale name.
    const kit::Told* told = kit::lastTold(QAccessible::Focus);
    return told && told->role == QAccessible::ListItem ? told->name : "?";
}

// Columns are cations and rows are anions. Left and Up stay put at the first cell, and Right stays
// put at the last column. End goes to the last cation of the row and Ctrl+End to the last cell.
// Home goes back to the first cation of the row and Ctrl+Home to the first cell.
TEST_F(ChartDialogs, TheArrowKeysMoveTheChartsCellWhichIsShownMarkedAndTold) {
    CopyChartFile();
    LanguageCode = LanguageEnglish;
    Run(RunSolubilityChartDialog, [](plat::Dialog& dlg) {
        const QImage before = kit::capture(dlg);
        // Close has the focus first; Shift+Tab reaches the field that shows the chosen cell, then
        // enters the chart at its first cell.
        ASSERT_EQ(kit::focusedId(dlg), plat::IdCancel);
        // The third argument makes this Shift+Tab, moving backwards from Close to the cell field.
        kit::pressKey(dlg, Qt::Key_Tab, true);
        EXPECT_EQ(kit::focusedId(dlg), Sol::CellText);
        kit::pressKey(dlg, Qt::Key_Tab, true);
        // The chart is reached as a list named for the whole chart. Its cells are then told one at
        // a time as list items.
        EXPECT_EQ(FocusSaid(), std::make_pair(QAccessible::List, std::string("Solubility chart")));
        EXPECT_EQ(CellTold(),
                  "Hg2 2+ with NO3-: Soluble in water. Reacts with water: a basic salt, a hydroxide, "
                  "an oxide or an oxoacid forms.");
        EXPECT_EQ(kit::field(dlg, Sol::CellText), std::string(SolubleEn) + ReactsEn);
        struct Move {
            int key;
            Qt::KeyboardModifiers modifiers;
            const char* told;  // the start of what the cell reached is told
        } moves[] = {
            {Qt::Key_Left, {}, "Hg2 2+ with NO3-"},  // at the edge nothing moves
            {Qt::Key_Up, {}, "Hg2 2+ with NO3-"},
            {Qt::Key_Right, {}, "Ag+ with NO3-: Soluble in water."},
            {Qt::Key_Down, {}, "Ag+ with CO3 2-"},
            {Qt::Key_Down, {}, "Ag+ with S 2-"},
            {Qt::Key_Down,
             {},
             "Ag+ with Cl-: Insoluble in water and in dilute acids. Colour: white. Dissolves in "
             "ammonia (an ammine complex forms)."},
            {Qt::Key_End, {}, "Mg 2+ with Cl-"},
            {Qt::Key_Right, {}, "Mg 2+ with Cl-"},
            {Qt::Key_End, Qt::ControlModifier, "Mg 2+ with OH-: Insoluble in water; dissolves"},
            {Qt::Key_Down, {}, "Mg 2+ with OH-"},
            {Qt::Key_Home, {}, "Hg2 2+ with OH-"},
            {Qt::Key_Home, Qt::ControlModifier, "Hg2 2+ with NO3-"},
        };
        for (const Move& m : moves) {
            SCOPED_TRACE(m.told);
            // The key goes to whichever widget has the focus, which must still be the chart. If
            // the focus has left it, the told cell stops changing and the expectations fail.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(m.key), m.modifiers);
            kit::processEvents();
            // rfind with position 0 is a prefix test. Most moves check only the start of the told
            // text, and the full text is printed on failure.
            EXPECT_EQ(CellTold().rfind(m.told, 0), 0u) << CellTold();
        }
        // The field shows what a click on the cell shows.
        for (int key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}) kit::pressKey(dlg, key);
        // From the first cell, Right and three Downs reach Ag+ with Cl-, the same cell as the
        // click at (68, 107) above. So keys and clicks must fill the field alike.
        EXPECT_EQ(kit::field(dlg, Sol::CellText), AgClEn);
        // The cell is marked inside its grid lines while the chart has the keys; Tab leaves the
        // chart for the field, then Close, and the mark goes with the keys (nothing else of the
        // window changes).
        const QImage marked = kit::capture(dlg);
        kit::keepCapture(marked, "solchart_cell.png");
        const plat::Rect chart = dlg.item(Sol::Chart)->rect(), close = dlg.item(plat::IdCancel)->rect();
        // The 23-pixel interior of Ag+ with Cl-, at the same offsets the click test uses.
        const QRect cell(chart.left + 57, chart.top + 96, 23, 23);  // Ag+ with Cl-
        EXPECT_NE(marked.copy(cell), before.copy(cell));
        kit::pressKey(dlg, Qt::Key_Tab);
        EXPECT_EQ(kit::focusedId(dlg), Sol::CellText);
        kit::pressKey(dlg, Qt::Key_Tab);
        EXPECT_EQ(kit::focusedId(dlg), plat::IdCancel);
        const QImage left = kit::capture(dlg);
        EXPECT_EQ(left.copy(cell), before.copy(cell));
        const QRect closeButton(close.left, close.top, close.width(), close.height());
        // Counts every pixel that differs between the marked and unmarked captures, outside the
        // cell and the Close button. The button is left out because its look changes when it takes
        // the focus.
        int changed = 0;
        for (int y = 0; y < marked.height(); ++y)
            for (int x = 0; x < marked.width(); ++x)
                changed +=
                    !cell.contains(x, y) && !closeButton.contains(x, y) && marked.pixel(x, y) != left.pixel(x, y);
        EXPECT_EQ(changed, 0);
        // A click makes the cell current: the keys come back to it.
        ClickChart(dlg, 32 + 24 * 5 - 12, 23 + 24 * 10 - 12);  // column 5, row 10
        kit::pressKey(dlg, Qt::Key_Tab, true);
        kit::pressKey(dlg, Qt::Key_Tab, true);
        EXPECT_EQ(CellTold().rfind("Cu 2+ with CrO4 2-", 0), 0u) << CellTold();
    });
    // A second run in Norwegian checks that the chart's name and the told cell texts follow the
    // language.
    LanguageCode = LanguageNorwegian;
    Run(RunSolubilityChartDialog, [](plat::Dialog& dlg) {
        kit::pressKey(dlg, Qt::Key_Tab, true);
        kit::pressKey(dlg, Qt::Key_Tab, true);
        EXPECT_EQ(FocusSaid().second, "Løselighetstabell");
        kit::pressKey(dlg, Qt::Key_Right);
        EXPECT_EQ(CellTold(), "Ag+ med NO3-: Løselig i vann.");
    });
}

// The Norwegian texts of the shipped chart file, text n at [n - 1].
std::vector<std::string> NorwegianChartTexts() {
    // Binary mode plus dropping a trailing CR reads the file the same way whatever its line ends.
    // Lines starting with a backslash are separators. Only the lines after the third separator and
    // before the fourth are kept, so text n lands at index n − 1.
    std::ifstream in(std::string(VORNAT_SOURCE_DIR) + "/dats/datfiles/atomdata/uanalys1.dat", std::ios::binary);
    std::vector<std::string> texts;
    int separators = 0;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '\\') ++separators;
        else if (separators == 3) texts.push_back(line);
    }
    return texts;
}

// Each cell's codes are two-digit text numbers run together. For example, 0312 expects text 3 then
// text 12, each followed by CR LF. A one-character code field gives no pair, so it expects an
// empty field.
TEST_F(ChartDialogs, EveryCellOfThePictureShowsTheTextsOfItsCodes) {
    CopyChartFile();
    const std::vector<std::string> texts = NorwegianChartTexts();
    // The section read from the shipped file must hold exactly 20 texts. Otherwise a code in the
    // table could index past the end, or the file's layout has changed.
    ASSERT_EQ(texts.size(), 20u);
    std::ifstream table(std::string(VORNAT_SOURCE_DIR) + "/tests/tools/equilibria/solubility_chart_cells.txt");
    struct Cell {
        int row, column;
        std::string codes;
    };
    std::vector<Cell> cells;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        Cell c;
        std::string anion, cation;
        if (s >> c.row >> c.column >> anion >> cation >> c.codes) cells.push_back(c);
    }
    // One table line per cell: 21 columns by 14 rows, matching the picture's grid.
    ASSERT_EQ(cells.size(), 21u * 14u);
    Run(RunSolubilityChartDialog, [&](plat::Dialog& dlg) {
        for (const Cell& c : cells) {
            SCOPED_TRACE(std::to_string(c.row) + ", " + std::to_string(c.column) + ": " + c.codes);
            std::string expected;
            for (std::size_t i = 0; i + 1 < c.codes.size(); i += 2)
                expected += texts.at(std::stoi(c.codes.substr(i, 2)) - 1) + "\r\n";
            // The cell's centre: grid lines at 32 + 24 k across and 23 + 24 k down.
            ClickChart(dlg, 32 + 24 * c.column - 12, 23 + 24 * c.row - 12);
            EXPECT_EQ(kit::field(dlg, Sol::CellText), expected);
        }
    });
}

// The picture as the dialog draws it, pixel for pixel at the control's place.
void ExpectDrawnOneToOne(const QImage& window, plat::Window& control, const char* bitmap) {
    // Loads the named bitmap, converts it to RGB32 and frees it. It then requires the control to
    // be exactly the picture's size and the window's pixels at the control's place to equal the
    // picture. Any scaling or offset fails the comparison.
    SCOPED_TRACE(bitmap);
    plat::Bitmap* b = plat::loadBitmap(bitmap);
    ASSERT_NE(b, nullptr);
    const QImage picture = b->image().convertToFormat(QImage::Format_RGB32);
    plat::deleteObject(b);
    const plat::Rect r = control.rect();
    ASSERT_EQ(r.width(), picture.width());
    ASSERT_EQ(r.height(), picture.height());
    EXPECT_EQ(window.copy(r.left, r.top, r.width(), r.height()), picture);
}

// With no chart file copied, the dialog must open without any message box. The picture is still
// drawn in full, and a click on a real cell leaves the field empty.
TEST_F(ChartDialogs, WithoutItsFileTheChartShowsAndClicksShowNothing) {
    Run(RunSolubilityChartDialog, [](plat::Dialog& dlg) {
        EXPECT_TRUE(kit::messageBoxes().empty());
        ClickChart(dlg, 68, 107);
        EXPECT_EQ(kit::field(dlg, Sol::CellText), "");
        ExpectDrawnOneToOne(kit::capture(dlg), *dlg.item(Sol::Chart), "ANALYSE");
    });
}

// Both dialogs are checked in Norwegian, as the fixture sets it. The captures kept here show each
// window as first drawn.
TEST_F(ChartDialogs, ThePicturesAreDrawnOneToOne) {
    CopyChartFile();
    Run(RunSolubilityChartDialog, [](plat::Dialog& dlg) {
        const QImage image = kit::capture(dlg);
        kit::keepCapture(image, "solchart_no.png");
        ExpectDrawnOneToOne(image, *dlg.item(Sol::Chart), "ANALYSE");
        ExpectDrawnOneToOne(image, *dlg.item(Sol::Flame), "FLAME");
    });
    Run(RunIndicatorsDialog, [](plat::Dialog& dlg) {
        const QImage image = kit::capture(dlg);
        kit::keepCapture(image, "indikatorer_no.png");
        ExpectDrawnOneToOne(image, *dlg.item(Ind::Chart), "INDIKAT1");
    });
}

// The pictures a screen reader is told of in the window, by their names.
std::vector<std::string> PicturesTold(plat::Dialog& dlg) {
    // Looks only at the client widget's direct children, and keeps the visible ones whose role is
    // Graphic. A chart that is told as a list therefore does not appear.
    std::vector<std::string> names;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(dlg.clientWidget());
    for (int i = 0; window && i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        if (child && child->role() == QAccessible::Graphic && !child->state().invisible)
            names.push_back(plat::fromQt(child->text(QAccessible::Name)));
    }
    return names;
}

// In the stand-alone dialog the chart is not a graphic, since it is told as a list once the keys
// reach it. So only the flame picture is named.
TEST_F(ChartDialogs, TheFlameColoursAreToldAndTheChartOnlyAsTheKeysReachIt) {
    LanguageCode = LanguageEnglish;
    Run(RunSolubilityChartDialog, [](plat::Dialog& dlg) {
        EXPECT_EQ(PicturesTold(dlg), std::vector<std::string>{"Flame colours: Li crimson, Na yellow, K lilac, Rb "
                                                              "red-violet, Ca brick red, Ba apple green"});
    });
    // The analysis's table window is Norwegian in both languages, its chart only a picture.
    Run(RunInorganicAnalysisDialog, [](plat::Dialog& dlg) {
        // The button opens the table window without blocking. Its pointer is read from the global
        // that the analysis dialog keeps for it.
        ASSERT_TRUE(kit::click(dlg, Uorg::SolubilityTable));
        ASSERT_NE(SolubilityTableWindow, nullptr);
        EXPECT_EQ(PicturesTold(*SolubilityTableWindow),
                  (std::vector<std::string>{"Løselighetstabell",
                                            "Flammefarger: Li karminrød, Na gul, K lilla, Rb "
                                            "rødfiolett, Ca teglrød, Ba eplegrønn"}));
    });
}

// The indicator chart is a Tab stop (the one after Close, which the window opens on), told in
// words a band at a time as the arrows reach it: each band's indicator, its range and its colours
// from below the range to above it, as the picture draws them at pH 0 and pH 14. The picture
// itself is not told beside the chart.
TEST_F(ChartDialogs, TheIndicatorChartIsToldByItsBandsRangesAndColours) {
    // Each band line holds the band number, its top row in the picture, and the colours drawn at
    // pH 0 and at pH 14. A colour list with several names, as in red,yellow,white, is one entry of
    // the word map.
    std::ifstream table(std::string(VORNAT_SOURCE_DIR) + "/tests/tools/equilibria/indicator_bands.txt");
    std::vector<std::pair<std::string, std::string>> drawn;  // the colours at pH 0 and pH 14
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        int band = 0, row = 0;
        std::string low, high;
        if (in >> band >> row >> low >> high) drawn.emplace_back(low, high);
    }
    ASSERT_EQ(drawn.size(), 7u);
    // Maps each colour entry of the band table to the word the band is told with. Yellow to blue
    // is told with an added "through green", since the picture's ends alone do not show that.
    const std::map<std::string, std::string> word = {
        {"yellow", "yellow"}, {"red", "red"}, {"blue", "blue"}, {"white", "colourless"}, {"red,yellow,white", "pink"}};
    LanguageCode = LanguageEnglish;
    Run(RunIndicatorsDialog, [&](plat::Dialog& dlg) {
        // The indicator picture must not be told as a graphic beside the chart list.
        EXPECT_TRUE(PicturesTold(dlg).empty());
        // The window is activated first so the focus is on Close, and one Tab then reaches the
        // chart.
        kit::activate(dlg);
        EXPECT_EQ(kit::focusedId(dlg), plat::IdCancel);
        kit::pressKey(dlg, Qt::Key_Tab);
        QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->role(), QAccessible::List);
        EXPECT_EQ(plat::fromQt(chart->text(QAccessible::Name)), "Colours over the pH scale");
        ASSERT_EQ(chart->childCount(), int(drawn.size()));
        for (int i = 0; i < chart->childCount(); ++i) {
            const std::string band = plat::fromQt(chart->child(i)->text(QAccessible::Name));
            SCOPED_TRACE(band);
            std::string range = kit::field(dlg, Ind::FirstRange + i);
            // The range field holds the range in parentheses, such as (3.4-4.8). Dropping the
            // first and last character gives 3.4-4.8 as the band tells it.
            range = range.substr(1, range.size() - 2);
            std::string indicator = kit::field(dlg, Ind::FirstName + i);
            EXPECT_EQ(band, indicator + ", pH " + range + ", " + word.at(drawn[std::size_t(i)].first) +
                                (drawn[std::size_t(i)].first == "yellow" && drawn[std::size_t(i)].second == "blue"
                                     ? " through green"
                                     : "") +
                                " to " + word.at(drawn[std::size_t(i)].second));
            // Its place is the band's in the picture.
            const QRect place = chart->child(i)->rect();
            const plat::Rect picture = dlg.item(Ind::Chart)->rect();
            // Each band is 20 pixels high and stacked directly under the previous one. Its place
            // spans the whole picture's width, matching the band table's rows.
            EXPECT_EQ(place.height(), 20);
            EXPECT_EQ(chart->child(i)->rect().top() - chart->child(0)->rect().top(), 20 * i);
            EXPECT_EQ(place.width(), picture.width());
        }
        // On entry the first band is current, Down moves to the second, and Tab leaves the chart
        // for Close instead of stepping through the bands.
        EXPECT_EQ(chart->focusChild(), chart->child(0));
        kit::pressKey(dlg, Qt::Key_Down);
        EXPECT_EQ(chart->focusChild(), chart->child(1));
        kit::pressKey(dlg, Qt::Key_Tab);
        EXPECT_EQ(kit::focusedId(dlg), plat::IdCancel);
    });
    LanguageCode = LanguageNorwegian;
    // In Norwegian only the chart's name and one band's words are checked, to show that both
    // follow the language.
    Run(RunIndicatorsDialog, [](plat::Dialog& dlg) {
        kit::activate(dlg);
        kit::pressKey(dlg, Qt::Key_Tab);
        QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(plat::fromQt(chart->text(QAccessible::Name)), "Farger over pH-skalaen");
        ASSERT_EQ(chart->childCount(), 7);
        EXPECT_EQ(plat::fromQt(chart->child(1)->text(QAccessible::Name)), "Etyl-oransje, pH 3.4-4.8, rød til gul");
    });
}

// Expected text of a control in each language, looked up by control id.
struct TextCase {
    int id;
    const char* norwegian;
    const char* english;
};

const TextCase SolchartTexts[] = {{Sol::FlameGroup, "Flammeprøve", "Flame Test"}, {plat::IdCancel, "Lukk", "Close"}};

// The pH scale is the same string in both languages, so a language switch must leave it alone.
const char* const Scale =
    "pH    0      1      2     3      4      5      6     7      8      9     10    11    12    13    14";
// The Norwegian indicator names keep their trailing spaces. The expected text is the exact field
// content, so the comparison includes them.
const TextCase IndicatorTexts[] = {{Ind::Title, "Syre/base-indikatorer", "Acid-base indicators"},
                                   {102, "Alizarin-gult      ", "Alizarin Yellow R"},
                                   {103, "Etyl-oransje      ", "Ethyl Orange"},
                                   {104, "Lakmus          ", "Litmus"},
                                   {105, "Fenolftalein ", "Phenolphthalein"},
                                   {106, "Bromtymol-blått", "Bromothymol Blue"},
                                   {107, "Metyl-rødt ", "Methyl Red"},
                                   {108, "Metyl-oransje", "Methyl Orange"},
                                   {Ind::Scale, Scale, Scale},
                                   {110, "(10.1-12.0)", "(10.1-12.0)"},
                                   {111, "(3.4-4.8)", "(3.4-4.8)"},
                                   {112, "(5-8)", "(5-8)"},
                                   {113, "(8.2-10.0)", "(8.2-10.0)"},
                                   {114, "(6.0-7.6)", "(6.0-7.6)"},
                                   {115, "(4.8-6.0)", "(4.8-6.0)"},
                                   {116, "(3.2-4.4)", "(3.2-4.4)"},
                                   {plat::IdCancel, "Lukk", "Close"}};

// Each dialog runs in three language codes. Only LanguageEnglish may give the English caption and
// texts. The third code, being neither, must give the same Norwegian texts as LanguageNorwegian.
TEST_F(ChartDialogs, EnglishTextsOnlyForEnglish) {
    struct Case {
        int (*run)(plat::Window*);
        const char* norwegianCaption;
        const char* englishCaption;
        const TextCase* texts;
        std::size_t count;
    } dialogs[] = {
        {RunSolubilityChartDialog, "LØSELIGHETSTABELL", "VORNAT - SOLUBILITY CHART", SolchartTexts,
         std::size(SolchartTexts)},
        {RunIndicatorsDialog, "INDIKATORER", "VORNAT - INDICATORS", IndicatorTexts, std::size(IndicatorTexts)},
    };
    for (const Case& d : dialogs) {
        for (int language : {LanguageNorwegian, LanguageEnglish, 45}) {
            SCOPED_TRACE(std::string(d.norwegianCaption) + " in " + std::to_string(language));
            LanguageCode = language;
            const bool english = language == LanguageEnglish;
            Run(d.run, [&](plat::Dialog& dlg) {
                EXPECT_EQ(dlg.text(), english ? d.englishCaption : d.norwegianCaption);
                for (std::size_t i = 0; i < d.count; ++i)
                    EXPECT_EQ(kit::field(dlg, d.texts[i].id), english ? d.texts[i].english : d.texts[i].norwegian);
                if (english)
                    kit::keepCapture(kit::capture(dlg),
                                d.run == RunIndicatorsDialog ? "indikatorer_en.png" : "solchart_en.png");
            });
        }
    }
}

// ---- the qualitative analysis dialogs ----

class AnalysisDialogs : public ChartDialogs {
protected:
    // After each analysis run the global table window pointer must be null again. A table window
    // left open when the dialog closed has to be gone along with its owner.
    void TearDown() override {
        EXPECT_EQ(SolubilityTableWindow, nullptr);  // gone with UORG1, its owner
        ChartDialogs::TearDown();
    }
    static void RunAnalysis(const std::function<void(plat::Dialog&)>& script) {
        Run(RunInorganicAnalysisDialog, script);
    }
};

// The button keeps at most one table window. A hidden window is shown again instead of duplicated,
// and only after Close does a new one get made.
TEST_F(AnalysisDialogs, TheTableButtonShowsOneWindowAndANewOneAfterItClosed) {
    CopyChartFile();
    RunAnalysis([](plat::Dialog& dlg) {
        EXPECT_EQ(dlg.text(), "KVALITATIV UORGANISK ANALYSE");
        EXPECT_EQ(SolubilityTableWindow, nullptr);
        ASSERT_TRUE(kit::click(dlg, Uorg::SolubilityTable));
        Cwm_UORG1TeClicked100Dlg* table = SolubilityTableWindow;
        ASSERT_NE(table, nullptr);
        EXPECT_TRUE(table->isVisible());
        EXPECT_EQ(table->text(), "KVALITATIV UORGANISK ANALYSE - OPPLØSELIGHET");
        const QImage image = kit::capture(*table);
        kit::keepCapture(image, "uorg2.png");
        ExpectDrawnOneToOne(image, *table->item(Sol::Chart), "ANALYSE");
        ExpectDrawnOneToOne(image, *table->item(Sol::Flame), "FLAME");

        // Again, with the window hidden: the same window, shown.
        table->show(false);
        ASSERT_TRUE(kit::click(dlg, Uorg::SolubilityTable));
        EXPECT_EQ(SolubilityTableWindow, table);
        EXPECT_TRUE(table->isVisible());

        // A press on the chart shows nothing there.
        ClickChart(*table, 68, 107);
        // In the analysis's table window the chart only shows the picture, so a click on a cell
        // leaves the field empty.
        EXPECT_EQ(kit::field(*table, Sol::CellText), "");

        // Closed, it is gone; the button makes a new one.
        ASSERT_TRUE(kit::click(*table, plat::IdCancel));
        // The closing is handled through the event queue. The pointer is checked only after
        // pending events have been processed.
        kit::processEvents();
        EXPECT_EQ(SolubilityTableWindow, nullptr);
        ASSERT_TRUE(kit::click(dlg, Uorg::SolubilityTable));
        ASSERT_NE(SolubilityTableWindow, nullptr);
        EXPECT_TRUE(SolubilityTableWindow->exists());
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

// Checks every button from the first cation up to Results. Three clicks, one in each group, give
// three checks. A second click in each group moves its check rather than adding one, so the count
// stays at three.
TEST_F(AnalysisDialogs, ChoicesAndSaveChangeNothingButTheirCheckMarks) {
    RunAnalysis([this](plat::Dialog& dlg) {
        kit::keepCapture(kit::capture(dlg), "uorg1.png");
        ASSERT_TRUE(kit::setField(dlg, Uorg::Notes, "Forprøve: gult bunnfall"));
        auto checked = [&dlg] {
            std::vector<int> ids;
            for (int id = Uorg::FirstCation; id <= Uorg::Results; ++id)
                if (kit::buttonState(dlg, id) & plat::ButtonChecked) ids.push_back(id);
            return ids;
        };
        EXPECT_EQ(checked(), std::vector<int>{});
        // Three groups: the page, the anions, the cations.
        for (int id : {Uorg::Pretest, Uorg::FirstAnion, Uorg::FirstCation + 2}) ASSERT_TRUE(kit::click(dlg, id));
        EXPECT_EQ(checked(), (std::vector<int>{104, 109, 112}));
        for (int id : {Uorg::Results, Uorg::LastAnion, Uorg::LastCation}) ASSERT_TRUE(kit::click(dlg, id));
        EXPECT_EQ(checked(), (std::vector<int>{106, 111, 113}));
        ASSERT_TRUE(kit::click(dlg, Uorg::Save));
        // Save must keep the notes, the three checks and the empty working directory. It shows no
        // message and writes no file.
        EXPECT_EQ(kit::field(dlg, Uorg::Notes), "Forprøve: gult bunnfall");
        EXPECT_EQ(checked(), (std::vector<int>{106, 111, 113}));
        EXPECT_TRUE(kit::messageBoxes().empty());
        EXPECT_TRUE(fs::is_empty(workDir()));
        // The table window open when the dialog closes goes with it.
        ASSERT_TRUE(kit::click(dlg, Uorg::SolubilityTable));
        EXPECT_NE(SolubilityTableWindow, nullptr);
    });
}

}  // namespace
