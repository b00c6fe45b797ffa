#include "tools/equilibria/solchart.h"

#include "tools/run_functions.h"

int RunSolubilityChartDialog(plat::Window* parent) { return RunModalDialog<Cwm_solchartDlg>("SOLCHART", parent); }
