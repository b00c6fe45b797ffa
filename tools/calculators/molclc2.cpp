#include "tools/calculators/molclc2.h"

#include "tools/calculators/molcalc.h"
#include "tools/calculators/molclc2_ids.h"
#include "tools/calculators/shared.h"

#include "framework/service.h"
#include "platform/windows/controls.h"
#include "settings/settings.h"

namespace {

namespace Id = Molclc2Id;

// The name for screen readers of the list, which no label names.
const ControlName ControlNames[] = {{Id::List, "Navn og formler", "Names and formulas"}};

const ControlText EnglishControlTexts[] = {
    {Id::NameLabel, "Name :"}, {Id::FormulaLabel, "Formula :"}, {Id::EraseText, "Erase text"},
    {Id::EditGroup, "Edit list box"}, {Id::AddGroup, "Add name"}, {Id::Before, "Before"},
    {Id::After, "After"}, {Id::Replace, "Replace"}, {Id::Delete, "Delete"}, {plat::IdCancel, "Close"}};

}  // namespace

std::vector<ControlRow> Cwm_MOLCLC2BaseDlg::ControlTable() {
    return {
        Style({Id::EditGroup, Id::AddGroup, Id::NameLabel, Id::FormulaLabel}, GreyField()),
        Bind(m_Name, Id::NameField),
        Bind(m_Formula, Id::FormulaField),
        Bind(m_List, Id::List),
    };
}

Cwm_MOLCLC2Dlg::Cwm_MOLCLC2Dlg(const char* name, plat::Window* parent)
    : Cwm_MOLCLC2BaseDlg(name, parent), m_Names(*this, m_List, NameListSetup()) {
    on(Id::EraseText, plat::Notify::Clicked, [this] { OnEraseText(); });
    on(Id::List, plat::Notify::DoubleClicked, [this] { OnListDblClk(); });
}

ListEditorSetup Cwm_MOLCLC2Dlg::NameListSetup() {
    ListEditorSetup setup;
    setup.file.path = NamedFormulaFile(LanguageCode);
    setup.file.recordLines = NamedFormulaFieldCount;
    setup.file.keyLine = NamedFormulaNameField;
    setup.keyId = Id::NameField;
    setup.keyReadLength = NamedFormulaNameLength;
    setup.fields = {{NamedFormulaFormulaField, Id::FormulaField, NamedFormulaFormulaLength}};
    setup.buttons = {Id::Before, Id::After, Id::Replace, Id::Delete, Id::Writer};
    setup.changedFlag = &DataListChangedFlag;
    setup.checks = [this] { return CheckFormula(); };
    return setup;
}

int Cwm_MOLCLC2Dlg::InitDialogData() {
    m_Names.LoadList();
    if (EnglishTexts()) SetDialogTexts(*this, "VORNAT - MOLECULAR CALCULATOR - NAME AND FORMULA", EnglishControlTexts);
    SetControlNames(*this, ControlNames);
    return 1;
}

bool Cwm_MOLCLC2Dlg::CheckFormula() {
    // The check reads as much of the formula as of a name; the record keeps at most 219.
    if (IsValidNamedFormula(m_Formula.text(NamedFormulaNameLength))) return true;
    ShowMessage(this, NorwegianTexts() ? "FORMELFEIL\n\n" : "FORMULA ERROR\n\n");
    return false;
}

void Cwm_MOLCLC2Dlg::OnListDblClk() { m_Names.LoadSelectedRecord(); }

void Cwm_MOLCLC2Dlg::OnEraseText() {
    m_Name.setText("");
    m_Formula.setText("");
}

int RunNameFormulaListDialog(plat::Window* parent) { return RunModalDialog<Cwm_MOLCLC2Dlg>("MOLCLC2", parent); }
