#include "tools/equilibria/soluprod.h"

#include "tools/run_functions.h"

int RunSolubilityProductDialog(plat::Window* parent) { return RunModalDialog<Cwm_SOLUPRODDlg>("SOLUPROD", parent); }
