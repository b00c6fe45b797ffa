// The curve fit and function plot through the test kit: what it shows when it opens, a function
// and its derivative drawn, every shipped data set loaded and fitted, the options and the range,
// the zoom, the clipboard image, printing to a PDF file, the data messages, and the print options.
#include "tools/plot/funcplot.h"
#include "tools/plot/funcplot_ids.h"
#include "tools/plot/printopt.h"
#include "tools/plot/printopt_ids.h"

#include "core/files/files.h"
#include "core/records/record_texts.h"
#include "core/records/records.h"
#include "platform/hooks.h"
#include "platform/services/services.h"
#include "platform/windows/controls.h"
#include "settings/settings.h"
#include "tools/plot/plot_datasets.h"
#include "tools/plot/plot_layout.h"

#include "kit/kit.h"

#include <QApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTest>
#include <Qt>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace Id = FuncplotId;

bool isWhite(QRgb p) { return (p & 0xFFFFFF) == 0xFFFFFF; }
bool isBlack(QRgb p) { return (p & 0xFFFFFF) == 0; }
bool isDarkRed(QRgb p) { return (p & 0xFFFFFF) == (qRgb(128, 0, 0) & 0xFFFFFF); }

// Pixels that are not white inside a rectangle of the image.
int inked(const QImage& image, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (!isWhite(image.pixel(x, y))) ++n;
    return n;
}

// The mean row of the pixels of a colour in one column of the frame; -1 when none.
double meanRow(const QImage& image, int x, bool (*colour)(QRgb)) {
    int n = 0;
    double sum = 0;
    for (int y = 190; y <= 390; ++y)
        if (colour(image.pixel(x, y))) ++n, sum += y;
    return n ? sum / n : -1;
}

// How many pages a PDF file holds.
int pdfPages(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const std::string pdf = s.str();
    const std::regex page("/Type\\s*/Page[^s]");
    return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

std::string pairs(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += std::to_string(i) + " " + std::to_string(i % 7) + "\r\n";
    return s;
}

class FunctionPlot : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        saved_ = {LanguageCode,    CurrentFitModel, PlotHidePoints,    PlotGrid,        PlotFrame,     PrintPointsX,
                  DerivativeOrder, PlotRadians,     PlotDisabledParts, PlotIntegralOff, PlotRangeState};
        LanguageCode = LanguageEnglish;
        CurrentFitModel = FitNone;
        PlotHidePoints = PlotGrid = PrintPointsX = DerivativeOrder = PlotRadians = 0;
        PlotDisabledParts = PlotIntegralOff = 0;
        PlotFrame = 1;
        PlotRange = PreviousPlotRange = {};
    }
    void TearDown() override {
        kit::GuiTest::TearDown();
        int* values[] = {&LanguageCode,      &CurrentFitModel, &PlotHidePoints,  &PlotGrid,
                         &PlotFrame,         &PrintPointsX,    &DerivativeOrder, &PlotRadians,
                         &PlotDisabledParts, &PlotIntegralOff, &PlotRangeState};
        for (std::size_t i = 0; i < saved_.size(); ++i) *values[i] = saved_[i];
    }
    void copyDataSets() {
        copyFixture("dats/datfiles/atomdata/enplot.dat", "dats/datfiles/atomdata");
        copyFixture("dats/datfiles/atomdata/noplot.dat", "dats/datfiles/atomdata");
    }
    // Opens the tool, active, runs the script in it and closes it.
    void run(const std::function<void(Cwm_FUNCPLOTDlg&)>& script) {
        kit::onNextModal([script](plat::Dialog& dlg) {
            kit::activate(dlg);
            kit::processEvents();
            script(static_cast<Cwm_FUNCPLOTDlg&>(dlg));
            EXPECT_TRUE(kit::click(dlg, plat::IdCancel));
        });
        EXPECT_EQ(RunCurveFitPlotDialog(nullptr), 2);
    }
    static void typeRange(plat::Dialog& dlg, const char* xmin, const char* xmax, const char* ymin, const char* ymax) {
        const char* texts[] = {xmin, xmax, ymin, ymax};
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(kit::setField(dlg, Id::RangeFields[i], texts[i]));
    }
    static std::vector<std::string> range(plat::Dialog& dlg) {
        std::vector<std::string> r;
        for (int id : Id::RangeFields) r.push_back(kit::field(dlg, id));
        return r;
    }
    static bool checked(plat::Dialog& dlg, int id) { return (kit::buttonState(dlg, id) & plat::ButtonChecked) != 0; }
    // The options of the flags line "0102121000" with the natural cubic spline: points shown,
    // grid on, frame off, Y'', radians, the function off, the integral off.
    static void expectTheStoredOptions(plat::Dialog& dlg) {
        EXPECT_FALSE(checked(dlg, Id::HidePoints));
        EXPECT_TRUE(checked(dlg, Id::Grid));
        EXPECT_FALSE(checked(dlg, Id::Frame));
        EXPECT_TRUE(checked(dlg, Id::DerivativeY2));
        EXPECT_FALSE(checked(dlg, Id::DerivativeY));
        EXPECT_TRUE(checked(dlg, Id::Radians));
        EXPECT_TRUE(checked(dlg, Id::ShowData));
        EXPECT_FALSE(checked(dlg, Id::ShowFunction));
        EXPECT_FALSE(checked(dlg, Id::IntegralOn));
        EXPECT_EQ(PlotDisabledParts, 2);
        EXPECT_EQ(PlotIntegralOff, 1);
        EXPECT_EQ(kit::listSelection(dlg, Id::InterpolationList), 1);
        EXPECT_EQ(kit::listSelection(dlg, Id::FitList), -1);
    }

private:
    std::vector<int> saved_;
};

