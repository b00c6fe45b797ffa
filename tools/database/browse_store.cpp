#include "tools/database/browse_store.h"

#include <string.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/cmdline/cmdline.h"
#include "settings/settings.h"

DatabaseBrowseValues DatabaseBrowseState;
std::string CurrentDatabaseTitle;
LoadedDatabaseRecordValues LoadedDatabaseRecord;
int StoreOperation = StoreNone;

namespace {

constexpr int NoTarget = -1;
constexpr int CountingTarget = -2;
constexpr int StepNone = 0;
constexpr int StepNextAsked = 1;
constexpr int StepNextUnderWay = 2;
constexpr int StepPrevious = 3;

// A record with every field empty: a database emptied of its last record holds one.
std::string EmptyRecordText() { return "\\" + std::string(RecordLineCount - 1, '\n') + "\n"; }

// The 200 lines of the normalised record in memory, each ended by a line feed. A field longer
// than 48 characters would read back as an empty field, so it is written empty; with blankAsEmpty
// a field of one blank is too.
std::string RecordTextFromMemory(const std::string& sheet, bool blankAsEmpty) {
    std::string text = "\\\n";
    for (int k = FieldIndexLine; k < FieldDataSheet; ++k) {
        const std::string& field = ChemicalRecord.fields[k];
        if (field.size() <= FieldLengthLimit) text += StoredRecordField(field, k, blankAsEmpty);
        text += '\n';
    }
    text += sheet + '\n';
    text += ChemicalRecord.fields[FieldLast] + '\n';
    return text;
}

// Where record r begins, or where a record after the last one goes: before the closing line.
size_t InsertPosition(const DatabaseFileImage& image, int r) {
    if (r >= 1 && static_cast<size_t>(r) <= image.RecordCount()) return image.RecordBegin(r);
    return image.closingLine;
}

// The text of record r of an image: its backslash line up to the next record's.
std::string_view RecordText(const DatabaseFileImage& image, int r) {
    return std::string_view(image.text).substr(image.RecordBegin(r), image.RecordEnd(r) - image.RecordBegin(r));
}

// True when record r of the file at path is the record the last hit loaded.
bool IsLoadedRecord(const std::string& path, const DatabaseFileImage& image, int r) {
    return r >= 1 && r <= static_cast<int>(image.RecordCount()) && !LoadedDatabaseRecord.text.empty() &&
           path == LoadedDatabaseRecord.path && RecordText(image, r) == LoadedDatabaseRecord.text;
}

// Where the file now holds the loaded record: at r when it is still there, else its first
// place in the file; 0 when the file no longer holds it.
int LocateLoadedRecord(const std::string& path, const DatabaseFileImage& image, int r) {
    if (IsLoadedRecord(path, image, r)) return r;
    for (int k = 1; k <= static_cast<int>(image.RecordCount()); ++k)
        if (IsLoadedRecord(path, image, k)) return k;
    return 0;
}

// The lines of a record's text, each without its line feed.
std::vector<std::string_view> TextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Where the file holds the loaded record as another window or program changed it: among the
// records of its name (line 3; blanks are no name), the one that has most of its lines, the
// nearest to r of those. 0 when no record has its name: the loaded record was deleted. Runs
// only when the file no longer holds the loaded record as it was.
int LocateChangedLoadedRecord(const std::string& path, const DatabaseFileImage& image, int r) {
    if (path != LoadedDatabaseRecord.path) return 0;
    const std::vector<std::string_view> loaded = TextLines(LoadedDatabaseRecord.text);
    if (loaded.size() < FieldName || loaded[FieldName - 1].find_first_not_of(' ') == std::string_view::npos) return 0;
    int found = 0;
    size_t foundSame = 0;
    for (int k = 1; k <= static_cast<int>(image.RecordCount()); ++k) {
        if (DatabaseRecordLines(image, k, FieldName).Line(FieldName) != loaded[FieldName - 1]) continue;
        const std::vector<std::string_view> lines = TextLines(RecordText(image, k));
        size_t same = 0;
        for (size_t n = 0; n < lines.size() && n < loaded.size(); ++n) same += lines[n] == loaded[n];
        if (found == 0 || same > foundSame || (same == foundSame && std::abs(k - r) < std::abs(found - r))) {
            found = k;
            foundSame = same;
        }
    }
    return found;
}

// Insert, overwrite or delete in the current database: every other record's lines are copied
// as they are. The position moves to the stored record only when the file was rewritten.
// Overwrite and delete change only the record that was loaded: when the file no longer holds
// it at the current position, nothing is written and the next search shows the loaded record
// where the file now holds it, changed or not. When another program deleted it, an overwrite
// or a delete would hit a record nobody showed: nothing is written, and the position is the
// place the deleted record had (lastStoreOp StoreCodeDelete: the next search resumes just
// before the record now there, and a save goes into that place).
// The image is the kept one; with checkDisk it is first compared with the file's own bytes, and
// when they differ nothing happens and the answer is false: the caller reads the file again and
// stores into what it holds.
bool StoreIntoDatabase(const std::string& path, DatabaseFileImage& image, char letter, DatabaseCommandResult& result,
                       bool checkDisk) {
    if (checkDisk && !DatabaseImageOnDisk(path, image)) return false;
    DatabaseBrowseValues& state = DatabaseBrowseState;
    const int records = static_cast<int>(image.RecordCount());
    const int loadedAt = LocateLoadedRecord(path, image, state.recordInFile);
    // The loaded record as the file now holds it, changed or not; 0 when it was deleted.
    const int heldAt = loadedAt > 0 ? loadedAt : LocateChangedLoadedRecord(path, image, state.recordInFile);
    const bool deleted = heldAt == 0 && !LoadedDatabaseRecord.text.empty();
    // An insert goes beside the loaded record, wherever another program has moved it, or into
    // the place it had when it was deleted.
    const int besideLoaded = heldAt > 0 ? heldAt : state.recordInFile;
    const bool inDeletedPlace = deleted && state.lastStoreOp == StoreCodeDelete;
    int target = state.recordInFile;
    int code = 0;
    switch (letter) {
    case StoreLetterInsertAfter:
        target = inDeletedPlace ? state.recordInFile : besideLoaded + 1;
        code = StoreCodeInsertAfter;
        break;
    case StoreLetterInsertBefore:
        target = besideLoaded;
        code = StoreCodeInsertBefore;
        break;
    case StoreLetterOverwrite:
        code = StoreCodeOverwrite;
        break;
    default:  // StoreLetterDelete: RunDatabaseCommand passes no other letter
        code = StoreCodeDelete;
        break;
    }
    const bool insert = code == StoreCodeInsertAfter || code == StoreCodeInsertBefore;

    const bool closingMissing = image.closingLine == image.text.size();
    if (insert) {
        // Before the first record at the earliest, after the last at the latest.
        target = std::clamp(target, 1, records + 1);
        const size_t at = InsertPosition(image, target);
        ReplaceDatabaseRecords(image, at, at, RecordTextFromMemory(NormaliseRecordForStore(), false));
    } else {
        if (target < 1 || target > records || loadedAt != target) {
            if (deleted) {
                result.status = DatabaseStoreRecordDeleted;
                // A record of another database: the list no longer shows it where it was.
                if (path != LoadedDatabaseRecord.path) result.path = DatabaseListPath;
                state.recordInFile = std::clamp(target, 1, records + 1);
                state.storeTarget = state.recordInFile - 1;
                state.lastStoreOp = StoreCodeDelete;
                return true;
            }
            result.status = target < 1 || target > records ? DatabaseStoreNoRecord : DatabaseStoreRecordChanged;
            // Read again: the loaded record in its new place, or what the position now holds.
            const int shown = heldAt > 0 ? heldAt : std::clamp(target, 1, std::max(records, 1));
            state.recordInFile = shown - 1;
            state.storeTarget = state.recordInFile;
            state.lastStoreOp = 0;
            return true;
        }
        const std::string replacement = code == StoreCodeOverwrite
                                            ? RecordTextFromMemory(NormaliseRecordForStore(), true)
                                        : records == 1 ? EmptyRecordText()
                                                       : std::string();
        ReplaceDatabaseRecords(image, image.RecordBegin(target), image.RecordEnd(target), replacement);
    }
    if (closingMissing) {
        // A file edited by hand gets its closing line.
        const size_t at = image.text.size();
        ReplaceDatabaseRecords(image, at, at, "\\\n");
        image.recordStart.pop_back();
        image.closingLine = at;
    }

    const FileStatus written = WriteTextFile(path, image.text);
    if (written != FileOk) {
        ForgetDatabaseFile(path);  // the kept image holds the change the file did not take
        result.fileStatus = written;
        result.status = DatabaseStoreFailed;
        return true;
    }
    DatabaseFileWritten(path);
    if (code == StoreCodeDelete) DataSheetText.clear();
    state.storeTarget = target;
    state.recordInFile = target;
    state.lastStoreOp = code;
    result.stored = true;
    return true;
}

// A text or binary file put in the database's place is no database: a store would rewrite it.
bool RefusedAsNoDatabase(const DatabaseFileImage& image, DatabaseCommandResult& result) {
    if (!HoldsTextButNoRecord(image)) return false;
    result.status = DatabaseFileUnreadable;
    result.fileStatus = FileNoRecords;
    return true;
}

// Finds the records of an image that hold the text every hit of a query holds
// (QueryRequiredText): one search through the file's text passes over the records without it.
class RecordFinder {
public:
    RecordFinder(const DatabaseFileImage& image, const DatabaseQuery& query)
        : image_(image), required_(QueryRequiredText(query)) {}
    // The first record from r on that holds the text (r itself when there is no text to hold);
    // beyond the last record when none does.
    int NextCandidate(int r) const {
        const int records = static_cast<int>(image_.RecordCount());
        if (required_.empty() || r > records) return r;
        const char* text = image_.text.data();
        const char* end = text + image_.RecordEnd(records);
        const char* from = text + image_.RecordBegin(r);
        const void* hit = ::memmem(from, static_cast<size_t>(end - from), required_.data(), required_.size());
        if (hit == nullptr) return records + 1;
        const char* found = static_cast<const char*>(hit);
        const size_t at = static_cast<size_t>(found - text);
        return static_cast<int>(std::upper_bound(image_.recordStart.begin(), image_.recordStart.end(), at) -
                                image_.recordStart.begin());
    }

private:
    const DatabaseFileImage& image_;
    std::string required_;
};

// Tests the records of one database from the one after storeTarget and loads the first hit.
// Returns true on a hit.
bool ScanDatabaseFile(const std::string& path, const DatabaseFileImage& image, const DatabaseQuery& query,
                      DatabaseCommandResult& result) {
    DatabaseBrowseValues& state = DatabaseBrowseState;
    // After a store the stored record itself is shown: the search resumes just before it.
    state.storeTarget = std::max(0, state.recordInFile - (state.lastStoreOp != 0 ? 1 : 0));
    state.lastStoreOp = 0;
    const int records = static_cast<int>(image.RecordCount());
    const RecordFinder finder(image, query);
    const int lastLine = QueryLastLine(query, DatabaseSearchDefault);
    for (int r = state.storeTarget + 1; r <= records; ++r) {
        const bool fileStep = (state.fileStepMode == StepNextUnderWay || state.fileStepMode == StepPrevious) && r == 1;
        // A search passes over the records that the test would find no hit in.
        if (state.browseTarget == NoTarget && !fileStep) {
            r = finder.NextCandidate(r);
            if (r > records) {
                state.recordInFile = records;
                break;
            }
        }
        state.recordInFile = r;
        const int absolute = state.recordsBefore + r;
        // A target record ahead (or the count to the last record) passes over every record
        // before it, unless the step to the next database is under way.
        if (state.browseTarget != NoTarget && state.fileStepMode != StepNextUnderWay &&
            (state.browseTarget < 0 || absolute < state.browseTarget))
            continue;
        if (absolute != state.browseTarget && !fileStep) {
            if (!RecordMatchesQuery(DatabaseRecordLines(image, r, lastLine), query, DatabaseSearchDefault,
                                    DatabaseSearchTolerance))
                continue;
        }
        state.browseTarget = NoTarget;
        state.fileStepMode = StepNone;
        result.found = true;
        if (!LoadDatabaseRecord(DatabaseRecordLines(image, r))) result.status = DatabaseRecordMalformed;
        LoadedDatabaseRecord.path = path;
        LoadedDatabaseRecord.text = std::string(RecordText(image, r));
        return true;
    }
    return false;
}

// The list has passed its end after a database scanned to its end: the next command starts
// again at the first record. While counting to the last record, the count becomes the target.
void PassEndOfList(int recordsOfLastDatabase) {
    DatabaseBrowseValues& state = DatabaseBrowseState;
    if (state.browseTarget == CountingTarget && state.fileStepMode == StepNone) {
        const int total = state.recordsBefore + recordsOfLastDatabase;
        state.browseTarget = total > 0 ? total : NoTarget;
    }
    state.fileCursor = 0;
    state.recordsBefore = 0;
    state.filePath.clear();
}

// The records of the databases the list names before entry `end`.
int RecordsBeforeEntry(const std::vector<DatabaseListEntry>& entries, size_t end) {
    int records = 0;
    for (size_t k = 0; k < end; ++k) {
        DatabaseFileImage* image = nullptr;
        if (entries[k].isDatabase && IsDatabasePathAllowed(entries[k].path) &&
            ReadKeptDatabaseFile(entries[k].path, image) == FileOk)
            records += static_cast<int>(image->RecordCount());
    }
    return records;
}

// The entry of the current database: the one at its place among the list's databases when it
// still names the current path there, else the first that names it (another program reordered
// the list: the place and the records before it follow). Before the walk has reached a
// database, the one at fileCursor. entries.size() when the list no longer names it.
size_t CurrentDatabaseEntry(const std::vector<DatabaseListEntry>& entries) {
    DatabaseBrowseValues& state = DatabaseBrowseState;
    size_t i = 0;
    for (int ordinal = 0; i < entries.size(); ++i)
        if (entries[i].isDatabase && ++ordinal == state.fileCursor) break;
    if (state.filePath.empty() || (i < entries.size() && entries[i].path == state.filePath)) return i;
    int ordinal = 0;
    for (i = 0; i < entries.size(); ++i) {
        if (!entries[i].isDatabase) continue;
        ++ordinal;
        if (entries[i].path != state.filePath) continue;
        state.fileCursor = ordinal;
        state.recordsBefore = RecordsBeforeEntry(entries, i);
        break;
    }
    return i;
}

// True when the list names a database.
bool NamesDatabase(const std::vector<DatabaseListEntry>& entries) {
    return std::any_of(entries.begin(), entries.end(), [](const DatabaseListEntry& e) { return e.isDatabase; });
}

}  // namespace

