// The curve fit and function plot: X Y data fitted by a chosen model or interpolated, a function
// f(x) with its derivatives and integral, data generated or changed by g(x,y), plotted in a fixed
// frame with ticks, title and axis texts; zoomed with the mouse, copied to the clipboard and
// printed; data sets saved under a name in the file of the language and loaded back.
#pragma once
#include "framework/generated.h"
#include "framework/list_editor.h"
#include "framework/picture.h"
#include "tools/plot/plot_compute.h"
#include "tools/plot/plot_datasets.h"
#include "tools/plot/plot_zoom.h"

#include <memory>

namespace plat {
class Window;
}

class Cwm_FUNCPLOTBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;

protected:
    CUserEdit m_Equation, m_RSquared, m_Sse;
    CUserEdit m_Title, m_XAxisText, m_YAxisText;
    CUserEdit m_XMin, m_XMax, m_YMin, m_YMax;
    CUserButton m_HidePoints, m_Grid, m_Frame, m_Radians, m_IntegralOn;
    CUserStatic m_IntegralLabel, m_UpperLimit, m_LowerLimit, m_IntegralValue;
    CUserButton m_ShowFunction, m_ShowData;
    CUserEdit m_Function, m_Manipulation, m_XYData;
    CUserStatic m_FunctionError, m_DataError;
    CUserButton m_DerivativeY, m_DerivativeY1, m_DerivativeY2;
    CUserListBox m_FitList, m_InterpolationList;
    CUserEdit m_DataSetName;
    CUserListBox m_DataSetList;
    CUserGraphicButton m_Print, m_Copy;
    std::vector<ControlRow> ControlTable() override;
};

class Cwm_FUNCPLOTDlg : public Cwm_FUNCPLOTBaseDlg {
public:
    Cwm_FUNCPLOTDlg(const char* name, plat::Window* parent);
    ~Cwm_FUNCPLOTDlg() override;
    // The saved data sets, the lists, the texts of the language and the options; then the plot.
    int InitDialogData() override;
    // The plot as the last computation left it, the zoom's rubber band, the framework's paint.
    void OnPaint(plat::DrawContext& dc) override;
    // The zoom: a drag inside the frame.
    void OnLButtonDown(unsigned flags, plat::Point at) override;
    void OnMouseMove(unsigned flags, plat::Point at) override;
    void OnLButtonUp(unsigned flags, plat::Point at) override;

    // Calculate: the range fields into the range; a changed range is kept, otherwise it is
    // found again; then the plot is computed and redrawn.
    void OnCalculate();
    // Computes the plot from the fields, shows the results and redraws the plot area; a message
    // about the data is shown once, after the computation.
    void RedrawPlotArea();
    // Loads the data set selected in the list into the fields and options and plots it.
    void LoadPlotDataSet();
    // Asks, then copies the plot as an image to the clipboard.
    void CopyPlotToClipboard();
    // The print dialog, then the plot on one page. Answers 1 after printing, 0 when cancelled
    // or when the printer failed.
    int PrintFuncPlot();

    // The picture of the last computation (what every device draws).
    const PlotPicture& Picture() const { return *m_Picture; }

private:
    ListEditorSetup DataSetListSetup();
    // The data set as Before, After and Replace store it: the fields as typed, the options and
    // the fit model.
    PlotDataSet TypedPlotDataSet() const;
    void OnDataChange();
    void OnTextChange(int id);
    // Toggles one option (0 and 1), keeps the range and calculates.
    void ToggleAndCalculate(int& option);
    void KeepRangeAndCalculate();
    void OnShowData();
    void OnShowFunction();
    void OnDerivative(int order);
    void OnFitSelect();
    void OnInterpolationSelect();
    // Reads the four range fields into PlotRange; answers whether one differs from the range
    // last shown.
    bool ReadRangeFields();
    // The option check boxes and derivative radios as the settings hold them.
    void ShowOptions(bool derivativeChecked);
    // The fit and interpolation lists' selections for CurrentFitModel.
    void SelectFitModel();
    void ShowResults(const PlotFieldTexts& fields);
    void InvalidatePlotRect(int left, int top, int right, int bottom);
    void EndZoom();

    PictureModel<PlotPicture> m_Picture;
    PlotZoomState m_Zoom;
    // The rubber band drawn last (repainted away when it moves).
    int m_BandLeft = 0, m_BandTop = 0, m_BandRight = 0, m_BandBottom = 0;
    bool m_BandShown = false;
    // Set while the dialog writes its own fields, so their change notices do nothing.
    bool m_Writing = false;
    // The saved data sets: the list and the file kept in step by Before, After, Replace, Delete.
    ListEditor m_DataSets;
};

// Opens the curve fit and function plot modally over the parent; answers the modal result (-1
// after "Cannot create dialog box" when the dialog cannot be created).
int RunCurveFitPlotDialog(plat::Window* parent);
