// The Solubility chart's data: the cell codes and explanatory texts of uanalys1.dat, and which
// cell of the chart picture a click falls in. No windows here; the dialog reads, maps and shows.
#pragma once
#include <string>
#include <vector>

#include "core/files/files.h"

constexpr const char* SolubilityChartFile = "dats\\datfiles\\atomdata\\uanalys1.dat";

constexpr int SolubilityGridColumns = 50;  // cells a row of the file may fill
constexpr int SolubilityGridRows = 30;     // rows the file may fill
constexpr int SolubilityCellSize = 8;      // 7 characters and the closing zero
constexpr int SolubilityTextCount = 20;    // texts of one language; text numbers 1 to 20
constexpr int SolubilityTextSize = 256;    // 255 characters and the closing zero

// The cell codes, [column][row], each a zero-ended text of at most 7 characters. Rows and
// columns the file does not fill keep what an earlier reading stored (empty at start).
extern char SolubilityChartGrid[SolubilityGridColumns][SolubilityGridRows][SolubilityCellSize];
// The current language's texts in file order; slots a reading does not reach keep their text.
extern char SolubilityChartTexts[SolubilityTextCount][SolubilityTextSize];

// Stores the lines of a chart file: after the first backslash line the cell codes (section 1:
// one line per row from row 0, each cell ended by a blank), then the English texts (section 2,
// kept when languageCode is 44) and the Norwegian texts (section 3, kept when it is 47). Lines
// before the first backslash line and sections after the third are ignored, and so are rows
// past 30, cells past 50 in a row, characters past 7 in a cell, texts past 20 and characters
// past 255 in a text.
void StoreSolubilityChartLines(const std::vector<std::string>& lines, int languageCode);

// Reads SolubilityChartFile into the tables for LanguageCode. A missing or unreadable file
// changes nothing and answers its status.
FileStatus ReadSolubilityChartFile();

// The cell of the chart picture that holds the pixel (x, y) of the picture: true with column
// 1 to 21 and row 1 to 14 when the pixel lies inside a cell's grid lines; false on a grid line,
// on the labels and outside the picture.
bool SolubilityChartCellAt(int x, int y, int& column, int& row);

// The texts of a cell: for each of its three two-digit codes (characters 1-2, 3-4, 5-6; a pair
// read as a number up to its first non-digit) from 1 to 20, that text and CR LF, in order; a
// text the reading did not store adds nothing. Empty for a cell outside the tables or without
// codes.
std::string SolubilityCellText(int column, int row);

// What the text field shows after a click at picture pixel (x, y): the texts of the cell the
// pixel lies in, or empty.
std::string SolubilityChartClickText(int x, int y);

// The ions as the chart's labels show them: the cation of column 1 to 21 and the anion of row
// 1 to 14 ("Hg2 2+", "Ag+", "NO3-", "CO3 2-": a charge of two or more stands apart from the
// formula, as its label stands under it). Empty outside the chart.
std::string SolubilityChartCation(int column);
std::string SolubilityChartAnion(int row);

// What a screen reader says of a cell: "Ag+ with Cl-: " ("med" in Norwegian) and the cell's
// texts on one line; the ions alone for a cell without texts. Empty outside the chart.
std::string SolubilityCellName(int column, int row, bool english);
