// The Calculator dialog: a keypad that edits an expression at the caret, a list of named
// constants, and a Calculate button that shows the value and, for an expression in x, a table
// of x and f(x) with the integral over the table's range.
#pragma once
#include "framework/generated.h"
#include "tools/calculators/calculat_engine.h"

#include <optional>

class Cwm_CALCULATORBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;

protected:
    CUserStatic m_SecondLabel, m_Upper, m_Lower, m_Integral;
    CUserEdit m_Table, m_Result, m_Expression;
    CUserButton m_StopValue;
    CUserListBox m_Constants;

    std::vector<ControlRow> ControlTable() override;
};

class Cwm_CALCULATORDlg : public Cwm_CALCULATORBaseDlg {
public:
    Cwm_CALCULATORDlg(const char* name, plat::Window* parent);
    // Loads the constants, fills the X fields, sets the English texts and the angle and stop
    // modes; answers 1.
    int InitDialogData() override;

private:
    // A key, or none: a selected constant waiting, else an evaluation.
    void CalculatorOnKey(std::optional<CalculatorKey> key);
    void CalculatorOnCalculate();
    void OnClear();
    void OnDelete();
    void OnRadians();
    void OnDegrees();
    void OnStopValueToggle();
    void OnPointCountKillFocus();
    void OnConstantSelChange();
    void OnHiddenComboSelChange() {}

    bool ExpressionIsBlank() const;
    void EmptyResults();
    void ShowSecondLabel();
};

// Opens the tool modally over the parent; answers the modal result, or -1 after "Cannot create
// dialog box" when the dialog cannot be created.
int RunCalculatorDialog(plat::Window* parent);
