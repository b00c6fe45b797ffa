// The quick phrase editor "PLAKAT": one modeless window, opened from the data sheet, that offers
// the phrases of nine categories (files under dats\datfiles\fastedit\), joins the chosen ones
// and transfers them into the data sheet section of the category; its phrase lists are edited
// and rewritten at once. The category is settings line 37. Norwegian texts in both languages.
#pragma once
#include "core/files/files.h"
#include "framework/generated.h"
#include "tools/database/sheet_windows.h"

#include <string>
#include <vector>

class Cwm_PLAKATBaseDlg : public GeneratedDlg<CSimModelessDlg> {
protected:
    CUserListBox m_Phrases;
    CUserEdit m_Joined, m_NewPhrase;
    CUserButton m_Categories[9];
    std::vector<ControlRow> ControlTable() override;
};

class Cwm_PLAKATDlg : public Cwm_PLAKATBaseDlg {
public:
    Cwm_PLAKATDlg();
    // Checks the remembered category (1-8; any other is category 1) and loads it; answers 1.
    int InitDialogData() override;

    // The checked category's phrases from its file; the transfer text and the joined field
    // emptied. A file there but not read is told (an empty list).
    void LoadCategory();

private:
    void OnSelectionChange();
    void OnTransfer();
    void OnInsert(bool before);
    void OnRemove();
    // LoadCategory without telling; answers the file's status.
    FileStatus ListCategory();
    // Rewrites the category file with these phrases, which the list then shows. Only a file that
    // still holds the phrases the list shows is written: when another window or program changed
    // it, when it is there but cannot be read, or when the write fails, the list is read back
    // from the file and the user is told.
    void WriteCategoryFile(const std::vector<std::string>& phrases);
    void ShowPhrases();
    int CheckedCategory();

    // The phrases the list shows, as the file held them when it was last read or written; the
    // list box's own texts may not carry every byte of them.
    std::vector<std::string> m_phrases;
};

// The one window, null when none is open.
extern Cwm_PLAKATDlg* QuickEditWindow;
