#include "tools/calculators/calculat_engine.h"
#include "core/text/number_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/evaluator/evaluator.h"
#include "core/evaluator/expression_text.h"
#include "settings/settings.h"

char CalculatorConstantTable[CalculatorConstantSlots][CalculatorConstantLength] = {};
int PendingConstantIndex = -1;
int CalculatorCaretStart = 0;
int CalculatorCaretEnd = 0;

namespace {

struct KeyEntry {
    int id;
    const char* text;
};

// Digits first, then the other keys in the order they are looked for.
const KeyEntry KeyTable[] = {
    {100, "0"},      {101, "1"},      {102, "2"},      {103, "3"},       {104, "4"},
    {105, "5"},      {106, "6"},      {107, "7"},      {108, "8"},       {109, "9"},
    {110, "."},      {10406, "E"},    {10407, "*"},    {10408, "/"},     {10409, "+"},
    {10410, "-"},    {10413, "LOG("}, {10414, "10^"},  {10411, "LN("},   {10412, "e^"},
    {10452, "SQRT("},{10415, "SIN("}, {10416, "ASIN("},{10417, "COS("},  {10418, "ACOS("},
    {10419, "TAN("}, {10420, "ATAN("},{10442, "SINH("},{10443, "COSH("}, {10444, "TANH("},
    {10445, "DEG("}, {10446, "RAD("}, {10423, "ABS("}, {10421, "FLOOR("},{10422, "CEIL("},
    {10441, "RND("}, {10440, "X"},    {10425, "("},    {10426, ")"},     {10427, "^"},
    {10434, "MCALC("},
};

bool IsBackslash(const std::string& line) { return !line.empty() && line[0] == '\\'; }

// A field as the dialog reads it: at most n characters, converted as the C library does.
double FieldNumber(const std::string& field, std::size_t n) {
    return std::atof(field.substr(0, n).c_str());
}

// The evaluator's code whose name is the number error ("NUMBER-ERROR", "TALLFEIL").
constexpr int NumberErrorCode = 15;

// A number typed with a decimal comma ("0,5"): in an X field or the point field any comma, in
// the expression a comma between two digits. Either would otherwise be read as another number or as no table.
bool FieldHasComma(const std::string& field) { return field.substr(0, 39).find(',') != std::string::npos; }
bool ExpressionHasDecimalComma(const std::string& text) {
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == ',' && std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
            std::isdigit(static_cast<unsigned char>(text[i + 1])))
            return true;
    }
    return false;
}

} // namespace

const char* CalculatorKeyText(int id) {
    for (const KeyEntry& key : KeyTable)
        if (key.id == id) return key.text;
    return nullptr;
}

FileStatus LoadCalculatorConstants(const std::string& path, int languageCode,
                                   std::vector<std::string>& descriptions) {
    descriptions.clear();
    std::memset(CalculatorConstantTable, 0, sizeof CalculatorConstantTable);
    std::vector<std::string> lines;
    const FileStatus status = ReadTextLines(path, lines);
    const int descriptionLine = languageCode == LanguageEnglish ? 2 : 3;
    std::size_t i = 0;
    while (i < lines.size() && !IsBackslash(lines[i])) ++i;
    int slot = 0;
    while (i < lines.size() && slot < CalculatorConstantSlots) {
        std::size_t next = i + 1;
        while (next < lines.size() && !IsBackslash(lines[next])) ++next;
        const std::size_t fieldCount = next - i - 1;
        // The closing backslash line of the file starts no record.
        if (fieldCount == 0 && next >= lines.size()) break;
        const std::string value = fieldCount >= 1 ? lines[i + 1] : std::string();
        std::snprintf(CalculatorConstantTable[slot], CalculatorConstantLength, "%.*s",
                      CalculatorConstantValueChars, value.c_str());
        descriptions.push_back(fieldCount >= static_cast<std::size_t>(descriptionLine)
                                   ? lines[i + descriptionLine]
                                   : std::string());
        ++slot;
        i = next;
    }
    return status;
}

