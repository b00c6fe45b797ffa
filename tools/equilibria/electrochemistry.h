// What the Electrochemistry tool computes, apart from its window: the cell reaction of two half
// reactions with its potential, the reversal of one half reaction with its potential, and the
// two relations dG = -nFE and -dG = RT ln K solved for the field left empty. No Qt: the dialog
// and the tests call these directly.
#pragma once
#include "core/records/records.h"

#include <cstddef>
#include <string>

// The half reactions with their standard potentials, in the redox data editor's records.
constexpr const char* RedoxDataFile = "dats\\datfiles\\atomdata\\redox.dat";

// redox.dat: records of nine field lines between backslash lines.
constexpr int RedoxRecordLines = 9;
enum RedoxRecordLine {
    RedoxKeyLine = 1,  // the half reaction, sides joined by ">", electrons "e-"
    RedoxEnglishCommentLine = 2,
    RedoxNorwegianCommentLine = 3,
    RedoxPotentialLine = 8,    // E0 in volts
    RedoxTemperatureLine = 9,  // degrees Celsius
};

// The longest half reaction a record keeps; the editor refuses a longer one rather than cut it.
constexpr std::size_t RedoxKeyLimit = 219;
// The editor stores a comment with at most this many characters, a number with at most these.
constexpr std::size_t RedoxCommentLimit = 251;
constexpr std::size_t RedoxNumberLimit = 35;

// redox.dat as the tool lists it and its editor keeps it.
ListFileFormat RedoxListFormat();

// What the tool reads of its fields: a half reaction, a potential, a number of the relations.
constexpr std::size_t HalfReactionLimit = 93;
constexpr std::size_t ReverseFieldLimit = 253;
constexpr std::size_t PotentialLimit = 37;
constexpr std::size_t RelationFieldLimit = 35;

// RedoxBalanceOptions: cancel species standing on both sides; join H+ (or H3O+) and OH- into water.
constexpr int RemoveCommonSpeciesOption = 1;
constexpr int MergeWaterIonsOption = 2;
// The status of a cell reaction whose options left no species (its message is error 53).
constexpr int SpeciesRemovedStatus = 53;

// A check box's flag of two bits (HalfCellTurnFlags, RedoxBalanceOptions): the bit turned over
// when flags holds a value of the two bits, any other value left as it is.
int ToggleFlagBit(int flags, int bit);

// The combination of the two half-cell fields and their potentials.
struct CellReaction {
    int status = 0;               // 0 balanced; the balancer's status, or SpeciesRemovedStatus
    std::string reaction;         // the balanced cell reaction, or the message
    std::string potential;        // the cell potential; empty on failure or without potentials
    bool potentialError = false;  // a filled potential is not a number (potential then empty)
};

// Joins the half reactions as typed (a field holding only blanks counts as empty), removes
// phase marks and, unless a single half reaction holds them, electron terms, balances with the
// settings' limits, applies the options (RedoxBalanceOptions bits) and balances again. The
// potential is E1 + E2 in single precision, cut to the decimals the two texts show.
CellReaction CombineHalfCells(const std::string& first, const std::string& second, const std::string& e1,
                              const std::string& e2, int options);

// The cell potential text of two potential texts (blanks removed, each filled one a number): the
// sum's "%f" text cut to the longer decimals of the two, or to its whole part when neither
// shows a point.
std::string CellPotentialText(const std::string& e1, const std::string& e2);

// Swaps the sides of a half reaction (the blanks next to the arrow keep their sides) and negates
// its potential. False, both texts untouched, when the reaction has no ">" or more than one.
bool ReverseHalfReaction(std::string& reaction, std::string& potential);

// A potential text negated: blanks removed, empty stays empty, zero becomes "0". A number keeps
// its digits and exponent; any other text keeps only its digits, points and minus signs first.
std::string NegatedPotential(const std::string& potential);

// One of the two relations: three fields, at most one of them computed.
struct RelationResult {
    bool error = false;  // an input error or not exactly one empty field: the calculation error box
    int solved = -1;     // the field computed (0, 1, 2), or -1
    std::string value;   // its "%G" text
    std::string k;       // the equilibrium relation only: K, "%G", or empty when not computed
};

// dG = -nFE: fields E0, -n (as typed: two electrons are -2), dG in J. A field that is empty or
// holds 0 counts as empty; exactly one empty field is computed.
RelationResult SolveFreeEnergyFromPotential(const std::string& e, const std::string& minusN, const std::string& dG);

// -dG = RT ln K: fields T in K, -dG in J, ln K. Exactly one empty field is computed; with none
// empty only K is given (and the error). K = e^ln K whenever no field is left empty.
RelationResult SolveEquilibriumConstant(const std::string& t, const std::string& minusDG, const std::string& lnK);

// Shown in the cell reaction's field when a half reaction to reverse has not exactly one ">".
constexpr const char* ArrowMissingText = "..... > .....";

// The relations' error box: Norwegian for LanguageNorwegian, English otherwise.
const char* CalculationErrorText(int languageCode);
