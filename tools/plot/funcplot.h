// The curve fit and function plot dialog; its controls and logic come with the tool.
#pragma once
#include "framework/generated.h"

class Cwm_FUNCPLOTBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;
};

class Cwm_FUNCPLOTDlg : public Cwm_FUNCPLOTBaseDlg {
public:
    Cwm_FUNCPLOTDlg(const char* name, plat::Window* parent) : Cwm_FUNCPLOTBaseDlg(name, parent) {}
};
