// The plot's saved data sets: the record's lines, reading them back, the option flags, the
// round trip through the list editor's file, and the shipped data sets read, fitted and checked
// against the physical constants they were made from.
#include "tools/plot/plot_datasets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/files/scratch_dir.h"
#include "core/records/records.h"
#include "core/text/cp1252.h"
#include "settings/settings.h"
#include "tools/plot/curve_fit.h"
#include "tools/plot/curve_fit_engine.h"
#include "tools/plot/plot_data.h"
#include "tools/plot/xy_data.h"

namespace {

PlotDataSet Sample() {
    PlotDataSet s;
    s.name = "\\Calibration";
    s.title = "\\Title";
    s.xAxisText = "c (mg/L)";
    s.yAxisText = "A";
    s.rangeTexts = {"0", "6", "\\-1", "1.2e"};
    // Points shown, grid on, frame off, second derivative, radians, function off, integral off.
    s.options.grid = 1;
    s.options.derivativeOrder = 2;
    s.options.radians = 1;
    s.options.disabledParts = 2;
    s.options.integralOff = 1;
    s.fitModel = 1002;
    s.xyText = "1 2\r\n3 4\\5\a6\r\n\tx";
    s.function = "\\x^2";
    s.manipulation = "ln(y)";
    return s;
}

TEST(PlotDataSetRecord, LinesOfARecord) {
    const std::vector<std::string> lines = BuildPlotDataSetRecord(Sample());
    const std::vector<std::string> expected = {
        " Calibration", "", " Title", "c (mg/L)", "A", "0", "6", " -1", "1.2e", "0102121000", "",
        "1002",
        "1 2\a3 4 5 6\a\tx",  // backslash and BEL inside the data are blanks; CR dropped
        "", "", " x^2", "ln(y)", "", ""};
    EXPECT_EQ(lines, expected);
}

TEST(PlotDataSetRecord, ReadsBackWhatItWrote) {
    const PlotDataSet in = Sample();
    PlotDataSet out;
    out.options.hidePoints = 1;  // overwritten by the flags line
    ReadPlotDataSet(BuildPlotDataSetRecord(in), out);
    EXPECT_EQ(out.name, " Calibration");
    EXPECT_EQ(out.title, " Title");
    EXPECT_EQ(out.xAxisText, in.xAxisText);
    EXPECT_EQ(out.yAxisText, in.yAxisText);
    EXPECT_EQ(out.rangeTexts, (std::array<std::string, 4>{"0", "6", " -1", "1.2e"}));
    EXPECT_EQ(out.options.hidePoints, 0);
    EXPECT_EQ(out.options.grid, 1);
    EXPECT_EQ(out.options.frame, 0);
    EXPECT_EQ(out.options.derivativeOrder, 2);
    EXPECT_TRUE(out.options.derivativeChecked);
    EXPECT_EQ(out.options.radians, 1);
    EXPECT_EQ(out.options.disabledParts, 2);
    EXPECT_EQ(out.options.integralOff, 1);
    EXPECT_EQ(out.fitModel, 1002);
    EXPECT_EQ(out.xyText, "1 2\r\n3 4 5 6\r\n\tx");  // two lines stay two lines
    EXPECT_EQ(out.function, " x^2");
    EXPECT_EQ(out.manipulation, "ln(y)");
    EXPECT_EQ(BuildPlotDataSetRecord(out), BuildPlotDataSetRecord(in));
}

TEST(PlotDataSetRecord, OptionFlags) {
    struct Case {
        PlotDataSetOptions options;
        const char* flags;
    };
    auto make = [](int hide, int grid, int frame, int order, int radians, int parts, int off) {
        PlotDataSetOptions o;
        o.hidePoints = hide, o.grid = grid, o.frame = frame, o.derivativeOrder = order;
        o.radians = radians, o.disabledParts = parts, o.integralOff = off;
        return o;
    };
    const Case cases[] = {
        {make(0, 0, 0, 0, 0, 0, 0), "0000000000"},
        {make(1, 1, 1, 1, 1, 3, 1), "1111131000"},
        {make(0, 1, 0, 2, 1, 2, 1), "0102121000"},
        {make(0, 0, 1, 0, 0, 1, 0), "0010010000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(PlotOptionFlags(c.options), c.flags);
        PlotDataSetOptions back;
        ASSERT_TRUE(ReadPlotOptionFlags(c.flags, back));
        EXPECT_EQ(PlotOptionFlags(back), c.flags);
        EXPECT_TRUE(back.derivativeChecked);
    }
    // Values the settings file may hold but the flags cannot: stored as the off state.
    EXPECT_EQ(PlotOptionFlags(make(2, -1, 7, 5, 2, 9, 2)), "0000001000");

    // Characters the writer never stores read as the last case of each position.
    PlotDataSetOptions odd;
    ASSERT_TRUE(ReadPlotOptionFlags("2x9?1ab", odd));
    EXPECT_EQ(odd.hidePoints, 0);
    EXPECT_EQ(odd.grid, 0);
    EXPECT_EQ(odd.frame, 0);
    EXPECT_EQ(odd.derivativeOrder, 0);
    EXPECT_FALSE(odd.derivativeChecked);  // none of the three radios checked
    EXPECT_EQ(odd.radians, 1);
    EXPECT_EQ(odd.disabledParts, 3);
    EXPECT_EQ(odd.integralOff, 1);

    // A line of fewer than seven characters leaves every option as it was.
    PlotDataSetOptions kept = make(1, 1, 1, 1, 1, 1, 1);
    EXPECT_FALSE(ReadPlotOptionFlags("000000", kept));
    EXPECT_EQ(PlotOptionFlags(kept), "1111111000");
}

TEST(PlotDataSetRecord, LimitsOnWritingAndReading) {
    PlotDataSet s;
    s.name = std::string(300, 'n') + "\r\n";
    s.title = "two\r\nlines";
    s.xyText = std::string(12000, '7');
    s.function = std::string(200, 'x');
    const std::vector<std::string> lines = BuildPlotDataSetRecord(s);
    EXPECT_EQ(lines[0], std::string(251, 'n'));
    EXPECT_EQ(PlotDataSetKey(s.name), lines[0]);
    EXPECT_EQ(lines[2], "twolines");
    EXPECT_EQ(lines[12].size(), 11279u);
    EXPECT_EQ(lines[15].size(), 123u);

    // Lines made by hand: longer than the fields, a data line that grows past the field when
    // its BELs become CR LF, fit codes in odd forms, short records.
    Record fields(17);
    fields[0] = std::string(400, 'k');
    fields[12] = std::string(11278, '1') + "\a" + "2";
    fields[15] = std::string(200, 'f');
    const struct {
        const char* line;
        int code;
    } codes[] = {{" -12abc", -12}, {"+7", 7}, {"abc", 0}, {"", 0}, {"99999999999", INT_MAX},
                 {"-99999999999", INT_MIN}, {"1002", 1002}};
    for (const auto& c : codes) {
        SCOPED_TRACE(c.line);
        fields[11] = c.line;
        PlotDataSet r;
        ReadPlotDataSet(fields, r);
        EXPECT_EQ(r.fitModel, c.code);
        EXPECT_EQ(r.name.size(), 251u);
        EXPECT_EQ(r.xyText, std::string(11278, '1'));  // no half of a line break kept
        EXPECT_EQ(r.function.size(), 123u);
        EXPECT_EQ(r.options.derivativeChecked, true);
    }
    PlotDataSet empty;
    empty.options.grid = 1;
    ReadPlotDataSet(Record{}, empty);  // no flags line: the options stay
    EXPECT_TRUE(empty.name.empty());
    EXPECT_EQ(empty.options.grid, 1);
}

TEST(PlotDataSetRecord, RangeFieldValues) {
    const struct {
        const char* text;
        float value;
    } cases[] = {{"1.5", 1.5f},   {" -2e3x", -2000.0f}, {"abc", 0.0f},        {"", 0.0f},
                 {"1,5", 1.0f},   {".25", 0.25f},       {"1e300", FLT_MAX},   {"-1e300", -FLT_MAX},
                 {"1e999", 0.0f},  {"1e-999", 0.0f}};
    for (const auto& c : cases) EXPECT_EQ(PlotRangeFieldValue(c.text), c.value) << c.text;
}

TEST(PlotDataSetRecord, OptionsToAndFromTheSettings) {
    PlotDataSetOptions o;
    o.hidePoints = 1, o.grid = 0, o.frame = 1, o.derivativeOrder = 2, o.radians = 1;
    o.disabledParts = 3, o.integralOff = 1;
    ApplyPlotOptions(o);
    EXPECT_EQ(PlotOptionFlags(CurrentPlotOptions()), PlotOptionFlags(o));
    EXPECT_EQ(DerivativeOrder, 2);
    EXPECT_EQ(PlotDisabledParts, 3);
    ApplyPlotOptions(PlotDataSetOptions{});
    EXPECT_EQ(PlotOptionFlags(CurrentPlotOptions()), "0000000000");
}

// A scratch working directory with the data folder, English language.
class PlotDataSetFileTest : public ScratchDirTest {
protected:
    void SetUp() override {
        ScratchDirTest::SetUp();
        std::filesystem::create_directories("dats/datfiles/atomdata");
        LanguageCode = LanguageEnglish;
    }
};

TEST_F(PlotDataSetFileTest, SavedThroughTheListEditorAndLoadedByExactName) {
    const ListFileFormat format = PlotDataSetListFormat(LanguageEnglish);
    ListBoxState list;
    std::string message;
    const PlotDataSet first = Sample();
    ASSERT_EQ(EditListFile(format, ListAfter, BuildPlotDataSetRecord(first), list, message), ListEditDone);
    PlotDataSet second;
    second.name = "Decay";
    second.xyText = "0 100\r\n1 50\r\n2 25";
    second.fitModel = FitExponential;
    ASSERT_EQ(EditListFile(format, ListBefore, BuildPlotDataSetRecord(second), list, message), ListEditDone);

    std::vector<std::string> names;
    EXPECT_EQ(ReadListKeys(format, names), FileOk);
    EXPECT_EQ(names, (std::vector<std::string>{"Decay", " Calibration"}));
    EXPECT_EQ(names, list.items);
    auto load = [&](const std::string& name, PlotDataSet& set) {
        Record record;
        if (!FindListRecord(format, name, record)) return false;
        ReadPlotDataSet(record, set);
        return true;
    };
    PlotDataSet loaded;
    ASSERT_TRUE(load("Decay", loaded));
    EXPECT_EQ(loaded.xyText, second.xyText);
    EXPECT_EQ(loaded.fitModel, FitExponential);
    ASSERT_TRUE(load(" Calibration", loaded));
    EXPECT_EQ(loaded.fitModel, 1002);
    EXPECT_EQ(loaded.options.derivativeOrder, 2);
    EXPECT_FALSE(load("decay", loaded));  // letter case must match
    // The same name but for letter case is a duplicate: "element" / "et navn".
    PlotDataSet copy = second;
    copy.name = "DECAY";
    EXPECT_EQ(EditListFile(format, ListAfter, BuildPlotDataSetRecord(copy), list, message), ListEditDuplicate);
    EXPECT_EQ(message, DuplicationWarningText(LanguageEnglish, NameNoun));
    EXPECT_NE(message.find("list box element!"), std::string::npos);
    EXPECT_EQ(PlotDataSetListFormat(LanguageNorwegian).path, "dats\\datfiles\\atomdata\\noplot.dat");
    EXPECT_EQ(PlotDataSetListFormat(0).path, "dats\\datfiles\\atomdata\\enplot.dat");
    EXPECT_EQ(PlotDataSetListFormat(LanguageNorwegian).ending, HighlightDuring);
}

// ---- The shipped data sets ------------------------------------------------------------------

std::vector<Record> ShippedRecords(const char* file) {
    const std::filesystem::path path =
        std::filesystem::path(VORNAT_SOURCE_DIR) / "dats" / "datfiles" / "atomdata" / file;
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(LooksLikeUtf8(raw)) << file;
    for (std::size_t i = 0; i < raw.size(); ++i)
        if (raw[i] == '\n') {
            EXPECT_TRUE(i > 0 && raw[i - 1] == '\r') << file << " bare LF at " << i;
        }
    std::vector<Record> records;
    EXPECT_EQ(ReadRecordFile(path.string(), records), FileOk) << file;
    return records;
}

// A data set's points as the plot prepares them for a fit: read, manipulated by g(x,y), sorted.
struct Points {
    std::vector<float> x, y;
    int n = 0;
};

Points PreparedPoints(const PlotDataSet& set) {
    Points p;
    p.x.resize(MaxXYPairs);
    p.y.resize(MaxXYPairs);
    std::string text = set.xyText;
    EXPECT_EQ(ReadXYDataText(text, p.x.data(), p.y.data(), MaxXYPairs, p.n), 0);
    int gError = -1;
    if (ApplyDataManipulation(set.manipulation, set.options.radians, p.x.data(), p.y.data(), p.n,
                              gError)) {
        EXPECT_EQ(gError, 0);
    }
    SortXYData(p.x.data(), p.y.data(), p.n);
    p.x.resize(static_cast<std::size_t>(p.n));
    p.y.resize(static_cast<std::size_t>(p.n));
    return p;
}

struct Fitted {
    int status;
    FitResult result;
    FitCoefficients k;
};

Fitted Fit(const Points& p, int model) {
    Fitted f{};
    std::vector<float> wx(p.x.size()), wy(p.x.size());
    f.status = FitCurve(p.x.data(), p.y.data(), wx.data(), wy.data(), f.result, f.k, p.n, model);
    return f;
}

// Every shipped record: the stored form, the same data in both languages, and the plot's own
// computation with the record's options, model and range.
TEST(ShippedPlotDataSets, EveryDataSetReadsFitsAndLiesInItsRange) {
    const std::vector<Record> norwegian = ShippedRecords("noplot.dat");
    const std::vector<Record> english = ShippedRecords("enplot.dat");
    ASSERT_GE(norwegian.size(), 5u);
    ASSERT_EQ(norwegian.size(), english.size());
    for (const std::vector<Record>* file : {&norwegian, &english}) {
        std::vector<std::string> keys;
        for (const Record& fields : *file) {
            SCOPED_TRACE(RecordField(fields, 1));
            EXPECT_EQ(fields.size(), static_cast<std::size_t>(PlotDataSetRecordLines));
            PlotDataSet set;
            ReadPlotDataSet(fields, set);
            EXPECT_EQ(BuildPlotDataSetRecord(set), fields);  // what the editor would write again
            std::string key = set.name;
            for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            for (const std::string& k : keys) EXPECT_NE(k, key) << "duplicate name";
            keys.push_back(key);
        }
    }
    for (std::size_t i = 0; i < norwegian.size(); ++i)
        for (int line : {6, 7, 8, 9, 10, 12, 13, 16, 17})
            EXPECT_EQ(RecordField(norwegian[i], line), RecordField(english[i], line))
                << "data set " << i << " line " << line;

    for (const Record& fields : english) {
        PlotDataSet set;
        ReadPlotDataSet(fields, set);
        SCOPED_TRACE(set.name);
        const Points p = PreparedPoints(set);
        EXPECT_GE(p.n, 5);
        const bool regression = set.fitModel >= FitLinear && set.fitModel <= FitCubic;
        ASSERT_TRUE(regression || set.fitModel == FitPolyline || set.fitModel == FitCubicSpline);
        if (regression) {
            const Fitted f = Fit(p, set.fitModel);
            ASSERT_EQ(f.status, 0);
            // Each set's scatter is at most about 1 % of its span, which gives R^2 above 0.999
            // with the model the data were made from; 0.995 keeps a margin and still fails a
            // wrong model (a straight line through the decay gives 0.91).
            EXPECT_GT(f.result.rSquared, 0.995f);
        }

        // The plot's own computation with the record loaded as the dialog loads it.
        ApplyPlotOptions(set.options);
        CurrentFitModel = set.fitModel;
        PlotRangeState = 1;
        PlotLimits range;
        for (int k = 0; k < 4; ++k) range[k] = PlotRangeFieldValue(set.rangeTexts[k]);
        AxisTickLabels labels;
        std::string text = set.xyText, equation, rSquared, sse;
        PlotCurveBuffer curves;
        curves.rows[0][0] = PlotCurveCapacity;
        XYSeriesBuffer points;
        points.x[0] = XYSeriesCapacity;
        AxisTickTable ticks;
        ticks.rows[0][0] = AxisTickCapacity;
        const PlotGeometry frame = {80, 390, 340, 200};
        FunctionExtentValues extent = {0, 0, 0};
        float firstX = 0, lastX = 0;
        int gError = 0;
        double s = 0, a = 0, interpolated = 0;
        EXPECT_EQ(ComputeCurveFitAndEquation(PlotFinalPass, labels, text, equation,
                                             set.manipulation, rSquared, sse, 0.125f, curves,
                                             firstX, lastX, points, ticks, frame, gError, range,
                                             extent, s, a, interpolated),
                  0);
        EXPECT_EQ(gError, 0);
        EXPECT_EQ(equation.empty(), !regression) << equation;
        if (regression) {
            EXPECT_GT(std::stod(rSquared), 0.995) << rSquared;
        }
        // Every point stands inside the frame of the stored range, where the plot draws it.
        EXPECT_EQ(static_cast<int>(points.x[1]), p.n + 1);
        for (int i = 2; i <= p.n + 1; ++i) {
            EXPECT_GE(points.x[i], 80.0f);
            EXPECT_LE(points.x[i], 420.0f);
            EXPECT_GE(points.y[i], 190.0f);
            EXPECT_LE(points.y[i], 390.0f);
        }
        // The spline through the rising titration data never turns back down (pixel Y grows
        // downwards): no overshoot beside the jump at the equivalence point.
        const int segments = static_cast<int>(curves.rows[0][1]);
        EXPECT_GT(segments, 10);
        if (set.fitModel == FitCubicSpline) {
            float highest = curves.rows[1][2];
            for (int i = 2; i < segments + 3; ++i) {
                if (curves.rows[0][i] == PlotPenUp) continue;
                EXPECT_LE(curves.rows[1][i], highest + 0.5f) << "pixel column " << curves.rows[0][i];
                highest = std::min(highest, curves.rows[1][i]);
            }
        }
    }
    ApplyPlotOptions(PlotDataSetOptions{});
    CurrentFitModel = 0;
    PlotRangeState = 0;
}

// What the dialog shows for an exponential and a power fit of each shipped data set, whatever
// model the set itself names (the digits the former direct search gave; an empty line where
// the model cannot take the data).
TEST(ShippedPlotDataSets, ExponentialAndPowerFitsShowTheirDigits) {
    std::string shown;
    for (const Record& fields : ShippedRecords("enplot.dat")) {
        PlotDataSet set;
        ReadPlotDataSet(fields, set);
        const Points p = PreparedPoints(set);
        for (int model : {FitExponential, FitPower}) {
            const Fitted f = Fit(p, model);
            std::string equation, r2, sse;
            FormatFitResultTexts(model, f.status == 0, f.k, f.result, equation, r2, sse);
            shown += equation + " | " + r2 + " | " + sse + "\n";
        }
    }
    EXPECT_EQ(shown,
              " |  | \n"
              " |  | \n"
              "15041.5 * exp(-0.0866822*X) | 0.999666 | 86067.5\n"
              " |  | \n"
              " |  | \n"
              " |  | \n"
              "4.13525 * exp(0.0267486*X) | 0.700719 | 101.642\n"
              " |  | \n"
              "420.958 * exp(-0.0298606*X) | 0.974892 | 597.302\n"
              "4991.48 * X^-1.00657 | 0.999799 | 4.78974\n"
              "100.798 * exp(0.0031018*X) | 0.997767 | 3.319\n"
              " |  | \n");
}

// The constants each data set was made from come back out of its fit (constants and sources in
// dats/README.md).
TEST(ShippedPlotDataSets, FitsGiveBackThePhysicalConstants) {
    const std::vector<Record> records = ShippedRecords("enplot.dat");
    ASSERT_EQ(records.size(), 6u);
    std::vector<Points> sets;
    std::vector<int> models;
    for (const Record& fields : records) {
        PlotDataSet set;
        ReadPlotDataSet(fields, set);
        sets.push_back(PreparedPoints(set));
        models.push_back(set.fitModel);
    }
    const double R = 8.314462618;

    // Beer-Lambert: slope = epsilon * 1 cm / M(Fe), per mg/L; epsilon 1.11E4 L/(mol cm).
    ASSERT_EQ(models[0], FitLinear);
    Fitted f = Fit(sets[0], FitLinear);
    EXPECT_NEAR(f.k.b * 55845.0, 1.11e4, 0.02 * 1.11e4);
    EXPECT_NEAR(f.k.a, 0.0, 0.01);

    // Iodine-131: counts = A exp(B t), half-life ln 2 / -B = 8.0252 d.
    ASSERT_EQ(models[1], FitExponential);
    f = Fit(sets[1], FitExponential);
    EXPECT_NEAR(std::log(2.0) / -f.k.b, 8.0252, 0.03 * 8.0252);
    EXPECT_NEAR(f.k.a, 15000.0, 0.03 * 15000.0);

    // Arrhenius, N2O5: ln k = ln A - Ea/(R T); Ea about 103 kJ/mol.
    ASSERT_EQ(models[2], FitLinear);
    f = Fit(sets[2], FitLinear);
    EXPECT_NEAR(-f.k.b * R / 1000.0, 103.0, 3.0);

    // Acetic acid titrated with NaOH: the steepest rise at the equivalence volume, 25.00 mL;
    // pH = pKa = 4.756 at half of it.
    ASSERT_EQ(models[3], FitCubicSpline);
    Points t = sets[3];
    for (int i = 0; i < t.n; ++i)
        if (t.x[i] == 12.5f) {
            EXPECT_NEAR(t.y[i], 4.756, 0.05);
        }
    int n = t.n;
    ASSERT_EQ(DifferentiateXYData(t.x.data(), t.y.data(), n, 1), 0);
    int steepest = 0;
    for (int i = 1; i < n; ++i)
        if (t.y[i] > t.y[steepest]) steepest = i;
    EXPECT_NEAR(t.x[steepest], 25.0, 0.1);

    // Boyle: p = nRT / V, so p = A V^B with B = -1; the fitted p V in the middle of the
    // volumes (40 mL) gives n = 2.00 mmol at 293.15 K (kPa mL = mJ).
    ASSERT_EQ(models[4], FitPower);
    f = Fit(sets[4], FitPower);
    EXPECT_NEAR(f.k.b, -1.0, 0.02);
    const double pV = f.k.a * std::pow(40.0, f.k.b + 1.0);
    EXPECT_NEAR(pV * 1e-3 / (R * 293.15), 2.00e-3, 0.02 * 2.00e-3);

    // Gay-Lussac: p = p0 (t + 273.15) / 273.15; the line meets p = 0 at absolute zero.
    ASSERT_EQ(models[5], FitLinear);
    f = Fit(sets[5], FitLinear);
    EXPECT_NEAR(-f.k.a / f.k.b, -273.15, 5.0);
    EXPECT_NEAR(f.k.a, 100.0, 1.0);
}

}  // namespace
