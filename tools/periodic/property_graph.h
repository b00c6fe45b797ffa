// Where the property graph puts its axes and symbols: one of fifteen element properties
// against atomic number, for all elements or the main groups only. Coordinates are the
// dialog's logical pixels, y growing downwards. No window involved.
#pragma once
#include <string>
#include <vector>

#include "tools/periodic/element_property.h"

// True for the atomic numbers the main-group view considers (1-20, 31-38, 49-56, 81-88).
bool IsPlottedMainGroupElement(int z);

struct GraphSymbol {
    int z = 0;
    int x = 0;
    int y = 0; // top of the symbol
};

struct GraphLayout {
    bool hasScale = false; // false: every considered value equal (or none): axes only
    double max = 0;
    double min = 0;
    double k = 0;          // pixels per unit
    int A = 0;             // height of the vertical axis above the horizontal one
    std::vector<GraphSymbol> symbols; // the symbols drawn, in order of atomic number
};

// The layout from the 103 values (missing[z-1] true where there is none) of property p; an
// empty layout for a property the graph does not plot.
GraphLayout LayoutPropertyGraph(ElementProperty p, bool mainGroupsOnly, const float values[103],
                                const bool missing[103]);
// The layout of property p from the element tables (ElementPropertyValue).
GraphLayout LayoutPropertyGraph(ElementProperty p, bool mainGroupsOnly);

// Main-group view headings: text and x, drawn at y = 379 - A.
struct GroupHeading {
    const char* text;
    int x;
};
extern const GroupHeading MainGroupHeadings[8];
// x of the vertical separators of the main-group view.
extern const int MainGroupSeparators[8];
