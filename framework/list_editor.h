// The list editor of every dialog that keeps a list file: a list box of keys, edit controls for
// one record's fields and the buttons Before, After, Replace and Delete, which change the list
// and rewrite the file at once (core/records: EditListFile).
//
// A dialog describes its list in a ListEditorSetup (the file, the key control, the field
// controls, the buttons, its own checks) and holds a ListEditor made from it in its
// constructor; the editor binds the buttons. The dialog fills the list with LoadList in
// InitDialogData and loads a record back with LoadSelectedRecord (its double click).
//
// An add (Before, After, Replace) runs: the key's leading backslash made a blank in its field
// (where the file reserves it), the dialog's own checks, the key read, then EditListFile's
// checks and the rewrite; every message box is titled "VORNAT" with OK only. The fields are
// stored as their ListFieldKind says; the lines the setup names nowhere are written empty.
#pragma once
#include "core/records/records.h"

#include "platform/windows/controls.h"
#include "platform/windows/dialog.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The command buttons and the hidden, disabled writer button that mirrors Delete.
struct ListEditorButtons {
    int before = 10173, after = 10174, replace = 10179, remove = 10144, writer = 10175;
};
// The ids of the equation lists (the Balance tool, the Thermochemistry tool).
inline constexpr ListEditorButtons EquationListButtons{10146, 10149, 10179, 10145, 10148};

// How a field control's text is stored, and whether it is stored at all.
enum class ListFieldKind {
    Text,       // one line, as typed
    MultiLine,  // a multi-line edit: its line breaks stored as BEL
    DataText,   // a multi-line data text: every backslash and BEL a blank, line breaks as BEL
    LoadOnly,   // loaded into the control, but the line is written empty
};

// One field line of the record and the control it is typed in.
struct ListEditorField {
    int line;            // the record's field line, from 1
    int id;              // the edit control
    std::size_t length;  // at most this many characters are stored (0: all)
    ListFieldKind kind = ListFieldKind::Text;
};

// A line every record holds with the same text.
struct ListFixedLine {
    int line;
    const char* text;
};

struct ListEditorSetup {
    ListFileFormat file;                  // path, layout, record lines, key line, noun, ending
    int keyId = 0;                        // the key's edit control
    std::size_t keyReadLength = 251;      // the key is read with at most this many characters
    bool reservedBackslash = true;        // a typed leading backslash becomes a blank in the field
    std::vector<ListEditorField> fields;  // the other fields
    std::vector<ListFixedLine> fixedLines;
    ListEditorButtons buttons;
    int* changedFlag = nullptr;  // set to 1 whenever the rewrite runs (DataListChangedFlag)
    // The dialog's own checks, run before the selection and duplicate rules: they may change
    // fields and show their own messages; false refuses the command (nothing changes).
    std::function<bool()> checks;
    // For records with lines that no edit control holds as stored (check boxes, a choice made
    // a number): the dialog builds the whole record, its key on the key line, in place of the
    // field table (which then serves LoadSelectedRecord only). Run after the checks.
    std::function<Record()> buildRecord;
};

// A list of saved equations (the Balance tool, the Thermochemistry tool): one equation per line
// of `path`, the key field's text as typed (a leading backslash kept), the equation-list
// buttons; every rewrite sets *changedFlag.
ListEditorSetup EquationListSetup(std::string path, int keyId, int* changedFlag);
// A list whose records the dialog builds whole (option flags, splines, choices stored as
// numbers: the plot data sets, the ternary diagrams): the file, the key control, the standard
// buttons and the builder; the dialog loads a record back itself (SelectedRecord).
ListEditorSetup BuiltRecordListSetup(ListFileFormat file, int keyId, std::function<Record()> buildRecord);

class ListEditor {
public:
    // Binds the buttons of the setup on dialog to Add and Delete. list is the dialog's list box
    // wrapper (it may be attached later, in the dialog's initialisation).
    ListEditor(plat::Dialog& dialog, plat::ListBox& list, ListEditorSetup setup);
    ListEditor(const ListEditor&) = delete;
    ListEditor& operator=(const ListEditor&) = delete;

    // Fills the list box with the file's keys in file order, the first selected when there is
    // one; a missing or unreadable file gives an empty list. A file that is there but not read
    // (unreadable, too large, a record file without its separator line) is told by name
    // (TellFileNotRead). Answers the file's status.
    FileStatus LoadList();
    // Before, After or Replace of the record typed in the fields.
    void Add(ListOperation op);
    // Delete of the selected entry (nothing when the list is empty).
    void Delete();

    // The record of the selected entry: the first record whose key line equals the entry's
    // text exactly. False when nothing is selected or no record has that key.
    bool SelectedRecord(Record& record) const;
    // Puts the selected entry's record into the key and field controls (multi-line fields with
    // their line breaks); false (fields untouched) as SelectedRecord.
    bool LoadSelectedRecord();

    const ListEditorSetup& setup() const { return setup_; }
    // Another file for the same kind of list (a dialog that edits one of two lists).
    void SetPath(std::string path) { setup_.file.path = std::move(path); }

private:
    void Run(ListOperation op);
    Record TypedRecord() const;
    ListBoxState Shown() const;
    void Show(const ListBoxState& state);

    plat::Dialog& dialog_;
    plat::ListBox& list_;
    ListEditorSetup setup_;
};
