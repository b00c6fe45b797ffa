#include "tools/instrumental/massmsdat.h"

#include "tools/instrumental/massmsdat_ids.h"
#include "tools/instrumental/reference_editors.h"
#include "tools/instrumental/spectra_lists.h"

#include "settings/settings.h"

#include <string>

namespace {

namespace Id = MassmsdatId;

constexpr std::size_t TextReadLength = 251;
constexpr std::size_t FormulaReadLength = 78;

const ControlText EnglishControlTexts[] = {{Id::FormulaLabel, "Iso.formula :"},
                                           {Id::MassLabel, "Calc. mass :"},
                                           {Id::AssignmentLabel, "Assignment :"},
                                           {Id::AddGroup, "Add iso.formula"},
                                           {Id::EditGroup, "Edit list box"},
                                           {Id::EraseText, "Erase text"},
                                           {Id::Before, "Before"},
                                           {Id::After, "After"},
                                           {Id::Replace, "Replace"},
                                           {Id::Delete, "Delete"},
                                           {plat::IdCancel, "Close"}};

}  // namespace

std::vector<ControlRow> Cwm_MASSMSDATBaseDlg::ControlTable() {
    return {Bind(m_Formula, Id::Formula), Bind(m_Mass, Id::Mass, GreyField()), Bind(m_Assignment, Id::Assignment),
            Bind(m_List, Id::List),
            Style({Id::FormulaLabel, Id::MassLabel, Id::AssignmentLabel, Id::AddGroup, Id::EditGroup}, GreyField())};
}

Cwm_MASSMSDATDlg::Cwm_MASSMSDATDlg(const char* name, plat::Window* parent)
    : Cwm_MASSMSDATBaseDlg(name, parent), m_Records(*this, m_List, FragmentListSetup()) {
    on(Id::List, plat::Notify::DoubleClicked, [this] { OnListDblClk(); });
    on(Id::EraseText, plat::Notify::Clicked, [this] { OnClearFields(); });
}

ListEditorSetup Cwm_MASSMSDATDlg::FragmentListSetup() {
    ListEditorSetup setup = ReferenceListSetup(SpectroscopyListPath(MsFragmentList, LanguageCode),
                                               MsFragmentRecordLines, Id::Formula, FormulaReadLength);
    setup.file.noun = FormulaNoun;
    setup.fields = {{2, Id::Mass, TextReadLength}, {4, Id::Assignment, TextReadLength}};
    setup.buttons = {Id::Before, Id::After, Id::Replace, Id::Delete, Id::Writer};
    setup.checks = [this] { return CheckFormula(); };
    setup.buildRecord = [this] { return TypedRecord(); };
    return setup;
}

int Cwm_MASSMSDATDlg::InitDialogData() {
    m_Records.LoadList();
    if (EnglishTexts()) SetDialogTexts(*this, "VORNAT - SPECTROSCOPY - MS DATA", EnglishControlTexts);
    m_List.setAccessibleName(EnglishTexts() ? "Assignments" : "Tilordninger");
    return 1;
}

bool Cwm_MASSMSDATDlg::CheckFormula() {
    std::string formula = m_Formula.text(FormulaReadLength), massText;
    if (!ReferenceCheckPassed(*this, CheckMsFragmentFormula(formula, massText))) return false;
    m_Formula.setText(formula);
    m_Mass.setText(massText);
    return true;
}

Record Cwm_MASSMSDATDlg::TypedRecord() const {
    return StorableRecord(MakeMsFragmentRecord(m_Formula.text(FormulaReadLength), m_Mass.text(TextReadLength),
                                               m_Assignment.text(TextReadLength)));
}

void Cwm_MASSMSDATDlg::OnListDblClk() { LoadPresentFields(*this, m_Records); }

void Cwm_MASSMSDATDlg::OnClearFields() {
    for (CUserEdit* field : {&m_Formula, &m_Mass, &m_Assignment}) field->setText("");
}

int RunMsDataDialog(plat::Window* parent) { return RunModalDialog<Cwm_MASSMSDATDlg>("MASSMSDAT", parent); }