void ResetDatabaseBrowse() {
    DatabaseBrowseValues& state = DatabaseBrowseState;
    state.fileCursor = 1;
    state.recordInFile = 0;
    state.storeTarget = 0;
    state.lastStoreOp = 0;
    state.recordsBefore = 0;
    state.filePath.clear();
}

DatabaseCommandResult RunDatabaseCommand(const std::string& commandWord,
                                         const std::string& argument, char storeLetter) {
    DatabaseCommandResult result;
    DatabaseQuery query;
    const bool store = storeLetter == StoreLetterInsertAfter ||
                       storeLetter == StoreLetterInsertBefore ||
                       storeLetter == StoreLetterOverwrite || storeLetter == StoreLetterDelete;
    result.state = ParseDatabaseQuery(store ? std::string() : commandWord,
                                      store ? std::string() : argument, query);
    if (result.state != QueryValid) return result;

    std::vector<DatabaseListEntry> entries;
    result.fileStatus = ReadDatabaseList(LanguageCode, entries);
    if (result.fileStatus != FileOk) {
        result.status = DatabaseListMissing;
        result.path = DatabaseListPath;
        return result;
    }
    DatabaseBrowseValues& state = DatabaseBrowseState;
    if (state.fileCursor < 1) ResetDatabaseBrowse();

    // The walk begins at the current database.
    size_t i = CurrentDatabaseEntry(entries);
    if (i == entries.size()) {
        if (store) {
            // The list no longer names the database, or names none at all. An overwrite or a
            // delete cannot go into a record the list no longer shows: to the user it is deleted.
            const bool changesLoaded = storeLetter == StoreLetterOverwrite || storeLetter == StoreLetterDelete;
            if (!NamesDatabase(entries)) result.status = DatabaseListNamesNone;
            else if (changesLoaded && !LoadedDatabaseRecord.text.empty()) result.status = DatabaseStoreRecordDeleted;
            else result.status = DatabaseStoreNoRecord;
            result.path = DatabaseListPath;
        } else {
            PassEndOfList(0);
        }
        return result;
    }

    int previousRecords = 0;
    for (bool first = true;; ++i, first = false) {
        if (i == entries.size() || !entries[i].isDatabase) {
            PassEndOfList(previousRecords);
            return result;
        }
        const std::string& path = entries[i].path;
        if (!first) {
            state.recordsBefore += previousRecords;
            ++state.fileCursor;
            state.recordInFile = 0;
            state.storeTarget = 0;
            state.lastStoreOp = 0;
        }
        CurrentDatabaseTitle = DatabaseFileTitle(path);
        state.filePath = path;
        result.path = path;
        // A store reads, checks and rewrites the file while no other program's save may land.
        const FileRewriteLock hold(store ? path : std::string());
        if (hold.Status() != FileOk) {
            result.status = DatabaseStoreFailed;
            result.fileStatus = hold.Status();
            return result;
        }
        DatabaseFileImage* image = nullptr;
        bool readNow = false;
        result.fileStatus = IsDatabasePathAllowed(path) ? ReadKeptDatabaseFile(path, image, &readNow) : FileReadError;
        if (result.fileStatus == FileOk && store) {
            if (RefusedAsNoDatabase(*image, result)) return result;
            if (!StoreIntoDatabase(path, *image, storeLetter, result, !readNow)) {
                // The kept image no longer holds what the file holds: the store goes into the
                // file as read now.
                ForgetDatabaseFile(path);
                result.fileStatus = ReadKeptDatabaseFile(path, image);
                if (result.fileStatus == FileOk && RefusedAsNoDatabase(*image, result)) return result;
                if (result.fileStatus == FileOk) StoreIntoDatabase(path, *image, storeLetter, result, false);
            }
        }
        if (result.status == DatabaseStoreFailed) return result;  // fileStatus says why
        if (result.fileStatus != FileOk) {
            result.status = DatabaseFileUnreadable;
            state.browseTarget = NoTarget;
            state.fileStepMode = StepNone;
            return result;
        }
        if (store) return result;
        if (ScanDatabaseFile(path, *image, query, result)) return result;
        previousRecords = static_cast<int>(image->RecordCount());
        if (state.fileStepMode == StepNextAsked) state.fileStepMode = StepNextUnderWay;
    }
}

