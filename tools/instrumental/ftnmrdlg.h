// The FT-NMR dialog; its controls and logic come with the tool.
#pragma once
#include "framework/generated.h"

class Cwm_FTNMRDLGBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;
};

class Cwm_FTNMRDLGDlg : public Cwm_FTNMRDLGBaseDlg {
public:
    Cwm_FTNMRDLGDlg(const char* name, plat::Window* parent) : Cwm_FTNMRDLGBaseDlg(name, parent) {}
};
