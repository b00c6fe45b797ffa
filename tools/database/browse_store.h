// Searching, browsing and storing records of the chemical database.
//
// One command walks the databases of the list file from the current one, scans each record by
// record with a query, and loads the first hit into ChemicalRecord, DataSheetText and
// HazardSymbolCodes; or it inserts, overwrites or deletes the current record of the current
// database. DatabaseBrowseState keeps the position between commands. Every command rereads
// the list; the database files are kept between commands and read again only when another
// program has changed them (ReadKeptDatabaseFile).
//
// The dialog runs every command in two parts: ExecuteDatabaseStore when StoreOperation is set
// (after copying its fields into ChemicalRecord), then ExecuteDatabaseSearch with its query.
// The buttons first call PrepareDatabaseStep.
#pragma once
#include <string>

#include "tools/database/search_language.h"

struct DatabaseBrowseValues {
    int fileCursor = 0;      // the current database among the list's database entries, from 1;
                             // 0: the next command starts again at the first record
    int recordInFile = 0;    // the current record in the current database
    int storeTarget = 0;     // the record a store applies to, or after which a search resumes
    int lastStoreOp = 0;     // the store last performed (StoreCode), 0 after a search
    int recordsBefore = 0;   // records of the databases before the current one
    int browseTarget = -1;   // absolute number of the record to show next; -1 none, -2 counting
    int restartPending = 1;  // 1: the next search uses the empty query (pure browsing)
    int fileStepMode = 0;    // 0 none, 1 next database asked, 2 under way, 3 previous database
    std::string filePath;    // the current database's path as the list names it; empty before the
                             // walk reaches one. A command finds the current database by it,
                             // wherever the list now names it.
};
extern DatabaseBrowseValues DatabaseBrowseState;

// The file title of the current database, shown beside the record.
extern std::string CurrentDatabaseTitle;

// The record the last hit loaded, as its file held it: the database's path and the record's
// lines (its backslash line to the next one). An overwrite or delete first checks that the
// record at the current position is still this one; another window or program may have
// changed the file since (inserted a record in front of it, changed or deleted it).
// When the file no longer holds that text, the record is still there when a record of its name
// (line 3) is: the one that has most of its lines, the nearest to the position of those.
struct LoadedDatabaseRecordValues {
    std::string path;
    std::string text;  // empty: no record loaded
};
extern LoadedDatabaseRecordValues LoadedDatabaseRecord;

// What the dialog asks of the next command.
enum StoreOperationKind {
    StoreNone = 0,
    StoreSave = 1,        // insert after the current record (settings line 34 is 1), else before
    StoreOverwrite = 2,
    StoreDelete = 3,
    StoreCopyFields = 8,  // only copy the dialog's fields into ChemicalRecord (export)
};
extern int StoreOperation;

// Codes of lastStoreOp.
enum StoreCode {
    StoreCodeDelete = -1,
    StoreCodeInsertAfter = -2,
    StoreCodeInsertBefore = -3,
    StoreCodeOverwrite = -4,
};

// Store letters of RunDatabaseCommand; 0 for a search.
constexpr char StoreLetterInsertAfter = 'i';
constexpr char StoreLetterInsertBefore = 'b';
constexpr char StoreLetterOverwrite = 'c';
constexpr char StoreLetterDelete = 'd';

enum DatabaseStatus {
    DatabaseOk = 0,              // the command ran: a hit, a finished store, or nothing found
    DatabaseListMissing,         // the list file cannot be read (path DatabaseListPath): nothing
                                 // found, nothing changed
    DatabaseFileUnreadable,      // the database named by path cannot be read (or lies outside the
                                 // working directory): the walk stopped there, nothing found; or a
                                 // store found it holding text but no record (fileStatus
                                 // FileNoRecords: not a database), nothing written
    DatabaseRecordMalformed,     // the record loaded has not 200 lines: loaded as far as it goes
    DatabaseStoreNoRecord,       // overwrite or delete: the current record is not in the file;
                                 // nothing written
    DatabaseStoreFailed,         // the file could not be rewritten: it is unchanged
    DatabaseStoreRecordChanged,  // overwrite or delete: the record at the current position is no
                                 // longer the one loaded (another window or program changed the
                                 // file); nothing written, the position moved to the loaded
                                 // record where the file still holds it, changed or not. With
                                 // the list's path: the list no longer names the current database
    DatabaseListNamesNone,       // a store: the list file (path) names no database; nothing written
    DatabaseStoreRecordDeleted,  // overwrite or delete: the file (path) no longer holds the
                                 // record loaded, changed or not (another window or program
                                 // deleted it, or took its database off the list: path is then
                                 // the list's): nothing written; the position is the place it
                                 // had, before the record now there
};

