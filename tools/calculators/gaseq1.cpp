#include "tools/calculators/gaseq1.h"
#include "core/text/number_text.h"
#include "framework/service.h"

#include "core/numbers/numbers.h"
#include "platform/windows/units.h"
#include "settings/settings.h"
#include "tools/calculators/gaseq1_ids.h"
#include "tools/calculators/gaseq1_solve.h"

#include <cstdio>
#include <string>

int GasActiveEquation = 0;

namespace {

namespace Id = Gaseq1Id;

// One text of the formulas at its place (dialog units). Large: the exponents' own font.
// Follows: it begins where the text before it in the table ends, measured in its font (an index
// and the bracket after it), and its x is not used.
struct FormulaText {
    int id;
    const char* text;
    int x, y;
    bool large;
    bool follows = false;
};

// One fraction bar or bracket piece, a black rectangle (dialog units).
struct FormulaBar {
    int id;
    int x, y, w, h;
};

// The formulas around the fields; the same in both languages.
constexpr FormulaText FormulaTexts[] = {
    // P x V = n x R x T, R with its unit as a fraction.
    {Id::IdealSymbols,
     "P                *             V                  =            n                *         R                      "
     "          T",
     28, 22, false},
    {Id::IdealPressureUnit, "atm  *", 55, 40, false},
    {Id::IdealVolumeUnit, "dm    =", 129, 40, false},
    {Id::IdealVolumeCube, "3", 138, 36, false},
    {Id::IdealAmountUnit, "mol * 0.082057", 208, 40, false},
    {Id::GasConstantUnitTop, "dm   * atm", 259, 33, false},
    {Id::GasConstantUnitCube, "3", 268, 29, false},
    {Id::GasConstantUnitBar, "________", 260, 36, false},
    {Id::GasConstantUnitBottom, "mol * K", 262, 45, false},
    {Id::IdealTimes, "*", 295, 41, false},
    {Id::IdealKelvin, "K", 353, 40, false},
    // P1 x V1 / T1 = P2 x V2 / T2.
    {Id::CombinedP1Symbol, "P", 25, 69, false},
    {Id::CombinedP1Index, "1", 30, 72, false},
    {Id::CombinedP1Unit, "atm *", 56, 84, false},
    {Id::CombinedV1Symbol, "V", 98, 70, false},
    {Id::CombinedV1Index, "1", 104, 72, false},
    {Id::CombinedV1Unit, "dm", 127, 84, false},
    {Id::CombinedV1Cube, "3", 136, 80, false},
    {Id::CombinedP2Symbol, "P", 178, 69, false},
    {Id::CombinedP2Index, "2", 183, 72, false},
    {Id::CombinedP2Unit, "atm *", 208, 84, false},
    {Id::CombinedV2Symbol, "V", 246, 69, false},
    {Id::CombinedV2Index, "2", 251, 72, false},
    {Id::CombinedV2Unit, "dm", 278, 85, false},
    {Id::CombinedV2Cube, "3", 287, 81, false},
    {Id::CombinedT1Symbol, "T", 60, 100, false},
    {Id::CombinedT1Index, "1", 65, 103, false},
    {Id::CombinedT1Unit, "K", 89, 113, false},
    {Id::CombinedT2Symbol, "T", 211, 99, false},
    {Id::CombinedT2Index, "2", 216, 102, false},
    {Id::CombinedT2Unit, "K", 242, 113, false},
    {Id::CombinedEquals, "=", 145, 92, false},
    // v1 / v2 = (m2 / m1) to the power 1/2.
    {Id::GrahamV1Symbol, "v", 25, 145, false},
    {Id::GrahamV1Index, "1", 31, 149, false},
    {Id::GrahamV1Unit, "m/s", 56, 160, false},
    {Id::GrahamV2Symbol, "v", 25, 175, false},
    {Id::GrahamV2Index, "2", 31, 178, false},
    {Id::GrahamV2Unit, "m/s", 56, 189, false},
    {Id::GrahamEquals, "=", 77, 167, false},
    {Id::GrahamM2Symbol, "m", 108, 145, false},
    {Id::GrahamM2Index, "2", 114, 149, false},
    {Id::GrahamD2Open, "(d", 120, 145, false},
    {Id::GrahamD2Index, "2", 0, 149, false, true},
    {0, ")", 0, 145, false, true},
    {Id::GrahamM1Symbol, "m", 109, 174, false},
    {Id::GrahamM1Index, "1", 115, 178, false},
    {Id::GrahamD1Open, "(d", 121, 175, false},
    {Id::GrahamD1Index, "1", 0, 178, false, true},
    {0, ")", 0, 175, false, true},
    {Id::GrahamExponent, "1/2", 159, 136, true},
    // Ek = 1/2 x m x v squared.
    {Id::KineticESymbol, "E", 22, 224, false},
    {Id::KineticEIndex, "k", 28, 227, false},
    {Id::KineticMassTimes, "=                    m               * ", 68, 224, false},
    {Id::KineticVSymbol, "v", 197, 224, false},
    {Id::KineticUnitEquals, "=", 68, 240, false},
    {Id::KineticJoule, "J", 57, 240, false},
    {Id::KineticHalf, "1/2 *", 77, 240, false},
    {Id::KineticKilogram, "kg *", 148, 240, false},
    {Id::KineticSpeedUnit, "m/s", 225, 240, false},
    {Id::KineticExponent, "2", 242, 217, true},
};

constexpr FormulaBar FormulaBars[] = {
    // The combined gas law's and Graham's law's fraction bars.
    {Id::CombinedLeftBar, 3, 96, 137, 1},
    {Id::CombinedRightBar, 155, 96, 136, 1},
    {Id::GrahamLeftBar, 3, 171, 66, 1},
    {Id::GrahamRightBar, 96, 171, 53, 1},
    // Graham's law's bracket.
    {Id::GrahamBracketLeftSide, 87, 143, 1, 60},
    {Id::GrahamBracketLeftBottom, 87, 202, 12, 1},
    {Id::GrahamBracketLeftTop, 87, 143, 12, 1},
    {Id::GrahamBracketRightSide, 156, 143, 1, 60},
    {Id::GrahamBracketRightTop, 145, 143, 12, 1},
    {Id::GrahamBracketRightBottom, 145, 202, 12, 1},
    // The kinetic energy's bracket.
    {Id::KineticBracketLeftSide, 167, 225, 1, 27},
    {Id::KineticBracketLeftTop, 167, 225, 7, 1},
    {Id::KineticBracketLeftBottom, 168, 251, 7, 1},
    {Id::KineticBracketRightSide, 239, 225, 1, 27},
    {Id::KineticBracketRightTop, 232, 225, 7, 1},
    {Id::KineticBracketRightBottom, 233, 251, 7, 1},
};

// The dialog font and the exponents' font.
plat::FontSpec FormulaFont(bool large) { return HelvFont(large ? -24 : -11, 400); }

const ControlText EnglishControlTexts[] = {
    {plat::IdCancel, "Close"}, {Id::IdealGroup, "The Ideal Gas Law"},
    {Id::CombinedGroup, "Combined Gas Law"}, {Id::GrahamGroup, "Graham's Law Of Diffusion"},
    {Id::KineticGroup, "Kinetic Energy"}};

// The fields' names for screen readers: what the formulas painted around them say.
const ControlName ControlNames[] = {
    {Id::IdealP, "Ideell gasslov: trykk P (atm)", "Ideal gas law: pressure P (atm)"},
    {Id::IdealV, "Ideell gasslov: volum V (dm³)", "Ideal gas law: volume V (dm³)"},
    {Id::IdealN, "Ideell gasslov: stoffmengde n (mol)", "Ideal gas law: amount n (mol)"},
    {Id::IdealT, "Ideell gasslov: temperatur T (K)", "Ideal gas law: temperature T (K)"},
    {Id::CombinedP1, "Kombinert gasslov: trykk P1 (atm)", "Combined gas law: pressure P1 (atm)"},
    {Id::CombinedV1, "Kombinert gasslov: volum V1 (dm³)", "Combined gas law: volume V1 (dm³)"},
    {Id::CombinedT1, "Kombinert gasslov: temperatur T1 (K)", "Combined gas law: temperature T1 (K)"},
    {Id::CombinedP2, "Kombinert gasslov: trykk P2 (atm)", "Combined gas law: pressure P2 (atm)"},
    {Id::CombinedV2, "Kombinert gasslov: volum V2 (dm³)", "Combined gas law: volume V2 (dm³)"},
    {Id::CombinedT2, "Kombinert gasslov: temperatur T2 (K)", "Combined gas law: temperature T2 (K)"},
    {Id::GrahamV1, "Diffusjon: hastighet v1 (m/s)", "Diffusion: speed v1 (m/s)"},
    {Id::GrahamV2, "Diffusjon: hastighet v2 (m/s)", "Diffusion: speed v2 (m/s)"},
    {Id::GrahamM2, "Diffusjon: molar masse m2 (eller tetthet d2)", "Diffusion: molar mass m2 (or density d2)"},
    {Id::GrahamM1, "Diffusjon: molar masse m1 (eller tetthet d1)", "Diffusion: molar mass m1 (or density d1)"},
    {Id::KineticE, "Kinetisk energi: energi Ek (J)", "Kinetic energy: energy Ek (J)"},
    {Id::KineticM, "Kinetisk energi: masse m (kg)", "Kinetic energy: mass m (kg)"},
    {Id::KineticV, "Kinetisk energi: hastighet v (m/s)", "Kinetic energy: speed v (m/s)"}};

void ShowGasMessage(plat::Window* owner, const char* english, const char* norwegian) {
    ShowMessage(owner, EnglishTexts() ? english : norwegian);
}

} // namespace

