// The Balance tool: balances a typed or saved equation and keeps the list of saved equations
// in dats\datfiles\atomdata\balequ.dat. Opened by RunBalanceDialog below.
#pragma once
#include "framework/generated.h"
#include "framework/list_editor.h"

#include <vector>

// Where the saved equations are kept, one per line in list order.
constexpr const char* BalanceEquationFile = "dats\\datfiles\\atomdata\\balequ.dat";

class Cwm_BalansereBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;

protected:
    CUserEdit m_Balanced, m_Equation, m_Table;
    CUserListBox m_List;
    std::vector<ControlRow> ControlTable() override;
};

class Cwm_BalansereDlg : public Cwm_BalansereBaseDlg {
public:
    Cwm_BalansereDlg(const char* name, plat::Window* parent);
    // Loads the saved equations (the first one selected) and sets the English texts when the
    // language is English; answers 1.
    int InitDialogData() override;

    // Balances the input field into the balanced-equation field and the table.
    void BalanceOnCalculate();

private:
    void OnExample(int number);
    void OnListSelChange();
    void OnListDblClk();
    // The saved equations: one per line, the input field's text the entry (Before, After,
    // Replace, Delete); every rewrite sets DataListChangedFlag.
    ListEditor m_Equations;
};

// Opens the tool modally over the parent; answers the modal result, or -1 after "Cannot create
// dialog box" when the dialog cannot be created.
int RunBalanceDialog(plat::Window* parent);
