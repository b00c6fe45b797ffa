// The Gas equations dialog: four equations with a field for each quantity; Enter solves the
// equation whose field had the focus last for its one empty field.
#pragma once
#include "framework/generated.h"

#include <string>
#include <vector>

// The equation whose field had the focus last (1 ideal gas law, 2 combined gas law, 3 Graham's
// law, 4 kinetic energy; 0 none yet). Kept from one opening to the next.
extern int GasActiveEquation;

// A text of the formulas as the dialog paints it (pixels; right: where the text ends in its font).
struct PlacedFormulaText {
    int id;  // the label it stood in; 0 for a bracket after an index
    std::string text;
    bool large;
    int left, top, right;
};
// The formulas' texts placed in their fonts, measured on the context given.
std::vector<PlacedFormulaText> PlaceFormulaTexts(plat::DrawContext& dc);

class Cwm_GASEQ1BaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;

protected:
    CUserButton m_IdealGroup, m_CombinedGroup, m_GrahamGroup, m_KineticGroup;
    std::vector<ControlRow> ControlTable() override;
};

class Cwm_GASEQ1Dlg : public Cwm_GASEQ1BaseDlg {
public:
    Cwm_GASEQ1Dlg(const char* name, plat::Window* parent);
    int InitDialogData() override; // English texts, the first focus; answers 0 (focus set)
    void OnPaint(plat::DrawContext& dc) override;

private:
    void CalculateGasEquation();
    void OnFocusIdealPressure() { GasActiveEquation = 1; }
    void OnFocusIdealVolume() { GasActiveEquation = 1; }
    void OnFocusIdealAmount() { GasActiveEquation = 1; }
    void OnFocusIdealTemperature() { GasActiveEquation = 1; }
    void OnFocusCombinedPressure1() { GasActiveEquation = 2; }
    void OnFocusCombinedVolume1() { GasActiveEquation = 2; }
    void OnFocusCombinedTemperature1() { GasActiveEquation = 2; }
    void OnFocusCombinedPressure2() { GasActiveEquation = 2; }
    void OnFocusCombinedVolume2() { GasActiveEquation = 2; }
    void OnFocusCombinedTemperature2() { GasActiveEquation = 2; }
    void OnFocusGrahamVelocity1() { GasActiveEquation = 3; }
    void OnFocusGrahamVelocity2() { GasActiveEquation = 3; }
    void OnFocusGrahamMass2() { GasActiveEquation = 3; }
    void OnFocusGrahamMass1() { GasActiveEquation = 3; }
    void OnFocusKineticEnergy() { GasActiveEquation = 4; }
    void OnFocusKineticMass() { GasActiveEquation = 4; }
    void OnFocusKineticVelocity() { GasActiveEquation = 4; }
};

// Opens the tool modally over the parent; answers the modal result, or -1 after "Cannot create
// dialog box" when the dialog cannot be created.
int RunGasEquationsDialog(plat::Window* parent);
