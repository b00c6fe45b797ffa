// The chemical database's and the dictionary's windows: their templates, manual pages, run
// functions, menu commands and panel buttons (tools/tool_table.h).
#include "tools/client_panel_ids.h"
#include "tools/database/kjemik1.h"
#include "tools/database/ordliste.h"
#include "tools/tool_table.h"

namespace {

const ToolRow kRows[] = {
    // Only the Norwegian menu "NONAME" has the chemical database.
    {"KJEMIKALIEDATABASE",
     "chemical-database.html",
     RunChemicalDatabaseDialog,
     {4013, 0, 0},
     {ClientId::Database, "DBSYMB", 2}},
    {"DATABLAD", "chemical-database.html#data-sheet"},
    {"PLAKAT", "chemical-database.html#quick-phrases"},
    {"ORDLISTE", "dictionary.html", RunDictionaryDialog, {4014, 4034, 4054}, {ClientId::Dictionary, "ORDLISTE", 13}},
};

}  // namespace

ToolRows DatabaseToolRows() { return RowsOf(kRows); }
