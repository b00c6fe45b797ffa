// The data files of the equilibrium tools, acconst.dat (weak acids and bases) and solprod.dat
// (sparingly soluble salts): record files of nine field lines each, one file for both
// languages. Also the checks a record must pass before it is stored, shared by the editors and
// the test of the shipped files, and the editor's K/pK conversion.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

constexpr const char* AcidConstantsPath = "dats\\datfiles\\atomdata\\acconst.dat";
constexpr const char* SolubilityDataPath = "dats\\datfiles\\atomdata\\solprod.dat";

constexpr int EquilibriumRecordLines = 9;
// Field lines of a record (from 1).
enum EquilibriumRecordLine {
    FormulaLine = 1,        // the key: CH3COOH, NH3, AgCl, CuSO4*5H2O
    EnglishNameLine = 2,
    NorwegianNameLine = 3,  // Norwegian or trivial name; line 4 is always empty
    ComponentLine = 5,      // salts: non-dissociated component (5H2O) or empty; acids: empty
    FirstIonLine = 6,       // acids: "H3O+" or "OH-"; salts: cation with its coefficient
    SecondIonLine = 7,      // acids: the conjugate ion; salts: anion with its coefficient
    ConstantLine = 8,       // K or Ksp
    TemperatureLine = 9,    // temperature of the constant in °C
};

// The editors store the formula, ions, component, constant and temperature with at most this
// many characters, the names with at most StoredNameLimit.
constexpr std::size_t StoredFieldLimit = 35;
constexpr std::size_t StoredNameLimit = 251;

// What a record fails of the checks made before it is stored.
struct EquilibriumRecordCheck {
    int dissociation = 0;              // DissociationResult of the record's equation
    bool numberError = false;          // the constant or the temperature is no number
    bool constantNotPositive = false;  // the constant is missing, 0 or below
    bool keyTooLong = false;           // the formula is longer than the stored key holds
    bool Accepted() const {
        return dissociation == 0 && !numberError && !constantNotPositive && !keyTooLong;
    }
};

// A weak acid or base record: formula + H2O = conjugate + H3O+ (or OH-) balances as stored, K
// and the temperature are numbers, K is above 0 and the formula fits the key.
EquilibriumRecordCheck CheckAcidConstantRecord(const std::vector<std::string>& record);
// A salt record: formula = cation + anion (+ component) balances as stored, Ksp and the
// temperature are numbers, Ksp is above 0 and the formula fits the key.
EquilibriumRecordCheck CheckSolubilityRecord(const std::vector<std::string>& record);

// The acid editor's K/pK conversion. With K filled: pK := -log10 K ("%G"), or, when K is not
// above 0, both emptied and false (the number message). With K empty and pK filled:
// K := 10^-pK ("%G"). Blanks in either text do not count.
bool ConvertAcidConstant(std::string& constant, std::string& pK);
