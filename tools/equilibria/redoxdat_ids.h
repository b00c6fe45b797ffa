// Control ids of the redox data editor's template "REDOXDAT" (Close is plat::IdCancel).
#pragma once

namespace RedoxdatId {
constexpr int Equation = 10165, EnglishComment = 10167, NorwegianComment = 10166;
constexpr int Potential = 10192, Temperature = 10191;
constexpr int List = 10120, EraseText = 10176;
constexpr int Before = 10173, After = 10174, Replace = 10179, Delete = 10144;
constexpr int Writer = 10175;  // hidden: the list writer
constexpr int EnglishCommentLabel = 108, NorwegianCommentLabel = 109, EquationLabel = 110;
constexpr int EditGroup = 119, AddGroup = 120;
// E, its superscript o and V beside the potential; "Temp. :", o and C beside the temperature.
constexpr int FirstUnitLabel = 111, LastUnitLabel = 116;
}  // namespace RedoxdatId
