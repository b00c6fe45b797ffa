#include "tools/periodic/periodes.h"

#include "core/elements/elements.h"
#include "platform/access/keyboard.h"
#include "settings/settings.h"
#include "tools/periodic/egenskap.h"
#include "tools/periodic/element_property.h"
#include "tools/periodic/periodes_ids.h"
#include "tools/periodic/persysgr.h"
#include "tools/periodic/shared.h"

namespace {

namespace Id = PeriodesystemetId;

// The radios in member order and the property each shows in the cells (its caption too).
struct PropertyRadio {
    int id;
    ElementProperty property;
};
const PropertyRadio PropertyRadios[22] = {{Id::AtomicNumberRadio, ElementProperty::AtomicNumber},
                                          {Id::NameRadio, ElementProperty::Name},
                                          {Id::AtomicMassRadio, ElementProperty::AtomicMass},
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
                                          {Id::AcidBaseRadio, ElementProperty::AcidBase},
                                          {Id::StableIsotopesRadio, ElementProperty::StableIsotopeCount},
                                          {Id::ElectronConfigurationRadio, ElementProperty::ElectronConfiguration},
                                          {Id::OxidationStatesRadio, ElementProperty::OxidationStates},
                                          {Id::PhaseRadio, ElementProperty::Phase},
                                          {Id::CrystalStructureRadio, ElementProperty::CrystalStructure}};
// The cells show quantities with six decimals.
constexpr int CellDecimals = 6;

// The radio of that id; null for any other id.
const PropertyRadio* FindPropertyRadio(int id) {
    for (const PropertyRadio& r : PropertyRadios)
        if (r.id == id) return &r;
    return nullptr;
}

const ControlText EnglishControlTexts[] = {
    {Id::GroupLabel, "Group"}, {Id::LanthanidesLabel, "Lanthanides ->"},
    {Id::ActinidesLabel, "Actinides    ->"}, {Id::Graphics, "Graphics"}, {plat::IdCancel, "Close"}};

// The superscripts each fill puts back.
const ControlText Superscripts[10] = {{Id::CovalentRadiusExponent, "-10"},
                                      {Id::AtomicRadiusExponent, "-10"},
                                      {Id::BoilingPointDegree, "o"},
                                      {Id::MeltingPointDegree, "o"},
                                      {Id::PhaseDegree, "o"},
                                      {Id::SpecificHeatGramExponent, "-1"},
                                      {Id::ThermalConductivityCentimetreExponent, "-1"},
                                      {Id::ElectricalConductivityOhmExponent, "-1"},
                                      {Id::ElectricalConductivityExponent, "6"},
                                      {Id::AtomicVolumeCube, "3"}};

// Where each superscript stands in its radio's caption: after the unit it raises, a degree mark
// before its "C". The captions leave blanks there, narrower in some texts than others.
const TextAnchor SuperscriptPlaces[] = {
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
    {Id::ThermalConductivityKelvinExponent, Id::ThermalConductivityRadio, "K", false},
    {Id::PhaseDegree, Id::PhaseRadio, "C", true}};

} // namespace

Cwm_PeriodesystemetBaseDlg::Cwm_PeriodesystemetBaseDlg(const char* name, plat::Window* parent)
    : GeneratedDlg(name, parent) {
    for (int z = 1; z <= ElementCount; ++z)
        on(Id::ElementButton(z), plat::Notify::Clicked, [this, z] { OnElementButton(z); });
    on(Id::Graphics, plat::Notify::Clicked, [this] { OnGraphics(); });
}

std::vector<ControlRow> Cwm_PeriodesystemetBaseDlg::ControlTable() {
    std::vector<ControlRow> rows;
    const Look cell = WhiteInputField().withFont(LabelFont());
    for (int i = 0; i < ElementCount; ++i) rows.push_back(Bind(m_Cells[i], Id::FirstCell + i, cell));
    for (int i = 0; i < 22; ++i) rows.push_back(Bind(m_Radios[i], PropertyRadios[i].id, GreyField()));
    rows.push_back(Style(Id::Headings, Label()));
    rows.push_back(Style({Id::LanthanidesLabel, Id::ActinidesLabel}, GreyField()));
    rows.push_back(Style(Id::Superscripts, Superscript()));
    return rows;
}

