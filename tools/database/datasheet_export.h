// The current chemical as two linked web pages in dats\htmfiles\: the data sheet page NAME.htm
// (name, formula, hazard pictures and the ten sections) and the technical page NAME1.htm. The
// pictures are named relative to the pages, in htmutil\ beside them, where the program's own
// pictures are shipped. Every text of the record and the data sheet is escaped; the pages
// declare the code page of their bytes (windows-1252).
#pragma once
#include <string>

#include "core/files/files.h"

constexpr const char* HtmlExportFolder = "dats\\htmfiles";
constexpr size_t ExportNameLimit = 7;

enum ExportNameStatus {
    ExportNameOk = 0,
    ExportNameTooLong,  // more than 7 characters
    ExportNameInvalid,  // empty, or a character other than a letter, a digit, '-' or '_'
};
// A base name may be 1 to 7 letters (A-Z, a-z), digits, '-' and '_': nothing else can reach
// outside the folder or make a name the pages cannot link to.
ExportNameStatus CheckExportName(const std::string& name);

// The text with & < > " written as character references.
std::string EscapeHtml(const std::string& text);

// The formula with the counts after a letter, ')' or ']' (a run of digits and '.') written as
// subscripts, the rest escaped.
std::string FormulaHtml(const std::string& formula);

// The hazard pictures of three codes in the order health, fire, environment: a picture for each
// code that begins with a capital letter, htmutil/CODE.GIF, a '+' after the first character of
// the health and the fire code written 'x'.
std::string HazardPicturesHtml(const std::string& health, const std::string& fire, const std::string& environment);

// The two pages of the current record (ChemicalRecord, its hazard codes in fields 169-171, and
// DataSheetText), linked to each other by the base name. Each is one line: a line break inside
// a data sheet section is written <BR>.
std::string DataSheetPageHtml(const std::string& baseName);
std::string TechnicalPageHtml(const std::string& baseName);

// The path of a page: the base name (and "1" for the technical page) and ".htm" in the folder.
std::string ExportPagePath(const std::string& baseName, bool technical);

struct ExportResult {
    FileStatus status = FileOk;
    std::string path;  // the folder or page that could not be written
};
// Writes both pages (a base name that CheckExportName refuses writes nothing and answers
// FileWriteError); makes the folder when it is missing.
ExportResult ExportDataSheetHtml(const std::string& baseName);
