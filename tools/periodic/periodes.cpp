#include "tools/periodic/periodes.h"

#include "tools/run_functions.h"

Cwm_PeriodesystemetBaseDlg::Cwm_PeriodesystemetBaseDlg(const char* name, plat::Window* parent)
    : GeneratedDlg(name, parent) {}

std::vector<ControlRow> Cwm_PeriodesystemetBaseDlg::ControlTable() { return {}; }

void Cwm_PeriodesystemetBaseDlg::OnElementButton(int) {}

void Cwm_PeriodesystemetBaseDlg::OnGraphics() {}

Cwm_PeriodesystemetDlg::Cwm_PeriodesystemetDlg(const char* name, plat::Window* parent)
    : Cwm_PeriodesystemetBaseDlg(name, parent) {}

int Cwm_PeriodesystemetDlg::InitDialogData() { return 1; }

void Cwm_PeriodesystemetDlg::FillPropertyCells() {}

int RunPeriodicTableDialog(plat::Window* parent) {
    return RunModalDialog<Cwm_PeriodesystemetDlg>("PERIODESYSTEMET", parent);
}
