// Report assembly and the IR and NMR matchers; the MS matchers are in spectra_ms.cpp.
#include "tools/instrumental/spectra_assign.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/text/cp1252.h"
#include "settings/settings.h"
#include "core/text/number_text.h"

namespace {

// An IR or NMR line is added only while the value text stays within this many characters.
constexpr size_t RecordValueTextLimit = 1017;
// The observed value is padded to this width in front of an IR or NMR line's hit count, and
// kept a blank apart from it when it is as long or longer.
constexpr size_t RecordValueWidth = 5;
// A record's only IR range wider than this is scored in parts of this width at most (and in no
// more than IrRangeMaxParts parts).
constexpr float IrRangePartWidth = 100.0f;
constexpr int IrRangeMaxParts = 50;

// Each header is 77 characters and a line feed.
struct Header {
    const char* english;
    const char* norwegian;
};
constexpr Header MsListHeader{
    "MASS******MS-ASSIGNMENT******************************************************\n",
    "MASSE*****MS-TILORDNING******************************************************\n"};
constexpr Header MsListFormulaHeader{
    "MASS******FORMULA***************MS-ASSIGNMENT********************************\n",
    "MASSE*****FORMEL****************MS-TILORDNING********************************\n"};
constexpr Header MsIterationHeader{
    "MASS******FORMULA************************************************************\n",
    "MASSE*****FORMEL*************************************************************\n"};
constexpr Header IrHeader{
    "CM-1******IR-ASSIGNMENT******************************************************\n",
    "CM-1******IR-TILORDNING******************************************************\n"};
constexpr Header H1Header{
    "PPM*******H[1]-ASSIGNMENT****************************************************\n",
    "PPM*******H[1]-TILORDNING****************************************************\n"};
constexpr Header C13Header{
    "PPM*******C[13]-ASSIGNMENT***************************************************\n",
    "PPM*******C[13]-TILORDNING***************************************************\n"};

const char* HeaderText(const Header& header, int languageCode) {
    return languageCode == LanguageNorwegian ? header.norwegian : header.english;
}

using ValueMatcher = std::function<void(float x, const std::vector<float>& observed,
                                        std::string& valueText)>;

// What a kind's values are called in the line that tells which of them the kind had no room for.
struct ValueWord {
    const char* englishOne;
    const char* englishMany;
    const char* norwegianOne;
    const char* norwegianMany;
};
constexpr ValueWord Masses{"mass", "masses", "masse", "masser"};
constexpr ValueWord WaveNumbers{"wave number", "wave numbers", "bølgetall", "bølgetall"};
constexpr ValueWord Shifts{"shift", "shifts", "skift", "skift"};

// The last line of a kind that had no room for its values from `first` on: how many and which;
// empty when none is left out.
std::string NotShownLine(const ValueWord& word, const std::vector<float>& values, size_t first) {
    if (first >= values.size()) return {};
    const size_t count = values.size() - first;
    const bool norwegian = LanguageCode == LanguageNorwegian;
    const char* noun = norwegian ? (count == 1 ? word.norwegianOne : word.norwegianMany)
                                 : (count == 1 ? word.englishOne : word.englishMany);
    std::string line = std::to_string(count) + " " + noun +
                       (norwegian ? " ikke vist (for lite plass):" : " not shown (no room left):");
    for (size_t i = first; i < values.size(); ++i) line += " " + FormatG(values[i]);
    return line + " \n";
}

// The kind text of a header and the texts of its values in order (textOf(i) gives the i-th):
// a value is taken while the kind text is no longer than KindTextSoftLimit and its text, with
// room kept for the line that would name the values after it, stays below KindTextLimit. A kind
// that ends before its last value ends with that line, so it always fits.
template <class TextOf>
std::string KindText(const char* header, const ValueWord& word, const std::vector<float>& values, TextOf textOf) {
    std::string kind = header;
    size_t i = 0;
    for (; i < values.size(); ++i) {
        if (kind.size() > KindTextSoftLimit) break;
        const std::string& valueText = textOf(i);
        if (kind.size() + valueText.size() + NotShownLine(word, values, i + 1).size() >= KindTextLimit) break;
        kind += valueText;
    }
    return kind + NotShownLine(word, values, i);
}

// The value texts of one kind, value after value for as long as the kind takes more.
std::vector<std::string> ValueTexts(const char* header, const ValueWord& word, const std::vector<float>& values,
                                    const ValueMatcher& match) {
    std::vector<std::string> texts;
    KindText(header, word, values, [&](size_t i) -> const std::string& {
        texts.emplace_back();
        match(values[i], values, texts.back());
        return texts.back();
    });
    return texts;
}

// One kind of the report: its header and the texts of its values, each line ended by CR LF.
void AppendKind(std::string& report, const char* header, const ValueWord& word, const std::vector<float>& values,
                const std::vector<std::string>& texts) {
    std::string kind = KindText(header, word, values, [&](size_t i) -> const std::string& { return texts[i]; });
    // Every line ends in a blank (a header in an asterisk) that becomes the CR of its CR LF.
    for (size_t i = 1; i < kind.size(); ++i)
        if (kind[i] == '\n') kind[i - 1] = '\r';
    if (report.size() + kind.size() >= ReportLimit) report += "....";
    else report += kind;
}

// A kind whose values are matched one by one.
void AppendKind(std::string& report, const std::string& line, const char* header, const ValueWord& word,
                bool positiveOnly, const ValueMatcher& match) {
    if (line.empty()) return;
    const std::vector<float> values = SplitObservedValues(line, positiveOnly);
    AppendKind(report, header, word, values, ValueTexts(header, word, values, match));
}

// Whether a record hit by x is reported: it has enough defined ranges or shifts (defined, at
// least lptv) and its hit percentage of count (single precision, truncated) reaches the threshold.
bool MeetsReportRules(int hits, int count, int defined, int lptv, int threshold) {
    if (hits <= 0 || count <= 0 || defined < lptv) return false;
    const float percentage = static_cast<float>(hits) / static_cast<float>(count) * 100.0f;
    return static_cast<int>(percentage) >= threshold;
}

// The observed value in front of an IR or NMR line.
std::string RecordValueColumn(float x) {
    std::string text = FormatG(x);
    if (text.size() < RecordValueWidth) text.resize(RecordValueWidth, ' ');
    else text += ' ';
    return text;
}

// "x (hits/count)assignment \n".
std::string RecordLine(float x, int hits, int count, const std::string& assignment) {
    return RecordValueColumn(x) + "(" + std::to_string(std::min(hits, count)) + "/" + std::to_string(count) + ")" +
           assignment + " \n";
}

// The line after the last record line of x that fitted, when `left` more had no room; empty when
// none is left out.
std::string RecordsNotShownLine(float x, size_t left) {
    if (left == 0) return {};
    const std::string n = std::to_string(left);
    if (LanguageCode == LanguageNorwegian)
        return RecordValueColumn(x) + "ytterligere " + n + (left == 1 ? " tilordning" : " tilordninger") +
               " ikke vist (for lite plass) \n";
    return RecordValueColumn(x) + n + (left == 1 ? " more assignment" : " more assignments") +
           " not shown (no room left) \n";
}

// A record the value x reports, and its line.
struct RecordHit {
    size_t record;
    std::string line;
};

// Adds the lines of the records x reports, in list order, while the value text with the line, and
// with room kept for the line that would count the records after it, stays within
// RecordValueTextLimit; the records whose lines are added are marked reported. When a line does
// not fit, the lines after it are left out too and the count of those left out ends the text.
void AppendRecordLines(float x, const std::vector<RecordHit>& hits, std::vector<bool>& reported,
                       std::string& valueText) {
    for (size_t i = 0; i < hits.size(); ++i) {
        const size_t after = hits.size() - i - 1;
        if (valueText.size() + hits[i].line.size() + RecordsNotShownLine(x, after).size() > RecordValueTextLimit) {
            valueText += RecordsNotShownLine(x, hits.size() - i);
            return;
        }
        valueText += hits[i].line;
        reported[hits[i].record] = true;
    }
}

bool Inside(float v, float low, float high) { return low <= v && v <= high; }

// A range of wave numbers; the parts of a range leave their upper bound to the next part.
struct IrRange {
    float low, high;
    bool withHigh = true;
    bool holds(float v) const { return low <= v && (v < high || (withHigh && v == high)); }
};

// The ranges a record is scored by. Two or more ranges are scored as they stand: each is one
// band of the group. A single range stands alone, and a band anywhere in a broad one would
// explain all of it; so it is cut into equal parts no wider than IrRangePartWidth, and the
// bands score by the parts they fall into, as a record's several ranges do.
std::vector<IrRange> IrScoringRanges(const IrReference& ref) {
    std::vector<IrRange> ranges;
    for (int k = 0; k < IrRangeCount; ++k)
        if (ref.defined[k]) ranges.push_back({ref.lower[k], ref.upper[k]});
    if (ranges.size() != 1) return ranges;
    const IrRange whole = ranges[0];
    const float width = whole.high - whole.low;
    if (!(width > IrRangePartWidth)) return ranges;
    const int parts = static_cast<int>(std::min(std::ceil(width / IrRangePartWidth), float(IrRangeMaxParts)));
    auto bound = [&](int i) {
        return i == parts ? whole.high : whole.low + width * static_cast<float>(i) / static_cast<float>(parts);
    };
    ranges.clear();
    for (int i = 0; i < parts; ++i) ranges.push_back({bound(i), bound(i + 1), i + 1 == parts});
    return ranges;
}

}  // namespace

