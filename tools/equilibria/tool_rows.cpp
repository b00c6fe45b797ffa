// The equilibrium, electrochemistry and thermochemistry windows: their templates, manual pages,
// run functions, menu commands and panel buttons (tools/tool_table.h).
#include "tools/client_panel_ids.h"
#include "tools/equilibria/indikato.h"
#include "tools/equilibria/redoks.h"
#include "tools/equilibria/redoxdat.h"
#include "tools/equilibria/solchart.h"
#include "tools/equilibria/soludata.h"
#include "tools/equilibria/soluprod.h"
#include "tools/equilibria/syrebase.h"
#include "tools/equilibria/syrekons.h"
#include "tools/equilibria/termodat.h"
#include "tools/equilibria/termodyn.h"
#include "tools/equilibria/uorg1.h"
#include "tools/tool_table.h"

namespace {

const ToolRow kRows[] = {
    {"TERMODYNAMIKK",
     "thermochemistry.html",
     RunThermochemistryDialog,
     {4005, 4026, 4046},
     {ClientId::Thermo, "TERMSYMB", 10}},
    {"TERMODATA", "thermo-data.html", RunThermoDataDialog},
    {"REDOKS", "electrochemistry.html", RunElectrochemistryDialog, {4006, 4027, 4047}, {ClientId::Electro, "REOXSYMB"}},
    {"REDOXDAT", "redox-data.html", RunRedoxDataDialog},
    {"SOLUPROD",
     "solubility-product.html",
     RunSolubilityProductDialog,
     {4007, 4028, 4048},
     {ClientId::SolProduct, "SOLPROD", 11}},
    {"SOLUDATA", "solubility-data.html", RunSolubilityDataDialog},
    {"SYREBASE", "weak-acid-base.html", RunWeakAcidBaseDialog, {4008, 4029, 4049}, {ClientId::AcidBase, "PHSYMB", 12}},
    {"SYREKONST", "acid-constants.html", RunAcidConstantsDialog},
    {"INDIKATORER", "indicators.html", RunIndicatorsDialog, {4016, 4036, 4056}},
    {"SOLCHART",
     "solubility-chart.html",
     RunSolubilityChartDialog,
     {4018, 4038, 4058},
     {ClientId::SolChart, "SOLUCHAR"}},
    {"UORG1", "solubility-chart.html", RunInorganicAnalysisDialog},
    {"UORG2", "solubility-chart.html"},
};

}  // namespace

ToolRows EquilibriumToolRows() { return RowsOf(kRows); }
