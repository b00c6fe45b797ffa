// The Electrochemistry dialog; its controls and logic come with the tool.
#pragma once
#include "framework/generated.h"

class Cwm_REDOKSBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;
};

class Cwm_REDOKSDlg : public Cwm_REDOKSBaseDlg {
public:
    Cwm_REDOKSDlg(const char* name, plat::Window* parent) : Cwm_REDOKSBaseDlg(name, parent) {}
};
