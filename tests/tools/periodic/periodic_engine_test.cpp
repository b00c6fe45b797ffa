// The periodic table's computation without a window: the graph layout, the element properties
// and the lists.
#include "tools/periodic/element_properties.h"
#include "tools/periodic/element_property.h"
#include "tools/periodic/element_words.h"
#include "tools/periodic/property_graph.h"

#include "core/elements/elements.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

const GraphSymbol* symbolOf(const GraphLayout& g, int z) {
    for (const GraphSymbol& s : g.symbols)
        if (s.z == z) return &s;
    return nullptr;
}

void expectSymbol(const GraphLayout& g, int z, int x, int y) {
    SCOPED_TRACE(ElementTable[z - 1].symbol);
    const GraphSymbol* s = symbolOf(g, z);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->x, x);
    EXPECT_EQ(s->y, y);
}

TEST(PropertyGraphLayout, AtomicMassOfAllElements) {
    const GraphLayout g = LayoutPropertyGraph(ElementProperty::AtomicMass, false);
    EXPECT_TRUE(g.hasScale);
    EXPECT_EQ(g.max, 260.0);
    EXPECT_EQ(g.A, 250); // the vertical axis ends at y 149, the label 260 at (4,129)
    expectSymbol(g, 1, 20, 393);
    expectSymbol(g, 2, 27, 390);
    expectSymbol(g, 3, 39, 387);
    expectSymbol(g, 55, 20, 266); // the heavy elements start again at the left
}

TEST(PropertyGraphLayout, MeltingPointGoesBelowTheAxisAndLeavesOutMissingValues) {
    const GraphLayout g = LayoutPropertyGraph(ElementProperty::MeltingPoint, false);
    EXPECT_EQ(g.max, 3550.0);
    EXPECT_FLOAT_EQ(float(g.min), -272.2f);
    EXPECT_EQ(399 - g.A, 167);
    expectSymbol(g, 1, 20, 409);
    expectSymbol(g, 2, 27, 410);
    expectSymbol(g, 3, 31, 382);
    for (int z = 97; z <= 103; ++z) EXPECT_EQ(symbolOf(g, z), nullptr) << z;
}

TEST(PropertyGraphLayout, SymbolsPastTheRightEdgeAreNotDrawn) {
    const GraphLayout g = LayoutPropertyGraph(ElementProperty::StableIsotopeCount, false);
    EXPECT_EQ(g.max, 10.0);
    EXPECT_EQ(g.A, 250); // 25 pixels per isotope
    ASSERT_FALSE(g.symbols.empty());
    EXPECT_EQ(g.symbols.back().z, 98);
    EXPECT_EQ(g.symbols.back().x, 609);
}

TEST(PropertyGraphLayout, MissingElectronegativitiesDoNotAdvance) {
    const GraphLayout g = LayoutPropertyGraph(ElementProperty::Electronegativity, false);
    for (int z : {2, 10, 18, 36, 54, 86, 103}) EXPECT_EQ(symbolOf(g, z), nullptr) << z;
    // Lithium follows hydrogen directly: helium takes no room.
    const GraphSymbol* h = symbolOf(g, 1);
    const GraphSymbol* li = symbolOf(g, 3);
    ASSERT_TRUE(h && li);
    const int expected = std::abs(li->y - h->y) >= 8 ? 3 : 7;
    EXPECT_EQ(li->x - h->x, expected);
}

TEST(PropertyGraphLayout, MainGroupsInColumnsWithTheirOwnScale) {
    const GraphLayout g = LayoutPropertyGraph(ElementProperty::AtomicMass, true);
    EXPECT_FLOAT_EQ(float(g.max), 226.0254f); // radium; actinium is not considered
    EXPECT_EQ(symbolOf(g, 89), nullptr);
    EXPECT_EQ(symbolOf(g, 26), nullptr);
    expectSymbol(g, 1, 25, 393 - int(g.k * 1.00794f));
    expectSymbol(g, 3, 38, 393 - int(g.k * 6.941f));
    expectSymbol(g, 2, 533, 393 - int(g.k * 4.002602f));
    expectSymbol(g, 88, 110 + 6 * 13, 393 - int(g.k * 226.0254f));
    EXPECT_EQ(g.symbols.size(), 44u);
}

