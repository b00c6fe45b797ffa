// What the Thermochemistry tool and its data editor compute, apart from their windows: one
// calculation of a typed thermochemical equation with the texts the tool shows, the checks a
// record of thermody.dat passes before it is stored, and the calorie-to-joule conversion of a
// typed value. No Qt: the Electrochemistry tool and the tests call these directly.
#pragma once
#include <cstddef>
#include <string>

// The saved thermochemical equations, one per line in list order.
constexpr const char* ThermoEquationFile = "dats\\datfiles\\atomdata\\thermequ.dat";
// The standard thermodynamic data the balancer looks the species up in.
constexpr const char* ThermoDataFile = "dats\\datfiles\\atomdata\\thermody.dat";

// thermody.dat: records of nine field lines between backslash lines.
constexpr int ThermoRecordLines = 9;
enum ThermoRecordLine {
    ThermoKeyLine = 2,  // formula and phase mark: NaCl(s); line 1 is always empty
    ThermoEnglishNameLine = 3,
    ThermoNorwegianNameLine = 4,  // Norwegian or trivial name
    ThermoFixedLine = 5,          // always "1"
    ThermoEnthalpyLine = 6,       // standard enthalpy of formation, kJ/mol
    ThermoGibbsLine = 7,          // standard Gibbs energy of formation, kJ/mol
    ThermoEntropyLine = 8,        // standard entropy, J/(K mol)
    ThermoHeatCapacityLine = 9,   // heat capacity, J/(K mol)
};
// The editor stores the formula and the names with at most ThermoNameLimit characters, the
// four values with at most ThermoNumberLimit.
constexpr std::size_t ThermoNameLimit = 251;
constexpr std::size_t ThermoNumberLimit = 35;

// The texts one calculation shows.
struct ThermoCalculation {
    int status = 0;                // the balancer's status: 0 balanced
    std::string balanced;          // the balanced equation with its heat term, or the message
    std::string table;             // one row per species, rows ending in CR LF; empty on failure
    std::string enthalpy;          // "-571.66 kJ" or "? kJ"; empty on failure
    std::string entropy;           // "-326.68 J/K" or "? J/K"; empty on failure
    bool enthalpyMissing = false;  // a species lacks its enthalpy of formation
    bool entropyMissing = false;   // a species lacks its entropy
    float dH = 0;                  // kJ, products minus reactants
    float dS = 0;                  // J/K
};

// Balances the typed equation (its blanks and control characters dropped) in energy mode with
// the balance limits of the settings, the table's last column by ThermoQuantityIndex. On
// success a missing enthalpy puts "......" and the missing-data message behind the first 49
// characters of the balanced text; on failure balanced is the balancer's message.
ThermoCalculation CalculateThermochemistry(const std::string& typed);

// What a typed record fails of the editor's checks.
struct ThermoEntryCheck {
    bool missingPhase = false;  // the formula does not end in (s), (l), (g) or (aq)
    bool formulaError = false;  // the formula without its phase mark does not parse
    bool numberError = false;   // a filled value is not one number
    std::string key;            // the formula without blanks, joined with its phase mark
    bool Accepted() const { return !missingPhase && !formulaError && !numberError; }
};

// Checks a typed formula with its phase mark and the four values (blanks do not count; an empty
// value is a missing one and allowed). The formula is parsed only when it has a phase mark.
ThermoEntryCheck CheckThermoDataEntry(const std::string& formula, const std::string (&values)[4]);

// A "%f" text cut, never rounded, to `decimals` characters behind its point; with a negative
// count the point goes too, leaving the whole part. A text without a point is left as it is.
std::string CutDecimals(const std::string& fixed, int decimals);

// The editor's Cal --> J: the number the text begins with times 4.1868, with as many
// characters behind the point as the text has behind its first point (cut, not rounded); a
// text without a point gives the whole part. Blanks do not count; an empty text stays empty.
std::string ConvertCaloriesToJoules(const std::string& typed);

// The missing-phase and formula messages of the data editor, English for language code 44,
// Norwegian otherwise.
enum ThermoDataMessage { MissingPhaseMessage, UnspecifiedFormulaMessage };
const char* ThermoDataMessageText(ThermoDataMessage message, int languageCode);
