// The Solubility product tool "SOLUPROD": a sparingly soluble salt with its dissociation into
// cation, anion and a non-dissociated component, the solvent mass and one of Ksp, an ion
// concentration, the dissolved amount or mass, or Ksp with a common ion; Calculate gives the
// solubility, the ion concentrations, Ksp and the dissolved amounts and masses
// (CalculateSolubilityProduct). The salts come from solprod.dat, whose editor SOLUDATA the tool
// opens. Opened by RunSolubilityProductDialog below.
#pragma once
#include "framework/generated.h"

#include "tools/equilibria/solubility_tool.h"

#include <string>
#include <vector>

class Cwm_SOLUPRODBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    // Binds button 100 to OnSolubilityData.
    Cwm_SOLUPRODBaseDlg(const char* name, plat::Window* parent);

protected:
    // Opens the salt list's editor over this dialog.
    void OnSolubilityData();

    CUserComboBox m_Formula;
    CUserEdit m_Cation, m_Anion, m_Component;
    CUserEdit m_EnglishName, m_NorwegianName, m_Temperature;
    CUserEdit m_Ksp, m_CationConcentration, m_AnionConcentration, m_CommonCation, m_CommonAnion;
    CUserEdit m_SolventMass, m_SaltAmount, m_SaltMass;
    std::vector<ControlRow> ControlTable() override;
};

class Cwm_SOLUPRODDlg : public Cwm_SOLUPRODBaseDlg {
public:
    Cwm_SOLUPRODDlg(const char* name, plat::Window* parent);
    // The solvent mass 1 kg and the English texts; answers 1.
    int InitDialogData() override;

private:
    // The formula list refilled from solprod.dat, the typed text kept.
    void OnFormulaDropDown();
    // The chosen salt's record into the fields, then Calculate.
    void OnFormulaSelChange();
    void OnCalculate();
    void OnExample(int number);
    void EmptyFields(const std::vector<int>& ids);
    void ShowOutcome(const SolubilityToolOutcome& outcome);
};

// Opens the tool modally over the parent; answers the modal result, or -1 after "Cannot create
// dialog box" when the dialog cannot be created.
int RunSolubilityProductDialog(plat::Window* parent);
