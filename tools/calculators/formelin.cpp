#include "tools/calculators/formelin.h"

#include "tools/calculators/formelin_ids.h"
#include "tools/calculators/molcalc.h"
#include "tools/calculators/shared.h"
#include "tools/database/shared.h"

#include "core/formula/formula.h"
#include "platform/services/services.h"

Cwm_FORMELINFODlg* FormulaInfoWindow = nullptr;

namespace Id = FormelinfoId;

std::vector<ControlRow> Cwm_FORMELINFOBaseDlg::ControlTable() {
    return {
        Style({Id::ResultLabel, Id::Header}, GreyField()),
        Bind(m_Result, Id::Result, WhiteInputField()),
        Bind(m_Table, Id::Table, Look().withFont(FixedPitchTable())),
    };
}

void Cwm_FORMELINFODlg::ShowFormulaInfo() {
    const plat::WaitCursor wait;
    FormulaInfoActive = 1;
    m_Result.setText("");
    m_Table.setText("");
    std::string result, table;
    // The current formula as it stands, blanks and all; no earlier message shows for it.
    FormulaMessageBuffer.clear();
    FormulaTexts(CurrentChemicalFormula, result, table);
    m_Result.setText(result);
    m_Table.setText(table);
}

void Cwm_FORMELINFODlg::OnActivate(bool active) {
    // Hiding the window while it is destroyed deactivates it once more; that must not mark
    // the window as open again.
    if (!m_destroying) ShowFormulaInfo();
    Cwm_FORMELINFOBaseDlg::OnActivate(active);
}

void Cwm_FORMELINFODlg::OnDestroy() {
    m_destroying = true;
    FormulaInfoActive = 0;
    Cwm_FORMELINFOBaseDlg::OnDestroy();
}

Cwm_FORMELINFODlg* ShowFormulaInfoDialog(plat::Window* parent) {
    return ShowModelessDialog(FormulaInfoWindow, "FORMELINFO", parent);
}
