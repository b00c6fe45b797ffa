#include "tools/calculators/convert_units.h"

#include "core/text/number_text.h"
#include "tools/calculators/convert_ids.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

namespace {

// The factors, each the single-precision value nearest to the decimal written.
constexpr ConversionUnit PressureUnits[] = {
    {ConvertId::PascalField, 1.0f},                       // N/m2 (Pa)
    {ConvertId::PoundalPerSquareFootField, 1.48816f},     // pdl/ft2
    {ConvertId::PoundForcePerSquareFootField, 47.8803f},  // lbf/ft2
    {ConvertId::MillimetreMercuryField, 133.322f},        // mmHg (torr)
    {ConvertId::InchWaterField, 249.089f},                // in. H2O
    {ConvertId::FootWaterField, 2989.07f},                // ft H2O
    {ConvertId::InchMercuryField, 3386.39f},              // in. Hg
    {ConvertId::PsiField, 6894.76f},                      // lbf/in2 (psi)
    {ConvertId::BarField, 100000.0f},                     // bar
    {ConvertId::AtmosphereField, 101325.0f},              // standard atmosphere
    {ConvertId::TonForcePerSquareFootField, 107252.0f},   // tonf/ft2
    {ConvertId::TonForcePerSquareInchField, 15444300.0f}  // tonf/in2
};
constexpr ConversionUnit EnergyUnits[] = {
    {ConvertId::JouleField, 1.0f},                 // joule
    {ConvertId::ErgField, 1E-7f},                  // erg
    {ConvertId::HorsepowerHourField, 2684520.0f},  // horsepower hour
    {ConvertId::ThermieField, 4.1855E+06f},        // thermie: one million 15 degree calories
    {ConvertId::ThermField, 1.05506E+08f},         // therm: 100 000 Btu
    {ConvertId::CalorieField, 4.1868f},            // calorie
    {ConvertId::BtuField, 1055.06f},               // Btu
    {ConvertId::KilowattHourField, 3600000.0f}     // kilowatt hour
};
constexpr ConversionUnit PowerUnits[] = {
    {ConvertId::WattField, 1.0f},                 // watt
    {ConvertId::HorsepowerField, 745.7f},         // horsepower
    {ConvertId::MetricHorsepowerField, 735.499f}  // metric horsepower
};
constexpr ConversionUnit ForceUnits[] = {
    {ConvertId::NewtonField, 1.0f},             // newton
    {ConvertId::DyneField, 1E-5f},              // dyne
    {ConvertId::PoundalField, 0.138255f},       // poundal
    {ConvertId::OunceForceField, 0.278014f},    // ounce-force
    {ConvertId::PoundForceField, 4.44822f},     // pound-force
    {ConvertId::KilogramForceField, 9.80665f},  // kilogram-force
    {ConvertId::TonForceField, 9964.02f}        // ton-force
};
constexpr ConversionUnit LengthUnits[] = {
    {ConvertId::MetreField, 1.0f},    // metre
    {ConvertId::InchField, 0.0254f},  // inch
    {ConvertId::FootField, 0.3048f},  // foot
    {ConvertId::YardField, 0.9144f},  // yard
    {ConvertId::MileField, 1609.34f}  // mile
};
constexpr ConversionUnit MassUnits[] = {
    {ConvertId::KilogramField, 1.0f},         // kilogram
    {ConvertId::GrainField, 6.47989E-5f},     // grain
    {ConvertId::TroyOunceField, 0.0311035f},  // (troy) ounce
    {ConvertId::PoundField, 0.45359236f}      // pound
};

template <std::size_t N>
constexpr ConversionGroup GroupOf(const ConversionUnit (&units)[N]) {
    return ConversionGroup{units, int(N)};
}

constexpr ConversionGroup Groups[ConversionGroupCount] = {
    GroupOf(PressureUnits), GroupOf(EnergyUnits), GroupOf(PowerUnits),
    GroupOf(ForceUnits),    GroupOf(LengthUnits), GroupOf(MassUnits)};

// A Fahrenheit step in kelvin: the double nearest 5/9 (the other way is x 9.0 x 0.2).
constexpr double KelvinPerFahrenheit = 0.5555555555555555;
constexpr double CelsiusZero = 273.15;

} // namespace

const ConversionGroup& ConversionGroupAt(int index) { return Groups[index]; }

int FindConversionGroup(int fieldId) {
    for (int g = 0; g < ConversionGroupCount; ++g) {
        if (UnitIndex(Groups[g], fieldId) >= 0) return g;
    }
    return -1;
}

int UnitIndex(const ConversionGroup& group, int fieldId) {
    for (int i = 0; i < group.count; ++i) {
        if (group.units[i].fieldId == fieldId) return i;
    }
    return -1;
}

int ConvertTemperature(int fromId, double v, double results[3]) {
    double k = 0, c = 0, f = 0;
    switch (fromId) {
    case KelvinField:
        k = v;
        c = v + (-CelsiusZero);
        f = (v + (-CelsiusZero)) * 9.0 * 0.2 + 32.0;
        break;
    case CelsiusField:
        k = v + CelsiusZero;
        c = v;
        f = v * 9.0 * 0.2 + 32.0;
        break;
    case FahrenheitField:
        k = (v + (-32.0)) * KelvinPerFahrenheit + CelsiusZero;
        c = (v + (-32.0)) * KelvinPerFahrenheit;
        f = v;
        break;
    default:
        return ConvertNotInGroup;
    }
    if (!std::isfinite(k) || !std::isfinite(c) || !std::isfinite(f)) return ConvertOutOfRange;
    results[0] = k;
    results[1] = c;
    results[2] = f;
    return ConvertOk;
}

int ConvertInGroup(const ConversionGroup& group, int fromId, double value, double* results) {
    const int from = UnitIndex(group, fromId);
    if (from < 0) return ConvertNotInGroup;
    const double exact = value * double(group.units[from].factor);
    // The amount is held in single precision: beyond its range it would be infinite, below it 0.
    if (!std::isfinite(exact) || std::fabs(exact) > double(FLT_MAX)) return ConvertOutOfRange;
    const float base = float(exact);
    if (exact != 0.0 && base == 0.0f) return ConvertOutOfRange;
    for (int i = 0; i < group.count; ++i) results[i] = double(base) / double(group.units[i].factor);
    return ConvertOk;
}

std::string FormatConverted(double value) { return FormatG(value); }
