#include "tools/calculators/molekylk.h"

#include "tools/calculators/molclc2.h"
#include "tools/run_functions.h"

Cwm_MolekylkalkulatorBaseDlg::Cwm_MolekylkalkulatorBaseDlg(const char* name, plat::Window* parent)
    : GeneratedDlg(name, parent) {
    on(10312, plat::Notify::Clicked, [this] { OnNamesAndFormulas(); });
}

std::vector<ControlRow> Cwm_MolekylkalkulatorBaseDlg::ControlTable() { return {}; }

void Cwm_MolekylkalkulatorBaseDlg::OnNamesAndFormulas() { RunNameFormulaListDialog(this); }

Cwm_MolekylkalkulatorDlg::Cwm_MolekylkalkulatorDlg(const char* name, plat::Window* parent)
    : Cwm_MolekylkalkulatorBaseDlg(name, parent) {}

int Cwm_MolekylkalkulatorDlg::InitDialogData() { return 1; }

int RunMolecularCalculatorDialog(plat::Window* parent) {
    return RunModalDialog<Cwm_MolekylkalkulatorDlg>("MOLEKYLKALKULATOR", parent);
}
