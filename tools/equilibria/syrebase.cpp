#include "tools/equilibria/syrebase.h"

#include "tools/run_functions.h"

int RunWeakAcidBaseDialog(plat::Window* parent) { return RunModalDialog<Cwm_SYREBASEDlg>("SYREBASE", parent); }
