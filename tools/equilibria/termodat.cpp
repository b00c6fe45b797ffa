#include "tools/equilibria/termodat.h"

#include "tools/equilibria/termodat_ids.h"
#include "tools/equilibria/thermochemistry.h"

#include "core/text/stringutil.h"
#include "framework/service.h"
#include "platform/services/services.h"
#include "settings/settings.h"
#include "tools/equilibria/equilibrium_texts.h"

#include <string>

namespace {

namespace Id = TermodataId;

// The names for screen readers of the values, whose symbols and units stand round them, and of
// the list.
const ControlName ControlNames[] = {
    {Id::Enthalpy, "Standard dannelsesentalpi Hf° (kJ/mol)", "Standard enthalpy of formation Hf° (kJ/mol)"},
    {Id::Gibbs, "Standard fri dannelsesenergi Gf° (kJ/mol)", "Standard Gibbs energy of formation Gf° (kJ/mol)"},
    {Id::Entropy, "Standard entropi S° (J/(K mol))", "Standard entropy S° (J/(K mol))"},
    {Id::HeatCapacity, "Varmekapasitet Cp (J/(K mol))", "Heat capacity Cp (J/(K mol))"},
    {Id::List, "Forbindelser", "Compounds"},
    // The pictures of the capital delta before the symbols (the code page has no delta).
    {Id::EnthalpyDelta, "Delta", "Delta"},
    {Id::GibbsDelta, "Delta", "Delta"}};

const ControlText EnglishControlTexts[] = {
    {Id::EnglishNameLabel, "Name:"}, {Id::NorwegianNameLabel, "Trivial name etc.:"}, {Id::FormulaLabel, "Formula:"},
    {Id::Before, "Before"}, {Id::After, "After"}, {Id::Replace, "Replace"}, {Id::Delete, "Delete"},
    {Id::EraseText, "Erase text"}, {Id::EditGroup, "Edit list box"}, {Id::AddGroup, "Add formula"},
    {plat::IdCancel, "Close"}};

}  // namespace

std::vector<ControlRow> Cwm_TERMODATABaseDlg::ControlTable() {
    return {
        Bind(m_EnglishName, Id::EnglishName, WhiteInputField()),
        Bind(m_NorwegianName, Id::NorwegianName, WhiteInputField()),
        Bind(m_Formula, Id::Formula, WhiteInputField()),
        Bind(m_Enthalpy, Id::Enthalpy, WhiteInputField()),
        Bind(m_Gibbs, Id::Gibbs, WhiteInputField()),
        Bind(m_Entropy, Id::Entropy, WhiteInputField()),
        Bind(m_HeatCapacity, Id::HeatCapacity, WhiteInputField()),
        Bind(m_List, Id::List),
        Style({Id::EnthalpyDelta, Id::GibbsDelta}, ButtonImage("DELTA", true, DrawCentred)),
        Style(Id::ValueLabels, GreyField()),
        Style(Id::TemperatureLabels, GreyField()),
        Style({Id::EnglishNameLabel, Id::NorwegianNameLabel, Id::FormulaLabel, Id::EditGroup, Id::AddGroup},
              GreyField()),
    };
}

Cwm_TERMODATADlg::Cwm_TERMODATADlg(const char* name, plat::Window* parent)
    : Cwm_TERMODATABaseDlg(name, parent), m_Records(*this, m_List, ThermoDataListSetup()) {
    on(Id::List, plat::Notify::DoubleClicked, [this] { m_Records.LoadSelectedRecord(); });
    on(Id::EraseText, plat::Notify::Clicked, [this] { OnEraseText(); });
    on(Id::Convert, plat::Notify::Clicked, [this] { ConvertCaloriesToJoules(); });
}

ListEditorSetup Cwm_TERMODATADlg::ThermoDataListSetup() {
    ListEditorSetup setup;
    setup.file.path = ThermoDataFile;
    setup.file.recordLines = ThermoRecordLines;
    setup.file.keyLine = ThermoKeyLine;
    setup.file.keyLimit = ThermoNameLimit;
    setup.file.noun = FormulaNoun;
    setup.file.ending = HighlightBeforeUsing;
    setup.keyId = Id::Formula;
    // One more than the file keeps: a longer key is refused, never stored cut.
    setup.keyReadLength = ThermoNameLimit + 1;
    setup.fields = {
        {ThermoEnglishNameLine, Id::EnglishName, ThermoNameLimit},
        {ThermoNorwegianNameLine, Id::NorwegianName, ThermoNameLimit},
        {ThermoEnthalpyLine, Id::Enthalpy, ThermoNumberLimit},
        {ThermoGibbsLine, Id::Gibbs, ThermoNumberLimit},
        {ThermoEntropyLine, Id::Entropy, ThermoNumberLimit},
        {ThermoHeatCapacityLine, Id::HeatCapacity, ThermoNumberLimit},
    };
    setup.fixedLines = {{ThermoFixedLine, "1"}};
    setup.buttons = {Id::Before, Id::After, Id::Replace, Id::Delete, Id::Writer};
    // The balancer reads the file afresh at every calculation: no other tool needs telling.
    setup.checks = [this] { return ValidateThermoDataEntry(); };
    return setup;
}

int Cwm_TERMODATADlg::InitDialogData() {
    m_Records.LoadList();
    // What a record line stores is all a field takes.
    for (CUserEdit* field : {&m_Formula, &m_EnglishName, &m_NorwegianName})
        field->limitText(static_cast<int>(ThermoNameLimit));
    for (CUserEdit* field : ValueFields()) field->limitText(static_cast<int>(ThermoNumberLimit));
    if (EnglishTexts()) SetDialogTexts(*this, "VORNAT - THERMOCHEMISTRY - THERMOCHEMICAL DATA", EnglishControlTexts);
    SetControlNames(*this, ControlNames);
    return 1;
}

std::array<CUserEdit*, 4> Cwm_TERMODATADlg::ValueFields() {
    return {&m_Enthalpy, &m_Gibbs, &m_Entropy, &m_HeatCapacity};
}

bool Cwm_TERMODATADlg::ValidateThermoDataEntry() {
    const std::array<CUserEdit*, 4> fields = ValueFields();
    std::string values[4];
    for (int i = 0; i < 4; ++i) values[i] = fields[i]->text();
    const ThermoEntryCheck check = CheckThermoDataEntry(m_Formula.text(), values);
    if (check.missingPhase) ShowMessage(this, ThermoDataMessageText(MissingPhaseMessage, LanguageCode));
    if (check.formulaError) ShowMessage(this, ThermoDataMessageText(UnspecifiedFormulaMessage, LanguageCode));
    if (check.numberError) ShowMessage(this, EquilibriumMessageText(NumberMessage, LanguageCode));
    if (!check.Accepted()) return false;
    // Stored as checked: the key without blanks, the values without theirs.
    m_Formula.setText(check.key);
    for (int i = 0; i < 4; ++i) {
        RemoveBlanks(values[i]);
        fields[i]->setText(values[i]);
    }
    return true;
}

void Cwm_TERMODATADlg::ConvertCaloriesToJoules() {
    for (CUserEdit* field : ValueFields()) field->setText(::ConvertCaloriesToJoules(field->text()));
}

void Cwm_TERMODATADlg::OnEraseText() {
    for (CUserEdit* field :
         {&m_Formula, &m_EnglishName, &m_NorwegianName, &m_Enthalpy, &m_Gibbs, &m_Entropy, &m_HeatCapacity})
        field->setText("");
}

int RunThermoDataDialog(plat::Window* parent) { return RunModalDialog<Cwm_TERMODATADlg>("TERMODATA", parent); }
