// The run functions of the tools the menus and the client panel open. Each opens its tool's
// dialog modally with the given parent (the active window for a menu command, the panel for a
// panel button) and answers the modal result, or -1 after "Cannot create dialog box" when the
// dialog cannot be created. Each is defined with its tool's dialog, in tools/<area>/.
#pragma once

namespace plat {
class Window;
}

// Calculators and conversions (tools/calculators).
int RunBalanceDialog(plat::Window* parent);
int RunMolecularCalculatorDialog(plat::Window* parent);
int RunCalculatorDialog(plat::Window* parent);
int RunConvertDialog(plat::Window* parent);
int RunGasEquationsDialog(plat::Window* parent);

// Periodic table (tools/periodic).
int RunPeriodicTableDialog(plat::Window* parent);

// Equilibrium, electrochemistry and thermochemistry (tools/equilibria).
int RunThermochemistryDialog(plat::Window* parent);
int RunElectrochemistryDialog(plat::Window* parent);
int RunSolubilityProductDialog(plat::Window* parent);
int RunWeakAcidBaseDialog(plat::Window* parent);
int RunIndicatorsDialog(plat::Window* parent);
int RunSolubilityChartDialog(plat::Window* parent);
// The editor of the weak acids and bases (acconst.dat), opened from the Weak acid/base dialog.
int RunAcidConstantsDialog(plat::Window* parent);
// The editor of the thermodynamic data (thermody.dat), opened from the Thermochemistry dialog.
int RunThermoDataDialog(plat::Window* parent);

// Chemical database and dictionary (tools/database).
int RunChemicalDatabaseDialog(plat::Window* parent);
int RunDictionaryDialog(plat::Window* parent);

// Spectroscopy and NMR (tools/instrumental).
int RunSpectroscopyDialog(plat::Window* parent);
int RunFtNmrDialog(plat::Window* parent);
// The editors of the Spectroscopy tool's IR, MS and NMR reference lists, opened from the
// Spectroscopy dialog (the NMR editor edits the list SpectroscopyEditorMode names).
int RunIrDataDialog(plat::Window* parent);
int RunMsDataDialog(plat::Window* parent);
int RunNmrDataDialog(plat::Window* parent);

// Function plot, curve fit and molecule viewer (tools/plot).
int RunCurveFitPlotDialog(plat::Window* parent);
int RunMoleculeViewerDialog(plat::Window* parent);

// Ternary plot (tools/ternary).
int RunTernaryPlotDialog(plat::Window* parent);
