// The Solubility chart "SOLCHART": the chart of salts' solubilities (picture ANALYSE) and the
// flame test colours (FLAME). A click on a cell of the chart shows that cell's explanatory texts
// from uanalys1.dat, in the user's language, in the field under it. Opened by
// RunSolubilityChartDialog below.
#pragma once
#include "framework/generated.h"
#include "platform/access/pictures.h"

#include <memory>
#include <vector>

// The picture rows of a window that shows the chart: ANALYSE and FLAME painted by the window
// where their hidden buttons lie, 1:1, and the grey "Flammeprøve" group round FLAME.
std::vector<ControlRow> SolubilityPictureRows();
// Names the flame colours' picture for screen readers (in Norwegian, or in English).
void NameFlamePicture(plat::Dialog& dialog, bool english);

class Cwm_solchartBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;

protected:
    CUserEdit m_CellText;
    std::vector<ControlRow> ControlTable() override;
};

class Cwm_solchartDlg : public Cwm_solchartBaseDlg {
public:
    using Cwm_solchartBaseDlg::Cwm_solchartBaseDlg;
    // Reads uanalys1.dat into the chart's tables (a missing file leaves them as they are), sets
    // the English texts when the language is English and makes the chart usable by the keys;
    // answers 1.
    int InitDialogData() override;
    // A press on the window's surface shows the texts of the cell under it, then has the
    // default handling.
    void OnLButtonDown(unsigned flags, plat::Point at) override;

    // Puts the texts of the chart cell at the window's client point `at` into the text field,
    // replacing what it held: empty off the cells (labels, grid lines, outside the chart). A
    // cell clicked becomes the chart's current cell.
    void ShowSolubilityCell(plat::Point at);

private:
    // The chart's cells for the keys: one Tab stop, the arrows move the current cell, whose
    // texts the field shows as a click shows them.
    std::unique_ptr<plat::CellChart> m_Chart;
};

// Opens the tool modally over the parent; answers the modal result, or -1 after "Cannot create
// dialog box" when the dialog cannot be created.
int RunSolubilityChartDialog(plat::Window* parent);
