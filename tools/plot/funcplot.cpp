#include "tools/plot/funcplot.h"

#include "tools/run_functions.h"

int RunCurveFitPlotDialog(plat::Window* parent) { return RunModalDialog<Cwm_FUNCPLOTDlg>("FUNCPLOT", parent); }
