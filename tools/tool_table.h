// The program's windows as the menus, the client panel and F1 know them: one row per dialog
// template, written beside its dialogs in tools/<area>/tool_rows.cpp and gathered here. A tool's
// row holds its template, its page of the manual, the function that opens it, its commands in
// the three menus and its button on the client panel; a window a tool opens itself (a list
// editor, a property window, a data sheet) has a row for its page, and its run function when it
// has one. The shell registers the menu commands, lays out the panel's buttons and tells the
// framework the pages from these rows, and the shell's tests check the menus, the panel and the
// manual against every row. tools/README.md lists what else adding a tool touches.
#pragma once
#include <cstddef>
#include <vector>

namespace plat {
class Window;
}

// A tool's commands in the three menus, 0 where the menu lacks it: "NONAME" (Norwegian),
// "NONAM2" (Norwegian without the chemical database) and "NONAM3" (English).
struct ToolMenuCommands {
    int menu2 = 0, menu3 = 0, menu4 = 0;
};

// A tool's picture button on the client panel: its control id (client_panel_ids.h; 0: no
// button), its picture and the start-up tool value that opens it at start (0: none).
struct ToolPanelButton {
    int id = 0;
    const char* picture = nullptr;
    int startupTool = 0;
};

struct ToolRow {
    const char* templateName = nullptr;
    // A file of the manual's language folder, which may name a section ("page.html#section").
    const char* helpPage = nullptr;
    // Opens the dialog modally over the parent and answers the modal result (-1 after "Cannot
    // create dialog box"); null for a window only its tool opens.
    int (*run)(plat::Window* parent) = nullptr;
    ToolMenuCommands menus = {};
    ToolPanelButton button = {};
};

// One area's rows, in its own order.
struct ToolRows {
    const ToolRow* first = nullptr;
    std::size_t count = 0;
    const ToolRow* begin() const { return first; }
    const ToolRow* end() const { return first + count; }
};
template <std::size_t N>
ToolRows RowsOf(const ToolRow (&rows)[N]) {
    return {rows, N};
}

// Each area's rows, defined in its tool_rows.cpp.
ToolRows CalculatorToolRows();
ToolRows PeriodicToolRows();
ToolRows EquilibriumToolRows();
ToolRows DatabaseToolRows();
ToolRows InstrumentalToolRows();
ToolRows PlotToolRows();
ToolRows TernaryToolRows();

// Every row, the areas in the order above. shell/vornat.h's ProgramRows() puts the shell's own
// rows before them, and FindProgramWindow finds a row by its template.
const std::vector<ToolRow>& ToolTable();
