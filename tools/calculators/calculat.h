// The Calculator dialog: a keypad that edits an expression at the caret, a list of named
// constants, and a Calculate button that shows the value and, for an expression in x, a table
// of x and f(x) with the integral over the table's range.
#pragma once
#include "framework/generated.h"

class Cwm_CALCULATORBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;

protected:
    std::vector<ControlRow> ControlTable() override { return {}; }
};

class Cwm_CALCULATORDlg : public Cwm_CALCULATORBaseDlg {
public:
    Cwm_CALCULATORDlg(const char* name, plat::Window* parent) : Cwm_CALCULATORBaseDlg(name, parent) {}
};
