#include "tools/equilibria/solchart.h"

#include "settings/settings.h"
#include "tools/equilibria/solchart_ids.h"
#include "tools/equilibria/solubility_chart.h"
#include "tools/equilibria/solubility_chart_layout.h"

namespace {

namespace Id = SolchartId;

const ControlText EnglishControlTexts[] = {{Id::FlameGroup, "Flame Test"}, {plat::IdCancel, "Close"}};

}  // namespace

std::vector<ControlRow> SolubilityPictureRows() {
    return {Style({Id::Chart}, ParentPicture("ANALYSE", true, DrawStretched)),
            Style({Id::Flame}, ParentPicture("FLAME", true, DrawStretched)), Style({Id::FlameGroup}, GreyField())};
}

void NameFlamePicture(plat::Dialog& dialog, bool english) {
    if (plat::Window* flame = dialog.item(Id::Flame))
        flame->setAccessibleName(english
                                     ? "Flame colours: Li crimson, Na yellow, K lilac, Rb red-violet, Ca brick red, "
                                       "Ba apple green"
                                     : "Flammefarger: Li karminrød, Na gul, K lilla, Rb rødfiolett, Ca teglrød, "
                                       "Ba eplegrønn");
}

std::vector<ControlRow> Cwm_solchartBaseDlg::ControlTable() {
    std::vector<ControlRow> rows = SolubilityPictureRows();
    rows.push_back(Bind(m_CellText, Id::CellText, GreyField()));
    return rows;
}

int Cwm_solchartDlg::InitDialogData() {
    ReadSolubilityChartFile();  // without the file every click shows what the tables hold
    const bool english = EnglishTexts();
    if (english) SetDialogTexts(*this, "VORNAT - SOLUBILITY CHART", EnglishControlTexts);
    item(SolchartId::CellText)->setAccessibleName(english ? "Text of the chosen cell" : "Tekst for ruten som er valgt");
    NameFlamePicture(*this, english);
    if (plat::Window* picture = item(Id::Chart)) {
        const plat::Rect at = picture->rect();
        plat::ChartCells cells;
        cells.columns = ChartColumns;
        cells.rows = ChartRows;
        cells.rect = [at](int column, int row) {
            const int left = at.left + ChartFirstColumnLine + 1 + column * ChartCellPitch;
            const int top = at.top + ChartFirstRowLine + 1 + row * ChartCellPitch;
            return plat::Rect{left, top, left + ChartCellPitch - 1, top + ChartCellPitch - 1};
        };
        cells.name = [english](int column, int row) { return SolubilityCellName(column + 1, row + 1, english); };
        cells.chosen = [this](int column, int row) { m_CellText.setText(SolubilityCellText(column + 1, row + 1)); };
        m_Chart = std::make_unique<plat::CellChart>(*picture, english ? "Solubility chart" : "Løselighetstabell",
                                                    std::move(cells));
    }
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
        int column = 0, row = 0;
        if (SolubilityChartCellAt(at.x - r.left, at.y - r.top, column, row)) {
            text = SolubilityCellText(column, row);
            if (m_Chart) m_Chart->setCurrent(column - 1, row - 1);
        }
    }
    m_CellText.setText(text);
}

int RunSolubilityChartDialog(plat::Window* parent) { return RunModalDialog<Cwm_solchartDlg>("SOLCHART", parent); }
