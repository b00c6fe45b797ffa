// Process-wide settings values. Each value lives at a fixed line of dats\vornpar.dat; the tools
// read and change them in memory, and only Setup's "Save settings" writes the file.
// Every value starts at its default and keeps it while the file holds nothing for its line.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/files/files.h"

// The settings file, as the program names it.
constexpr const char* SettingsFilePath = "dats\\vornpar.dat";
// Lines the program writes; lines above the last value line (120) are read but not used.
constexpr int SettingsFileLineCount = 150;
// The longest text of line 62.
constexpr int SettingsTextLimit = 70;

// The two language codes of line 3.
constexpr int LanguageNorwegian = 47;
constexpr int LanguageEnglish = 44;

// Line 3: LanguageNorwegian or LanguageEnglish. Any other number in the file is read as
// LanguageNorwegian, the default; no dialog changes the value.
extern int LanguageCode;

// True when the English texts go in place of the templates' Norwegian ones: the code is
// LanguageEnglish.
inline bool EnglishTexts() { return LanguageCode == LanguageEnglish; }
// True for LanguageNorwegian: the choices of a data file or a message that ask for Norwegian.
inline bool NorwegianTexts() { return LanguageCode == LanguageNorwegian; }

// The chemical database.
extern uint8_t DatabaseFormulaOptions;   // line 5, default 3: option byte passed to dcalk
extern uint8_t DatabaseFormulaTextMode;  // line 7, default 0: text mode passed to dcalk
extern uint8_t DatabaseMultiSearchMode;  // line 9, default 0
extern int DatabaseSearchDefault;        // line 11, default 8: record line the scan compares
extern float DatabaseSearchTolerance;    // line 19, default 1.1: property search tolerance
extern int DatabaseFormulaSearchMode;    // line 32: 0 ordinary, 1 qual./quant., 2 qual.
extern int DatabaseDeleteWarningOff;     // line 33: 1 = no warning before deleting
extern uint8_t DatabaseSaveAfterRecord;  // line 34, default 1
extern int DatabaseWholeNameSearch;      // line 35
extern uint8_t DatabaseAutoFormulaMass;  // line 36, default 1
extern int DatabasePropertyIndex1;       // line 38: 1-based property selection (0 read as 1)
extern int DatabasePropertyIndex2;       // line 39: 1-based property selection (0 read as 2)

// The quick phrase editor's hand-over to the data sheet.
struct QuickEditTransferValues {
    int targetSectionIndex = 0;  // line 37: data-sheet section selected and written into
    std::string text;            // the phrases to append to that section (not a settings line)
    int pending = 0;             // 1: the data sheet appends text at its next activation
};
extern QuickEditTransferValues QuickEditTransfer;

// The balance limits MIN, MID and MAX of the coefficient search (lines 13, 15, 17).
extern int BalanceLimitMin;  // default 1
extern int BalanceLimitMid;  // default 10
extern int BalanceLimitMax;  // default 20

// The balance limits the settings file may set: MIN from 1 to 50; MID from 2 to 50, or from
// -50 to 50 when MAX is negative (MAX then asks for a budget of trials, and a negative MID caps
// the multipliers at MIN - MID - 1); MAX any number (the search uses it only when negative).
// Within these the longest balance takes milliseconds; a value beyond its range is read as
// the nearest value within it.
constexpr int BalanceMinLowest = 1, BalanceMinHighest = 50;
constexpr int BalanceMidLowest = 2, BalanceMidHighest = 50;
constexpr int BalanceBudgetMidLowest = -50;
// MIN and MID brought into their ranges (MAX as it is).
void ClampBalanceLimits(int& minLimit, int& midLimit, int maxLimit);

// Line 30: tool opened at start (0 none; 1 periodic table, 2 chemical database, 3 balance,
// 4 molecular calculator, 10 thermochemistry, 11 solubility product, 12 weak acid/base,
// 13 dictionary).
extern int StartupTool;

// The periodic table, its element window and its property graphs.
extern int ElementListMode;              // line 40: 0 stable isotopes ... 4 decay
extern int PeriodicTableProperty;        // line 41: control id of the chosen property radio
extern int PeriodicGraphProperty;        // line 42: control id 101-115 of the graph property
extern int PeriodicGraphMainGroupsOnly;  // line 43: 1 = main groups only