struct DatabaseCommandResult {
    int state = QueryValid;  // the parse state of the query (QueryState)
    bool found = false;      // a record was loaded
    bool stored = false;     // a store rewrote the file
    bool startedAgain = false;  // a search found no record after the one it began at: the walk
                                // began again, and the first record is loaded
    bool foundNone = false;     // startedAgain by a search that began at the first record:
                                // no record matches it at all
    DatabaseStatus status = DatabaseOk;
    std::string path;        // the database file the status or store concerns
    FileStatus fileStatus = FileOk;  // DatabaseListMissing, DatabaseFileUnreadable: why the file
                                     // was not read; DatabaseStoreFailed: why it was not written
                                     // (FileBusy: another program kept it for its own save)
};

// Resets the position to the start of the first database: fileCursor 1; recordInFile,
// storeTarget, lastStoreOp and recordsBefore 0; no current database path.
void ResetDatabaseBrowse();

// One command. commandWord and argument form the query (a search runs it from the record after
// storeTarget); storeLetter 'i', 'b', 'c' or 'd' stores ChemicalRecord and DataSheetText into
// the current database instead (the query is then empty); any other letter searches.
// Returns the parse state in state; on a failed parse nothing else happens.
DatabaseCommandResult RunDatabaseCommand(const std::string& commandWord,
                                         const std::string& argument, char storeLetter);

// Splits a query text ("s na\ETANOL  ") into its command word and the argument after it.
// A text longer than the word splitter takes (2047 characters) is refused: QueryTextTooLong
// with its message in FormulaMessageBuffer, commandWord and argument empty; the caller must
// not run it (the empty query would match every record). QueryValid otherwise.
[[nodiscard]] int SplitDatabaseQuery(const std::string& query, std::string& commandWord, std::string& argument);

// The step letters: '<' previous record, 'f' start again, 'l' count to the last record,
// '>' next record; each makes the next search use the empty query.
void BrowseDatabaseRecords(char step);

enum DatabaseStep {
    DatabaseStepOpen,          // the dialog opens: its first command shows the first record
    DatabaseStepFirst,         // "<<"
    DatabaseStepNext,          // ">"
    DatabaseStepPrevious,      // "<"
    DatabaseStepLast,          // ">>"
    DatabaseStepNextFile,      // next database (the command then runs the search fields' query)
    DatabaseStepPreviousFile,  // previous database
    DatabaseStepSearch,        // "Søke": search from the first record of the first database
    DatabaseStepContinue,      // "-->": search on after the current record
};
// Prepares DatabaseBrowseState for a dialog button; ExecuteDatabaseSearch then runs it.
void PrepareDatabaseStep(DatabaseStep step);

// The store part of a dialog command, after the dialog has filled ChemicalRecord (fields and
// hazard codes) and DataSheetText: StoreOperation 1-3 runs the store with its letter;
// StoreOperation becomes 0. Other operations store nothing (status DatabaseOk, stored false).
// After a failed store the position is unchanged: the dialog tells the user (FileWriteErrorText)
// and keeps the shown fields.
DatabaseCommandResult ExecuteDatabaseStore();

// The search part of a dialog command: empties ChemicalRecord, runs the query (the empty query
// while restartPending is 1), and when the walk passed the end of the list runs the empty query
// once more from the start, so that the first record is shown (startedAgain when the query was
// the search fields', not a step's). restartPending becomes 0.
DatabaseCommandResult ExecuteDatabaseSearch(const std::string& commandWord,
                                            const std::string& argument);
