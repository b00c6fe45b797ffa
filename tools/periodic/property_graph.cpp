#include "tools/periodic/property_graph.h"

#include "core/elements/elements.h"

#include <cmath>
#include <cstring>

const GroupHeading MainGroupHeadings[8] = {
    {"1/IA", 56}, {"2/IIA", 140}, {"13/IIIA", 215}, {"14/IVA", 282},
    {"15/VA", 350}, {"16/VIA", 413}, {"17/VIIA", 476}, {"18/VIIIA", 545}};
const int MainGroupSeparators[8] = {115, 200, 270, 336, 401, 466, 531, 610};

namespace {

// The x step of each property (101-115) when a symbol lies 8 pixels or more from the previous.
const int kXStep[15] = {3, 4, 5, 3, 3, 3, 3, 3, 3, 4, 3, 3, 5, 6, 5};

struct MainGroupColumn {
    int startX;
    int elements[7]; // 0 ends
};
const MainGroupColumn kColumns[8] = {
    {12, {1, 3, 11, 19, 37, 55, 87}},
    {110, {4, 12, 20, 38, 56, 88}},
    {195, {5, 13, 31, 49, 81}},
    {260, {6, 14, 32, 50, 82}},
    {325, {7, 15, 33, 51, 83}},
    {390, {8, 16, 34, 52, 84}},
    {455, {9, 17, 35, 53, 85}},
    {520, {2, 10, 18, 36, 54, 86}},
};

// The column of a main-group element; -1 for the others.
int ColumnOf(int z) {
    for (int c = 0; c < 8; ++c)
        for (int e : kColumns[c].elements)
            if (e == z) return c;
    return -1;
}

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace

bool IsPlottedMainGroupElement(int z) {
    return (z >= 1 && z <= 20) || (z >= 31 && z <= 38) || (z >= 49 && z <= 56) || (z >= 81 && z <= 88);
}

bool GraphPropertyValue(int propertyId, int z, float& value) {
    if (z < 1 || z > ElementCount) return false;
    const ElementRecord& e = ElementTable[z - 1];
    switch (propertyId) {
    case 101: value = e.atomicMass; break;
    case 102: value = e.meltingPoint; break;
    case 103: value = e.boilingPoint; break;
    case 104: value = e.density; break;
    case 105: value = e.covalentRadius; break;
    case 106: value = e.atomicRadius; break;
    case 107: value = e.atomicVolume; break;
    case 108: value = e.ionisationPotential; break;
    case 109: value = e.specificHeat; break;
    case 110: value = e.electricalConductivity; break;
    case 111: value = e.thermalConductivity; break;
    case 112: value = e.electronegativity; break;
    case 113: value = e.heatOfFusion; break;
    case 114: value = e.heatOfVaporisation; break;
    case 115: value = float(StableIsotopeTable[z - 1].count); break;
    default: return false;
    }
    return !SameBits(value, -1.0f) && !SameBits(value, -999.0f);
}

GraphLayout LayoutPropertyGraph(int propertyId, bool mainGroupsOnly, const float values[103], const bool missing[103]) {
    GraphLayout g;
    if (propertyId < GraphPropertyFirst || propertyId > GraphPropertyLast) return g;
    for (int z = 1; z <= ElementCount; ++z) {
        if (missing[z - 1]) continue;
        if (mainGroupsOnly && !IsPlottedMainGroupElement(z)) continue;
        const double v = values[z - 1];
        if (v > g.max) g.max = v;
        if (v < g.min) g.min = v;
    }
    // All considered values 0 (the range always holds 0): no factor; the axes stand alone.
    g.hasScale = g.max > g.min;
    if (g.hasScale) {
        g.k = 250.0 / (g.max - g.min);
        g.A = int(std::trunc(g.max * g.k));
    }

    const int step = kXStep[propertyId - GraphPropertyFirst];
    int columnX[8];
    for (int c = 0; c < 8; ++c) columnX[c] = kColumns[c].startX;
    int x = 20;
    int previousY = 0;
    for (int z = 1; z <= ElementCount; ++z) {
        if (missing[z - 1]) continue;
        const int y = 393 - int(std::trunc(g.k * double(values[z - 1])));
        if (z != 1) {
            if (std::abs(y - previousY) >= 8) x += step;
            else x += std::strlen(ElementTable[z - 2].symbol) == 2 ? 12 : 7;
        }
        if (!mainGroupsOnly) {
            if (propertyId == 101 && z == 55) x = 20;
            if (x < 620) g.symbols.push_back({z, x, y});
        } else {
            const int c = ColumnOf(z);
            if (c >= 0) {
                columnX[c] += 13;
                g.symbols.push_back({z, columnX[c], y});
            }
        }
        previousY = y;
    }
    return g;
}

GraphLayout LayoutPropertyGraph(int propertyId, bool mainGroupsOnly) {
    float values[ElementCount] = {};
    bool missing[ElementCount] = {};
    for (int z = 1; z <= ElementCount; ++z) missing[z - 1] = !GraphPropertyValue(propertyId, z, values[z - 1]);
    return LayoutPropertyGraph(propertyId, mainGroupsOnly, values, missing);
}
