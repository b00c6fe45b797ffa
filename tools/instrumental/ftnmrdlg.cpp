#include "tools/instrumental/ftnmrdlg.h"

#include <algorithm>
#include <cmath>

#include "core/files/files.h"
#include "core/text/number_text.h"
#include "settings/settings.h"
#include "tools/instrumental/ftnmrdlg_ids.h"
#include "tools/instrumental/nmr_commands.h"
#include "tools/instrumental/nmr_files.h"
#include "tools/instrumental/nmr_plot.h"
#include "tools/instrumental/nmr_processing.h"
#include "tools/instrumental/nmr_workspace.h"

namespace {

namespace Id = FtNmrDlgId;

// FtNmrOperation beyond the spectrum list's items 0 to 9.
constexpr int OperationAfterTransform = -1;
constexpr int FidShift = 100, ZeroFilling = 101, LinearPrediction = 102, Apodize = 103;
constexpr int ScaleDrag = 0, PivotClick = 1, ZeroOrderDrag = 2, FirstOrderDrag = 3;
// Characters of the command line the window runs; the field itself holds more.
constexpr size_t CommandLineTaken = 99;
constexpr size_t CommandFieldRead = 32767;

// The names for screen readers of the picture button and the fields no label names.
const ControlName ControlNames[] = {
    {Id::Open, "Åpne FID-fil", "Open FID file"},
    {Id::CommandLine, "Kommando", "Command"},
    {Id::Answer, "Svar", "Answer"},
    {Id::SpectrumValue, "Verdi for behandling av spekteret", "Value for processing the spectrum"},
    {Id::FidParameter, "Verdi for behandling av FID", "Value for processing the FID"},
    {Id::FidOption, "Valg for behandling av FID", "Option for processing the FID"},
    {Id::AxisUnit, "Enhet på aksen", "Unit of the axis"}};

const char* const ViewTopics[] = {"Scale units", "Display"};
const char* const AxisUnits[] = {"Seconds", "PPM", "Hz", "Points"};
const char* const FidOperations[] = {"Fid Shift", "Zero Filling", "Linear Prediction", "Apodize"};
const char* const SpectrumOperations[] = {"Y-Scaling",
                                          "Pivot",
                                          "Zero order phase correction",
                                          "First order phase correction",
                                          "Baseline Correction",
                                          "Swap",
                                          "Invert",
                                          "Magnitude",
                                          "Power",
                                          "Auto Phase"};
const char* const DefaultFidFile = "dats\\ftnmr\\nuts.dat";

// The axis labels: "Times New Roman", height 14, normal weight.
plat::FontSpec LabelFontSpec() {
    plat::FontSpec spec = HelvFont(14, 400);
    spec.face = "Times New Roman";
    return spec;
}

// "%d" of a value truncated toward zero (held within the int range).
std::string Truncated(double v) {
    if (!(v > -2147483648.0)) v = -2147483648.0;
    if (v > 2147483647.0) v = 2147483647.0;
    return FormatInteger(static_cast<long long>(v));
}

// The integer a field's text begins with (blanks, a sign, digits), 0 when none; very long
// numbers are held at a billion, which every operation refuses.
int LeadingInteger(const std::string& text) {
    size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+') ++i;
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min(value * 10 + (text[i] - '0'), 1000000000L);
    return static_cast<int>(negative ? -value : value);
}

bool Contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// The saved copy for apodization still belongs to the current slot's data as they are.
bool ApodizationCopyFits() {
    const NmrWorkspaceBlock& ws = NmrWorkspace;
    return ws.savedValid && ws.savedSlot == ws.work && ws.savedVersion == ws.slots[ws.work].dataVersion;
}

}  // namespace

Cwm_FTNMRDLGBaseDlg::Cwm_FTNMRDLGBaseDlg(const char* name, plat::Window* parent) : GeneratedDlg(name, parent) {
    on(Id::Open, plat::Notify::Clicked, [this] { OnOpenFile(); });
}

