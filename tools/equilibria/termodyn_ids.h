// Control ids of the Thermochemistry tool's template "TERMODYNAMIKK" (Close is plat::IdCancel).
#pragma once

namespace TermodynamikkId {
constexpr int Calculate = 100, Equation = 10006, Balanced = 10003, Table = 10112;
constexpr int Quantity = 10178, Enthalpy = 10164, Entropy = 10182, ThermoData = 10172;
constexpr int List = 10120, Before = 10146, After = 10149, Replace = 10179, Delete = 10145;
constexpr int SaveList = 10148, SpareEdit = 10154;  // hidden: the list writer, a spare edit
constexpr int UnbalancedLabel = 101, BalancedLabel = 115, CompoundHeading = 102, ListLabel = 104;
constexpr int EditGroup = 117, AddGroup = 10163;
// The headings drawn as Delta, letters and marks: the table's enthalpy column, and the
// reaction enthalpy and entropy in front of their values.
constexpr int HeadingDelta = 105, EnthalpyDelta = 112, EntropyDelta = 118;
inline constexpr int HeadingLabels[] = {106, 107, 108, 114};
inline constexpr int EnthalpyLabels[] = {109, 110, 111};
inline constexpr int EntropyLabels[] = {103, 116, 120};
}  // namespace TermodynamikkId
