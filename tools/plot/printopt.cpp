#include "tools/plot/printopt.h"

#include "core/text/number_text.h"
#include "settings/settings.h"
#include "tools/plot/printopt_ids.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

namespace Id = PrintoptId;

// Characters of the field that are read.
constexpr std::size_t PrintPointsFieldLimit = 47;

}  // namespace

std::vector<ControlRow> Cwm_PRINTOPTBaseDlg::ControlTable() {
    return {Style({Id::PrintPointsGroup}, GreyField()), Bind(m_PrintPoints, Id::PrintPoints, Look().withComputes())};
}

Cwm_PRINTOPTDlg::Cwm_PRINTOPTDlg(const char* name, plat::Window* parent) : Cwm_PRINTOPTBaseDlg(name, parent) {
    on(Id::PrintPoints, plat::Notify::KillFocus, [this] { OnPrintPointsKillFocus(); });
}

int Cwm_PRINTOPTDlg::InitDialogData() {
    m_PrintPoints.setText(PrintPointsText(PrintPointsX));
    return 1;
}

void Cwm_PRINTOPTDlg::OnPrintPointsKillFocus() {
    PrintPointsX = PrintPointsValue(m_PrintPoints.text(PrintPointsFieldLimit));
    m_PrintPoints.setText(PrintPointsText(PrintPointsX));
}

std::string PrintPointsText(int points) { return points > 0 ? FormatInteger(points) : "Automatisk"; }

int PrintPointsValue(const std::string& text) {
    errno = 0;
    const long v = std::strtol(text.c_str(), nullptr, 10);
    if (v <= 0) return 0;
    return v > INT_MAX || errno == ERANGE ? INT_MAX : static_cast<int>(v);
}

int RunPrintOptionsDialog(plat::Window* parent) { return RunModalDialog<Cwm_PRINTOPTDlg>("PRINTOPT", parent); }
