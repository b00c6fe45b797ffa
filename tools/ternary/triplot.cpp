#include "tools/ternary/triplot.h"

#include "core/text/number_text.h"
#include "framework/service.h"
#include "platform/services/services.h"
#include "settings/settings.h"
#include "tools/ternary/ternary_data.h"
#include "tools/ternary/ternary_draw.h"
#include "tools/ternary/triplot_ids.h"

namespace {

namespace Id = TriplotId;

const char* const NorwegianCaption = "TERNÆRT PLOTT";
const char* const EnglishCaption = "VORNAT - TERNARY PLOT";

// The names for screen readers of what no label before it names: the picture buttons, the
// data-set radios (each shows its symbol), the texts of a heading of several, the two Delete
// buttons (the spline's and the list's).
const ControlName ControlNames[] = {
    {Id::Help, "Hjelp", "Help"},
    {Id::Print, "Skriv ut", "Print"},
    {Id::CopyToClipboard, "Kopier til utklippstavlen", "Copy to clipboard"},
    {Id::DataSetRadios[0], "Datasett 1", "Data set 1"},
    {Id::DataSetRadios[1], "Datasett 2", "Data set 2"},
    {Id::DataSetRadios[2], "Datasett 3", "Data set 3"},
    {Id::DataSetRadios[3], "Datasett 4", "Data set 4"},
    {Id::DataSetRadios[4], "Datasett 5", "Data set 5"},
    {Id::DataSetRadios[5], "Datasett 6", "Data set 6"},
    {Id::CornerA, "Tekst ved hjørne A", "Text at corner A"},
    {Id::CornerB, "Tekst ved hjørne B", "Text at corner B"},
    {Id::CornerC, "Tekst ved hjørne C", "Text at corner C"},
    {Id::SideRight, "Vinklet tekst langs høyre side", "Angled text along the right side"},
    {Id::SideBase, "Tekst under grunnlinjen", "Text under the base"},
    {Id::SideLeft, "Vinklet tekst langs venstre side", "Angled text along the left side"},
    {Id::Experiments, "Lagrede diagrammer", "Saved diagrams"},
    {Id::Symbols, "Symbolene for datasett 1 til 6: fylt sirkel, fylt kvadrat, fylt rombe, fylt trekant, pluss, ring",
     "Symbols of data sets 1 to 6: filled circle, filled square, filled diamond, filled triangle, plus, ring"},
    {Id::DeleteSpline, "Fjerne spline", "Delete spline"},
    {Id::Delete, "Fjerne fra listen", "Delete from the list"}};

const ControlText EnglishControlTexts[] = {{plat::IdCancel, "Close"},
                                           {Id::Calculate, "Calculate"},
                                           {Id::Normalise, "Normalize"},
                                           {Id::CornerGroup, "A - B - C Text"},
                                           {Id::SideGroup, "Angled text"},
                                           {Id::DataLabel, "A(%)  B(%)  Text"},
                                           {Id::SymbolGroup, "Select symbol"},
                                           {Id::LegendGroup, "Legend"},
                                           {Id::HideGroup, "Hide"},
                                           {Id::HideSymbols, "Symbols"},
                                           {Id::HideText, "Text"},
                                           {Id::SplineGroup, "Splines"},
                                           {Id::DeleteSpline, "Delete"},
                                           {Id::Connect, "Connect"},
                                           {Id::Grid, "Grid"},
                                           {Id::Direction, "Direction"},
                                           {Id::Numbers, "Numbers"},
                                           {Id::Percent, "Percent"},
                                           {Id::ShowLegend, "Legend"},
                                           {Id::NameGroup, "Name (experiment)"},
                                           {Id::ListGroup, "Edit list box"},
                                           {Id::SaveGroup, "Save"},
                                           {Id::Before, "Before"},
                                           {Id::After, "After"},
                                           {Id::Replace, "Replace"},
                                           {Id::Delete, "Delete"}};

const char* const NorwegianHelp =
    "MUSBRUK\nSpline-punkter (blå rektangler) genereres og flyttes med venstre mustast\n"
    "Rektanglene fjernes med høyre mustast\nSYMBOL & TEKSTVALG:\n\n[-s] = Skjul symbol\n"
    "[-t] = Skjul symboltekst\n[sf] = Liten font\n[bf] = Stor font\n[ih] = (Ignore Hide) Ignorere Skjule\n"
    "[123] = Framvis tallet 123\nEKSEMPLER\n3 10 Symbol & tekst\n10 10 Bare tekst[-s]\n"
    "20 5 Bare symbol[-t]\n30 8 Stor font[bf][-s] \n40 4 Liten font[sf][-s]\n20 50 ignore hide[ih]\n"
    "20 30 [123]   (Tallet 123 framvises)";
const char* const EnglishHelp =
    "MOUSE\nGenerate and move spline points (blue rectangles) by\nthe left mouse button.\n"
    "Delete rectangles by the right mouse button\nSYMBOL & TEXT OPTIONS:\n[-s] = Hide symbol\n"
    "[-t] = Hide symbol text\n[sf] = Small font\n[bf] = Big font\n[ih] = Ignore (Selected) Hide\n"
    "[123] (View a number in text)\nSAMPLES\n3 10 Symbol & text\n10 10 Text only[-s]\n"
    "20 5 Symbol only[-t]\n30 8 Big font[bf][-s]\n40 4 Small font[sf][-s]\n20 5 Ignore Hide[ih]\n"
    "30 5 [123]   (View a number)";

// The part of the window the diagram is drawn in and repainted when it changes.
const plat::Rect PlotRect{0, 0, 434, 427};

// The diagram copied (a 1700 x 1300 image) and printed.
const PictureOutputs<TernaryDevice> TernaryOutputs{
    1700,
    1300,
    {"Kopiere bilde til utklippstavlen?", "Kopiere til utklippstavlen", "Utklippstavlen lot seg ikke åpne",
     "Utklippstavlen"},
    {"Copy to Clipboard?", "Clipboard", "Clipboard will not open", "Clipboard"},
    ClipboardTernaryDevice,
    PrinterTernaryDevice};

plat::FontSpec Helv(int height) { return HelvFont(-height, 400); }

bool ValidDataSet(int set) { return set >= 0 && set < TernaryDataSetCount; }

// An option check flips the value 1 to 0 and any other to 1.
int Flip(int value) { return value == 1 ? 0 : 1; }

}  // namespace