std::vector<ControlRow> Cwm_FTNMRDLGBaseDlg::ControlTable() {
    const Look listFont = Look().withFont(LabelFont());
    return {Bind(m_Answer, Id::Answer, GreyField()),
            Bind(m_Open, Id::Open, PictureButton("TBOPEN")),
            Bind(m_SpectrumList, Id::SpectrumList, listFont),
            Bind(m_FidList, Id::FidList, listFont),
            Bind(m_FidOption, Id::FidOption, Look().withComputes()),
            Bind(m_ViewList, Id::ViewList, listFont),
            Bind(m_AxisUnit, Id::AxisUnit, listFont),
            Style({Id::SpectrumGroup, Id::FidGroup, Id::ViewGroup}, GreyField()),
            Style({Id::Panel}, Label()),
            Style({Id::SpectrumValue, Id::FidParameter}, Look().withComputes())};
}

Cwm_FTNMRDLGDlg::Cwm_FTNMRDLGDlg(const char* name, plat::Window* parent)
    : Cwm_FTNMRDLGBaseDlg(name, parent), m_Plot(*this, plat::Rect{0, 0, NmrPlotWidth, NmrPlotHeight}) {
    on(Id::RunCommand, plat::Notify::Clicked, [this] { OnRunCommandLine(); });
    on(Id::SpectrumList, plat::Notify::SelChange, [this] { OnSpectrumOperation(); });
    on(Id::FourierTransform, plat::Notify::Clicked, [this] { OnFourierTransform(); });
    on(Id::FidList, plat::Notify::SelChange, [this] { OnFidOperation(); });
    on(Id::Execute, plat::Notify::Clicked, [this] { OnExecute(); });
    on(Id::ViewList, plat::Notify::SelChange, [this] { OnViewTopic(); });
    on(Id::AxisUnit, plat::Notify::SelChange, [this] { OnAxisUnit(); });
    on(Id::FidOption, plat::Notify::SelChange, [this] { OnFidOption(); });
}

int Cwm_FTNMRDLGDlg::InitDialogData() {
    // The plot is drawn on white; the control column has its own grey panel.
    m_hBackBrush = plat::stockBrush(plat::StockWhiteBrush);
    m_bOwnBackBrush = 0;
    ResetNmrWorkspace();
    // The unit is set before the box shows it, so the box and the axis agree.
    FtNmrAxisUnit = NmrAxisSeconds;
    for (const char* topic : ViewTopics) m_ViewList.addString(topic);
    m_ViewList.setCurSel(0);
    FillAxisUnitBox();
    for (const char* item : FidOperations) m_FidList.addString(item);
    for (const char* item : SpectrumOperations) m_SpectrumList.addString(item);
    m_SpectrumList.setCurSel(FtNmrOperation >= 0 && FtNmrOperation <= 9 ? FtNmrOperation : -1);
    FtNmrPlotRect = plat::Rect{0, 0, NmrPlotWidth, NmrPlotHeight};
    FidLoadState = 2;
    LayoutPlot();
    SetControlNames(*this, ControlNames);
    return 1;
}

void Cwm_FTNMRDLGDlg::FillAxisUnitBox() {
    m_AxisUnit.resetContent();
    if (m_ViewList.getText(m_ViewList.curSel()) != ViewTopics[0]) return;
    for (const char* unit : AxisUnits) m_AxisUnit.addString(unit);
    m_AxisUnit.setCurSel(FtNmrAxisUnit);
}

void Cwm_FTNMRDLGDlg::LoadDefaultFidOnce() {
    if (FidLoadState != 2) return;
    FidFilePath = ResolvePath(DefaultFidFile);
    LoadFidFile();
    FidLoadState = 0;
}

void Cwm_FTNMRDLGDlg::OnSetCursor() {
    LoadDefaultFidOnce();
    Cwm_FTNMRDLGBaseDlg::OnSetCursor();
}

void Cwm_FTNMRDLGDlg::OnActivate(bool active) {
    if (active) LoadDefaultFidOnce();
    Cwm_FTNMRDLGBaseDlg::OnActivate(active);
}

void Cwm_FTNMRDLGDlg::OnOpenFile() {
    plat::FileChooser chooser;
    chooser.filters = {{"All Files", "*.*"}, {"Text Files", "*.txt;*.TXT"}};
    chooser.folder = ResolvePath("dats\\ftnmr");
    if (!plat::chooseFile(this, chooser)) return;
    // Read at once: a mouse release the file chooser leaves behind finds no drag begun on this
    // window, so it changes nothing here.
    FidFilePath = chooser.fileName;
    LoadFidFile();
}