std::vector<ControlRow> Cwm_GASEQ1BaseDlg::ControlTable() {
    return {Bind(m_IdealGroup, Id::IdealGroup, GreyField()),
            Bind(m_CombinedGroup, Id::CombinedGroup, GreyField()),
            Bind(m_GrahamGroup, Id::GrahamGroup, GreyField()),
            Bind(m_KineticGroup, Id::KineticGroup, GreyField()),
            Style({Id::HiddenDensity1, Id::HiddenCube1, Id::HiddenDensity2, Id::HiddenCube2, Id::HiddenCube3,
                   Id::HiddenSpeed},
                  GreyField()),
            Style({Id::IdealP, Id::IdealV, Id::IdealN, Id::IdealT, Id::CombinedP1, Id::CombinedV1, Id::CombinedT1,
                   Id::CombinedP2, Id::CombinedV2, Id::CombinedT2, Id::GrahamV1, Id::GrahamV2, Id::GrahamM2,
                   Id::GrahamM1, Id::KineticE, Id::KineticM, Id::KineticV},
                  Look().withComputes())};
}

Cwm_GASEQ1Dlg::Cwm_GASEQ1Dlg(const char* name, plat::Window* parent) : Cwm_GASEQ1BaseDlg(name, parent) {
    on(Id::Calculate, plat::Notify::Clicked, [this] { CalculateGasEquation(); });
    const struct {
        int id;
        void (Cwm_GASEQ1Dlg::*handler)();
    } focusHandlers[] = {
        {Id::IdealP, &Cwm_GASEQ1Dlg::OnFocusIdealPressure},
        {Id::IdealV, &Cwm_GASEQ1Dlg::OnFocusIdealVolume},
        {Id::IdealN, &Cwm_GASEQ1Dlg::OnFocusIdealAmount},
        {Id::IdealT, &Cwm_GASEQ1Dlg::OnFocusIdealTemperature},
        {Id::CombinedP1, &Cwm_GASEQ1Dlg::OnFocusCombinedPressure1},
        {Id::CombinedV1, &Cwm_GASEQ1Dlg::OnFocusCombinedVolume1},
        {Id::CombinedT1, &Cwm_GASEQ1Dlg::OnFocusCombinedTemperature1},
        {Id::CombinedP2, &Cwm_GASEQ1Dlg::OnFocusCombinedPressure2},
        {Id::CombinedV2, &Cwm_GASEQ1Dlg::OnFocusCombinedVolume2},
        {Id::CombinedT2, &Cwm_GASEQ1Dlg::OnFocusCombinedTemperature2},
        {Id::GrahamV1, &Cwm_GASEQ1Dlg::OnFocusGrahamVelocity1},
        {Id::GrahamV2, &Cwm_GASEQ1Dlg::OnFocusGrahamVelocity2},
        {Id::GrahamM2, &Cwm_GASEQ1Dlg::OnFocusGrahamMass2},
        {Id::GrahamM1, &Cwm_GASEQ1Dlg::OnFocusGrahamMass1},
        {Id::KineticE, &Cwm_GASEQ1Dlg::OnFocusKineticEnergy},
        {Id::KineticM, &Cwm_GASEQ1Dlg::OnFocusKineticMass},
        {Id::KineticV, &Cwm_GASEQ1Dlg::OnFocusKineticVelocity},
    };
    for (const auto& f : focusHandlers) {
        auto handler = f.handler;
        on(f.id, plat::Notify::SetFocus, [this, handler] { (this->*handler)(); });
    }
}

