#include "tools/calculators/convert_units.h"
#include "core/text/number_text.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

namespace {

// The factors, each the single-precision value nearest to the decimal written.
constexpr ConversionUnit PressureUnits[] = {
    {111, 1.0f},       // N/m2 (Pa)
    {112, 1.48816f},   // pdl/ft2
    {113, 47.8803f},   // lbf/ft2
    {114, 133.322f},   // mmHg (torr)
    {115, 249.089f},   // in. H2O
    {116, 2989.07f},   // ft H2O
    {117, 3386.39f},   // in. Hg
    {118, 6894.76f},   // lbf/in2 (psi)
    {119, 100000.0f},  // bar
    {120, 101325.0f},  // standard atmosphere
    {121, 107252.0f},  // tonf/ft2
    {122, 15444300.0f} // tonf/in2
};
constexpr ConversionUnit EnergyUnits[] = {
    {147, 1.0f},          // joule
    {148, 1E-7f},         // erg
    {149, 2684520.0f},    // horsepower hour
    {150, 4.1855E+06f},   // thermie: one million 15 degree calories
    {151, 1.05506E+08f},  // therm: 100 000 Btu
    {152, 4.1868f},       // calorie
    {153, 1055.06f},      // Btu
    {154, 3600000.0f}     // kilowatt hour
};
constexpr ConversionUnit PowerUnits[] = {
    {167, 1.0f},     // watt
    {168, 745.7f},   // horsepower
    {169, 735.499f}  // metric horsepower
};
constexpr ConversionUnit ForceUnits[] = {
    {190, 1.0f},       // newton
    {191, 1E-5f},      // dyne
    {192, 0.138255f},  // poundal
    {193, 0.278014f},  // ounce-force
    {194, 4.44822f},   // pound-force
    {195, 9.80665f},   // kilogram-force
    {196, 9964.02f}    // ton-force
};
constexpr ConversionUnit LengthUnits[] = {
    {171, 1.0f},     // metre
    {172, 0.0254f},  // inch
    {173, 0.3048f},  // foot
    {174, 0.9144f},  // yard
    {175, 1609.34f}  // mile
};
constexpr ConversionUnit MassUnits[] = {
    {208, 1.0f},          // kilogram
    {209, 6.47989E-5f},   // grain
    {210, 0.0311035f},    // (troy) ounce
    {211, 0.45359236f}    // pound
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
