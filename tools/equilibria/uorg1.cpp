#include "tools/equilibria/uorg1.h"

#include "tools/equilibria/solchart.h"
#include "tools/equilibria/solchart_ids.h"
#include "tools/equilibria/uorg1_ids.h"

Cwm_UORG1TeClicked100Dlg* SolubilityTableWindow = nullptr;

namespace {

namespace Id = Uorg1Id;

// The charges and subscripts: smaller than the formulas they mark and without a fill of their
// own, so that where a mark's box reaches over the formula's radio button the letters stay
// whole; the dialog's grey shows round them.
Look MarkLook() { return Look().withFont(HelvFont(-8, 400)); }

Look RedWarning() {
    Look l = GreyField();
    l.colors->text = plat::rgb(255, 0, 0);
    return l;
}

// The names for screen readers of the anion radios, whole, and of the notes. The window is
// Norwegian in both languages, and so are its names.
const ControlName ControlNames[] = {
    {Id::FirstAnion, "Anioner: Cl-, Br-, I-", "Anioner: Cl-, Br-, I-"},
    {Id::FirstAnion + 1, "Anioner: SO4(2-), SO3(2-), NO3-, CO3(2-), HCO3-, CH3COO-, C2O4(2-)",
     "Anioner: SO4(2-), SO3(2-), NO3-, CO3(2-), HCO3-, CH3COO-, C2O4(2-)"},
    {Id::LastAnion, "Anioner: CrO4(2-), Cr2O7(2-)", "Anioner: CrO4(2-), Cr2O7(2-)"},
    {Id::Notes, "Notater", "Notater"}};

}  // namespace

Cwm_UORG1BaseDlg::Cwm_UORG1BaseDlg(const char* name, plat::Window* parent) : GeneratedDlg<CSimModalDlg>(name, parent) {
    on(Id::SolubilityTable, plat::Notify::Clicked, [this] { OnSolubilityTable(); });
}

std::vector<ControlRow> Cwm_UORG1BaseDlg::ControlTable() {
    return {Style({Id::Warning}, RedWarning()),
            Style(IdRange(Id::FirstCation, Id::Results), GreyField()),
            Style(IdRange(Id::FirstMark, Id::LastMark), MarkLook()),
            Style(Id::FurtherMarks, MarkLook()),
            Style({Id::AnionLabel, Id::CationLabel}, GreyField()),
            Bind(m_Notes, Id::Notes, Look().withFont(FixedPitchTable()))};
}

void Cwm_UORG1BaseDlg::OnSolubilityTable() { ShowSolubilityTableWindow(this); }

int Cwm_UORG1Dlg::InitDialogData() {
    SetControlNames(*this, ControlNames);
    return 1;
}

std::vector<ControlRow> Cwm_UORG1TeClicked100BaseDlg::ControlTable() {
    std::vector<ControlRow> rows = SolubilityPictureRows();
    rows.push_back(Bind(m_CellText, SolchartId::CellText, GreyField()));
    return rows;
}

int Cwm_UORG1TeClicked100Dlg::InitDialogData() {
    m_CellText.setAccessibleName("Tekst for ruten som er valgt");
    item(SolchartId::Chart)->setAccessibleName("Løselighetstabell");
    NameFlamePicture(*this, false);
    return 1;
}

Cwm_UORG1TeClicked100Dlg* ShowSolubilityTableWindow(plat::Window* parent) {
    return ShowModelessDialog(SolubilityTableWindow, "UORG2", parent);
}

int RunInorganicAnalysisDialog(plat::Window* parent) { return RunModalDialog<Cwm_UORG1Dlg>("UORG1", parent); }
