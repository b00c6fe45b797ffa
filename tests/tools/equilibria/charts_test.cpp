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

#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/resources.h"
#include "settings/settings.h"

#include <QImage>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace Sol = SolchartId;
namespace Ind = IndikatorerId;
namespace Uorg = Uorg1Id;

void ClearChartTables() {
    std::memset(SolubilityChartGrid, 0, sizeof SolubilityChartGrid);
    std::memset(SolubilityChartTexts, 0, sizeof SolubilityChartTexts);
}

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
    void CopyChartFile() { copyFixture("dats/datfiles/atomdata/uanalys1.dat", "dats/datfiles/atomdata"); }
    // Runs a modal tool with the script, then closes it with Close.
    static void Run(int (*run)(plat::Window*), const std::function<void(plat::Dialog&)>& script) {
        kit::runAndClose(run, script);
    }
};

// A press on the chart picture's pixel (x, y); the window's own surface takes it.
void ClickChart(plat::Window& dlg, int x, int y) {
    const plat::Rect r = dlg.item(Sol::Chart)->rect();
    kit::mouseClick(dlg, r.left + x, r.top + y);
}

const char* const SolubleEn = "Soluble in water.\r\n";
const char* const ReactsEn = "Reacts with water: a basic salt, a hydroxide, an oxide or an oxoacid forms.\r\n";
const std::string AgClEn =
    "Insoluble in water and in dilute acids.\r\nColour: white.\r\n"
    "Dissolves in ammonia (an ammine complex forms).\r\n";
const std::string MgOH2En = "Insoluble in water; dissolves in dilute strong acids.\r\nColour: white.\r\n";

TEST_F(ChartDialogs, AClickOnTheChartShowsTheTextsOfTheCellUnderIt) {
    CopyChartFile();
    LanguageCode = LanguageEnglish;
    Run(RunSolubilityChartDialog, [](plat::Dialog& dlg) {
        const plat::Rect chart = dlg.item(Sol::Chart)->rect(), flame = dlg.item(Sol::Flame)->rect();
        const plat::Rect text = dlg.item(Sol::CellText)->rect(), client = dlg.clientRect();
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
            ClickChart(dlg, 120, 204);  // Cu2+ with CrO4 2-: the field holds texts before each click
            ASSERT_NE(kit::field(dlg, Sol::CellText), "");
            ClickChart(dlg, c.x, c.y);
            EXPECT_EQ(kit::field(dlg, Sol::CellText), c.shown);
        }
    });
}

// The Norwegian texts of the shipped chart file, text n at [n - 1].
std::vector<std::string> NorwegianChartTexts() {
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

TEST_F(ChartDialogs, EveryCellOfThePictureShowsTheTextsOfItsCodes) {
    CopyChartFile();
    const std::vector<std::string> texts = NorwegianChartTexts();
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

TEST_F(ChartDialogs, WithoutItsFileTheChartShowsAndClicksShowNothing) {
    Run(RunSolubilityChartDialog, [](plat::Dialog& dlg) {
        EXPECT_TRUE(kit::messageBoxes().empty());
        ClickChart(dlg, 68, 107);
        EXPECT_EQ(kit::field(dlg, Sol::CellText), "");
        ExpectDrawnOneToOne(kit::capture(dlg), *dlg.item(Sol::Chart), "ANALYSE");
    });
}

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

struct TextCase {
    int id;
    const char* norwegian;
    const char* english;
};

const TextCase SolchartTexts[] = {{Sol::FlameGroup, "Flammeprøve", "Flame Test"}, {plat::IdCancel, "Lukk", "Close"}};

const char* const Scale =
    "pH    0      1      2     3      4      5      6     7      8      9     10    11    12    13    14";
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
    void TearDown() override {
        EXPECT_EQ(SolubilityTableWindow, nullptr);  // gone with UORG1, its owner
        ChartDialogs::TearDown();
    }
    static void RunAnalysis(const std::function<void(plat::Dialog&)>& script) {
        Run(RunInorganicAnalysisDialog, script);
    }
};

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
        EXPECT_EQ(kit::field(*table, Sol::CellText), "");

        // Closed, it is gone; the button makes a new one.
        ASSERT_TRUE(kit::click(*table, plat::IdCancel));
        kit::processEvents();
        EXPECT_EQ(SolubilityTableWindow, nullptr);
        ASSERT_TRUE(kit::click(dlg, Uorg::SolubilityTable));
        ASSERT_NE(SolubilityTableWindow, nullptr);
        EXPECT_TRUE(SolubilityTableWindow->exists());
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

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
