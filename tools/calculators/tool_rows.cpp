// The calculators' windows: their templates, manual pages, run functions, menu commands and
// panel buttons (tools/tool_table.h).
#include "tools/calculators/balanser.h"
#include "tools/calculators/calculat.h"
#include "tools/calculators/convert.h"
#include "tools/calculators/gaseq1.h"
#include "tools/calculators/molclc2.h"
#include "tools/calculators/molekylk.h"
#include "tools/client_panel_ids.h"
#include "tools/tool_table.h"

namespace {

const ToolRow kRows[] = {
    {"CALCULATOR", "calculator.html", RunCalculatorDialog, {4002, 4023, 4043}, {ClientId::Calculator, "CALCU"}},
    {"MOLEKYLKALKULATOR",
     "molecular-calculator.html",
     RunMolecularCalculatorDialog,
     {4003, 4024, 4044},
     {ClientId::Molecular, "KALKSYMB", 4}},
    {"MOLCLC2", "named-formulas.html", RunNameFormulaListDialog},
    {"BALANSERE", "balance.html", RunBalanceDialog, {4004, 4025, 4045}, {ClientId::Balance, "BALSYMB", 3}},
    {"FORMELINFO", "chemical-database.html#formula-info"},
    {"CONVERT", "conversions.html", RunConvertDialog, {4017, 4037, 4057}, {ClientId::Convert, "CONVSYMB"}},
    {"GASEQ1", "gas-equations.html", RunGasEquationsDialog, {4019, 4039, 4059}, {ClientId::GasEq, "GASEQ1"}},
};

}  // namespace

ToolRows CalculatorToolRows() { return RowsOf(kRows); }
