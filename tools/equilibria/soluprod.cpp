#include "tools/equilibria/soluprod.h"
#include "framework/service.h"

#include "tools/equilibria/soludata.h"
#include "tools/equilibria/soluprod_ids.h"

#include "framework/record_combo.h"

#include "tools/equilibria/equilibrium_records.h"
#include "core/text/number_text.h"
#include "settings/settings.h"

#include <iterator>
#include <string>

namespace {

namespace Id = SoluprodId;

// "Formula", 43 blanks, "Cation (+?)", 27 blanks, "Anion (-?)", 24 blanks, "crystal water etc.":
// the blanks put each head over its field.
const char* const ColumnHeads =
    "Formula                                           Cation (+?)                           "
    "Anion (-?)                        crystal water etc.";

// The fields' names for screen readers: the column heads over them, and what the Ksp expression
// and the brackets around them say.
const ControlName ControlNames[] = {
    {Id::Formula, "Salt (formel)", "Salt (formula)"},
    {Id::Temperature, "Temp. °C", "Temp. °C"},
    {Id::Cation, "Kation", "Cation"},
    {Id::Anion, "Anion", "Anion"},
    {Id::Component, "Ikke-dissosiert komponent", "Undissociated component"},
    {Id::SaltAmount, "Mol salt", "Moles of salt"},
    {Id::CationAmount, "Mol kation", "Moles of cation"},
    {Id::AnionAmount, "Mol anion", "Moles of anion"},
    {Id::ComponentAmount, "Mol ikke-dissosiert komponent", "Moles of undissociated component"},
    {Id::SaltMass, "Masse salt (g)", "Mass of salt (g)"},
    {Id::CationMass, "Masse kation (g)", "Mass of cation (g)"},
    {Id::AnionMass, "Masse anion (g)", "Mass of anion (g)"},
    {Id::ComponentMass, "Masse ikke-dissosiert komponent (g)", "Mass of undissociated component (g)"},
    {Id::ExpressionCation, "Ksp-uttrykk: kation", "Ksp expression: cation"},
    {Id::ExpressionAnion, "Ksp-uttrykk: anion", "Ksp expression: anion"},
    {Id::CommonCation, "Eksternt ionebidrag: konsentrasjon av kation", "Common ion: concentration of cation"},
    {Id::CommonAnion, "Eksternt ionebidrag: konsentrasjon av anion", "Common ion: concentration of anion"},
    {Id::Ksp, "Løselighetsprodukt Ksp", "Solubility product Ksp"},
    {Id::CationConcentration, "Konsentrasjon av kation", "Concentration of cation"},
    {Id::AnionConcentration, "Konsentrasjon av anion", "Concentration of anion"},
    {Id::ResultKsp, "Beregnet Ksp", "Calculated Ksp"},
    {Id::ResultCation, "Beregnet konsentrasjon av kation", "Calculated concentration of cation"},
    {Id::ResultAnion, "Beregnet konsentrasjon av anion", "Calculated concentration of anion"}};

const ControlText EnglishControlTexts[] = {{plat::IdCancel, "Close"},
                                           {Id::EnglishNameLabel, "Name:"},
                                           {Id::NorwegianNameLabel, "Trivial name etc:"},
                                           {Id::EquationGroup, "Equation of dissociation"},
                                           {Id::ComponentHead, "Undissociated component"},
                                           {Id::ColumnHeads, ColumnHeads},
                                           {Id::CommonIonGroup, "Additional ion supply (Common Ion Effect)"},
                                           {Id::Calculate, "Calculate"},
                                           {Id::ExamplesLabel, "Examples:"},
                                           {Id::ResultGroup, "Calculated values"},
                                           {Id::SolubilityData, "Solubility data"},
                                           {Id::MassLabel, "Mass(g)"},
                                           {Id::SolventLabel, "Mass (solvent)"}};

// The ids of a row of fields, and of several rows together.
std::vector<int> Ids(std::initializer_list<std::vector<int>> groups) {
    std::vector<int> ids;
    for (const std::vector<int>& g : groups) ids.insert(ids.end(), g.begin(), g.end());
    return ids;
}
const std::vector<int> AmountRow(std::begin(Id::AmountRow), std::end(Id::AmountRow));
const std::vector<int> MassRow(std::begin(Id::MassRow), std::end(Id::MassRow));
const std::vector<int> ResultRow = {Id::ResultKsp, Id::ResultCation, Id::ResultAnion, Id::ResultCationExponent,
                                    Id::ResultAnionExponent};

// Entering an input empties the inputs that cannot be combined with it, and what was computed.
struct FocusRule {
    int id;
    std::vector<int> emptied;
};
const FocusRule FocusRules[] = {
    {Id::Ksp, Ids({{Id::CationConcentration, Id::AnionConcentration}, AmountRow, MassRow, ResultRow})},
    {Id::CationConcentration,
     Ids({{Id::Ksp, Id::AnionConcentration, Id::CommonCation, Id::CommonAnion}, AmountRow, MassRow, ResultRow})},
    {Id::AnionConcentration,
     Ids({{Id::Ksp, Id::CationConcentration, Id::CommonCation, Id::CommonAnion}, AmountRow, MassRow, ResultRow})},
    {Id::CommonCation,
     Ids({{Id::CationConcentration, Id::AnionConcentration, Id::CommonAnion}, AmountRow, MassRow, ResultRow})},
    {Id::CommonAnion,
     Ids({{Id::CationConcentration, Id::AnionConcentration, Id::CommonCation}, AmountRow, MassRow, ResultRow})},
    {Id::SaltAmount, Ids({{Id::CationAmount, Id::AnionAmount, Id::ComponentAmount},
                          MassRow,
                          {Id::Ksp, Id::CationConcentration, Id::AnionConcentration, Id::CommonCation, Id::CommonAnion},
                          ResultRow})},
    {Id::SaltMass, Ids({AmountRow,
                        {Id::CationMass, Id::AnionMass, Id::ComponentMass},
                        {Id::Ksp, Id::CationConcentration, Id::AnionConcentration, Id::CommonCation, Id::CommonAnion},
                        ResultRow})},
};

// The examples: salt, cation, anion and the numbers typed for it (Ksp, amount, common anion,
// solvent mass).
struct Example {
    const char* formula;
    const char* cation;
    const char* anion;
    const char* ksp;
    const char* amount;
    const char* commonAnion;
    const char* solventMass;
};
const Example Examples[] = {
    {"AgCl", "Ag+", "Cl-", "1.77E-10", "", "", "0.5"},     {"Ag2S", "2Ag+", "S-2", "", "1.07722E-17", "", "1"},
    {"BaSO4", "Ba+2", "SO4-2", "1.8E-10", "", "", "1000"}, {"BaSO4", "Ba+2", "SO4-2", "1.8E-10", "", "0.1", "1000"},
    {"MgF2", "Mg+2", "2F-", "7.42E-11", "", "", "0.5"},    {"MgF2", "Mg+2", "2F-", "7.42E-11", "", "0.1", "0.5"},
};

// What an example empties before it fills its fields: the amount, mass and result rows, the
// expression with its exponents and every number input.
const std::vector<int> ExampleEmptied =
    Ids({AmountRow,
         MassRow,
         ResultRow,
         {Id::ExpressionCation, Id::ExpressionAnion, Id::ExpressionCationExponent, Id::ExpressionAnionExponent,
          Id::InputCationExponent, Id::InputAnionExponent, Id::Ksp, Id::CationConcentration, Id::AnionConcentration,
          Id::CommonCation, Id::CommonAnion, Id::Component}});

// What loading a record empties before the record's fields are filled.
const std::vector<int> LoadEmptied = {
    Id::SaltAmount,         Id::CationAmount,     Id::AnionAmount,     Id::SaltMass, Id::CationMass,
    Id::AnionMass,          Id::ExpressionCation, Id::ExpressionAnion, Id::Ksp,      Id::CationConcentration,
    Id::AnionConcentration, Id::CommonCation,     Id::CommonAnion};

}  // namespace

