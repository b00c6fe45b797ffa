// The periodic table window: 103 element buttons, a property cell above each, 22 radios that
// choose the property every cell shows. A click on an element opens its properties window;
// "Grafikk" opens the property graphs.
#pragma once
#include "framework/generated.h"

#include <vector>

class Cwm_PeriodesystemetBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    Cwm_PeriodesystemetBaseDlg(const char* name, plat::Window* parent);

protected:
    // Element button 100+z: z becomes the selected element, its properties window comes up.
    void OnElementButton(int z);
    // "Grafikk": the property graphs over the table.
    void OnGraphics();

    CUserEdit m_Cells[103];    // 501-603
    CUserButton m_Radios[22];  // the property radios
    std::vector<ControlRow> ControlTable() override;
};

class Cwm_PeriodesystemetDlg : public Cwm_PeriodesystemetBaseDlg {
public:
    Cwm_PeriodesystemetDlg(const char* name, plat::Window* parent);
    // English texts, the remembered radio, the element symbols and the cells; answers 1.
    int InitDialogData() override;
    // Fills all 103 cells with the property of the checked radio and remembers it.
    void FillPropertyCells();

private:
    // The property radio of that id; null for any other id.
    CUserButton* Radio(int id);
    // Each element button tells screen readers what its cell shows ("Density (g/cm³): 7.874000").
    void DescribeElementButtons();
};

// Opens the tool modally over the parent; answers the modal result, or -1 after "Cannot create
// dialog box" when the dialog cannot be created.
int RunPeriodicTableDialog(plat::Window* parent);
