#include "tools/equilibria/redoxdat.h"

#include "tools/calculators/shared.h"
#include "tools/equilibria/electrochemistry.h"
#include "tools/equilibria/redoxdat_ids.h"

#include "core/numbers/numbers.h"
#include "core/text/stringutil.h"
#include "framework/service.h"
#include "platform/services/services.h"
#include "settings/settings.h"
#include "tools/equilibria/equilibrium_texts.h"

#include <string>

namespace {

namespace Id = RedoxdatId;

// The names for screen readers of the fields whose units stand round them, and of the list.
const ControlName ControlNames[] = {
    {Id::Potential, "Standard reduksjonspotensial E° (V)", "Standard reduction potential E° (V)"},
    {Id::Temperature, "Temperatur (°C)", "Temperature (°C)"},
    {Id::List, "Halvcellereaksjoner", "Half cell reactions"}};

const ControlText EnglishControlTexts[] = {{Id::EnglishCommentLabel, "Comment:"},
                                           {Id::NorwegianCommentLabel, "Comment, misc.:"},
                                           {Id::EquationLabel, "Equation:"},
                                           {Id::Before, "Before"},
                                           {Id::After, "After"},
                                           {Id::Replace, "Replace"},
                                           {Id::Delete, "Delete"},
                                           {Id::EraseText, "Erase text"},
                                           {Id::EditGroup, "Edit list box"},
                                           {Id::AddGroup, "Add formula"},
                                           {plat::IdCancel, "Close"}};

}  // namespace

std::vector<ControlRow> Cwm_REDOXDATBaseDlg::ControlTable() {
    return {
        Bind(m_EnglishComment, Id::EnglishComment, WhiteInputField()),
        Bind(m_NorwegianComment, Id::NorwegianComment, WhiteInputField()),
        Bind(m_Equation, Id::Equation, WhiteInputField()),
        Bind(m_Potential, Id::Potential, WhiteInputField()),
        Bind(m_Temperature, Id::Temperature, WhiteInputField()),
        Bind(m_List, Id::List),
        Style({Id::EnglishCommentLabel, Id::NorwegianCommentLabel, Id::EquationLabel, Id::EditGroup, Id::AddGroup},
              GreyField()),
        Style(IdRange(Id::FirstUnitLabel, Id::LastUnitLabel), GreyField()),
    };
}

Cwm_REDOXDATDlg::Cwm_REDOXDATDlg(const char* name, plat::Window* parent)
    : Cwm_REDOXDATBaseDlg(name, parent), m_Records(*this, m_List, RedoxListSetup()) {
    on(Id::List, plat::Notify::DoubleClicked, [this] { m_Records.LoadSelectedRecord(); });
    on(Id::EraseText, plat::Notify::Clicked, [this] { OnEraseText(); });
}

ListEditorSetup Cwm_REDOXDATDlg::RedoxListSetup() {
    ListEditorSetup setup;
    setup.file = RedoxListFormat();
    setup.keyId = Id::Equation;
    // One more than the file keeps: a longer half reaction is refused, never stored cut.
    setup.keyReadLength = RedoxKeyLimit + 1;
    setup.fields = {
        {RedoxEnglishCommentLine, Id::EnglishComment, RedoxCommentLimit},
        {RedoxNorwegianCommentLine, Id::NorwegianComment, RedoxCommentLimit},
        {RedoxPotentialLine, Id::Potential, RedoxNumberLimit},
        {RedoxTemperatureLine, Id::Temperature, RedoxNumberLimit},
    };
    setup.buttons = {Id::Before, Id::After, Id::Replace, Id::Delete, Id::Writer};
    setup.changedFlag = &DataListChangedFlag;
    setup.checks = [this] { return ValidateRedoxEntry(); };
    return setup;
}

int Cwm_REDOXDATDlg::InitDialogData() {
    m_Records.LoadList();
    // What a record line stores is all a field takes.
    m_Equation.limitText(static_cast<int>(RedoxKeyLimit));
    for (CUserEdit* field : {&m_EnglishComment, &m_NorwegianComment})
        field->limitText(static_cast<int>(RedoxCommentLimit));
    for (CUserEdit* field : {&m_Potential, &m_Temperature}) field->limitText(static_cast<int>(RedoxNumberLimit));
    if (EnglishTexts()) SetDialogTexts(*this, "VORNAT - ELECTROCHEMISTRY - ELECTROCHEMICAL DATA", EnglishControlTexts);
    SetControlNames(*this, ControlNames);
    return 1;
}

bool Cwm_REDOXDATDlg::ValidateRedoxEntry() {
    std::string numbers[2] = {m_Potential.text(), m_Temperature.text()};
    for (std::string& number : numbers) {
        RemoveBlanks(number);
        double value = 0;
        if (!number.empty() && !ParseWholeNumber(number, value)) {
            ShowMessage(this, EquilibriumMessageText(NumberMessage, LanguageCode));
            return false;
        }
    }
    m_Potential.setText(numbers[0]);
    m_Temperature.setText(numbers[1]);
    return true;
}

void Cwm_REDOXDATDlg::OnEraseText() {
    for (CUserEdit* field : {&m_Equation, &m_EnglishComment, &m_NorwegianComment, &m_Potential, &m_Temperature})
        field->setText("");
}

int RunRedoxDataDialog(plat::Window* parent) { return RunModalDialog<Cwm_REDOXDATDlg>("REDOXDAT", parent); }
