// The dictionary "ORDLISTE": chemistry words, each with an explanation of a few lines, listed in
// the order of the word file and added, replaced and deleted through the list editor. The
// English word file when the language is English, else the Norwegian one. Opened by
// RunDictionaryDialog below from the menus and the client panel.
#pragma once
#include "framework/generated.h"
#include "framework/list_editor.h"

#include <cstddef>
#include <vector>

// The word file of the language in use: enoliste.dat for English, else nooliste.dat.
const char* DictionaryFile();

// A record of the word file: the word, an empty line, the explanation (its line breaks stored
// as BEL), six empty lines.
constexpr int DictionaryRecordLines = 9;
constexpr int DictionaryWordLine = 1, DictionaryExplanationLine = 3;
// The word and the explanation are read from their fields with at most this many characters.
constexpr std::size_t DictionaryWordLimit = 251, DictionaryExplanationLimit = 3996;

class Cwm_ORDLISTEBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;

protected:
    CUserEdit m_Word, m_Explanation;
    CUserListBox m_List;
    std::vector<ControlRow> ControlTable() override;
};

class Cwm_ORDLISTEDlg : public Cwm_ORDLISTEBaseDlg {
public:
    Cwm_ORDLISTEDlg(const char* name, plat::Window* parent);
    // Lists the words (the first selected), limits the fields to what a record stores and sets
    // the English texts; answers 1.
    int InitDialogData() override;

private:
    ListEditorSetup DictionaryListSetup();
    // Before an add: a leading backslash of the explanation becomes a blank in its field, as
    // the word's does, so the user sees what is stored. Refuses nothing.
    bool BlankLeadingBackslash();
    void OnEraseText();
    ListEditor m_Records;
};

// Opens the tool modally over the parent; answers the modal result, or -1 after "Cannot create
// dialog box" when the dialog cannot be created.
int RunDictionaryDialog(plat::Window* parent);
