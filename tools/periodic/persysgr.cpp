#include "tools/periodic/persysgr.h"
#include "core/text/number_text.h"

#include "core/elements/elements.h"
#include "settings/settings.h"
#include "tools/periodic/persysgr_ids.h"
#include "tools/periodic/property_graph.h"

#include <cstdio>

namespace {

namespace Id = PersysgrafId;

const ControlText EnglishControlTexts[] = {
    {101, "Relative atomic mass  u"}, {102, "Melting point   C"}, {103, "Boiling point    C"},
    {104, "Density   g/cm"}, {105, "Covalent radius   *10    m"}, {106, "Atomic radius      *10     m"},
    {107, "Atomic volume  cm   /mol"}, {108, "First ionization potential V"},
    {109, "Specific heat capacity       Jg   K"}, {110, "Electrical conductivity  *10   Ohm   cm"},
    {111, "Thermal conductivity    Wcm   K"}, {112, "Electronegativity Pauling"},
    {113, "Heat of fusion kJ/mol"}, {114, "Heat of vaporization kJ/mol"}, {115, "Number of stable isotopes"},
    {Id::MainGroups, "Group IA - VIIIA"}, {plat::IdCancel, "Close"}};

// The superscripts over the radio captions.
const ControlText Superscripts[13] = {
    {117, "o"}, {118, "o"}, {119, "3"}, {120, "-10"}, {121, "-10"}, {122, "3"}, {123, "-1"}, {124, "-1"},
    {125, "6"}, {126, "-1"}, {127, "-1"}, {128, "-1"}, {129, "-1"}};

// Where each superscript stands in its radio's caption: after the unit it raises, a degree mark
// before its "C". The captions leave blanks there, narrower in some texts than others.
const TextAnchor SuperscriptPlaces[13] = {
    {117, 102, "C", true},     {118, 103, "C", true},     {119, 104, "cm", false},  {120, 105, "*10", false},
    {121, 106, "*10", false},  {122, 107, "cm", false},   {123, 109, "Jg", false},  {124, 109, "K", false},
    {125, 110, "*10", false},  {126, 110, "Ohm", false},  {127, 110, "cm", false},  {129, 111, "Wcm", false},
    {128, 111, "K", false}};

// The graph area below the band that a new property or view repaints.
const plat::Rect kGraphArea{0, 130, 635, 426};

// The element symbols of the graph: "Times New Roman", cell height 12.
plat::FontSpec SymbolFont() {
    plat::FontSpec spec;
    spec.height = 12;
    spec.weight = 400;
    spec.face = "Times New Roman";
    return spec;
}

} // namespace

std::vector<ControlRow> Cwm_PERSYSGRAFBaseDlg::ControlTable() {
    std::vector<ControlRow> rows;
    for (int i = 0; i < 16; ++i) rows.push_back(Bind(m_Radios[i], Id::FirstRadio + i, GreyField()));
    rows.push_back(Style(IdRange(Id::FirstSuperscript, Id::LastSuperscript), Superscript()));
    rows.push_back(Style({Id::Band}, GreyField()));
    rows.push_back(Bind(m_MainGroups, Id::MainGroups, GreyField()));
    return rows;
}

Cwm_PERSYSGRAFDlg::Cwm_PERSYSGRAFDlg(const char* name, plat::Window* parent)
    : Cwm_PERSYSGRAFBaseDlg(name, parent), m_Graph(*this, kGraphArea) {
    for (int id = GraphPropertyFirst; id <= GraphPropertyLast; ++id) on(id, plat::Notify::Clicked, [this] { RefreshPlot(); });
    on(Id::MainGroups, plat::Notify::Clicked, [this] { OnMainGroupsOnly(); });
}

