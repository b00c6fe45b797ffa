// The chemical database's files and the current record in memory.
//
// The list file dats\opendats.dat names the database files, one entry per line: an empty line
// or a line beginning with '*' names no database (after a database it ends the list), any
// other line is a database path relative to the working directory, in which each '?' is
// replaced by the next digit of the language code ("047" or "044"). The list closes with the
// record-less database avslutt.dat and a '*' line.
//
// A database file holds records of 200 lines: line 1 a backslash, lines 2-198 one field each
// (at most 48 characters; a longer line reads as an empty field), line 199 the data sheet in
// storage form (sections joined by '|', line breaks as BEL), line 200 empty. After the last
// record a closing backslash line. A file emptied of its last record holds one record of empty
// fields.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/files.h"
#include "core/formula/formula.h"

constexpr const char* DatabaseListPath = "dats\\opendats.dat";
constexpr const char* ClosingDatabaseName = "avslutt.dat";

constexpr int RecordLineCount = 200;  // lines of one record in a database file
constexpr int RecordSlotCount = 201;  // slots of ChemicalRecord: slot k holds field k
constexpr size_t FieldLengthLimit = 48;     // longest field line that reads as itself
constexpr size_t FieldSlotLimit = 51;       // longest text a slot keeps after normalising
constexpr size_t DataSheetLimit = 3997;     // longest data sheet line a store writes
constexpr size_t RecordNameLimit = 255;     // longest name the dialog's name list takes
constexpr int RecordLineLimitNone = 1 << 30;  // every line of a record

// Field lines of a record (the line number is the field number and the ChemicalRecord slot).
enum DatabaseFieldLine {
    FieldIndexLine = 2,         // the line of the plain search
    FieldName = 3,              // upper case
    FieldAlternativeName = 4,   // upper case
    FieldCasNumber = 5,
    FieldEnglishName = 7,       // upper case
    FieldFormula = 8,           // as typed
    FieldFourthName = 9,        // upper case
    FieldFormulaMass = 10,      // derived from field 8 when automatic formula mass is on
    FieldStoichiometric = 11,   // derived from field 8 when stored
    FieldColour = 14,
    FieldQualityFormula = 39,   // derived from field 8 when stored
    FieldDensity = 41,
    FieldVapourDensity = 45,
    FieldMeltingPoint = 54,
    FieldBoilingPoint = 73,
    FieldVapourPressureTemperature = 84,
    FieldVapourPressure = 86,
    FieldFlashPoint = 88,
    FieldEnvironmentCode = 169,
    FieldHealthCode = 170,
    FieldFireCode = 171,
    FieldPermittivity = 191,
    FieldDataSheet = 199,       // DataSheetText, not a ChemicalRecord slot
    FieldLast = 200,            // always empty
};

// A field shown in the database dialog: its line, the control that shows it and the label
// beside that control.
struct DatabaseFieldControl {
    int line;
    int control;
    const char* label;
};
// The 40 field controls of the dialog, in line order.
const std::vector<DatabaseFieldControl>& DatabaseFieldControls();

// True for the eleven lines the search language compares as numbers.
bool IsNumericFieldLine(int line);
// True for the four name lines (3, 4, 7, 9), stored and searched in upper case.
bool IsNameFieldLine(int line);

// The current record (one process-wide instance). fields[k] is field k for k 2-198; slot 200
// is the empty line 200; the database dialog uses slots 0-5 and 100-105 while it builds a
// query. composition holds dcalk's counts for the record's formula.
struct ChemicalRecordValues {
    std::array<std::string, RecordSlotCount> fields;
    FormulaComposition composition{};
    // Empties every slot.
    void Clear();
};
extern ChemicalRecordValues ChemicalRecord;

// The current record's data sheet: ten sections joined by '|', line breaks CR LF (display
// form). Shared by the database, the data sheet window, the export and the phrase editor.
extern std::string DataSheetText;

