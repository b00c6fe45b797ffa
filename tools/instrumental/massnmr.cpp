#include "tools/instrumental/massnmr.h"

#include "tools/instrumental/massnmr_ids.h"
#include "tools/instrumental/reference_editors.h"
#include "tools/instrumental/shared.h"

#include "settings/settings.h"

namespace {

namespace Id = MassnmrId;

constexpr std::size_t TextReadLength = 251;

const ControlText EnglishControlTexts[] = {{Id::AssignmentLabel, "Assignment :"},
                                           {Id::CommentLabel, "Comment :"},
                                           {Id::RangeGroup, "Resonance area (ppm)"},
                                           {Id::EditGroup, "Edit list box"},
                                           {Id::AddGroup, "Add assignment"},
                                           {Id::EraseText, "Erase text"},
                                           {Id::Before, "Before"},
                                           {Id::After, "After"},
                                           {Id::Replace, "Replace"},
                                           {Id::Delete, "Delete"},
                                           {plat::IdCancel, "Close"}};

bool EditsCarbon() { return SpectroscopyEditorMode == C13EditorMode; }

}  // namespace

std::vector<ControlRow> Cwm_MASSNMRBaseDlg::ControlTable() {
    return {Bind(m_List, Id::List), Style({Id::AssignmentLabel, Id::CommentLabel, Id::ToleranceLabel, Id::RangeGroup,
                                           Id::EditGroup, Id::AddGroup},
                                          GreyField())};
}

Cwm_MASSNMRDlg::Cwm_MASSNMRDlg(const char* name, plat::Window* parent)
    : Cwm_MASSNMRBaseDlg(name, parent), m_Records(*this, m_List, ShiftListSetup()) {
    on(Id::List, plat::Notify::DoubleClicked, [this] { OnListDblClk(); });
    on(Id::EraseText, plat::Notify::Clicked, [this] { OnClearFields(); });
}

ListEditorSetup Cwm_MASSNMRDlg::ShiftListSetup() {
    ListEditorSetup setup = ReferenceListSetup(SpectroscopyListPath(H1ReferenceList, LanguageCode), NmrRecordLines,
                                               Id::Assignment, TextReadLength);
    setup.fields = {{2, Id::Comment, TextReadLength}, {3, Id::Tolerance, TextReadLength}};
    for (int k = 0; k < NmrShiftCount; ++k) setup.fields.push_back({4 + k, Id::FirstShift + k, TextReadLength});
    setup.buttons = {Id::Before, Id::After, Id::Replace, Id::Delete, Id::Writer};
    setup.checks = [this] { return CheckShifts(); };
    setup.buildRecord = [this] { return TypedRecord(); };
    return setup;
}

int Cwm_MASSNMRDlg::InitDialogData() {
    const bool carbon = EditsCarbon();
    m_Records.SetPath(SpectroscopyListPath(carbon ? C13ReferenceList : H1ReferenceList, LanguageCode));
    m_Records.LoadList();
    if (EnglishTexts()) {
        SetDialogTexts(*this, carbon ? "VORNAT - SPECTROSCOPY - C[13] DATA" : "VORNAT - SPECTROSCOPY - H[1] DATA",
                       EnglishControlTexts);
    } else {
        setText(carbon ? "SPEKTROSKOPI - C[13] DATA" : "SPEKTROSKOPI - H[1] DATA");
    }
    // For screen readers: the tolerance by its sign, the shifts by their number, the list.
    item(Id::Tolerance)->setAccessibleName(EnglishTexts() ? "Tolerance +/-" : "Toleranse +/-");
    for (int id = Id::FirstShift; id <= Id::LastShift; ++id)
        item(id)->setAccessibleName((EnglishTexts() ? "Resonance range " : "Resonansområde ") +
                                    std::to_string(id - Id::FirstShift + 1) + " (ppm)");
    m_List.setAccessibleName(EnglishTexts() ? "Assignments" : "Tilordninger");
    return 1;
}

std::array<std::string, NmrShiftCount> Cwm_MASSNMRDlg::TypedShifts() const {
    std::array<std::string, NmrShiftCount> shifts;
    for (int k = 0; k < NmrShiftCount; ++k) shifts[k] = itemText(Id::FirstShift + k, TextReadLength);
    return shifts;
}

bool Cwm_MASSNMRDlg::CheckShifts() {
    std::string tolerance = itemText(Id::Tolerance, TextReadLength);
    std::array<std::string, NmrShiftCount> shifts = TypedShifts();
    if (!ReferenceCheckPassed(*this, CheckNmrFields(tolerance, shifts))) return false;
    setItemText(Id::Tolerance, tolerance);
    for (int k = 0; k < NmrShiftCount; ++k) setItemText(Id::FirstShift + k, shifts[k]);
    return true;
}

Record Cwm_MASSNMRDlg::TypedRecord() const {
    return StorableRecord(MakeNmrRecord(itemText(Id::Assignment, TextReadLength), itemText(Id::Comment, TextReadLength),
                                        itemText(Id::Tolerance, TextReadLength), TypedShifts()));
}

void Cwm_MASSNMRDlg::OnListDblClk() { LoadPresentFields(*this, m_Records); }

void Cwm_MASSNMRDlg::OnClearFields() {
    for (int id : {Id::Assignment, Id::Comment, Id::Tolerance}) setItemText(id, "");
    for (int id = Id::FirstShift; id <= Id::LastShift; ++id) setItemText(id, "");
}

int RunNmrDataDialog(plat::Window* parent) { return RunModalDialog<Cwm_MASSNMRDlg>("MASSNMR", parent); }
