#include "tools/calculators/gaseq1.h"

#include "tools/run_functions.h"

int RunGasEquationsDialog(plat::Window* parent) { return RunModalDialog<Cwm_GASEQ1Dlg>("GASEQ1", parent); }
