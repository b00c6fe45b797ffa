#include "tools/instrumental/masssp.h"

#include "tools/instrumental/massirdat.h"
#include "tools/instrumental/massmsdat.h"
#include "tools/instrumental/massnmr.h"
#include "tools/instrumental/masssp_ids.h"
#include "tools/instrumental/reference_editors.h"
#include "tools/instrumental/shared.h"
#include "tools/instrumental/spectra_assign.h"
#include "tools/instrumental/spectra_lists.h"

#include "core/text/number_text.h"
#include "settings/settings.h"

#include <climits>

namespace {

namespace Id = MassspId;

// How many characters of each field the calculation and a saved experiment take.
constexpr std::size_t ToleranceReadLength = 35;
constexpr std::size_t FormulaReadLength = 78;
constexpr std::size_t DataReadLength = 251;
// The formula field leaving its focus gives the settings at most this many characters; a
// loaded experiment gives them its formula cut to the settings' own limit.
constexpr std::size_t FormulaSettingLength = 69;

// The names for screen readers of the fields no label before them names, and of the hit radios
// under their heading.
const ControlName ControlNames[] = {{Id::Tolerance, "Toleranse +/- m/e", "Tolerance +/- m/e"},
                                    {Id::Formula, "Molekylformel å iterere", "Molecular formula to iterate"},
                                    {Id::Hit100, "Treff 100 %", "Hit 100 %"},
                                    {Id::Hit75, "Treff 75 %", "Hit 75 %"},
                                    {Id::Hit50, "Treff 50 %", "Hit 50 %"},
                                    {Id::Hit25, "Treff 25 %", "Hit 25 %"},
                                    {Id::HitAny, "Treff over 0 %", "Hit over 0 %"},
                                    {Id::Report, "Resultat", "Result"},
                                    {Id::List, "Lagrede eksperimenter", "Saved experiments"}};

const ControlText EnglishControlTexts[] = {{Id::Calculate, "Calculate"},
                                           {plat::IdCancel, "Close"},
                                           {Id::MsGroup, "MS (fragment mass)"},
                                           {Id::Iterate, "Iterate ->"},
                                           {Id::ShowIsotopeFormula, "Show iso.formula"},
                                           {Id::LptvGroup, "LPHV"},
                                           {Id::HitGroup, "Hit%"},
                                           {Id::RemoveData, "Remove spect.data"},
                                           {Id::NameGroup, "Name (experiment)"},
                                           {Id::EditGroup, "Edit list box"},
                                           {Id::AddGroup, "Add experiment"},
                                           {Id::Before, "Before"},
                                           {Id::After, "After"},
                                           {Id::Replace, "Replace"},
                                           {Id::Delete, "Delete"}};

// The integer a field's text begins with, as the C library's atoi reads it (leading blanks, a
// sign, digits), held within the int range; 0 when there is none.
int LeadingFieldInteger(const std::string& text) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos) return 0;
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+') ++i;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (value <= INT_MAX) value = value * 10 + (text[i] - '0');
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// The settings tolerance from a text: its leading integer, never below 0.
int ToleranceFromText(const std::string& text) {
    const int value = LeadingFieldInteger(text);
    return value < 0 ? 0 : value;
}

}  // namespace

Cwm_MASSSPBaseDlg::Cwm_MASSSPBaseDlg(const char* name, plat::Window* parent) : GeneratedDlg(name, parent) {
    on(Id::MsEditor, plat::Notify::Clicked, [this] { OnEditList(0, RunMsDataDialog); });
    on(Id::IrEditor, plat::Notify::Clicked, [this] { OnEditList(IrEditorMode, RunIrDataDialog); });
    on(Id::H1Editor, plat::Notify::Clicked, [this] { OnEditList(H1EditorMode, RunNmrDataDialog); });
    on(Id::C13Editor, plat::Notify::Clicked, [this] { OnEditList(C13EditorMode, RunNmrDataDialog); });
}