void Cwm_FTNMRDLGDlg::LoadFidFile() {
    const plat::WaitCursor wait;
    NmrWorkspaceBlock& ws = NmrWorkspace;
    NmrSlot& slot = ws.current();
    FtNmrAxisUnit = NmrAxisSeconds;
    if (m_AxisUnit.count() > 0) m_AxisUnit.setCurSel(NmrAxisSeconds);
    // The offset and the acquisition time are not in every file: an earlier file's values
    // would shift this one's axis. A file that cannot be read keeps the slot as it was.
    const double offset = slot.offset, aq = slot.aq;
    slot.offset = slot.aq = 0;
    plat::TextWithPath why;
    if (LoadNmrFileOnDisk(FidFilePath, &why) != NmrReadOk) {
        slot.offset = offset;
        slot.aq = aq;
        ShowReason(why);
    } else {
        slot.zoomFrom = 0;
        slot.zoomTo = slot.si;
        // A new file starts with nothing pending; its pivot is the one the next phase keeps.
        ws.pendingPh0 = ws.pendingPh1 = ws.pendingLb = 0;
        ws.pendingPivot = slot.piv;
        WindowCurveShown = false;
        ShowReason("");
    }
    RepaintPlot();
}

void Cwm_FTNMRDLGDlg::OnRunCommandLine() {
    const plat::WaitCursor wait;
    const std::string line = itemText(Id::CommandLine, CommandFieldRead);
    // A longer line cut to what is taken would run a command nobody typed.
    m_Answer.setText(line.size() > CommandLineTaken ? NmrLineTooLongAnswer(line.size(), CommandLineTaken)
                                                    : RunNmrCommandLine(line));
    RepaintPlot();
}

void Cwm_FTNMRDLGDlg::OnSpectrumOperation() {
    const int index = m_SpectrumList.curSel();
    if (index < 0) return;
    const plat::WaitCursor wait;
    FtNmrOperation = index;
    const NmrWorkspaceBlock& ws = NmrWorkspace;
    const NmrSlot& slot = ws.slots[ws.work];
    std::string value, why;
    int refused = -1;  // -1: the data are not touched
    switch (index) {
    case ScaleDrag: value = "Scf=" + FormatG(ws.scf[0][ws.dm]); break;
    case PivotClick: value = "Piv=" + Truncated(slot.piv); break;
    case ZeroOrderDrag: value = "Ph0=" + Truncated(slot.ph0); break;
    case FirstOrderDrag: value = "Ph1=" + Truncated(slot.ph1); break;
    case 5: refused = SwapOrInvertNmrData(0, &why); break;
    case 6: refused = SwapOrInvertNmrData(1, &why); break;
    case 7: refused = ComputeNmrMagnitudeOrPower(0, &why); break;
    case 8: refused = ComputeNmrMagnitudeOrPower(1, &why); break;
    case 9:
        refused = AutoPhaseNmrSpectrum(&why);
        value = "Ph0=" + Truncated(slot.ph0) + ",Ph1=" + Truncated(slot.ph1) + ",Piv=" + Truncated(slot.piv);
        break;
    default: break;
    }
    setItemText(Id::SpectrumValue, value);
    if (refused == 1) ShowReason(why);
    else if (refused == 0) ShowReason("");
    // The data untouched, the operation alone may hide the apodization window.
    if (refused >= 0) RepaintPlot();
    else LayoutPlot();
    m_FidList.setCurSel(-1);
}

void Cwm_FTNMRDLGDlg::OnFourierTransform() {
    const plat::WaitCursor wait;
    FtNmrAxisUnit = NmrAxisPpm;
    if (m_AxisUnit.count() > 0) m_AxisUnit.setCurSel(NmrAxisPpm);
    FtNmrOperation = OperationAfterTransform;
    const std::string refusal = RunNmrCommandLine("ft");
    std::string why;
    if (!refusal.empty()) ShowReason(refusal);
    else ShowReason(AutoPhaseNmrSpectrum(&why) != 0 ? why : std::string());
    RepaintPlot();
    m_SpectrumList.setCurSel(-1);
    m_FidList.setCurSel(-1);
}

