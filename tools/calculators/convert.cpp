#include "tools/calculators/convert.h"
#include "framework/service.h"

#include "core/numbers/numbers.h"
#include "settings/settings.h"
#include "tools/calculators/convert_ids.h"
#include "tools/calculators/convert_units.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

int ConvertFocusedField = 0;

namespace {

constexpr int TemperatureFields[] = {KelvinField, CelsiusField, FahrenheitField};

// Field texts are read with at most this many characters.
constexpr std::size_t FieldTextLimit = 35;

namespace Id = ConvertId;

// The English texts; every other text is the same in both languages.
const ControlText EnglishControlTexts[] = {
    {plat::IdCancel, "Close"}, {Id::TemperatureGroup, "Temperature"},
    {Id::PressureGroup, "Pressure - Stress - Force/area"}, {Id::HorsepowerHourLabel, "hp h"},
    {Id::KilowattHourLabel, "kWh"}, {Id::EnergyGroup, "Energy - Heat - Work"}, {Id::HorsepowerLabel, "hp"},
    {Id::MetricHorsepowerLabel, "mtr.hp(ch,PS)"}, {Id::PowerGroup, "Power"},
    {Id::ForceGroup, "Force - Weight"}, {Id::LengthGroup, "Length"}, {Id::MassGroup, "Mass"}};

// The fields' names for screen readers: the unit written right of each field (the label left of
// a field is the unit of the field before it).
const ControlName ControlNames[] = {{KelvinField, "Kelvin (K)", "Kelvin (K)"},
                                    {CelsiusField, "Celsius (°C)", "Celsius (°C)"},
                                    {FahrenheitField, "Fahrenheit (°F)", "Fahrenheit (°F)"},
                                    {Id::PascalField, "N/m² (Pa)", "N/m² (Pa)"},
                                    {Id::PoundalPerSquareFootField, "pdl/ft²", "pdl/ft²"},
                                    {Id::PoundForcePerSquareFootField, "lbf/ft²", "lbf/ft²"},
                                    {Id::MillimetreMercuryField, "mmHg (torr)", "mmHg (torr)"},
                                    {Id::InchWaterField, "in. H2O", "in. H2O"},
                                    {Id::FootWaterField, "ft H2O", "ft H2O"},
                                    {Id::InchMercuryField, "in. Hg", "in. Hg"},
                                    {Id::PsiField, "lbf/in.² (psi)", "lbf/in.² (psi)"},
                                    {Id::BarField, "bar", "bar"},
                                    {Id::AtmosphereField, "std.atmos.", "std.atmos."},
                                    {Id::TonForcePerSquareFootField, "tonf./ft²", "tonf./ft²"},
                                    {Id::TonForcePerSquareInchField, "tonf./in.²", "tonf./in.²"},
                                    {Id::JouleField, "Joule (J)", "Joule (J)"},
                                    {Id::ErgField, "erg", "erg"},
                                    {Id::HorsepowerHourField, "hk t", "hp h"},
                                    {Id::ThermieField, "thermie", "thermie"},
                                    {Id::ThermField, "therm", "therm"},
                                    {Id::CalorieField, "cal", "cal"},
                                    {Id::BtuField, "Btu", "Btu"},
                                    {Id::KilowattHourField, "kWt", "kWh"},
                                    {Id::WattField, "Watt (W)", "Watt (W)"},
                                    {Id::HorsepowerField, "hk", "hp"},
                                    {Id::MetricHorsepowerField, "mtr.hk", "mtr.hp(ch,PS)"},
                                    {Id::NewtonField, "Newton (N)", "Newton (N)"},
                                    {Id::DyneField, "dyne", "dyne"},
                                    {Id::PoundalField, "pdl", "pdl"},
                                    {Id::OunceForceField, "ozf", "ozf"},
                                    {Id::PoundForceField, "lbf", "lbf"},
                                    {Id::KilogramForceField, "kgf", "kgf"},
                                    {Id::TonForceField, "tonf", "tonf"},
                                    {Id::MetreField, "m", "m"},
                                    {Id::InchField, "in.", "in."},
                                    {Id::FootField, "ft", "ft"},
                                    {Id::YardField, "yd", "yd"},
                                    {Id::MileField, "mile", "mile"},
                                    {Id::KilogramField, "kg", "kg"},
                                    {Id::GrainField, "grain", "grain"},
                                    {Id::TroyOunceField, "ounce", "ounce"},
                                    {Id::PoundField, "lb", "lb"}};

// Checks a focused field's text as a whole number text (its blanks removed) and reads it: the
// value is the standard decimal reading of the text without its blanks.
bool ReadFieldNumber(std::string text, double& value) {
    double parsed = 0;
    if (!ParseWholeNumber(text, parsed)) return false;
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    value = ReadDecimal(text);
    return true;
}

// Every field of a unit: each takes a number and converts it.
std::vector<int> ConversionFields() {
    std::vector<int> ids = {KelvinField, CelsiusField, FahrenheitField};
    for (const auto& [first, last] :
         {std::pair{Id::PascalField, Id::TonForcePerSquareInchField}, std::pair{Id::JouleField, Id::KilowattHourField},
          std::pair{Id::WattField, Id::MetricHorsepowerField}, std::pair{Id::MetreField, Id::MileField},
          std::pair{Id::NewtonField, Id::TonForceField}, std::pair{Id::KilogramField, Id::PoundField}})
        for (int id : IdRange(first, last)) ids.push_back(id);
    return ids;
}
}  // namespace

