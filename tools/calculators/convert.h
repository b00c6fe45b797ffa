// The Unit conversions dialog: seven groups of fields, one per quantity; Enter converts the
// number in the focused field into every other unit of its group.
#pragma once
#include "framework/generated.h"
#include "tools/calculators/convert_ids.h"
#include "tools/calculators/convert_units.h"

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
    void OnFocusKelvin() { OnFocusField(KelvinField); }
    void OnFocusCelsius() { OnFocusField(CelsiusField); }
    void OnFocusFahrenheit() { OnFocusField(FahrenheitField); }
    void OnFocusPascal() { OnFocusField(ConvertId::PascalField); }
    void OnFocusPoundalPerSquareFoot() { OnFocusField(ConvertId::PoundalPerSquareFootField); }
    void OnFocusPoundForcePerSquareFoot() { OnFocusField(ConvertId::PoundForcePerSquareFootField); }
    void OnFocusMillimetreMercury() { OnFocusField(ConvertId::MillimetreMercuryField); }
    void OnFocusInchWater() { OnFocusField(ConvertId::InchWaterField); }
    void OnFocusFootWater() { OnFocusField(ConvertId::FootWaterField); }
    void OnFocusInchMercury() { OnFocusField(ConvertId::InchMercuryField); }
    void OnFocusPoundForcePerSquareInch() { OnFocusField(ConvertId::PsiField); }
    void OnFocusBar() { OnFocusField(ConvertId::BarField); }
    void OnFocusStandardAtmosphere() { OnFocusField(ConvertId::AtmosphereField); }
    void OnFocusTonForcePerSquareFoot() { OnFocusField(ConvertId::TonForcePerSquareFootField); }
    void OnFocusTonForcePerSquareInch() { OnFocusField(ConvertId::TonForcePerSquareInchField); }
    void OnFocusJoule() { OnFocusField(ConvertId::JouleField); }
    void OnFocusErg() { OnFocusField(ConvertId::ErgField); }
    void OnFocusHorsepowerHour() { OnFocusField(ConvertId::HorsepowerHourField); }
    void OnFocusThermie() { OnFocusField(ConvertId::ThermieField); }
    void OnFocusTherm() { OnFocusField(ConvertId::ThermField); }
    void OnFocusCalorie() { OnFocusField(ConvertId::CalorieField); }
    void OnFocusBtu() { OnFocusField(ConvertId::BtuField); }
    void OnFocusKilowattHour() { OnFocusField(ConvertId::KilowattHourField); }
    void OnFocusWatt() { OnFocusField(ConvertId::WattField); }
    void OnFocusHorsepower() { OnFocusField(ConvertId::HorsepowerField); }
    void OnFocusMetricHorsepower() { OnFocusField(ConvertId::MetricHorsepowerField); }
    void OnFocusNewton() { OnFocusField(ConvertId::NewtonField); }
    void OnFocusDyne() { OnFocusField(ConvertId::DyneField); }
    void OnFocusPoundal() { OnFocusField(ConvertId::PoundalField); }
    void OnFocusOunceForce() { OnFocusField(ConvertId::OunceForceField); }
    void OnFocusPoundForce() { OnFocusField(ConvertId::PoundForceField); }
    void OnFocusKilogramForce() { OnFocusField(ConvertId::KilogramForceField); }
    void OnFocusTonForce() { OnFocusField(ConvertId::TonForceField); }
    void OnFocusMetre() { OnFocusField(ConvertId::MetreField); }
    void OnFocusInch() { OnFocusField(ConvertId::InchField); }
    void OnFocusFoot() { OnFocusField(ConvertId::FootField); }
    void OnFocusYard() { OnFocusField(ConvertId::YardField); }
    void OnFocusMile() { OnFocusField(ConvertId::MileField); }
    void OnFocusKilogram() { OnFocusField(ConvertId::KilogramField); }
    void OnFocusGrain() { OnFocusField(ConvertId::GrainField); }
    void OnFocusOunce() { OnFocusField(ConvertId::TroyOunceField); }
    void OnFocusPound() { OnFocusField(ConvertId::PoundField); }
};

// Opens the tool modally over the parent; answers the modal result, or -1 after "Cannot create
// dialog box" when the dialog cannot be created.
int RunConvertDialog(plat::Window* parent);