Cwm_SOLUPRODBaseDlg::Cwm_SOLUPRODBaseDlg(const char* name, plat::Window* parent) : GeneratedDlg(name, parent) {
    on(Id::SolubilityData, plat::Notify::Clicked, [this] { OnSolubilityData(); });
}

void Cwm_SOLUPRODBaseDlg::OnSolubilityData() { RunSolubilityDataDialog(this); }

std::vector<ControlRow> Cwm_SOLUPRODBaseDlg::ControlTable() {
    const Look brackets = GreyField().withFont(HelvFont(-24, 400));
    return {
        Bind(m_EnglishName, Id::EnglishName, GreyField()),
        Bind(m_NorwegianName, Id::NorwegianName, GreyField()),
        Bind(m_Temperature, Id::Temperature, GreyField()),
        Bind(m_Formula, Id::Formula, ComputedInputField(FormulaSigns)),
        Bind(m_Cation, Id::Cation, ComputedInputField(FormulaSigns)),
        Bind(m_Anion, Id::Anion, ComputedInputField(FormulaSigns)),
        Bind(m_Component, Id::Component, ComputedInputField(FormulaSigns)),
        Bind(m_SaltAmount, Id::SaltAmount, ComputedInputField()),
        Bind(m_SaltMass, Id::SaltMass, ComputedInputField()),
        Bind(m_SolventMass, Id::SolventMass, ComputedInputField()),
        Bind(m_CommonCation, Id::CommonCation, ComputedInputField()),
        Bind(m_CommonAnion, Id::CommonAnion, ComputedInputField()),
        Bind(m_Ksp, Id::Ksp, ComputedInputField()),
        Bind(m_CationConcentration, Id::CationConcentration, ComputedInputField()),
        Bind(m_AnionConcentration, Id::AnionConcentration, ComputedInputField()),
        Style({Id::EnglishNameLabel,
               Id::NorwegianNameLabel,
               Id::TemperatureLabel,
               Id::DegreeLabel,
               Id::CelsiusLabel,
               Id::EquationGroup,
               Id::EqualsLabel,
               Id::AnionPlusLabel,
               Id::ComponentPlusLabel,
               Id::AmountLabel,
               Id::MassLabel,
               Id::SolventLabel,
               Id::KgLabel,
               Id::ExamplesLabel,
               Id::KLabel,
               Id::SpLabel,
               Id::ExpressionEquals,
               Id::ExpressionTimes,
               Id::ExpressionCationExponent,
               Id::ExpressionAnionExponent,
               Id::CommonIonGroup,
               Id::InputEquals,
               Id::InputTimes,
               Id::InputCationExponent,
               Id::InputAnionExponent,
               Id::ResultGroup,
               Id::ResultEquals,
               Id::ResultTimes,
               Id::ResultCationExponent,
               Id::ResultAnionExponent},
              GreyField()),
        // The computed fields, read-only.
        Style({Id::CationAmount, Id::AnionAmount, Id::ComponentAmount, Id::CationMass, Id::AnionMass, Id::ComponentMass,
               Id::ExpressionCation, Id::ExpressionAnion, Id::ResultKsp, Id::ResultCation, Id::ResultAnion},
              GreyField()),
        Style(Id::Brackets, brackets),
        Style({Id::SpareComponentLabel, Id::ComponentHead, Id::ColumnHeads}, Label()),
    };
}

