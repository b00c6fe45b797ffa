// Solubility product calculations for a salt that dissolves as  salt = a cation + b anion
// (+ c extra component, such as crystal water): from Ksp, from one ion concentration, or from
// Ksp with a common ion; and the amounts and masses of what dissolves in W kg of solvent.
// Every value is written with "%G" into the caller's texts. The callers have checked that every
// filled number text is a valid number greater than 0.
#pragma once
#include <string>

// The texts the solubility functions read and write (each slot is one field of the tool).
// Concentrations are in mol per kg of solvent (mol/L for water).
struct SolubilityTables {
    // F: the salt (Ag2CrO4), the cation with its coefficient (2Ag+), the anion with its
    // coefficient (CrO4-2) and the extra, non-dissociated component with its coefficient
    // (5H2O; may be empty). A coefficient is the number the text begins with, 1 when none.
    std::string formula[4];
    std::string amount[4];  // N: dissolved mol of each of the four
    std::string mass[4];    // G: dissolved g of each of the four
    // V: Ksp, [cation] from the salt, common-ion concentration of the cation, [anion] from the
    // salt, common-ion concentration of the anion.
    std::string value[5];
    std::string solventMass;  // W, kg
};

// Slots of SolubilityTables::value.
enum SolubilityValue {
    KspValue = 0,
    CationValue = 1,
    CommonCationValue = 2,
    AnionValue = 3,
    CommonAnionValue = 4,
};

// From Ksp alone: [cation], [anion], amounts and masses. A Ksp not above 0 changes nothing.
void SolveSolubilityFromKsp(SolubilityTables& t);
// From [cation] alone: Ksp, [anion], amounts and masses.
void SolveSolubilityFromCation(SolubilityTables& t);
// From [anion] alone: Ksp, [cation], amounts and masses.
void SolveSolubilityFromAnion(SolubilityTables& t);
// From Ksp and the common-ion concentration of the cation (when filled) or else of the anion:
// the concentrations the salt adds, amounts and masses. A bracketing search of at most 22
// passes; when it does not settle, bisection on the same equation to full precision.
void SolveSolubilityCommonIon(SolubilityTables& t);

enum SolventAmountsStatus {
    SolventAmountsUnchanged = 0,    // a value is filled, or no amount or mass to convert
    SolventAmountsConverted = 1,    // [cation] is now filled from the amount (or mass)
    SolventAmountsMassFormulaError = 2,  // the salt formula of a typed mass cannot be
                                         // evaluated: its message is in FormulaMessageBuffer
};

// When no value is filled: the dissolved salt amount (or else its mass, turned into an amount
// first) in W kg becomes [cation], so that SolveSolubilityFromCation can follow.
int ConvertSolventAmounts(SolubilityTables& t);

// Mass of each row's amount with the formula engine; the mass of an ion is that of its own
// formula unit, not multiplied by its coefficient. A row whose formula cannot be evaluated (an
// empty extra component among them) gets an empty amount and mass.
void ComputeRowMasses(SolubilityTables& t);

// The salt amount from the salt mass. False, with the amount empty and the formula engine's
// message in FormulaMessageBuffer, when the formula cannot be evaluated.
bool ComputeFormulaTermMass(SolubilityTables& t);