void Cwm_FTNMRDLGDlg::OnFidOperation() {
    const int index = m_FidList.curSel();
    if (index < 0) return;
    const NmrSlot& slot = NmrWorkspace.current();
    m_FidOption.resetContent();
    switch (index) {
    case 0:
        FtNmrOperation = FidShift;
        setItemText(Id::FidParameter, "0");
        for (const char* mode : {"Left", "Right", "Cyclic"}) m_FidOption.addString(mode);
        m_FidOption.setCurSel(0);
        break;
    case 1: {
        FtNmrOperation = ZeroFilling;
        long size = slot.si / 8;
        for (int k = 0; k < 7; ++k, size *= 2) m_FidOption.addString(FormatInteger(size));
        m_FidOption.setCurSel(m_FidOption.findStringExact(-1, FormatInteger(2LL * slot.si)));
        break;
    }
    case 2: FtNmrOperation = LinearPrediction; break;
    case 3: {
        FtNmrOperation = Apodize;
        setItemText(Id::FidParameter, FormatNumber("%f", slot.lb));
        m_FidOption.addString("Exponential");
        m_FidOption.addString("Gaussian");
        m_FidOption.setCurSel(0);
        // Choosing Apodize takes the copy every window starts from and applies the window.
        std::string why;
        WindowCurveShown = false;
        ShowReason(SaveNmrApodizationCopy(&why) != 0 || !ApplyChosenWindow(why) ? why : std::string());
        RepaintPlot();
        break;
    }
    default: break;
    }
    // Any other operation hides the apodization window.
    if (FtNmrOperation != Apodize) LayoutPlot();
    m_SpectrumList.setCurSel(-1);
}

bool Cwm_FTNMRDLGDlg::ApplyChosenWindow(std::string& why) {
    const plat::WaitCursor wait;
    const std::string option = m_FidOption.text(90);
    int refused = 1;
    if (Contains(option, "Exp")) refused = ApplyNmrExpWindow(&why);
    else if (Contains(option, "Gauss")) refused = ApplyNmrGaussWindow(&why);
    else why = "Apodize: choose Exponential or Gaussian";
    if (!refused) NmrWorkspace.pendingLb = 0;
    WindowCurveShown = !refused;
    return !refused;
}

void Cwm_FTNMRDLGDlg::OnExecute() {
    const plat::WaitCursor wait;
    NmrSlot& slot = NmrWorkspace.current();
    const std::string option = m_FidOption.text(90);
    std::string why;
    bool refused = false;
    if (FtNmrOperation == FidShift) {
        const int mode = Contains(option, "Left")     ? 0
                         : Contains(option, "Right")  ? 1
                         : Contains(option, "Cyclic") ? 2
                                                      : -1;
        if (mode < 0) {
            refused = true;
            why = "Fid Shift: choose Left, Right or Cyclic";
        } else {
            refused = ShiftNmrFid(mode, LeadingInteger(itemText(Id::FidParameter, 99)), &why) != 0;
        }
    } else if (FtNmrOperation == ZeroFilling) {
        refused = ZeroFillNmrFid(LeadingInteger(option), &why) != 0;
        if (!refused) {
            slot.zoomFrom = 0;
            slot.zoomTo = slot.si;
        }
    } else if (FtNmrOperation == Apodize) {
        refused = !ApplyChosenWindow(why);
    }
    ShowReason(refused ? why : std::string());
    RepaintPlot();
}

void Cwm_FTNMRDLGDlg::OnFidOption() {
    std::string why;
    if (FtNmrOperation == Apodize) ShowReason(ApplyChosenWindow(why) ? std::string() : why);
    RepaintPlot();
}

void Cwm_FTNMRDLGDlg::OnViewTopic() { FillAxisUnitBox(); }

void Cwm_FTNMRDLGDlg::OnAxisUnit() {
    const int unit = m_AxisUnit.curSel();
    if (unit >= 0) FtNmrAxisUnit = unit;
    RepaintPlot();
}

void Cwm_FTNMRDLGDlg::RepaintPlot() {
    CorrectNmrBaseline();
    LayoutPlot();
}

void Cwm_FTNMRDLGDlg::LayoutPlot() {
    const bool withWindow = FtNmrOperation == Apodize && WindowCurveShown && ApodizationCopyFits();
    m_Plot.Update([&](std::vector<NmrPartDrawing>& parts) { parts = LayoutNmrPlot(FtNmrAxisUnit, withWindow); });
}

