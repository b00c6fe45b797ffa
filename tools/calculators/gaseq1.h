// The Gas equations dialog: four equations, each solved for its one empty field.
#pragma once
#include "framework/generated.h"

class Cwm_GASEQ1BaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;
};

class Cwm_GASEQ1Dlg : public Cwm_GASEQ1BaseDlg {
public:
    Cwm_GASEQ1Dlg(const char* name, plat::Window* parent) : Cwm_GASEQ1BaseDlg(name, parent) {}
};
