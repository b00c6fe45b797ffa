// The Electrochemistry tool: two half reactions, picked from the lists of redox.dat or typed,
// joined into a balanced cell reaction with its potential; either half reaction reversed on
// demand or on selection; and the relations dG = -nFE and -dG = RT ln K solved for the field
// left empty. Opened by RunElectrochemistryDialog below; its button opens the
// redox data editor (RunRedoxDataDialog), after which both lists are read again.
#pragma once
#include "framework/generated.h"

#include <vector>

class Cwm_REDOKSBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    Cwm_REDOKSBaseDlg(const char* name, plat::Window* parent);

protected:
    CUserListBox m_List1, m_List2;
    CUserButton m_TurnBySelection1, m_TurnBySelection2, m_RemoveMultiple, m_WaterOption;
    CUserEdit m_Half1, m_Half2, m_Potential1, m_Potential2, m_CellReaction, m_CellPotential;
    CUserEdit m_MinusN, m_RelationPotential, m_FreeEnergy, m_Temperature, m_MinusFreeEnergy, m_LnK, m_K;
    std::vector<ControlRow> ControlTable() override;
    // Opens the redox data editor over this dialog.
    void OnElectrochemicalData();
};

class Cwm_REDOKSDlg : public Cwm_REDOKSBaseDlg {
public:
    Cwm_REDOKSDlg(const char* name, plat::Window* parent);
    // Clears DataListChangedFlag, lists the half reactions in both lists (the first selected,
    // the fields left empty), sets the English texts and the check boxes of HalfCellTurnFlags
    // and RedoxBalanceOptions and T = 298.15; answers 1.
    int InitDialogData() override;
    // Reads both lists again when the redox data (or another list) changed meanwhile.
    void OnActivate(bool active) override;

    // Joins and balances the two half reactions into the cell reaction with its potential.
    void CombineHalfCells();

private:
    struct HalfCellControls {
        CUserListBox& list;
        CUserButton& turnBySelection;
        CUserEdit& reaction;
        CUserEdit& potential;
    };
    HalfCellControls HalfCell(int which);
    void LoadLists();
    // The selected entry's half reaction and potential, reversed when its box is ticked.
    void ShowSelectedHalfCell(int which);
    void ReverseHalfReaction(int which);
    void OnTurnBySelection(int bit);
    void OnBalanceOption(int bit);
    void SolveFreeEnergyFromPotential();
    void SolveFreeEnergyFromLnK();
    void OnExample(int index);
    void OnEraseText();
};

// Opens the tool modally over the parent; answers the modal result, or -1 after "Cannot create
// dialog box" when the dialog cannot be created.
int RunElectrochemistryDialog(plat::Window* parent);
