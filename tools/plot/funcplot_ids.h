// Control ids of the curve fit and function plot's template "FUNCPLOT" (Close is plat::IdCancel).
#pragma once

namespace FuncplotId {
// Results and their labels.
constexpr int TopPanel = 100, RightPanel = 137;
constexpr int Equation = 102, RSquared = 112, Sse = 133;
constexpr int EquationLabel = 111, RSquaredLabel = 113, RSquaredTwo = 131, SseLabel = 132;
// Title and axis texts, plot range.
constexpr int TextGroup = 142, Title = 139, XAxisText = 140, YAxisText = 141;
constexpr int RangeGroup = 124, XMin = 120, XMax = 121, YMin = 122, YMax = 123;
inline constexpr int RangeFields[] = {XMin, XMax, YMin, YMax};
// Display options.
constexpr int HidePoints = 114, Grid = 134, Frame = 135, Radians = 10465;
// The integral display.
constexpr int IntegralOn = 10494, IntegralGroup = 158, IntegralSign = 156, IntegralLabel = 157;
constexpr int UpperLimit = 10476, LowerLimit = 10477, IntegralValue = 10478;
// f(x), g(x,y) and the data.
constexpr int FunctionGroup = 145, ShowFunction = 10480, FunctionLabel = 136, Function = 10403;
constexpr int FunctionError = 10462;
constexpr int ManipulationGroup = 151, ManipulationLabel = 155, ManipulationY = 153, Manipulation = 152;
constexpr int DataError = 10463;
constexpr int DataGroup = 138, ShowData = 10479, XYData = 101, Calculate = 10381;
// Derivatives, fits and interpolations.
constexpr int DerivativeGroup = 150, DerivativeY = 10438, DerivativeY1 = 10436, DerivativeY2 = 10437;
constexpr int FitGroup = 144, FitList = 143, InterpolationGroup = 149, InterpolationList = 10439;
// The saved data sets.
constexpr int NameGroup = 129, DataSetName = 10167, DataSetList = 10120;
constexpr int ListEditGroup = 127, SaveGroup = 128;
constexpr int Before = 10173, After = 10174, Replace = 10179, Delete = 10144;
// Printing and the clipboard.
constexpr int Print = 130, CopyToClipboard = 10493;
// Hidden and disabled in the template: the print options and a plain redraw; the old function
// radios, of which two get English texts.
constexpr int PrintOptions = 146, Redraw = 147;
constexpr int NoFunctionRadio = 103, BestFitRadio = 110;
}  // namespace FuncplotId
