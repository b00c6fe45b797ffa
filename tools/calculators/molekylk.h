// The molecular calculator: a formula's mass, or the mass or amount an amount prefix asks for,
// with its composition table; named formulas picked from a list file and edited in the
// named-formula editor.
#pragma once
#include "framework/generated.h"

#include <string>

class Cwm_MolekylkalkulatorBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    Cwm_MolekylkalkulatorBaseDlg(const char* name, plat::Window* parent);

protected:
    CUserEdit m_Formula, m_Result, m_Table;
    CUserListBox m_Names;
    std::vector<ControlRow> ControlTable() override;
    // Opens the editor of the named-formula list over this dialog.
    void OnNamesAndFormulas();
};

class Cwm_MolekylkalkulatorDlg : public Cwm_MolekylkalkulatorBaseDlg {
public:
    Cwm_MolekylkalkulatorDlg(const char* name, plat::Window* parent);
    // Loads the names and, for English, the English texts; answers 1.
    int InitDialogData() override;
    // Calculate: the result or the formula message, and the composition table.
    void CalculateMolecularFormula();
    // Every activation and deactivation: the names again when a list file was rewritten.
    void OnActivate(bool active) override;

private:
    void LoadNames();
    void OnExample(int index);
    void OnNameSelChange();
    void OnNameDblClk();
};

// Opens the tool modally over the parent; answers the modal result, or -1 after "Cannot create
// dialog box" when the dialog cannot be created.
int RunMolecularCalculatorDialog(plat::Window* parent);