TEST(PropertyGraphLayout, AllValuesZeroOrMissingDrawsTheAxesWithoutAScale) {
    float values[ElementCount] = {};
    bool missing[ElementCount] = {};
    for (int z = 50; z <= ElementCount; ++z) missing[z - 1] = true;
    const GraphLayout g = LayoutPropertyGraph(ElementProperty::AtomicMass, false, values, missing);
    EXPECT_FALSE(g.hasScale);
    EXPECT_EQ(g.A, 0);
    EXPECT_EQ(g.symbols.size(), 49u);
    for (const GraphSymbol& s : g.symbols) EXPECT_EQ(s.y, 393);
    for (int z = 1; z <= ElementCount; ++z) missing[z - 1] = true;
    EXPECT_TRUE(LayoutPropertyGraph(ElementProperty::AtomicMass, false, values, missing).symbols.empty());
}

// The graph plots the fifteen quantities and counts of its radios; words and the atomic number
// (the horizontal axis) get no layout.
TEST(PropertyGraphLayout, PropertiesTheGraphDoesNotPlotHaveNoLayout) {
    for (ElementProperty p : {ElementProperty::Name, ElementProperty::AtomicNumber, ElementProperty::Phase}) {
        const GraphLayout g = LayoutPropertyGraph(p, false);
        EXPECT_FALSE(g.hasScale);
        EXPECT_TRUE(g.symbols.empty());
    }
}

TEST(ElementProperty, OnlyTheTablesMarkersAreMissing) {
    EXPECT_EQ(ElementPropertyValue(ElementProperty::MeltingPoint, 100), std::nullopt);     // fermium, -999
    EXPECT_EQ(ElementPropertyValue(ElementProperty::Electronegativity, 2), std::nullopt);  // helium, -1
    EXPECT_EQ(ElementPropertyValue(ElementProperty::Density, 61), std::nullopt);           // promethium, -1
    EXPECT_EQ(ElementPropertyValue(ElementProperty::MeltingPoint, 2), -272.2f);            // helium melts
    EXPECT_EQ(ElementPropertyValue(ElementProperty::StableIsotopeCount, 43), 0.0f);        // none is a count
    EXPECT_EQ(ElementPropertyValue(ElementProperty::AtomicNumber, 26), 26.0f);
    EXPECT_EQ(ElementPropertyValue(ElementProperty::Name, 26), std::nullopt);
    EXPECT_EQ(ElementPropertyValue(ElementProperty::AtomicMass, 0), std::nullopt);
    EXPECT_EQ(ElementPropertyValue(ElementProperty::AtomicMass, 104), std::nullopt);
    EXPECT_EQ(ElementPropertyText(ElementProperty::Name, 0, 4, false), "");
    EXPECT_EQ(ElementPropertyText(ElementProperty::AtomicNumber, 104, 4, false), "");
}

TEST(ElementProperties, OutOfRangeAsksGiveNothing) {
    EXPECT_TRUE(ListRows(5, 26).empty());
    EXPECT_TRUE(ListRows(-1, 26).empty());
    EXPECT_TRUE(ListRows(0, 0).empty());
    EXPECT_EQ(AcidBaseText(2, true), std::string());
    EXPECT_EQ(CrystalStructureText(0, false), std::string());
    EXPECT_EQ(CrystalStructureText(9, false), std::string());
}

// The phase at 20 degrees: a boiling point below is a gas, a melting point at or below a liquid.
TEST(ElementProperty, PhaseByMeltingAndBoilingPoint) {
    const struct {
        bool english;
        float melting, boiling;
        const char* phase;
    } cases[] = {
        {false, -259.1f, -252.9f, "Gass"}, {true, -259.1f, -252.9f, "Gas"},   {false, -38.8f, 356.7f, "V\xE6ske"},
        {true, 20.0f, 356.7f, "Liquid"},   {false, 1538.0f, 2861.0f, "Fast"}, {true, 20.5f, -999.0f, "Solid"},
        {true, -999.0f, -999.0f, ""},  // neither point known
    };
    for (const auto& c : cases)
        EXPECT_EQ(PhaseText(c.melting, c.boiling, c.english), c.phase) << c.melting << " " << c.boiling;
    // Mercury in the element table.
    EXPECT_EQ(ElementPropertyText(ElementProperty::Phase, 80, 6, false), "V\xE6ske");
}

}  // namespace
