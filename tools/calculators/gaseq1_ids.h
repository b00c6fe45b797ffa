// Control ids of the Gas equations' template "GASEQ1" (Close is plat::IdCancel). The quantity
// fields (101-104, 106-111, 112-115, 116-118) are listed by equation in gaseq1_solve.h.
#pragma once

namespace Gaseq1Id {
constexpr int Calculate = 10260;  // hidden default button: Enter solves
// The quantity fields of each equation.
constexpr int IdealP = 101, IdealV = 102, IdealN = 103, IdealT = 104;
constexpr int CombinedP1 = 106, CombinedV1 = 107, CombinedT1 = 108;
constexpr int CombinedP2 = 109, CombinedV2 = 110, CombinedT2 = 111;
constexpr int GrahamV1 = 112, GrahamV2 = 113, GrahamM2 = 114, GrahamM1 = 115;
constexpr int KineticE = 116, KineticM = 117, KineticV = 118;
constexpr int IdealGroup = 141, CombinedGroup = 164, GrahamGroup = 196, KineticGroup = 208;
constexpr int HiddenDensity1 = 181, HiddenCube1 = 182, HiddenDensity2 = 183, HiddenCube2 = 184;
constexpr int HiddenCube3 = 172, HiddenSpeed = 191;
// The formulas' texts and bars, labels of the template that the dialog paints in their place.
// The ideal gas law: the symbol line above the fields, the units, the unit of R as a fraction.
constexpr int IdealSymbols = 142, IdealPressureUnit = 131, IdealVolumeUnit = 132, IdealVolumeCube = 133;
constexpr int IdealAmountUnit = 134, GasConstantUnitTop = 136, GasConstantUnitCube = 137, GasConstantUnitBar = 135;
constexpr int GasConstantUnitBottom = 138, IdealTimes = 139, IdealKelvin = 140;
// The combined gas law: numerators, fraction bars, denominators.
constexpr int CombinedP1Symbol = 143, CombinedP1Index = 144, CombinedP1Unit = 156;
constexpr int CombinedV1Symbol = 145, CombinedV1Index = 146, CombinedV1Unit = 157, CombinedV1Cube = 158;
constexpr int CombinedP2Symbol = 147, CombinedP2Index = 148, CombinedP2Unit = 160;
constexpr int CombinedV2Symbol = 149, CombinedV2Index = 150, CombinedV2Unit = 161, CombinedV2Cube = 162;
constexpr int CombinedLeftBar = 204, CombinedRightBar = 206, CombinedEquals = 155;
constexpr int CombinedT1Symbol = 151, CombinedT1Index = 152, CombinedT1Unit = 159;
constexpr int CombinedT2Symbol = 153, CombinedT2Index = 154, CombinedT2Unit = 163;
// Graham's law: the speeds over their bar, the masses with their indices (d2) and (d1) over
// theirs in a bracket raised to 1/2.
constexpr int GrahamV1Symbol = 165, GrahamV1Index = 166, GrahamV1Unit = 169;
constexpr int GrahamV2Symbol = 167, GrahamV2Index = 168, GrahamV2Unit = 171, GrahamLeftBar = 207;
constexpr int GrahamEquals = 197, GrahamRightBar = 205, GrahamExponent = 195;
constexpr int GrahamM2Symbol = 173, GrahamM2Index = 174, GrahamD2Open = 175, GrahamD2Index = 176;
constexpr int GrahamM1Symbol = 177, GrahamM1Index = 178, GrahamD1Open = 179, GrahamD1Index = 180;
constexpr int GrahamBracketLeftSide = 198, GrahamBracketLeftBottom = 199, GrahamBracketLeftTop = 200;
constexpr int GrahamBracketRightSide = 201, GrahamBracketRightTop = 202, GrahamBracketRightBottom = 203;
// The kinetic energy: the symbol line, the units line, the bracket raised to 2.
constexpr int KineticESymbol = 188, KineticEIndex = 193, KineticMassTimes = 192, KineticVSymbol = 170;
constexpr int KineticUnitEquals = 189, KineticJoule = 185, KineticHalf = 186, KineticKilogram = 187;
constexpr int KineticSpeedUnit = 190, KineticExponent = 194;
constexpr int KineticBracketLeftSide = 212, KineticBracketLeftTop = 213, KineticBracketLeftBottom = 214;
constexpr int KineticBracketRightSide = 209, KineticBracketRightTop = 211, KineticBracketRightBottom = 210;
}  // namespace Gaseq1Id
