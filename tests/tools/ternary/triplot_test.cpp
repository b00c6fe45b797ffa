// The ternary plot's dialog: what it shows when it opens, typed data drawn at the next redraw,
// the options and data sets, normalising, splines edited with the mouse, a diagram stored and
// loaded back, the clipboard picture and the printed page.
#include "tools/ternary/triplot.h"
#include "tools/ternary/triplot_ids.h"

#include "core/files/files.h"
#include "core/records/record_texts.h"
#include "core/records/records.h"
#include "platform/hooks.h"
#include "platform/services/services.h"
#include "platform/windows/controls.h"
#include "settings/settings.h"
#include "tools/ternary/ternary_draw.h"
#include "tools/ternary/ternary_experiment.h"
#include "tools/ternary/ternary_geometry.h"

#include "kit/kit.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace Id = TriplotId;

const QRgb Black = qRgb(0, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);

QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000u; }

// Black at the pixel or one of its eight neighbours.
bool blackNear(const QImage& image, int x, int y) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (at(image, x + dx, y + dy) == Black) return true;
    return false;
}

// The plot's part of the window.
QImage plot(plat::Dialog& dlg) { return kit::capture(dlg).copy(0, 0, 434, 427); }

bool checked(plat::Dialog& dlg, int id) { return (kit::buttonState(dlg, id) & plat::ButtonChecked) != 0; }

// The pixel of a composition's point on the screen.
void screenPoint(float a, float b, int& x, int& y) {
    const TernaryLogicalPoint p = TernaryPointPosition(a, b);
    const double k = static_cast<double>(0.135f * 0.135f);
    x = static_cast<int>(p.x * k);
    y = static_cast<int>(p.y * k);
}

class TernaryPlot : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        savedLanguage_ = LanguageCode;
        savedSettings_ = TernaryPlotSettings;
        LanguageCode = LanguageEnglish;
        TernaryPlotSettings = TernaryPlotSettingsValues();
    }
    void TearDown() override {
        kit::GuiTest::TearDown();
        LanguageCode = savedLanguage_;
        TernaryPlotSettings = savedSettings_;
    }
    void copyShippedDiagrams() {
        copyFixture("dats/datfiles/atomdata/notrplot.dat", "dats/datfiles/atomdata");
        copyFixture("dats/datfiles/atomdata/entrplot.dat", "dats/datfiles/atomdata");
    }
    // Opens the plot, runs the script in it and closes it.
    void run(const std::function<void(plat::Dialog&, Cwm_TRIPLOTDlg&)>& script) {
        kit::onNextModal([script](plat::Dialog& dlg) {
            script(dlg, dynamic_cast<Cwm_TRIPLOTDlg&>(dlg));
            EXPECT_TRUE(kit::click(dlg, plat::IdCancel));
        });
        EXPECT_EQ(RunTernaryPlotDialog(nullptr), plat::IdCancel);
    }
    int savedLanguage_ = 0;
    TernaryPlotSettingsValues savedSettings_;
};

// True when a line of the pen's width, drawn from (x1, y1) to (x2, y2), reaches into the box.
bool LineTouches(double x1, double y1, double x2, double y2, int pen, const plat::Rect& box) {
    const double half = pen / 2.0;
    const int steps = 4 * static_cast<int>(std::ceil(std::hypot(x2 - x1, y2 - y1))) + 1;
    for (int i = 0; i <= steps; ++i) {
        const double x = x1 + (x2 - x1) * i / steps, y = y1 + (y2 - y1) * i / steps;
        if (x + half >= box.left && x - half < box.right && y + half >= box.top && y - half < box.bottom)
            return true;
    }
    return false;
}

