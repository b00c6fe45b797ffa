#include "tools/periodic/property_graph.h"

#include "core/elements/elements.h"

#include <cmath>
#include <cstring>

const GroupHeading MainGroupHeadings[8] = {
    {"1/IA", 56}, {"2/IIA", 140}, {"13/IIIA", 215}, {"14/IVA", 282},
    {"15/VA", 350}, {"16/VIA", 413}, {"17/VIIA", 476}, {"18/VIIIA", 545}};
const int MainGroupSeparators[8] = {115, 200, 270, 336, 401, 466, 531, 610};

namespace {

// The x step of each plotted property when a symbol lies 8 pixels or more from the previous.
struct GraphedProperty {
    ElementProperty property;
    int xStep;
};
const GraphedProperty kGraphed[15] = {
    {ElementProperty::AtomicMass, 3},          {ElementProperty::MeltingPoint, 4},
    {ElementProperty::BoilingPoint, 5},        {ElementProperty::Density, 3},
    {ElementProperty::CovalentRadius, 3},      {ElementProperty::AtomicRadius, 3},
    {ElementProperty::AtomicVolume, 3},        {ElementProperty::IonisationPotential, 3},
    {ElementProperty::SpecificHeat, 3},        {ElementProperty::ElectricalConductivity, 4},
    {ElementProperty::ThermalConductivity, 3}, {ElementProperty::Electronegativity, 3},
    {ElementProperty::HeatOfFusion, 5},        {ElementProperty::HeatOfVaporisation, 6},
    {ElementProperty::StableIsotopeCount, 5}};

// The x step of p; 0 for a property the graph does not plot.
int XStep(ElementProperty p) {
    for (const GraphedProperty& g : kGraphed)
        if (g.property == p) return g.xStep;
    return 0;
}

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

} // namespace

bool IsPlottedMainGroupElement(int z) {
    return (z >= 1 && z <= 20) || (z >= 31 && z <= 38) || (z >= 49 && z <= 56) || (z >= 81 && z <= 88);
}

GraphLayout LayoutPropertyGraph(ElementProperty p, bool mainGroupsOnly, const float values[103],
                                const bool missing[103]) {
    GraphLayout g;
    const int step = XStep(p);
    if (step == 0) return g;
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
            if (p == ElementProperty::AtomicMass && z == 55) x = 20;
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

GraphLayout LayoutPropertyGraph(ElementProperty p, bool mainGroupsOnly) {
    float values[ElementCount] = {};
    bool missing[ElementCount] = {};
    for (int z = 1; z <= ElementCount; ++z) {
        const std::optional<float> value = ElementPropertyValue(p, z);
        missing[z - 1] = !value;
        values[z - 1] = value.value_or(0.0f);
    }
    return LayoutPropertyGraph(p, mainGroupsOnly, values, missing);
}
