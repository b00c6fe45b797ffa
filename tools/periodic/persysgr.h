// The property graphs: one of fifteen element properties drawn against atomic number, for all
// elements or for the main groups only.
#pragma once
#include "framework/generated.h"
#include "framework/picture.h"
#include "tools/periodic/property_graph.h"

namespace plat {
class Window;
}

class Cwm_PERSYSGRAFBaseDlg : public GeneratedDlg<CSimModalDlg> {
public:
    using GeneratedDlg::GeneratedDlg;

protected:
    CUserButton m_Radios[16];
    CUserButton m_MainGroups;
    std::vector<ControlRow> ControlTable() override;
};

class Cwm_PERSYSGRAFDlg : public Cwm_PERSYSGRAFBaseDlg {
public:
    Cwm_PERSYSGRAFDlg(const char* name, plat::Window* parent);
    // English texts, the remembered property and view; answers 1.
    int InitDialogData() override;
    // Lays the graph out anew for the checked property and the view, and puts the superscripts
    // back.
    void RefreshPlot();
    // Switches between all elements and the main groups.
    void OnMainGroupsOnly();
    // The graph, then the framework's paint.
    void OnPaint(plat::DrawContext& dc) override;

private:
    // What the graph shows: the layout of a property in a view.
    struct Graph {
        GraphLayout layout;
        bool mainGroups = false;
    };
    // The checked property (a radio that only holds the focus, a press released beside it, is
    // not checked) and the view, laid out; the property is remembered.
    void LayoutGraph(Graph& graph);
    // The axes, the scale and the symbols of the graph.
    void DrawGraph(plat::DrawContext& dc);
    // The property radio of that id (FirstPropertyRadio to LastPropertyRadio of persysgr_ids.h).
    CUserButton& Radio(int propertyId);

    PictureModel<Graph> m_Graph;
};

// Opens the property graphs modally over the parent; answers the modal result (-1 after
// "Cannot create dialog box" when the dialog cannot be created).
int RunPeriodicGraphicsDialog(plat::Window* parent);