// What a label of the drawing meets: "<label> on <what>" for each axis number or other text its
// box overlaps and each triangle side or spline curve that reaches into it (the grid, which
// every label crosses, left out).
std::vector<std::string> LabelCollisions(const TernaryDiagram& diagram, TernaryPlotSettingsValues settings,
                                         int language) {
    settings.gridDirection = 0;
    settings.hideText = 0;
    const std::vector<TernaryPrimitive> drawing = BuildTernaryDrawing(diagram, settings, ScreenTernaryDevice(), language);
    settings.hideText = 1;
    // The labels come last: the drawing without them is the same list up to them.
    const std::size_t labels = BuildTernaryDrawing(diagram, settings, ScreenTernaryDevice(), language).size();
    std::vector<std::string> found;
    for (std::size_t i = labels; i < drawing.size(); ++i) {
        const plat::Rect box = TernaryTextBox(drawing[i]);
        for (std::size_t j = 0; j < drawing.size(); ++j) {
            const TernaryPrimitive& p = drawing[j];
            bool meets = false;
            if (j == i || p.shape == TernaryShape::Rectangle || p.shape == TernaryShape::Ellipse) continue;
            if (p.shape == TernaryShape::Text) meets = p.escapement == 0 && TernaryTextBox(p).intersects(box);
            if (p.shape == TernaryShape::Line) meets = LineTouches(p.x1, p.y1, p.x2, p.y2, p.pen, box);
            for (std::size_t k = 0; p.shape == TernaryShape::Polyline && k + 1 < p.points.size(); ++k)
                meets = meets || LineTouches(p.points[k].x, p.points[k].y, p.points[k + 1].x, p.points[k + 1].y, p.pen, box);
            if (meets) found.push_back(drawing[i].text + " on " + (p.shape == TernaryShape::Text ? p.text : "a line"));
        }
    }
    return found;
}

TEST_F(TernaryPlot, ShippedLabelsStayClearOfTheAxisNumbersAndTheLines) {
    copyShippedDiagrams();
    for (int language : {LanguageNorwegian, LanguageEnglish}) {
        std::vector<Record> records;
        ASSERT_EQ(ReadRecordFile(ExperimentFilePath(language), records), FileOk);
        ASSERT_EQ(records.size(), 2u);
        for (const Record& record : records) {
            ExperimentRecord diagram = ReadExperimentRecord(record);
            ParseTernaryDataSets(diagram.diagram.sets, language);
            SCOPED_TRACE(diagram.name);
            // As saved, and with the numbers as fractions, which stand wider.
            for (int percent : {1, 0}) {
                diagram.settings.percent = percent;
                EXPECT_EQ(LabelCollisions(diagram.diagram, diagram.settings, language), std::vector<std::string>{});
            }
        }
    }
}