TEST_F(FunctionPlot, OpensInTheLanguageWithTheSavedDataSetsAndTheOptions) {
    copyDataSets();
    const struct {
        int language, model;
        const char *caption, *calculate, *firstFit, *spline, *firstName;
        int fitSelected, interpolationSelected;
    } cases[] = {
        {LanguageNorwegian, FitExponential, "KURVETILPASNING & FUNKSJONSPLOTT", "Beregn", "Beste tilpasning",
         "Nat. kubisk spline", "Kalibreringslinje", 3, -1},
        {LanguageEnglish, FitCubicSpline, "VORNAT - CURVE FIT & FUNCTION PLOT", "Calculate", "Best fit",
         "Nat. cubic spline", "Calibration line", -1, 1},
        // Settings line 65 missing: neither list has a selection, and nothing is fitted.
        {LanguageEnglish, FitNone, "VORNAT - CURVE FIT & FUNCTION PLOT", "Calculate", "Best fit", "Nat. cubic spline",
         "Calibration line", -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        LanguageCode = c.language;
        CurrentFitModel = c.model;
        PlotGrid = 1;
        PlotIntegralOff = 1;
        PlotDisabledParts = 2;
        DerivativeOrder = 2;
        run([&](Cwm_FUNCPLOTDlg& dlg) {
            EXPECT_EQ(dlg.text(), c.caption);
            EXPECT_EQ(kit::field(dlg, Id::Calculate), c.calculate);
            const std::vector<std::string> fits = kit::listItems(dlg, Id::FitList);
            ASSERT_EQ(fits.size(), 10u);
            EXPECT_EQ(fits[0], c.firstFit);
            EXPECT_EQ(std::vector<std::string>(fits.begin() + 2, fits.end()),
                      (std::vector<std::string>{"Y=A+B*X", "Y=A*exp(B*X)", "Y=A*X^B", "Y=A+B*ln(X)", "Y=A/X+B",
                                                "Y=(A+B*X)/(1+C*X)", "Y=A+B*X+C*X^2", "Y=A+B*X+C*X^2+D*X^3"}));
            EXPECT_EQ(kit::listItems(dlg, Id::InterpolationList)[1], c.spline);
            EXPECT_EQ(kit::listSelection(dlg, Id::FitList), c.fitSelected);
            EXPECT_EQ(kit::listSelection(dlg, Id::InterpolationList), c.interpolationSelected);
            std::vector<std::string> names;
            ReadListKeys(PlotDataSetListFormat(c.language), names);
            EXPECT_EQ(names.size(), 6u);
            EXPECT_EQ(kit::listItems(dlg, Id::DataSetList), names);
            EXPECT_EQ(kit::listItems(dlg, Id::DataSetList)[0].rfind(c.firstName, 0), 0u);
            EXPECT_EQ(kit::listSelection(dlg, Id::DataSetList), 0);
            // The shipped names are listed whole.
            EXPECT_EQ(kit::listItemsCut(dlg, Id::DataSetList), std::vector<std::string>{});
            EXPECT_TRUE(checked(dlg, Id::Grid));
            EXPECT_TRUE(checked(dlg, Id::Frame));
            EXPECT_FALSE(checked(dlg, Id::HidePoints));
            EXPECT_FALSE(checked(dlg, Id::IntegralOn));
            EXPECT_TRUE(checked(dlg, Id::ShowData));
            EXPECT_FALSE(checked(dlg, Id::ShowFunction));
            EXPECT_TRUE(checked(dlg, Id::DerivativeY2));
            EXPECT_FALSE(checked(dlg, Id::DerivativeY));
            EXPECT_EQ(kit::field(dlg, Id::IntegralValue),
                      c.language == LanguageNorwegian ? "DEAKTIVERT" : "DEACTIVATED");
            // The four list commands are there.
            for (int id : {Id::Before, Id::After, Id::Replace, Id::Delete})
                EXPECT_TRUE(dlg.item(id) && dlg.item(id)->isVisible());
        });
    }
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(FunctionPlot, DrawsTheFrameTicksAndAFunctionWhereItsValuesLie) {
    run([](Cwm_FUNCPLOTDlg& dlg) {
        typeRange(dlg, "0", "10", "0", "10");
        ASSERT_TRUE(kit::setField(dlg, Id::Function, "x"));
        ASSERT_TRUE(kit::click(dlg, Id::Calculate));
        EXPECT_EQ(range(dlg), (std::vector<std::string>{"0", "10", "0", "10"}));
        EXPECT_EQ(kit::field(dlg, Id::IntegralLabel), "    f(x)dx  =");
        EXPECT_EQ(kit::field(dlg, Id::IntegralValue), "50");
        EXPECT_EQ(kit::field(dlg, Id::UpperLimit), "10");
        EXPECT_EQ(kit::field(dlg, Id::LowerLimit), "0");
        const QImage image = kit::capture(dlg);
        kit::keepCapture(image, "funcplot_function.png");
        // The frame: two pixels wide on each side.
        for (int y : {200, 300, 380}) {
            EXPECT_TRUE(isBlack(image.pixel(80, y))) << y;
            EXPECT_TRUE(isBlack(image.pixel(420, y))) << y;
        }
        for (int x : {100, 250, 400}) {
            EXPECT_TRUE(isBlack(image.pixel(x, 190))) << x;
            EXPECT_TRUE(isBlack(image.pixel(x, 390))) << x;
        }
        // The X ticks of 0 to 10 in steps of 2, five pixels below the frame, with their labels.
        for (int x : {148, 216, 283, 351, 419}) {
            EXPECT_TRUE(isBlack(image.pixel(x, 393))) << x;
            EXPECT_TRUE(isWhite(image.pixel(x + 3, 393))) << x;
            EXPECT_GT(inked(image, x - 8, 396, x + 8, 412), 10) << x;
        }
        // y = x: one dark red line from corner to corner, 20 pixels up for each 1 of x.
        for (int column : {90, 165, 250, 330, 410}) {
            const double expected = 390 - (column - 80) * 200.0 / 339;
            EXPECT_NEAR(meanRow(image, column, isDarkRed), expected, 2) << column;
        }
        EXPECT_EQ(inked(image, 0, 143, 510, 180), 0);  // no title typed

        // The derivative of x^2 is drawn on a range found again; its integral is a sum (~).
        ASSERT_TRUE(kit::setField(dlg, Id::Function, "x^2"));
        ASSERT_TRUE(kit::click(dlg, Id::DerivativeY1));
        EXPECT_EQ(DerivativeOrder, 1);
        // 2x over 0 to 10, 2.5 % more on either side.
        const double ymin = std::atof(kit::field(dlg, Id::YMin).c_str());
        const double ymax = std::atof(kit::field(dlg, Id::YMax).c_str());
        EXPECT_NEAR(ymin, -0.5, 0.05);
        EXPECT_NEAR(ymax, 20.5, 0.05);
        EXPECT_EQ(kit::field(dlg, Id::IntegralLabel), "    f(x)dx  ~");
        EXPECT_EQ(kit::field(dlg, Id::IntegralValue), "100");
        const QImage derivative = kit::capture(dlg);
        kit::keepCapture(derivative, "funcplot_derivative.png");
        for (int column : {100, 250, 400}) {
            const double x = (column - 80) * 10.0 / 339;
            EXPECT_NEAR(meanRow(derivative, column, isDarkRed), 390 - (2 * x - ymin) * 200 / (ymax - ymin), 2)
                << column;
        }
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(FunctionPlot, EveryShippedDataSetLoadsAndIsFitted) {
    copyDataSets();
    for (int language : {LanguageEnglish, LanguageNorwegian}) {
        LanguageCode = language;
        run([](Cwm_FUNCPLOTDlg& dlg) {
            const std::vector<std::string> names = kit::listItems(dlg, Id::DataSetList);
            for (int i = 0; i < static_cast<int>(names.size()); ++i) {
                SCOPED_TRACE(names[static_cast<std::size_t>(i)]);
                ASSERT_TRUE(kit::doubleClickItem(dlg, Id::DataSetList, i));
                Record record;
                ASSERT_TRUE(FindListRecord(PlotDataSetListFormat(LanguageCode), names[static_cast<std::size_t>(i)],
                                           record));
                PlotDataSet set;
                ReadPlotDataSet(record, set);
                EXPECT_EQ(kit::field(dlg, Id::DataSetName), set.name);
                EXPECT_EQ(kit::field(dlg, Id::Title), set.title);
                EXPECT_EQ(CurrentFitModel, set.fitModel);
                if (set.fitModel > 1000) {
                    EXPECT_EQ(kit::listSelection(dlg, Id::InterpolationList), set.fitModel - 1001);
                    EXPECT_EQ(kit::listSelection(dlg, Id::FitList), -1);
                    EXPECT_EQ(kit::field(dlg, Id::Equation), "");
                } else {
                    EXPECT_EQ(kit::listSelection(dlg, Id::FitList), set.fitModel - 2);
                    EXPECT_NE(kit::field(dlg, Id::Equation), "");
                    EXPECT_GT(std::atof(kit::field(dlg, Id::RSquared).c_str()), 0.98);
                }
                EXPECT_EQ(kit::field(dlg, Id::DataError), "");
                const QImage image = kit::capture(dlg);
                if (i == 1) kit::keepCapture(image, "funcplot_dataset.png");
                // Points and the fitted or interpolated curve inside the frame, the title above.
                EXPECT_GT(inked(image, 82, 192, 418, 388), 200);
                EXPECT_GT(inked(image, 0, 145, 510, 179), 100);
                EXPECT_GT(dlg.Picture().points.x[1], 5.0f);
                EXPECT_GT(dlg.Picture().curves.rows[0][1], 100.0f);
            }
        });
    }
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(FunctionPlot, ADataSetBringsItsOptionsAndFitBack) {
    std::filesystem::create_directories("dats/datfiles/atomdata");
    std::ofstream("dats/datfiles/atomdata/enplot.dat", std::ios::binary)
        << "\\\r\nSpline\r\n\r\nT\r\nX\r\nY\r\n1\r\n5\r\nno number\r\n9\r\n0102121000\r\n\r\n1002\r\n"
           "1 2\a3 4\a5 3\r\n\r\n\r\nx\r\n\r\n\r\n\r\n\\\r\n";
    PlotRadians = 0;
    run([](Cwm_FUNCPLOTDlg& dlg) {
        // Zoomed in before the load: the loaded range is the one a later zoom goes back to.
        typeRange(dlg, "0", "100", "0", "100");
        ASSERT_TRUE(kit::setField(dlg, Id::Function, "x"));
        ASSERT_TRUE(kit::click(dlg, Id::Calculate));
        kit::mouseDrag(dlg, 165, 290, 250, 210);
        ASSERT_NE(range(dlg)[1], "100");
        ASSERT_TRUE(kit::doubleClickItem(dlg, Id::DataSetList, 0));
        EXPECT_EQ(kit::field(dlg, Id::XYData), "1 2\r\n3 4\r\n5 3");
        EXPECT_EQ(kit::field(dlg, Id::Function), "x");
        expectTheStoredOptions(dlg);
        // The loaded range is used as typed; a range text that is no number counts as 0.
        EXPECT_EQ(range(dlg), (std::vector<std::string>{"1", "5", "0", "9"}));
        EXPECT_EQ(PlotRange, (PlotLimits{1, 5, 0, 9}));
        kit::mouseDrag(dlg, 165, 290, 250, 210);
        EXPECT_NE(range(dlg)[1], "5");
        kit::mouseClick(dlg, 200, 300);
        EXPECT_EQ(range(dlg), (std::vector<std::string>{"1", "5", "0", "9"}));
    });
}

// A data set's fit code selects its list entry: "No fit" for code 3 (no model) as for 2, each
// model its own, the interpolations theirs, any other code nothing.
TEST_F(FunctionPlot, ADataSetsFitCodeSelectsItsListEntry) {
    const struct {
        int code, fitEntry, interpolationEntry;
    } cases[] = {{1, 0, -1},   {2, 1, -1},   {3, 1, -1},    {4, 2, -1},    {8, 6, -1},    {11, 9, -1},
                 {12, -1, -1}, {-4, -1, -1}, {1001, -1, 0}, {1002, -1, 1}, {1003, -1, -1}};
    std::filesystem::create_directories("dats/datfiles/atomdata");
    std::ofstream file("dats/datfiles/atomdata/enplot.dat", std::ios::binary);
    for (const auto& c : cases)
        file << "\\\r\nCode " << c.code << "\r\n\r\nT\r\nX\r\nY\r\n0\r\n10\r\n0\r\n10\r\n0102121000\r\n\r\n"
             << c.code << "\r\n1 2\a3 4\a5 3\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    file << "\\\r\n";
    file.close();
    run([&](Cwm_FUNCPLOTDlg& dlg) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(cases[i].code);
            ASSERT_TRUE(kit::doubleClickItem(dlg, Id::DataSetList, static_cast<int>(i)));
            EXPECT_EQ(CurrentFitModel, cases[i].code);
            EXPECT_EQ(kit::listSelection(dlg, Id::FitList), cases[i].fitEntry);
            EXPECT_EQ(kit::listSelection(dlg, Id::InterpolationList), cases[i].interpolationEntry);
        }
    });
}

// The list commands on the shipped file: each rewrite keeps the other records as they were, and
// the list shows the file's keys with the new or replaced entry selected.
TEST_F(FunctionPlot, TheListCommandsKeepTheShippedFileAndTheListInStep) {
    copyDataSets();
    LanguageCode = LanguageNorwegian;
    const std::string path = PlotDataSetFilePath(LanguageNorwegian);
    std::vector<Record> shipped;
    ASSERT_EQ(ReadRecordFile(path, shipped), FileOk);
    std::vector<std::string> shippedLines;
    ASSERT_EQ(ReadTextLines(path, shippedLines), FileOk);
    const std::vector<std::string> names = RecordKeys(shipped, 1);
    auto records = [&] {
        std::vector<Record> r;
        ReadRecordFile(path, r);
        return r;
    };
    run([&](Cwm_FUNCPLOTDlg& dlg) {
        // A shipped data set loaded, renamed with a leading backslash and stored behind itself.
        ASSERT_TRUE(kit::doubleClickItem(dlg, Id::DataSetList, 1));
        ASSERT_TRUE(kit::setField(dlg, Id::DataSetName, "\\Kopi"));
        ASSERT_TRUE(kit::click(dlg, Id::Grid));
        ASSERT_TRUE(kit::click(dlg, Id::After));
        EXPECT_EQ(kit::field(dlg, Id::DataSetName), " Kopi");
        std::vector<std::string> listed = names;
        listed.insert(listed.begin() + 2, " Kopi");
        EXPECT_EQ(kit::listItems(dlg, Id::DataSetList), listed);
        EXPECT_EQ(kit::listSelection(dlg, Id::DataSetList), 2);
        std::vector<Record> now = records();
        ASSERT_EQ(now.size(), shipped.size() + 1);
        EXPECT_EQ(RecordKeys(now, 1), listed);
        Record copy = shipped[1];
        copy[0] = " Kopi";
        copy[9][1] = copy[9][1] == '1' ? '0' : '1';  // the grid flag as clicked
        EXPECT_EQ(now[2], copy);

        // The same name in other letters is refused; the file stays as it was.
        ASSERT_TRUE(kit::setField(dlg, Id::DataSetName, " KOPI"));
        ASSERT_TRUE(kit::click(dlg, Id::Before));
        ASSERT_EQ(kit::messageBoxes().size(), 1u);
        EXPECT_EQ(kit::messageBoxes()[0].text, DuplicationWarningText(LanguageNorwegian, NameNoun));
        EXPECT_NE(kit::messageBoxes()[0].text.find("et navn"), std::string::npos);
        EXPECT_EQ(records(), now);

        // Replace by the selected entry's own name in other letters, with new X Y data: a
        // backslash anywhere in the data is stored as a blank, the line break as BEL.
        ASSERT_TRUE(kit::setField(dlg, Id::XYData, "1 2\r\n3\\ 4"));
        ASSERT_TRUE(kit::click(dlg, Id::Replace));
        listed[2] = " KOPI";
        EXPECT_EQ(kit::listItems(dlg, Id::DataSetList), listed);
        EXPECT_EQ(kit::listSelection(dlg, Id::DataSetList), 2);
        now = records();
        ASSERT_EQ(now.size(), shipped.size() + 1);
        EXPECT_EQ(now[2][0], " KOPI");
        EXPECT_EQ(now[2][12], "1 2\a3  4");
        EXPECT_EQ(now[3], shipped[2]);

        // Loading another set and then the replaced one brings the stored data back.
        ASSERT_TRUE(kit::doubleClickItem(dlg, Id::DataSetList, 0));
        EXPECT_EQ(kit::field(dlg, Id::DataSetName), names[0]);
        ASSERT_TRUE(kit::doubleClickItem(dlg, Id::DataSetList, 2));
        EXPECT_EQ(kit::field(dlg, Id::DataSetName), " KOPI");
        EXPECT_EQ(kit::field(dlg, Id::XYData), "1 2\r\n3  4");

        // Delete takes it out again: the shipped file, line for line.
        ASSERT_TRUE(kit::click(dlg, Id::Delete));
        EXPECT_EQ(kit::listItems(dlg, Id::DataSetList), names);
        EXPECT_EQ(kit::listSelection(dlg, Id::DataSetList), 2);
    });
    EXPECT_EQ(kit::messageBoxes().size(), 1u);
    std::vector<std::string> lines;
    ASSERT_EQ(ReadTextLines(path, lines), FileOk);
    EXPECT_EQ(lines, shippedLines);
}

// Without a file: the first data set creates it, with the options as clicked, and the next
// opening lists and loads it; deleting the only entry leaves the empty list.
TEST_F(FunctionPlot, ADataSetSavedIntoANewFileLoadsBackWithItsOptions) {
    const std::string path = PlotDataSetFilePath(LanguageEnglish);
    std::filesystem::create_directories("dats/datfiles/atomdata");
    run([](Cwm_FUNCPLOTDlg& dlg) {
        EXPECT_TRUE(kit::listItems(dlg, Id::DataSetList).empty());
        ASSERT_TRUE(kit::setField(dlg, Id::DataSetName, "Rates"));
        ASSERT_TRUE(kit::setField(dlg, Id::Title, "\\k(T)"));
        ASSERT_TRUE(kit::setField(dlg, Id::XYData, "1 2\r\n2 3\r\n4 3"));
        ASSERT_TRUE(kit::setField(dlg, Id::Function, "sin(x)"));
        // Points shown, grid on, frame off, Y'', radians, the function off, the integral off.
        for (int id : {Id::Grid, Id::Frame, Id::DerivativeY2, Id::Radians, Id::ShowFunction, Id::IntegralOn})
            ASSERT_TRUE(kit::click(dlg, id));
        ASSERT_TRUE(kit::selectItem(dlg, Id::InterpolationList, 1));
        ASSERT_TRUE(kit::click(dlg, Id::Before));
        EXPECT_EQ(kit::listItems(dlg, Id::DataSetList), std::vector<std::string>{"Rates"});
        EXPECT_EQ(kit::listSelection(dlg, Id::DataSetList), 0);
    });
    std::vector<std::string> lines;
    ASSERT_EQ(ReadTextLines(path, lines), FileOk);
    ASSERT_EQ(lines.size(), 21u);  // a separator, 19 lines, a separator
    EXPECT_EQ(lines, (std::vector<std::string>{"\\", "Rates", "", " k(T)", "", "", lines[6], lines[7], lines[8],
                                               lines[9], "0102121000", "", "1002", "1 2\a2 3\a4 3", "", "",
                                               "sin(x)", "", "", "", "\\"}));

    // Back to the defaults, then the data set brings its options again.
    PlotGrid = DerivativeOrder = PlotRadians = PlotDisabledParts = PlotIntegralOff = 0;
    PlotFrame = 1;
    CurrentFitModel = FitNone;
    run([](Cwm_FUNCPLOTDlg& dlg) {
        ASSERT_TRUE(kit::doubleClickItem(dlg, Id::DataSetList, 0));
        EXPECT_EQ(kit::field(dlg, Id::Title), " k(T)");
        EXPECT_EQ(kit::field(dlg, Id::XYData), "1 2\r\n2 3\r\n4 3");
        EXPECT_EQ(kit::field(dlg, Id::Function), "sin(x)");
        expectTheStoredOptions(dlg);
        ASSERT_TRUE(kit::click(dlg, Id::Delete));
        EXPECT_TRUE(kit::listItems(dlg, Id::DataSetList).empty());
        ASSERT_TRUE(kit::click(dlg, Id::Delete));  // on the empty list: nothing, no message
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
    ASSERT_EQ(ReadTextLines(path, lines), FileOk);
    EXPECT_EQ(lines, std::vector<std::string>{"\\"});
}

// f(x) and g(x,y) take no more than a data set stores, so a function plotted is the function
// saved and loaded back.
TEST_F(FunctionPlot, ExpressionsTakeWhatADataSetStores) {
    std::filesystem::create_directories("dats/datfiles/atomdata");
    std::string sum;
    while (sum.size() < PlotDataSetExpressionLimit + 10) sum += "+x";
    const std::string stored = sum.substr(0, PlotDataSetExpressionLimit);
    run([&](Cwm_FUNCPLOTDlg& dlg) {
        for (int id : {Id::Function, Id::Manipulation}) {
            ASSERT_TRUE(kit::focus(dlg, id));
            QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(sum));
            EXPECT_EQ(kit::field(dlg, id), stored) << id;
        }
        ASSERT_TRUE(kit::setField(dlg, Id::DataSetName, "Sum"));
        ASSERT_TRUE(kit::click(dlg, Id::Before));
        ASSERT_TRUE(kit::setField(dlg, Id::Function, "x"));
        ASSERT_TRUE(kit::doubleClickItem(dlg, Id::DataSetList, 0));
        EXPECT_EQ(kit::field(dlg, Id::Function), stored);
        EXPECT_EQ(kit::field(dlg, Id::Manipulation), stored);
    });
}

TEST_F(FunctionPlot, TogglesKeepTheRangeAndTheDerivativesFindItAgain) {
    run([](Cwm_FUNCPLOTDlg& dlg) {
        ASSERT_TRUE(kit::setField(dlg, Id::XYData, "1 1\r\n2 4\r\n3 9\r\n4 16"));
        ASSERT_TRUE(kit::click(dlg, Id::Calculate));
        EXPECT_EQ(range(dlg), (std::vector<std::string>{"0.625", "4.375", "-0.875", "17.875"}));
        typeRange(dlg, "0", "5", "0", "20");
        ASSERT_TRUE(kit::click(dlg, Id::Grid));
        EXPECT_EQ(PlotGrid, 1);
        EXPECT_EQ(range(dlg), (std::vector<std::string>{"0", "5", "0", "20"}));
        // Calculate without a change finds the range again.
        ASSERT_TRUE(kit::click(dlg, Id::Calculate));
        EXPECT_EQ(range(dlg)[0], "0.625");
        typeRange(dlg, "0", "5", "0", "20");
        ASSERT_TRUE(kit::click(dlg, Id::Calculate));
        ASSERT_TRUE(kit::click(dlg, Id::DerivativeY1));
        EXPECT_EQ(range(dlg)[0], "1.25");  // the midpoints 1.5 to 3.5
        // The data check twice: off and on again.
        ASSERT_TRUE(kit::click(dlg, Id::ShowData));
        EXPECT_EQ(PlotDisabledParts, 1);
        EXPECT_EQ(dlg.Picture().points.x[1], 0.0f);
        ASSERT_TRUE(kit::click(dlg, Id::ShowData));
        EXPECT_EQ(PlotDisabledParts, 0);
        // An interpolation after a changed X-min uses it; without a change it only redraws.
        ASSERT_TRUE(kit::click(dlg, Id::DerivativeY));
        ASSERT_TRUE(kit::setField(dlg, Id::XMin, "2"));
        ASSERT_TRUE(kit::selectItem(dlg, Id::InterpolationList, 0));
        EXPECT_EQ(CurrentFitModel, FitPolyline);
        EXPECT_EQ(kit::field(dlg, Id::XMin), "2");
        EXPECT_EQ(kit::field(dlg, Id::LowerLimit), "2");
        ASSERT_TRUE(kit::selectItem(dlg, Id::FitList, 8));
        EXPECT_EQ(CurrentFitModel, FitQuadratic);
        EXPECT_EQ(kit::listSelection(dlg, Id::InterpolationList), -1);
        EXPECT_EQ(kit::field(dlg, Id::XMin), "2");
        EXPECT_EQ(kit::field(dlg, Id::RSquared), "1");
    });
}

// Input that gives nothing to draw says why in its red label, and the fit of the data before
// goes from the result fields.
TEST_F(FunctionPlot, WhatCannotBeDrawnIsToldAndNoEarlierResultStays) {
    CurrentFitModel = FitLinear;
    run([](Cwm_FUNCPLOTDlg& dlg) {
        const struct {
            const char *xy, *f;
            int derivative, label;
            const char* text;
        } cases[] = {
            {"", "1E38*x", Id::DerivativeY, Id::FunctionError, "GEN.PLOT-ERROR"},
            {"1 1\r\n1 2\r\n2 3", "", Id::DerivativeY1, Id::DataError, "EQUAL X: NO DERIVATIVE"},
            {"1 1\r\n2 2", "", Id::DerivativeY2, Id::DataError, "XY-DATA ?"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text);
            ASSERT_TRUE(kit::setField(dlg, Id::Function, ""));
            ASSERT_TRUE(kit::setField(dlg, Id::XYData, "1 3\r\n2 5\r\n3 7"));
            ASSERT_TRUE(kit::click(dlg, Id::DerivativeY));
            ASSERT_EQ(kit::field(dlg, Id::Equation), "1 + 2 * X");
            ASSERT_TRUE(kit::setField(dlg, Id::XYData, c.xy));
            ASSERT_TRUE(kit::setField(dlg, Id::Function, c.f));
            typeRange(dlg, "0", "0", "0", "0");  // automatic: f(x) alone from -10 to 10
            ASSERT_TRUE(kit::click(dlg, c.derivative));
            EXPECT_EQ(kit::field(dlg, c.label), c.text);
            kit::keepCapture(kit::capture(dlg), c.label == Id::DataError ? "funcplot_equal_x.png" : "funcplot_beyond.png");
            for (int id : {Id::Equation, Id::RSquared, Id::Sse, Id::UpperLimit, Id::LowerLimit})
                EXPECT_EQ(kit::field(dlg, id), "") << id;
            for (const std::string& limit : range(dlg)) EXPECT_EQ(limit.find("INF"), std::string::npos) << limit;
        }
    });
}

TEST_F(FunctionPlot, TypingATitleRedrawsTheTitleAndComputesNothing) {
    run([](Cwm_FUNCPLOTDlg& dlg) {
        ASSERT_TRUE(kit::setField(dlg, Id::XYData, "1 1\r\n2 4\r\n3 9"));
        ASSERT_TRUE(kit::setField(dlg, Id::Function, "x"));
        ASSERT_TRUE(kit::click(dlg, Id::Calculate));
        const std::string integral = kit::field(dlg, Id::IntegralValue);
        const QImage before = kit::capture(dlg);
        EXPECT_EQ(inked(before, 0, 145, 510, 179), 0);
        // A range typed but not calculated stays out of the plot.
        ASSERT_TRUE(kit::setField(dlg, Id::XMax, "100"));
        ASSERT_TRUE(kit::setField(dlg, Id::Title, "  Parabola"));
        ASSERT_TRUE(kit::setField(dlg, Id::XAxisText, "x"));
        const QImage after = kit::capture(dlg);
        kit::keepCapture(after, "funcplot_title.png");
        EXPECT_GT(inked(after, 21, 145, 200, 179), 50);
        EXPECT_EQ(inked(after, 0, 145, 20, 179), 0);  // two blanks: 20 pixels further right
        EXPECT_EQ(after.copy(0, 190, 510, 200), before.copy(0, 190, 510, 200));
        EXPECT_EQ(kit::field(dlg, Id::IntegralValue), integral);
        EXPECT_EQ(dlg.Picture().title, "  Parabola");
        // The copy right after shows the new title.
        ASSERT_TRUE(kit::click(dlg, Id::CopyToClipboard));
        const QImage copy = kit::clipboardImage();
        EXPECT_GT(inked(copy, 70, 0, 700, 120), 200);
    });
}

TEST_F(FunctionPlot, TheZoomDragsANewRangeAndAClickBringsTheOldOneBack) {
    run([](Cwm_FUNCPLOTDlg& dlg) {
        typeRange(dlg, "0", "10", "0", "100");
        ASSERT_TRUE(kit::setField(dlg, Id::Function, "x^2"));
        ASSERT_TRUE(kit::click(dlg, Id::Calculate));
        // The band is drawn while the button is held; the cursor is the cross in the frame.
        kit::mousePress(dlg, 165, 290);
        kit::mouseMoveHeld(dlg, 250, 210);
        EXPECT_EQ(plat::windowCursor(&dlg), plat::CursorShape::Cross);
        const QImage band = kit::capture(dlg);
        kit::keepCapture(band, "funcplot_band.png");
        EXPECT_GE(inked(band, 180, 210, 240, 211), 20);  // the band's top edge, dotted
        kit::mouseRelease(dlg, 250, 210);
        EXPECT_EQ(range(dlg), (std::vector<std::string>{"2.5", "5", "50", "90"}));
        EXPECT_EQ(PlotRange, (PlotLimits{2.5f, 5, 50, 90}));
        EXPECT_EQ(inked(kit::capture(dlg), 180, 210, 240, 211), 0);
        // Dragged backwards from the lower right: the same zoom.
        kit::mouseDrag(dlg, 250, 210, 165, 290);
        EXPECT_EQ(range(dlg)[0], "3.125");
        kit::mouseClick(dlg, 200, 300);
        EXPECT_EQ(range(dlg), (std::vector<std::string>{"0", "10", "0", "100"}));
        // Outside the frame the cursor is the arrow again.
        kit::mouseMoveHeld(dlg, 40, 160);
        kit::mouseRelease(dlg, 40, 160);
        EXPECT_EQ(plat::windowCursor(&dlg), plat::CursorShape::Arrow);
    });
}

TEST_F(FunctionPlot, TheClipboardTakesThePlotAsAnImageAtItsSize) {
    for (int language : {LanguageEnglish, LanguageNorwegian}) {
        LanguageCode = language;
        const std::size_t first = kit::messageBoxes().size();
        run([](Cwm_FUNCPLOTDlg& dlg) {
            ASSERT_TRUE(kit::setField(dlg, Id::Title, "Title"));
            kit::refuseClipboardNext();  // what another test left is not looked at
            ASSERT_TRUE(kit::click(dlg, Id::CopyToClipboard));
            const QImage before = kit::clipboardImage();
            kit::answerNextMessageBox(plat::ResultCancel);
            ASSERT_TRUE(kit::click(dlg, Id::CopyToClipboard));
            EXPECT_EQ(kit::clipboardImage(), before);
            // Without a plot: a white picture with the texts only.
            ASSERT_TRUE(kit::click(dlg, Id::CopyToClipboard));
            QImage copy = kit::clipboardImage();
            EXPECT_EQ(copy.size(), QSize(ClipboardImageWidth, ClipboardImageHeight));
            EXPECT_EQ(inked(copy, 0, 150, 1700, 1000), 0);
            EXPECT_GT(inked(copy, 0, 0, 700, 130), 500);
            // With a function: frame 6 pixels wide, 3.4 times the window's.
            ASSERT_TRUE(kit::setField(dlg, Id::Function, "x"));
            ASSERT_TRUE(kit::click(dlg, Id::Calculate));
            ASSERT_TRUE(kit::click(dlg, Id::CopyToClipboard));
            copy = kit::clipboardImage();
            kit::keepCapture(copy, "funcplot_clipboard.png");
            int frame = 0;
            for (int x = 260; x < 285; ++x) frame += isBlack(copy.pixel(x, 530)) ? 1 : 0;
            EXPECT_EQ(frame, 6);
            EXPECT_TRUE(isBlack(copy.pixel(272, 530)));
            kit::refuseClipboardNext();
            ASSERT_TRUE(kit::click(dlg, Id::CopyToClipboard));
        });
        const std::vector<kit::MessageBoxRecord> boxes(kit::messageBoxes().begin() + static_cast<long>(first),
                                                       kit::messageBoxes().end());
        ASSERT_EQ(boxes.size(), 7u);
        const bool english = language == LanguageEnglish;
        EXPECT_EQ(boxes[0].text, english ? "Copy to clipboard?" : "Kopiere bilde til utklippstavlen?");
        EXPECT_EQ(boxes[0].caption, english ? "Clipboard" : "Kopiere til utklippstavlen");
        EXPECT_EQ(boxes[0].style, unsigned(plat::MbOkCancel));
        for (std::size_t i : {1u, 6u}) {
            EXPECT_EQ(boxes[i].text, english ? "Clipboard" : "Utklippsbordet");
            EXPECT_EQ(boxes[i].caption, english ? "Clipboard will not open" : "Utklippstavlen lot seg ikke åpne");
        }
    }
}

TEST_F(FunctionPlot, PrintsOnePageIntoAPdfFile) {
    copyDataSets();
    const std::string pdf = workDir() + "/plot.pdf";
    run([&](Cwm_FUNCPLOTDlg& dlg) {
        ASSERT_TRUE(kit::doubleClickItem(dlg, Id::DataSetList, 0));
        EXPECT_EQ(dlg.PrintFuncPlot(), 0);  // the print dialog cancelled
        EXPECT_FALSE(std::ifstream(pdf).good());
        kit::printToFileNext(pdf);
        EXPECT_EQ(dlg.PrintFuncPlot(), 1);
        kit::printToFileNext(pdf + ".2");
        ASSERT_TRUE(kit::click(dlg, Id::Print));
    });
    EXPECT_EQ(pdfPages(pdf), 1);
    EXPECT_EQ(pdfPages(pdf + ".2"), 1);
    EXPECT_TRUE(kit::messageBoxes().empty());
}

// The printer's setup is kept for the program's run: the next print starts on Legal paper
// across, three copies, into the same file. The picture fits the printable area of that low page
// and its texts end inside it (a title longer than the page's width and a Y-axis text longer
// than the frame's height drawn smaller), the Y-axis text below the title; three copies into a
// PDF file are three pages.
TEST_F(FunctionPlot, PrintsWithTheSetupKeptAndEveryTextWithinThePage) {
    copyDataSets();
    std::string title;
    for (int i = 1; i <= 16; ++i) title += "Titleword" + std::to_string(i) + " ";
    const std::string yText = "Concentration of the dissolved salt in the sample (mol/L) end";
    const std::string first = workDir() + "/legal.pdf", second = workDir() + "/again.pdf";
    QPageLayout seen;
    int copies = 0;
    std::string file;
    // The print dialog as the user answers it: first Legal across, three copies, into a file;
    // then as it opens.
    int prints = 0;
    plat::hooks::setPrintDialog([&](plat::Window*, plat::Printer& printer) {
        QPrinter& p = *printer.qprinter();
        if (prints++ == 0) {
            p.setPageSize(QPageSize(QPageSize::Legal));
            p.setPageOrientation(QPageLayout::Landscape);
            p.setCopyCount(3);
            printer.setOutputFile(first);
        } else {
            seen = p.pageLayout();
            copies = p.copyCount();
            file = p.outputFileName().toStdString();
            printer.setOutputFile(second);
        }
        return true;
    });
    run([&](Cwm_FUNCPLOTDlg& dlg) {
        ASSERT_TRUE(kit::doubleClickItem(dlg, Id::DataSetList, 0));
        ASSERT_TRUE(kit::setField(dlg, Id::Title, title));
        ASSERT_TRUE(kit::setField(dlg, Id::YAxisText, yText));
        EXPECT_EQ(dlg.PrintFuncPlot(), 1);
        EXPECT_EQ(dlg.PrintFuncPlot(), 1);
    });
    EXPECT_EQ(seen.pageSize().id(), QPageSize::Legal);
    EXPECT_EQ(seen.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(copies, 3);
    EXPECT_EQ(file, first);
    const QRectF printable = seen.paintRect(QPageLayout::Point);
    for (const std::string& path : {first, second}) {
        SCOPED_TRACE(path);
        const std::vector<kit::PdfPage> pages = kit::pdfWords(path);
        ASSERT_EQ(pages.size(), 3u);
        for (const kit::PdfPage& page : pages) {
            EXPECT_NEAR(page.width, 1008, 1);
            EXPECT_NEAR(page.height, 612, 1);
            double titleBottom = 0;
            bool lastTitleWord = false, lastYWord = false;
            for (const kit::PdfWord& w : page.words) {
                EXPECT_GE(w.xMin, printable.left() - 1) << w.text;
                EXPECT_LE(w.xMax, printable.right() + 1) << w.text;
                EXPECT_GE(w.yMin, printable.top() - 1) << w.text;
                EXPECT_LE(w.yMax, printable.bottom() + 1) << w.text;
                if (w.text.rfind("Titleword", 0) == 0) titleBottom = std::max(titleBottom, w.yMax);
                lastTitleWord = lastTitleWord || w.text == "Titleword16";
                lastYWord = lastYWord || w.text == "end";
            }
            EXPECT_TRUE(lastTitleWord);
            EXPECT_TRUE(lastYWord);
            for (const kit::PdfWord& w : page.words) {
                if (w.text == "Concentration" || w.text == "end") {
                    EXPECT_GE(w.yMin, titleBottom - 1) << w.text;
                }
            }
        }
    }
}

TEST_F(FunctionPlot, TooManyNumbersAreToldOnceForEachComputationAndNeverByAPaint) {
    run([](Cwm_FUNCPLOTDlg& dlg) {
        ASSERT_TRUE(kit::setField(dlg, Id::XYData, pairs(401)));
        ASSERT_TRUE(kit::click(dlg, Id::Calculate));
        ASSERT_EQ(kit::messageBoxes().size(), 1u);
        EXPECT_EQ(kit::messageBoxes()[0].text, "TOO MANY NUMBERS\n\nMax 400 X,Y-points!");
        EXPECT_EQ(kit::messageBoxes()[0].caption, "VORNAT");
        dlg.invalidate();
        dlg.updateNow();
        kit::capture(dlg);
        EXPECT_EQ(kit::messageBoxes().size(), 1u);
        ASSERT_TRUE(kit::click(dlg, Id::Grid));
        EXPECT_EQ(kit::messageBoxes().size(), 2u);
        ASSERT_TRUE(kit::setField(dlg, Id::XYData, pairs(400)));
        ASSERT_TRUE(kit::click(dlg, Id::Calculate));
        EXPECT_EQ(kit::messageBoxes().size(), 2u);
    });
}

TEST_F(FunctionPlot, ThePrintOptionsKeepTheNumberOfPrintPoints) {
    const struct {
        const char* typed;
        int stored;
        const char* shown;
    } cases[] = {{"120", 120, "120"},
                 {"0", 0, "Automatisk"},
                 {"-5", 0, "Automatisk"},
                 {"abc", 0, "Automatisk"},
                 {"  50 points", 50, "50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        for (int round = 0; round < 2; ++round) {
            kit::onNextModal([&, round](plat::Dialog& dlg) {
                if (round == 0) {
                    ASSERT_TRUE(kit::setField(dlg, PrintoptId::PrintPoints, c.typed));
                    ASSERT_TRUE(kit::focus(dlg, plat::IdCancel));
                }
                EXPECT_EQ(kit::field(dlg, PrintoptId::PrintPoints), c.shown);
                EXPECT_EQ(PrintPointsX, c.stored);
                EXPECT_EQ(kit::field(dlg, PrintoptId::PrintPointsGroup), "Antall utskriftspunkter i X-retning:");
                EXPECT_TRUE(kit::click(dlg, plat::IdCancel));
            });
            EXPECT_EQ(RunPrintOptionsDialog(nullptr), 2);
        }
    }
}

}  // namespace
