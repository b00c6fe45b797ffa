// The editor of the molecular calculator's named formulas (name and formula per record).
#pragma once
#include "framework/generated.h"

class Cwm_MOLCLC2BaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;

protected:
    std::vector<ControlRow> ControlTable() override;
};

class Cwm_MOLCLC2Dlg : public Cwm_MOLCLC2BaseDlg {
public:
    Cwm_MOLCLC2Dlg(const char* name, plat::Window* parent);
    int InitDialogData() override;
};

// Opens the editor modally over parent; answers the modal result, or -1 after "Cannot create
// dialog box" when it cannot be created.
int RunNameFormulaListDialog(plat::Window* parent);
