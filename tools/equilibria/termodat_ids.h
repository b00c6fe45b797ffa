// Control ids of the thermodynamic data editor's template "TERMODATA" (Close is
// plat::IdCancel).
#pragma once

namespace TermodataId {
constexpr int Formula = 10165, EnglishName = 10166, NorwegianName = 10167;
constexpr int Enthalpy = 10168, Gibbs = 10169, Entropy = 10170, HeatCapacity = 10171;
inline constexpr int Values[] = {Enthalpy, Gibbs, Entropy, HeatCapacity};
constexpr int List = 10120, EraseText = 10176, Convert = 10279;
constexpr int Before = 10173, After = 10174, Replace = 10179, Delete = 10144;
constexpr int Writer = 10175;  // hidden: the list writer
constexpr int EnglishNameLabel = 115, NorwegianNameLabel = 116, FormulaLabel = 121;
constexpr int EditGroup = 125, AddGroup = 133;
// Delta pictures and the letters, marks and units beside the four values.
constexpr int EnthalpyDelta = 107, GibbsDelta = 108;
inline constexpr int ValueLabels[] = {100, 101, 102, 103, 104, 105, 106, 109, 110, 111, 112, 113, 114, 117};
// The data's temperature: "Temp.=25", "C" and the degree mark.
inline constexpr int TemperatureLabels[] = {130, 131, 132};
}  // namespace TermodataId
