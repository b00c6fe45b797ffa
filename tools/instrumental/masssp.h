// The Spectroscopy dialog "MASSSP": observed MS masses, IR wave numbers and H[1] and C[13]
// shifts assigned against the reference lists (AssignSpectralData) into a fixed-pitch report;
// the MS mode, the hit threshold and the LPTV values kept in SpectroscopySettings; named
// experiments saved in spectral.dat through the list editor; and the buttons that open the
// editors of the four reference lists. Opened by RunSpectroscopyDialog below.
#pragma once
#include "framework/generated.h"
#include "framework/list_editor.h"

#include <string>
#include <vector>

class Cwm_MASSSPBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    // Binds the MS, IR, H1 and C13 buttons to the reference list editors.
    Cwm_MASSSPBaseDlg(const char* name, plat::Window* parent);

protected:
    CUserEdit m_MsMasses, m_Tolerance, m_Formula, m_IrNumbers, m_H1Shifts, m_C13Shifts;
    CUserEdit m_IrLptv, m_H1Lptv, m_C13Lptv, m_Report, m_Name;
    CUserButton m_Iterate, m_ShowIsotopeFormula;
    CUserButton m_Hit100, m_Hit75, m_Hit50, m_Hit25, m_HitAny;
    CUserListBox m_List;
    std::vector<ControlRow> ControlTable() override;

private:
    // Opens an editor; the shift list editor learns its list from SpectroscopyEditorMode.
    void OnEditList(int editorMode, int (*runEditor)(plat::Window*));
};

class Cwm_MASSSPDlg : public Cwm_MASSSPBaseDlg {
public:
    Cwm_MASSSPDlg(const char* name, plat::Window* parent);
    // Lists the experiments (the first selected), sets the English texts and shows the
    // settings in their controls; calculates nothing. Answers 1.
    int InitDialogData() override;

private:
    ListEditorSetup ExperimentListSetup();
    // The experiment typed in the fields as the record to store.
    Record TypedExperimentRecord() const;
    // The report of the typed data, with the tolerance and the formula as their fields hold
    // them and the LPTV values as the settings hold them.
    void CalculateSpectralAssignment();
    void OnIterate();
    void OnShowIsotopeFormula();
    void OnHitThreshold(int percentage);
    // Leaving an LPTV field: its leading integer when above 0, else 1, kept and shown.
    void OnLptvKillFocus(CUserEdit& field, int& value);
    // Leaving the tolerance field: its leading integer, 0 for a negative one, kept and shown.
    void OnToleranceKillFocus();
    void OnFormulaKillFocus();
    void OnRemoveData();
    // Loads the selected experiment into the fields, then calculates.
    void OnListDblClk();
    ListEditor m_Experiments;
};

// Opens the tool modally over the parent; answers the modal result, or -1 after "Cannot create
// dialog box" when the dialog cannot be created.
int RunSpectroscopyDialog(plat::Window* parent);