std::vector<ControlRow> Cwm_CONVERTBaseDlg::ControlTable() {
    const Look grey = GreyField();
    return {Style({Id::TemperatureGroup}, grey),
            Style(Id::TemperatureLabels, grey),
            Style(Id::PressureLabels, grey),
            Style({Id::PressureGroup}, grey),
            Style(Id::EnergyLabels, grey),
            Style({Id::EnergyGroup}, grey),
            Style(Id::PowerAndForceLabels, grey),
            Style({Id::PowerGroup, Id::KilogramForceLabel, Id::ForceGroup}, grey),
            Style(Id::ForceAndLengthLabels, grey),
            Style({Id::LengthGroup}, grey),
            Style(Id::MassLabels, grey),
            Style({Id::MassGroup, Id::PascalLabel, Id::SquareInchExponent}, grey),
            Style(ConversionFields(), Look().withComputes())};
}

Cwm_CONVERTDlg::Cwm_CONVERTDlg(const char* name, plat::Window* parent) : Cwm_CONVERTBaseDlg(name, parent) {
    const struct {
        int id;
        void (Cwm_CONVERTDlg::*handler)();
    } focusHandlers[] = {
        {KelvinField, &Cwm_CONVERTDlg::OnFocusKelvin},
        {CelsiusField, &Cwm_CONVERTDlg::OnFocusCelsius},
        {FahrenheitField, &Cwm_CONVERTDlg::OnFocusFahrenheit},
        {Id::PascalField, &Cwm_CONVERTDlg::OnFocusPascal},
        {Id::PoundalPerSquareFootField, &Cwm_CONVERTDlg::OnFocusPoundalPerSquareFoot},
        {Id::PoundForcePerSquareFootField, &Cwm_CONVERTDlg::OnFocusPoundForcePerSquareFoot},
        {Id::MillimetreMercuryField, &Cwm_CONVERTDlg::OnFocusMillimetreMercury},
        {Id::InchWaterField, &Cwm_CONVERTDlg::OnFocusInchWater},
        {Id::FootWaterField, &Cwm_CONVERTDlg::OnFocusFootWater},
        {Id::InchMercuryField, &Cwm_CONVERTDlg::OnFocusInchMercury},
        {Id::PsiField, &Cwm_CONVERTDlg::OnFocusPoundForcePerSquareInch},
        {Id::BarField, &Cwm_CONVERTDlg::OnFocusBar},
        {Id::AtmosphereField, &Cwm_CONVERTDlg::OnFocusStandardAtmosphere},
        {Id::TonForcePerSquareFootField, &Cwm_CONVERTDlg::OnFocusTonForcePerSquareFoot},
        {Id::TonForcePerSquareInchField, &Cwm_CONVERTDlg::OnFocusTonForcePerSquareInch},
        {Id::JouleField, &Cwm_CONVERTDlg::OnFocusJoule},
        {Id::ErgField, &Cwm_CONVERTDlg::OnFocusErg},
        {Id::HorsepowerHourField, &Cwm_CONVERTDlg::OnFocusHorsepowerHour},
        {Id::ThermieField, &Cwm_CONVERTDlg::OnFocusThermie},
        {Id::ThermField, &Cwm_CONVERTDlg::OnFocusTherm},
        {Id::CalorieField, &Cwm_CONVERTDlg::OnFocusCalorie},
        {Id::BtuField, &Cwm_CONVERTDlg::OnFocusBtu},
        {Id::KilowattHourField, &Cwm_CONVERTDlg::OnFocusKilowattHour},
        {Id::WattField, &Cwm_CONVERTDlg::OnFocusWatt},
        {Id::HorsepowerField, &Cwm_CONVERTDlg::OnFocusHorsepower},
        {Id::MetricHorsepowerField, &Cwm_CONVERTDlg::OnFocusMetricHorsepower},
        {Id::NewtonField, &Cwm_CONVERTDlg::OnFocusNewton},
        {Id::DyneField, &Cwm_CONVERTDlg::OnFocusDyne},
        {Id::PoundalField, &Cwm_CONVERTDlg::OnFocusPoundal},
        {Id::OunceForceField, &Cwm_CONVERTDlg::OnFocusOunceForce},
        {Id::PoundForceField, &Cwm_CONVERTDlg::OnFocusPoundForce},
        {Id::KilogramForceField, &Cwm_CONVERTDlg::OnFocusKilogramForce},
        {Id::TonForceField, &Cwm_CONVERTDlg::OnFocusTonForce},
        {Id::MetreField, &Cwm_CONVERTDlg::OnFocusMetre},
        {Id::InchField, &Cwm_CONVERTDlg::OnFocusInch},
        {Id::FootField, &Cwm_CONVERTDlg::OnFocusFoot},
        {Id::YardField, &Cwm_CONVERTDlg::OnFocusYard},
        {Id::MileField, &Cwm_CONVERTDlg::OnFocusMile},
        {Id::KilogramField, &Cwm_CONVERTDlg::OnFocusKilogram},
        {Id::GrainField, &Cwm_CONVERTDlg::OnFocusGrain},
        {Id::TroyOunceField, &Cwm_CONVERTDlg::OnFocusOunce},
        {Id::PoundField, &Cwm_CONVERTDlg::OnFocusPound},
    };
    for (const auto& f : focusHandlers) {
        auto handler = f.handler;
        on(f.id, plat::Notify::SetFocus, [this, handler] { (this->*handler)(); });
    }
    on(Id::Convert, plat::Notify::Clicked, [this] { ConvertUnits(); });
}

