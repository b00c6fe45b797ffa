// The dictionary dialog; its controls and logic come with the tool.
#pragma once
#include "framework/generated.h"

class Cwm_ORDLISTEBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;
};

class Cwm_ORDLISTEDlg : public Cwm_ORDLISTEBaseDlg {
public:
    Cwm_ORDLISTEDlg(const char* name, plat::Window* parent) : Cwm_ORDLISTEBaseDlg(name, parent) {}
};