int SplitDatabaseQuery(const std::string& query, std::string& commandWord, std::string& argument) {
    std::string text = query;
    int position = 0;
    int start = 0;
    csplit(text, commandWord, position, start);
    // The splitter empties a text it does not take (and leaves its message).
    if (text.empty() && !query.empty()) {
        commandWord.clear();
        argument.clear();
        return QueryTextTooLong;
    }
    argument = static_cast<size_t>(position) < text.size() ? text.substr(position) : std::string();
    return QueryValid;
}

void BrowseDatabaseRecords(char step) {
    DatabaseBrowseValues& state = DatabaseBrowseState;
    switch (step) {
    case '<':
        // A step back goes to the record before the one shown, or before the place of a record
        // another program deleted (lastStoreOp StoreCodeDelete): the search starts right after.
        state.lastStoreOp = 0;
        if (state.recordInFile >= 2) {
            state.recordInFile -= 2;  // the search resumes after the record before the shown one
        } else if (state.fileCursor <= 1 || state.recordsBefore <= 0) {
            state.recordInFile = 0;   // the first record stays shown
        } else {
            state.browseTarget = state.recordsBefore;  // the last record of the database before
            state.fileCursor = 0;
        }
        break;
    case 'f':
        state.fileCursor = 0;
        state.browseTarget = NoTarget;
        state.fileStepMode = StepNone;
        break;
    case 'l':
        state.browseTarget = CountingTarget;
        state.fileStepMode = StepNone;
        ResetDatabaseBrowse();
        RunDatabaseCommand("s", std::string(), 0);
        FormulaMessageBuffer.clear();
        ResetDatabaseBrowse();
        if (state.browseTarget == CountingTarget) state.browseTarget = NoTarget;
        break;
    default:
        break;
    }
    state.restartPending = 1;
}

