#include "tools/equilibria/syrebase.h"

#include "tools/equilibria/syrebase_ids.h"
#include "tools/equilibria/syrekons.h"

#include "framework/record_combo.h"

#include "core/text/number_text.h"
#include "framework/service.h"
#include "platform/services/services.h"
#include "settings/settings.h"
#include "tools/equilibria/acid_base_tool.h"
#include "tools/equilibria/equilibrium_records.h"
#include "tools/equilibria/equilibrium_texts.h"

#include <string>

namespace {

namespace Id = SyrebaseId;

// The blanks carry the second heading over the ion field.
const std::string EquationHeading = "Formula" + std::string(113, ' ') + "H3O+ / OH-";

const ControlText EnglishControlTexts[] = {{plat::IdCancel, "Close"},
                                           {Id::ExamplesLabel, "Examples:"},
                                           {Id::NorwegianNameLabel, "Trivial name etc.:"},
                                           {Id::EnglishNameLabel, "Name:"},
                                           {Id::EquationGroup, "Equation of dissociation"},
                                           {Id::Calculate, "Calculate"},
                                           {Id::CommonGroup, "Common ion effect (buffer)"},
                                           {Id::EraseText, "Erase text"},
                                           {Id::BeforeDissociationLabel, "->Before dissoc."},
                                           {Id::ResultGroup, "Calculated values"},
                                           {Id::EquationHeading, EquationHeading.c_str()},
                                           {Id::AcidBaseData, "Acid/base data"}};

// The fields' names for screen readers: what the equation and the brackets around them say.
const ControlName ControlNames[] = {
    {Id::Formula, "Syre eller base (formel)", "Acid or base (formula)"},
    {Id::Temperature, "Temp. °C", "Temp. °C"},
    {Id::Conjugate, "Korresponderende base eller syre", "Conjugate base or acid"},
    {Id::WaterIon, "Ion (H3O+ eller OH-)", "Ion (H3O+ or OH-)"},
    {Id::Constant, "Syre- eller basekonstant K", "Acid or base constant K"},
    {Id::PH, "pH", "pH"},
    {Id::ConjugateConcentration, "Konsentrasjon av korresponderende base eller syre",
     "Concentration of the conjugate base or acid"},
    {Id::IonConcentration, "Konsentrasjon av H3O+ eller OH-", "Concentration of H3O+ or OH-"},
    {Id::AcidConcentration, "Konsentrasjon av syre eller base før dissosiasjon",
     "Concentration of the acid or base before dissociation"},
    {Id::CommonConjugate, "Fellesion: konsentrasjon av korresponderende base eller syre",
     "Common ion: concentration of the conjugate base or acid"},
    {Id::CommonIon, "Fellesion: konsentrasjon av H3O+ eller OH-", "Common ion: concentration of H3O+ or OH-"},
    {Id::SpeciesConjugate, "K-uttrykk, teller: korresponderende base eller syre",
     "K expression, numerator: conjugate base or acid"},
    {Id::SpeciesIon, "K-uttrykk, teller: H3O+ eller OH-", "K expression, numerator: H3O+ or OH-"},
    {Id::SpeciesFormula, "K-uttrykk, nevner: syre eller base", "K expression, denominator: acid or base"},
    {Id::ResultConstant, "Beregnet K", "Calculated K"},
    {Id::ResultConjugate, "Beregnet konsentrasjon av korresponderende base eller syre",
     "Calculated concentration of the conjugate base or acid"},
    {Id::ResultIon, "Beregnet konsentrasjon av H3O+ eller OH-", "Calculated concentration of H3O+ or OH-"},
    {Id::ResultAcid, "Beregnet konsentrasjon av syre eller base", "Calculated concentration of the acid or base"},
    {Id::ResultPH, "Beregnet pH", "Calculated pH"},
    {Id::ResultPK, "Beregnet pK", "Calculated pK"}};

// The brackets around the concentration fields.
Look BracketLook() { return GreyField().withFont(HelvFont(-24, 400)); }

// The examples: a weak acid, its dissociation and the numbers typed.
struct Example {
    const char* formula;
    const char* ion;
    const char* conjugate;
    const char* commonConjugate;
    const char* ionConcentration;
    const char* pH;
    const char* acidConcentration;
    const char* constant;
};

const Example Examples[] = {
    {"CH3COOH", "H3O+", "CH3COO-", "", "", "", "0.1", "1.75E-5"},     // from C and K
    {"CH3COOH", "H3O+", "CH3COO-", "", "0.002", "", "", "1.75E-5"},   // from [H3O+] and K
    {"CH3COOH", "H3O+", "CH3COO-", "", "", "4", "", "1.75E-5"},       // from the pH and K
    {"CH3COOH", "H3O+", "CH3COO-", "0.1", "", "", "0.1", "1.75E-5"},  // a buffer
    {"CH3COOH", "H3O+", "CH3COO-", "", "", "7", "0.001", "1.75E-5"},  // the salt that holds pH 7
    {"HCN", "H3O+", "CN-", "", "1E-6", "", "0.2", "5.85E-10"},        // the salt that holds [H3O+]
};

}  // namespace

