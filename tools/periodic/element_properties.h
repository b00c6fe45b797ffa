// The lists of the element properties window, computed without a window: the list modes and the
// rows of each list (its fields are ElementPropertyText of element_property.h).
#pragma once
#include <string>
#include <vector>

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

// The rows of the list of `mode` for element z, read from the data files now; none for a mode
// outside 0 to 4 or z out of range.
std::vector<std::string> ListRows(int mode, int z);
