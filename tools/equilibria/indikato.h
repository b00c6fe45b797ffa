// The Indicators dialog; its controls and logic come with the tool.
#pragma once
#include "framework/generated.h"

class Cwm_INDIKATORERBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;
};

class Cwm_INDIKATORERDlg : public Cwm_INDIKATORERBaseDlg {
public:
    Cwm_INDIKATORERDlg(const char* name, plat::Window* parent) : Cwm_INDIKATORERBaseDlg(name, parent) {}
};
