#include "tools/tool_table.h"

const std::vector<ToolRow>& ToolTable() {
    static const std::vector<ToolRow> rows = [] {
        std::vector<ToolRow> all;
        for (ToolRows area : {CalculatorToolRows(), PeriodicToolRows(), EquilibriumToolRows(), DatabaseToolRows(),
                              InstrumentalToolRows(), PlotToolRows(), TernaryToolRows()})
            all.insert(all.end(), area.begin(), area.end());
        return all;
    }();
    return rows;
}
