#include "tools/equilibria/termodyn.h"

#include "tools/run_functions.h"

int RunThermochemistryDialog(plat::Window* parent) { return RunModalDialog<Cwm_TERMODYNAMIKKDlg>("TERMODYNAMIKK", parent); }
