#include "tools/plot/molview.h"

#include "tools/run_functions.h"

int RunMoleculeViewerDialog(plat::Window* parent) { return RunModalDialog<Cwm_MOLVIEWDlg>("MOLVIEW", parent); }