// The current record's hazard symbol codes, at most 3 characters each; stored in fields 170
// (health), 171 (fire) and 169 (environment).
struct HazardSymbolCodeValues {
    std::string health;
    std::string fire;
    std::string environment;
};
extern HazardSymbolCodeValues HazardSymbolCodes;

// One entry of the list file: a database path ('?' replaced), or a line naming no database.
struct DatabaseListEntry {
    bool isDatabase = false;
    std::string path;
};

// The entries of the list file in order. FileMissing or FileReadError leave the list empty.
FileStatus ReadDatabaseList(int languageCode, std::vector<DatabaseListEntry>& entries);

// A list line's path with each '?' replaced, left to right, by the next character of the
// language code written with three digits ("047", "044"); a '?' beyond the third stays.
std::string SubstituteLanguageDigits(const std::string& path, int languageCode);

// The file title: the part of the path after its last backslash (or slash) up to the first
// '.' after it.
std::string DatabaseFileTitle(const std::string& path);

// True when a list entry is the closing database (its text contains "avslutt.dat", any case).
bool IsClosingDatabase(const std::string& path);

// True when the path stays inside the working directory (relative, no ".." part): the only
// database paths the engine opens, since stores rewrite them.
bool IsDatabasePathAllowed(const std::string& path);

// A database file in memory: its text, every line ended by a line feed, and where its records
// begin. A record runs from its backslash line to the next backslash line; the last backslash
// line closes the file when only empty lines follow it. Text before the first backslash line
// belongs to no record.
struct DatabaseFileImage {
    std::string text;
    std::vector<size_t> recordStart;  // offset in text of each record's backslash line
    size_t closingLine = 0;           // offset of the closing line; text.size() when missing

    size_t RecordCount() const { return recordStart.size(); }
    // Where record r (from 1) begins and ends in text.
    size_t RecordBegin(int r) const { return recordStart[r - 1]; }
    size_t RecordEnd(int r) const;
};

// Reads a database file whole (lines of any length) and finds its records.
FileStatus ReadDatabaseFile(const std::string& path, DatabaseFileImage& image);
// Finds the records of a text already in memory (and ends its last line).
void IndexDatabaseRecords(DatabaseFileImage& image);
// Replaces text[begin, end) of the image (whole records, or the place between two) by the
// records of `records` (each line ended by a line feed, each record's first line its only one
// that begins with a backslash) and finds again only the records of that stretch; the records
// after it move. The text grows by a little more than it needs, so that the next stores fit.
void ReplaceDatabaseRecords(DatabaseFileImage& image, size_t begin, size_t end, const std::string& records);

// What tells whether a file on disk is still the one read: its device and inode (a save through
// a temporary file makes a new one), its size, and its modification and change times to the
// nanosecond (a program cannot set the change time).
struct DatabaseFileStamp {
    unsigned long long device = 0, inode = 0, size = 0;
    long long modified = 0, changed = 0;  // nanoseconds since 1970
    bool operator==(const DatabaseFileStamp& other) const;
    bool operator!=(const DatabaseFileStamp& other) const { return !(*this == other); }
};
// The stamp of the file a program path names; false when there is no such file.
bool StampDatabaseFile(const std::string& path, DatabaseFileStamp& stamp);

// The database files read while the dialog is open are kept, each with its index and the stamp
// the file had when it was read, so that a browse step or a search reads no file whose stamp is
// unchanged; a store changes the kept image and its index only where it changed the file.
// Reads the file when it is not kept or its stamp has changed (another program wrote it);
// image then points to the kept image (until the next read or store of this path, or
// ReleaseDatabaseFiles), readNow says whether the file was read. A file that cannot be read is
// not kept (image null).
FileStatus ReadKeptDatabaseFile(const std::string& path, DatabaseFileImage*& image, bool* readNow = nullptr);
// True when the file holds the image's text byte for byte as the program writes it (its lines
// ended by CR LF, code page 1252): a store trusts a kept image only then, not on the file's stamp
// alone, which a shared folder may cache and a change within one tick of the clock may leave as it
// was.
bool DatabaseImageOnDisk(const std::string& path, const DatabaseFileImage& image);
// After the kept image of path has been written to the file: its new stamp is kept with it.
void DatabaseFileWritten(const std::string& path);
// Forgets the kept image of path: the next read reads the file.
void ForgetDatabaseFile(const std::string& path);
// Forgets every kept image (the dialog has closed).
void ReleaseDatabaseFiles();
// True for an image without a record or a closing line that holds more than empty lines: a text
// or binary file, not a database (an empty file is a database without records).
bool HoldsTextButNoRecord(const DatabaseFileImage& image);