std::vector<ControlRow> Cwm_MASSSPBaseDlg::ControlTable() {
    return {
        Bind(m_MsMasses, Id::MsMasses, Look().withComputes()),
        Bind(m_Tolerance, Id::Tolerance, Look().withComputes()),
        Bind(m_Iterate, Id::Iterate, GreyField()),
        Bind(m_Formula, Id::Formula, Look().withComputes(FormulaSigns)),
        Bind(m_ShowIsotopeFormula, Id::ShowIsotopeFormula, GreyField()),
        Bind(m_IrNumbers, Id::IrNumbers, Look().withComputes()),
        Bind(m_H1Shifts, Id::H1Shifts, Look().withComputes()),
        Bind(m_C13Shifts, Id::C13Shifts, Look().withComputes()),
        Bind(m_IrLptv, Id::IrLptv, Look().withComputes()),
        Bind(m_H1Lptv, Id::H1Lptv, Look().withComputes()),
        Bind(m_C13Lptv, Id::C13Lptv, Look().withComputes()),
        Bind(m_Hit100, Id::Hit100, GreyField()),
        Bind(m_Hit75, Id::Hit75, GreyField()),
        Bind(m_Hit50, Id::Hit50, GreyField()),
        Bind(m_Hit25, Id::Hit25, GreyField()),
        Bind(m_HitAny, Id::HitAny, GreyField()),
        Bind(m_Report, Id::Report, GreyField().withFont(FixedPitchTable())),
        Bind(m_Name, Id::Name),
        Bind(m_List, Id::List),
        Style({Id::MsGroup, Id::PlusMinusLabel, Id::MassLabel, Id::ElectronLabel, Id::IrGroup, Id::H1Group,
               Id::C13Group, Id::LptvGroup, Id::HitGroup, Id::DataGroup, Id::AddGroup, Id::NameGroup, Id::EditGroup},
              GreyField()),
    };
}

void Cwm_MASSSPBaseDlg::OnEditList(int editorMode, int (*runEditor)(plat::Window*)) {
    if (editorMode != 0) SpectroscopyEditorMode = editorMode;
    runEditor(this);
}

Cwm_MASSSPDlg::Cwm_MASSSPDlg(const char* name, plat::Window* parent)
    : Cwm_MASSSPBaseDlg(name, parent), m_Experiments(*this, m_List, ExperimentListSetup()) {
    on(Id::Calculate, plat::Notify::Clicked, [this] { CalculateSpectralAssignment(); });
    on(Id::Iterate, plat::Notify::Clicked, [this] { OnIterate(); });
    on(Id::ShowIsotopeFormula, plat::Notify::Clicked, [this] { OnShowIsotopeFormula(); });
    const std::pair<int, int> thresholds[] = {
        {Id::Hit100, 100}, {Id::Hit75, 75}, {Id::Hit50, 50}, {Id::Hit25, 25}, {Id::HitAny, 1}};
    for (const auto& [id, percentage] : thresholds)
        on(id, plat::Notify::Clicked, [this, percentage = percentage] { OnHitThreshold(percentage); });
    on(Id::IrLptv, plat::Notify::KillFocus, [this] { OnLptvKillFocus(m_IrLptv, SpectroscopySettings.irLptv); });
    on(Id::H1Lptv, plat::Notify::KillFocus, [this] { OnLptvKillFocus(m_H1Lptv, SpectroscopySettings.h1Lptv); });
    on(Id::C13Lptv, plat::Notify::KillFocus, [this] { OnLptvKillFocus(m_C13Lptv, SpectroscopySettings.c13Lptv); });
    on(Id::Tolerance, plat::Notify::KillFocus, [this] { OnToleranceKillFocus(); });
    on(Id::Formula, plat::Notify::KillFocus, [this] { OnFormulaKillFocus(); });
    on(Id::RemoveData, plat::Notify::Clicked, [this] { OnRemoveData(); });
    on(Id::List, plat::Notify::DoubleClicked, [this] { OnListDblClk(); });
}

ListEditorSetup Cwm_MASSSPDlg::ExperimentListSetup() {
    ListEditorSetup setup =
        ReferenceListSetup(SpectralExperimentsPath, SpectralExperimentRecordLines, Id::Name, DataReadLength);
    setup.file.noun = EquationNoun;
    setup.buttons = {Id::Before, Id::After, Id::Replace, Id::Delete, Id::Writer};
    setup.buildRecord = [this] { return TypedExperimentRecord(); };
    return setup;
}

int Cwm_MASSSPDlg::InitDialogData() {
    m_Experiments.LoadList();
    if (EnglishTexts()) SetDialogTexts(*this, "VORNAT - SPECTROSCOPY", EnglishControlTexts);
    SetControlNames(*this, ControlNames);
    const SpectroscopySettingsValues& s = SpectroscopySettings;
    m_Formula.setText(s.molecularFormula);
    m_Tolerance.setText(FormatInteger(s.msTolerance));
    m_Iterate.setCheck(s.msLookupMode == 0 ? 1 : 0);
    m_ShowIsotopeFormula.setCheck(s.showIsotopeFormula == 1 ? 1 : 0);
    const int threshold = s.hitPercentage;
    m_Hit100.setCheck(threshold == 100);
    m_Hit75.setCheck(threshold == 75);
    m_Hit50.setCheck(threshold == 50);
    m_Hit25.setCheck(threshold == 25);
    m_HitAny.setCheck(threshold != 100 && threshold != 75 && threshold != 50 && threshold != 25);
    m_IrLptv.setText(FormatInteger(s.irLptv));
    m_H1Lptv.setText(FormatInteger(s.h1Lptv));
    m_C13Lptv.setText(FormatInteger(s.c13Lptv));
    return 1;
}

