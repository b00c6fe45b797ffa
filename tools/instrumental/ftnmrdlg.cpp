#include "tools/instrumental/ftnmrdlg.h"

#include "tools/run_functions.h"

int RunFtNmrDialog(plat::Window* parent) { return RunModalDialog<Cwm_FTNMRDLGDlg>("FTNMRDLG", parent); }
