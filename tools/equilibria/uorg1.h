// Qualitative inorganic analysis: "UORG1", a notes page with choices of anion and cation
// groups, and "UORG2", the solubility table window it opens beside itself with the Solubility
// chart's pictures. The choices and the table window do nothing yet beyond showing themselves.
// Nothing in the program opens UORG1 but RunInorganicAnalysisDialog.
#pragma once
#include "framework/generated.h"

#include <vector>

namespace plat {
class Window;
}

class Cwm_UORG1BaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    Cwm_UORG1BaseDlg(const char* name, plat::Window* parent);
    // "Oppløselighetstabell": the solubility table window beside this dialog.
    void OnSolubilityTable();

protected:
    CUserEdit m_Notes;
    std::vector<ControlRow> ControlTable() override;
};

// The choices, "Lagre" and the notes field have no work yet: a radio button changes only its
// own check mark, and nothing else reacts.
class Cwm_UORG1Dlg : public Cwm_UORG1BaseDlg {
public:
    using Cwm_UORG1BaseDlg::Cwm_UORG1BaseDlg;
    // Names the anion radios (their charges and subscripts are labels of their own) and the
    // notes for screen readers; answers 1.
    int InitDialogData() override;
};

class Cwm_UORG1TeClicked100BaseDlg : public GeneratedDlg<CSimModelessDlg> {
protected:
    CUserEdit m_CellText;
    std::vector<ControlRow> ControlTable() override;
};

// The solubility table window. A press on the chart has only the default handling: unlike the
// Solubility chart, it shows no texts.
class Cwm_UORG1TeClicked100Dlg : public Cwm_UORG1TeClicked100BaseDlg {
public:
    // Names the cell's text for screen readers; answers 1.
    int InitDialogData() override;
};

// The one solubility table window, null when none is open.
extern Cwm_UORG1TeClicked100Dlg* SolubilityTableWindow;

// Shows the solubility table window and brings it to the front, creating it over `parent` when
// there is none. Answers the window; null, after "Cannot create dialog box UORG2", when it
// cannot be created.
Cwm_UORG1TeClicked100Dlg* ShowSolubilityTableWindow(plat::Window* parent);

// Runs UORG1 modally; answers the modal result, -1 after "Cannot create dialog box UORG1" when
// it cannot be created.
int RunInorganicAnalysisDialog(plat::Window* parent);
