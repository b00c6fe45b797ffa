#include "tools/calculators/convert.h"

#include "tools/run_functions.h"

int RunConvertDialog(plat::Window* parent) { return RunModalDialog<Cwm_CONVERTDlg>("CONVERT", parent); }
