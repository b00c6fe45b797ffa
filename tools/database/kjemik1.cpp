#include "tools/database/kjemik1.h"

#include "tools/run_functions.h"

int RunChemicalDatabaseDialog(plat::Window* parent) { return RunModalDialog<Cwm_KjemikaliedatabaseDlg>("KJEMIKALIEDATABASE", parent); }
