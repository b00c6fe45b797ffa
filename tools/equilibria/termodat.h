// The thermodynamic data editor "TERMODATA": the records of thermody.dat (formula with its
// phase, two names, the enthalpy and Gibbs energy of formation, the entropy and the heat
// capacity) listed by formula and added, replaced and deleted through the list editor, with a
// calorie-to-joule conversion of the typed values. Opened by RunThermoDataDialog
// below from the Thermochemistry tool.
#pragma once
#include "framework/generated.h"
#include "framework/list_editor.h"

#include <array>
#include <vector>

class Cwm_TERMODATABaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;

protected:
    CUserEdit m_Formula, m_EnglishName, m_NorwegianName;
    CUserEdit m_Enthalpy, m_Gibbs, m_Entropy, m_HeatCapacity;
    CUserListBox m_List;
    std::vector<ControlRow> ControlTable() override;
};

class Cwm_TERMODATADlg : public Cwm_TERMODATABaseDlg {
public:
    Cwm_TERMODATADlg(const char* name, plat::Window* parent);
    // Lists the formulas (the first selected), limits the fields to what a record stores and
    // sets the English texts; answers 1.
    int InitDialogData() override;

private:
    ListEditorSetup ThermoDataListSetup();
    // The checks before an add: a phase mark, a formula that parses, numbers in the value
    // fields. False (after their messages) refuses the add; on success the formula field holds
    // the key as stored and the value fields their texts without blanks.
    bool ValidateThermoDataEntry();
    // Cal --> J on each filled value field.
    void ConvertCaloriesToJoules();
    void OnEraseText();
    // The four value fields in record order.
    std::array<CUserEdit*, 4> ValueFields();
    ListEditor m_Records;
};

// The editor of the thermodynamic data (thermody.dat), opened from the Thermochemistry dialog.
int RunThermoDataDialog(plat::Window* parent);
