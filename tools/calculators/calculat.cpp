#include "tools/calculators/calculat.h"
#include "core/text/number_text.h"

#include <cstdio>
#include <string>
#include <vector>

#include "framework/service.h"
#include "settings/settings.h"
#include "tools/calculators/calculat_engine.h"
#include "tools/calculators/calculat_ids.h"
#include "tools/calculators/shared.h"

namespace {

namespace Id = CalculatorId;

// Every button that edits the expression through the key processor.
const int KeyIds[] = {100,   101,   102,   103,   104,   105,   106,   107,   108,   109,
                      110,   10406, 10407, 10408, 10409, 10410, 10411, 10412, 10413, 10414,
                      10415, 10416, 10417, 10418, 10419, 10420, 10421, 10422, 10423, 10425,
                      10426, 10427, 10434, 10440, 10441, 10442, 10443, 10444, 10445, 10446,
                      10452};

plat::FontSpec ResultFont() { return HelvFont(16, 700); }

const ControlText EnglishControlTexts[] = {
    {Id::XGroup, "X-Calculations"}, {Id::StartLabel, "X-start value:"}, {Id::StopValue, "Stop value->"},
    {Id::TableHeader, "X-value        Result"}, {Id::ConstantsGroup, "Constants"}, {plat::IdCancel, "Close"},
    {Id::Calculate, "Calculate"}, {Id::Degrees, "DEG"}, {Id::Radians, "RAD"},
    {Id::PointsLabel, "  No. of X,Y points:"}};

} // namespace

std::vector<ControlRow> Cwm_CALCULATORBaseDlg::ControlTable() {
    return {Style({Id::StartLabel}, GreyField()),
            Bind(m_SecondLabel, Id::SecondLabel, GreyField()),
            Style({Id::TableHeader}, GreyField()),
            Bind(m_Upper, Id::Upper, Label()),
            Bind(m_Lower, Id::Lower, Label()),
            Style({Id::Integrand}, Label()),
            Bind(m_Integral, Id::Integral, Label()),
            Style({Id::PointsLabel}, GreyField()),
            Bind(m_Table, Id::Table, GreyField().withFont(FixedPitchTable())),
            Bind(m_Result, Id::Result, GreyField().withFont(ResultFont())),
            Style({Id::XGroup, Id::Radians, Id::Degrees, Id::ConstantsGroup}, GreyField()),
            Bind(m_StopValue, Id::StopValue, GreyField()),
            Style({Id::IntegralFrame}, GreyField()),
            Style({Id::IntegralSign}, PictureButton("IGRLSYMB")),
            Bind(m_Expression, Id::Expression),
            Bind(m_Constants, Id::Constants)};
}

Cwm_CALCULATORDlg::Cwm_CALCULATORDlg(const char* name, plat::Window* parent)
    : Cwm_CALCULATORBaseDlg(name, parent) {
    for (int id : KeyIds) on(id, plat::Notify::Clicked, [this, id] { CalculatorOnKey(id); });
    on(Id::HiddenKey, plat::Notify::Clicked, [this] { CalculatorOnKey(0); });
    on(Id::Calculate, plat::Notify::Clicked, [this] { CalculatorOnCalculate(); });
    on(CalculatorClearKey, plat::Notify::Clicked, [this] { OnClear(); });
    on(CalculatorDeleteKey, plat::Notify::Clicked, [this] { OnDelete(); });
    on(Id::Radians, plat::Notify::Clicked, [this] { OnRadians(); });
    on(Id::Degrees, plat::Notify::Clicked, [this] { OnDegrees(); });
    on(Id::StopValue, plat::Notify::Clicked, [this] { OnStopValueToggle(); });
    on(Id::Constants, plat::Notify::SelChange, [this] { OnConstantSelChange(); });
    on(Id::Points, plat::Notify::KillFocus, [this] { OnPointCountKillFocus(); });
    on(Id::HiddenCombo, plat::Notify::SelChange, [this] { OnHiddenComboSelChange(); });
}

int Cwm_CALCULATORDlg::InitDialogData() {
    DataListChangedFlag = 0;
    std::vector<std::string> descriptions;
    TellFileNotRead(CalculatorConstantsFile, LoadCalculatorConstants(CalculatorConstantsFile, LanguageCode, descriptions));
    for (const std::string& d : descriptions) m_Constants.addString(d);
    if (descriptions.size() > 1) m_Constants.setCurSel(0);
    setItemText(Id::XStart, "0");
    setItemText(Id::XSecond, "1");
    setItemText(Id::Points, FormatInteger(CalculatorPointCount));
    m_Expression.setFocus();
    if (EnglishTexts()) {
        SetDialogTexts(*this, "VORNAT - CALCULATOR", EnglishControlTexts);
        ShowSecondLabel();
    } else if (CalculatorStopMode == 1) {
        ShowSecondLabel();
    }
    plat::checkRadioButton(*this, Id::Radians, Id::Degrees, CalculatorAngleMode != 0 ? Id::Radians : Id::Degrees);
    m_StopValue.setCheck(CalculatorStopMode == 1 ? 1 : 0);
    return 1;
}

