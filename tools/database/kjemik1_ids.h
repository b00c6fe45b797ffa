// Control ids of the chemical database's template "KJEMIKALIEDATABASE" (Close is plat::IdCancel).
// The 40 fields of the record are the controls of DatabaseFieldControls().
#pragma once

namespace KjemikaliedatabaseId {
// The search fields.
constexpr int SearchName = 10143, SearchCas = 10019, SearchLabel = 10078, SearchFormula = 10011;
constexpr int SearchValue1 = 10013, SearchValue2 = 10014, Property1 = 10150, Property2 = 10151;
constexpr int Tolerance = 10012, Unit1 = 162, Unit2 = 164;
// The options.
constexpr int FormulaNormal = 115, FormulaStoichiometric = 116, FormulaQuality = 117;
constexpr int WholeNames = 10039, AutoFormulaMass = 10047, SaveAfter = 10048, DeleteWarning = 10055;
// Searching and browsing.
constexpr int Search = 221, Continue = 224, RunCommand = 134;
constexpr int First = 170, Previous = 10075, Next = 10076, Last = 10080;
constexpr int PreviousFile = 10128, NextFile = 10127;
constexpr int RecordNumber = 10056, NumberInFile = 10129, FileTitle = 10126, Messages = 10054;
constexpr int HasDataSheet = 10057, Logo = 10079;
// The record's fields the code or its tests name.
constexpr int Name = 10017, Formula = 10034, FormulaMass = 10020, EnglishName = 10083, Colour = 10028;
constexpr int MeltingPoint = 10021, BoilingPoint = 10022, VapourPressure = 10107;
// Commands.
constexpr int NewRecord = 10043, ClearSearch = 10042, Save = 10046, Overwrite = 10050, Delete = 10049;
constexpr int DataSheet = 10058, FormulaInfo = 10081, Export = 10117, ExportName = 10118;
constexpr int Hidden = 10016;
// Labels and group boxes.
constexpr int FirstLabel = 300, LastLabel = 354;
// The fields checked as numbers when they lose the focus.
inline constexpr int NumberFields[] = {Tolerance,    SearchValue1, SearchValue2,   Hidden, FormulaMass, MeltingPoint,
                                       BoilingPoint, 10023,        VapourPressure, 10109,  10123,       10124,
                                       10130,        10132,        10135,          10140,  10227};
// The fields that hold a qualifier (<, >, ~) and a value under one label, and the two fields
// of a value and its unit.
constexpr int DensityQualifier = 10110, Density = 10109, VapourDensityQualifier = 10131, VapourDensity = 10130;
constexpr int MeltingPointQualifier = 10024, BoilingPointQualifier = 10025, VapourPressureQualifier = 10116;
constexpr int FlashPointQualifier = 10026, FlashPoint = 10023;
constexpr int ToxicityValue = 10032, ToxicityMethod = 10033, ExposureLimit = 10135, ExposureLimitUnit = 10136;
constexpr int ThresholdLimit = 10132, ThresholdLimitUnit = 10153;
// The two temperatures: of the solubility in water and of the relative permittivity.
constexpr int SolubilityTemperature = 10140, PermittivityTemperature = 10123;
}  // namespace KjemikaliedatabaseId
