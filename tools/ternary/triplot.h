// The ternary plot dialog; its controls and logic come with the tool.
#pragma once
#include "framework/generated.h"

class Cwm_TRIPLOTBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;
};

class Cwm_TRIPLOTDlg : public Cwm_TRIPLOTBaseDlg {
public:
    Cwm_TRIPLOTDlg(const char* name, plat::Window* parent) : Cwm_TRIPLOTBaseDlg(name, parent) {}
};
