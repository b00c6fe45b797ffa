#include "tools/periodic/persysgr.h"

std::vector<ControlRow> Cwm_PERSYSGRAFBaseDlg::ControlTable() { return {}; }

Cwm_PERSYSGRAFDlg::Cwm_PERSYSGRAFDlg(const char* name, plat::Window* parent) : Cwm_PERSYSGRAFBaseDlg(name, parent) {}

int Cwm_PERSYSGRAFDlg::InitDialogData() { return 1; }

void Cwm_PERSYSGRAFDlg::RefreshPlot() {}

void Cwm_PERSYSGRAFDlg::OnMainGroupsOnly() {}

void Cwm_PERSYSGRAFDlg::OnPaint(plat::DrawContext& dc) { Cwm_PERSYSGRAFBaseDlg::OnPaint(dc); }

int RunPeriodicGraphicsDialog(plat::Window* parent) {
    return RunModalDialog<Cwm_PERSYSGRAFDlg>("PERSYSGRAF", parent);
}