std::vector<ControlRow> Cwm_TRIPLOTBaseDlg::ControlTable() {
    std::vector<ControlRow> rows = {
        Style({Id::Panel}, GreyField()),       Bind(m_Help, Id::Help, PictureButton("TERNARY2")),
        Style({Id::DataLabel}, GreyField()),   Bind(m_Data, Id::Data, WhiteInputField().withFont(Helv(11))),
        Style({Id::SymbolGroup}, GreyField()), Style({Id::Symbols}, ButtonImage("LEGENDS", true, DrawStretched))};
    for (int i = 0; i < TernaryDataSetCount; ++i) rows.push_back(Bind(m_DataSet[i], Id::DataSetRadios[i], GreyField()));
    const ControlRow more[] = {Style({Id::HideGroup}, GreyField()),
                               Bind(m_HideSymbols, Id::HideSymbols, GreyField()),
                               Bind(m_HideText, Id::HideText, GreyField()),
                               Style({Id::LegendGroup}, GreyField()),
                               Bind(m_Legend, Id::Legend, WhiteInputField().withFont(Helv(11))),
                               Style({Id::CornerGroup}, GreyField()),
                               Bind(m_CornerText[0], Id::CornerA, WhiteInputField().withFont(Helv(11))),
                               Bind(m_CornerText[1], Id::CornerB, WhiteInputField().withFont(Helv(11))),
                               Bind(m_CornerText[2], Id::CornerC, WhiteInputField().withFont(Helv(11))),
                               Style({Id::SideGroup}, GreyField()),
                               Bind(m_SideText[0], Id::SideRight, WhiteInputField().withFont(Helv(12))),
                               Bind(m_SideText[1], Id::SideBase, WhiteInputField().withFont(Helv(12))),
                               Bind(m_SideText[2], Id::SideLeft, WhiteInputField().withFont(Helv(12))),
                               Bind(m_Grid, Id::Grid, GreyField()),
                               Bind(m_Direction, Id::Direction, GreyField()),
                               Bind(m_Percent, Id::Percent, GreyField()),
                               Bind(m_Numbers, Id::Numbers, GreyField()),
                               Bind(m_ShowLegend, Id::ShowLegend, GreyField()),
                               Style({Id::SplineGroup}, GreyField()),
                               Bind(m_SplineChoice, Id::SplineChoice),
                               Bind(m_Connect, Id::Connect, GreyField()),
                               Style({Id::NameGroup}, GreyField()),
                               Bind(m_Name, Id::Name, WhiteInputField()),
                               Style({Id::ListGroup}, GreyField()),
                               Bind(m_Experiments, Id::Experiments),
                               Style({Id::SaveGroup}, GreyField()),
                               Bind(m_Copy, Id::CopyToClipboard, PictureButton("TRICOPY")),
                               Bind(m_Print, Id::Print, PictureButton("TBPRINT"))};
    rows.insert(rows.end(), std::begin(more), std::end(more));
    return rows;
}

