// The indicator chart "INDIKATORER": the colour bands of seven acid-base indicators over the pH
// scale 0 to 14 (picture INDIKAT1), with their names and transition ranges beside the bands. A
// fixed chart: no input, no data file. Opened by RunIndicatorsDialog below.
#pragma once
#include "framework/generated.h"
#include "platform/access/pictures.h"

#include <memory>
#include <vector>

class Cwm_INDIKATORERBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;

protected:
    std::vector<ControlRow> ControlTable() override;
};

class Cwm_INDIKATORERDlg : public Cwm_INDIKATORERBaseDlg {
public:
    using Cwm_INDIKATORERBaseDlg::Cwm_INDIKATORERBaseDlg;
    // The English caption, title and names when the language is English, and the chart's bands
    // for the keys and screen readers; answers 1.
    int InitDialogData() override;

private:
    std::unique_ptr<plat::CellChart> m_Chart;  // the bands, one a row
};

// Opens the tool modally over the parent; answers the modal result, or -1 after "Cannot create
// dialog box" when the dialog cannot be created.
int RunIndicatorsDialog(plat::Window* parent);
