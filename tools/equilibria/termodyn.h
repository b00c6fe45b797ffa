// The Thermochemistry tool: balances a thermochemical equation typed with phase marks, shows
// it with its heat term, a table of the species with the chosen quantity and the reaction
// enthalpy and entropy, and keeps the list of saved equations in thermequ.dat. Opened by
// RunThermochemistryDialog below; its button opens the thermodynamic data
// editor (RunThermoDataDialog).
#pragma once
#include "framework/generated.h"
#include "framework/list_editor.h"

#include <vector>

class Cwm_TERMODYNAMIKKBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    Cwm_TERMODYNAMIKKBaseDlg(const char* name, plat::Window* parent);

protected:
    CUserEdit m_Equation, m_Balanced, m_Table, m_Enthalpy, m_Entropy;
    CUserComboBox m_Quantity;
    CUserListBox m_List;
    std::vector<ControlRow> ControlTable() override;
    // Opens the thermodynamic data editor over this dialog.
    void OnThermoData();
};

class Cwm_TERMODYNAMIKKDlg : public Cwm_TERMODYNAMIKKBaseDlg {
public:
    Cwm_TERMODYNAMIKKDlg(const char* name, plat::Window* parent);
    // Loads the saved equations (the first one selected), sets the English texts when the
    // language is English and fills the quantity list with ThermoQuantityIndex chosen; answers 1.
    int InitDialogData() override;
    // A quantity chosen while an equation is typed is calculated here, once.
    void OnSetCursor() override;

    // Balances the typed equation into the balanced-equation field, the table and the values.
    void CalculateThermochemistry();

private:
    void OnSelChangeEquationList();
    void OnSelChangeQuantity();
    // The saved equations: one per line, the input field's text the entry (Before, After,
    // Replace, Delete); every rewrite sets DataListChangedFlag.
    ListEditor m_Equations;
    bool ThermoRecalcPending = false;  // a quantity was chosen: recalculate at the next cursor
};

// Opens the tool modally over the parent; answers the modal result, or -1 after "Cannot create
// dialog box" when the dialog cannot be created.
int RunThermochemistryDialog(plat::Window* parent);