std::vector<ControlRow> Cwm_SYREBASEBaseDlg::ControlTable() {
    return {
        Bind(m_EnglishName, Id::EnglishName, GreyField()),
        Bind(m_NorwegianName, Id::NorwegianName, GreyField()),
        Bind(m_Temperature, Id::Temperature, GreyField()),
        Bind(m_Component, Id::Component),
        Bind(m_Formula, Id::Formula, Look().withComputes(FormulaSigns)),
        Bind(m_Conjugate, Id::Conjugate, Look().withComputes(FormulaSigns)),
        Bind(m_WaterIon, Id::WaterIon, Look().withComputes(FormulaSigns)),
        Bind(m_CommonConjugate, Id::CommonConjugate, Look().withComputes()),
        Bind(m_CommonIon, Id::CommonIon, Look().withComputes()),
        Bind(m_PH, Id::PH, Look().withComputes()),
        Bind(m_Constant, Id::Constant, Look().withComputes()),
        Bind(m_ConjugateConcentration, Id::ConjugateConcentration, Look().withComputes()),
        Bind(m_IonConcentration, Id::IonConcentration, Look().withComputes()),
        Bind(m_AcidConcentration, Id::AcidConcentration, Look().withComputes()),
        Bind(m_SpeciesConjugate, Id::SpeciesConjugate, GreyField()),
        Bind(m_SpeciesIon, Id::SpeciesIon, GreyField()),
        Bind(m_SpeciesFormula, Id::SpeciesFormula, GreyField()),
        Bind(m_ResultPH, Id::ResultPH, GreyField()),
        Bind(m_ResultPK, Id::ResultPK, GreyField()),
        Bind(m_ResultConstant, Id::ResultConstant, GreyField()),
        Bind(m_ResultConjugate, Id::ResultConjugate, GreyField()),
        Bind(m_ResultIon, Id::ResultIon, GreyField()),
        Bind(m_ResultAcid, Id::ResultAcid, GreyField()),
        Style({Id::EnglishNameLabel, Id::NorwegianNameLabel, Id::TemperatureLabel, Id::DegreeLabel, Id::CelsiusLabel},
              GreyField()),
        Style({Id::EquationGroup, Id::PlusLabel, Id::WaterH, Id::WaterTwo, Id::WaterO, Id::EqualsLabel,
               Id::SecondPlusLabel},
              GreyField()),
        Style({Id::ExamplesLabel, Id::CommonGroup, Id::PHLabel, Id::InputEquals, Id::SpeciesKLabel, Id::SpeciesEquals},
              GreyField()),
        Style({Id::ResultGroup, Id::ResultPHLabel, Id::ResultPKLabel}, GreyField()),
        Style(IdRange(Id::FirstCommonBracket, Id::LastCommonBracket), BracketLook()),
        Style(IdRange(Id::FirstInputBracket, Id::LastInputBracket), BracketLook()),
        Style(IdRange(Id::FirstSpeciesBracket, Id::LastSpeciesBracket), BracketLook()),
        Style(IdRange(Id::FirstResultBracket, Id::LastResultBracket), BracketLook()),
        Style({Id::EquationHeading, Id::BeforeDissociationLabel, Id::ResultEquals}, Label()),
    };
}

Cwm_SYREBASEDlg::Cwm_SYREBASEDlg(const char* name, plat::Window* parent) : Cwm_SYREBASEBaseDlg(name, parent) {
    on(Id::AcidBaseData, plat::Notify::Clicked, [this] { RunAcidConstantsDialog(this); });
    on(Id::Formula, plat::Notify::DropDown, [this] { OnFormulaDropDown(); });
    on(Id::Formula, plat::Notify::SelChange, [this] { OnFormulaSelChange(); });
    on(Id::Calculate, plat::Notify::Clicked, [this] { OnCalculate(); });
    for (int id = Id::FirstExample; id <= Id::LastExample; ++id)
        on(id, plat::Notify::Clicked, [this, id] { OnExample(id - Id::FirstExample + 1); });
    on(Id::EraseText, plat::Notify::Clicked, [this] { OnEraseText(); });
}

