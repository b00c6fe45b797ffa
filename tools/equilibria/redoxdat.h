// The redox data editor "REDOXDAT": the records of redox.dat (half reaction, English and
// Norwegian comment, standard potential and its temperature) listed by half reaction and added,
// replaced and deleted through the list editor. Every rewrite sets DataListChangedFlag, so the
// Electrochemistry tool it is opened from reads its lists again. Opened by RunRedoxDataDialog
// below.
#pragma once
#include "framework/generated.h"
#include "framework/list_editor.h"

#include <vector>

class Cwm_REDOXDATBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;

protected:
    CUserEdit m_Equation, m_EnglishComment, m_NorwegianComment, m_Potential, m_Temperature;
    CUserListBox m_List;
    std::vector<ControlRow> ControlTable() override;
};

class Cwm_REDOXDATDlg : public Cwm_REDOXDATBaseDlg {
public:
    Cwm_REDOXDATDlg(const char* name, plat::Window* parent);
    // Lists the half reactions (the first selected), limits the fields to what a record stores
    // and sets the English texts; answers 1.
    int InitDialogData() override;

private:
    ListEditorSetup RedoxListSetup();
    // The check before an add: the potential and the temperature, each empty or one number.
    // False (after the illegal-number message) refuses the add; on success both fields hold
    // their texts without blanks.
    bool ValidateRedoxEntry();
    void OnEraseText();
    ListEditor m_Records;
};

// The editor of the redox potentials (redox.dat), opened from the Electrochemistry dialog.
int RunRedoxDataDialog(plat::Window* parent);