void Cwm_PeriodesystemetBaseDlg::OnElementButton(int z) {
    SelectedElementZ = z;
    ShowElementPropertiesDialog(this);
}

void Cwm_PeriodesystemetBaseDlg::OnGraphics() { RunPeriodicGraphicsDialog(this); }

Cwm_PeriodesystemetDlg::Cwm_PeriodesystemetDlg(const char* name, plat::Window* parent)
    : Cwm_PeriodesystemetBaseDlg(name, parent) {
    for (const PropertyRadio& r : PropertyRadios) on(r.id, plat::Notify::Clicked, [this] { FillPropertyCells(); });
}

int Cwm_PeriodesystemetDlg::InitDialogData() {
    if (EnglishTexts()) SetDialogTexts(*this, "VORNAT - PERIODIC TABLE", EnglishControlTexts);
    for (const PropertyRadio& r : PropertyRadios) setItemText(r.id, ElementPropertyCaption(r.property, EnglishTexts()));
    PlaceAgainstText(*this, SuperscriptPlaces);
    if (!FindPropertyRadio(PeriodicTableProperty)) PeriodicTableProperty = Id::AtomicNumberRadio;
    if (CUserButton* radio = Radio(PeriodicTableProperty)) radio->setCheck(1);
    for (int z = 1; z <= ElementCount; ++z) setItemText(Id::ElementButton(z), ElementTable[z - 1].symbol);
    FillPropertyCells();
    // For screen readers: each radio's caption whole (its exponents are labels of their own), each
    // cell by its element's name, each button by the element's name too.
    for (const PropertyRadio& r : PropertyRadios)
        item(r.id)->setAccessibleName(ElementPropertyWholeCaption(r.property, EnglishTexts()));
    std::vector<int> elements;
    for (int z = 1; z <= ElementCount; ++z) {
        const std::string name = ElementPropertyText(ElementProperty::Name, z, 0, EnglishTexts());
        m_Cells[z - 1].setAccessibleName(name);
        item(Id::ElementButton(z))->setAccessibleName(name + " (" + ElementTable[z - 1].symbol + ")");
        elements.push_back(Id::ElementButton(z));
    }
    // The elements are one Tab stop: the arrows move by the table's places, a symbol typed goes
    // to its element.
    plat::keyboardGrid(*this, elements);
    return 1;
}

void Cwm_PeriodesystemetDlg::DescribeElementButtons() {
    const PropertyRadio* shown = FindPropertyRadio(PeriodicTableProperty);
    if (!shown) return;
    const std::string caption = ElementPropertyWholeCaption(shown->property, EnglishTexts());
    for (int z = 1; z <= ElementCount; ++z)
        item(Id::ElementButton(z))->setAccessibleDescription(caption + ": " + m_Cells[z - 1].text());
}

CUserButton* Cwm_PeriodesystemetDlg::Radio(int id) {
    for (CUserButton& radio : m_Radios)
        if (radio.id() == id) return &radio;
    return nullptr;
}

void Cwm_PeriodesystemetDlg::FillPropertyCells() {
    int property = Id::AtomicNumberRadio;
    for (int id : Id::PropertyRadioSearchOrder) {
        CUserButton* radio = Radio(id);
        if (id != Id::AtomicNumberRadio && radio && (radio->getState() & plat::ButtonChecked)) {
            property = id;
            break;
        }
    }
    PeriodicTableProperty = property;
    SetDialogTexts(*this, nullptr, Superscripts);
    const ElementProperty shown = FindPropertyRadio(property)->property;
    for (int z = 1; z <= ElementCount; ++z)
        m_Cells[z - 1].setText(ElementPropertyText(shown, z, CellDecimals, EnglishTexts()));
    DescribeElementButtons();
}

int RunPeriodicTableDialog(plat::Window* parent) {
    return RunModalDialog<Cwm_PeriodesystemetDlg>("PERIODESYSTEMET", parent);
}
