// Reading and writing dats\vornpar.dat. The reader goes by line number only, once the file shows
// itself a settings file (its mark and its language line): a file with later lines missing or
// mangled still sets what it can.
#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <variant>
#include <vector>

#include "core/files/files.h"
#include "core/text/cp1252.h"
#include "settings/settings.h"
#include "settings/settings_table.h"

namespace {

// The last line that can hold a value; lines after it are not read.
constexpr int LastValueLine = 120;

bool IsCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The decimal integer at the start of the text (leading white space and one sign allowed), 0
// when there are no digits, clamped to the int range.
int ParseInt(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && IsCSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && IsAsciiDigit(text[i]); ++i)
        if (value <= INT_MAX) value = value * 10 + (text[i] - '0');  // stays far below overflow
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// The decimal number at the start of the text, read in the C locale whatever the desktop's
// locale; 0 when there is none, clamped to the float range.
float ParseFloat(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && IsCSpace(text[i])) ++i;
    size_t end = i;
    while (end < text.size() &&
           (IsAsciiDigit(text[end]) || text[end] == '.' || text[end] == '+' || text[end] == '-' ||
            text[end] == 'e' || text[end] == 'E'))
        ++end;
    std::string number = text.substr(i, end - i);  // decimal forms only: no "inf", "nan", hex
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    double value = strtod_l(number.c_str(), nullptr, cLocale);
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(value);
}

std::string FormatInt(long long value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// "%f": six decimals, C locale.
std::string FormatFloat(float value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
}

// The text of line 62 as one line: cut at a line break and at the length limit.
std::string TextLine(const std::string& text) {
    std::string line = text.substr(0, text.find_first_of("\r\n"));
    if (line.size() > static_cast<size_t>(SettingsTextLimit)) line.resize(SettingsTextLimit);
    return line;
}

// One visitor for each direction: a value's type says how its line is read and written.
struct LineStore {
    const std::string& text;
    void operator()(std::monostate) const {}
    void operator()(int* value) const { *value = ParseInt(text); }
    void operator()(uint8_t* value) const { *value = static_cast<uint8_t>(static_cast<unsigned>(ParseInt(text)) & 0xFFu); }
    void operator()(float* value) const { *value = ParseFloat(text); }
    void operator()(std::string* value) const { *value = text.substr(0, SettingsTextLimit); }
};

struct LineFormat {
    const SettingsLine& entry;
    std::string operator()(std::monostate) const { return entry.text ? entry.text : "0"; }
    std::string operator()(const int* value) const { return FormatInt(*value); }
    std::string operator()(const uint8_t* value) const { return FormatInt(*value); }
    std::string operator()(const float* value) const { return FormatFloat(*value); }
    std::string operator()(const std::string* value) const { return TextLine(*value); }
};

void StoreLine(const SettingsLine& entry, const std::string& text) { std::visit(LineStore{text}, entry.value); }

std::string LineText(const SettingsLine* entry) {
    if (!entry) return "0";
    return std::visit(LineFormat{*entry}, entry->value);
}

}  // namespace

void ClampBalanceLimits(int& minLimit, int& midLimit, int maxLimit) {
    minLimit = std::clamp(minLimit, BalanceMinLowest, BalanceMinHighest);
    midLimit = std::clamp(midLimit, maxLimit < 0 ? BalanceBudgetMidLowest : BalanceMidLowest,
                          BalanceMidHighest);
}

bool IsSettingsFile(const std::vector<std::string>& lines) {
    if (lines.size() < 3) return false;  // no language line
    const auto trimmed = [&lines](int line) {
        std::string text = lines[static_cast<size_t>(line) - 1];
        while (!text.empty() && IsCSpace(text.back())) text.pop_back();
        return text;
    };
    const auto is = [&trimmed](int line) {
        const SettingsLine* entry = FindSettingsLine(line);
        return entry && entry->text && trimmed(line) == entry->text;
    };
    // A language the program has no texts for is damage, not a choice: read as either language
    // it would change the user's language without a word.
    std::string language = trimmed(3);
    language.erase(0, language.find_first_not_of(" \t"));
    const bool knownLanguage =
        language == std::to_string(LanguageNorwegian) || language == std::to_string(LanguageEnglish);
    return (is(1) || is(2)) && knownLanguage;  // the marker, or the language's key
}

FileStatus ReadSettingsFile() {
    std::vector<std::string> lines;
    const FileStatus status = ReadTextLines(SettingsFilePath, lines, SettingsFileSizeLimit);
    if (status != FileOk) return status;
    if (!IsSettingsFile(lines)) return FileMissing;
    for (size_t i = 0; i < lines.size() && static_cast<int>(i) < LastValueLine; ++i) {
        if (lines[i].empty()) continue;
        if (const SettingsLine* entry = FindSettingsLine(static_cast<int>(i) + 1))
            StoreLine(*entry, lines[i]);
    }
    ClampBalanceLimits(BalanceLimitMin, BalanceLimitMid, BalanceLimitMax);
    return status;
}

FileStatus WriteSettingsFile() {
    std::vector<std::string> lines;
    for (int line = 1; line <= SettingsFileLineCount; ++line)
        lines.push_back(LineText(FindSettingsLine(line)));
    return WriteTextLines(SettingsFilePath, lines);
}
