// The Unit conversions dialog: seven groups of fields, one per quantity; Enter converts the
// number in the focused field into every other unit of its group.
#pragma once
#include "framework/generated.h"

// The id of the conversion field that had the focus last (0 none yet). Kept from one opening to
// the next.
extern int ConvertFocusedField;

class Cwm_CONVERTBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;

protected:
    std::vector<ControlRow> ControlTable() override;
};

class Cwm_CONVERTDlg : public Cwm_CONVERTBaseDlg {
public:
    Cwm_CONVERTDlg(const char* name, plat::Window* parent);
    int InitDialogData() override; // English texts, the first focus; answers 0 (focus set)

private:
    void ConvertUnits();
    // Every focus handler: empties the other fields of the field's group, then remembers it.
    void OnFocusField(int id);
    void OnFocusKelvin() { OnFocusField(101); }
    void OnFocusCelsius() { OnFocusField(102); }
    void OnFocusFahrenheit() { OnFocusField(103); }
    void OnFocusPascal() { OnFocusField(111); }
    void OnFocusPoundalPerSquareFoot() { OnFocusField(112); }
    void OnFocusPoundForcePerSquareFoot() { OnFocusField(113); }
    void OnFocusMillimetreMercury() { OnFocusField(114); }
    void OnFocusInchWater() { OnFocusField(115); }
    void OnFocusFootWater() { OnFocusField(116); }
    void OnFocusInchMercury() { OnFocusField(117); }
    void OnFocusPoundForcePerSquareInch() { OnFocusField(118); }
    void OnFocusBar() { OnFocusField(119); }
    void OnFocusStandardAtmosphere() { OnFocusField(120); }
    void OnFocusTonForcePerSquareFoot() { OnFocusField(121); }
    void OnFocusTonForcePerSquareInch() { OnFocusField(122); }
    void OnFocusJoule() { OnFocusField(147); }
    void OnFocusErg() { OnFocusField(148); }
    void OnFocusHorsepowerHour() { OnFocusField(149); }
    void OnFocusThermie() { OnFocusField(150); }
    void OnFocusTherm() { OnFocusField(151); }
    void OnFocusCalorie() { OnFocusField(152); }
    void OnFocusBtu() { OnFocusField(153); }
    void OnFocusKilowattHour() { OnFocusField(154); }
    void OnFocusWatt() { OnFocusField(167); }
    void OnFocusHorsepower() { OnFocusField(168); }
    void OnFocusMetricHorsepower() { OnFocusField(169); }
    void OnFocusNewton() { OnFocusField(190); }
    void OnFocusDyne() { OnFocusField(191); }
    void OnFocusPoundal() { OnFocusField(192); }
    void OnFocusOunceForce() { OnFocusField(193); }
    void OnFocusPoundForce() { OnFocusField(194); }
    void OnFocusKilogramForce() { OnFocusField(195); }
    void OnFocusTonForce() { OnFocusField(196); }
    void OnFocusMetre() { OnFocusField(171); }
    void OnFocusInch() { OnFocusField(172); }
    void OnFocusFoot() { OnFocusField(173); }
    void OnFocusYard() { OnFocusField(174); }
    void OnFocusMile() { OnFocusField(175); }
    void OnFocusKilogram() { OnFocusField(208); }
    void OnFocusGrain() { OnFocusField(209); }
    void OnFocusOunce() { OnFocusField(210); }
    void OnFocusPound() { OnFocusField(211); }
};

// Opens the tool modally over the parent; answers the modal result, or -1 after "Cannot create
// dialog box" when the dialog cannot be created.
int RunConvertDialog(plat::Window* parent);
