// The Calculator's computation, apart from its window: the key table, the constants file, the
// editing of the expression by a key and the evaluation with its x table and integral.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/files/files.h"

constexpr int CalculatorConstantSlots = 100;
constexpr int CalculatorConstantLength = 25;       // slot size; values are cut at 23 characters
constexpr int CalculatorConstantValueChars = 23;
constexpr int CalculatorExpressionLimit = 200;     // a key is applied only below this length
constexpr int CalculatorFieldChars = 250;          // characters read from the expression field
constexpr int CalculatorTableCapacity = 11284;
constexpr int CalculatorMinPoints = 2;
constexpr int CalculatorMaxPoints = 400;
constexpr const char* CalculatorConstantsFile = "dats\\datfiles\\atomdata\\clcconst.dat";

// Value texts of the constants, slot = list index; PendingConstantIndex is -1 when no constant
// waits to be inserted; the caret values are the expression field's selection as last set.
extern char CalculatorConstantTable[CalculatorConstantSlots][CalculatorConstantLength];
extern int PendingConstantIndex;
extern int CalculatorCaretStart;
extern int CalculatorCaretEnd;

// The keys of the keypad: the digits first, then the others that insert a text, then CLR and DEL.
enum class CalculatorKey {
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Point,
    Exponent,
    Times,
    Divide,
    Plus,
    Minus,
    Log,
    TenPower,
    Ln,
    EPower,
    Sqrt,
    Sin,
    Asin,
    Cos,
    Acos,
    Tan,
    Atan,
    Sinh,
    Cosh,
    Tanh,
    Deg,
    Rad,
    Abs,
    Floor,
    Ceil,
    Rnd,
    X,
    Open,
    Close,
    Power,
    Mcalc,
    Clear,
    Delete,
};
constexpr bool IsCalculatorDigit(CalculatorKey key) { return key <= CalculatorKey::Digit9; }

// The text a key inserts ("0", "SIN(", "MCALC(", ...); null for Clear and Delete.
const char* CalculatorKeyText(CalculatorKey key);

// Reads the constants file: value texts (cut at 23 characters) into CalculatorConstantTable,
// and the descriptions (English for LanguageEnglish, Norwegian otherwise) in file order; at
// most 100 records, lines before the first backslash line ignored, a backslash line with no
// lines after it (the file's closing line) no record. FileMissing gives no constants.
FileStatus LoadCalculatorConstants(const std::string& path, int languageCode,
                                   std::vector<std::string>& descriptions);

// The expression text with its selection [start, end).
struct CalculatorEditState {
    std::string text;
    int start = 0;
    int end = 0;
};

// Applies one key, or a constant without a key, to the text: keyText (may be null) is
// inserted, else the key clears (Clear) or deletes the character before the caret (Delete). A
// selection is replaced by the key (Delete then removes only the selection). Answers false,
// leaving state unchanged, when the new text would reach 200 characters.
bool ApplyCalculatorKey(CalculatorEditState& state, std::optional<CalculatorKey> key, const char* keyText);

// What an evaluation shows.
struct CalculatorOutcome {
    int status = 0;        // 0 shown; 1 evaluator code; 2 rejected formula; 3 formula with ','
    int code = 0;          // evaluator code for status 1
    std::string result;    // the value or the error name
    bool tabulated = false;// a table and an integral were made
    bool startShownZero = false; // the start field is to show "0"
    std::string table, lower, upper, integral;
};

// Evaluates the expression text with the X start field and the second field (step or stop by
// stopMode), pointCount rows, angles by radiansFlag; names in languageCode. A decimal comma
// (in the expression between digits, or anywhere in an X field or the point field when the
// expression uses x) is the evaluator's number error (code 15).
void EvaluateCalculatorText(const std::string& text, const std::string& startField, const std::string& secondField,
                            const std::string& pointField, int stopMode, int pointCount, int radiansFlag,
                            int languageCode, CalculatorOutcome& out);

// Whether none of the first 253 characters of text is above the blank.
bool CalculatorTextIsBlank(const std::string& text);

// The point count typed into its field: a whole number (0 for none) kept within 2..400. False,
// count unchanged, for a decimal comma ("1,5"), which is refused as in the X fields.
bool ClampCalculatorPointCount(const std::string& field, int& count);
