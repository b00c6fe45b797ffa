#include "tools/plot/plot_datasets.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstdlib>

#include "core/numbers/numbers.h"
#include "core/text/number_text.h"
#include "settings/settings.h"

namespace {

constexpr int NamesField = 1;
constexpr std::size_t FitModelTokenLimit = 36;

std::string Cut(const std::string& s, std::size_t limit) {
    return s.substr(0, std::min(s.size(), limit));
}

// A one-line field: cut to its length, no line breaks, and never read as a separator line.
std::string LineField(const std::string& text, std::size_t limit) {
    std::string s;
    for (char c : Cut(text, limit))
        if (c != '\r' && c != '\n') s += c;
    if (!s.empty() && s[0] == '\\') s[0] = ' ';
    return s;
}

std::string XYDataField(const std::string& text) {
    std::string s = Cut(text, PlotDataSetXYTextLimit);
    for (char& c : s)
        if (c == '\\' || c == '\x07') c = ' ';
    return PackMultiLineText(s);
}

std::string XYDataText(const std::string& field) {
    std::string text = UnpackMultiLineText(field);
    if (text.size() > static_cast<std::size_t>(PlotDataSetXYTextLimit)) {
        text.resize(PlotDataSetXYTextLimit);
        if (text.back() == '\r') text.pop_back();  // no half of a line break
    }
    return text;
}

int ReadFitModel(const std::string& line) {
    const std::string t = Cut(line, FitModelTokenLimit);
    const long v = std::strtol(t.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

char Flag(bool on) { return on ? '1' : '0'; }

}  // namespace

const char* PlotDataSetFilePath(int languageCode) {
    return languageCode == LanguageNorwegian ? "dats\\datfiles\\atomdata\\noplot.dat"
                              : "dats\\datfiles\\atomdata\\enplot.dat";
}

ListFileFormat PlotDataSetListFormat(int languageCode) {
    return {PlotDataSetFilePath(languageCode), RecordFileLayout, PlotDataSetRecordLines, NamesField, 0, NameNoun, HighlightDuring};
}

std::string PlotDataSetKey(const std::string& nameField) {
    return LineField(nameField, PlotDataSetTextLimit);
}

std::string PlotOptionFlags(const PlotDataSetOptions& o) {
    std::string flags = "0000000000";
    flags[0] = Flag(o.hidePoints == 1);
    flags[1] = Flag(o.grid == 1);
    flags[2] = Flag(o.frame == 1);
    if (o.derivativeOrder == 1 || o.derivativeOrder == 2)
        flags[3] = static_cast<char>('0' + o.derivativeOrder);
    flags[4] = Flag(o.radians == 1);
    if (o.disabledParts >= 1 && o.disabledParts <= 3)
        flags[5] = static_cast<char>('0' + o.disabledParts);
    flags[6] = Flag(o.integralOff != 0);
    return flags;
}

bool ReadPlotOptionFlags(const std::string& line, PlotDataSetOptions& o) {
    if (line.size() < 7) return false;
    o.hidePoints = line[0] == '1' ? 1 : 0;
    o.grid = line[1] == '1' ? 1 : 0;
    o.frame = line[2] == '1' ? 1 : 0;
    o.derivativeChecked = line[3] >= '0' && line[3] <= '2';
    o.derivativeOrder = o.derivativeChecked ? line[3] - '0' : 0;
    o.radians = line[4] == '1' ? 1 : 0;
    o.disabledParts = line[5] >= '0' && line[5] <= '2' ? line[5] - '0' : 3;
    o.integralOff = line[6] == '0' ? 0 : 1;
    return true;
}

PlotDataSetOptions CurrentPlotOptions() {
    PlotDataSetOptions o;
    o.hidePoints = PlotHidePoints;
    o.grid = PlotGrid;
    o.frame = PlotFrame;
    o.derivativeOrder = DerivativeOrder;
    o.radians = PlotRadians;
    o.disabledParts = PlotDisabledParts;
    o.integralOff = PlotIntegralOff;
    return o;
}

void ApplyPlotOptions(const PlotDataSetOptions& o) {
    PlotHidePoints = o.hidePoints;
    PlotGrid = o.grid;
    PlotFrame = o.frame;
    DerivativeOrder = o.derivativeOrder;
    PlotRadians = o.radians;
    PlotDisabledParts = o.disabledParts;
    PlotIntegralOff = o.integralOff;
}

std::vector<std::string> BuildPlotDataSetRecord(const PlotDataSet& set) {
    std::vector<std::string> lines;
    lines.push_back(PlotDataSetKey(set.name));
    lines.emplace_back();
    for (const std::string* t : {&set.title, &set.xAxisText, &set.yAxisText})
        lines.push_back(LineField(*t, PlotDataSetTextLimit));
    for (const std::string& t : set.rangeTexts) lines.push_back(LineField(t, PlotDataSetTextLimit));
    lines.push_back(PlotOptionFlags(set.options));
    lines.emplace_back();
    lines.push_back(FormatInteger(set.fitModel));
    lines.push_back(XYDataField(set.xyText));
    lines.emplace_back();
    lines.emplace_back();
    lines.push_back(LineField(set.function, PlotDataSetExpressionLimit));
    lines.push_back(LineField(set.manipulation, PlotDataSetExpressionLimit));
    lines.emplace_back();
    lines.emplace_back();
    return lines;
}

void ReadPlotDataSet(const Record& fields, PlotDataSet& set) {
    set.name = Cut(RecordField(fields, 1), PlotDataSetTextLimit);
    set.title = Cut(RecordField(fields, 3), PlotDataSetTextLimit);
    set.xAxisText = Cut(RecordField(fields, 4), PlotDataSetTextLimit);
    set.yAxisText = Cut(RecordField(fields, 5), PlotDataSetTextLimit);
    for (int i = 0; i < 4; ++i)
        set.rangeTexts[static_cast<std::size_t>(i)] = Cut(RecordField(fields, 6 + i), PlotDataSetTextLimit);
    ReadPlotOptionFlags(RecordField(fields, 10), set.options);
    set.fitModel = ReadFitModel(RecordField(fields, 12));
    set.xyText = XYDataText(RecordField(fields, 13));
    set.function = Cut(RecordField(fields, 16), PlotDataSetExpressionLimit);
    set.manipulation = Cut(RecordField(fields, 17), PlotDataSetExpressionLimit);
}

float PlotRangeFieldValue(const std::string& text) {
    const double v = LeadingNumber(text);
    if (v > FLT_MAX) return FLT_MAX;
    if (v < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(v);
}
