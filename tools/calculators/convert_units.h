// The unit conversions without any window: the temperature formulas and the six factor groups.
#pragma once
#include <string>

// One unit of a factor group: its field and how much of the group's first unit one of it is.
struct ConversionUnit {
    int fieldId;
    float factor;
};

// One factor group: its units, the first being the base unit (factor 1).
struct ConversionGroup {
    const ConversionUnit* units;
    int count;
};

// ConvertTemperature and ConvertInGroup answers.
enum ConvertCode {
    ConvertOk = 0,
    ConvertNotInGroup,   // the field is not one of the group's
    ConvertOutOfRange    // the amount has no finite single-precision (or double) value
};

// The most units of a factor group.
constexpr int ConversionMaxUnits = 12;

// The temperature fields: kelvin, degree Celsius, degree Fahrenheit.
constexpr int KelvinField = 101, CelsiusField = 102, FahrenheitField = 103;

// The six factor groups in conversion order: pressure, energy, power, force, length, mass.
constexpr int ConversionGroupCount = 6;
const ConversionGroup& ConversionGroupAt(int index);
// The index of the factor group holding the field, or -1.
int FindConversionGroup(int fieldId);
// The index of the field within the group, or -1.
int UnitIndex(const ConversionGroup& group, int fieldId);

// Converts a temperature typed into field fromId into kelvin, Celsius and Fahrenheit (results
// indexed 0-2; the typed one is copied). Fails when fromId is no temperature field or a result
// is not finite.
int ConvertTemperature(int fromId, double value, double results[3]);

// Converts value in the unit of the group's field fromId: results[i] is the amount in unit i
// (the base amount held in single precision, divided by each factor in double precision).
// Fails when fromId is not in the group or the base amount has no finite non-zero
// single-precision value (an amount of exactly 0 converts).
int ConvertInGroup(const ConversionGroup& group, int fromId, double value, double* results);

// A converted value as the fields show it ("%G").
std::string FormatConverted(double value);
