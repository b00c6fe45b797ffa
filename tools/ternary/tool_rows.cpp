// The ternary plot's window: its template, manual page, run function, menu commands and panel
// button (tools/tool_table.h).
#include "tools/client_panel_ids.h"
#include "tools/ternary/triplot.h"
#include "tools/tool_table.h"

namespace {

const ToolRow kRows[] = {
    {"TRIPLOT", "ternary-plot.html", RunTernaryPlotDialog, {4012, 4033, 4053}, {ClientId::Ternary, "TRISYMB"}},
};

}  // namespace

ToolRows TernaryToolRows() { return RowsOf(kRows); }
