// Control ids of the client panel's template "CLIENT": the logo, the title, and each tool's
// picture button with its label. The tools' rows (tool_table.h) name their buttons by these ids;
// the panel itself (shell/client_panel.cpp) lays out the labels.
#pragma once

namespace ClientId {
constexpr int Logo = 103, Title = 104;
constexpr int Periodic = 105, Database = 106, Balance = 107, Molecular = 108, Thermo = 109;
constexpr int SolProduct = 110, AcidBase = 111, Dictionary = 113, Electro = 10281, Spectro = 114;
constexpr int Plot = 116, MolView = 118, Convert = 120, GasEq = 122, Ternary = 124;
constexpr int Calculator = 126, SolChart = 129, FtNmr = 131;
constexpr int PeriodicLabel = 10157, DatabaseLabel = 10159, MolecularLabel = 10162;
constexpr int BalanceLabel = 10161, ThermoLabel = 10160, SolProductLabel = 10239;
constexpr int AcidBaseLabel = 112, DictionaryLabel = 10278, ElectroLabel = 10282, SpectroLabel = 115;
constexpr int PlotLabel = 117, MolViewLabel = 119, ConvertLabel = 121, GasEqLabel = 123;
constexpr int TernaryLabel = 125, CalculatorLabel = 127, PlotLabel2 = 128, SolChartLabel = 130;
constexpr int FtNmrLabel = 132;
constexpr int SpareButton1 = 101, SpareButton2 = 102;  // hidden and disabled
}  // namespace ClientId
