// The periodic table's windows: their templates, manual pages, run functions, menu commands and
// panel buttons (tools/tool_table.h).
#include "tools/client_panel_ids.h"
#include "tools/periodic/periodes.h"
#include "tools/periodic/persysgr.h"
#include "tools/tool_table.h"

namespace {

const ToolRow kRows[] = {
    {"PERIODESYSTEMET",
     "periodic-table.html",
     RunPeriodicTableDialog,
     {4015, 4035, 4055},
     {ClientId::Periodic, "PSYS", 1}},
    {"EGENSKAPER", "periodic-table.html#element-properties"},
    {"PERSYSGRAF", "periodic-table.html#property-graphs", RunPeriodicGraphicsDialog},
};

}  // namespace

ToolRows PeriodicToolRows() { return RowsOf(kRows); }