void PrepareDatabaseStep(DatabaseStep step) {
    DatabaseBrowseValues& state = DatabaseBrowseState;
    switch (step) {
    case DatabaseStepOpen:
        state = DatabaseBrowseValues();
        StoreOperation = StoreNone;
        LoadedDatabaseRecord = LoadedDatabaseRecordValues();
        break;
    case DatabaseStepFirst:
        BrowseDatabaseRecords('f');
        break;
    case DatabaseStepNext:
        BrowseDatabaseRecords('>');
        break;
    case DatabaseStepPrevious:
        BrowseDatabaseRecords('<');
        break;
    case DatabaseStepLast:
        BrowseDatabaseRecords('l');
        break;
    case DatabaseStepNextFile:
        state.fileStepMode = StepNextAsked;
        state.browseTarget = CountingTarget;
        break;
    case DatabaseStepPreviousFile:
        state.recordInFile = 1;
        state.fileStepMode = StepPrevious;
        BrowseDatabaseRecords('<');
        break;
    case DatabaseStepSearch:
        ResetDatabaseBrowse();
        state.browseTarget = NoTarget;
        state.fileStepMode = StepNone;
        state.restartPending = 0;
        break;
    case DatabaseStepContinue:
        state.restartPending = 0;
        break;
    }
}

