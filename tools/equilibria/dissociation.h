// The dissociation check shared by the weak acid/base and solubility product tools and the
// editors of their data files: the equation as typed (coefficients included) must be exactly
// what the dissociation balancer makes of it.
#pragma once
#include <array>
#include <string>

// Salt or acid formula (an acid or base followed by "+H2O"), first ion, second ion and an
// extra, non-dissociated component (may be empty). Texts without blanks.
using DissociationSpecies = std::array<std::string, 4>;
// Two texts, one for each ion.
using IonPair = std::array<std::string, 2>;

enum DissociationResult {
    DissociationBalanced = 0,    // the typed equation balances as it stands
    DissociationUnbalanced = 1,  // it balances only with other coefficients
    DissociationUnsolved = 2,    // unknown symbols, or no balance within the balance limits
};

// Splits the first and second ion into formula and coefficient: "2Ag+" gives "Ag+" and "2";
// the coefficient is empty when there is none or it is 1.
void SplitIonCoefficients(const DissociationSpecies& species, IonPair& ions, IonPair& coefficients);

// Balances species[0] > ions (+ component) with the dissociation balancer and the balance
// limits of the settings, and compares the result with species[0] = ion + ion (+ component).
// The ions are balanced without the given coefficients, the component without its number.
int CheckDissociationBalance(const DissociationSpecies& species, const IonPair& coefficients);

// The outcome of a whole check as the tools and editors make it.
struct DissociationCheck {
    int result = DissociationUnsolved;  // DissociationResult
    IonPair ions;                       // the ion formulas without coefficients
    IonPair coefficients;               // the coefficients, empty for 1
    // A field holds more than the check reads (with the result DissociationUnsolved): text
    // beyond the first 37 characters, or a species longer than the balancer reads (30).
    bool tooLong = false;
};

// A weak acid or base as typed in its fields: formula + H2O = ion + conjugate, where ion is
// "H3O+" or "OH-". Each field is read as the tools read it (at most 37 characters, blanks
// removed); "+H2O" is added only to a formula shorter than 35 characters (one of more than 30
// is too long for the balancer anyway).
DissociationCheck CheckAcidBaseDissociation(const std::string& formula, const std::string& ion,
                                            const std::string& conjugate);

// A salt as typed in its fields: formula = cation + anion (+ component), each read as above.
// Both ions must carry a charge: "AgCl = Ag + Cl" balances, but it is no dissociation into
// ions, and is DissociationUnsolved.
DissociationCheck CheckSaltDissociation(const std::string& formula, const std::string& cation,
                                        const std::string& anion, const std::string& component);
