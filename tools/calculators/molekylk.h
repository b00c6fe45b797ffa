// The molecular calculator: a formula's mass, or the mass or amount an amount prefix asks for,
// with its composition table; named formulas picked from a list file.
#pragma once
#include "framework/generated.h"

class Cwm_MolekylkalkulatorBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;
    Cwm_MolekylkalkulatorBaseDlg(const char* name, plat::Window* parent);

protected:
    std::vector<ControlRow> ControlTable() override;
    // Opens the editor of the named-formula list over this dialog.
    void OnNamesAndFormulas();
};

class Cwm_MolekylkalkulatorDlg : public Cwm_MolekylkalkulatorBaseDlg {
public:
    Cwm_MolekylkalkulatorDlg(const char* name, plat::Window* parent);
    int InitDialogData() override;
};
