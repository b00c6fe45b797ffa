// The Thermochemistry dialog; its controls and logic come with the tool.
#pragma once
#include "framework/generated.h"

class Cwm_TERMODYNAMIKKBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;
};

class Cwm_TERMODYNAMIKKDlg : public Cwm_TERMODYNAMIKKBaseDlg {
public:
    Cwm_TERMODYNAMIKKDlg(const char* name, plat::Window* parent) : Cwm_TERMODYNAMIKKBaseDlg(name, parent) {}
};
