#include "tools/ternary/ternary_experiment.h"
#include "settings/settings.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

constexpr std::size_t SplineLineLimit = 7579;
constexpr std::size_t SplineTokenLimit = 37;
constexpr int NamesField = 1;

// A one-line field: cut to its length, no line breaks, and never read as a separator line.
std::string LineField(const std::string& text, std::size_t limit = ExperimentTextLimit) {
    std::string s;
    for (char c : text.substr(0, std::min(text.size(), limit)))
        if (c != '\r' && c != '\n') s += c;
    if (!s.empty() && s[0] == '\\') s[0] = ' ';
    return s;
}

std::string DataField(const std::string& text) {
    std::string s = text.substr(0, std::min<std::size_t>(text.size(), TernaryDataTextLimit));
    for (char& c : s)
        if (c == '\\' || c == '\x07') c = ' ';
    return PackMultiLineText(s);
}

std::string SplineField(const PlotSpline& spline) {
    std::string line = spline.closed ? "1" : "0";
    int count = 0;
    for (const PlotSplinePoint& p : spline.points) {
        if (count == PlotSplineMaxPoints || line.size() > SplineLineLimit) break;
        line += " " + std::to_string(p.x) + " " + std::to_string(p.y);
        ++count;
    }
    return line;
}

int ToInt(const std::string& token) {
    const std::string t = token.substr(0, std::min(token.size(), SplineTokenLimit));
    const long v = std::strtol(t.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

PlotSpline ReadSpline(const std::string& line) {
    std::vector<int> values;
    std::size_t i = 0;
    while (i < line.size()) {
        const std::size_t end = std::min(line.find(' ', i), line.size());
        if (end > i) values.push_back(ToInt(line.substr(i, end - i)));
        i = end + 1;
    }
    PlotSpline spline;
    if (values.empty()) return spline;
    spline.closed = values[0] != 0;
    for (std::size_t k = 1; k + 1 < values.size(); k += 2) {
        if (static_cast<int>(spline.points.size()) == PlotSplineMaxPoints) break;
        spline.points.push_back({values[k], values[k + 1]});
    }
    return spline;
}

std::string DataText(const std::string& field) {
    std::string text = UnpackMultiLineText(field);
    if (text.size() > static_cast<std::size_t>(TernaryDataTextLimit)) {
        text.resize(TernaryDataTextLimit);
        if (text.back() == '\r') text.pop_back();  // no half of a line break
    }
    return text;
}

std::string CutField(const std::string& s) { return s.substr(0, ExperimentTextLimit); }

char Flag(int value) { return value == 1 ? '1' : '0'; }
char Digit(int value) { return value >= 0 && value <= 9 ? static_cast<char>('0' + value) : '0'; }

}  // namespace

const char* ExperimentFilePath(int languageCode) {
    return languageCode == LanguageNorwegian ? "dats\\datfiles\\atomdata\\notrplot.dat"
                              : "dats\\datfiles\\atomdata\\entrplot.dat";
}

ListFileFormat ExperimentListFormat(int languageCode) {
    return {ExperimentFilePath(languageCode),
            RecordFileLayout,
            TernaryExperimentRecordLines,
            NamesField,
            0,
            NameNoun,
            HighlightDuring};
}

std::string ExperimentOptionString(const TernaryPlotSettingsValues& s) {
    std::string o = "000000000000";
    o[0] = Digit(s.gridDirection);
    o[1] = Digit(s.dataSet);
    o[2] = Flag(s.percent);
    o[3] = Flag(s.hideSymbols);
    o[4] = Flag(s.hideText);
    o[5] = Flag(s.connectDefault);
    o[6] = Flag(s.numbers);
    o[7] = Flag(s.legendHidden);
    return o;
}

TernaryPlotSettingsValues ReadExperimentOptions(const std::string& options) {
    auto at = [&](std::size_t i) {
        return i < options.size() && options[i] >= '0' && options[i] <= '9' ? options[i] - '0' : 0;
    };
    TernaryPlotSettingsValues s;
    s.gridDirection = at(0);
    s.dataSet = at(1);
    s.percent = at(2);
    s.hideSymbols = at(3);
    s.hideText = at(4);
    s.connectDefault = at(5);
    s.numbers = at(6);
    s.legendHidden = at(7);
    return s;
}

std::vector<std::string> BuildExperimentRecord(const ExperimentRecord& record) {
    const TernaryDiagram& d = record.diagram;
    std::vector<std::string> lines;
    lines.push_back(LineField(record.name));
    for (const PlotSpline& s : d.splines) lines.push_back(SplineField(s));
    lines.push_back(ExperimentOptionString(record.settings));
    for (const std::string& t : d.sideTexts) lines.push_back(LineField(t));
    for (const std::string& t : d.cornerTexts) lines.push_back(LineField(t));
    for (const TernaryDataSet& set : d.sets) lines.push_back(DataField(set.text));
    for (int i = 0; i < 4; ++i) lines.emplace_back();
    for (const TernaryDataSet& set : d.sets) lines.push_back(LineField(set.legend));
    while (lines.size() < static_cast<std::size_t>(TernaryExperimentRecordLines)) lines.emplace_back();
    return lines;
}

ExperimentRecord ReadExperimentRecord(const Record& fields) {
    ExperimentRecord r;
    r.name = CutField(RecordField(fields, 1));
    for (int i = 0; i < PlotSplineCount; ++i) r.diagram.splines[i] = ReadSpline(RecordField(fields, 2 + i));
    r.settings = ReadExperimentOptions(RecordField(fields, 12));
    for (int i = 0; i < 3; ++i) {
        r.diagram.sideTexts[i] = CutField(RecordField(fields, 13 + i));
        r.diagram.cornerTexts[i] = CutField(RecordField(fields, 16 + i));
    }
    for (int i = 0; i < TernaryDataSetCount; ++i) {
        r.diagram.sets[i].text = DataText(RecordField(fields, 19 + i));
        r.diagram.sets[i].legend = CutField(RecordField(fields, 29 + i));
    }
    return r;
}