Cwm_SOLUPRODDlg::Cwm_SOLUPRODDlg(const char* name, plat::Window* parent) : Cwm_SOLUPRODBaseDlg(name, parent) {
    on(Id::Formula, plat::Notify::DropDown, [this] { OnFormulaDropDown(); });
    on(Id::Formula, plat::Notify::SelChange, [this] { OnFormulaSelChange(); });
    on(Id::Calculate, plat::Notify::Clicked, [this] { OnCalculate(); });
    for (int n = 0; n < 6; ++n) on(Id::Examples[n], plat::Notify::Clicked, [this, n] { OnExample(n); });
    for (const FocusRule& rule : FocusRules)
        on(rule.id, plat::Notify::SetFocus, [this, &rule] { EmptyFields(rule.emptied); });
}

int Cwm_SOLUPRODDlg::InitDialogData() {
    m_SolventMass.setText("1");
    if (EnglishTexts()) SetDialogTexts(*this, "VORNAT - SOLUBILITY PRODUCT", EnglishControlTexts);
    SetControlNames(*this, ControlNames);
    SetExampleButtonNames(*this, Id::Examples[0], 6);
    return 1;
}

void Cwm_SOLUPRODDlg::OnFormulaDropDown() { RefillRecordCombo(m_Formula, SolubilityDataPath, FormulaLine); }

