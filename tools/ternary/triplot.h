// The ternary plot: six data sets of three-component compositions drawn in a triangle with
// grid, texts, symbols, legend and up to ten splines edited with the mouse; diagrams saved
// under a name in the experiment file and loaded back by a double click; copied to the
// clipboard and printed.
#pragma once
#include "framework/generated.h"
#include "framework/list_editor.h"
#include "framework/picture.h"
#include "tools/ternary/ternary_experiment.h"
#include "tools/ternary/ternary_geometry.h"

#include <string>
#include <vector>

namespace plat {
class Window;
}

class Cwm_TRIPLOTBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;

protected:
    CUserEdit m_Data, m_Legend, m_Name;
    CUserEdit m_CornerText[3];  // A, B, C
    CUserEdit m_SideText[3];    // along the right side, under the base, along the left side
    CUserButton m_DataSet[TernaryDataSetCount];
    CUserButton m_HideSymbols, m_HideText, m_Grid, m_Direction, m_Percent, m_Numbers, m_ShowLegend;
    CUserButton m_Connect;
    CUserComboBox m_SplineChoice;
    CUserListBox m_Experiments;
    CUserGraphicButton m_Help, m_Copy, m_Print;
    std::vector<ControlRow> ControlTable() override;
};

class Cwm_TRIPLOTDlg : public Cwm_TRIPLOTBaseDlg {
public:
    Cwm_TRIPLOTDlg(const char* name, plat::Window* parent);
    // The saved diagrams' names, the texts of the language, the splines' list, the checks from
    // the settings; an empty diagram. Answers 1.
    int InitDialogData() override;
    // The print button: the print dialog, then the diagram on one page. Answers 1 after
    // printing, 0 when the print dialog was cancelled or the printer could not be used.
    int PrintTernaryPlot();
    // Asks, then draws the diagram into a 1700 x 1300 picture and puts it on the clipboard.
    void CopyPlotToClipboard();
    // The diagram as the list commands store it: the name field, the diagram as last drawn with
    // the current data set refreshed from the data field, and the settings.
    ExperimentRecord CurrentExperimentRecord();
    // Walks the drawing list made when the diagram last changed, then the framework's paint.
    void OnPaint(plat::DrawContext& dc) override;
    // Spline editing: the left button adds a point to the current spline or drags a point, the
    // right button removes one; the cursor is a cross over the triangle.
    void OnLButtonDown(unsigned flags, plat::Point at) override;
    void OnLButtonUp(unsigned flags, plat::Point at) override;
    void OnRButtonDown(unsigned flags, plat::Point at) override;
    void OnRButtonUp(unsigned flags, plat::Point at) override;
    void OnMouseMove(unsigned flags, plat::Point at) override;

private:
    // Takes the texts, the legend and the data of the current set from the fields, reads the
    // six data sets, makes the drawing list and asks for the plot to be painted again.
    void Redraw();
    // The data field into the current set's text and the legend field into its legend.
    void StoreCurrentSet();
    void SelectDataSet(int set);
    void SelectSpline();
    void Normalise();
    void ShowHelp();
    ListEditorSetup ExperimentListSetup();
    // The double click: the selected diagram into the fields, the splines and the settings.
    void LoadSelectedExperiment();
    // Sets the option checks, the data-set radio and Connect from the settings and the splines.
    void ShowOptions();
    // Flips one of the options and draws again.
    void ToggleOption(int& option);
    // A field set by the dialog itself: its change handler leaves the drawing alone.
    void SetFieldQuietly(CUserEdit& field, const std::string& text);

    TernaryDiagram m_Diagram;
    PictureModel<std::vector<TernaryPrimitive>> m_Drawing;  // the screen drawing of m_Diagram
    int m_CurrentSpline = 0;
    // The mouse: button (0 none, 1 left, 2 right), mode (0 none, 1 adding, 2 dragging,
    // 3 deleting), the dragged point and the cursor's offset from it in pixels.
    int m_MouseButton = 0, m_MouseMode = 0;
    int m_DragSpline = 0, m_DragPoint = 0, m_DragOffsetX = 0, m_DragOffsetY = 0;
    bool m_SettingFields = false;
    // The saved diagrams: the list and the file kept in step by Before, After, Replace, Delete.
    ListEditor m_ExperimentList;
};

// Opens the tool modally over the parent; answers the modal result, or -1 after "Cannot create
// dialog box" when the dialog cannot be created.
int RunTernaryPlotDialog(plat::Window* parent);
