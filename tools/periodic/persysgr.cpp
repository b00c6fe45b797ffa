#include "tools/periodic/persysgr.h"
#include "core/text/number_text.h"

#include "core/elements/elements.h"
#include "settings/settings.h"
#include "tools/periodic/persysgr_ids.h"
#include "tools/periodic/property_graph.h"

#include <cstdio>

namespace {

namespace Id = PersysgrafId;

// The radios in id order (their member order) and the property each plots (its caption too).
struct PropertyRadio {
    int id;
    ElementProperty property;
};
const PropertyRadio PropertyRadios[15] = {{Id::AtomicMassRadio, ElementProperty::AtomicMass},
                                          {Id::MeltingPointRadio, ElementProperty::MeltingPoint},
                                          {Id::BoilingPointRadio, ElementProperty::BoilingPoint},
                                          {Id::DensityRadio, ElementProperty::Density},
                                          {Id::CovalentRadiusRadio, ElementProperty::CovalentRadius},
                                          {Id::AtomicRadiusRadio, ElementProperty::AtomicRadius},
                                          {Id::AtomicVolumeRadio, ElementProperty::AtomicVolume},
                                          {Id::IonisationPotentialRadio, ElementProperty::IonisationPotential},
                                          {Id::SpecificHeatRadio, ElementProperty::SpecificHeat},
                                          {Id::ElectricalConductivityRadio, ElementProperty::ElectricalConductivity},
                                          {Id::ThermalConductivityRadio, ElementProperty::ThermalConductivity},
                                          {Id::ElectronegativityRadio, ElementProperty::Electronegativity},
                                          {Id::HeatOfFusionRadio, ElementProperty::HeatOfFusion},
                                          {Id::HeatOfVaporisationRadio, ElementProperty::HeatOfVaporisation},
                                          {Id::StableIsotopesRadio, ElementProperty::StableIsotopeCount}};

const ControlText EnglishControlTexts[] = {{Id::MainGroups, "Group IA - VIIIA"}, {plat::IdCancel, "Close"}};

// The superscripts over the radio captions.
const ControlText Superscripts[13] = {{Id::MeltingPointDegree, "o"},
                                      {Id::BoilingPointDegree, "o"},
                                      {Id::DensityCube, "3"},
                                      {Id::CovalentRadiusExponent, "-10"},
                                      {Id::AtomicRadiusExponent, "-10"},
                                      {Id::AtomicVolumeCube, "3"},
                                      {Id::SpecificHeatGramExponent, "-1"},
                                      {Id::SpecificHeatKelvinExponent, "-1"},
                                      {Id::ElectricalConductivityExponent, "6"},
                                      {Id::ElectricalConductivityOhmExponent, "-1"},
                                      {Id::ElectricalConductivityCentimetreExponent, "-1"},
                                      {Id::ThermalConductivityKelvinExponent, "-1"},
                                      {Id::ThermalConductivityCentimetreExponent, "-1"}};

// Where each superscript stands in its radio's caption: after the unit it raises, a degree mark
// before its "C". The captions leave blanks there, narrower in some texts than others.
const TextAnchor SuperscriptPlaces[13] = {
    {Id::MeltingPointDegree, Id::MeltingPointRadio, "C", true},
    {Id::BoilingPointDegree, Id::BoilingPointRadio, "C", true},
    {Id::DensityCube, Id::DensityRadio, "cm", false},
    {Id::CovalentRadiusExponent, Id::CovalentRadiusRadio, "*10", false},
    {Id::AtomicRadiusExponent, Id::AtomicRadiusRadio, "*10", false},
    {Id::AtomicVolumeCube, Id::AtomicVolumeRadio, "cm", false},
    {Id::SpecificHeatGramExponent, Id::SpecificHeatRadio, "Jg", false},
    {Id::SpecificHeatKelvinExponent, Id::SpecificHeatRadio, "K", false},
    {Id::ElectricalConductivityExponent, Id::ElectricalConductivityRadio, "*10", false},
    {Id::ElectricalConductivityOhmExponent, Id::ElectricalConductivityRadio, "Ohm", false},
    {Id::ElectricalConductivityCentimetreExponent, Id::ElectricalConductivityRadio, "cm", false},
    {Id::ThermalConductivityCentimetreExponent, Id::ThermalConductivityRadio, "Wcm", false},
    {Id::ThermalConductivityKelvinExponent, Id::ThermalConductivityRadio, "K", false}};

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
    for (const PropertyRadio& r : PropertyRadios) on(r.id, plat::Notify::Clicked, [this] { RefreshPlot(); });
    on(Id::MainGroups, plat::Notify::Clicked, [this] { OnMainGroupsOnly(); });
}

int Cwm_PERSYSGRAFDlg::InitDialogData() {
    // The graph is drawn on white below the grey band.
    m_hBackBrush = plat::stockBrush(plat::StockWhiteBrush);
    m_bOwnBackBrush = 0;
    if (EnglishTexts()) SetDialogTexts(*this, "VORNAT - PERIODIC TABLE - GRAPHICS", EnglishControlTexts);
    for (const PropertyRadio& r : PropertyRadios) {
        setItemText(r.id, ElementPropertyCaption(r.property, EnglishTexts()));
        // For screen readers, the caption whole (its exponents are labels of their own).
        Radio(r.id).setAccessibleName(ElementPropertyWholeCaption(r.property, EnglishTexts()));
    }
    PlaceAgainstText(*this, SuperscriptPlaces);
    if (PeriodicGraphProperty < Id::FirstPropertyRadio || PeriodicGraphProperty > Id::LastPropertyRadio)
        PeriodicGraphProperty = Id::FirstPropertyRadio;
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
    for (const PropertyRadio& r : PropertyRadios)
        if (Radio(r.id).getState() & plat::ButtonChecked) property = r.id;
    PeriodicGraphProperty = property;
    graph.mainGroups = PeriodicGraphMainGroupsOnly == 1;
    graph.layout = GraphLayout();
    if (property >= Id::FirstPropertyRadio && property <= Id::LastPropertyRadio)
        graph.layout =
            LayoutPropertyGraph(PropertyRadios[property - Id::FirstPropertyRadio].property, graph.mainGroups);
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