int Cwm_SYREBASEDlg::InitDialogData() {
    if (EnglishTexts()) SetDialogTexts(*this, "VORNAT - WEAK ACID/BASE", EnglishControlTexts);
    SetControlNames(*this, ControlNames);
    SetExampleButtonNames(*this, Id::FirstExample, Id::LastExample - Id::FirstExample + 1);
    return 1;
}

void Cwm_SYREBASEDlg::OnFormulaDropDown() { RefillRecordCombo(m_Formula, AcidConstantsPath, FormulaLine); }

void Cwm_SYREBASEDlg::OnFormulaSelChange() {
    // A formula without a record keeps the fields' texts.
    LoadChosenRecord(m_Formula, AcidConstantsPath, FormulaLine,
                     {{EnglishNameLine, &m_EnglishName},
                      {NorwegianNameLine, &m_NorwegianName},
                      {ComponentLine, &m_Component},
                      {FirstIonLine, &m_WaterIon},
                      {SecondIonLine, &m_Conjugate},
                      {ConstantLine, &m_Constant},
                      {TemperatureLine, &m_Temperature}});
    // The chosen acid's equilibrium at an initial concentration of 1.
    for (CUserEdit* field : {&m_CommonIon, &m_CommonConjugate, &m_PH, &m_IonConcentration, &m_ConjugateConcentration})
        field->setText("");
    m_AcidConcentration.setText("1");
    OnCalculate();
}

void Cwm_SYREBASEDlg::OnCalculate() {
    const plat::WaitCursor wait;
    AcidBaseToolInput input;
    input.formula = m_Formula.text();
    input.ion = m_WaterIon.text();
    input.conjugate = m_Conjugate.text();
    input.constant = m_Constant.text();
    input.ionConcentration = m_IonConcentration.text();
    input.conjugateConcentration = m_ConjugateConcentration.text();
    input.acidConcentration = m_AcidConcentration.text();
    input.pH = m_PH.text();
    input.commonIon = m_CommonIon.text();
    input.commonConjugate = m_CommonConjugate.text();
    const AcidBaseToolOutcome out = CalculateWeakAcidBase(input);

    // An H3O+ or OH- typed as the conjugate ion has changed places with the other ion.
    if (out.ion != input.ion) m_WaterIon.setText(out.ion);
    if (out.conjugate != input.conjugate) m_Conjugate.setText(out.conjugate);
    for (EquilibriumMessage message : out.messages) ShowMessage(this, EquilibriumMessageText(message, LanguageCode));
    m_SpeciesConjugate.setText(out.speciesConjugate);
    m_SpeciesIon.setText(out.speciesIon);
    m_SpeciesFormula.setText(out.speciesFormula);
    m_ResultIon.setText(out.ionConcentration);
    m_ResultConjugate.setText(out.conjugateConcentration);
    m_ResultAcid.setText(out.acidConcentration);
    m_ResultConstant.setText(out.constant);
    m_ResultPK.setText(out.pK);
    m_ResultPH.setText(out.pH);
}

void Cwm_SYREBASEDlg::OnExample(int number) {
    OnEraseText();
    const Example& e = Examples[number - 1];
    m_Formula.setText(e.formula);
    m_WaterIon.setText(e.ion);
    m_Conjugate.setText(e.conjugate);
    m_CommonConjugate.setText(e.commonConjugate);
    m_IonConcentration.setText(e.ionConcentration);
    m_PH.setText(e.pH);
    m_AcidConcentration.setText(e.acidConcentration);
    m_Constant.setText(e.constant);
    m_EnglishName.setText("Example " + FormatInteger(number));
    m_NorwegianName.setText("Eksempel " + FormatInteger(number));
    for (CUserEdit* field : {&m_SpeciesConjugate, &m_SpeciesIon, &m_SpeciesFormula}) field->setText("");
    EmptyResults();
}

void Cwm_SYREBASEDlg::OnEraseText() {
    for (CUserEdit* field : {&m_AcidConcentration, &m_IonConcentration, &m_ConjugateConcentration, &m_CommonConjugate,
                             &m_CommonIon, &m_PH, &m_Constant})
        field->setText("");
}

void Cwm_SYREBASEDlg::EmptyResults() {
    for (CUserEdit* field :
         {&m_ResultIon, &m_ResultConjugate, &m_ResultAcid, &m_ResultConstant, &m_ResultPK, &m_ResultPH})
        field->setText("");
}

int RunWeakAcidBaseDialog(plat::Window* parent) { return RunModalDialog<Cwm_SYREBASEDlg>("SYREBASE", parent); }