std::vector<float> SplitObservedValues(const std::string& line, bool positiveOnly) {
    std::vector<float> values;
    std::string token;
    for (size_t i = 0; values.size() < MaxObservedValues && i < ObservedLineScan &&
                       token.size() < MaxValueToken;
         ++i) {
        const char c = i < line.size() ? line[i] : '\0';
        if (IsAsciiDigit(c) || c == '.' || c == '-') {
            token += c;
            continue;
        }
        if ((c == ' ' || c == '\0') && !token.empty()) {
            const float v = static_cast<float>(ReadListNumber(token));
            if (!positiveOnly || v > 0) values.push_back(v);
            token.clear();
        }
        if (c == '\0' || c == '\n') break;
    }
    return values;
}

void MatchIrBands(float x, const std::vector<float>& observed, const std::vector<IrReference>& list,
                  int lptv, int threshold, std::vector<bool>& reported, std::string& valueText) {
    if (reported.size() < list.size()) reported.resize(list.size(), false);
    std::vector<float> hitters;
    std::vector<RecordHit> found;
    for (size_t r = 0; r < list.size(); ++r) {
        const IrReference& ref = list[r];
        if (!ref.complete || reported[r]) continue;
        // Each range takes the first observed value inside it, unless a value that took an
        // earlier range of the record lies inside it; a value takes one range at most.
        hitters.clear();
        bool hitByX = false;
        const std::vector<IrRange> ranges = IrScoringRanges(ref);
        for (const IrRange& range : ranges) {
            const bool blocked = std::any_of(hitters.begin(), hitters.end(), [&](float h) { return range.holds(h); });
            if (blocked) continue;
            for (float v : observed) {
                if (!range.holds(v)) continue;
                hitters.push_back(v);
                if (v == x) hitByX = true;
                break;
            }
        }
        const int hits = static_cast<int>(hitters.size());
        const int count = static_cast<int>(ranges.size());
        if (!hitByX || !MeetsReportRules(hits, count, ref.rangeCount, lptv, threshold)) continue;
        found.push_back({r, RecordLine(x, hits, count, ref.assignment)});
    }
    AppendRecordLines(x, found, reported, valueText);
}