void Cwm_FTNMRDLGDlg::ShowReason(const std::string& why) { m_Answer.setText(why); }
void Cwm_FTNMRDLGDlg::ShowReason(const plat::TextWithPath& why) { m_Answer.setText(why); }

void Cwm_FTNMRDLGDlg::OnPaint(plat::DrawContext& dc) {
    const std::vector<NmrPartDrawing>& parts = *m_Plot;
    const plat::Owned<plat::Pen> red(plat::createPen(plat::PenSolid, 1, plat::rgb(255, 0, 0)));
    const plat::Owned<plat::Font> labelFont(plat::createFont(LabelFontSpec()));
    {
        plat::DrawStateGuard state(dc);
        dc.select(labelFont.get());
        dc.setBackMode(plat::Transparent);
        dc.setTextColor(plat::rgb(0, 0, 0));
        dc.select(plat::stockBrush(plat::StockNullBrush));
        for (const NmrPartDrawing& d : parts) {
            std::vector<plat::Point> line;
            dc.select(plat::stockPen(plat::StockBlackPen));
            for (const NmrPixel& p : d.curve) line.push_back({p.x, p.y});
            dc.polyline(line);
            if (d.pivotShown) dc.ellipse(d.pivot.x - 10, d.pivot.y - 10, d.pivot.x + 10, d.pivot.y + 10);
            dc.moveTo(d.axisLeft, d.axisY);
            dc.lineTo(d.axisRight, d.axisY);
            for (const NmrAxisTick& tick : d.ticks) {
                dc.moveTo(tick.x, d.axisY);
                dc.lineTo(tick.x, d.axisY + (tick.major ? 6 : 3));
                if (tick.major) dc.textOut(tick.labelX, d.axisY + 6, tick.label);
            }
            if (!d.window.empty()) {
                line.clear();
                for (const NmrPixel& p : d.window) line.push_back({p.x, p.y});
                dc.select(red.get());
                dc.polyline(line);
            }
        }
        if (RubberShown) {
            dc.drawFocusRect(plat::Rect{std::min(RubberStart.x, RubberEnd.x), std::min(RubberStart.y, RubberEnd.y),
                                        std::max(RubberStart.x, RubberEnd.x), std::max(RubberStart.y, RubberEnd.y)});
        }
    }
    Cwm_FTNMRDLGBaseDlg::OnPaint(dc);
}

void Cwm_FTNMRDLGDlg::TakeInX(int x) {
    DragFromX = std::min(DragAnchorX, x);
    DragToX = std::max(DragAnchorX, x);
}

void Cwm_FTNMRDLGDlg::OnLButtonDown(unsigned, plat::Point at) {
    LeftDragActive = true;
    DragAnchorX = DragFromX = DragToX = at.x;
    DragLastY = at.y;
    if (FtNmrOperation == PivotClick) {
        NmrWorkspaceBlock& ws = NmrWorkspace;
        ws.pendingPivot = ws.current().piv = NmrPointAtX(at.x);
        setItemText(Id::SpectrumValue, "Piv=" + Truncated(ws.current().piv));
        LayoutPlot();
    }
}

bool Cwm_FTNMRDLGDlg::TurnPhase(double& pending, double dy, std::string& why) {
    const double before = pending;
    pending = dy;
    if (ApplyNmrPhaseCorrection(&why) == 0) return true;
    pending = before;
    return false;
}

std::string Cwm_FTNMRDLGDlg::DragStep(int dy) {
    NmrWorkspaceBlock& ws = NmrWorkspace;
    NmrSlot& slot = ws.current();
    std::string answer, why;
    switch (FtNmrOperation) {
    case ScaleDrag:
        // A scale that would become negative is not taken: the command reads "-..." as a query.
        answer = FormatNumber("%f", dy * 0.005 + ws.scf[0][ws.dm]);
        RunNmrCommandLine("scf " + answer);
        return answer;
    case ZeroOrderDrag:
    case FirstOrderDrag: {
        const bool zero = FtNmrOperation == ZeroOrderDrag;
        if (!TurnPhase(zero ? ws.pendingPh0 : ws.pendingPh1, dy, why)) return why;
        const double value = zero ? slot.ph0 : slot.ph1;
        FormatNmrParameter("", answer, value, value);
        return answer;
    }
    case Apodize: {
        // The drag changes the line broadening itself; nothing is left pending.
        const double before = slot.lb;
        slot.lb -= dy * 0.05;
        if (!ApplyChosenWindow(why)) {
            slot.lb = before;
            return why;
        }
        setItemText(Id::FidParameter, std::fabs(slot.lb) <= 0.005 ? "0" : FormatG(slot.lb));
        return answer;
    }
    default: return answer;
    }
}

