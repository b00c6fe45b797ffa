#include "core/balance/thermo_data.h"

#include <charconv>

#include "core/files/files.h"
#include "core/text/cp1252.h"

namespace balance {

std::vector<std::string> ReadThermoData() {
    std::vector<std::string> lines;
    if (ReadTextLines(ThermoDataPath, lines) != FileOk) lines.clear();
    return lines;
}

ThermoRecord FindThermoRecord(const std::vector<std::string>& lines, const std::string& key) {
    ThermoRecord record;
    int lineNumber = 0;
    for (const std::string& line : lines) {
        if (!line.empty() && line[0] == '\\') {
            if (record.found) break;
            lineNumber = 0;
            continue;
        }
        ++lineNumber;
        if (lineNumber == 2 && !record.found && line == key) record.found = true;
        if (record.found && lineNumber >= 6 && lineNumber <= 9) record.line[lineNumber - 6] = line;
    }
    return record;
}

double LeadingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The longest prefix of the form digits [. digits] [e [sign] digits].
    const std::size_t begin = i;
    std::size_t end = i;
    bool digits = false;
    while (end < text.size() && IsAsciiDigit(text[end])) ++end, digits = true;
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && IsAsciiDigit(text[end])) ++end, digits = true;
    }
    if (!digits) return 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t k = end + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
        if (k < text.size() && IsAsciiDigit(text[k])) {
            while (k < text.size() && IsAsciiDigit(text[k])) ++k;
            end = k;
        }
    }
    double value = 0;
    std::from_chars(text.data() + begin, text.data() + end, value);
    return negative ? -value : value;
}

}  // namespace balance
