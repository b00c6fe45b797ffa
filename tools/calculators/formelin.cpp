#include "tools/calculators/formelin.h"

#include "tools/calculators/balance_calc.h"
#include "tools/calculators/shared.h"
#include "tools/database/shared.h"

#include "platform/services.h"

Cwm_FORMELINFODlg* FormulaInfoWindow = nullptr;

std::vector<ControlRow> Cwm_FORMELINFOBaseDlg::ControlTable() {
    Look tableLook;
    tableLook = tableLook.withFont(FixedPitchTable());
    return {
        Bind(m_ResultLabel, 10082, GreyField()),
        Bind(m_Header, 101, GreyField()),
        Bind(m_Result, 10001, WhiteInputField()),
        Bind(m_Table, 10156, tableLook),
    };
}

void Cwm_FORMELINFODlg::ShowFormulaInfo() {
    plat::setCursor(plat::CursorShape::Wait);
    FormulaInfoActive = 1;
    m_Result.setText("");
    m_Table.setText("");
    std::string result, table;
    ComputeFormulaInfo(CurrentChemicalFormula, result, table);
    m_Result.setText(result);
    m_Table.setText(table);
    plat::setCursor(plat::CursorShape::Arrow);
}

void Cwm_FORMELINFODlg::onActivate(bool active) {
    ShowFormulaInfo();
    Cwm_FORMELINFOBaseDlg::onActivate(active);
}

void Cwm_FORMELINFODlg::onDestroy() {
    FormulaInfoActive = 0;
    Cwm_FORMELINFOBaseDlg::onDestroy();
}

Cwm_FORMELINFODlg* ShowFormulaInfoDialog(plat::Window* parent) {
    return ShowModelessDialog(FormulaInfoWindow, "FORMELINFO", parent);
}
