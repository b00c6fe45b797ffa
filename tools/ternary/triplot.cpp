#include "tools/ternary/triplot.h"

#include "tools/run_functions.h"

int RunTernaryPlotDialog(plat::Window* parent) { return RunModalDialog<Cwm_TRIPLOTDlg>("TRIPLOT", parent); }