void Cwm_FTNMRDLGDlg::OnMouseMove(unsigned, plat::Point at) {
    if (RightDragActive) {
        const plat::Rect& r = FtNmrPlotRect;
        const bool inPlot = at.x >= r.left && at.x < r.right && at.y >= r.top && at.y < r.bottom;
        auto inner = [&r](plat::Point p) {
            return p.x >= r.left + 10 && p.x < r.right - 10 && p.y >= r.top + 10 && p.y < r.bottom - 10;
        };
        plat::setCursor(inPlot ? plat::CursorShape::Cross : plat::CursorShape::Arrow);
        if (!inner(at)) {
            // Leaving the plot ends the selection as a release does.
            RightDragActive = false;
            RubberShown = false;
            plat::setCursor(plat::CursorShape::Arrow);
            TakeInX(at.x);
            ApplyZoom();
        } else if (inner(RubberStart)) {
            RubberEnd = at;
            RubberShown = true;
            m_Plot.Repaint();
        }
    }
    if (LeftDragActive && FidLoadState == 0) {
        TakeInX(at.x);
        const std::string answer = DragStep(DragLastY - at.y);
        RepaintPlot();
        DragLastY = at.y;
        m_Answer.setText(answer);
        setItemText(Id::SpectrumValue, answer);
    }
}

void Cwm_FTNMRDLGDlg::OnLButtonUp(unsigned, plat::Point at) {
    // Only a drag begun on this window ends here.
    if (LeftDragActive && FidLoadState == 0) {
        TakeInX(at.x);
        if (FtNmrOperation == ZeroOrderDrag || FtNmrOperation == FirstOrderDrag) {
            NmrWorkspaceBlock& ws = NmrWorkspace;
            const bool zero = FtNmrOperation == ZeroOrderDrag;
            std::string why;
            if (TurnPhase(zero ? ws.pendingPh0 : ws.pendingPh1, DragLastY - at.y, why)) {
                std::string answer;
                const double value = zero ? ws.current().ph0 : ws.current().ph1;
                FormatNmrParameter(zero ? "ph0" : "ph1", answer, value, value);
                m_Answer.setText(answer);
            } else {
                ShowReason(why);
            }
            RepaintPlot();
        }
    }
    LeftDragActive = false;
}

void Cwm_FTNMRDLGDlg::OnRButtonDown(unsigned, plat::Point at) {
    RightDragActive = true;
    DragAnchorX = DragFromX = DragToX = at.x;
    DragLastY = at.y;
    RubberStart = RubberEnd = at;
    RubberShown = false;
}

void Cwm_FTNMRDLGDlg::OnRButtonUp(unsigned, plat::Point at) {
    if (RightDragActive && FidLoadState == 0) {
        TakeInX(at.x);
        ApplyZoom();
    }
    if (RightDragActive) plat::setCursor(plat::CursorShape::Arrow);
    RightDragActive = false;
    if (RubberShown) m_Plot.Repaint();
    RubberShown = false;
}

void Cwm_FTNMRDLGDlg::ApplyZoom() {
    NmrSlot& slot = NmrWorkspace.current();
    // A click, or a range of a pixel or less, shows every point again.
    if (DragToX - DragFromX > 1) {
        ZoomNmrToPixels(DragFromX, DragToX);
    } else {
        slot.zoomFrom = 0;
        slot.zoomTo = slot.si;
    }
    RepaintPlot();
}

void Cwm_FTNMRDLGDlg::OnDestroy() {
    if (RightDragActive) plat::setCursor(plat::CursorShape::Arrow);
    FreeNmrBuffers();
    Cwm_FTNMRDLGBaseDlg::OnDestroy();
}

int RunFtNmrDialog(plat::Window* parent) { return RunModalDialog<Cwm_FTNMRDLGDlg>("FTNMRDLG", parent); }
