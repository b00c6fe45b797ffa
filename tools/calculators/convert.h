// The Unit conversions dialog: seven groups of fields, each converted from its focused field.
#pragma once
#include "framework/generated.h"

class Cwm_CONVERTBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;
};

class Cwm_CONVERTDlg : public Cwm_CONVERTBaseDlg {
public:
    Cwm_CONVERTDlg(const char* name, plat::Window* parent) : Cwm_CONVERTBaseDlg(name, parent) {}
};
