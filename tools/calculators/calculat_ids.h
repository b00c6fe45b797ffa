// Control ids of the Calculator's template "CALCULATOR" (Close is plat::IdCancel). The dialog
// keeps the table from the key buttons to the engine's keys (CalculatorKey, calculat_engine.h).
#pragma once

namespace CalculatorId {
constexpr int Expression = 10404, Result = 10405, Calculate = 10424, Table = 10428;
constexpr int XStart = 10429, XSecond = 10430, Points = 10489, StopValue = 10488;
constexpr int Radians = 10447, Degrees = 10448, Constants = 10450;
constexpr int StartLabel = 115, SecondLabel = 116, TableHeader = 117, PointsLabel = 10490;
constexpr int XGroup = 123, ConstantsGroup = 125, IntegralSign = 126, Integrand = 129, IntegralFrame = 130;
constexpr int Upper = 10486, Lower = 10487, Integral = 10478;
constexpr int HiddenKey = 10073, HiddenCombo = 10449;  // hidden
// The key buttons: digit n is FirstDigitKey + n.
constexpr int FirstDigitKey = 100, PointKey = 110, ExponentKey = 10406, TimesKey = 10407, DivideKey = 10408;
constexpr int PlusKey = 10409, MinusKey = 10410, LnKey = 10411, EPowerKey = 10412, LogKey = 10413;
constexpr int TenPowerKey = 10414, SinKey = 10415, AsinKey = 10416, CosKey = 10417, AcosKey = 10418;
constexpr int TanKey = 10419, AtanKey = 10420, FloorKey = 10421, CeilKey = 10422, AbsKey = 10423;
constexpr int OpenKey = 10425, CloseKey = 10426, PowerKey = 10427, McalcKey = 10434, XKey = 10440;
constexpr int RndKey = 10441, SinhKey = 10442, CoshKey = 10443, TanhKey = 10444, DegKey = 10445;
constexpr int RadKey = 10446, SqrtKey = 10452, ClearKey = 10431, DeleteKey = 10432;
}  // namespace CalculatorId
