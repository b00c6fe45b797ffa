// The IR list editor "MASSIRDAT": the IR absorption list of the language (assignment, comment,
// up to eight wave number ranges) listed by assignment and added, replaced and deleted through
// the list editor, each range checked and stored lower bound first. Opened by RunIrDataDialog
// below from the Spectroscopy dialog.
#pragma once
#include "framework/generated.h"
#include "framework/list_editor.h"

#include "tools/instrumental/spectra_lists.h"

#include <array>
#include <string>
#include <vector>

class Cwm_MASSIRDATBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;

protected:
    CUserListBox m_List;
    std::vector<ControlRow> ControlTable() override;
};

class Cwm_MASSIRDATDlg : public Cwm_MASSIRDATBaseDlg {
public:
    Cwm_MASSIRDATDlg(const char* name, plat::Window* parent);
    // Lists the assignments (the first selected) and sets the English texts; answers 1.
    int InitDialogData() override;

private:
    ListEditorSetup IrListSetup();
    // The range check before an add: false (after its message) refuses it; on success the
    // range fields show what is stored (without blanks, lower bound first).
    bool CheckRanges();
    // The 16 range fields in record order, as many characters of each as are stored.
    std::array<std::string, 2 * IrRangeCount> TypedBounds() const;
    Record TypedRecord() const;
    void OnListDblClk();
    void OnClearFields();
    ListEditor m_Records;
};

// Opens the tool modally over the parent; answers the modal result, or -1 after "Cannot create
// dialog box" when the dialog cannot be created.
int RunIrDataDialog(plat::Window* parent);