int Cwm_GASEQ1Dlg::InitDialogData() {
    // The group boxes hold the formulas that the dialog paints: a hollow brush keeps them from
    // filling over them (the dialog's grey shows through).
    for (CUserButton* group : {&m_IdealGroup, &m_CombinedGroup, &m_GrahamGroup, &m_KineticGroup})
        group->SetBackStockBrush(plat::StockNullBrush);
    if (EnglishTexts()) SetDialogTexts(*this, "VORNAT - GAS EQUATIONS", EnglishControlTexts);
    SetControlNames(*this, ControlNames);
    // The focus starts in the first field of the equation used last (the ideal gas law at the
    // first opening), so that Enter calculates that equation.
    const int* ids = GasFieldIds(GasActiveEquation);
    if (plat::Window* first = item(ids ? ids[0] : GasFieldIds(GasIdealLaw)[0])) {
        first->setFocus();
        return 0;  // the focus is set
    }
    return 1;
}

std::vector<PlacedFormulaText> PlaceFormulaTexts(plat::DrawContext& dc) {
    const plat::Owned<plat::Font> normal(plat::createFont(FormulaFont(false)));
    const plat::Owned<plat::Font> large(plat::createFont(FormulaFont(true)));
    plat::DrawStateGuard state(dc);
    std::vector<PlacedFormulaText> placed;
    for (const FormulaText& t : FormulaTexts) {
        dc.select(t.large ? large.get() : normal.get());
        const int left = t.follows && !placed.empty() ? placed.back().right : plat::dluToPixelsX(t.x);
        placed.push_back({t.id, t.text, t.large, left, plat::dluToPixelsY(t.y), left + dc.textExtent(t.text).cx});
    }
    return placed;
}

