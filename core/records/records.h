// Line lists and record files: the editable reference data of the tools, and the engine behind
// every list editor's Before, After, Replace and Delete buttons.
//
// A line list holds one entry per line. A record file holds backslash lines ("\") around its
// records: "\", then per record its field lines and a "\". Record k is made of the lines after
// the k-th backslash line up to the next; its field j (from 1) is the j-th of those lines. Lines
// before the first backslash line belong to no record and are kept as they are.
//
// An editor describes its file once (ListFileFormat), keeps a ListBoxState that mirrors its list
// box and calls EditListFile; on a status other than ListEditDone it shows the returned message
// (if any). The list box and the file always hold the same entries in the same order: every
// command first checks that the file still holds the entries the list shows, and a failed
// write leaves both as they were. framework/list_editor.h drives this from a dialog.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "core/files/files.h"
#include "core/records/record_texts.h"

enum RecordLayout {
    LineListLayout = 1,   // one entry per line
    RecordFileLayout = 2, // backslash records
};

enum ListOperation { ListBefore, ListAfter, ListReplace, ListDelete };

enum ListEditStatus {
    ListEditDone = 0,              // the file is rewritten and the list updated
    ListEditNothing = 1,           // Delete without an entry to delete: nothing happens
    ListEditMissingHighlight = 2,  // message: an entry must be selected
    ListEditDuplicate = 3,         // message: the key is already in the list
    ListEditFileError = 4,         // message: the file could not be read (named) or written, or
                                   // another program kept it for its own save; unchanged
    ListEditBadEntry = 5,          // an entry line holds a line break, a line list's entry a byte
                                   // no list holds, or a field starts with '\' (no message: the
                                   // editor's own checks keep these out)
    ListEditFileChanged = 6,       // message: the file no longer holds the listed entries; nothing
                                   // was written and the list now holds the file's entries
    ListEditKeyTooLong = 7,        // message: the key is longer than the file stores it
};

// A list file as its editor sees it.
struct ListFileFormat {
    std::string path;
    RecordLayout layout = RecordFileLayout;
    int recordLines = 0;                       // field lines of a record; 0: as many as the entry brings
    int keyLine = 1;                           // the field line the list shows (record files)
    std::size_t keyLimit = 0;                  // the longest key the file stores; 0: no limit
    ListNoun noun = EquationNoun;              // in the duplicate and length messages
    HighlightEnding ending = HighlightDuring;  // of the English missing-selection message
    // Record files: Delete of the only entry leaves one empty record (recordLines empty lines)
    // in its place, which the list shows as one empty entry, selected.
    bool keepEmptyRecord = false;
};

// The editor's list box: its items in order and the selected index (-1 for none).
struct ListBoxState {
    std::vector<std::string> items;
    int selected = -1;
};

// One record's field lines, field 1 first.
using Record = std::vector<std::string>;

// True for a backslash line: a line whose first character is a backslash.
bool IsBackslashLine(const std::string& line);

// The entries of a line list. A missing file is an empty list (FileMissing); a read-only file
// is read. FileReadError or FileTooLarge (empty list) when the file exists but cannot be read,
// FileNotAList (empty list) when it holds a byte no line list holds (NUL, a control byte other
// than CR, LF and TAB): a foreign or binary file, which an edit (EditListFile) names and leaves
// as it is.
FileStatus ReadLineList(const std::string& path, std::vector<std::string>& entries);

// The records of a record file: the lines between consecutive backslash lines. Lines before
// the first and after the last backslash line belong to no record. Status as ReadLineList, and
// FileNoRecords (no records) for a file that holds a non-empty line but no backslash line.
// FileReadErrorText gives the message for a status other than FileOk and FileMissing.
FileStatus ReadRecordFile(const std::string& path, std::vector<Record>& records);

// Field j (from 1) of a record; empty when the record has fewer lines.
std::string RecordField(const Record& record, int field);

// The list texts of the records: field keyField of each, in file order.
std::vector<std::string> RecordKeys(const std::vector<Record>& records, int keyField);

// Index of the first record whose field keyField equals key exactly (same case), or -1.
int FindRecord(const std::vector<Record>& records, int keyField, const std::string& key);

// The list's entries as the file holds them: the lines of a line list, the key line of each
// record of a record file. Status as ReadLineList for a line list, as ReadTextLines and
// FileNoRecords (no keys) for a record file that holds lines but no separator line;
// FileReadErrorText gives the message for a status other than FileOk and FileMissing. An edit
// of such a file (EditListFile) changes nothing and answers ListEditFileError with that message.
FileStatus ReadListKeys(const ListFileFormat& file, std::vector<std::string>& keys);

// The first record whose key line equals key exactly (same case); false when there is none or
// the file cannot be read.
bool FindListRecord(const ListFileFormat& file, const std::string& key, Record& record);

// One command of a list editor whose own field checks have passed. entry is the new record's
// field lines (a line list: its one line), its key on the key line; Delete does not use it.
// In this order: Delete of nothing (empty list or no selection) is ListEditNothing; the key
// longer than keyLimit, a missing selection in a list that has entries, and a key equal to
// another entry but for letter case (Replace may keep the selected entry's own key) are refused
// with their message; then the file is held against other programs' saves for the rest of the
// command (busy: ListEditFileError), read (unreadable: ListEditFileError) and must hold the
// entries of the list (ListEditFileChanged, also when a program that takes no lock writes the
// file before the rewrite's rename); then it is rewritten with the new record in front
// of the selected one (Before), behind it (After), in its place (Replace), or without it
// (Delete); an empty list takes the new record as its only one, and a missing file is created
// holding it. On ListEditDone the list shows the change and selects the new entry (Delete: the
// one that took the deleted one's place, else the new last one, or the empty record that
// keepEmptyRecord leaves). Otherwise message holds the
// text to show (by LanguageCode) and the list and the file are as they were, except for
// ListEditFileChanged, where the list holds the file's entries (the selected key still
// selected when the file has it, else the first entry).
ListEditStatus EditListFile(const ListFileFormat& file, ListOperation op, const Record& entry, ListBoxState& list,
                            std::string& message);

// The short form for a list whose key is line 1 (or a line list), with the equation noun:
// EditListFile with key as the entry's key.
ListEditStatus InsertListEntry(const std::string& path, RecordLayout layout, ListOperation op, const std::string& key,
                               const std::vector<std::string>& entry, ListBoxState& list, std::string& message);
ListEditStatus DeleteListEntry(const std::string& path, RecordLayout layout, ListBoxState& list,
                               std::string& message);

// A typed text as a line list's entry: the control characters no list holds dropped (a pasted
// text may bring some), line breaks kept (the editors refuse those with their message).
std::string ListLineText(const std::string& typed);

// How a typed field text is stored on its line. A plain text is stored as typed; a multi-line
// text is packed (PackMultiLineText); a data text first has every backslash and BEL made a
// blank, then is packed.
enum StoredFieldKind { PlainFieldText, MultiLineFieldText, DataFieldText };
// The line a typed text is stored as: as the kind says, its first `length` characters (0: all;
// a packed text is cut after packing, so that a line break counts as the one BEL it is stored
// as and a loaded text stored again keeps its end), and a leading backslash made a blank so
// that the line opens no record.
std::string StoredFieldLine(const std::string& typed, std::size_t length, StoredFieldKind kind);

// A multi-line text as one field line: characters below 0x20 other than line feed and tab are
// dropped, and every line feed becomes BEL (0x07).
std::string PackMultiLineText(const std::string& text);

// A stored multi-line field for a multi-line edit field: every BEL becomes CR LF.
std::string UnpackMultiLineText(const std::string& field);