// The lines of one record of an image: line 1 its backslash line.
class DatabaseRecordLines {
public:
    // lineLimit: only the first lines up to it are cut out (a search that tests no line after
    // it); Count() then counts no further.
    DatabaseRecordLines(const DatabaseFileImage& image, int r, int lineLimit = RecordLineLimitNone);
    int Count() const { return static_cast<int>(lines_.size()); }
    // Line n (from 1) whole; empty when the record lacks it.
    std::string_view Line(int n) const;
    // Line n as the search and the loaded record see it: a line longer than 48 characters is
    // empty.
    std::string_view SearchLine(int n) const;

private:
    std::vector<std::string_view> lines_;
};

// Loads a record into ChemicalRecord (fields 2-198; every other slot emptied), DataSheetText
// (display form) and HazardSymbolCodes. Returns false when the record has not 200 lines (what
// it has is loaded, the rest is empty).
bool LoadDatabaseRecord(const DatabaseRecordLines& record);

// Line 199 in display form: each BEL becomes CR LF while the text stays below 3997
// characters, a bare LF after that.
std::string DataSheetDisplayForm(const std::string& stored);
// DataSheetText in storage form: characters below the blank other than line feed and tab
// dropped, line feeds as BEL, at most 3997 characters; a leading backslash gets a blank.
std::string DataSheetStorageForm(const std::string& display);

// The stoichiometric formula of a formula text (dcalk with the database's option byte and
// text mode, messages on, counts into composition; elements in table order, isotopes Sym[A]).
// Returns dcalk's result: not above 0 for an invalid formula (out is then empty).
float StoichiometricFormula(const std::string& formula, FormulaComposition& composition,
                            std::string& out);
// The quality formula of a stoichiometric formula: every digit and '.' dropped except the
// digits that follow '(' or '[' (isotope mass numbers): "H4C[13]" gives "HC[13]".
std::string QualityFormula(const std::string& stoichiometric);

// A name as a record keeps it: every letter that code page 1252 has an upper case of in upper
// case (é to É and ÿ to Ÿ as well as æ ø å; ß and µ have none and stay). Name searches upper-case
// their values the same way, so that they ignore case.
std::string RecordNameUpperCase(std::string name);

// The text of record field `line` as a store keeps it: without control characters, a name
// (fields 3, 4, 7 and 9) upper case (RecordNameUpperCase), a leading backslash behind a blank (a
// line of a backslash separates the records; a field that reads back, of at most 48 characters,
// then loses its last character so that it still reads back), at most 51 characters, and with
// blankAsEmpty (an overwrite) a field of one blank empty. A field of more than 48 characters is
// written empty (it would read back empty); the database dialog refuses to store one. Its fields
// map typing through this, so that they show what a store writes.
std::string StoredRecordField(const std::string& field, int line, bool blankAsEmpty);

// Normalises ChemicalRecord and DataSheetText before an insert or overwrite: the data sheet in
// storage form; fields 2-199 as StoredRecordField keeps them (names upper case, one blank kept);
// field 200 empty; fields
// 10 (when automatic formula mass is on), 11 and 39 derived from field 8, or emptied when it
// holds no valid formula. Returns the data sheet's storage form.
std::string NormaliseRecordForStore();

// The names (field 3) of every record of every database of the list but the closing one, in
// list order, empty names left out, each cut to 255 characters: the dialog's name list.
std::vector<std::string> CollectRecordNames(int languageCode);
