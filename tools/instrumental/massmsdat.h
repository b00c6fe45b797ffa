// The MS fragment list editor "MASSMSDAT": the fragments of the language's list (isotope
// formula, its mass as the formula parser computes it, assignment) listed by formula and added,
// replaced and deleted through the list editor. Opened by RunMsDataDialog
// below from the Spectroscopy dialog.
#pragma once
#include "framework/generated.h"
#include "framework/list_editor.h"

#include <vector>

class Cwm_MASSMSDATBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;

protected:
    CUserEdit m_Formula, m_Mass, m_Assignment;
    CUserListBox m_List;
    std::vector<ControlRow> ControlTable() override;
};

class Cwm_MASSMSDATDlg : public Cwm_MASSMSDATBaseDlg {
public:
    Cwm_MASSMSDATDlg(const char* name, plat::Window* parent);
    // Lists the fragment formulas (the first selected) and sets the English texts; answers 1.
    int InitDialogData() override;

private:
    ListEditorSetup FragmentListSetup();
    // The formula check before an add: false (after its message, the mass field as it was)
    // refuses it; otherwise the formula field shows the formula as stored (without blanks)
    // and the mass field its mass with six decimals.
    bool CheckFormula();
    Record TypedRecord() const;
    void OnListDblClk();
    void OnClearFields();
    ListEditor m_Records;
};

// Opens the tool modally over the parent; answers the modal result, or -1 after "Cannot create
// dialog box" when the dialog cannot be created.
int RunMsDataDialog(plat::Window* parent);
