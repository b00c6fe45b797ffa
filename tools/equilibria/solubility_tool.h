// Calculate of the Solubility product tool, without its window: the dialog hands over its
// fields as typed, shows the messages in order and puts the returned texts into its fields.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "tools/equilibria/equilibrium_texts.h"

// The tool's fields as typed.
struct SolubilityToolInput {
    std::string formula;        // salt (10193)
    std::string cation;         // cation with its coefficient (10196)
    std::string anion;          // anion with its coefficient (10197)
    std::string component;      // non-dissociated component with its coefficient (10215)
    std::string ksp;            // (10198)
    std::string cationConcentration;  // (10200)
    std::string anionConcentration;   // (10201)
    std::string commonCation;   // common-ion concentration of the cation (10228)
    std::string commonAnion;    // common-ion concentration of the anion (10229)
    std::string solventMass;    // kg (10233)
    std::string amount;         // dissolved salt, mol (10230)
    std::string mass;           // dissolved salt, g (10235)
};

// A field's new text; no value leaves the field as it is.
using FieldUpdate = std::optional<std::string>;

// What Calculate shows.
struct SolubilityToolOutcome {
    std::vector<EquilibriumMessage> messages;  // message boxes, in order
    // Shown after the messages when not empty: the formula engine's message for a dissolved
    // mass whose salt formula it cannot evaluate.
    std::string formulaMessage;
    FieldUpdate amounts[4];  // salt, cation, anion, component, mol (10230, 10231, 10232, 10242)
    FieldUpdate masses[4];   // the same in g (10235, 10236, 10237, 10243)
    // Input fields, emptied by a Calculate without numbers (10198, 10200, 10201, 10228, 10229).
    FieldUpdate ksp, cationConcentration, anionConcentration, commonCation, commonAnion;
    FieldUpdate ionFormulas[2];          // cation and anion without coefficient (10223, 10224)
    FieldUpdate expressionExponents[2];  // their coefficients, empty for 1 (10225, 10226)
    FieldUpdate inputExponents[2];       // the same beside the input row (10204, 10205)
    FieldUpdate resultKsp;               // (10272)
    FieldUpdate resultConcentrations[2]; // total [cation] and [anion] with the common ion
                                         // (10273, 10274)
    FieldUpdate resultExponents[2];      // (10275, 10276)
};

// Checks the numbers and their combination, computes with the solver the combination calls for
// (Ksp; one ion concentration; the dissolved amount or mass; Ksp with a common ion) and checks
// that formula = cation + anion (+ component) balances as typed. Without any number it only
// shows the ion formulas and exponents of the Ksp expression.
SolubilityToolOutcome CalculateSolubilityProduct(const SolubilityToolInput& input);
