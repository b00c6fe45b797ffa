// Control ids of the salt list editor's template "SOLUDATA" (Close is plat::IdCancel).
#pragma once

namespace SoludataId {
constexpr int EnglishNameLabel = 100, NorwegianNameLabel = 101, FormulaLabel = 102;
constexpr int EqualsLabel = 113, AnionPlusLabel = 114, ComponentPlusLabel = 119, ComponentLabel = 115;
constexpr int EquationGroup = 109, EditGroup = 112, AddGroup = 120;
constexpr int KspLabel = 105, SpLabel = 110, TemperatureLabel = 106, DegreeLabel = 107, CelsiusLabel = 108;
constexpr int Formula = 10165, EnglishName = 10167, NorwegianName = 10166;
constexpr int Cation = 10189, Anion = 10190, Component = 10214, Ksp = 10192, Temperature = 10191;
constexpr int List = 10120, EraseText = 10176;
constexpr int Before = 10173, After = 10174, Replace = 10179, Delete = 10144;
constexpr int Writer = 10175;  // hidden: the list writer
// Hidden and disabled: OK, the writer, a button without effect, two edits and four labels.
inline constexpr int HiddenControls[] = {1, 10175, 10245, 10168, 10169, 103, 104, 116, 117};
constexpr int HiddenEdit1 = 10168, HiddenEdit2 = 10169;  // emptied by Erase text
}  // namespace SoludataId
