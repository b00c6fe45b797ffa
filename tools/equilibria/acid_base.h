// The weak acid/base equilibrium solver: HA + H2O = H3O+ + A- (acid) or B + H2O = BH+ + OH-
// (base), K = A·X/C with Kw = 1E-14. From whichever accepted set of quantities the caller has
// filled it computes the missing ones. It works on the texts of the fields: every value it
// computes is written with "%G" and later steps read the rounded text back.
#pragma once
#include <cstdint>
#include <string>

// The solver's record. A text is filled when it is not empty; the caller has removed all blanks,
// and guarantees that every filled text is one valid number, greater than 0 except the pH.
struct AcidBaseFields {
    std::string ionText;              // X: [H3O+] (acid) or [OH-] (base)
    std::string conjugateText;        // A: [A-] or [BH+]
    std::string acidText;             // C: [HA] or [B]; before dissociation where the answer
                                      //    subtracts the dissociated part, at equilibrium after
    std::string constantText;         // K: acid or base constant
    std::string pHText;               // pH
    std::string commonIonText;        // cA: strong acid or base added (the X column)
    std::string commonConjugateText;  // cB: salt added (the A column; a buffer)
    uint8_t isBase = 0;               // 0 acid (X is [H3O+]), 1 base (X is [OH-])
};

enum AcidBaseStatus {
    AcidBaseSolved = 0,              // the missing texts are filled in
    AcidBaseUnknownCombination = 1,  // the filled texts are no accepted set; nothing changed
    AcidBaseZeroDivisor = 2,         // a divisor is zero, or a result beyond the number range
    AcidBaseNegativeResult = 3,      // a result would be negative
};

// Fills in the missing quantities. The accepted sets of filled texts (all others empty):
//   X K cB, pH K cB, A K cA, cA C K, cB C K, C K, A K, X K, pH K, X C, A C, C K pH, X C K,
//   A C K, X A K, A K pH, C pH.
// From C and K (with or without a common ion) the equilibrium counts water's own ions once they
// reach a thousandth of the acid's (the full charge balance with Kw): then X (H3O+ or OH-) is
// more than the conjugate, a very dilute or very weak acid stays at or below pH 7 (a base at
// or above), and no concentration comes out negative. Any K up to 1E15 and beyond answers.
// Where the weak acid alone cannot give the pH or ion concentration typed with C and K, the
// other ion's text becomes a sum text "1E-07 + 0.174982": the free ion and the extra amount
// that keeps K. On any status but AcidBaseSolved the fields are left as they were.
int SolveWeakAcidBaseEquilibrium(AcidBaseFields& fields);

// The p of a value, -log10(value), as pH and pK are shown: 0 for a value of 1, never "-0".
double PValue(double value);
