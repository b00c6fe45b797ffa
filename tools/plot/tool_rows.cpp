// The function plot's, curve fit's and molecule viewer's windows: their templates, manual pages,
// run functions, menu commands and panel buttons (tools/tool_table.h).
#include "tools/client_panel_ids.h"
#include "tools/plot/funcplot.h"
#include "tools/plot/molview.h"
#include "tools/plot/printopt.h"
#include "tools/tool_table.h"

namespace {

const ToolRow kRows[] = {
    {"FUNCPLOT", "curve-fit.html", RunCurveFitPlotDialog, {4010, 4031, 4051}, {ClientId::Plot, "PLOTSYMB"}},
    {"PRINTOPT", "curve-fit.html", RunPrintOptionsDialog},
    {"MOLVIEW", "molecule-viewer.html", RunMoleculeViewerDialog, {4011, 4032, 4052}, {ClientId::MolView, "MOLVIEW"}},
};

}  // namespace

ToolRows PlotToolRows() { return RowsOf(kRows); }