Record Cwm_MASSSPDlg::TypedExperimentRecord() const {
    SpectralExperiment e;
    e.name = m_Name.text(DataReadLength);
    e.formula = m_Formula.text(DataReadLength);
    e.tolerance = m_Tolerance.text(DataReadLength);
    e.ms = m_MsMasses.text(DataReadLength);
    e.ir = m_IrNumbers.text(DataReadLength);
    e.h1 = m_H1Shifts.text(DataReadLength);
    e.c13 = m_C13Shifts.text(DataReadLength);
    return StorableRecord(MakeExperimentRecord(e));
}

void Cwm_MASSSPDlg::CalculateSpectralAssignment() {
    const plat::WaitCursor wait;
    const SpectroscopySettingsValues& s = SpectroscopySettings;
    std::string report;
    AssignSpectralData(m_Tolerance.text(ToleranceReadLength), m_Formula.text(FormulaReadLength), report,
                       m_MsMasses.text(DataReadLength), m_IrNumbers.text(DataReadLength),
                       m_H1Shifts.text(DataReadLength), m_C13Shifts.text(DataReadLength), s.irLptv, s.h1Lptv,
                       s.c13Lptv);
    m_Report.setText(report);
}

void Cwm_MASSSPDlg::OnIterate() {
    // Ticked is the iteration over the formula (0), clear the fragment list (1).
    SpectroscopySettings.msLookupMode = m_Iterate.getCheck() ? 0 : 1;
    CalculateSpectralAssignment();
}

void Cwm_MASSSPDlg::OnShowIsotopeFormula() {
    SpectroscopySettings.showIsotopeFormula = m_ShowIsotopeFormula.getCheck() ? 1 : 0;
    CalculateSpectralAssignment();
}

void Cwm_MASSSPDlg::OnHitThreshold(int percentage) {
    SpectroscopySettings.hitPercentage = percentage;
    CalculateSpectralAssignment();
}

void Cwm_MASSSPDlg::OnLptvKillFocus(CUserEdit& field, int& value) {
    const int typed = LeadingFieldInteger(field.text());
    value = typed > 0 ? typed : 1;
    field.setText(FormatInteger(value));
}

void Cwm_MASSSPDlg::OnToleranceKillFocus() {
    SpectroscopySettings.msTolerance = ToleranceFromText(m_Tolerance.text());
    m_Tolerance.setText(FormatInteger(SpectroscopySettings.msTolerance));
}

void Cwm_MASSSPDlg::OnFormulaKillFocus() {
    SpectroscopySettings.molecularFormula = m_Formula.text(FormulaSettingLength);
}

void Cwm_MASSSPDlg::OnRemoveData() {
    for (CUserEdit* field : {&m_MsMasses, &m_IrNumbers, &m_H1Shifts, &m_C13Shifts}) field->setText("");
}

void Cwm_MASSSPDlg::OnListDblClk() {
    Record record;
    if (!m_Experiments.SelectedRecord(record)) return;
    // The fields whose lines the record lacks keep their texts.
    SpectralExperiment e{m_Name.text(),      m_Formula.text(),  m_Tolerance.text(), m_MsMasses.text(),
                         m_IrNumbers.text(), m_H1Shifts.text(), m_C13Shifts.text()};
    LoadExperimentRecord(record, e);
    m_Name.setText(e.name);
    m_Formula.setText(e.formula);
    m_Tolerance.setText(e.tolerance);
    m_MsMasses.setText(e.ms);
    m_IrNumbers.setText(e.ir);
    m_H1Shifts.setText(e.h1);
    m_C13Shifts.setText(e.c13);
    if (record.size() >= 2) SpectroscopySettings.molecularFormula = e.formula.substr(0, SettingsTextLimit);
    if (record.size() >= 3) SpectroscopySettings.msTolerance = ToleranceFromText(e.tolerance);
    CalculateSpectralAssignment();
}

int RunSpectroscopyDialog(plat::Window* parent) { return RunModalDialog<Cwm_MASSSPDlg>("MASSSP", parent); }
