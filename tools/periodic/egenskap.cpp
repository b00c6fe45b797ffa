#include "tools/periodic/egenskap.h"

#include "settings/settings.h"
#include "tools/periodic/shared.h"

Cwm_EgenskaperDlg* ElementPropertiesWindow = nullptr;

Cwm_EgenskaperBaseDlg::~Cwm_EgenskaperBaseDlg() {
    if (ElementPropertiesWindow == this) ElementPropertiesWindow = nullptr;
}

bool Cwm_EgenskaperBaseDlg::Create(const char* templateName, plat::Window* parent) {
    return CSimModelessDlg::Create(templateName, parent);
}

std::vector<ControlRow> Cwm_EgenskaperBaseDlg::ControlTable() { return {}; }

Cwm_EgenskaperDlg::Cwm_EgenskaperDlg() {}

int Cwm_EgenskaperDlg::InitDialogData() { return 1; }

void Cwm_EgenskaperDlg::ShowElementProperties() {}
void Cwm_EgenskaperDlg::OnStableIsotopes() {}
void Cwm_EgenskaperDlg::OnHistory() {}
void Cwm_EgenskaperDlg::OnSusceptibility() {}
void Cwm_EgenskaperDlg::OnUnstableIsotopes() {}
void Cwm_EgenskaperDlg::OnDecay() {}
void Cwm_EgenskaperDlg::OnHelp() {}

Cwm_EgenskaperDlg* ShowElementPropertiesDialog(plat::Window* parent) {
    Cwm_EgenskaperDlg* window = ShowModelessDialog(ElementPropertiesWindow, "EGENSKAPER", parent);
    if (window) window->ShowElementProperties();
    return window;
}
