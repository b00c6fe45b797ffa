// Control ids of the Electrochemistry tool's template "REDOKS" (Close is plat::IdCancel).
#pragma once

namespace RedoksId {
// The half reactions of redox.dat for half cell 1 and 2, and their reverse-on-selection boxes.
constexpr int List1 = 10120, List2 = 10283, TurnBySelection1 = 10296, TurnBySelection2 = 10297;
// The two half reactions, their potentials and their reverse buttons.
constexpr int Half1 = 10284, Half2 = 10286, Potential1 = 10288, Potential2 = 10289;
constexpr int Reverse1 = 10294, Reverse2 = 10295;
// Calculate, the cell reaction (or the message) and the cell potential.
constexpr int Calculate = 10260, CellReaction = 10291, CellPotential = 10292;
inline constexpr int Examples[] = {10247, 10248, 10249, 10250};
constexpr int EraseText = 10310, ElectrochemicalData = 10293;
// The balance options.
constexpr int RemoveMultiple = 10308, WaterOption = 10309;
// dG = -n F E: -n, E, dG and its button; -dG = R T ln K: T, -dG, ln K, its button and K.
constexpr int MinusN = 10298, RelationPotential = 10299, FreeEnergy = 10301, SolveFreeEnergy = 10300;
constexpr int Temperature = 10302, MinusFreeEnergy = 10304, LnK = 10303, SolveLnK = 10305, K = 10306;
// Hidden and disabled: spare edits.
inline constexpr int Spares[] = {10285, 10287, 113, 114};

// Labels, group boxes and the Delta pictures.
constexpr int HalfCellGroup = 10307, ExamplesLabel = 115, BalanceGroup = 139, WaterGroup = 10311;
constexpr int FreeEnergyDelta = 116, MinusFreeEnergyDelta = 126;
constexpr int FirstLabel = 141, LastLabel = 159;
}  // namespace RedoksId