int Cwm_PERSYSGRAFDlg::InitDialogData() {
    // The graph is drawn on white below the grey band.
    m_hBackBrush = plat::stockBrush(plat::StockWhiteBrush);
    m_bOwnBackBrush = 0;
    if (EnglishTexts()) SetDialogTexts(*this, "VORNAT - PERIODIC TABLE - GRAPHICS", EnglishControlTexts);
    PlaceAgainstText(*this, SuperscriptPlaces);
    if (PeriodicGraphProperty < GraphPropertyFirst || PeriodicGraphProperty > GraphPropertyLast)
        PeriodicGraphProperty = GraphPropertyFirst;
    Radio(PeriodicGraphProperty).setCheck(1);
    if (PeriodicGraphMainGroupsOnly == 1) m_MainGroups.setCheck(1);
    m_Graph.Update([this](Graph& graph) { LayoutGraph(graph); });
    return 1;
}

void Cwm_PERSYSGRAFDlg::RefreshPlot() {
    m_Graph.Update([this](Graph& graph) { LayoutGraph(graph); });
    SetDialogTexts(*this, nullptr, Superscripts);
}

void Cwm_PERSYSGRAFDlg::OnMainGroupsOnly() {
    PeriodicGraphMainGroupsOnly = PeriodicGraphMainGroupsOnly == 1 ? 0 : 1;
    RefreshPlot();
}

void Cwm_PERSYSGRAFDlg::OnPaint(plat::DrawContext& dc) {
    DrawGraph(dc);
    Cwm_PERSYSGRAFBaseDlg::OnPaint(dc);
}

void Cwm_PERSYSGRAFDlg::LayoutGraph(Graph& graph) {
    int property = PeriodicGraphProperty;
    for (int id = GraphPropertyFirst; id <= GraphPropertyLast; ++id)
        if (Radio(id).getState() & plat::ButtonChecked) property = id;
    PeriodicGraphProperty = property;
    graph.mainGroups = PeriodicGraphMainGroupsOnly == 1;
    graph.layout = LayoutPropertyGraph(property, graph.mainGroups);
}

void Cwm_PERSYSGRAFDlg::DrawGraph(plat::DrawContext& dc) {
    const GraphLayout& g = m_Graph->layout;
    const bool mainGroups = m_Graph->mainGroups;
    const int top = 399 - g.A;

    const plat::Owned<plat::Font> symbolFont(plat::createFont(SymbolFont()));
    plat::DrawStateGuard state(dc);
    dc.moveTo(16, 399);
    dc.lineTo(610, 399);
    dc.moveTo(16, 399);
    dc.lineTo(16, top);

    dc.setTextColor(plat::rgb(0, 0, 0));
    dc.textOut(4, 391, "0");
    if (g.hasScale) {
        dc.textOut(4, 379 - g.A, FormatG(g.max));
        dc.moveTo(16, top);
        dc.lineTo(20, top);
    }
    if (mainGroups) {
        dc.setTextColor(plat::rgb(255, 0, 0));
        for (const GroupHeading& h : MainGroupHeadings) dc.textOut(h.x, 379 - g.A, h.text);
        dc.setTextColor(plat::rgb(0, 0, 0));
        for (int x : MainGroupSeparators) {
            dc.moveTo(x, 399);
            dc.lineTo(x, 379 - g.A);
        }
    } else {
        dc.textOut(610, 391, ">");
        dc.textOut(450, 407, NorwegianTexts() ? "Økende atomnummer" : "Increasing atomic number");
    }

    dc.select(symbolFont.get());
    dc.setBackMode(plat::Transparent);
    dc.setTextColor(plat::rgb(0, 0, 255));
    for (const GraphSymbol& s : g.symbols) dc.textOut(s.x, s.y, ElementTable[s.z - 1].symbol);
}

CUserButton& Cwm_PERSYSGRAFDlg::Radio(int propertyId) { return m_Radios[propertyId - Id::FirstRadio]; }

int RunPeriodicGraphicsDialog(plat::Window* parent) {
    return RunModalDialog<Cwm_PERSYSGRAFDlg>("PERSYSGRAF", parent);
}