Cwm_TRIPLOTDlg::Cwm_TRIPLOTDlg(const char* name, plat::Window* parent)
    : Cwm_TRIPLOTBaseDlg(name, parent), m_Drawing(*this, PlotRect),
      m_ExperimentList(*this, m_Experiments, ExperimentListSetup()) {
    on(Id::Calculate, plat::Notify::Clicked, [this] { Redraw(); });
    for (int id : {Id::SideRight, Id::SideBase, Id::SideLeft, Id::CornerA, Id::CornerB, Id::CornerC, Id::Legend})
        on(id, plat::Notify::EditChange, [this] { Redraw(); });
    on(Id::DeleteSpline, plat::Notify::Clicked, [this] {
        m_Diagram.splines[m_CurrentSpline].points.clear();
        Redraw();
    });
    on(Id::Connect, plat::Notify::Clicked, [this] {
        PlotSpline& spline = m_Diagram.splines[m_CurrentSpline];
        spline.closed = !spline.closed;
        m_Connect.setCheck(spline.closed ? 1 : 0);
        Redraw();
    });
    on(Id::SplineChoice, plat::Notify::SelChange, [this] { SelectSpline(); });
    on(Id::Grid, plat::Notify::Clicked, [this] {
        TernaryPlotSettings.gridDirection = ToggleTernaryGrid(TernaryPlotSettings.gridDirection);
        ShowOptions();
        Redraw();
    });
    on(Id::Direction, plat::Notify::Clicked, [this] {
        TernaryPlotSettings.gridDirection = ToggleTernaryDirection(TernaryPlotSettings.gridDirection);
        ShowOptions();
        Redraw();
    });
    on(Id::Percent, plat::Notify::Clicked, [this] {
        TernaryPlotSettings.percent = TernaryPlotSettings.percent == 0 ? 1 : 0;
        ShowOptions();
        Redraw();
    });
    on(Id::HideSymbols, plat::Notify::Clicked, [this] { ToggleOption(TernaryPlotSettings.hideSymbols); });
    on(Id::HideText, plat::Notify::Clicked, [this] { ToggleOption(TernaryPlotSettings.hideText); });
    on(Id::Numbers, plat::Notify::Clicked, [this] { ToggleOption(TernaryPlotSettings.numbers); });
    on(Id::ShowLegend, plat::Notify::Clicked, [this] {
        TernaryPlotSettings.legendHidden = TernaryPlotSettings.legendHidden == 0 ? 1 : 0;
        ShowOptions();
        Redraw();
    });
    for (int set = 0; set < TernaryDataSetCount; ++set)
        on(Id::DataSetRadios[set], plat::Notify::Clicked, [this, set] { SelectDataSet(set); });
    on(Id::Normalise, plat::Notify::Clicked, [this] { Normalise(); });
    on(Id::Help, plat::Notify::Clicked, [this] { ShowHelp(); });
    on(Id::CopyToClipboard, plat::Notify::Clicked, [this] { CopyPlotToClipboard(); });
    on(Id::Print, plat::Notify::Clicked, [this] { PrintTernaryPlot(); });
    on(Id::Experiments, plat::Notify::DoubleClicked, [this] { LoadSelectedExperiment(); });
}