bool ApplyCalculatorKey(CalculatorEditState& state, int keyId, const char* keyText) {
    std::string text = state.text;
    int start = std::clamp(std::min(state.start, state.end), 0, static_cast<int>(text.size()));
    int end = std::clamp(std::max(state.start, state.end), 0, static_cast<int>(text.size()));
    bool selectionRemoved = false;
    if (end > start) {
        DeleteRange(text, start, end);
        end = start;
        selectionRemoved = true;
    }
    std::string insert;
    if (keyText) {
        insert = keyText;
    } else if (keyId == CalculatorClearKey) {
        text.clear();
        start = end = 0;
    } else if (keyId == CalculatorDeleteKey) {
        if (!text.empty() && start > 0 && !selectionRemoved) {
            DeleteCharAt(text, start - 1);
            --start;
            --end;
        }
    }
    InsertStringAt(text, insert, start);
    if (static_cast<int>(text.size()) >= CalculatorExpressionLimit) return false;
    state.text = text;
    state.start = start + static_cast<int>(insert.size());
    state.end = end + static_cast<int>(insert.size());
    return true;
}

void EvaluateCalculatorText(const std::string& input, const std::string& startField, const std::string& secondField,
                            const std::string& pointField, int stopMode, int pointCount, int radiansFlag,
                            int languageCode, CalculatorOutcome& out) {
    out = CalculatorOutcome();
    std::string text = input;
    RemoveCharsBelow(text, 33);
    const int expansion = ExpandMolarMassTerms(text);
    int code = 0;
    if (expansion == 1) code = 11;
    const bool hasX = text.find_first_of("xX") != std::string::npos;
    if (expansion == 0 &&
        (ExpressionHasDecimalComma(text) ||
         (hasX && (FieldHasComma(startField) || FieldHasComma(secondField) || FieldHasComma(pointField))))) {
        out.status = 1;
        out.code = NumberErrorCode;
        GetEvaluatorErrorName(out.result, NumberErrorCode, languageCode);
        return;
    }
    if (expansion == 0) {
        const double start = FieldNumber(startField, 39);
        const double second = FieldNumber(secondField, 39);
        double step, stop;
        if (stopMode == 1) {
            stop = second;
            step = (stop - start) / (pointCount - 1);
        } else {
            step = second;
            stop = start + (pointCount - 1) * step;
        }
        double value = 0.0;
        code = EvaluateExpression(0, radiansFlag, text, value, static_cast<float>(start), 0.0f);
        if (code == 0) {
            out.result = FormatG(value);
            NormalizeExponentText(out.result);
            // A step or range that is no finite number (one point in stop mode, a field
            // beyond the double range) makes no table, as a zero step does.
            const bool finite = std::isfinite(step) && std::isfinite(start) && std::isfinite(stop);
            if (hasX && step != 0.0 && finite) {
                out.tabulated = true;
                out.startShownZero = start == 0.0;
                TabulateExpression(out.table, text, step, start, stop, CalculatorTableCapacity,
                                   pointCount);
                const double lower = std::min(start, stop);
                const double upper = std::max(start, stop);
                out.lower = FormatG(lower);
                out.upper = FormatG(upper);
                std::string message;
                double integral = 0.0;
                if (IntegrateExpression(text, message, integral, radiansFlag, lower, upper) == 0)
                    out.integral = FormatNumber("%g", integral);
                else
                    out.integral = message;
            }
            return;
        }
        out.status = 1;
    } else {
        out.status = expansion;
    }
    out.code = code;
    if (out.status == 1) GetEvaluatorErrorName(out.result, code, languageCode);
    else if (out.status == 2) out.result = "MCALC Error";
    else out.result = "',' MCALC Error";
}

bool CalculatorTextIsBlank(const std::string& text) {
    const std::size_t n = std::min<std::size_t>(text.size(), 253);
    for (std::size_t i = 0; i < n; ++i)
        if (static_cast<unsigned char>(text[i]) > ' ') return false;
    return true;
}

bool ClampCalculatorPointCount(const std::string& field, int& count) {
    const std::string text = field.substr(0, 36);
    // "1,5" would be read as 1: refused, as a decimal comma is in every number field.
    if (FieldHasComma(text)) return false;
    // strtol rather than atoi: a number beyond the int range is clamped, not undefined.
    const long n = std::strtol(text.c_str(), nullptr, 10);
    count = static_cast<int>(std::clamp<long>(n, CalculatorMinPoints, CalculatorMaxPoints));
    return true;
}
