#include "tools/equilibria/indikato.h"

#include "tools/run_functions.h"

int RunIndicatorsDialog(plat::Window* parent) { return RunModalDialog<Cwm_INDIKATORERDlg>("INDIKATORER", parent); }
