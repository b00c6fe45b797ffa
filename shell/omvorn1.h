// About: the logo, the title and the links; a double click on the logo shows the credits.
#pragma once
#include "framework/generated.h"

#include <string>
#include <vector>

class Cwm_OMVORNATBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;

protected:
    std::vector<ControlRow> ControlTable() override;
};

class Cwm_OMVORNATDlg : public Cwm_OMVORNATBaseDlg {
public:
    Cwm_OMVORNATDlg(const char* name, plat::Window* parent);
    // English caption and close button when EnglishTexts(); answers 1.
    int InitDialogData() override;
    void OnLogoDoubleClick();
    void OnHomePageLink();
    void OnMailLink();
    void OnMirrorPageLink();
    void OnSecondMailLink();
};

// The file the home page and mirror links open: the program's README in the data folder, its
// absolute path on disk (DiskPath).
std::string AboutReadmePath();

// Opens About over the parent; the modal result, -1 when it cannot be created.
int RunAboutDialog(plat::Window* parent);
