#include "tools/plot/funcplot.h"

#include "framework/service.h"
#include "platform/services/services.h"
#include "settings/settings.h"
#include "tools/plot/curve_fit.h"
#include "tools/plot/funcplot_ids.h"
#include "tools/plot/plot_drawing.h"
#include "tools/plot/plot_layout.h"
#include "tools/plot/printopt.h"

#include <array>
#include <iterator>
#include <string>

namespace {

namespace Id = FuncplotId;

const char* const EnglishCaption = "VORNAT - CURVE FIT & FUNCTION PLOT";

// The names for screen readers of what no label before it names: the results, the fields under
// a heading of several, the picture buttons, the derivatives.
const ControlName ControlNames[] = {{Id::Equation, "Ligning (Y=)", "Equation (Y=)"},
                                    {Id::RSquared, "R²", "R²"},
                                    {Id::Sse, "SSE", "SSE"},
                                    {Id::Title, "Figurtekst: tittel", "Figure text: title"},
                                    {Id::XAxisText, "Figurtekst: X-akse", "Figure text: X axis"},
                                    {Id::YAxisText, "Figurtekst: Y-akse", "Figure text: Y axis"},
                                    {Id::XMin, "X-min", "X min"},
                                    {Id::XMax, "X-max", "X max"},
                                    {Id::YMin, "Y-min", "Y min"},
                                    {Id::YMax, "Y-max", "Y max"},
                                    {Id::DerivativeY, "Y (funksjonen)", "Y (the function)"},
                                    {Id::DerivativeY1, "Y' (første deriverte)", "Y' (first derivative)"},
                                    {Id::DerivativeY2, "Y'' (andre deriverte)", "Y'' (second derivative)"},
                                    {Id::Print, "Skriv ut", "Print"},
                                    {Id::CopyToClipboard, "Kopier til utklippstavlen", "Copy to clipboard"},
                                    {Id::Function, "Funksjon f(x), Y=", "Function f(x), Y="},
                                    {Id::Manipulation, "Datamanipulasjon g(x,y), Y=", "Data manipulation g(x,y), Y="},
                                    {Id::IntegralSign, "Integral", "Integral"},
                                    {Id::IntegralValue, "Integralet", "The integral"},
                                    {Id::XYData, "Data (X Y)", "Data (X Y)"},
                                    {Id::DataSetList, "Lagrede datasett", "Saved data sets"}};

const ControlText EnglishControlTexts[] = {
    {Id::TextGroup,
     "Fig.text:      Title                                      X-axis                            Y-axis"},
    {Id::HidePoints, "Hide points"},
    {Id::Grid, "Grid"},
    {Id::Frame, "Frame"},
    {Id::Radians, "Radians"},
    {Id::ShowFunction, "Plot function f(x)"},
    {Id::ManipulationLabel, "Data Manipulation g(x,y)"},
    {Id::Calculate, "Calculate"},
    {Id::DerivativeGroup, "Derivatives"},
    {Id::FitGroup, "Curve Fit"},
    {Id::InterpolationGroup, "Interpolate"},
    {Id::NameGroup, "Name (X Y data)"},
    {Id::ListEditGroup, "Edit list box"},
    {Id::SaveGroup, "Save"},
    {Id::Before, "Before"},
    {Id::After, "After"},
    {Id::Replace, "Replace"},
    {Id::Delete, "Delete"},
    {Id::Print, "Print"},
    {plat::IdCancel, "Close"},
    {Id::NoFunctionRadio, "No function"},
    {Id::BestFitRadio, "Best fit"}};

// List entries (Norwegian, English) and the codes they select. The fit list holds these two,
// then each model's form (the same in both languages) in the order of FitModels.
struct FitEntry {
    const char* norwegian;
    const char* english;
    int code;
};
const FitEntry FitChoices[] = {{"Beste tilpasning", "Best fit", FitBest}, {"Ingen tilpasning", "No fit", FitOff}};
constexpr int FirstModelEntry = static_cast<int>(std::size(FitChoices));
const FitEntry InterpolationEntries[] = {{"Polylinje", "Polyline", FitPolyline},
                                         {"Nat. kubisk spline", "Nat. cubic spline", FitCubicSpline}};

constexpr int InterpolationCodes = 1000;

// The plot copied and printed. This tool's failure box names the clipboard in its text and the
// failure in its caption.
const PictureOutputs<PlotDevice> PlotOutputs{
    ClipboardImageWidth,
    ClipboardImageHeight,
    {"Kopiere bilde til utklippstavlen?", "Kopiere til utklippstavlen", "Utklippsbordet",
     "Utklippstavlen lot seg ikke åpne"},
    {"Copy to clipboard?", "Clipboard", "Clipboard", "Clipboard will not open"},
    ClipboardPlotDevice,
    PrinterPlotDevice};

// The code a fit list entry selects.
int FitCodeOfEntry(int entry) {
    return entry < FirstModelEntry ? FitChoices[entry].code : FitModels[entry - FirstModelEntry].code;
}

// The fit list entry of a code; -1 for a code no entry selects.
int FitEntryOfCode(int code) {
    for (int i = 0; i < FirstModelEntry; ++i)
        if (FitChoices[i].code == code) return i;
    const FitModel* model = FindFitModel(code);
    return model ? FirstModelEntry + static_cast<int>(model - FitModels) : -1;
}

// Red text for the error labels.
Look ErrorLabel() {
    Look look = Label();
    look.colors->text = plat::rgb(255, 0, 0);
    return look;
}

// The X Y data field's font: "Helv", 12 pixels.
Look DataField() { return GreyField().withFont(HelvFont(-12, 400)); }

plat::Rect ToRect(const PlotRect& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace

std::vector<ControlRow> Cwm_FUNCPLOTBaseDlg::ControlTable() {
    return {Style({Id::TopPanel, Id::RightPanel}, GreyField()),
            Style({Id::EquationLabel, Id::RSquaredLabel, Id::RSquaredTwo, Id::SseLabel}, Label()),
            Bind(m_Equation, Id::Equation, Label().withComputes(ExpressionSigns)),
            Bind(m_RSquared, Id::RSquared, Label().withComputes()),
            Bind(m_Sse, Id::Sse, Label().withComputes()),
            Style({Id::TextGroup}, Label()),
            Bind(m_Title, Id::Title, Label()),
            Bind(m_XAxisText, Id::XAxisText, Label()),
            Bind(m_YAxisText, Id::YAxisText, Label()),
            Style({Id::RangeGroup}, Label()),
            Bind(m_XMin, Id::XMin, Label().withComputes()),
            Bind(m_XMax, Id::XMax, Label().withComputes()),
            Bind(m_YMin, Id::YMin, Label().withComputes()),
            Bind(m_YMax, Id::YMax, Label().withComputes()),
            Bind(m_HidePoints, Id::HidePoints, Label()),
            Bind(m_Grid, Id::Grid, Label()),
            Bind(m_Frame, Id::Frame, Label()),
            Bind(m_Radians, Id::Radians, Label()),
            Style({Id::DerivativeGroup}, Label()),
            Bind(m_DerivativeY, Id::DerivativeY, Label()),
            Bind(m_DerivativeY1, Id::DerivativeY1, Label()),
            Bind(m_DerivativeY2, Id::DerivativeY2, Label()),
            Bind(m_Print, Id::Print, PictureButton("TBPRINT")),
            Bind(m_Copy, Id::CopyToClipboard, PictureButton("PLOTCOPY")),
            Style({Id::FitGroup, Id::InterpolationGroup}, Label()),
            Bind(m_FitList, Id::FitList, Label()),
            Bind(m_InterpolationList, Id::InterpolationList, Label()),
            Style({Id::FunctionGroup, Id::FunctionLabel}, Label()),
            Bind(m_ShowFunction, Id::ShowFunction, Label()),
            Bind(m_Function, Id::Function, Label().withComputes(ExpressionSigns)),
            Bind(m_FunctionError, Id::FunctionError, ErrorLabel()),
            Style({Id::ManipulationGroup, Id::ManipulationLabel, Id::ManipulationY}, Label()),
            Bind(m_Manipulation, Id::Manipulation, Label().withComputes(ExpressionSigns)),
            Bind(m_DataError, Id::DataError, ErrorLabel()),
            Style({Id::IntegralGroup}, Label()),
            Bind(m_IntegralOn, Id::IntegralOn, Label()),
            Style({Id::IntegralSign}, PictureButton("IGRLSYMB")),
            Bind(m_UpperLimit, Id::UpperLimit, Label()),
            Bind(m_IntegralLabel, Id::IntegralLabel, Label()),
            Bind(m_IntegralValue, Id::IntegralValue, Label()),
            Bind(m_LowerLimit, Id::LowerLimit, Label()),
            Style({Id::DataGroup}, Label()),
            Bind(m_ShowData, Id::ShowData, Label()),
            Bind(m_XYData, Id::XYData, DataField()),
            Style({Id::SaveGroup, Id::NameGroup}, Label()),
            Bind(m_DataSetName, Id::DataSetName, Label()),
            Bind(m_DataSetList, Id::DataSetList, Label()),
            Style({Id::ListEditGroup, Id::Before, Id::After, Id::Replace, Id::Delete, Id::Calculate, plat::IdCancel},
                  Label())};
}

Cwm_FUNCPLOTDlg::Cwm_FUNCPLOTDlg(const char* name, plat::Window* parent)
    : Cwm_FUNCPLOTBaseDlg(name, parent), m_Picture(*this, ToRect(PlotArea)),
      m_DataSets(*this, m_DataSetList, DataSetListSetup()) {
    on(Id::Calculate, plat::Notify::Clicked, [this] { OnCalculate(); });
    on(Id::XYData, plat::Notify::EditChange, [this] { OnDataChange(); });
    for (int id : {Id::Title, Id::XAxisText, Id::YAxisText})
        on(id, plat::Notify::EditChange, [this, id] { OnTextChange(id); });
    on(Id::HidePoints, plat::Notify::Clicked, [this] { ToggleAndCalculate(PlotHidePoints); });
    on(Id::Grid, plat::Notify::Clicked, [this] { ToggleAndCalculate(PlotGrid); });
    on(Id::Frame, plat::Notify::Clicked, [this] { ToggleAndCalculate(PlotFrame); });
    on(Id::Radians, plat::Notify::Clicked, [this] {
        PlotRadians = PlotRadians == 0 ? 1 : 0;
        KeepRangeAndCalculate();
    });
    on(Id::IntegralOn, plat::Notify::Clicked, [this] {
        PlotIntegralOff = PlotIntegralOff == 0 ? 1 : 0;
        KeepRangeAndCalculate();
    });
    on(Id::ShowData, plat::Notify::Clicked, [this] { OnShowData(); });
    on(Id::ShowFunction, plat::Notify::Clicked, [this] { OnShowFunction(); });
    on(Id::DerivativeY, plat::Notify::Clicked, [this] { OnDerivative(0); });
    on(Id::DerivativeY1, plat::Notify::Clicked, [this] { OnDerivative(1); });
    on(Id::DerivativeY2, plat::Notify::Clicked, [this] { OnDerivative(2); });
    on(Id::FitList, plat::Notify::SelChange, [this] { OnFitSelect(); });
    on(Id::InterpolationList, plat::Notify::SelChange, [this] { OnInterpolationSelect(); });
    on(Id::DataSetList, plat::Notify::DoubleClicked, [this] { LoadPlotDataSet(); });
    on(Id::CopyToClipboard, plat::Notify::Clicked, [this] { CopyPlotToClipboard(); });
    on(Id::Print, plat::Notify::Clicked, [this] { PrintFuncPlot(); });
    on(Id::PrintOptions, plat::Notify::Clicked, [this] { RunPrintOptionsDialog(this); });
    on(Id::Redraw, plat::Notify::Clicked, [this] { RedrawPlotArea(); });
}

Cwm_FUNCPLOTDlg::~Cwm_FUNCPLOTDlg() = default;

ListEditorSetup Cwm_FUNCPLOTDlg::DataSetListSetup() {
    // The option flags and the fit code are no field's text: the whole record is built here,
    // the X Y data with every backslash and BEL a blank. Loading is the dialog's own.
    return BuiltRecordListSetup(PlotDataSetListFormat(LanguageCode), Id::DataSetName,
                                [this] { return BuildPlotDataSetRecord(TypedPlotDataSet()); });
}

PlotDataSet Cwm_FUNCPLOTDlg::TypedPlotDataSet() const {
    PlotDataSet set;
    set.name = m_DataSetName.text(PlotDataSetTextLimit);
    set.title = m_Title.text(PlotDataSetTextLimit);
    set.xAxisText = m_XAxisText.text(PlotDataSetTextLimit);
    set.yAxisText = m_YAxisText.text(PlotDataSetTextLimit);
    const std::array<const CUserEdit*, 4> edits = {&m_XMin, &m_XMax, &m_YMin, &m_YMax};
    for (std::size_t i = 0; i < edits.size(); ++i) set.rangeTexts[i] = edits[i]->text(PlotDataSetTextLimit);
    set.options = CurrentPlotOptions();
    set.fitModel = CurrentFitModel;
    set.xyText = m_XYData.text(PlotDataSetXYTextLimit);
    set.function = m_Function.text(PlotDataSetExpressionLimit);
    set.manipulation = m_Manipulation.text(PlotDataSetExpressionLimit);
    return set;
}

int Cwm_FUNCPLOTDlg::InitDialogData() {
    // The plot is drawn on white; the panels are grey.
    m_hBackBrush = plat::stockBrush(plat::StockWhiteBrush);
    m_bOwnBackBrush = 0;

    m_DataSets.LoadList();
    // A data set stores f(x) and g(x,y) with 123 characters: typing stops there, so that the
    // function plotted is the one saved and loaded back.
    m_Function.limitText(PlotDataSetExpressionLimit);
    m_Manipulation.limitText(PlotDataSetExpressionLimit);

    const bool norwegian = NorwegianTexts();
    for (const FitEntry& e : FitChoices) m_FitList.addString(norwegian ? e.norwegian : e.english);
    for (const FitModel& model : FitModels) m_FitList.addString(model.form);
    for (const FitEntry& e : InterpolationEntries) m_InterpolationList.addString(norwegian ? e.norwegian : e.english);
    if (const int entry = FitEntryOfCode(CurrentFitModel); entry >= 0) m_FitList.setCurSel(entry);
    if (CurrentFitModel == FitPolyline || CurrentFitModel == FitCubicSpline)
        m_InterpolationList.setCurSel(CurrentFitModel - FitPolyline);

    if (EnglishTexts()) SetDialogTexts(*this, EnglishCaption, EnglishControlTexts);
    SetControlNames(*this, ControlNames);

    PlotRangeState = 0;
    ShowOptions(true);
    RedrawPlotArea();
    return 1;
}

void Cwm_FUNCPLOTDlg::ShowOptions(bool derivativeChecked) {
    m_HidePoints.setCheck(PlotHidePoints == 1 ? 1 : 0);
    m_Grid.setCheck(PlotGrid == 1 ? 1 : 0);
    m_Frame.setCheck(PlotFrame == 1 ? 1 : 0);
    m_Radians.setCheck(PlotRadians == 1 ? 1 : 0);
    m_ShowData.setCheck(PlotDisabledParts == 0 || PlotDisabledParts == 2 ? 1 : 0);
    m_ShowFunction.setCheck(PlotDisabledParts == 0 || PlotDisabledParts == 1 ? 1 : 0);
    m_IntegralOn.setCheck(PlotIntegralOff == 0 ? 1 : 0);
    // A data set may carry an order none of the radios stands for: then none is checked.
    const bool first = derivativeChecked && DerivativeOrder == 1;
    const bool second = derivativeChecked && DerivativeOrder == 2;
    m_DerivativeY.setCheck(derivativeChecked && !first && !second ? 1 : 0);
    m_DerivativeY1.setCheck(first ? 1 : 0);
    m_DerivativeY2.setCheck(second ? 1 : 0);
}

bool Cwm_FUNCPLOTDlg::ReadRangeFields() {
    const std::array<CUserEdit*, 4> edits = {&m_XMin, &m_XMax, &m_YMin, &m_YMax};
    bool changed = false;
    for (std::size_t i = 0; i < edits.size(); ++i) {
        PlotRange[i] = PlotRangeFieldValue(edits[i]->text(37));
        if (PlotRange[i] != PreviousPlotRange[i]) changed = true;
    }
    return changed;
}

void Cwm_FUNCPLOTDlg::OnCalculate() {
    PlotRangeState = PlotRangeState == 2 ? 1 : 0;
    if (ReadRangeFields()) PlotRangeState = 1;
    RedrawPlotArea();
}

void Cwm_FUNCPLOTDlg::RedrawPlotArea() {
    PlotInput input;
    input.xyData = m_XYData.text(PlotDataTextLimit);
    input.function = m_Function.text(PlotExpressionLimit);
    input.manipulation = m_Manipulation.text(PlotExpressionLimit);
    input.title = m_Title.text(PlotDataSetTextLimit);
    input.xAxisText = m_XAxisText.text(PlotDataSetTextLimit);
    input.yAxisText = m_YAxisText.text(PlotDataSetTextLimit);
    PlotFieldTexts fields;
    PlotDataMessage message;
    m_Picture.Update([&](PlotPicture& picture) {
        const plat::WaitCursor wait;
        message = ComputeFunctionPlot(input, picture, fields);
    });
    ShowResults(fields);
    if (message != PlotDataMessage::None) ShowMessage(this, PlotDataMessageText(message, LanguageCode));
}

void Cwm_FUNCPLOTDlg::ShowResults(const PlotFieldTexts& fields) {
    m_Writing = true;
    if (fields.xyData) m_XYData.setText(*fields.xyData);
    const std::array<CUserEdit*, 4> edits = {&m_XMin, &m_XMax, &m_YMin, &m_YMax};
    for (std::size_t i = 0; i < edits.size(); ++i)
        if (fields.range[i]) edits[i]->setText(*fields.range[i]);
    if (fields.equation) m_Equation.setText(*fields.equation);
    if (fields.rSquared) m_RSquared.setText(*fields.rSquared);
    if (fields.sse) m_Sse.setText(*fields.sse);
    if (fields.upperLimit) m_UpperLimit.setText(*fields.upperLimit);
    if (fields.lowerLimit) m_LowerLimit.setText(*fields.lowerLimit);
    m_IntegralLabel.setText(fields.integralLabel);
    m_IntegralValue.setText(fields.integralValue);
    m_FunctionError.setText(fields.functionError);
    m_DataError.setText(fields.dataError);
    m_Writing = false;
}

void Cwm_FUNCPLOTDlg::OnDataChange() {
    if (!m_Writing) PlotRangeState = 0;
}

void Cwm_FUNCPLOTDlg::OnTextChange(int id) {
    if (m_Writing) return;
    // Only the strip of the text is drawn again; nothing is computed.
    const PlotRect strip = id == Id::Title       ? TitleStrip()
                           : id == Id::XAxisText ? XAxisTextStrip()
                                                 : YAxisTextStrip(m_Picture->yLabelStripLeft);
    m_Picture.Update(
        [&](PlotPicture& picture) {
            if (id == Id::Title) picture.title = m_Title.text(PlotDataSetTextLimit);
            else if (id == Id::XAxisText) picture.xAxisText = m_XAxisText.text(PlotDataSetTextLimit);
            else picture.yAxisText = m_YAxisText.text(PlotDataSetTextLimit);
        },
        ToRect(strip));
}

void Cwm_FUNCPLOTDlg::ToggleAndCalculate(int& option) {
    option = option == 1 ? 0 : 1;
    KeepRangeAndCalculate();
}

void Cwm_FUNCPLOTDlg::KeepRangeAndCalculate() {
    PlotRangeState = 2;
    OnCalculate();
}

void Cwm_FUNCPLOTDlg::OnShowData() {
    // Bit 1 switches the data off.
    if (PlotDisabledParts >= 0 && PlotDisabledParts <= 3) PlotDisabledParts ^= 1;
    KeepRangeAndCalculate();
}

void Cwm_FUNCPLOTDlg::OnShowFunction() {
    // Bit 2 switches the function off.
    if (PlotDisabledParts >= 0 && PlotDisabledParts <= 3) PlotDisabledParts ^= 2;
    KeepRangeAndCalculate();
}

void Cwm_FUNCPLOTDlg::OnDerivative(int order) {
    DerivativeOrder = order;
    PlotRangeState = 0;
    OnCalculate();
}

void Cwm_FUNCPLOTDlg::OnFitSelect() {
    m_InterpolationList.setCurSel(-1);
    const int entry = m_FitList.curSel();
    if (entry >= 0) CurrentFitModel = FitCodeOfEntry(entry);
    KeepRangeAndCalculate();
}

void Cwm_FUNCPLOTDlg::OnInterpolationSelect() {
    if (ReadRangeFields()) PlotRangeState = 2;
    m_FitList.setCurSel(-1);
    const int entry = m_InterpolationList.curSel();
    if (entry >= 0) CurrentFitModel = InterpolationEntries[entry].code;
    if (PlotRangeState == 2) OnCalculate();
    else RedrawPlotArea();
}

void Cwm_FUNCPLOTDlg::SelectFitModel() {
    // Codes above 1000 are interpolations; 1000 itself changes neither list.
    if (CurrentFitModel < InterpolationCodes) {
        m_InterpolationList.setCurSel(-1);
        // A data set's code 3 (no model) shows as "No fit"; a code no entry selects, none.
        m_FitList.setCurSel(FitEntryOfCode(CurrentFitModel == FitNoModel ? FitOff : CurrentFitModel));
    } else if (CurrentFitModel > InterpolationCodes) {
        m_FitList.setCurSel(-1);
        m_InterpolationList.setCurSel(CurrentFitModel - FitPolyline);
    }
}

void Cwm_FUNCPLOTDlg::LoadPlotDataSet() {
    ClearPlotZoom(m_Zoom);
    Record record;
    if (m_DataSets.SelectedRecord(record)) {
        PlotDataSet set;
        set.options = CurrentPlotOptions();  // a short flags line leaves the options alone
        ReadPlotDataSet(record, set);
        m_Writing = true;
        m_DataSetName.setText(set.name);
        m_Title.setText(set.title);
        m_XAxisText.setText(set.xAxisText);
        m_YAxisText.setText(set.yAxisText);
        const std::array<CUserEdit*, 4> edits = {&m_XMin, &m_XMax, &m_YMin, &m_YMax};
        for (std::size_t i = 0; i < edits.size(); ++i) {
            edits[i]->setText(set.rangeTexts[i]);
            PlotRange[i] = PreviousPlotRange[i] = PlotRangeFieldValue(set.rangeTexts[i]);
        }
        ApplyPlotOptions(set.options);
        ShowOptions(set.options.derivativeChecked);
        CurrentFitModel = set.fitModel;
        m_XYData.setText(set.xyText);
        m_Function.setText(set.function);
        m_Manipulation.setText(set.manipulation);
        m_Writing = false;
    }
    PlotRangeState = 1;
    SelectFitModel();
    RedrawPlotArea();
}

void Cwm_FUNCPLOTDlg::CopyPlotToClipboard() {
    CopyPictureToClipboard(this, PlotOutputs, [this](plat::DrawContext& dc, const PlotDevice& device) {
        DrawPlotPicture(dc, *m_Picture, device);
    });
}

int Cwm_FUNCPLOTDlg::PrintFuncPlot() {
    return PrintPicture(this, PlotOutputs, [this](plat::DrawContext& dc, const PlotDevice& device) {
        DrawPlotPicture(dc, *m_Picture, device);
    });
}

void Cwm_FUNCPLOTDlg::OnPaint(plat::DrawContext& dc) {
    DrawPlotPicture(dc, *m_Picture, ScreenPlotDevice());
    int left, top, right, bottom;
    m_BandShown = PlotZoomBand(m_Zoom, left, top, right, bottom);
    if (m_BandShown) {
        m_BandLeft = left;
        m_BandTop = top;
        m_BandRight = right;
        m_BandBottom = bottom;
        dc.drawFocusRect(plat::Rect{left, top, right + 1, bottom + 1});
    }
    Cwm_FUNCPLOTBaseDlg::OnPaint(dc);
}

void Cwm_FUNCPLOTDlg::InvalidatePlotRect(int left, int top, int right, int bottom) {
    invalidate(plat::Rect{left, top, right + 1, bottom + 1});
}

void Cwm_FUNCPLOTDlg::OnLButtonDown(unsigned flags, plat::Point at) {
    StartPlotZoom(m_Zoom, FuncPlotGeometry, at.x, at.y);
    Cwm_FUNCPLOTBaseDlg::OnLButtonDown(flags, at);
}

void Cwm_FUNCPLOTDlg::OnMouseMove(unsigned flags, plat::Point at) {
    // Only a plot with content can be zoomed; the cross shows where.
    const bool content = m_Picture->points.x[1] > 0 || FunctionPresent == 1;
    plat::setWindowCursor(this, content && InsidePlotFrame(FuncPlotGeometry, at.x, at.y) ? plat::CursorShape::Cross
                                                                                       : plat::CursorShape::Arrow);
    if (content) {
        const ZoomMove move = MovePlotZoom(m_Zoom, FuncPlotGeometry, at.x, at.y);
        if (move == ZoomMove::Band) {
            // The band drawn last goes, the new one comes.
            if (m_BandShown) InvalidatePlotRect(m_BandLeft, m_BandTop, m_BandRight, m_BandBottom);
            int left, top, right, bottom;
            if (PlotZoomBand(m_Zoom, left, top, right, bottom)) InvalidatePlotRect(left, top, right, bottom);
        } else if (move == ZoomMove::Finish) {
            EndZoom();
            m_Zoom.dragActive = false;
            m_Zoom.buttonDown = false;
            m_Zoom.inside = false;
        }
    }
    Cwm_FUNCPLOTBaseDlg::OnMouseMove(flags, at);
}

void Cwm_FUNCPLOTDlg::OnLButtonUp(unsigned flags, plat::Point at) {
    if (ReleaseEndsPlotZoom(m_Zoom, FuncPlotGeometry, at.x, at.y)) EndZoom();
    ReleasePlotZoom(m_Zoom);
    if (m_BandShown) InvalidatePlotRect(m_BandLeft, m_BandTop, m_BandRight, m_BandBottom);
    Cwm_FUNCPLOTBaseDlg::OnLButtonUp(flags, at);
}

void Cwm_FUNCPLOTDlg::EndZoom() {
    const ZoomFields zoom = FinishPlotZoom(m_Zoom, FuncPlotGeometry, PlotRange);
    const std::array<CUserEdit*, 4> edits = {&m_XMin, &m_XMax, &m_YMin, &m_YMax};
    for (std::size_t i = 0; i < edits.size(); ++i) edits[i]->setText(zoom.texts[i]);
    if (zoom.keepRange) PlotRangeState = 2;
    OnCalculate();
}

int RunCurveFitPlotDialog(plat::Window* parent) { return RunModalDialog<Cwm_FUNCPLOTDlg>("FUNCPLOT", parent); }
