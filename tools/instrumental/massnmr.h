// The shift list editor "MASSNMR": the H[1] or the C[13] list of the language, chosen by
// SpectroscopyEditorMode when it opens (assignment, comment, tolerance, up to 45 shifts),
// listed by assignment and added, replaced and deleted through the list editor. Opened by
// RunNmrDataDialog below from the Spectroscopy dialog.
#pragma once
#include "framework/generated.h"
#include "framework/list_editor.h"

#include "tools/instrumental/spectra_lists.h"

#include <array>
#include <string>
#include <vector>

class Cwm_MASSNMRBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;

protected:
    CUserListBox m_List;
    std::vector<ControlRow> ControlTable() override;
};

class Cwm_MASSNMRDlg : public Cwm_MASSNMRBaseDlg {
public:
    Cwm_MASSNMRDlg(const char* name, plat::Window* parent);
    // Opens the list SpectroscopyEditorMode names (C[13] for its mode, else H[1]): its
    // caption, its assignments (the first selected) and the English texts. Answers 1.
    int InitDialogData() override;

private:
    ListEditorSetup ShiftListSetup();
    // The tolerance and shift checks before an add: false (after the message of the last
    // failure) refuses it; on success the fields show what is stored (without blanks).
    bool CheckShifts();
    // The 45 shift fields in record order.
    std::array<std::string, NmrShiftCount> TypedShifts() const;
    Record TypedRecord() const;
    void OnListDblClk();
    void OnClearFields();
    ListEditor m_Records;
};

// Opens the tool modally over the parent; answers the modal result, or -1 after "Cannot create
// dialog box" when the dialog cannot be created.
int RunNmrDataDialog(plat::Window* parent);
