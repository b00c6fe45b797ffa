// The spectroscopy and NMR windows: their templates, manual pages, run functions, menu commands
// and panel buttons (tools/tool_table.h).
#include "tools/client_panel_ids.h"
#include "tools/instrumental/ftnmrdlg.h"
#include "tools/instrumental/massirdat.h"
#include "tools/instrumental/massmsdat.h"
#include "tools/instrumental/massnmr.h"
#include "tools/instrumental/masssp.h"
#include "tools/tool_table.h"

namespace {

const ToolRow kRows[] = {
    {"MASSSP", "spectra.html", RunSpectroscopyDialog, {4009, 4030, 4050}, {ClientId::Spectro, "MSSYMB"}},
    {"MASSIRDAT", "spectra-lists.html#ir", RunIrDataDialog},
    {"MASSMSDAT", "spectra-lists.html#ms", RunMsDataDialog},
    {"MASSNMR", "spectra-lists.html#nmr", RunNmrDataDialog},
    // In no menu; its panel button is hidden and disabled.
    {"FTNMRDLG", "spectra.html#ft-nmr", RunFtNmrDialog, {}, {ClientId::FtNmr, "FTNMR"}},
};

}  // namespace

ToolRows InstrumentalToolRows() { return RowsOf(kRows); }
