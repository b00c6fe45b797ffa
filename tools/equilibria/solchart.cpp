#include "tools/equilibria/solchart.h"

#include "settings/settings.h"
#include "tools/equilibria/solchart_ids.h"
#include "tools/equilibria/solubility_chart.h"

namespace {

namespace Id = SolchartId;

const ControlText EnglishControlTexts[] = {{Id::FlameGroup, "Flame Test"}, {plat::IdCancel, "Close"}};

}  // namespace

std::vector<ControlRow> SolubilityPictureRows() {
    return {Style({Id::Chart}, ParentPicture("ANALYSE", true, DrawStretched)),
            Style({Id::Flame}, ParentPicture("FLAME", true, DrawStretched)), Style({Id::FlameGroup}, GreyField())};
}

std::vector<ControlRow> Cwm_solchartBaseDlg::ControlTable() {
    std::vector<ControlRow> rows = SolubilityPictureRows();
    rows.push_back(Bind(m_CellText, Id::CellText, GreyField()));
    return rows;
}

int Cwm_solchartDlg::InitDialogData() {
    ReadSolubilityChartFile();  // without the file every click shows what the tables hold
    if (EnglishTexts()) SetDialogTexts(*this, "VORNAT - SOLUBILITY CHART", EnglishControlTexts);
    item(SolchartId::CellText)
        ->setAccessibleName(EnglishTexts() ? "Text of the chosen cell" : "Tekst for ruten som er valgt");
    return 1;
}

void Cwm_solchartDlg::OnLButtonDown(unsigned flags, plat::Point at) {
    ShowSolubilityCell(at);
    Cwm_solchartBaseDlg::OnLButtonDown(flags, at);
}

void Cwm_solchartDlg::ShowSolubilityCell(plat::Point at) {
    std::string text;
    if (plat::Window* chart = item(Id::Chart)) {
        const plat::Rect r = chart->rect();  // the picture's pixels start at its control's corner
        text = SolubilityChartClickText(at.x - r.left, at.y - r.top);
    }
    m_CellText.setText(text);
}

int RunSolubilityChartDialog(plat::Window* parent) { return RunModalDialog<Cwm_solchartDlg>("SOLCHART", parent); }
