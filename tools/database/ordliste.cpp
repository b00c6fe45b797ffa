#include "tools/database/ordliste.h"

#include "tools/run_functions.h"

int RunDictionaryDialog(plat::Window* parent) { return RunModalDialog<Cwm_ORDLISTEDlg>("ORDLISTE", parent); }
