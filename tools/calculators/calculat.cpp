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

struct KeyButton {
    int id;
    CalculatorKey key;
};

// Every button that edits the expression through the key processor, and its key.
using K = CalculatorKey;
const KeyButton KeyButtons[] = {
    {Id::FirstDigitKey + 0, K::Digit0},
    {Id::FirstDigitKey + 1, K::Digit1},
    {Id::FirstDigitKey + 2, K::Digit2},
    {Id::FirstDigitKey + 3, K::Digit3},
    {Id::FirstDigitKey + 4, K::Digit4},
    {Id::FirstDigitKey + 5, K::Digit5},
    {Id::FirstDigitKey + 6, K::Digit6},
    {Id::FirstDigitKey + 7, K::Digit7},
    {Id::FirstDigitKey + 8, K::Digit8},
    {Id::FirstDigitKey + 9, K::Digit9},
    {Id::PointKey, K::Point},
    {Id::ExponentKey, K::Exponent},
    {Id::TimesKey, K::Times},
    {Id::DivideKey, K::Divide},
    {Id::PlusKey, K::Plus},
    {Id::MinusKey, K::Minus},
    {Id::LnKey, K::Ln},
    {Id::EPowerKey, K::EPower},
    {Id::LogKey, K::Log},
    {Id::TenPowerKey, K::TenPower},
    {Id::SinKey, K::Sin},
    {Id::AsinKey, K::Asin},
    {Id::CosKey, K::Cos},
    {Id::AcosKey, K::Acos},
    {Id::TanKey, K::Tan},
    {Id::AtanKey, K::Atan},
    {Id::FloorKey, K::Floor},
    {Id::CeilKey, K::Ceil},
    {Id::AbsKey, K::Abs},
    {Id::OpenKey, K::Open},
    {Id::CloseKey, K::Close},
    {Id::PowerKey, K::Power},
    {Id::McalcKey, K::Mcalc},
    {Id::XKey, K::X},
    {Id::RndKey, K::Rnd},
    {Id::SinhKey, K::Sinh},
    {Id::CoshKey, K::Cosh},
    {Id::TanhKey, K::Tanh},
    {Id::DegKey, K::Deg},
    {Id::RadKey, K::Rad},
    {Id::SqrtKey, K::Sqrt},
};

plat::FontSpec ResultFont() { return HelvFont(16, 700); }

// The names for screen readers of the expression and its result, which no label names, of the
// integral sign's picture and of the integral's value, which its label names by signs.
const ControlName ControlNames[] = {{Id::Expression, "Uttrykk", "Expression"},
                                    {Id::Result, "Resultat", "Result"},
                                    {Id::IntegralSign, "Integral", "Integral"},
                                    {Id::Integral, "Integralet", "The integral"}};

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
            Bind(m_Result, Id::Result, GreyField().withFont(ResultFont()).withComputes()),
            Style({Id::XGroup, Id::Radians, Id::Degrees, Id::ConstantsGroup}, GreyField()),
            Bind(m_StopValue, Id::StopValue, GreyField()),
            Style({Id::IntegralFrame}, GreyField()),
            Style({Id::IntegralSign}, PictureButton("IGRLSYMB")),
            Bind(m_Expression, Id::Expression, Look().withComputes(ExpressionSigns)),
            Bind(m_Constants, Id::Constants),
            Style({Id::XStart, Id::XSecond, Id::Points}, Look().withComputes())};
}

Cwm_CALCULATORDlg::Cwm_CALCULATORDlg(const char* name, plat::Window* parent)
    : Cwm_CALCULATORBaseDlg(name, parent) {
    for (const KeyButton& b : KeyButtons)
        on(b.id, plat::Notify::Clicked, [this, key = b.key] { CalculatorOnKey(key); });
    on(Id::HiddenKey, plat::Notify::Clicked, [this] { CalculatorOnKey(std::nullopt); });
    on(Id::Calculate, plat::Notify::Clicked, [this] { CalculatorOnCalculate(); });
    on(Id::ClearKey, plat::Notify::Clicked, [this] { OnClear(); });
    on(Id::DeleteKey, plat::Notify::Clicked, [this] { OnDelete(); });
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
    SetControlNames(*this, ControlNames);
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

void Cwm_CALCULATORDlg::CalculatorOnKey(std::optional<CalculatorKey> key) {
    if (!m_Expression.exists()) return;
    m_Expression.getSel(CalculatorCaretStart, CalculatorCaretEnd);
    CalculatorEditState state;
    state.text = m_Expression.text(CalculatorFieldChars);
    state.start = CalculatorCaretStart;
    state.end = CalculatorCaretEnd;

    // Digits first, then a constant chosen from the list, then the other keys.
    const char* keyText = nullptr;
    std::string constant;
    if (key && IsCalculatorDigit(*key)) {  // NOLINT(bugprone-branch-clone): the order decides
        keyText = CalculatorKeyText(*key);
    } else if (PendingConstantIndex != -1) {
        if (PendingConstantIndex >= 0 && PendingConstantIndex < CalculatorConstantSlots)
            constant = CalculatorConstantTable[PendingConstantIndex];
        keyText = constant.c_str();
        PendingConstantIndex = -1;
    } else if (key) {
        keyText = CalculatorKeyText(*key);
    }

    if (key || keyText) {
        if (ApplyCalculatorKey(state, key, keyText)) {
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
    if (!ExpressionIsBlank()) CalculatorOnKey(std::nullopt);
    else EmptyResults();
}

void Cwm_CALCULATORDlg::OnClear() {
    CalculatorOnKey(CalculatorKey::Clear);
    EmptyResults();
}

void Cwm_CALCULATORDlg::OnDelete() {
    CalculatorOnKey(CalculatorKey::Delete);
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
    if (!ExpressionIsBlank()) CalculatorOnKey(std::nullopt);
}

void Cwm_CALCULATORDlg::OnPointCountKillFocus() {
    // A decimal comma keeps the count and the field as typed; the calculation tells the error.
    if (ClampCalculatorPointCount(itemText(Id::Points, 36), CalculatorPointCount))
        setItemText(Id::Points, FormatInteger(CalculatorPointCount));
    if (!ExpressionIsBlank()) CalculatorOnKey(std::nullopt);
}

void Cwm_CALCULATORDlg::OnConstantSelChange() {
    PendingConstantIndex = m_Constants.exists() ? m_Constants.curSel() : -1;
    CalculatorOnKey(std::nullopt);
}

int RunCalculatorDialog(plat::Window* parent) {
    return RunModalDialog<Cwm_CALCULATORDlg>("CALCULATOR", parent);
}
