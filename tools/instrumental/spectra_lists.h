// The Spectroscopy tool's reference lists (IR absorption ranges, H[1] and C[13] shift patterns,
// MS fragments, one file per language) and its file of saved experiments: where they are, how a
// record reads, how the editors build a record, and the editors' own checks of the fields.
// Record lines are counted from 1 after the record's backslash line (core/records).
#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/records/records.h"

enum SpectroscopyList { IrReferenceList, H1ReferenceList, C13ReferenceList, MsFragmentList };

// The list file of a kind: the Norwegian one ("no...") for language code 47, else the English.
std::string SpectroscopyListPath(SpectroscopyList list, int languageCode);
// The saved experiments, one file for both languages.
extern const char* const SpectralExperimentsPath;

constexpr int IrRecordLines = 19;
constexpr int NmrRecordLines = 49;
constexpr int MsFragmentRecordLines = 9;
constexpr int SpectralExperimentRecordLines = 19;
constexpr int IrRangeCount = 8;    // range k (from 0): lower bound line 4 + 2k, upper 5 + 2k
constexpr int NmrShiftCount = 45;  // shift k (from 0) on line 4 + k; line 3 the tolerance

// A number line as the engine reads it: leading blanks, an optional sign, digits with an
// optional point and exponent; reading stops at the first other character; 0 without a number.
double ReadListNumber(const std::string& line);
// A range, shift or tolerance line counts as filled when a digit is among its first 40
// characters; otherwise it is a free slot.
bool IsFilledNumberLine(const std::string& line);

struct IrReference {
    std::string assignment;                   // line 1
    std::string comment;                      // line 3
    std::array<bool, IrRangeCount> defined{};  // lower-bound line filled
    std::array<float, IrRangeCount> lower{};
    std::array<float, IrRangeCount> upper{};
    int rangeCount = 0;     // defined ranges
    bool complete = false;  // the record holds its last range line (19)
};

struct NmrReference {
    std::string assignment;     // line 1
    std::string comment;        // line 2
    float tolerance = 0;        // line 3: half-width of the window around each shift
    std::vector<float> shifts;  // the filled lines of 4 to 48, in line order
    bool complete = false;      // the record holds its last shift line (48)
};

struct MsFragmentReference {
    std::string formula;     // line 1, the isotope formula (key)
    float mass = 0;          // line 2
    std::string assignment;  // line 4
};

// One record of each list; lines the record lacks leave their fields as they start.
IrReference ParseIrRecord(const Record& record);
NmrReference ParseNmrRecord(const Record& record);
MsFragmentReference ParseMsFragmentRecord(const Record& record);

// The records of a list in file order; a missing or unreadable file gives none.
std::vector<IrReference> ReadIrReferences(int languageCode);
std::vector<NmrReference> ReadNmrReferences(SpectroscopyList list, int languageCode);
std::vector<MsFragmentReference> ReadMsFragments(int languageCode);

// A saved experiment: the texts of the dialog's fields as typed.
struct SpectralExperiment {
    std::string name;       // line 1 (key)
    std::string formula;    // line 2: molecular formula of the MS iteration
    std::string tolerance;  // line 3: MS tolerance in electron masses
    std::string ms;         // line 5
    std::string ir;         // line 6
    std::string h1;         // line 8
    std::string c13;        // line 9
};

// The 19 lines of an experiment record (lines 4, 7 and 10 to 19 empty).
Record MakeExperimentRecord(const SpectralExperiment& experiment);
// Puts the lines the record holds into the fields; a field whose line is missing keeps its text.
void LoadExperimentRecord(const Record& record, SpectralExperiment& experiment);

// The editors' own checks. On SpectroscopyCheckOk the fields hold the text to store: the
// validated text without blanks (so the engine reads exactly the number that was checked);
// on any other answer nothing is changed and SpectroscopyCheckText gives the message.
enum SpectroscopyCheck {
    SpectroscopyCheckOk = 0,
    NumberErrorCheck,        // not a number, or a number the engine would read otherwise
    NumberTooLowCheck,       // a negative wave number
    MissingWaveNumberCheck,  // one bound of a range without the other
    NumberOutOfRangeCheck,   // a shift or tolerance above 1000 or below -1000
    NegativeToleranceCheck,  // a negative tolerance
    FormulaErrorCheck,       // the formula parser refuses the fragment formula
};

// The message of a failed check: English for language code 44, Norwegian otherwise.
const char* SpectroscopyCheckText(SpectroscopyCheck check, int languageCode);

// The 16 range fields of the IR editor: lower bound of range 1, upper bound of range 1, lower
// of range 2, ... Pair by pair, ending at the first pair with an error: each filled field a
// number not below 0, and both or neither field of a pair filled (a field of blanks only is
// empty). When all pass, a pair whose upper bound is below its lower bound is swapped.
SpectroscopyCheck CheckIrRanges(std::array<std::string, 2 * IrRangeCount>& bounds);

// The tolerance and the 45 shift fields of the NMR editor, all of them checked: numbers within
// -1000 to 1000 and a tolerance not below 0; when several fail, the last failure found (in the
// order tolerance, shifts, and in a field number, range, sign) decides the message.
SpectroscopyCheck CheckNmrFields(std::string& tolerance,
                                 std::array<std::string, NmrShiftCount>& shifts);

// The MS editor's fragment formula (blanks removed) evaluated by the formula parser; on success
// massText is its mass with six decimals, the text the list stores. FormulaErrorCheck when the
// parser refuses it (the formula and massText are then unchanged).
SpectroscopyCheck CheckMsFragmentFormula(std::string& formula, std::string& massText);

// The record lines the editors write (record layouts above; unused lines empty).
Record MakeIrRecord(const std::string& assignment, const std::string& comment,
                    const std::array<std::string, 2 * IrRangeCount>& bounds);
Record MakeNmrRecord(const std::string& assignment, const std::string& comment,
                     const std::string& tolerance,
                     const std::array<std::string, NmrShiftCount>& shifts);
Record MakeMsFragmentRecord(const std::string& formula, const std::string& massText,
                            const std::string& assignment);
