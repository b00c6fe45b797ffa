// The 3-D molecule viewer: a molecule from a PDB file drawn as coloured discs, back to front,
// turned by dragging with the left mouse button, enlarged and shrunk with the size buttons, and
// described in the text box by its atoms per element or by its file's descriptive lines.
#pragma once
#include "framework/generated.h"
#include "framework/picture.h"
#include "tools/plot/molecule_view.h"

#include <string>
#include <vector>

namespace plat {
class Window;
}

class Cwm_MOLVIEWBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;

protected:
    CUserGraphicButton m_Open;
    CUserEdit m_Description;
    CUserButton m_RotateAsPoint, m_ShowStatistics, m_ShowFileInfo;
    std::vector<ControlRow> ControlTable() override;
};

class Cwm_MOLVIEWDlg : public Cwm_MOLVIEWBaseDlg {
public:
    Cwm_MOLVIEWDlg(const char* name, plat::Window* parent);
    // The parameter file, the texts of the language, the settings' choices and the default
    // molecule; answers 1.
    int InitDialogData() override;
    // The open button: the file chooser from the folder of the last file, then the chosen file
    // read and shown. Answers 1 when a file was chosen, 0 when the chooser was cancelled.
    int OpenPdbFile();
    // The discs of the molecule, the frame of the drawing area, then the framework's paint.
    void OnPaint(plat::DrawContext& dc) override;
    void OnActivate(bool active) override;
    // A drag with the left button turns the molecule.
    void OnLButtonDown(unsigned flags, plat::Point at) override;
    void OnMouseMove(unsigned flags, plat::Point at) override;
    void OnLButtonUp(unsigned flags, plat::Point at) override;

private:
    // Reads a PDB file into the viewed molecule and shows it with its caption and text. A file
    // the user chose that cannot be read, a refused file and a file with more atoms than the
    // viewer keeps are told in a message box.
    void LoadMolecule(const std::string& path, bool chosenByUser);
    // The size buttons: a changed size redraws the molecule without turning it.
    void ChangeSize(bool (*step)(MoleculeViewState&));
    void OnRotateAsPoint();
    void OnTextMode(int mode);
    // The text box shows the statistics or the file information, as MolViewTextMode says.
    void ShowDescription();
    // Computes the discs of the molecule as it now stands and asks for the drawing area to be
    // painted again; the paint only draws them.
    void RedrawMolecule();

    std::string m_CaptionBase;
    PictureModel<std::vector<AtomDisc>> m_Discs;
};

// Opens the molecule viewer modally over the parent; answers the modal result (-1 after
// "Cannot create dialog box" when the dialog cannot be created).
int RunMoleculeViewerDialog(plat::Window* parent);
