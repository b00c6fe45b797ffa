// Control ids of the Unit conversions' template "CONVERT" (Close is plat::IdCancel). The
// conversion fields are those of the tables in convert_units.h.
#pragma once

namespace ConvertId {
constexpr int Convert = 10380;  // hidden default button: Enter converts
// The conversion fields (the temperatures are KelvinField, CelsiusField and FahrenheitField of
// convert_units.h).
constexpr int PascalField = 111, PoundalPerSquareFootField = 112, PoundForcePerSquareFootField = 113;
constexpr int MillimetreMercuryField = 114, InchWaterField = 115, FootWaterField = 116, InchMercuryField = 117;
constexpr int PsiField = 118, BarField = 119, AtmosphereField = 120, TonForcePerSquareFootField = 121;
constexpr int TonForcePerSquareInchField = 122;
constexpr int JouleField = 147, ErgField = 148, HorsepowerHourField = 149, ThermieField = 150, ThermField = 151;
constexpr int CalorieField = 152, BtuField = 153, KilowattHourField = 154;
constexpr int WattField = 167, HorsepowerField = 168, MetricHorsepowerField = 169;
constexpr int NewtonField = 190, DyneField = 191, PoundalField = 192, OunceForceField = 193, PoundForceField = 194;
constexpr int KilogramForceField = 195, TonForceField = 196;
constexpr int MetreField = 171, InchField = 172, FootField = 173, YardField = 174, MileField = 175;
constexpr int KilogramField = 208, GrainField = 209, TroyOunceField = 210, PoundField = 211;
constexpr int TemperatureGroup = 100, PressureGroup = 146, EnergyGroup = 166, PowerGroup = 186;
constexpr int ForceGroup = 188, LengthGroup = 207, MassGroup = 219;
// The unit labels, in the groups' member order.
inline constexpr int TemperatureLabels[] = {106, 107, 108, 109, 110};
inline constexpr int PressureLabels[] = {126, 127, 128, 129, 130, 131, 132, 133, 134, 135,
                                         136, 137, 138, 139, 140, 141, 142, 143, 144, 145};
inline constexpr int EnergyLabels[] = {158, 159, 160, 161, 162, 163, 164, 165};
inline constexpr int PowerAndForceLabels[] = {178, 179, 180, 181, 182, 183, 184, 185};
inline constexpr int ForceAndLengthLabels[] = {189, 202, 203, 204, 205, 206};
inline constexpr int MassLabels[] = {215, 216, 217, 218};
constexpr int KilogramForceLabel = 187, PascalLabel = 10382, SquareInchExponent = 220;
// The labels whose English text differs.
constexpr int HorsepowerHourLabel = 159, KilowattHourLabel = 164, HorsepowerLabel = 179;
constexpr int MetricHorsepowerLabel = 180, CelsiusLabel = 107, CelsiusDegreeMark = 109, AtmosphereLabel = 141;
}  // namespace ConvertId
