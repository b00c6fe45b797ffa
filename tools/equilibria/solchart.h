// The Solubility chart dialog; its controls and logic come with the tool.
#pragma once
#include "framework/generated.h"

class Cwm_solchartBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;
};

class Cwm_solchartDlg : public Cwm_solchartBaseDlg {
public:
    Cwm_solchartDlg(const char* name, plat::Window* parent) : Cwm_solchartBaseDlg(name, parent) {}
};
