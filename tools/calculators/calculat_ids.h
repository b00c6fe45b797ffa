// Control ids of the Calculator's template "CALCULATOR" (Close is plat::IdCancel). The key
// buttons' ids are the engine's (CalculatorKeyText, CalculatorClearKey and CalculatorDeleteKey in
// calculat_engine.h).
#pragma once

namespace CalculatorId {
constexpr int Expression = 10404, Result = 10405, Calculate = 10424, Table = 10428;
constexpr int XStart = 10429, XSecond = 10430, Points = 10489, StopValue = 10488;
constexpr int Radians = 10447, Degrees = 10448, Constants = 10450;
constexpr int StartLabel = 115, SecondLabel = 116, TableHeader = 117, PointsLabel = 10490;
constexpr int XGroup = 123, ConstantsGroup = 125, IntegralSign = 126, Integrand = 129, IntegralFrame = 130;
constexpr int Upper = 10486, Lower = 10487, Integral = 10478;
constexpr int HiddenKey = 10073, HiddenCombo = 10449;  // hidden
// Key buttons a caller names: digit n is FirstDigitKey + n.
constexpr int FirstDigitKey = 100, PlusKey = 10409, SinKey = 10415, McalcKey = 10434;
}  // namespace CalculatorId
