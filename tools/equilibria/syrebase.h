// The Weak acid/base dialog; its controls and logic come with the tool.
#pragma once
#include "framework/generated.h"

class Cwm_SYREBASEBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;
};

class Cwm_SYREBASEDlg : public Cwm_SYREBASEBaseDlg {
public:
    Cwm_SYREBASEDlg(const char* name, plat::Window* parent) : Cwm_SYREBASEBaseDlg(name, parent) {}
};
