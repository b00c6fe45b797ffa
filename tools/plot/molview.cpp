#include "tools/plot/molview.h"

#include "core/files/files.h"
#include "framework/service.h"
#include "platform/services/services.h"
#include "settings/settings.h"
#include "tools/plot/molecule_elements.h"
#include "tools/plot/molecule_model.h"
#include "tools/plot/molview_ids.h"

#include <algorithm>

namespace {

namespace Id = MolviewId;

// Discs narrower or lower than this are drawn as a box of their colour: an outlined ellipse so
// small shows its outline only, or nothing.
constexpr int SmallestOutlinedDisc = 4;

const char* const NorwegianCaption = "3-D MOLEKYLFRAMVISER";
const char* const EnglishCaption = "VORNAT - MOLECULAR 3-D VIEWER";

// Group 108 "Atom" and the check box keep their template texts.
// The names for screen readers of the picture button, the text of the molecule and the size
// buttons ("+" and "-" under "Molecule" and "Atom").
const ControlName ControlNames[] = {{Id::Open, "Åpne molekylfil", "Open molecule file"},
                                    {Id::Description, "Om molekylet", "About the molecule"},
                                    {Id::MoleculeLarger, "Større molekyl", "Larger molecule"},
                                    {Id::MoleculeSmaller, "Mindre molekyl", "Smaller molecule"},
                                    {Id::AtomLarger, "Større atomer", "Larger atoms"},
                                    {Id::AtomSmaller, "Mindre atomer", "Smaller atoms"}};

const ControlText EnglishControlTexts[] = {{plat::IdCancel, "Close"},          {Id::SizeGroup, "Size"},
                                           {Id::FileInfoLabel, "File info"},   {Id::MoleculeGroup, "Molecule"},
                                           {Id::ShowStatistics, "Statistics"}, {Id::ShowFileInfo, "File info"}};

// The drawing area with its right and bottom lines.
const plat::Rect DrawingArea{0, 0, MoleculeAreaRight + 1, MoleculeAreaBottom + 1};

// The text box: "Fixedsys", 11 pixels.
plat::FontSpec DescriptionFont() {
    plat::FontSpec font = FixedPitchTable();
    font.height = -11;
    return font;
}

}  // namespace

std::vector<ControlRow> Cwm_MOLVIEWBaseDlg::ControlTable() {
    return {Bind(m_Open, Id::Open, PictureButton("TBOPEN")),
            Style({Id::Panel, Id::SizeGroup, Id::FileInfoLabel, Id::MoleculeGroup, Id::AtomGroup}, GreyField()),
            Bind(m_RotateAsPoint, Id::RotateAsPoint, GreyField()),
            Bind(m_ShowStatistics, Id::ShowStatistics, GreyField()),
            Bind(m_ShowFileInfo, Id::ShowFileInfo, GreyField()),
            Bind(m_Description, Id::Description, GreyField().withFont(DescriptionFont()))};
}

Cwm_MOLVIEWDlg::Cwm_MOLVIEWDlg(const char* name, plat::Window* parent)
    : Cwm_MOLVIEWBaseDlg(name, parent), m_Discs(*this, DrawingArea) {
    on(Id::Open, plat::Notify::Clicked, [this] { OpenPdbFile(); });
    on(Id::MoleculeLarger, plat::Notify::Clicked, [this] { ChangeSize(EnlargeMolecule); });
    on(Id::MoleculeSmaller, plat::Notify::Clicked, [this] { ChangeSize(ShrinkMolecule); });
    on(Id::AtomLarger, plat::Notify::Clicked, [this] { ChangeSize(EnlargeAtoms); });
    on(Id::AtomSmaller, plat::Notify::Clicked, [this] { ChangeSize(ShrinkAtoms); });
    on(Id::RotateAsPoint, plat::Notify::Clicked, [this] { OnRotateAsPoint(); });
    on(Id::ShowStatistics, plat::Notify::Clicked, [this] { OnTextMode(0); });
    on(Id::ShowFileInfo, plat::Notify::Clicked, [this] { OnTextMode(1); });
}

int Cwm_MOLVIEWDlg::InitDialogData() {
    // The molecule is drawn on white; the panel on the right is grey.
    m_hBackBrush = plat::stockBrush(plat::StockWhiteBrush);
    m_bOwnBackBrush = 0;
    ViewedMolecule = MoleculeModel();
    // A drag never outlives the window it started in.
    MoleculeView.dragging = false;
    // The chooser's first folder: the one the parameters name, on disk.
    std::string startFolder;
    ReadMoleculeViewParameters(MoleculeViewParameterPath, LanguageCode, MoleculeElementTable, startFolder);
    if (!startFolder.empty()) ViewedMolecule.folder = ResolvePath(startFolder) + "/";
    if (NorwegianTexts()) {
        m_CaptionBase = NorwegianCaption;
    } else {
        m_CaptionBase = EnglishCaption;
        SetDialogTexts(*this, nullptr, EnglishControlTexts);
    }
    setText(m_CaptionBase);
    SetControlNames(*this, ControlNames);
    m_RotateAsPoint.setCheck(RotateAsPoint == 1 ? 1 : 0);
    (MolViewTextMode == 1 ? m_ShowFileInfo : m_ShowStatistics).setCheck(1);
    LoadMolecule(ResolvePath(DefaultMoleculePath), false);
    return 1;
}

