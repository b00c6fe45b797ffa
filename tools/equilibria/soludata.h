// The salt list editor "SOLUDATA": the sparingly soluble salts of solprod.dat (formula, two
// names, cation, anion, non-dissociated component, Ksp and its temperature) listed by formula
// and added, replaced and deleted through the list editor. A salt is stored only when its
// dissociation balances exactly as typed and Ksp is a number above 0. Opened by
// RunSolubilityDataDialog below from the Solubility product tool.
#pragma once
#include "framework/generated.h"
#include "framework/list_editor.h"

#include "tools/equilibria/equilibrium_texts.h"

#include <vector>

class Cwm_SOLUPROClicked100BaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;

protected:
    CUserEdit m_Formula, m_EnglishName, m_NorwegianName, m_Cation, m_Anion, m_Component;
    CUserEdit m_Ksp, m_Temperature;
    CUserListBox m_List;
    std::vector<ControlRow> ControlTable() override;
};

class Cwm_SOLUPROClicked100Dlg : public Cwm_SOLUPROClicked100BaseDlg {
public:
    Cwm_SOLUPROClicked100Dlg(const char* name, plat::Window* parent);
    // Lists the formulas (the first selected) and sets the English texts; answers 1.
    int InitDialogData() override;

private:
    ListEditorSetup SolubilityListSetup();
    // The checks before an add: the dissociation as typed, then Ksp and the temperature. Both
    // run and show their messages; false refuses the add. Accepted numbers are put back
    // without their blanks, as they are stored.
    bool CheckRecordFields();
    void OnEraseText();
    ListEditor m_Records;
};

// The editor of the sparingly soluble salts (solprod.dat), opened from the Solubility product
// dialog.
int RunSolubilityDataDialog(plat::Window* parent);
