// The message texts of the weak acid/base and solubility product tools and of the editors of
// their data files: an upper-case heading, a blank line and the explanation.
#pragma once

enum EquilibriumMessage {
    NumberMessage,                     // a number field holds no valid number (or one not above 0)
    PHRangeMessage,                    // pH or [H3O+]/[OH-] outside what the mode allows
    MissingWaterIonMessage,            // the ion field is neither H3O+ nor OH-
    CoefficientMessage,                // a dissociation field begins with a number
    BalanceErrorMessage,               // the dissociation balances only with other coefficients
    FormulaErrorMessage,               // the dissociation cannot be balanced
    UnknownCombinationMessage,         // the filled numbers are no accepted combination
    IllegalValueMessage,               // a zero divisor or a negative result
    MissingSolventMessage,             // the solvent mass is not above 0
    IllegalCompoundMessage,            // the salt formula begins with a number
    CommonIonAndConcentrationMessage,  // Ksp, an ion concentration and a common ion together
    OnlyOneValueMessage,               // more than one of Ksp, amount, mass and the concentrations
    CommonIonFieldMessage,             // a common ion beside a concentration, or two common ions
    MissingProductMessage,             // a common ion without Ksp
    StoreBalanceErrorMessage,          // an editor refuses an equation that balances otherwise
    StoreFormulaErrorMessage,          // an editor refuses an equation that cannot be balanced
    FormulaTooLongMessage,             // a field of the dissociation is too long to be checked
};

// The text of a message: English for language code 44, Norwegian otherwise.
const char* EquilibriumMessageText(EquilibriumMessage message, int languageCode);

// Why an editor refuses a dissociation that did not balance (DissociationResult): other
// coefficients, a field too long to be checked, or a formula error.
EquilibriumMessage StoreRefusalMessage(int result, bool tooLong);
