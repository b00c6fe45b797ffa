#include "tools/instrumental/masssp.h"

#include "tools/run_functions.h"

int RunSpectroscopyDialog(plat::Window* parent) { return RunModalDialog<Cwm_MASSSPDlg>("MASSSP", parent); }