// Line 44: read and written back, used by nothing else.
extern int ReservedSettingsValue;

// Thermochemistry and electrochemistry.
extern uint8_t ThermoQuantityIndex;  // line 46: second column of the balancer's energy table
extern int HalfCellTurnFlags;        // line 50: bits 0 and 1 reverse half-cell 1 or 2
extern int RedoxBalanceOptions;      // line 51: bit 0 cancel common species, bit 1 join water

// The Spectroscopy dialog's remembered values, lines 55 to 62.
struct SpectroscopySettingsValues {
    int msLookupMode = 0;           // line 55
    int showIsotopeFormula = 0;     // line 56
    int hitPercentage = 0;          // line 57
    int irLptv = 0;                 // line 58
    int h1Lptv = 0;                 // line 59
    int c13Lptv = 0;                // line 60
    int msTolerance = 0;            // line 61, in electron masses
    std::string molecularFormula;   // line 62, at most 70 characters
};
extern SpectroscopySettingsValues SpectroscopySettings;

// Function plot, curve fit and molecule viewer.
extern int CurrentFitModel;    // line 65
extern int PlotHidePoints;     // line 66
extern int PlotGrid;           // line 68
extern int PlotFrame;          // line 69
extern int PrintPointsX;       // line 70: 0 or less = automatic
extern int DerivativeOrder;    // line 71: 0 Y, 1 Y', 2 Y''
extern int PlotRadians;        // line 72
extern int PlotDisabledParts;  // line 73: 1 data off, 2 function off
extern int PlotIntegralOff;    // line 74
extern int RotateAsPoint;      // line 75
extern int MolViewTextMode;    // line 76: 0 statistics, 1 file information

// The ternary plot's remembered options, lines 85 to 92.
struct TernaryPlotSettingsValues {
    int gridDirection = 0;   // line 85: grid bit and direction bit, 0 to 3
    int dataSet = 0;         // line 86: 0 to 5
    int percent = 0;         // line 87
    int hideSymbols = 0;     // line 88
    int hideText = 0;        // line 89
    int connectDefault = 0;  // line 90
    int numbers = 0;         // line 91
    int legendHidden = 0;    // line 92
};
extern TernaryPlotSettingsValues TernaryPlotSettings;

// The Calculator.
extern int CalculatorAngleMode;   // line 95: 1 radians, 0 degrees
extern int CalculatorStopMode;    // line 96: 0 field holds the X step, 1 the X stop value
extern int CalculatorPointCount;  // line 97: rows of the X table

extern int FtNmrOperation;  // line 120: the FT-NMR dialog's selected operation

// Whether a file's lines are those of a settings file: the format's mark (the marker "XXXXXXXXXX"
// on line 1 or the language's key "iLANGVORNAT=" on line 2) and a line 3 that holds one of the two
// language codes (blanks around it allowed). An empty file, lines of other text or bytes of
// another kind are not, nor is a file whose language line is cut, empty or another number.
// ReadSettingsFile reads such a file as a missing one, and the start sets it aside and takes the
// desktop's language (shell/data_folder.h).
bool IsSettingsFile(const std::vector<std::string>& lines);

// Reads dats\vornpar.dat once at start. Line by line, by line number only: an empty line or a
// missing file leaves values as they are, and so does a file that is not a settings file
// (IsSettingsFile), which answers FileMissing as a missing one does; a read-only file is read. Numbers beyond the int
// range are clamped; a byte keeps the low 8 bits; text that is not a number gives 0; the balance limits are brought
// into their ranges (ClampBalanceLimits). A file that cannot
// be read or is larger than SettingsFileSizeLimit sets nothing (FileReadError, FileTooLarge; show FileReadErrorText of
// core/records/record_texts.h); else FileOk or FileMissing.
FileStatus ReadSettingsFile();

// Writes all 150 lines of dats\vornpar.dat from the values as they are now. Returns FileOk (0)
// when the file was written, else why not (a full disk or quota is FileDiskFull): the old file is
// unchanged (show FileWriteErrorText of core/records/record_texts.h with it).
FileStatus WriteSettingsFile();
