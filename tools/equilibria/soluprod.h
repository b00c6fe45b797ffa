// The Solubility product dialog; its controls and logic come with the tool.
#pragma once
#include "framework/generated.h"

class Cwm_SOLUPRODBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;
};

class Cwm_SOLUPRODDlg : public Cwm_SOLUPRODBaseDlg {
public:
    Cwm_SOLUPRODDlg(const char* name, plat::Window* parent) : Cwm_SOLUPRODBaseDlg(name, parent) {}
};
