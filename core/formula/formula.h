// The formula parser and molar-mass routine, and the texts made from its results.
#pragma once
#include <cstdint>
#include <string>
#include "core/elements/elements.h"

// Rows 0-9: atoms written with an isotope tag (or "D"), per isotope slot; row 10: untagged atoms.
constexpr int CompositionRows = 11;
constexpr int ElementRow = 10;

struct FormulaComposition {
    float counts[CompositionRows][ElementCount];
    uint8_t isotopeFlags[ElementCount];
};

// FormulaResultKind: 0 formula mass, 3 mass of a mole prefix, 4 amount of a gram prefix,
// 5 comma form (1 and 2 are 4 and 5 without the prefix mark; dcalk never returns them).

// The shared message text of the formula parser and the balancer. Callers empty it before an
// engine call and show it after a failure. It grows as needed, so no message is ever cut.
extern std::string FormulaMessageBuffer;
