#include "tools/equilibria/termodyn.h"

#include "tools/calculators/shared.h"
#include "tools/equilibria/termodat.h"
#include "tools/equilibria/termodyn_ids.h"
#include "tools/equilibria/thermochemistry.h"

#include "core/text/stringutil.h"
#include "platform/services/services.h"
#include "settings/settings.h"

namespace {

namespace Id = TermodynamikkId;

// Calculate reads this much of the input field; the list editor reads a little less (251), so
// that every saved line fits the 254-byte line buffer of the file's readers.
constexpr std::size_t CalculateInputLimit = 253;

// The choices of the table's last column, in the order of ThermoQuantityIndex.
constexpr int QuantityCount = 5;
const char* const NorwegianQuantities[QuantityCount] = {"Mol", "Masse(g)", "Delta Gf0 (kJ)", "S0 (J/K)", "Cp0 (J/K)"};
const char* const EnglishQuantities[QuantityCount] = {"Mol", "Mass(g)", "Delta Gf0 (kJ)", "S0 (J/K)", "Cp0 (J/K)"};

// The pictures of the capital delta before the symbols (the code page has no delta), and the
// reaction enthalpy and entropy, whose symbols are that picture and raised labels; the table,
// whose heading above it names only its first column.
const ControlName ControlNames[] = {
    {Id::HeadingDelta, "Delta", "Delta"},  {Id::EnthalpyDelta, "Delta", "Delta"},
    {Id::EntropyDelta, "Delta", "Delta"},  {Id::Enthalpy, "Delta H°", "Delta H°"},
    {Id::Entropy, "Delta S°", "Delta S°"}, {Id::Table, "Forbindelsenes tabell", "Table of the compounds"}};

const ControlText EnglishControlTexts[] = {
    {Id::Calculate, "Calculate"}, {plat::IdCancel, "Close"}, {Id::ThermoData, "Thermochemical data"},
    {Id::UnbalancedLabel, "Unbalanced thermochemical equation"},
    {Id::BalancedLabel, "Balanced thermochemical equation"}, {Id::CompoundHeading, "Compound(state)"},
    {Id::ListLabel, "Unbalanced thermochemical equations"}, {Id::EditGroup, "Edit list box (add/delete equation)"},
    {Id::AddGroup, "Add equation"}, {Id::Before, "Before"}, {Id::After, "After"}, {Id::Replace, "Replace"},
    {Id::Delete, "Delete"}};

}  // namespace

Cwm_TERMODYNAMIKKBaseDlg::Cwm_TERMODYNAMIKKBaseDlg(const char* name, plat::Window* parent)
    : GeneratedDlg(name, parent) {
    on(Id::ThermoData, plat::Notify::Clicked, [this] { OnThermoData(); });
}

std::vector<ControlRow> Cwm_TERMODYNAMIKKBaseDlg::ControlTable() {
    return {
        Bind(m_Equation, Id::Equation, ComputedInputField(EquationSigns)),
        Bind(m_Balanced, Id::Balanced, GreyField()),
        Bind(m_Table, Id::Table, GreyField().withFont(FixedPitchTable())),
        Bind(m_Quantity, Id::Quantity),
        Bind(m_Enthalpy, Id::Enthalpy, GreyField()),
        Bind(m_Entropy, Id::Entropy, GreyField()),
        Bind(m_List, Id::List, WhiteInputField().withFont(FixedPitchTable())),
        Style({Id::HeadingDelta, Id::EnthalpyDelta}, ButtonImage("DELTA", true, DrawStretched)),
        Style({Id::EntropyDelta}, ButtonImage("DELTA", true, DrawCentred)),
        Style(Id::HeadingLabels, GreyField()),
        Style(Id::EnthalpyLabels, GreyField()),
        Style(Id::EntropyLabels, GreyField()),
        Style({Id::UnbalancedLabel, Id::BalancedLabel, Id::CompoundHeading, Id::ListLabel, Id::EditGroup, Id::AddGroup},
              GreyField()),
        Style({Id::SpareEdit}, WhiteInputField()),
    };
}

void Cwm_TERMODYNAMIKKBaseDlg::OnThermoData() { RunThermoDataDialog(this); }

Cwm_TERMODYNAMIKKDlg::Cwm_TERMODYNAMIKKDlg(const char* name, plat::Window* parent)
    : Cwm_TERMODYNAMIKKBaseDlg(name, parent),
      m_Equations(*this, m_List, EquationListSetup(ThermoEquationFile, Id::Equation, &DataListChangedFlag)) {
    on(Id::Calculate, plat::Notify::Clicked, [this] { CalculateThermochemistry(); });
    on(Id::List, plat::Notify::SelChange, [this] { OnSelChangeEquationList(); });
    on(Id::List, plat::Notify::DoubleClicked, [this] { CalculateThermochemistry(); });
    on(Id::Quantity, plat::Notify::SelChange, [this] { OnSelChangeQuantity(); });
}

int Cwm_TERMODYNAMIKKDlg::InitDialogData() {
    ThermoRecalcPending = false;
    m_Equations.LoadList();  // a missing file is an empty list
    const bool english = EnglishTexts();
    if (english) SetDialogTexts(*this, "VORNAT - THERMOCHEMISTRY", EnglishControlTexts);
    // For screen readers: the choice of the table's quantity, whose heading is painted.
    item(Id::Quantity)->setAccessibleName(english ? "Quantity in the table" : "Mengde i tabellen");
    SetControlNames(*this, ControlNames);
    for (const char* quantity : english ? EnglishQuantities : NorwegianQuantities) m_Quantity.addString(quantity);
    // A value the list does not hold leaves it without a choice (and the column with "?").
    m_Quantity.setCurSel(ThermoQuantityIndex < QuantityCount ? ThermoQuantityIndex : -1);
    return 1;
}

void Cwm_TERMODYNAMIKKDlg::CalculateThermochemistry() {
    const plat::WaitCursor wait;
    m_Enthalpy.setText("");
    m_Entropy.setText("");
    m_Table.setText("");
    const ThermoCalculation result = ::CalculateThermochemistry(m_Equation.text(CalculateInputLimit));
    m_Balanced.setText(result.balanced);
    m_Table.setText(result.table);
    m_Enthalpy.setText(result.enthalpy);
    m_Entropy.setText(result.entropy);
}

void Cwm_TERMODYNAMIKKDlg::OnSetCursor() {
    if (ThermoRecalcPending) {
        ThermoRecalcPending = false;
        CalculateThermochemistry();
    }
    Cwm_TERMODYNAMIKKBaseDlg::OnSetCursor();
}

void Cwm_TERMODYNAMIKKDlg::OnSelChangeEquationList() {
    const int selected = m_List.curSel();
    if (selected >= 0) m_Equation.setText(m_List.getText(selected));
}

void Cwm_TERMODYNAMIKKDlg::OnSelChangeQuantity() {
    const int chosen = m_Quantity.curSel();
    if (chosen < 0) return;
    ThermoQuantityIndex = static_cast<uint8_t>(chosen);
    std::string typed = m_Equation.text(CalculateInputLimit);
    RemoveBlanks(typed);
    if (!typed.empty()) ThermoRecalcPending = true;
}

int RunThermochemistryDialog(plat::Window* parent) {
    return RunModalDialog<Cwm_TERMODYNAMIKKDlg>("TERMODYNAMIKK", parent);
}
