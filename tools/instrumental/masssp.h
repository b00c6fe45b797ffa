// The Spectroscopy dialog; its controls and logic come with the tool.
#pragma once
#include "framework/generated.h"

class Cwm_MASSSPBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;
};

class Cwm_MASSSPDlg : public Cwm_MASSSPBaseDlg {
public:
    Cwm_MASSSPDlg(const char* name, plat::Window* parent) : Cwm_MASSSPBaseDlg(name, parent) {}
};