void MatchNmrShifts(float x, const std::vector<float>& observed,
                    const std::vector<NmrReference>& list, int lptv, int threshold,
                    std::vector<bool>& reported, std::string& valueText) {
    if (reported.size() < list.size()) reported.resize(list.size(), false);
    std::vector<float> counted;
    std::vector<RecordHit> found;
    for (size_t r = 0; r < list.size(); ++r) {
        const NmrReference& ref = list[r];
        if (!ref.complete || reported[r]) continue;
        const float d = ref.tolerance;
        const bool hitByX = std::any_of(ref.shifts.begin(), ref.shifts.end(),
                                        [&](float s) { return Inside(s, x - d, x + d); });
        if (!hitByX) continue;
        // Values inside a shift's window count, except one within d of a value counted before
        // (values closer than the tolerance are one signal).
        counted.clear();
        for (float s : ref.shifts)
            for (float v : observed) {
                if (!Inside(v, s - d, s + d)) continue;
                const bool near = std::any_of(counted.begin(), counted.end(),
                                              [&](float u) { return Inside(u, v - d, v + d); });
                if (!near) counted.push_back(v);
            }
        const int hits = static_cast<int>(counted.size());
        const int count = static_cast<int>(ref.shifts.size());
        if (!MeetsReportRules(hits, count, count, lptv, threshold)) continue;
        found.push_back({r, RecordLine(x, hits, count, ref.assignment)});
    }
    AppendRecordLines(x, found, reported, valueText);
}