int Cwm_TRIPLOTDlg::InitDialogData() {
    // The diagram is drawn on white; the panel on the right is grey.
    m_hBackBrush = plat::stockBrush(plat::StockWhiteBrush);
    m_bOwnBackBrush = 0;

    m_ExperimentList.LoadList();

    if (EnglishTexts()) SetDialogTexts(*this, EnglishCaption, EnglishControlTexts);
    else setText(NorwegianCaption);
    SetControlNames(*this, ControlNames);

    for (int i = 1; i <= PlotSplineCount; ++i) m_SplineChoice.addString(FormatInteger(i) + " spline");
    m_SplineChoice.setCurSel(0);
    m_CurrentSpline = 0;

    // A new diagram. Connect shows whether the current spline is closed, so the connect default
    // closes the first spline.
    m_Diagram = TernaryDiagram();
    m_Diagram.splines[0].closed = TernaryPlotSettings.connectDefault == 1;
    m_MouseButton = m_MouseMode = 0;
    ShowOptions();
    Redraw();
    return 1;
}

void Cwm_TRIPLOTDlg::ShowOptions() {
    const TernaryPlotSettingsValues& s = TernaryPlotSettings;
    m_Grid.setCheck(s.gridDirection == 1 || s.gridDirection == 2 ? 1 : 0);
    m_Direction.setCheck(s.gridDirection == 2 || s.gridDirection == 3 ? 1 : 0);
    if (ValidDataSet(s.dataSet))
        for (int i = 0; i < TernaryDataSetCount; ++i) m_DataSet[i].setCheck(i == s.dataSet ? 1 : 0);
    m_Percent.setCheck(s.percent == 1 ? 1 : 0);
    m_HideSymbols.setCheck(s.hideSymbols == 1 ? 1 : 0);
    m_HideText.setCheck(s.hideText == 1 ? 1 : 0);
    m_Numbers.setCheck(s.numbers == 1 ? 1 : 0);
    m_ShowLegend.setCheck(s.legendHidden == 0 ? 1 : 0);
    m_Connect.setCheck(m_Diagram.splines[m_CurrentSpline].closed ? 1 : 0);
}

void Cwm_TRIPLOTDlg::ToggleOption(int& option) {
    option = Flip(option);
    ShowOptions();
    Redraw();
}

void Cwm_TRIPLOTDlg::SetFieldQuietly(CUserEdit& field, const std::string& text) {
    m_SettingFields = true;
    field.setText(text);
    m_SettingFields = false;
}

void Cwm_TRIPLOTDlg::StoreCurrentSet() {
    const int set = TernaryPlotSettings.dataSet;
    if (!ValidDataSet(set)) return;
    m_Diagram.sets[set].text = m_Data.text(TernaryDataTextLimit);
    m_Diagram.sets[set].legend = m_Legend.text(TernaryLegendLimit);
}

void Cwm_TRIPLOTDlg::Redraw() {
    if (m_SettingFields) return;
    for (int i = 0; i < 3; ++i) {
        m_Diagram.sideTexts[i] = m_SideText[i].text(ExperimentTextLimit);
        m_Diagram.cornerTexts[i] = m_CornerText[i].text(ExperimentTextLimit);
    }
    StoreCurrentSet();
    ParseTernaryDataSets(m_Diagram.sets, LanguageCode);
    m_Drawing.Update([this](std::vector<TernaryPrimitive>& drawing) {
        drawing = BuildTernaryDrawing(m_Diagram, TernaryPlotSettings, ScreenTernaryDevice(), LanguageCode);
    });
}

