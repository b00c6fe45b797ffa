// The element properties window "EGENSKAPER": one modeless window, owned by the periodic table,
// that shows the data of the element SelectedElementZ and, below them, one of five lists chosen
// by ElementListMode (stable isotopes, history, susceptibility, unstable isotopes, decay).
#pragma once
#include "framework/generated.h"

namespace plat {
class Window;
}

class Cwm_EgenskaperDlg;

// The one properties window, or null when none exists.
extern Cwm_EgenskaperDlg* ElementPropertiesWindow;

// Shows, focuses and refreshes the window for SelectedElementZ, creating it over `parent` (the
// periodic table, its owner) when none exists. Answers the window; null, after "Cannot create
// dialog box EGENSKAPER", when it cannot be created.
Cwm_EgenskaperDlg* ShowElementPropertiesDialog(plat::Window* parent);

class Cwm_EgenskaperBaseDlg : public GeneratedDlg<CSimModelessDlg> {
public:
    using GeneratedDlg::GeneratedDlg;
    ~Cwm_EgenskaperBaseDlg() override;
    // Creates the window from the template over its owner; false when it cannot.
    bool Create(const char* templateName, plat::Window* parent);

protected:
    CUserButton m_ModeRadios[5];
    CUserListBox m_List;
    std::vector<ControlRow> ControlTable() override;
};

class Cwm_EgenskaperDlg : public Cwm_EgenskaperBaseDlg {
public:
    Cwm_EgenskaperDlg();
    // The window fills itself in ShowElementProperties; answers 1.
    int InitDialogData() override;
    // Refills the window: texts for the language, the mode radio, the fields of
    // SelectedElementZ and the list of ElementListMode.
    void ShowElementProperties();

    void OnStableIsotopes();
    void OnHistory();
    void OnSusceptibility();
    void OnUnstableIsotopes();
    void OnDecay();
    // The legend of the signs in the unstable-isotope and decay lists.
    void OnHelp();
    // Names the fields, the headings and the list for screen readers (the list's columns told as
    // its description).
    void NameControls(bool english);
};