void Cwm_SOLUPRODDlg::OnFormulaSelChange() {
    if (m_Formula.curSel() < 0) return;
    EmptyFields(LoadEmptied);
    LoadChosenRecord(m_Formula, SolubilityDataPath, FormulaLine,
                     {{EnglishNameLine, &m_EnglishName},
                      {NorwegianNameLine, &m_NorwegianName},
                      {ComponentLine, &m_Component},
                      {FirstIonLine, &m_Cation},
                      {SecondIonLine, &m_Anion},
                      {ConstantLine, &m_Ksp},
                      {TemperatureLine, &m_Temperature}});
    // Computes from the stored Ksp.
    OnCalculate();
}

void Cwm_SOLUPRODDlg::OnCalculate() {
    const plat::WaitCursor wait;
    SolubilityToolInput in;
    in.formula = m_Formula.text();
    in.cation = m_Cation.text();
    in.anion = m_Anion.text();
    in.component = m_Component.text();
    in.ksp = m_Ksp.text();
    in.cationConcentration = m_CationConcentration.text();
    in.anionConcentration = m_AnionConcentration.text();
    in.commonCation = m_CommonCation.text();
    in.commonAnion = m_CommonAnion.text();
    in.solventMass = m_SolventMass.text();
    in.amount = m_SaltAmount.text();
    in.mass = m_SaltMass.text();
    ShowOutcome(CalculateSolubilityProduct(in));
}

void Cwm_SOLUPRODDlg::ShowOutcome(const SolubilityToolOutcome& out) {
    const std::pair<int, const FieldUpdate*> updates[] = {
        {Id::AmountRow[0], &out.amounts[0]},
        {Id::AmountRow[1], &out.amounts[1]},
        {Id::AmountRow[2], &out.amounts[2]},
        {Id::AmountRow[3], &out.amounts[3]},
        {Id::MassRow[0], &out.masses[0]},
        {Id::MassRow[1], &out.masses[1]},
        {Id::MassRow[2], &out.masses[2]},
        {Id::MassRow[3], &out.masses[3]},
        {Id::Ksp, &out.ksp},
        {Id::CationConcentration, &out.cationConcentration},
        {Id::AnionConcentration, &out.anionConcentration},
        {Id::CommonCation, &out.commonCation},
        {Id::CommonAnion, &out.commonAnion},
        {Id::ExpressionCation, &out.ionFormulas[0]},
        {Id::ExpressionAnion, &out.ionFormulas[1]},
        {Id::ExpressionCationExponent, &out.expressionExponents[0]},
        {Id::ExpressionAnionExponent, &out.expressionExponents[1]},
        {Id::InputCationExponent, &out.inputExponents[0]},
        {Id::InputAnionExponent, &out.inputExponents[1]},
        {Id::ResultKsp, &out.resultKsp},
        {Id::ResultCation, &out.resultConcentrations[0]},
        {Id::ResultAnion, &out.resultConcentrations[1]},
        {Id::ResultCationExponent, &out.resultExponents[0]},
        {Id::ResultAnionExponent, &out.resultExponents[1]},
    };
    for (const auto& u : updates)
        if (u.second->has_value()) setItemText(u.first, **u.second);
    for (EquilibriumMessage m : out.messages) ShowMessage(this, EquilibriumMessageText(m, LanguageCode));
    if (!out.formulaMessage.empty()) ShowMessage(this, out.formulaMessage);
}

void Cwm_SOLUPRODDlg::OnExample(int number) {
    const Example& e = Examples[number];
    EmptyFields(ExampleEmptied);
    m_Formula.setText(e.formula);
    m_Cation.setText(e.cation);
    m_Anion.setText(e.anion);
    m_Ksp.setText(e.ksp);
    m_SaltAmount.setText(e.amount);
    m_CommonAnion.setText(e.commonAnion);
    m_SolventMass.setText(e.solventMass);
    const std::string n = FormatInteger(number + 1);
    m_EnglishName.setText("Example " + n);
    m_NorwegianName.setText("Eksempel " + n);
    m_Temperature.setText("25");
}

void Cwm_SOLUPRODDlg::EmptyFields(const std::vector<int>& ids) {
    for (int id : ids) setItemText(id, "");
}

int RunSolubilityProductDialog(plat::Window* parent) { return RunModalDialog<Cwm_SOLUPRODDlg>("SOLUPROD", parent); }
