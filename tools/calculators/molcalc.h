// The molecular calculator's computation and its list of named formulas, without windows.
// The list file is a record file: per record nine field lines, the name on line 2 and the
// formula on line 6, the other lines empty.
#pragma once
#include <string>
#include <vector>

#include "core/files/files.h"

// Field lines of a named-formula record.
constexpr int NamedFormulaNameField = 2;
constexpr int NamedFormulaFormulaField = 6;
constexpr int NamedFormulaFieldCount = 9;
// The longest texts the editor writes: a name and a formula line (each with a leading backslash
// written as a blank, core/records StoredFieldLine).
constexpr size_t NamedFormulaNameLength = 251;
constexpr size_t NamedFormulaFormulaLength = 219;
// The calculator reads at most this many characters of its formula field.
constexpr size_t MolecularFormulaFieldLength = 78;

// The list file for a language code: nomolclc.dat for LanguageNorwegian, enmolclc.dat for every other
// code.
const char* NamedFormulaFile(int languageCode);

// The names of the file's records in file order; empty when the file is missing or unreadable.
std::vector<std::string> LoadFormulaNames(const std::string& path);
// The same with the file's status (ReadRecordFile's): FileReadError, FileTooLarge and
// FileNoRecords are to be told (TellFileNotRead).
FileStatus LoadFormulaNames(const std::string& path, std::vector<std::string>& names);

// The formula of the first record whose name equals name exactly (same case). False (formula
// untouched) when no record has it or the file cannot be read.
bool FindNamedFormula(const std::string& path, const std::string& name, std::string& formula);

// The texts of a formula taken as it stands: the mass or amount text (by the parser's result
// kind) into result and the composition table (rows ending in CR LF) into table. False on an
// invalid formula: result holds what FormulaMessageBuffer holds after the parser (its message;
// the buffer is not emptied first) and table is empty. FormulaMessageBuffer is left holding
// the unspecified-error text (code 99), which a later failure without a message shows.
bool FormulaTexts(const std::string& formula, std::string& result, std::string& table);

// The molecular calculator's Calculate: the formula as typed, cut to its first 78 characters,
// its blanks and control characters dropped, through FormulaTexts.
bool CalculateFormulaTexts(const std::string& typed, std::string& result, std::string& table);

// True when the parser accepts the formula (its message is left in FormulaMessageBuffer).
bool IsValidNamedFormula(const std::string& formula);
