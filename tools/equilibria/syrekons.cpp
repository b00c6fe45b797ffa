#include "tools/equilibria/syrekons.h"
#include "framework/service.h"

#include "tools/equilibria/syrekons_ids.h"

#include "core/numbers/numbers.h"
#include "settings/settings.h"
#include "tools/equilibria/dissociation.h"
#include "tools/equilibria/equilibrium_records.h"
#include "tools/equilibria/field_text.h"

#include <string>

namespace {

namespace Id = SyrekonstId;

// The conversion reads K and pK with at most this many characters.
constexpr std::size_t ConversionReadLimit = 251;

// "Formula", 99 blanks, "H3O+ / OH- ": the blanks carry the second heading over the last field.
const char* const FormulaHeading =
    "Formula                                                    "
    "                                               H3O+ / OH- ";

// The names for screen readers of the fields of the equation, the constant and the list.
const ControlName ControlNames[] = {{Id::Formula, "Syre eller base (formel)", "Acid or base (formula)"},
                                    {Id::Conjugate, "Korresponderende base eller syre", "Conjugate base or acid"},
                                    {Id::WaterIon, "Ion (H3O+ eller OH-)", "Ion (H3O+ or OH-)"},
                                    {Id::Constant, "Syre- eller basekonstant K", "Acid or base constant K"},
                                    {Id::PK, "pK", "pK"},
                                    {Id::Temperature, "Temperatur (°C)", "Temperature (°C)"},
                                    {Id::List, "Syrer og baser", "Acids and bases"}};

const ControlText EnglishControlTexts[] = {
    {Id::EnglishNameLabel, "Name:"}, {Id::NorwegianNameLabel, "Trivial name etc.:"}, {Id::FormulaLabel, FormulaHeading},
    {Id::EquationGroup, "Equation of dissociation"}, {Id::Convert, "Convert K<->pK"},
    {Id::Before, "Before"}, {Id::After, "After"}, {Id::Replace, "Replace"}, {Id::Delete, "Delete"},
    {Id::EditGroup, "Edit list box"}, {Id::EraseText, "Erase text"}, {plat::IdCancel, "Close"}};

bool IsWaterIon(const std::string& text) { return text == "H3O+" || text == "OH-"; }

}  // namespace

std::vector<ControlRow> Cwm_SYREKONSTBaseDlg::ControlTable() {
    return {
        Bind(m_EnglishName, Id::EnglishName),
        Bind(m_NorwegianName, Id::NorwegianName),
        Bind(m_Formula, Id::Formula),
        Bind(m_Conjugate, Id::Conjugate),
        Bind(m_WaterIon, Id::WaterIon),
        Bind(m_Constant, Id::Constant),
        Bind(m_PK, Id::PK),
        Bind(m_Temperature, Id::Temperature),
        Bind(m_List, Id::List),
        Style({Id::EnglishNameLabel, Id::NorwegianNameLabel, Id::EquationGroup, Id::EqualsLabel, Id::PlusLabel,
               Id::KLabel, Id::PKLabel, Id::TemperatureLabel, Id::DegreeLabel, Id::CelsiusLabel, Id::EditGroup},
              GreyField()),
        Style({Id::FormulaLabel}, Label()),
    };
}

Cwm_SYREKONSTDlg::Cwm_SYREKONSTDlg(const char* name, plat::Window* parent)
    : Cwm_SYREKONSTBaseDlg(name, parent), m_Records(*this, m_List, AcidConstantListSetup()) {
    on(Id::List, plat::Notify::DoubleClicked, [this] { OnListDblClk(); });
    on(Id::Convert, plat::Notify::Clicked, [this] { ConvertConstant(); });
    on(Id::EraseText, plat::Notify::Clicked, [this] { OnEraseText(); });
    // The user types one of K and pK; the conversion fills the other.
    on(Id::Constant, plat::Notify::SetFocus, [this] { m_PK.setText(""); });
    on(Id::PK, plat::Notify::SetFocus, [this] { m_Constant.setText(""); });
}