TEST_F(TernaryPlot, OpensEmptyWithTheSavedDiagramsTheTextsAndTheSettings) {
    copyShippedDiagrams();
    TernaryPlotSettings = {2, 3, 1, 0, 1, 1, 1, 1};
    const struct {
        int language;
        const char *caption, *close, *normalise, *firstName, *help;
    } cases[] = {
        {LanguageNorwegian, "TERNÆRT PLOTT", "Lukk", "Normalisere", "Eddiksyre og eter",
         "MUSBRUK\nSpline-punkter"},
        {LanguageEnglish, "VORNAT - TERNARY PLOT", "Close", "Normalize", "Acetic acid, ether",
         "MOUSE\nGenerate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        LanguageCode = c.language;
        run([&](plat::Dialog& dlg, Cwm_TRIPLOTDlg&) {
            EXPECT_EQ(dlg.text(), c.caption);
            EXPECT_EQ(kit::field(dlg, plat::IdCancel), c.close);
            EXPECT_EQ(kit::field(dlg, Id::Normalise), c.normalise);
            const std::vector<std::string> names = kit::listItems(dlg, Id::Experiments);
            ASSERT_EQ(names.size(), 2u);
            EXPECT_EQ(names[0], c.firstName);
            EXPECT_EQ(kit::listSelection(dlg, Id::Experiments), 0);
            // The shipped names are listed whole, though the list is narrow.
            EXPECT_EQ(kit::listItemsCut(dlg, Id::Experiments), std::vector<std::string>{});
            auto* splines = dynamic_cast<plat::ComboBox*>(dlg.item(Id::SplineChoice));
            ASSERT_NE(splines, nullptr);
            ASSERT_EQ(splines->count(), 10);
            EXPECT_EQ(splines->getText(0), "1 spline");
            EXPECT_EQ(splines->getText(9), "10 spline");
            EXPECT_EQ(splines->curSel(), 0);
            // Grid and direction ticks, set 3, percent, hide text, connect, numbers, legend hidden.
            EXPECT_TRUE(checked(dlg, Id::Grid));
            EXPECT_TRUE(checked(dlg, Id::Direction));
            for (int set = 0; set < TernaryDataSetCount; ++set)
                EXPECT_EQ(checked(dlg, Id::DataSetRadios[set]), set == 3) << set;
            EXPECT_TRUE(checked(dlg, Id::Percent));
            EXPECT_FALSE(checked(dlg, Id::HideSymbols));
            EXPECT_TRUE(checked(dlg, Id::HideText));
            EXPECT_TRUE(checked(dlg, Id::Connect));
            EXPECT_TRUE(checked(dlg, Id::Numbers));
            EXPECT_FALSE(checked(dlg, Id::ShowLegend));
            EXPECT_EQ(kit::field(dlg, Id::Data), "");
            EXPECT_EQ(kit::field(dlg, Id::Name), "");

            ASSERT_TRUE(kit::click(dlg, Id::Help));
            ASSERT_FALSE(kit::messageBoxes().empty());
            EXPECT_EQ(kit::messageBoxes().back().text.rfind(c.help, 0), 0u);
            EXPECT_EQ(kit::messageBoxes().back().caption, "VORNAT");
        });
    }
    // Without the file the list is empty.
    std::filesystem::remove(workDir() + "/dats/datfiles/atomdata/entrplot.dat");
    run([](plat::Dialog& dlg, Cwm_TRIPLOTDlg&) {
        EXPECT_TRUE(kit::listItems(dlg, Id::Experiments).empty());
        EXPECT_EQ(kit::listSelection(dlg, Id::Experiments), -1);
    });
}

TEST_F(TernaryPlot, TypedDataIsDrawnAtTheNextRedrawWithItsOptions) {
    run([](plat::Dialog& dlg, Cwm_TRIPLOTDlg&) {
        int x = 0, y = 0;
        screenPoint(50, 25, x, y);
        const QImage empty = plot(dlg);
        EXPECT_NE(at(empty, x, y), Black);
        // The data field is not watched: typing alone draws nothing.
        ASSERT_TRUE(kit::setField(dlg, Id::Data, "50 25 Quartz"));
        EXPECT_EQ(plot(dlg), empty);
        ASSERT_TRUE(kit::click(dlg, Id::Calculate));
        QImage image = kit::capture(dlg);
        kit::keepCapture(image, "triplot_point.png");
        EXPECT_EQ(at(image, x, y), Black);  // the filled circle of set 0
        // The label right of the symbol.
        int ink = 0;
        for (int px = x + 7; px < x + 50; ++px)
            for (int py = y - 6; py <= y + 6; ++py) ink += at(image, px, py) != qRgb(255, 255, 255);
        EXPECT_GT(ink, 20);

        // Hide symbols: the point's symbol and the legend go; "[ih]" keeps a symbol.
        ASSERT_TRUE(kit::setField(dlg, Id::Legend, "Sand"));
        ASSERT_TRUE(kit::click(dlg, Id::HideSymbols));
        EXPECT_EQ(TernaryPlotSettings.hideSymbols, 1);
        EXPECT_NE(at(kit::capture(dlg), x, y), Black);
        ASSERT_TRUE(kit::setField(dlg, Id::Data, "50 25 Kept[ih]"));
        ASSERT_TRUE(kit::click(dlg, Id::Calculate));
        EXPECT_EQ(at(kit::capture(dlg), x, y), Black);

        // Grid, then Direction, then Grid again: grid; grid and ticks; ticks only.
        int gx = 0, gy = 0;
        screenPoint(50, 10, gx, gy);  // on the grid line of A = 50, left of the point
        EXPECT_NE(at(kit::capture(dlg), gx, gy), Black);
        const int states[] = {1, 2, 3};
        const int clicks[] = {Id::Grid, Id::Direction, Id::Grid};
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(kit::click(dlg, clicks[i]));
            EXPECT_EQ(TernaryPlotSettings.gridDirection, states[i]);
            EXPECT_EQ(checked(dlg, Id::Grid), states[i] != 3);
            EXPECT_EQ(checked(dlg, Id::Direction), states[i] != 1);
        }
        EXPECT_NE(at(kit::capture(dlg), gx, gy), Black);
        ASSERT_TRUE(kit::click(dlg, Id::Direction));
        EXPECT_EQ(TernaryPlotSettings.gridDirection, 0);
        ASSERT_TRUE(kit::click(dlg, Id::Grid));
        EXPECT_EQ(at(kit::capture(dlg), gx, gy), Black);
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(TernaryPlot, DataSetsKeepTheirTextsAndLegends) {
    run([](plat::Dialog& dlg, Cwm_TRIPLOTDlg& plot) {
        ASSERT_TRUE(kit::setField(dlg, Id::Data, "10 20 First"));
        ASSERT_TRUE(kit::setField(dlg, Id::Legend, "Set one"));
        ASSERT_TRUE(kit::click(dlg, Id::DataSetRadios[4]));
        EXPECT_EQ(TernaryPlotSettings.dataSet, 4);
        EXPECT_EQ(kit::field(dlg, Id::Data), "");
        EXPECT_EQ(kit::field(dlg, Id::Legend), "");
        ASSERT_TRUE(kit::setField(dlg, Id::Data, "30 30\r\n40 10"));
        ASSERT_TRUE(kit::setField(dlg, Id::Legend, "Set five"));
        ASSERT_TRUE(kit::click(dlg, Id::DataSetRadios[0]));
        EXPECT_EQ(kit::field(dlg, Id::Data), "10 20 First");
        EXPECT_EQ(kit::field(dlg, Id::Legend), "Set one");
        const ExperimentRecord record = plot.CurrentExperimentRecord();
        EXPECT_EQ(record.diagram.sets[4].text, "30 30\r\n40 10");
        EXPECT_EQ(record.diagram.sets[4].legend, "Set five");
        ASSERT_EQ(record.diagram.sets[4].points.size(), 2u);
        EXPECT_EQ(record.diagram.sets[0].points.at(0).label, "First");
    });
}

TEST_F(TernaryPlot, NormalisesTriplesOrSaysWhyNot) {
    const struct {
        const char *typed, *shown, *message;
    } cases[] = {
        {"1 1 2", "25.00 25.00", nullptr},
        {"2 2 4\r\n1 0 3", "25.00 25.00\r\n25.00 0.00 ", nullptr},
        {"1 2 3 4", "1 2 3 4", "Normalization needs 3 values"},
        {"1 x 2", "1 x 2", "Illegal Value."},
        {"0 0 0", "0 0 0", "Illegal Value."},
    };
    run([&](plat::Dialog& dlg, Cwm_TRIPLOTDlg& plot) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            ASSERT_TRUE(kit::setField(dlg, Id::Data, c.typed));
            const std::size_t before = kit::messageBoxes().size();
            kit::answerNextMessageBox(plat::ResultOk);
            ASSERT_TRUE(kit::click(dlg, Id::Normalise));
            ASSERT_GE(kit::messageBoxes().size(), before + 1);
            EXPECT_EQ(kit::messageBoxes()[before].text.rfind("Before normalization", 0), 0u);
            EXPECT_EQ(kit::field(dlg, Id::Data), c.shown);
            EXPECT_EQ(plot.CurrentExperimentRecord().diagram.sets[0].text, c.shown);
            if (c.message) {
                ASSERT_EQ(kit::messageBoxes().size(), before + 2);
                EXPECT_EQ(kit::messageBoxes().back().text.rfind(c.message, 0), 0u);
                EXPECT_EQ(kit::messageBoxes().back().caption, "VORNAT");
            } else {
                EXPECT_EQ(kit::messageBoxes().size(), before + 1);
            }
        }
        // Cancel leaves the text alone.
        ASSERT_TRUE(kit::setField(dlg, Id::Data, "1 1 2"));
        kit::answerNextMessageBox(plat::ResultCancel);
        ASSERT_TRUE(kit::click(dlg, Id::Normalise));
        EXPECT_EQ(kit::field(dlg, Id::Data), "1 1 2");
    });
}

TEST_F(TernaryPlot, SplinesAreEditedWithTheMouse) {
    run([](plat::Dialog& dlg, Cwm_TRIPLOTDlg& plot) {
        auto points = [&](int spline) { return plot.CurrentExperimentRecord().diagram.splines[spline].points; };
        kit::mouseClick(dlg, 150, 300);
        kit::mouseClick(dlg, 250, 200);
        kit::mouseClick(dlg, 30, 30);  // outside the triangle: nothing
        std::vector<PlotSplinePoint> p = points(0);
        ASSERT_EQ(p.size(), 2u);
        EXPECT_EQ(p[0].x, LogicalFromScreen(150, 300).x);
        EXPECT_EQ(p[0].y, LogicalFromScreen(150, 300).y);
        // The point's blue box, and the curve between the two points.
        QImage image = kit::capture(dlg);
        kit::keepCapture(image, "triplot_spline.png");
        EXPECT_EQ(at(image, 145, 300), Blue);
        EXPECT_TRUE(blackNear(image, 200, 250));

        // A drag moves the point it starts on, by the cursor's offset from it, and stops at
        // the triangle's edge; the cursor is a cross over the triangle only.
        kit::mousePress(dlg, 151, 301);
        kit::mouseMoveHeld(dlg, 171, 291);
        EXPECT_EQ(plat::windowCursor(&dlg), plat::CursorShape::Cross);
        kit::mouseMoveHeld(dlg, 20, 400);
        EXPECT_EQ(plat::windowCursor(&dlg), plat::CursorShape::Arrow);
        kit::mouseRelease(dlg, 20, 400);
        p = points(0);
        EXPECT_EQ(p[0].x, LogicalFromScreen(170, 290).x);
        EXPECT_EQ(p[0].y, LogicalFromScreen(170, 290).y);
        EXPECT_EQ(p[1].x, LogicalFromScreen(250, 200).x);

        // The right button removes the point under it.
        kit::mouseClick(dlg, 170, 290, true);
        p = points(0);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].x, LogicalFromScreen(250, 200).x);

        // The second spline: chosen, given points, connected; Delete empties only it.
        ASSERT_TRUE(kit::chooseComboItem(dlg, Id::SplineChoice, 1));
        EXPECT_FALSE(checked(dlg, Id::Connect));
        kit::mouseClick(dlg, 200, 300);
        kit::mouseClick(dlg, 230, 300);
        ASSERT_TRUE(kit::click(dlg, Id::Connect));
        ExperimentRecord record = plot.CurrentExperimentRecord();
        EXPECT_EQ(record.diagram.splines[1].points.size(), 2u);
        EXPECT_TRUE(record.diagram.splines[1].closed);
        EXPECT_FALSE(record.diagram.splines[0].closed);
        ASSERT_TRUE(kit::chooseComboItem(dlg, Id::SplineChoice, 0));
        EXPECT_FALSE(checked(dlg, Id::Connect));
        ASSERT_TRUE(kit::chooseComboItem(dlg, Id::SplineChoice, 1));
        EXPECT_TRUE(checked(dlg, Id::Connect));
        ASSERT_TRUE(kit::click(dlg, Id::DeleteSpline));
        EXPECT_TRUE(points(1).empty());
        EXPECT_EQ(points(0).size(), 1u);

        // A spline holds at most 49 points.
        for (int y = 250; y <= 290; y += 20)
            for (int x = 130; x <= 300; x += 10) kit::mouseClick(dlg, x, y);
        EXPECT_EQ(points(1).size(), 49u);
    });
}

