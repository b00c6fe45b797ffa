#include "tools/equilibria/solubility_chart.h"

#include <cstring>

#include "settings/settings.h"
#include "tools/equilibria/solubility_chart_layout.h"

char SolubilityChartGrid[SolubilityGridColumns][SolubilityGridRows][SolubilityCellSize];
char SolubilityChartTexts[SolubilityTextCount][SolubilityTextSize];

namespace {

// Stores one line of cell codes into row `row`. A cell is closed by a blank or the line's end;
// it keeps its first 7 characters and is zero-filled after them, so a code pair the cell does
// not hold reads as none rather than as what an earlier reading left there.
void StoreCodeRow(const std::string& line, int row) {
    int column = 0;
    int length = 0;
    char cell[SolubilityCellSize] = {};
    auto close = [&] {
        if (column < SolubilityGridColumns)
            std::memcpy(SolubilityChartGrid[column][row], cell, SolubilityCellSize);
        ++column;
        length = 0;
        std::memset(cell, 0, sizeof cell);
    };
    for (char c : line) {
        if (c == ' ') {
            close();
        } else if (length < SolubilityCellSize - 1) {
            cell[length++] = c;
        }
    }
    close();
}

void StoreText(const std::string& line, int slot) {
    std::size_t n = line.size() < SolubilityTextSize - 1 ? line.size() : SolubilityTextSize - 1;
    std::memcpy(SolubilityChartTexts[slot], line.data(), n);
    SolubilityChartTexts[slot][n] = '\0';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The labels of the chart's columns and rows, in the picture's order.
const char* const Cations[ChartColumns] = {"Hg2 2+", "Ag+",   "Pb 2+", "Hg 2+", "Cu 2+", "Cd 2+", "As 3+",
                                           "As 5+",  "Sn 2+", "Sn 4+", "Fe 2+", "Fe 3+", "Cr 3+", "Al 3+",
                                           "Ni 2+",  "Co 2+", "Mn 2+", "Zn 2+", "Ba 2+", "Ca 2+", "Mg 2+"};
const char* const Anions[ChartRows] = {"NO3-",    "CO3 2-", "S 2-",    "Cl-",      "Br-",    "I-",   "AsO3 3-",
                                       "AsO4 3-", "PO4 3-", "CrO4 2-", "Cr2O7 2-", "SO4 2-", "O 2-", "OH-"};

// The grid index of a coordinate: `index` counts from 1 for the cell whose lines enclose it.
bool GridIndex(int v, int firstLine, int count, int& index) {
    if (v <= firstLine) return false;
    const int offset = v - firstLine;
    if (offset % ChartCellPitch == 0) return false;  // on a grid line
    index = offset / ChartCellPitch + 1;
    return index <= count;
}

}  // namespace

void StoreSolubilityChartLines(const std::vector<std::string>& lines, int languageCode) {
    const int keptSection = languageCode == LanguageEnglish ? 2 : languageCode == LanguageNorwegian ? 3 : 0;
    int section = 0;
    int row = 0;
    int slot = 0;
    for (const std::string& line : lines) {
        if (!line.empty() && line[0] == '\\') {
            ++section;
            continue;
        }
        if (section == 1) {
            if (row < SolubilityGridRows) StoreCodeRow(line, row);
            ++row;
        } else if (section != 0 && section == keptSection && slot < SolubilityTextCount) {
            StoreText(line, slot++);
        }
    }
}

FileStatus ReadSolubilityChartFile() {
    std::vector<std::string> lines;
    FileStatus status = ReadTextLines(SolubilityChartFile, lines);
    if (status == FileOk) StoreSolubilityChartLines(lines, LanguageCode);
    return status;
}

bool SolubilityChartCellAt(int x, int y, int& column, int& row) {
    if (x >= ChartPictureWidth || y >= ChartPictureHeight) return false;
    int c = 0, r = 0;
    if (!GridIndex(x, ChartFirstColumnLine, ChartColumns, c)) return false;
    if (!GridIndex(y, ChartFirstRowLine, ChartRows, r)) return false;
    column = c;
    row = r;
    return true;
}

std::string SolubilityCellText(int column, int row) {
    std::string result;
    if (column < 0 || column >= SolubilityGridColumns || row < 0 || row >= SolubilityGridRows)
        return result;
    const char* cell = SolubilityChartGrid[column][row];
    for (int pair = 0; pair < 3; ++pair) {
        int n = 0;
        for (int i = 2 * pair; i < 2 * pair + 2 && IsDigit(cell[i]); ++i) n = 10 * n + (cell[i] - '0');
        if (n >= 1 && n <= SolubilityTextCount && SolubilityChartTexts[n - 1][0] != '\0') {
            result += SolubilityChartTexts[n - 1];
            result += "\r\n";
        }
    }
    return result;
}

std::string SolubilityChartClickText(int x, int y) {
    int column = 0, row = 0;
    if (!SolubilityChartCellAt(x, y, column, row)) return std::string();
    return SolubilityCellText(column, row);
}

std::string SolubilityChartCation(int column) {
    return column >= 1 && column <= ChartColumns ? Cations[column - 1] : "";
}

std::string SolubilityChartAnion(int row) { return row >= 1 && row <= ChartRows ? Anions[row - 1] : ""; }

std::string SolubilityCellName(int column, int row, bool english) {
    if (column < 1 || column > ChartColumns || row < 1 || row > ChartRows) return std::string();
    std::string name = SolubilityChartCation(column) + (english ? " with " : " med ") + SolubilityChartAnion(row);
    std::string texts = SolubilityCellText(column, row);
    for (std::size_t at = texts.find("\r\n"); at != std::string::npos; at = texts.find("\r\n", at))
        texts.replace(at, 2, " ");
    while (!texts.empty() && texts.back() == ' ') texts.pop_back();
    return texts.empty() ? name : name + ": " + texts;
}
