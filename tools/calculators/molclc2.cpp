#include "tools/calculators/molclc2.h"

std::vector<ControlRow> Cwm_MOLCLC2BaseDlg::ControlTable() { return {}; }

Cwm_MOLCLC2Dlg::Cwm_MOLCLC2Dlg(const char* name, plat::Window* parent) : Cwm_MOLCLC2BaseDlg(name, parent) {}

int Cwm_MOLCLC2Dlg::InitDialogData() { return 1; }

int RunNameFormulaListDialog(plat::Window* parent) { return RunModalDialog<Cwm_MOLCLC2Dlg>("MOLCLC2", parent); }