void Cwm_CALCULATORDlg::ShowSecondLabel() {
    const bool stop = CalculatorStopMode == 1;
    if (EnglishTexts()) m_SecondLabel.setText(stop ? "X-stop value:" : "X-step value:");
    else m_SecondLabel.setText(stop ? "X-stoppverdi:" : "X-stegverdi:");
}

bool Cwm_CALCULATORDlg::ExpressionIsBlank() const {
    return CalculatorTextIsBlank(m_Expression.text(253));
}

void Cwm_CALCULATORDlg::EmptyResults() {
    m_Result.setText("");
    m_Table.setText("");
    m_Integral.setText("");
}

void Cwm_CALCULATORDlg::CalculatorOnKey(int keyId) {
    if (!m_Expression.exists()) return;
    m_Expression.getSel(CalculatorCaretStart, CalculatorCaretEnd);
    CalculatorEditState state;
    state.text = m_Expression.text(CalculatorFieldChars);
    state.start = CalculatorCaretStart;
    state.end = CalculatorCaretEnd;

    // Digits first, then a constant chosen from the list, then the other keys.
    const char* keyText = nullptr;
    std::string constant;
    const bool digit = keyId >= Id::FirstDigitKey && keyId <= Id::FirstDigitKey + 9;
    if (digit) {  // NOLINT(bugprone-branch-clone): the order decides
        keyText = CalculatorKeyText(keyId);
    } else if (PendingConstantIndex != -1) {
        if (PendingConstantIndex >= 0 && PendingConstantIndex < CalculatorConstantSlots)
            constant = CalculatorConstantTable[PendingConstantIndex];
        keyText = constant.c_str();
        PendingConstantIndex = -1;
    } else if (keyId != 0) {
        keyText = CalculatorKeyText(keyId);
    }
    const bool isKey = keyText || keyId == CalculatorClearKey || keyId == CalculatorDeleteKey;

    if (isKey) {
        if (ApplyCalculatorKey(state, keyId, keyText)) {
            m_Expression.setText(state.text);
            CalculatorCaretStart = state.start;
            CalculatorCaretEnd = state.end;
        }
    } else {
        CalculatorCaretEnd = CalculatorCaretStart;
        CalculatorOutcome outcome;
        EvaluateCalculatorText(state.text, itemText(Id::XStart, 39), itemText(Id::XSecond, 39),
                               itemText(Id::Points, 36), CalculatorStopMode, CalculatorPointCount, CalculatorAngleMode,
                               LanguageCode, outcome);
        m_Result.setText(outcome.result);
        if (outcome.status != 0) {
            m_Table.setText("");
            m_Integral.setText("");
        } else if (outcome.tabulated) {
            if (outcome.startShownZero) setItemText(Id::XStart, "0");
            m_Table.setText(outcome.table);
            m_Lower.setText(outcome.lower);
            m_Upper.setText(outcome.upper);
            m_Integral.setText(outcome.integral);
        } else {
            m_Integral.setText("");
            m_Table.setText("");
            m_Lower.setText("");
            m_Upper.setText("");
        }
    }

    // The focus change may run the point field's handler, which calculates again; the
    // selection this call made is set before and after it.
    const int start = CalculatorCaretStart;
    const int end = CalculatorCaretEnd;
    m_Expression.setSel(start, end);
    m_Expression.setFocus();
    m_Expression.setSel(start, end);
    CalculatorCaretStart = start;
    CalculatorCaretEnd = end;
}

void Cwm_CALCULATORDlg::CalculatorOnCalculate() {
    if (!ExpressionIsBlank()) CalculatorOnKey(0);
    else EmptyResults();
}

void Cwm_CALCULATORDlg::OnClear() {
    CalculatorOnKey(CalculatorClearKey);
    EmptyResults();
}

void Cwm_CALCULATORDlg::OnDelete() {
    CalculatorOnKey(CalculatorDeleteKey);
    if (ExpressionIsBlank()) EmptyResults();
}

void Cwm_CALCULATORDlg::OnRadians() {
    CalculatorAngleMode = 1;
    if (!ExpressionIsBlank()) CalculatorOnCalculate();
}

void Cwm_CALCULATORDlg::OnDegrees() {
    CalculatorAngleMode = 0;
    if (!ExpressionIsBlank()) CalculatorOnCalculate();
}

void Cwm_CALCULATORDlg::OnStopValueToggle() {
    CalculatorStopMode = 1 - CalculatorStopMode;
    ShowSecondLabel();
    if (!ExpressionIsBlank()) CalculatorOnKey(0);
}

void Cwm_CALCULATORDlg::OnPointCountKillFocus() {
    // A decimal comma keeps the count and the field as typed; the calculation tells the error.
    if (ClampCalculatorPointCount(itemText(Id::Points, 36), CalculatorPointCount))
        setItemText(Id::Points, FormatInteger(CalculatorPointCount));
    if (!ExpressionIsBlank()) CalculatorOnKey(0);
}

void Cwm_CALCULATORDlg::OnConstantSelChange() {
    PendingConstantIndex = m_Constants.exists() ? m_Constants.curSel() : -1;
    CalculatorOnKey(0);
}

int RunCalculatorDialog(plat::Window* parent) {
    return RunModalDialog<Cwm_CALCULATORDlg>("CALCULATOR", parent);
}
