#include "tools/calculators/balanser.h"

#include "tools/calculators/balance_calc.h"
#include "tools/calculators/balanser_ids.h"
#include "tools/calculators/shared.h"

#include "framework/service.h"
#include "platform/services/services.h"
#include "settings/settings.h"

namespace {

namespace Id = BalansereId;

// Calculate reads this much of the input field; the list editor reads a little less (251), so
// that every saved line fits the 254-byte line buffer of the file's readers.
constexpr std::size_t CalculateInputLimit = 253;

const char* const ExampleEquations[6] = {
    "FeS2+O2>Fe3O4+SO2",
    "2gC3H8+O2>CO2+H2O",
    "C3H8+2mO2>CO2+H2O",
    "5gC3H8+3gO2>CO2+H2O",
    "2gH,C3H8+0.5mO,O2>CO2+H2O",
    "As2S3+NaNO3+Na2CO3>Na3AsO4+Na2SO4+NaNO2+10gC,CO2",
};

const ControlText EnglishControlTexts[] = {
    {Id::Calculate, "Calculate"}, {plat::IdCancel, "Close"}, {Id::UnbalancedLabel, "Unbalanced equation"},
    {Id::BalancedLabel, "Balanced equation"},
    {Id::TableHeader, "Compound                                                                 Mol                              Mass (g)"},
    {Id::ExamplesLabel, "Examples:"}, {Id::ListLabel, "Unbalanced chemical equations"},
    {Id::EditGroup, "Edit list box (add/delete equation)"}, {Id::AddGroup, "Add equation"},
    {Id::Before, "Before"}, {Id::After, "After"}, {Id::Replace, "Replace"}, {Id::Delete, "Delete"}};

}  // namespace

std::vector<ControlRow> Cwm_BalansereBaseDlg::ControlTable() {
    return {
        Bind(m_Balanced, Id::Balanced, GreyField()),
        // An arrow typed or pasted is the equation's own ">".
        Bind(m_Equation, Id::Equation, ComputedInputField(EquationSigns)),
        Bind(m_Table, Id::Table, GreyField().withFont(FixedPitchTable())),
        Style({Id::UnbalancedLabel, Id::BalancedLabel, Id::TableHeader, Id::ExamplesLabel, Id::ListLabel,
               Id::HiddenLabel, Id::AddGroup, Id::EditGroup},
              GreyField()),
        Bind(m_List, Id::List),
    };
}

Cwm_BalansereDlg::Cwm_BalansereDlg(const char* name, plat::Window* parent)
    : Cwm_BalansereBaseDlg(name, parent),
      m_Equations(*this, m_List, EquationListSetup(BalanceEquationFile, Id::Equation, &DataListChangedFlag)) {
    on(Id::Calculate, plat::Notify::Clicked, [this] { BalanceOnCalculate(); });
    for (int i = 0; i < 6; ++i) on(Id::FirstExample + i, plat::Notify::Clicked, [this, i] { OnExample(i); });
    on(Id::List, plat::Notify::SelChange, [this] { OnListSelChange(); });
    on(Id::List, plat::Notify::DoubleClicked, [this] { OnListDblClk(); });
}

int Cwm_BalansereDlg::InitDialogData() {
    m_Equations.LoadList();  // a missing file is an empty list
    if (EnglishTexts()) SetDialogTexts(*this, "VORNAT - BALANCE", EnglishControlTexts);
    SetExampleButtonNames(*this, Id::FirstExample, 6);
    return 1;
}

void Cwm_BalansereDlg::BalanceOnCalculate() {
    const plat::WaitCursor wait;
    m_Table.setText("");
    std::string shown, table;
    BalanceTypedEquation(m_Equation.text(CalculateInputLimit), shown, table);
    m_Balanced.setText(shown);
    m_Table.setText(table);
}

void Cwm_BalansereDlg::OnExample(int number) { m_Equation.setText(ExampleEquations[number]); }

void Cwm_BalansereDlg::OnListSelChange() {
    const int selected = m_List.curSel();
    if (selected >= 0) m_Equation.setText(m_List.getText(selected));
}

void Cwm_BalansereDlg::OnListDblClk() { BalanceOnCalculate(); }

int RunBalanceDialog(plat::Window* parent) {
    return RunModalDialog<Cwm_BalansereDlg>("BALANSERE", parent);
}
