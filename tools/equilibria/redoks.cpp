#include "tools/equilibria/redoks.h"

#include "tools/run_functions.h"

int RunElectrochemistryDialog(plat::Window* parent) { return RunModalDialog<Cwm_REDOKSDlg>("REDOKS", parent); }