void Cwm_GASEQ1Dlg::OnPaint(plat::DrawContext& dc) {
    Cwm_GASEQ1BaseDlg::OnPaint(dc);
    const std::vector<PlacedFormulaText> texts = PlaceFormulaTexts(dc);
    const plat::Owned<plat::Font> normal(plat::createFont(FormulaFont(false)));
    const plat::Owned<plat::Font> large(plat::createFont(FormulaFont(true)));
    const plat::Owned<plat::Brush> black(plat::createSolidBrush(plat::rgb(0, 0, 0)));
    plat::DrawStateGuard state(dc);
    dc.setBackMode(plat::Transparent);
    dc.setTextColor(plat::rgb(0, 0, 0));
    for (const PlacedFormulaText& t : texts) {
        dc.select(t.large ? large.get() : normal.get());
        dc.textOut(t.left, t.top, t.text);
    }
    for (const FormulaBar& b : FormulaBars) dc.fillRect(plat::dluRectToPixels(b.x, b.y, b.w, b.h), black.get());
}

void Cwm_GASEQ1Dlg::CalculateGasEquation() {
    const int equation = GasActiveEquation;
    const int count = GasFieldCount(equation);
    const int* ids = GasFieldIds(equation);
    if (count == 0 || !ids) return;
    bool filled[GasMaxFields] = {};
    double values[GasMaxFields] = {};
    bool comma = false;
    for (int i = 0; i < count; ++i) {
        const std::string text = itemText(ids[i], 39);
        comma = comma || HasDecimalComma(text);
        // A field the parser does not take whole, empty or not, is open.
        filled[i] = ParseWholeNumber(text, values[i]);
    }
    int open = -1;
    double result = 0;
    switch (comma ? GasNumberError : SolveGasEquation(equation, filled, values, open, result)) {
    case GasSolved: setItemText(ids[open], FormatG(result)); break;
    case GasDenominatorError:
        ShowGasMessage(this, "Calculation Error: Denominator=0 !!", "Beregningsfeil: Nevner=0 !!");
        break;
    case GasNumberError:
        // A decimal comma; the square root of a negative value, which has no real answer; a
        // result beyond the double range.
        ShowGasMessage(this, "NUMBER ERROR\n\n", "TALLFEIL\n\n");
        break;
    case GasFieldCountError:
        ShowGasMessage(this, "One of the fields must be empty.\nThe rest of the fields must contain valid numbers.",
                       "Ett av feltene skal være tomt.\nDe resterende feltene skal inneholde gyldige tallverdier.");
        break;
    default:
        break;
    }
}

int RunGasEquationsDialog(plat::Window* parent) { return RunModalDialog<Cwm_GASEQ1Dlg>("GASEQ1", parent); }
