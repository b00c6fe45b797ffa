#include "tools/calculators/calculat.h"

#include "tools/run_functions.h"

int RunCalculatorDialog(plat::Window* parent) {
    return RunModalDialog<Cwm_CALCULATORDlg>("CALCULATOR", parent);
}
