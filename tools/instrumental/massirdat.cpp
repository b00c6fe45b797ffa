#include "tools/instrumental/massirdat.h"

#include "tools/instrumental/massirdat_ids.h"
#include "tools/instrumental/reference_editors.h"
#include "tools/instrumental/spectra_lists.h"

#include "settings/settings.h"

#include <array>
#include <string>

namespace {

namespace Id = MassirdatId;

constexpr std::size_t TextReadLength = 251;
constexpr std::size_t BoundReadLength = 35;

const ControlText EnglishControlTexts[] = {{Id::AssignmentLabel, "Assignment :"},
                                           {Id::CommentLabel, "Comment :"},
                                           {Id::RangeGroup, "Absorb.area (wave numbers)"},
                                           {Id::EditGroup, "Edit list box"},
                                           {Id::AddGroup, "Add assignment"},
                                           {Id::EraseText, "Erase text"},
                                           {Id::Before, "Before"},
                                           {Id::After, "After"},
                                           {Id::Replace, "Replace"},
                                           {Id::Delete, "Delete"},
                                           {plat::IdCancel, "Close"}};

}  // namespace

std::vector<ControlRow> Cwm_MASSIRDATBaseDlg::ControlTable() {
    std::vector<int> labels = {Id::AssignmentLabel, Id::CommentLabel, Id::RangeGroup, Id::EditGroup, Id::AddGroup};
    labels.insert(labels.end(), std::begin(Id::DashLabels), std::end(Id::DashLabels));
    return {Bind(m_List, Id::List), Style(labels, GreyField())};
}

Cwm_MASSIRDATDlg::Cwm_MASSIRDATDlg(const char* name, plat::Window* parent)
    : Cwm_MASSIRDATBaseDlg(name, parent), m_Records(*this, m_List, IrListSetup()) {
    on(Id::List, plat::Notify::DoubleClicked, [this] { OnListDblClk(); });
    on(Id::EraseText, plat::Notify::Clicked, [this] { OnClearFields(); });
}

ListEditorSetup Cwm_MASSIRDATDlg::IrListSetup() {
    ListEditorSetup setup = ReferenceListSetup(SpectroscopyListPath(IrReferenceList, LanguageCode), IrRecordLines,
                                               Id::Assignment, TextReadLength);
    setup.fields = {{3, Id::Comment, TextReadLength}};
    for (int i = 0; i < 2 * IrRangeCount; ++i) setup.fields.push_back({4 + i, Id::BoundFields[i], BoundReadLength});
    setup.buttons = {Id::Before, Id::After, Id::Replace, Id::Delete, Id::Writer};
    setup.checks = [this] { return CheckRanges(); };
    setup.buildRecord = [this] { return TypedRecord(); };
    return setup;
}

int Cwm_MASSIRDATDlg::InitDialogData() {
    m_Records.LoadList();
    if (EnglishTexts()) SetDialogTexts(*this, "VORNAT - SPECTROSCOPY - IR DATA", EnglishControlTexts);
    // For screen readers: the bounds by their range (a dash between them is all the template says).
    for (int i = 0; i < 2 * IrRangeCount; ++i) {
        const std::string range = std::to_string(i / 2 + 1);
        item(Id::BoundFields[i])
            ->setAccessibleName(EnglishTexts()
                                    ? "Absorption range " + range + (i % 2 ? ", to (cm-1)" : ", from (cm-1)")
                                    : "Absorpsjonsområde " + range + (i % 2 ? ", til (cm-1)" : ", fra (cm-1)"));
    }
    m_List.setAccessibleName(EnglishTexts() ? "Assignments" : "Tilordninger");
    return 1;
}

std::array<std::string, 2 * IrRangeCount> Cwm_MASSIRDATDlg::TypedBounds() const {
    std::array<std::string, 2 * IrRangeCount> bounds;
    for (int i = 0; i < 2 * IrRangeCount; ++i) bounds[i] = itemText(Id::BoundFields[i], BoundReadLength);
    return bounds;
}

bool Cwm_MASSIRDATDlg::CheckRanges() {
    std::array<std::string, 2 * IrRangeCount> bounds = TypedBounds();
    if (!ReferenceCheckPassed(*this, CheckIrRanges(bounds))) return false;
    for (int i = 0; i < 2 * IrRangeCount; ++i) setItemText(Id::BoundFields[i], bounds[i]);
    return true;
}

Record Cwm_MASSIRDATDlg::TypedRecord() const {
    return StorableRecord(
        MakeIrRecord(itemText(Id::Assignment, TextReadLength), itemText(Id::Comment, TextReadLength), TypedBounds()));
}

void Cwm_MASSIRDATDlg::OnListDblClk() { LoadPresentFields(*this, m_Records); }

void Cwm_MASSIRDATDlg::OnClearFields() {
    setItemText(Id::Assignment, "");
    setItemText(Id::Comment, "");
    for (int id : Id::BoundFields) setItemText(id, "");
}

int RunIrDataDialog(plat::Window* parent) { return RunModalDialog<Cwm_MASSIRDATDlg>("MASSIRDAT", parent); }