TEST_F(TernaryPlot, ADiagramStoredUnderItsNameLoadsBack) {
    copyShippedDiagrams();
    run([](plat::Dialog& dlg, Cwm_TRIPLOTDlg& plot) {
        ASSERT_TRUE(kit::setField(dlg, Id::Name, "Mix 5"));
        ASSERT_TRUE(kit::setField(dlg, Id::CornerA, "Water"));
        ASSERT_TRUE(kit::setField(dlg, Id::SideBase, "Salt, %"));
        ASSERT_TRUE(kit::setField(dlg, Id::Data, "5 5 Zero"));
        ASSERT_TRUE(kit::click(dlg, Id::DataSetRadios[5]));
        ASSERT_TRUE(kit::setField(dlg, Id::Data, "10 20 One\r\n30 40 Back\\slash"));
        ASSERT_TRUE(kit::setField(dlg, Id::Legend, "Five"));
        ASSERT_TRUE(kit::click(dlg, Id::Grid));
        ASSERT_TRUE(kit::click(dlg, Id::Connect));
        kit::mouseClick(dlg, 150, 300);
        ASSERT_TRUE(kit::selectItem(dlg, Id::Experiments, 1));
        ASSERT_TRUE(kit::click(dlg, Id::After));
        EXPECT_EQ(kit::listItems(dlg, Id::Experiments).size(), 3u);
        EXPECT_EQ(kit::listSelection(dlg, Id::Experiments), 2);
        // The file holds what the dialog showed: the data field taken into set 5 first.
        Record stored;
        ASSERT_TRUE(FindListRecord(ExperimentListFormat(LanguageEnglish), "Mix 5", stored));
        EXPECT_EQ(stored, BuildExperimentRecord(plot.CurrentExperimentRecord()));
        EXPECT_EQ(RecordField(stored, 24), "10 20 One\a30 40 Back slash");
    });
    TernaryPlotSettings = TernaryPlotSettingsValues();
    run([](plat::Dialog& dlg, Cwm_TRIPLOTDlg& plot) {
        ASSERT_EQ(kit::listItems(dlg, Id::Experiments).size(), 3u);
        ASSERT_TRUE(kit::doubleClickItem(dlg, Id::Experiments, 2));
        EXPECT_EQ(kit::field(dlg, Id::Name), "Mix 5");
        EXPECT_EQ(kit::field(dlg, Id::CornerA), "Water");
        EXPECT_EQ(kit::field(dlg, Id::SideBase), "Salt, %");
        EXPECT_EQ(TernaryPlotSettings.dataSet, 5);
        EXPECT_TRUE(checked(dlg, Id::DataSetRadios[5]));
        EXPECT_FALSE(checked(dlg, Id::DataSetRadios[0]));
        EXPECT_EQ(kit::field(dlg, Id::Data), "10 20 One\r\n30 40 Back slash");
        EXPECT_EQ(kit::field(dlg, Id::Legend), "Five");
        EXPECT_TRUE(checked(dlg, Id::Grid));
        EXPECT_TRUE(checked(dlg, Id::Connect));
        const ExperimentRecord loaded = plot.CurrentExperimentRecord();
        ASSERT_EQ(loaded.diagram.splines[0].points.size(), 1u);
        EXPECT_EQ(loaded.diagram.splines[0].points[0].x, LogicalFromScreen(150, 300).x);
        EXPECT_EQ(loaded.diagram.sets[5].points.size(), 2u);
        ASSERT_TRUE(kit::click(dlg, Id::DataSetRadios[0]));
        EXPECT_EQ(kit::field(dlg, Id::Data), "5 5 Zero");

        // A shipped diagram is drawn: its splines and its points.
        ASSERT_TRUE(kit::doubleClickItem(dlg, Id::Experiments, 0));
        EXPECT_EQ(kit::field(dlg, Id::Name), "Acetic acid, ether");
        const QImage image = kit::capture(dlg);
        kit::keepCapture(image, "triplot_shipped.png");
        EXPECT_FALSE(plot.CurrentExperimentRecord().diagram.splines[0].points.empty());
    });
    // A name the file no longer holds loads nothing and shows the settings again.
    run([&](plat::Dialog& dlg, Cwm_TRIPLOTDlg&) {
        std::filesystem::remove(workDir() + "/dats/datfiles/atomdata/entrplot.dat");
        TernaryPlotSettings.gridDirection = 3;
        ASSERT_TRUE(kit::doubleClickItem(dlg, Id::Experiments, 0));
        EXPECT_EQ(kit::field(dlg, Id::Name), "");
        EXPECT_FALSE(checked(dlg, Id::Grid));
        EXPECT_TRUE(checked(dlg, Id::Direction));
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

// The list commands from a missing file on: the first diagram creates it, Before, Replace and
// Delete keep the list and the file in step, a name that differs only in letter case is refused.
TEST_F(TernaryPlot, TheListCommandsKeepTheFileAndTheListInStep) {
    LanguageCode = LanguageNorwegian;
    std::filesystem::create_directories("dats/datfiles/atomdata");
    const ListFileFormat format = ExperimentListFormat(LanguageNorwegian);
    auto keys = [&] {
        std::vector<std::string> k;
        ReadListKeys(format, k);
        return k;
    };
    auto stored = [&](const std::string& name) {
        Record fields;
        EXPECT_TRUE(FindListRecord(format, name, fields)) << name;
        return ReadExperimentRecord(fields);
    };
    run([&](plat::Dialog& dlg, Cwm_TRIPLOTDlg&) {
        ASSERT_TRUE(kit::listItems(dlg, Id::Experiments).empty());
        ASSERT_TRUE(kit::setField(dlg, Id::Name, "Jord"));
        ASSERT_TRUE(kit::setField(dlg, Id::Data, "40 40 Leire"));
        ASSERT_TRUE(kit::click(dlg, Id::After));
        EXPECT_EQ(keys(), std::vector<std::string>{"Jord"});

        ASSERT_TRUE(kit::setField(dlg, Id::Name, "\\Legering"));
        ASSERT_TRUE(kit::setField(dlg, Id::Data, "20 30 Cu"));
        ASSERT_TRUE(kit::click(dlg, Id::Before));
        EXPECT_EQ(kit::field(dlg, Id::Name), " Legering");
        const std::vector<std::string> both = {" Legering", "Jord"};
        EXPECT_EQ(kit::listItems(dlg, Id::Experiments), both);
        EXPECT_EQ(kit::listSelection(dlg, Id::Experiments), 0);
        EXPECT_EQ(keys(), both);

        ASSERT_TRUE(kit::setField(dlg, Id::Name, "JORD"));
        ASSERT_TRUE(kit::click(dlg, Id::After));
        ASSERT_EQ(kit::messageBoxes().size(), 1u);
        EXPECT_EQ(kit::messageBoxes()[0].text, DuplicationWarningText(LanguageNorwegian, NameNoun));
        EXPECT_EQ(keys(), both);

        // Replace keeps the place: the selected entry gets the new name and data.
        ASSERT_TRUE(kit::setField(dlg, Id::Name, "Messing"));
        ASSERT_TRUE(kit::setField(dlg, Id::Data, "60 40 Messing\r\n70 30"));
        ASSERT_TRUE(kit::click(dlg, Id::Replace));
        const std::vector<std::string> replaced = {"Messing", "Jord"};
        EXPECT_EQ(kit::listItems(dlg, Id::Experiments), replaced);
        EXPECT_EQ(kit::listSelection(dlg, Id::Experiments), 0);
        EXPECT_EQ(keys(), replaced);
        EXPECT_EQ(stored("Messing").diagram.sets[0].text, "60 40 Messing\r\n70 30");
        EXPECT_EQ(stored("Jord").diagram.sets[0].text, "40 40 Leire");

        // The double click loads the other one.
        ASSERT_TRUE(kit::doubleClickItem(dlg, Id::Experiments, 1));
        EXPECT_EQ(kit::field(dlg, Id::Name), "Jord");
        EXPECT_EQ(kit::field(dlg, Id::Data), "40 40 Leire");

        ASSERT_TRUE(kit::click(dlg, Id::Delete));
        EXPECT_EQ(kit::listItems(dlg, Id::Experiments), std::vector<std::string>{"Messing"});
        EXPECT_EQ(kit::listSelection(dlg, Id::Experiments), 0);
        ASSERT_TRUE(kit::click(dlg, Id::Delete));
        EXPECT_TRUE(kit::listItems(dlg, Id::Experiments).empty());
    });
    EXPECT_EQ(kit::messageBoxes().size(), 1u);
    std::vector<std::string> lines;
    ASSERT_EQ(ReadTextLines(format.path, lines), FileOk);
    EXPECT_EQ(lines, std::vector<std::string>{"\\"});
}

TEST_F(TernaryPlot, CopiesTheLastDrawingToTheClipboard) {
    run([](plat::Dialog& dlg, Cwm_TRIPLOTDlg&) {
        ASSERT_TRUE(kit::setField(dlg, Id::Data, "50 25"));
        ASSERT_TRUE(kit::setField(dlg, Id::Legend, "Sand"));
        // Typed since the last drawing: not in the copy.
        ASSERT_TRUE(kit::setField(dlg, Id::Data, "10 10"));

        kit::answerNextMessageBox(plat::ResultCancel);
        ASSERT_TRUE(kit::click(dlg, Id::CopyToClipboard));
        EXPECT_TRUE(kit::clipboardImage().isNull());

        kit::answerNextMessageBox(plat::ResultOk);
        ASSERT_TRUE(kit::click(dlg, Id::CopyToClipboard));
        EXPECT_EQ(kit::messageBoxes().back().text, "Copy to Clipboard?");
        EXPECT_EQ(kit::messageBoxes().back().caption, "Clipboard");
        const QImage image = kit::clipboardImage();
        kit::keepCapture(image, "triplot_clipboard.png");
        ASSERT_EQ(image.size(), QSize(1700, 1300));
        // The triangle's corners (357, 1102), (1348, 1102), (852, 110), the legend's top at 45.
        EXPECT_EQ(at(image, 358, 1101), Black);
        EXPECT_EQ(at(image, 850, 1102), Black);
        EXPECT_EQ(at(image, 1346, 1101), Black);
        EXPECT_EQ(at(image, 852, 112), Black);
        EXPECT_EQ(at(image, 100, 45), Black);
        EXPECT_EQ(at(image, 853, 606), Black);  // the point 50 25
        EXPECT_EQ(at(image, 1, 1), qRgb(255, 255, 255));

        kit::refuseClipboardNext();
        kit::answerNextMessageBox(plat::ResultOk);
        ASSERT_TRUE(kit::click(dlg, Id::CopyToClipboard));
        EXPECT_EQ(kit::messageBoxes().back().text, "Clipboard will not open");
    });
}

TEST_F(TernaryPlot, PrintsOnePageIntoAFile) {
    copyShippedDiagrams();
    const std::string pdf = workDir() + "/plot.pdf";
    run([&](plat::Dialog& dlg, Cwm_TRIPLOTDlg& plot) {
        ASSERT_TRUE(kit::doubleClickItem(dlg, Id::Experiments, 0));
        // Cancelled: nothing printed.
        EXPECT_EQ(plot.PrintTernaryPlot(), 0);
        EXPECT_FALSE(std::filesystem::exists(pdf));
        kit::printToFileNext(pdf);
        ASSERT_TRUE(kit::click(dlg, Id::Print));
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
    QFile file(QString::fromStdString(pdf));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    if (const char* dir = std::getenv("VORNAT_CAPTURE_DIR")) file.copy(QString(dir) + "/triplot_print.pdf");
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
}

// A side text of its whole 54 characters and corner texts of their whole 20, printed on Legal
// paper across and on A4 upright: the picture fits the printable area both ways, and every word
// of it lies inside that area, the side texts' words clear of the corner texts'.
TEST_F(TernaryPlot, PrintsEveryTextInsideThePageAndTheSideTextsOffTheCorners) {
    const std::string side = "Solubility of sodium chloride in water and ethanol x54";
    ASSERT_EQ(side.size(), 54u);
    const std::vector<std::string> cornerWords{"Waterlabel", "Ethanollabel", "Saltlabel", "corner", "AA", "CCC"};
    struct Paper {
        const char* name;
        QPageSize::PageSizeId size;
        QPageLayout::Orientation orientation;
    };
    for (const Paper& paper : {Paper{"legal", QPageSize::Legal, QPageLayout::Landscape},
                               Paper{"a4", QPageSize::A4, QPageLayout::Portrait}}) {
        SCOPED_TRACE(paper.name);
        const std::string pdf = workDir() + "/" + paper.name + ".pdf";
        QRectF printable;
        plat::hooks::setPrintDialog([&](plat::Window*, plat::Printer& printer) {
            QPrinter& p = *printer.qprinter();
            p.setPageSize(QPageSize(paper.size));
            p.setPageOrientation(paper.orientation);
            printer.setOutputFile(pdf);
            printable = p.pageLayout().paintRect(QPageLayout::Point);
            return true;
        });
        run([&](plat::Dialog& dlg, Cwm_TRIPLOTDlg& plot) {
            for (int id : {Id::SideLeft, Id::SideRight, Id::SideBase}) ASSERT_TRUE(kit::setField(dlg, id, side));
            ASSERT_TRUE(kit::setField(dlg, Id::CornerA, "Waterlabel corner AA"));
            ASSERT_TRUE(kit::setField(dlg, Id::CornerB, "Ethanollabel corner"));
            ASSERT_TRUE(kit::setField(dlg, Id::CornerC, "Saltlabel corner CCC"));
            ASSERT_TRUE(kit::setField(dlg, Id::Data, "50 25 Sand"));
            ASSERT_TRUE(kit::setField(dlg, Id::Legend, "Sandlegend"));
            ASSERT_TRUE(kit::click(dlg, Id::Numbers));
            EXPECT_EQ(plot.PrintTernaryPlot(), 1);
        });
        if (const char* dir = std::getenv("VORNAT_CAPTURE_DIR"))
            QFile::copy(QString::fromStdString(pdf), QString(dir) + "/triplot_" + paper.name + ".pdf");
        const std::vector<kit::PdfPage> pages = kit::pdfWords(pdf);
        ASSERT_EQ(pages.size(), 1u);
        std::vector<kit::PdfWord> corners, sides;
        for (const kit::PdfWord& w : pages[0].words) {
            EXPECT_GE(w.xMin, printable.left() - 1) << w.text;
            EXPECT_LE(w.xMax, printable.right() + 1) << w.text;
            EXPECT_GE(w.yMin, printable.top() - 1) << w.text;
            EXPECT_LE(w.yMax, printable.bottom() + 1) << w.text;
            if (std::find(cornerWords.begin(), cornerWords.end(), w.text) != cornerWords.end()) corners.push_back(w);
            else if (side.find(w.text) != std::string::npos) sides.push_back(w);
        }
        EXPECT_EQ(corners.size(), 8u);
        // The three side texts whole (pdftotext cuts turned words into pieces), none shrunk to a
        // speck.
        std::size_t letters = 0;
        for (const kit::PdfWord& s : sides) {
            letters += s.text.size();
            EXPECT_GT(s.xMax - s.xMin + s.yMax - s.yMin, 5) << s.text;
        }
        EXPECT_EQ(letters, 3u * 46);
        for (const kit::PdfWord& s : sides)
            for (const kit::PdfWord& c : corners)
                EXPECT_TRUE(s.xMax <= c.xMin || c.xMax <= s.xMin || s.yMax <= c.yMin || c.yMax <= s.yMin)
                    << s.text << " over " << c.text;
    }
}

}  // namespace
