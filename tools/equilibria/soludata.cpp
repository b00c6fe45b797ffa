#include "tools/equilibria/soludata.h"
#include "framework/service.h"

#include "tools/equilibria/soludata_ids.h"

#include "core/numbers/numbers.h"
#include "settings/settings.h"
#include "tools/equilibria/dissociation.h"
#include "tools/equilibria/equilibrium_records.h"
#include "tools/equilibria/field_text.h"

#include <string>

namespace {

namespace Id = SoludataId;

// " Formula", 42 blanks, "Cation (+?)", 22 blanks, "Anion (-?)", 21 blanks, "crystal water etc.":
// the blanks put each head over its field.
const char* const FormulaHeading =
    " Formula                                          Cation (+?)                      "
    "Anion (-?)                     crystal water etc.";

// The names for screen readers of the fields under the heading of several and of the list.
const ControlName ControlNames[] = {{Id::Formula, "Salt (formel)", "Salt (formula)"},
                                    {Id::Cation, "Kation", "Cation"},
                                    {Id::Anion, "Anion", "Anion"},
                                    {Id::Component, "Ikke-dissosiert komponent", "Undissociated component"},
                                    {Id::Ksp, "Løselighetsprodukt Ksp", "Solubility product Ksp"},
                                    {Id::Temperature, "Temperatur (°C)", "Temperature (°C)"},
                                    {Id::List, "Salter", "Salts"}};

const ControlText EnglishControlTexts[] = {{Id::EnglishNameLabel, "Name:"},
                                           {Id::NorwegianNameLabel, "Trivial name etc.:"},
                                           {Id::FormulaLabel, FormulaHeading},
                                           {Id::ComponentLabel, "Undissociated component"},
                                           {Id::EquationGroup, "Equation of dissociation"},
                                           {Id::KspLabel, "Solubility product   K"},
                                           {Id::Before, "Before"},
                                           {Id::After, "After"},
                                           {Id::Replace, "Replace"},
                                           {Id::Delete, "Delete"},
                                           {Id::EditGroup, "Edit list box"},
                                           {Id::AddGroup, "Add formula"},
                                           {Id::EraseText, "Erase text"},
                                           {plat::IdCancel, "Close"}};

// True when a typed number field is empty or holds one number (above 0 when it must be).
bool NumberFieldAccepted(const std::string& typed, bool positive) {
    const std::string text = ToolFieldText(typed);
    if (text.empty()) return true;
    double value = 0;
    return ParseWholeNumber(text, value) && (!positive || value > 0);
}

}  // namespace

std::vector<ControlRow> Cwm_SOLUPROClicked100BaseDlg::ControlTable() {
    return {
        Bind(m_EnglishName, Id::EnglishName),
        Bind(m_NorwegianName, Id::NorwegianName),
        Bind(m_Formula, Id::Formula),
        Bind(m_Cation, Id::Cation),
        Bind(m_Anion, Id::Anion),
        Bind(m_Component, Id::Component),
        Bind(m_Ksp, Id::Ksp),
        Bind(m_Temperature, Id::Temperature),
        Bind(m_List, Id::List),
        Style({Id::EnglishNameLabel, Id::NorwegianNameLabel, Id::FormulaLabel, Id::EquationGroup, Id::ComponentLabel,
               Id::EqualsLabel, Id::AnionPlusLabel, Id::ComponentPlusLabel, Id::AddGroup, Id::KspLabel, Id::SpLabel,
               Id::TemperatureLabel, Id::DegreeLabel, Id::CelsiusLabel, Id::EditGroup},
              GreyField()),
    };
}

Cwm_SOLUPROClicked100Dlg::Cwm_SOLUPROClicked100Dlg(const char* name, plat::Window* parent)
    : Cwm_SOLUPROClicked100BaseDlg(name, parent), m_Records(*this, m_List, SolubilityListSetup()) {
    on(Id::List, plat::Notify::DoubleClicked, [this] { m_Records.LoadSelectedRecord(); });
    on(Id::EraseText, plat::Notify::Clicked, [this] { OnEraseText(); });
}

ListEditorSetup Cwm_SOLUPROClicked100Dlg::SolubilityListSetup() {
    ListEditorSetup setup;
    setup.file.path = SolubilityDataPath;
    setup.file.recordLines = EquilibriumRecordLines;
    setup.file.keyLine = FormulaLine;
    setup.file.keyLimit = StoredFieldLimit;
    setup.file.noun = FormulaNoun;
    setup.file.ending = HighlightDuring;
    setup.keyId = Id::Formula;
    setup.keyReadLength = StoredNameLimit;
    setup.fields = {
        {EnglishNameLine, Id::EnglishName, StoredNameLimit},  {NorwegianNameLine, Id::NorwegianName, StoredNameLimit},
        {ComponentLine, Id::Component, StoredFieldLimit},     {FirstIonLine, Id::Cation, StoredFieldLimit},
        {SecondIonLine, Id::Anion, StoredFieldLimit},         {ConstantLine, Id::Ksp, StoredFieldLimit},
        {TemperatureLine, Id::Temperature, StoredFieldLimit},
    };
    setup.buttons = {Id::Before, Id::After, Id::Replace, Id::Delete, Id::Writer};
    setup.checks = [this] { return CheckRecordFields(); };
    return setup;
}

int Cwm_SOLUPROClicked100Dlg::InitDialogData() {
    m_Records.LoadList();
    if (EnglishTexts()) SetDialogTexts(*this, "VORNAT - SOLUBILITY PRODUCT - SOLUBILITY DATA", EnglishControlTexts);
    SetControlNames(*this, ControlNames);
    return 1;
}

bool Cwm_SOLUPROClicked100Dlg::CheckRecordFields() {
    bool accepted = true;
    // The ions and the component are checked as they will be stored (their first 35
    // characters), coefficients included.
    const DissociationCheck check =
        CheckSaltDissociation(m_Formula.text(), m_Cation.text(StoredFieldLimit), m_Anion.text(StoredFieldLimit),
                              m_Component.text(StoredFieldLimit));
    if (check.result != DissociationBalanced) {
        ShowMessage(this, EquilibriumMessageText(StoreRefusalMessage(check.result, check.tooLong), LanguageCode));
        accepted = false;
    }
    // A Ksp of 0 or below would make the salt's solubility meaningless: it is refused too.
    if (!NumberFieldAccepted(m_Ksp.text(), true) || !NumberFieldAccepted(m_Temperature.text(), false)) {
        ShowMessage(this, EquilibriumMessageText(NumberMessage, LanguageCode));
        accepted = false;
    }
    if (!accepted) return false;
    // The numbers are stored without their blanks.
    m_Ksp.setText(ToolFieldText(m_Ksp.text()));
    m_Temperature.setText(ToolFieldText(m_Temperature.text()));
    return true;
}

void Cwm_SOLUPROClicked100Dlg::OnEraseText() {
    for (int id : {Id::Formula, Id::EnglishName, Id::NorwegianName, Id::Cation, Id::Anion, Id::Component,
                   Id::HiddenEdit1, Id::HiddenEdit2, Id::Ksp, Id::Temperature})
        setItemText(id, "");
}

int RunSolubilityDataDialog(plat::Window* parent) {
    return RunModalDialog<Cwm_SOLUPROClicked100Dlg>("SOLUDATA", parent);
}