int Cwm_MOLVIEWDlg::OpenPdbFile() {
    plat::FileChooser chooser;
    chooser.title = NorwegianTexts() ? "Åpne" : "Open";
    chooser.filters = {{"PDB Files", "*.pdb"}, {"All Files", "*"}};
    chooser.folder = ViewedMolecule.folder;
    if (!plat::chooseFile(this, chooser)) return 0;
    LoadMolecule(chooser.fileName, true);
    return 1;
}

void Cwm_MOLVIEWDlg::LoadMolecule(const std::string& path, bool chosenByUser) {
    plat::TextWithPath message;
    int status;
    {
        const plat::WaitCursor wait;
        status = ReadPdbFile(path, MoleculeElementTable, ViewedMolecule, MoleculeView, message);
    }
    if (status == PdbBadFile) {
        ShowMessage(this, message);
        return;
    }
    setText(MoleculeCaption(m_CaptionBase, ViewedMolecule));
    MoleculeView.justLoaded = false;
    ShowDescription();
    RedrawMolecule();
    if (status == PdbCannotOpen) {
        // The default molecule is looked for without being asked for; a file the user chose is
        // expected to show.
        if (chosenByUser) ShowMessage(this, MoleculeFileUnreadableText(LanguageCode, ViewedMolecule.fileName));
    } else if (MoleculeAtomsDropped(ViewedMolecule)) {
        ShowMessage(this, TooManyAtomsText(LanguageCode));
    }
}

void Cwm_MOLVIEWDlg::ChangeSize(bool (*step)(MoleculeViewState&)) {
    if (step(MoleculeView)) RedrawMolecule();
}

void Cwm_MOLVIEWDlg::OnRotateAsPoint() { RotateAsPoint = RotateAsPoint == 1 ? 0 : 1; }

void Cwm_MOLVIEWDlg::OnTextMode(int mode) {
    MolViewTextMode = mode;
    ShowDescription();
}

void Cwm_MOLVIEWDlg::ShowDescription() {
    m_Description.setText(MoleculeDescriptionText(ViewedMolecule, MolViewTextMode));
}

void Cwm_MOLVIEWDlg::RedrawMolecule() {
    m_Discs.Update([](std::vector<AtomDisc>& discs) {
        discs = ComputeAtomDiscs(ViewedMolecule, MoleculeElementTable, MoleculeView, RotateAsPoint);
    });
}

void Cwm_MOLVIEWDlg::OnActivate(bool active) {
    MoleculeView.active = active;
    Cwm_MOLVIEWBaseDlg::OnActivate(active);
}

void Cwm_MOLVIEWDlg::OnLButtonDown(unsigned flags, plat::Point at) {
    BeginMoleculeDrag(MoleculeView, MoleculePoint{at.x, at.y});
    Cwm_MOLVIEWBaseDlg::OnLButtonDown(flags, at);
}

void Cwm_MOLVIEWDlg::OnMouseMove(unsigned flags, plat::Point at) {
    if (DragMolecule(MoleculeView, ViewedMolecule, MoleculePoint{at.x, at.y}, (flags & plat::MouseLeft) != 0))
        RedrawMolecule();
    Cwm_MOLVIEWBaseDlg::OnMouseMove(flags, at);
}

void Cwm_MOLVIEWDlg::OnLButtonUp(unsigned flags, plat::Point at) {
    // Atoms drawn as points during the drag come back at full size.
    if (EndMoleculeDrag(MoleculeView, RotateAsPoint)) RedrawMolecule();
    Cwm_MOLVIEWBaseDlg::OnLButtonUp(flags, at);
}

void Cwm_MOLVIEWDlg::OnPaint(plat::DrawContext& dc) {
    const plat::Owned<plat::Pen> black(plat::createPen(plat::PenSolid, 1, plat::rgb(0, 0, 0)));
    // One brush for each colour of the display table in use.
    std::vector<plat::Color> colours;
    std::vector<plat::Owned<plat::Brush>> brushes;
    for (const AtomDisc& d : *m_Discs) {
        const plat::Color c = plat::rgb(d.red, d.green, d.blue);
        if (std::find(colours.begin(), colours.end(), c) != colours.end()) continue;
        colours.push_back(c);
        brushes.emplace_back(plat::createSolidBrush(c));
    }
    {
        plat::DrawStateGuard state(dc);
        dc.select(black.get());
        for (const AtomDisc& d : *m_Discs) {
            const plat::Color c = plat::rgb(d.red, d.green, d.blue);
            const auto at = std::find(colours.begin(), colours.end(), c) - colours.begin();
            plat::Brush* brush = brushes[static_cast<size_t>(at)].get();
            if (d.right - d.left < SmallestOutlinedDisc || d.bottom - d.top < SmallestOutlinedDisc) {
                // An ellipse this small would be all outline or nothing: the atom's colour on at
                // least one pixel instead.
                dc.fillRect(plat::Rect{d.left, d.top, std::max(d.right, d.left + 1), std::max(d.bottom, d.top + 1)},
                            brush);
                continue;
            }
            dc.select(brush);
            dc.ellipse(d.left, d.top, d.right, d.bottom);
        }
        dc.moveTo(0, MoleculeAreaBottom);
        dc.lineTo(MoleculeAreaRight, MoleculeAreaBottom);
        dc.lineTo(MoleculeAreaRight, 0);
    }
    Cwm_MOLVIEWBaseDlg::OnPaint(dc);
}

int RunMoleculeViewerDialog(plat::Window* parent) { return RunModalDialog<Cwm_MOLVIEWDlg>("MOLVIEW", parent); }
