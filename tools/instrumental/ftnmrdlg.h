// The FT-NMR window: loads an FID, processes it with the list operations, the mouse and typed
// commands, transforms it into a spectrum and shows the current slot of NmrWorkspace in a plot
// with a scaled axis. English texts only.
#pragma once
#include "framework/generated.h"
#include "framework/picture.h"
#include "platform/types.h"
#include "tools/instrumental/nmr_plot.h"

#include <string>
#include <vector>

namespace plat {
class Window;
}

class Cwm_FTNMRDLGBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    Cwm_FTNMRDLGBaseDlg(const char* name, plat::Window* parent);
    // The open button: the file chooser, then the chosen file in the plot.
    virtual void OnOpenFile() {}

protected:
    CUserEdit m_Answer;
    CUserGraphicButton m_Open;
    CUserListBox m_SpectrumList, m_FidList, m_ViewList;
    CUserComboBox m_AxisUnit, m_FidOption;
    std::vector<ControlRow> ControlTable() override;
};

class Cwm_FTNMRDLGDlg : public Cwm_FTNMRDLGBaseDlg {
public:
    Cwm_FTNMRDLGDlg(const char* name, plat::Window* parent);
    // An empty workspace, the operation lists and the axis units; the default file waits for
    // the cursor or the window's first activation. Answers 1.
    int InitDialogData() override;
    void OnOpenFile() override;
    // The plot as last laid out, a zoom rectangle being drawn, then the framework's paint.
    void OnPaint(plat::DrawContext& dc) override;
    // Loads the default file the first time the cursor comes over the window, or the window is
    // first active, whichever comes first: a keyboard user's pointer may never come over it.
    void OnSetCursor() override;
    void OnActivate(bool active) override;
    // Frees every slot's data.
    void OnDestroy() override;
    // Left button: the drags of the chosen operation (scale, pivot, phases, line broadening).
    void OnLButtonDown(unsigned flags, plat::Point at) override;
    void OnLButtonUp(unsigned flags, plat::Point at) override;
    // Right button: the zoom rectangle.
    void OnRButtonDown(unsigned flags, plat::Point at) override;
    void OnRButtonUp(unsigned flags, plat::Point at) override;
    void OnMouseMove(unsigned flags, plat::Point at) override;

private:
    // Reads the default file the first time it is asked (FidLoadState 2), never again.
    void LoadDefaultFidOnce();
    void OnRunCommandLine();
    void OnSpectrumOperation();
    void OnFourierTransform();
    void OnFidOperation();
    void OnExecute();
    void OnViewTopic();
    void OnAxisUnit();
    void OnFidOption();

    // Reads FidFilePath into the current slot and shows it whole.
    void LoadFidFile();
    // Fills the axis-unit box for "Scale units" (empty for "Display").
    void FillAxisUnitBox();
    // The apodization window the option box names, applied from the saved copy; false, with the
    // reason in why, when it was refused.
    bool ApplyChosenWindow(std::string& why);
    // One step of a left drag: dy pixels up in the chosen operation; answers what to show.
    std::string DragStep(int dy);
    // Applies pending phases; false, the pending values put back, when the slot cannot be turned.
    bool TurnPhase(double& pending, double dy, std::string& why);
    // Zooms to the drag's pixel range, or back to all points after a click.
    void ApplyZoom();
    // Refreshes the baseline statistics the plot scales by and lays the plot out anew.
    void RepaintPlot();
    // Lays the plot out anew from the current slot: its curves and axis in the chosen unit, and
    // the apodization window while it is the one to draw.
    void LayoutPlot();
    void ShowReason(const std::string& why);
    // A reason that names a file by its path on disk, shown in its own characters.
    void ShowReason(const plat::TextWithPath& why);
    // Takes x into the drag's horizontal range (kept ordered).
    void TakeInX(int x);

    int FtNmrAxisUnit = 0;  // 0 Seconds, 1 PPM, 2 Hz, 3 Points
    int FidLoadState = 0;   // 2: the default file waits for the cursor
    std::string FidFilePath;
    plat::Rect FtNmrPlotRect{0, 0, 630, 534};
    bool LeftDragActive = false, RightDragActive = false;
    int DragAnchorX = 0, DragFromX = 0, DragToX = 0, DragLastY = 0;
    plat::Point RubberStart, RubberEnd;
    bool RubberShown = false;
    bool WindowCurveShown = false;  // the last apodization window applied is the one to draw
    PictureModel<std::vector<NmrPartDrawing>> m_Plot;
};

// Opens the tool modally over the parent; answers the modal result, or -1 after "Cannot create
// dialog box" when the dialog cannot be created.
int RunFtNmrDialog(plat::Window* parent);
