#include "tools/calculators/calculat_engine.h"
#include "core/text/number_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "core/evaluator/evaluator.h"
#include "core/evaluator/expression_text.h"
#include "settings/settings.h"

char CalculatorConstantTable[CalculatorConstantSlots][CalculatorConstantLength] = {};
int PendingConstantIndex = -1;
int CalculatorCaretStart = 0;
int CalculatorCaretEnd = 0;

namespace {

struct KeyText {
    CalculatorKey key;
    const char* text;
};

// The text of each key that inserts one, in the order of CalculatorKey.
using K = CalculatorKey;
constexpr KeyText KeyTexts[] = {
    {K::Digit0, "0"},     {K::Digit1, "1"},   {K::Digit2, "2"},     {K::Digit3, "3"},     {K::Digit4, "4"},
    {K::Digit5, "5"},     {K::Digit6, "6"},   {K::Digit7, "7"},     {K::Digit8, "8"},     {K::Digit9, "9"},
    {K::Point, "."},      {K::Exponent, "E"}, {K::Times, "*"},      {K::Divide, "/"},     {K::Plus, "+"},
    {K::Minus, "-"},      {K::Log, "LOG("},   {K::TenPower, "10^"}, {K::Ln, "LN("},       {K::EPower, "e^"},
    {K::Sqrt, "SQRT("},   {K::Sin, "SIN("},   {K::Asin, "ASIN("},   {K::Cos, "COS("},     {K::Acos, "ACOS("},
    {K::Tan, "TAN("},     {K::Atan, "ATAN("}, {K::Sinh, "SINH("},   {K::Cosh, "COSH("},   {K::Tanh, "TANH("},
    {K::Deg, "DEG("},     {K::Rad, "RAD("},   {K::Abs, "ABS("},     {K::Floor, "FLOOR("}, {K::Ceil, "CEIL("},
    {K::Rnd, "RND("},     {K::X, "X"},        {K::Open, "("},       {K::Close, ")"},      {K::Power, "^"},
    {K::Mcalc, "MCALC("},
};

constexpr bool KeyTextsInKeyOrder() {
    for (std::size_t i = 0; i < std::size(KeyTexts); ++i)
        if (KeyTexts[i].key != static_cast<CalculatorKey>(i)) return false;
    return std::size(KeyTexts) == static_cast<std::size_t>(CalculatorKey::Clear);
}
static_assert(KeyTextsInKeyOrder(), "CalculatorKeyText finds a key's text by its place");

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

const char* CalculatorKeyText(CalculatorKey key) {
    const auto index = static_cast<std::size_t>(key);
    return index < std::size(KeyTexts) ? KeyTexts[index].text : nullptr;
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

bool ApplyCalculatorKey(CalculatorEditState& state, std::optional<CalculatorKey> key, const char* keyText) {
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
    } else if (key == CalculatorKey::Clear) {
        text.clear();
        start = end = 0;
    } else if (key == CalculatorKey::Delete) {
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
