// The chemical database dialog; its controls and logic come with the tool.
#pragma once
#include "framework/generated.h"

class Cwm_KjemikaliedatabaseBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;
};

class Cwm_KjemikaliedatabaseDlg : public Cwm_KjemikaliedatabaseBaseDlg {
public:
    Cwm_KjemikaliedatabaseDlg(const char* name, plat::Window* parent) : Cwm_KjemikaliedatabaseBaseDlg(name, parent) {}
};
