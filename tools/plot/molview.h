// The 3-D molecule viewer; its controls and logic come with the tool.
#pragma once
#include "framework/generated.h"

class Cwm_MOLVIEWBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;
};

class Cwm_MOLVIEWDlg : public Cwm_MOLVIEWBaseDlg {
public:
    Cwm_MOLVIEWDlg(const char* name, plat::Window* parent) : Cwm_MOLVIEWBaseDlg(name, parent) {}
};