int AssignSpectralData(const std::string& toleranceText, const std::string& formulaText,
                       std::string& report, const std::string& msLine, const std::string& irLine,
                       const std::string& h1Line, const std::string& c13Line, int irLptv,
                       int h1Lptv, int c13Lptv) {
    report.clear();
    const int language = LanguageCode;
    const bool iterate = SpectroscopySettings.msLookupMode == 0;
    const bool showFormula = SpectroscopySettings.showIsotopeFormula == 1;
    const int threshold = SpectroscopySettings.hitPercentage;

    if (!msLine.empty()) {
        const float t = static_cast<float>(ReadListNumber(toleranceText) * ElectronMassU);
        std::vector<bool> reported;
        if (iterate) {
            // A first turn leaves a mass cut short unmarked, its text as short as it can end, so
            // the first turns reach every value the kind could take; the last turns may lengthen
            // the texts, and the kind is made of the texts as they end.
            const MsIterationPlan plan = PrepareMsIteration(formulaText);
            const std::vector<float> masses = SplitObservedValues(msLine, true);
            const char* header = HeaderText(MsIterationHeader, language);
            MsIteration iteration(t, plan, showFormula, masses.size());
            std::vector<std::string> texts = ValueTexts(
                header, Masses, masses,
                [&](float x, const std::vector<float>&, std::string& text) { iteration.FirstTurn(x, text); });
            iteration.Finish(texts);
            AppendKind(report, header, Masses, masses, texts);
        } else {
            const std::vector<MsFragmentReference> list = ReadMsFragments(language);
            const Header& header = showFormula ? MsListFormulaHeader : MsListHeader;
            AppendKind(report, msLine, HeaderText(header, language), Masses, true,
                       [&](float x, const std::vector<float>&, std::string& text) {
                           MatchMsFragmentFile(x, t, list, showFormula, reported, text);
                       });
        }
    }
    if (!irLine.empty()) {
        const std::vector<IrReference> list = ReadIrReferences(language);
        std::vector<bool> reported;
        AppendKind(report, irLine, HeaderText(IrHeader, language), WaveNumbers, true,
                   [&](float x, const std::vector<float>& observed, std::string& text) {
                       MatchIrBands(x, observed, list, irLptv, threshold, reported, text);
                   });
    }
    const struct {
        const std::string& line;
        SpectroscopyList list;
        const Header& header;
        int lptv;
    } nmrKinds[] = {{h1Line, H1ReferenceList, H1Header, h1Lptv},
                    {c13Line, C13ReferenceList, C13Header, c13Lptv}};
    for (const auto& kind : nmrKinds) {
        if (kind.line.empty()) continue;
        const std::vector<NmrReference> list = ReadNmrReferences(kind.list, language);
        std::vector<bool> reported;
        AppendKind(report, kind.line, HeaderText(kind.header, language), Shifts, false,
                   [&](float x, const std::vector<float>& observed, std::string& text) {
                       MatchNmrShifts(x, observed, list, kind.lptv, threshold, reported, text);
                   });
    }
    return 0;
}
