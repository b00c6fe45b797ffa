// The Weak acid/base tool "SYREBASE": a weak acid or base from acconst.dat (or typed), its
// dissociation with water and K, some of the concentrations and the pH; Calculate checks the
// fields, solves the equilibrium and shows the concentrations, K, pK and pH. Opened by
// RunWeakAcidBaseDialog below; its button "Syre/base-data" opens the acid
// constant editor.
#pragma once
#include "framework/generated.h"

#include <vector>

class Cwm_SYREBASEBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;

protected:
    CUserComboBox m_Formula;
    CUserEdit m_EnglishName, m_NorwegianName, m_Temperature, m_Component;
    CUserEdit m_Conjugate, m_WaterIon;
    CUserEdit m_Constant, m_ConjugateConcentration, m_IonConcentration, m_AcidConcentration, m_PH;
    CUserEdit m_CommonConjugate, m_CommonIon;
    CUserEdit m_SpeciesConjugate, m_SpeciesIon, m_SpeciesFormula;
    CUserEdit m_ResultConstant, m_ResultConjugate, m_ResultIon, m_ResultAcid, m_ResultPH, m_ResultPK;
    std::vector<ControlRow> ControlTable() override;
};

class Cwm_SYREBASEDlg : public Cwm_SYREBASEBaseDlg {
public:
    Cwm_SYREBASEDlg(const char* name, plat::Window* parent);
    // The English texts; the fields start empty. Answers 1.
    int InitDialogData() override;

private:
    // The formula list again from acconst.dat, the typed text kept.
    void OnFormulaDropDown();
    // The chosen record into the fields, then its equilibrium at an initial concentration of 1.
    void OnFormulaSelChange();
    void OnCalculate();
    // Example 1-6 into the fields, without calculating.
    void OnExample(int number);
    void OnEraseText();
    void EmptyResults();
};

// Opens the tool modally over the parent; answers the modal result, or -1 after "Cannot create
// dialog box" when the dialog cannot be created.
int RunWeakAcidBaseDialog(plat::Window* parent);
