// Calculate of the Weak acid/base tool, without its window: the dialog hands over its fields as
// typed, shows the messages in order and puts the returned texts into its fields.
#pragma once
#include <string>
#include <vector>

#include "tools/equilibria/equilibrium_texts.h"

// The tool's fields as typed.
struct AcidBaseToolInput {
    std::string formula;            // acid or base formula (10193)
    std::string ion;                // "H3O+" or "OH-" (10196)
    std::string conjugate;          // conjugate ion (10197)
    std::string constant;           // K (10198)
    std::string ionConcentration;   // [H3O+] or [OH-] (10261)
    std::string conjugateConcentration;  // [conjugate] (10262)
    std::string acidConcentration;  // [acid or base], before dissociation (10263)
    std::string pH;                 // (10264)
    std::string commonIon;          // [H3O+] or [OH-] added (10265)
    std::string commonConjugate;    // [conjugate] added (10266)
};

// What Calculate shows. Every text below is put into its field (an empty one empties it).
struct AcidBaseToolOutcome {
    // The ion fields: an ion typed into the conjugate field changes places with the other.
    std::string ion;        // (10196)
    std::string conjugate;  // (10197)
    std::vector<EquilibriumMessage> messages;  // message boxes, in order (none, one or two)
    // The species of K = [conjugate][ion] / [formula]; empty unless the dissociation balances.
    std::string speciesIon;        // (10257)
    std::string speciesConjugate;  // (10258)
    std::string speciesFormula;    // (10259)
    // The results; all empty after an error.
    std::string constant;               // K (10271)
    std::string conjugateConcentration; // (10269)
    std::string ionConcentration;       // (10268)
    std::string acidConcentration;      // (10270)
    std::string pH;                     // (10267)
    std::string pK;                     // (10277)
};

// Checks the fields (numbers, pH range, the H3O+/OH- ion, no leading coefficients), solves the
// equilibrium, and checks that formula + H2O = conjugate + ion balances as typed.
AcidBaseToolOutcome CalculateWeakAcidBase(const AcidBaseToolInput& input);