void Cwm_TRIPLOTDlg::SelectDataSet(int set) {
    StoreCurrentSet();
    TernaryPlotSettings.dataSet = set;
    SetFieldQuietly(m_Data, m_Diagram.sets[set].text);
    SetFieldQuietly(m_Legend, m_Diagram.sets[set].legend);
    Redraw();
}

void Cwm_TRIPLOTDlg::SelectSpline() {
    const int chosen = m_SplineChoice.curSel();
    if (chosen < 0 || chosen >= PlotSplineCount) return;
    m_CurrentSpline = chosen;
    m_Connect.setCheck(m_Diagram.splines[chosen].closed ? 1 : 0);
}

void Cwm_TRIPLOTDlg::Normalise() {
    if (ShowMessage(this, NormaliseQuestionText(LanguageCode), plat::MbOkCancel) != plat::ResultOk) return;
    std::string normalised;
    TernaryNormaliseStatus status;
    {
        const plat::WaitCursor wait;
        status = NormaliseTernaryText(m_Data.text(TernaryDataTextLimit), normalised);
    }
    if (status == TernaryNormaliseStatus::Done) {
        SetFieldQuietly(m_Data, normalised);
        Redraw();
        return;
    }
    ShowMessage(this, NormaliseErrorText(status, LanguageCode));
    StoreCurrentSet();
}

void Cwm_TRIPLOTDlg::ShowHelp() { ShowMessage(this, NorwegianTexts() ? NorwegianHelp : EnglishHelp); }

ListEditorSetup Cwm_TRIPLOTDlg::ExperimentListSetup() {
    // Splines, options and the six data sets are no field's text: the whole record is built
    // from the diagram, the data field first taken into the current set.
    return BuiltRecordListSetup(ExperimentListFormat(LanguageCode), Id::Name,
                                [this] { return BuildExperimentRecord(CurrentExperimentRecord()); });
}

void Cwm_TRIPLOTDlg::LoadSelectedExperiment() {
    Record fields;
    bool loaded;
    {
        const plat::WaitCursor wait;
        loaded = m_ExperimentList.SelectedRecord(fields);
    }
    if (loaded) {
        const ExperimentRecord record = ReadExperimentRecord(fields);
        const TernaryDiagram& d = record.diagram;
        for (int i = 0; i < PlotSplineCount; ++i) m_Diagram.splines[i] = d.splines[i];
        for (int i = 0; i < TernaryDataSetCount; ++i) {
            m_Diagram.sets[i].text = d.sets[i].text;
            m_Diagram.sets[i].legend = d.sets[i].legend;
        }
        TernaryPlotSettings = record.settings;
        SetFieldQuietly(m_Name, record.name);
        for (int i = 0; i < 3; ++i) {
            SetFieldQuietly(m_SideText[i], d.sideTexts[i]);
            SetFieldQuietly(m_CornerText[i], d.cornerTexts[i]);
        }
        const int set = TernaryPlotSettings.dataSet;
        if (ValidDataSet(set)) {
            SetFieldQuietly(m_Data, m_Diagram.sets[set].text);
            SetFieldQuietly(m_Legend, m_Diagram.sets[set].legend);
        }
    }
    m_SplineChoice.setCurSel(0);
    m_CurrentSpline = 0;
    ShowOptions();
    Redraw();
}

ExperimentRecord Cwm_TRIPLOTDlg::CurrentExperimentRecord() {
    StoreCurrentSet();
    ExperimentRecord record;
    record.name = m_Name.text(ExperimentTextLimit);
    record.diagram = m_Diagram;
    for (int i = 0; i < 3; ++i) {
        record.diagram.sideTexts[i] = m_SideText[i].text(ExperimentTextLimit);
        record.diagram.cornerTexts[i] = m_CornerText[i].text(ExperimentTextLimit);
    }
    record.settings = TernaryPlotSettings;
    return record;
}

void Cwm_TRIPLOTDlg::CopyPlotToClipboard() {
    CopyPictureToClipboard(this, TernaryOutputs, [this](plat::DrawContext& dc, const TernaryDevice& device) {
        DrawTernaryDrawing(dc, BuildTernaryDrawing(m_Diagram, TernaryPlotSettings, device, LanguageCode));
    });
}

