#include "tools/tool_table.h"

#include "core/text/cp1252.h"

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

const ToolRow* FindToolRow(const std::string& templateName) {
    for (const ToolRow& row : ToolTable())
        if (row.templateName && EqualsNoCase1252(row.templateName, templateName)) return &row;
    return nullptr;
}
