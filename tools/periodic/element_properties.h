// What the element properties window shows, computed without a window: the labels and texts of
// its 22 value fields, the column headings of each list mode and the rows of each list.
#pragma once
#include <string>
#include <vector>

#include "tools/periodic/element_words.h"

// The list modes, as ElementListMode holds them.
enum ElementListModes {
    ListModeStableIsotopes = 0,
    ListModeHistory = 1,
    ListModeSusceptibility = 2,
    ListModeUnstableIsotopes = 3,
    ListModeDecay = 4,
};

constexpr int DescriptionRowWidth = 77;  // row width of the history text
constexpr int DescriptionShownRows = 98; // history rows the list shows at most

// One value field of the window with its label.
struct ElementPropertyField {
    int id;                     // value field
    int labelId;                // its label
    const char* norwegianLabel;
    const char* englishLabel;
};
extern const ElementPropertyField ElementPropertyFields[22];

// The text of value field `fieldId` (100 to 121) for element z (1 to 103): numbers "%.4f",
// empty where the table marks the value missing. Empty for an unknown field or z out of range.
std::string ElementFieldText(int fieldId, int z, int languageCode);

// One column heading: the heading field's id and its text.
struct ListHeading {
    int id;
    const char* text;
};
// The ids of the 18 heading fields, emptied before each list.
extern const int ListHeadingIds[18];
// The headings a list mode sets (the others stay empty); none for a mode outside 0 to 4.
std::vector<ListHeading> ListHeadings(int mode, int languageCode);

// The rows of the list of `mode` for element z, read from the data files now; none for a mode
// outside 0 to 4 or z out of range.
std::vector<std::string> ListRows(int mode, int z);
