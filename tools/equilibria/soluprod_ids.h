// Control ids of the Solubility product tool's template "SOLUPROD" (Close is plat::IdCancel).
#pragma once

namespace SoluprodId {
constexpr int SolubilityData = 100, Calculate = 143;
// The dissociation: formula = cation + anion + non-dissociated component.
constexpr int Formula = 10193, Cation = 10196, Anion = 10197, Component = 10215;
constexpr int EqualsLabel = 108, ComponentPlusLabel = 111, AnionPlusLabel = 112;
constexpr int ComponentHead = 110, ColumnHeads = 118, EquationGroup = 119;
constexpr int EnglishName = 10194, NorwegianName = 10195, Temperature = 10199;
constexpr int EnglishNameLabel = 113, NorwegianNameLabel = 114, TemperatureLabel = 115, DegreeLabel = 116;
constexpr int CelsiusLabel = 117;
// Dissolved amounts (mol) and masses (g) of salt, cation, anion and component; the salt's are
// inputs too.
constexpr int SaltAmount = 10230, CationAmount = 10231, AnionAmount = 10232, ComponentAmount = 10242;
constexpr int SaltMass = 10235, CationMass = 10236, AnionMass = 10237, ComponentMass = 10243;
inline constexpr int AmountRow[] = {SaltAmount, CationAmount, AnionAmount, ComponentAmount};
inline constexpr int MassRow[] = {SaltMass, CationMass, AnionMass, ComponentMass};
constexpr int AmountLabel = 141, MassLabel = 144;
constexpr int SolventMass = 10233, SolventLabel = 134, KgLabel = 135;
// The Ksp expression: K sp = [cation]^a * [anion]^b.
constexpr int KLabel = 10221, SpLabel = 10222, ExpressionEquals = 125, ExpressionTimes = 126;
constexpr int ExpressionCation = 10223, ExpressionAnion = 10224;
constexpr int ExpressionCationExponent = 10225, ExpressionAnionExponent = 10226;
// The common ions and the input row Ksp = [cation] * [anion].
constexpr int CommonIonGroup = 131, CommonCation = 10228, CommonAnion = 10229;
constexpr int Ksp = 10198, CationConcentration = 10200, AnionConcentration = 10201;
constexpr int InputEquals = 122, InputTimes = 123, InputCationExponent = 10204, InputAnionExponent = 10205;
// The result row.
constexpr int ResultGroup = 149, ResultKsp = 10272, ResultCation = 10273, ResultAnion = 10274;
constexpr int ResultCationExponent = 10275, ResultAnionExponent = 10276, ResultEquals = 159, ResultTimes = 158;
// "[" and "]" around each concentration: the expression, the input row, the common ions, the
// result row.
inline constexpr int Brackets[] = {127, 128, 129, 130, 137, 138, 139, 140, 145, 146, 147, 148, 154, 155, 156, 157};
inline constexpr int Examples[] = {10247, 10248, 10249, 10250, 10251, 10252};
constexpr int ExamplesLabel = 150;
// Hidden and disabled: OK, a second "krystallvann etc." label, a label "3" and a group box.
constexpr int SpareComponentLabel = 109;
inline constexpr int HiddenControls[] = {1, SpareComponentLabel, 136, 142};
}  // namespace SoluprodId
