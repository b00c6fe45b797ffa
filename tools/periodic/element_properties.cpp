#include "tools/periodic/element_properties.h"

#include "core/elements/elements.h"
#include "tools/periodic/element_description.h"
#include "tools/periodic/element_lists.h"

std::vector<std::string> ListRows(int mode, int z) {
    if (z < 1 || z > ElementCount) return {};
    switch (mode) {
    case ListModeStableIsotopes: return ListStableIsotopes(z);
    case ListModeHistory: {
        std::vector<std::string> rows;
        int n = ReadElementDescription(rows, z, DescriptionRowWidth);
        if (n > DescriptionShownRows) n = DescriptionShownRows;
        rows.resize(n > 0 ? n : 0);
        return rows;
    }
    case ListModeSusceptibility: return ListSusceptibility(z);
    case ListModeUnstableIsotopes: return ListScrambledBlock(UnstableIsotopeFile, z);
    case ListModeDecay: return ListScrambledBlock(DecayFile, z);
    default: return {};
    }
}
