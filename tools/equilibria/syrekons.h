// The acid constant editor "SYREKONST": the weak acids and bases of acconst.dat (formula, two
// names, conjugate ion, H3O+ or OH-, K and its temperature) listed by formula and added,
// replaced and deleted through the list editor, with the K/pK conversion and the dissociation
// check before a store. Opened by RunAcidConstantsDialog below from the Weak
// acid/base tool.
#pragma once
#include "framework/generated.h"
#include "framework/list_editor.h"

#include "tools/equilibria/equilibrium_texts.h"

#include <vector>

class Cwm_SYREKONSTBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;

protected:
    CUserEdit m_Formula, m_EnglishName, m_NorwegianName, m_WaterIon, m_Conjugate;
    CUserEdit m_Constant, m_PK, m_Temperature;
    CUserListBox m_List;
    std::vector<ControlRow> ControlTable() override;
};

class Cwm_SYREKONSTDlg : public Cwm_SYREKONSTBaseDlg {
public:
    Cwm_SYREKONSTDlg(const char* name, plat::Window* parent);
    // Lists the formulas (the first selected) and sets the English texts; answers 1.
    int InitDialogData() override;

private:
    ListEditorSetup AcidConstantListSetup();
    // The checks before an add: the ion swap, the dissociation equation, the number fields,
    // then K filled in from pK. False (after their messages) refuses the add.
    bool CheckRecordFields();
    // The K/pK conversion: pK from K, or K from pK when K is empty. False (after the number
    // message) when the text converted is no number or K is not above 0.
    bool ConvertConstant();
    void OnListDblClk();
    void OnEraseText();
    ListEditor m_Records;
};

// The editor of the weak acids and bases (acconst.dat), opened from the Weak acid/base dialog.
int RunAcidConstantsDialog(plat::Window* parent);