ListEditorSetup Cwm_SYREKONSTDlg::AcidConstantListSetup() {
    ListEditorSetup setup;
    setup.file.path = AcidConstantsPath;
    setup.file.recordLines = EquilibriumRecordLines;
    setup.file.keyLine = FormulaLine;
    setup.file.keyLimit = StoredFieldLimit;
    setup.file.noun = FormulaNoun;
    setup.file.ending = HighlightBeforeUsing;
    setup.keyId = Id::Formula;
    setup.keyReadLength = StoredNameLimit;
    setup.fields = {
        {EnglishNameLine, Id::EnglishName, StoredNameLimit},
        {NorwegianNameLine, Id::NorwegianName, StoredNameLimit},
        {ComponentLine, Id::Component, 0, ListFieldKind::LoadOnly},
        {FirstIonLine, Id::WaterIon, StoredFieldLimit},
        {SecondIonLine, Id::Conjugate, StoredFieldLimit},
        {ConstantLine, Id::Constant, StoredFieldLimit},
        {TemperatureLine, Id::Temperature, StoredFieldLimit},
    };
    setup.buttons = {Id::Before, Id::After, Id::Replace, Id::Delete, Id::Writer};
    setup.checks = [this] { return CheckRecordFields(); };
    return setup;
}

int Cwm_SYREKONSTDlg::InitDialogData() {
    m_Records.LoadList();
    if (EnglishTexts()) SetDialogTexts(*this, "VORNAT - WEAK ACID/BASE - ACID/BASE DATA", EnglishControlTexts);
    SetControlNames(*this, ControlNames);
    return 1;
}

bool Cwm_SYREKONSTDlg::CheckRecordFields() {
    // An H3O+ or OH- typed as the conjugate ion changes places with the other ion.
    if (IsWaterIon(ToolFieldText(m_Conjugate.text()))) {
        const std::string ion = m_Conjugate.text();
        m_Conjugate.setText(m_WaterIon.text());
        m_WaterIon.setText(ion);
    }
    bool accepted = true;
    // The ions are checked as they will be stored (their first 35 characters).
    const DissociationCheck check = CheckAcidBaseDissociation(m_Formula.text(), m_WaterIon.text(StoredFieldLimit),
                                                              m_Conjugate.text(StoredFieldLimit));
    if (check.result != DissociationBalanced) {
        ShowMessage(this, EquilibriumMessageText(StoreRefusalMessage(check.result, check.tooLong), LanguageCode));
        accepted = false;
    }
    // The number fields, stored without their blanks.
    CUserEdit* const numbers[] = {&m_Constant, &m_Temperature, &m_PK};
    bool numbersValid = true;
    for (CUserEdit* field : numbers) {
        const std::string text = ToolFieldText(field->text());
        double value = 0;
        if (!text.empty() && !ParseWholeNumber(text, value)) numbersValid = false;
    }
    if (!numbersValid) {
        ShowMessage(this, EquilibriumMessageText(NumberMessage, LanguageCode));
        accepted = false;
    }
    if (!accepted) return false;
    for (CUserEdit* field : numbers) field->setText(ToolFieldText(field->text()));
    // K is filled in from pK; a record is never stored without a K above 0.
    if (!ConvertConstant()) return false;
    if (m_Constant.text().empty()) {
        ShowMessage(this, EquilibriumMessageText(NumberMessage, LanguageCode));
        return false;
    }
    return true;
}

bool Cwm_SYREKONSTDlg::ConvertConstant() {
    std::string constant = m_Constant.text(ConversionReadLimit);
    std::string pK = m_PK.text(ConversionReadLimit);
    // The text converted must be a number: K when it is filled, else pK.
    const std::string source = ToolFieldText(ToolFieldText(constant).empty() ? pK : constant);
    double value = 0;
    if (!source.empty() && !ParseWholeNumber(source, value)) {
        ShowMessage(this, EquilibriumMessageText(NumberMessage, LanguageCode));
        return false;
    }
    const bool converted = ConvertAcidConstant(constant, pK);
    m_Constant.setText(constant);
    m_PK.setText(pK);
    if (!converted) ShowMessage(this, EquilibriumMessageText(NumberMessage, LanguageCode));
    return converted;
}

void Cwm_SYREKONSTDlg::OnListDblClk() {
    if (m_Records.LoadSelectedRecord()) ConvertConstant();
}

void Cwm_SYREKONSTDlg::OnEraseText() {
    for (int id : {Id::Formula, Id::EnglishName, Id::NorwegianName, Id::WaterIon, Id::Conjugate, Id::Component,
                   Id::Constant, Id::Temperature, Id::PK})
        setItemText(id, "");
}

int RunAcidConstantsDialog(plat::Window* parent) { return RunModalDialog<Cwm_SYREKONSTDlg>("SYREKONST", parent); }