int Cwm_CONVERTDlg::InitDialogData() {
    if (EnglishTexts()) SetDialogTexts(*this, "VORNAT - CONVERSIONS", EnglishControlTexts);
    SetControlNames(*this, ControlNames);
    // The focus starts in the field used last (kelvin at the first opening), so that Enter
    // converts what is typed there.
    const bool known = ConvertFocusedField == KelvinField || ConvertFocusedField == CelsiusField ||
                       ConvertFocusedField == FahrenheitField || FindConversionGroup(ConvertFocusedField) >= 0;
    if (plat::Window* first = item(known ? ConvertFocusedField : KelvinField)) {
        first->setFocus();
        return 0;  // the focus is set
    }
    return 1;
}

void Cwm_CONVERTDlg::OnFocusField(int id) {
    auto clear = [this](int other) { setItemText(other, ""); };
    bool temperature = false;
    for (int t : TemperatureFields) temperature = temperature || t == id;
    if (temperature) {
        for (int t : TemperatureFields) {
            if (t != id) clear(t);
        }
    } else {
        const int g = FindConversionGroup(id);
        if (g >= 0) {
            const ConversionGroup& group = ConversionGroupAt(g);
            for (int i = 0; i < group.count; ++i) {
                if (group.units[i].fieldId != id) clear(group.units[i].fieldId);
            }
        }
    }
    ConvertFocusedField = id;
}

void Cwm_CONVERTDlg::ConvertUnits() {
    bool numberError = false;
    const int focused = ConvertFocusedField;
    auto focusedText = [this, focused] { return itemText(focused, FieldTextLimit); };

    if (focused == KelvinField || focused == CelsiusField || focused == FahrenheitField) {
        const std::string text = focusedText();
        double value = 0, results[3] = {};
        if (!text.empty()) {
            if (!ReadFieldNumber(text, value) || ConvertTemperature(focused, value, results) != ConvertOk) {
                numberError = true;
            } else {
                for (int i = 0; i < 3; ++i) {
                    if (TemperatureFields[i] == focused) continue;
                    setItemText(TemperatureFields[i], FormatConverted(results[i]));
                }
            }
        }
    }

    for (int g = 0; g < ConversionGroupCount; ++g) {
        const ConversionGroup& group = ConversionGroupAt(g);
        if (UnitIndex(group, focused) < 0) continue;
        const std::string text = focusedText();
        if (text.empty()) continue;
        double value = 0, results[ConversionMaxUnits] = {};
        if (!ReadFieldNumber(text, value) || ConvertInGroup(group, focused, value, results) != ConvertOk) {
            numberError = true;
            continue;
        }
        for (int i = 0; i < group.count; ++i) {
            if (group.units[i].fieldId == focused) continue;
            setItemText(group.units[i].fieldId, FormatConverted(results[i]));
        }
    }

    if (numberError) {
        ShowMessage(this, NorwegianTexts() ? "TALLFEIL\n\n" : "NUMBER ERROR\n\n");
    }
}

int RunConvertDialog(plat::Window* parent) { return RunModalDialog<Cwm_CONVERTDlg>("CONVERT", parent); }
