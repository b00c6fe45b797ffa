#include "core/balance/thermo_data.h"

#include "core/files/files.h"

namespace balance {

std::vector<std::string> ReadThermoData() {
    std::vector<std::string> lines;
    if (ReadTextLines(ThermoDataPath, lines) != FileOk) lines.clear();
    return lines;
}

ThermoRecord FindThermoRecord(const std::vector<std::string>& lines, const std::string& key) {
    ThermoRecord record;
    int lineNumber = -1;  // lines before the first backslash line belong to no record
    for (const std::string& line : lines) {
        if (!line.empty() && line[0] == '\\') {
            if (record.found) break;
            lineNumber = 0;
            continue;
        }
        if (lineNumber < 0) continue;
        ++lineNumber;
        if (lineNumber == 2 && !record.found && line == key) record.found = true;
        if (record.found && lineNumber >= 6 && lineNumber <= 9) record.line[lineNumber - 6] = line;
    }
    return record;
}

}  // namespace balance