DatabaseCommandResult ExecuteDatabaseStore() {
    char letter = 0;
    switch (StoreOperation) {
    case StoreSave:
        letter = DatabaseSaveAfterRecord == 1 ? StoreLetterInsertAfter : StoreLetterInsertBefore;
        break;
    case StoreOverwrite:
        letter = StoreLetterOverwrite;
        break;
    case StoreDelete:
        letter = StoreLetterDelete;
        break;
    default:
        break;
    }
    StoreOperation = StoreNone;
    if (letter == 0) return DatabaseCommandResult();
    DatabaseCommandResult result = RunDatabaseCommand(std::string(), std::string(), letter);
    // After a store, and after a refused one that found the file changed, the search part shows
    // the record at the new position.
    if (result.stored || result.status == DatabaseStoreRecordChanged || result.status == DatabaseStoreNoRecord)
        DatabaseBrowseState.restartPending = 1;
    return result;
}

DatabaseCommandResult ExecuteDatabaseSearch(const std::string& commandWord,
                                            const std::string& argument) {
    DatabaseBrowseValues& state = DatabaseBrowseState;
    ChemicalRecord.Clear();
    if (state.fileCursor == 0) ResetDatabaseBrowse();
    const bool browsing = state.restartPending == 1;
    const bool fromStart = state.fileCursor == 1 && state.recordInFile == 0;
    DatabaseCommandResult result =
        RunDatabaseCommand(browsing ? "s" : commandWord, browsing ? std::string() : argument, 0);
    if (result.state != QueryValid) {
        // A refused query runs no step: none may wait for the next command.
        state.browseTarget = NoTarget;
        state.fileStepMode = StepNone;
    } else if (state.fileCursor == 0) {
        ResetDatabaseBrowse();
        result = RunDatabaseCommand("s", std::string(), 0);
        result.startedAgain = !browsing;
        result.foundNone = !browsing && fromStart;
    }
    state.restartPending = 0;
    return result;
}