int Cwm_TRIPLOTDlg::PrintTernaryPlot() {
    return PrintPicture(this, TernaryOutputs, [this](plat::DrawContext& dc, const TernaryDevice& device) {
        DrawTernaryDrawing(dc, BuildTernaryDrawing(m_Diagram, TernaryPlotSettings, device, LanguageCode),
                           {device.pageWidth, device.pageHeight});
    });
}

void Cwm_TRIPLOTDlg::OnPaint(plat::DrawContext& dc) {
    DrawTernaryDrawing(dc, *m_Drawing);
    Cwm_TRIPLOTBaseDlg::OnPaint(dc);
}

// The mouse handlers redraw without a wait cursor: a drag redraws at every move, and the
// drawing list of ten splines takes far less than a frame.
void Cwm_TRIPLOTDlg::OnLButtonDown(unsigned flags, plat::Point at) {
    m_MouseButton = 1;
    m_MouseMode = 0;
    if (InsideTernaryTriangleOnScreen(at.x, at.y)) {
        int spline = 0, point = 0;
        if (FindSplinePointOnScreen(m_Diagram.splines, at.x, at.y, spline, point)) {
            m_MouseMode = 2;
            m_DragSpline = spline;
            m_DragPoint = point;
            double x = 0, y = 0;
            ScreenPositionOf(m_Diagram.splines[spline].points[static_cast<std::size_t>(point)], x, y);
            m_DragOffsetX = static_cast<int>(at.x - x);
            m_DragOffsetY = static_cast<int>(at.y - y);
        } else {
            m_MouseMode = 1;
            PlotSpline& current = m_Diagram.splines[m_CurrentSpline];
            if (static_cast<int>(current.points.size()) < PlotSplineMaxPoints)
                current.points.push_back(LogicalFromScreen(at.x, at.y));
        }
        Redraw();
    }
    Cwm_TRIPLOTBaseDlg::OnLButtonDown(flags, at);
}

void Cwm_TRIPLOTDlg::OnMouseMove(unsigned flags, plat::Point at) {
    const bool inside = InsideTernaryTriangleOnScreen(at.x, at.y);
    plat::setWindowCursor(this, inside ? plat::CursorShape::Cross : plat::CursorShape::Arrow);
    if (m_MouseButton == 1 && m_MouseMode == 2 && inside) {
        std::vector<PlotSplinePoint>& points = m_Diagram.splines[m_DragSpline].points;
        if (m_DragPoint < static_cast<int>(points.size())) {
            points[static_cast<std::size_t>(m_DragPoint)] =
                LogicalFromScreen(at.x - m_DragOffsetX, at.y - m_DragOffsetY);
            Redraw();
        }
    }
    Cwm_TRIPLOTBaseDlg::OnMouseMove(flags, at);
}

void Cwm_TRIPLOTDlg::OnLButtonUp(unsigned flags, plat::Point at) {
    m_MouseButton = 0;
    m_MouseMode = 0;
    Cwm_TRIPLOTBaseDlg::OnLButtonUp(flags, at);
}

void Cwm_TRIPLOTDlg::OnRButtonDown(unsigned flags, plat::Point at) {
    m_MouseButton = 2;
    m_MouseMode = 0;
    int spline = 0, point = 0;
    if (InsideTernaryTriangleOnScreen(at.x, at.y) &&
        FindSplinePointOnScreen(m_Diagram.splines, at.x, at.y, spline, point)) {
        m_MouseMode = 3;
        std::vector<PlotSplinePoint>& points = m_Diagram.splines[spline].points;
        points.erase(points.begin() + point);
        Redraw();
    }
    Cwm_TRIPLOTBaseDlg::OnRButtonDown(flags, at);
}

void Cwm_TRIPLOTDlg::OnRButtonUp(unsigned flags, plat::Point at) {
    m_MouseButton = 0;
    Cwm_TRIPLOTBaseDlg::OnRButtonUp(flags, at);
}

int RunTernaryPlotDialog(plat::Window* parent) { return RunModalDialog<Cwm_TRIPLOTDlg>("TRIPLOT", parent); }
