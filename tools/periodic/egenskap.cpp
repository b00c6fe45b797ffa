#include "tools/periodic/egenskap.h"

#include "core/elements/elements.h"
#include "platform/resources/resources.h"
#include "platform/services/services.h"
#include "platform/windows/controls.h"
#include "platform/windows/units.h"
#include "settings/settings.h"
#include "tools/periodic/egenskap_ids.h"
#include "tools/periodic/element_lists.h"
#include "tools/periodic/element_properties.h"
#include "tools/periodic/element_property.h"
#include "tools/periodic/shared.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

Cwm_EgenskaperDlg* ElementPropertiesWindow = nullptr;

namespace {

namespace Id = EgenskaperId;

const ControlText EnglishButtonTexts[] = {
    {Id::StableIsotopes, "Stable isotopes"}, {Id::History, "History"},
    {Id::Susceptibility, "Susceptibility"}, {Id::UnstableIsotopes, "Unstable isotopes"},
    {Id::Decay, "Decay"}, {Id::Help, "Help"}, {plat::IdCancel, "Close"}};

Look TableFont() { return GreyField().withFont(FixedPitchTable()); }

// The value fields: each shows one property of the element under its label.
struct PropertyField {
    int id;
    int labelId;
    ElementProperty property;
    const char* norwegianLabel;
    const char* englishLabel;
};
const PropertyField PropertyFields[22] = {
    {Id::NameField, Id::NameLabel, ElementProperty::Name, "Navn:", "Name:"},
    {Id::AtomicMassField, Id::AtomicMassLabel, ElementProperty::AtomicMass,
     "Relativ atommasse:", "Relative atomic mass:"},
    {Id::MeltingPointField, Id::MeltingPointLabel, ElementProperty::MeltingPoint, "Smeltepunkt:", "Melting point"},
    {Id::DensityField, Id::DensityLabel, ElementProperty::Density, "Tetthet:", "Density:"},
    {Id::CovalentRadiusField, Id::CovalentRadiusLabel, ElementProperty::CovalentRadius,
     "Kovalent radius:", "Covalent radius:"},
    {Id::ElectronConfigurationField, Id::ElectronConfigurationLabel, ElementProperty::ElectronConfiguration,
     "Elektronkonfigurasjon:", "Electron configuration:"},
    {Id::AtomicVolumeField, Id::AtomicVolumeLabel, ElementProperty::AtomicVolume, "Atomvolum:", "Atomic volume:"},
    {Id::HeatOfVaporisationField, Id::HeatOfVaporisationLabel, ElementProperty::HeatOfVaporisation,
     "Fordampningsvarme:", "Heat of vaporization:"},
    {Id::ThermalConductivityField, Id::ThermalConductivityLabel, ElementProperty::ThermalConductivity,
     "Termisk ledningsevne:", "Thermal conductivity:"},
    {Id::AcidBaseField, Id::AcidBaseLabel, ElementProperty::AcidBase, "Syre-base-egenskaper:", "Acid-base properties:"},
    {Id::OxidationStatesField, Id::OxidationStatesLabel, ElementProperty::OxidationStates,
     "Oksidasjonstilstander:", "Oxidation states:"},
    {Id::SymbolField, Id::SymbolLabel, ElementProperty::Symbol, "Symbol:", "Symbol:"},
    {Id::AtomicNumberField, Id::AtomicNumberLabel, ElementProperty::AtomicNumber, "Atomnummer:", "Atomic number:"},
    {Id::BoilingPointField, Id::BoilingPointLabel, ElementProperty::BoilingPoint, "Kokepunkt:", "Boiling point:"},
    {Id::ElectronegativityField, Id::ElectronegativityLabel, ElementProperty::Electronegativity,
     "Elektronegativitet:", "Electronegativity:"},
    {Id::AtomicRadiusField, Id::AtomicRadiusLabel, ElementProperty::AtomicRadius, "Atomradius:", "Atomic radius:"},
    {Id::IonisationPotentialField, Id::IonisationPotentialLabel, ElementProperty::IonisationPotential,
     "Første ionisasjonspotensial:", "First ionization potential:"},
    {Id::SpecificHeatField, Id::SpecificHeatLabel, ElementProperty::SpecificHeat,
     "Spesifikk varmekapasitet:", "Specific heat capacity:"},
    {Id::HeatOfFusionField, Id::HeatOfFusionLabel, ElementProperty::HeatOfFusion, "Smeltevarme:", "Heat of fusion:"},
    {Id::ElectricalConductivityField, Id::ElectricalConductivityLabel, ElementProperty::ElectricalConductivity,
     "Elektrisk ledningsevne:", "Electrical conductivity:"},
    {Id::CrystalStructureField, Id::CrystalStructureLabel, ElementProperty::CrystalStructure,
     "Struktur:", "Crystal structure:"},
    {Id::StableIsotopesField, Id::StableIsotopesLabel, ElementProperty::StableIsotopeCount,
     "Antall stabile isotoper:", "Number of stable isotopes:"},
};
// The fields show quantities with four decimals.
constexpr int FieldDecimals = 4;

// One column heading: the heading field and its text.
struct ListHeading {
    int id;
    const char* text;
};

// The headings a list mode sets (the others stay empty); none for a mode outside 0 to 4.
std::vector<ListHeading> ListHeadings(int mode, int languageCode) {
    const bool english = languageCode == LanguageEnglish;
    switch (mode) {
    case ListModeStableIsotopes:
        if (english)
            return {{Id::Heading1Top, "Stable"},       {Id::Heading1Bottom, "isotopes"},
                    {Id::Heading2Top, "Abundance"},    {Id::Heading2Bottom, "     (%)"},
                    {Id::Heading3Top, "   Atomic"},    {Id::Heading3Bottom, "mass(u)"},
                    {Id::Heading4Top, "Spin"},         {Id::Heading4Bottom, "  (I)"},
                    {Id::Heading5Top, "Relative"},     {Id::Heading5Bottom, "receptivity"},
                    {Id::Heading6Top, "Resonance"},    {Id::Heading6Bottom, "freq.(MHz)"},
                    {Id::Heading7Top, "Magnetic"},     {Id::Heading7Bottom, "moment"},
                    {Id::Heading8Top, "Magnetogyric"}, {Id::Heading8Bottom, "ratio (rad/T s)"},
                    {Id::Heading9Top, "Quadrupole"},   {Id::Heading9Bottom, "moment"}};
        return {{Id::Heading1Top, "Stabile"},       {Id::Heading1Bottom, "isotoper"},
                {Id::Heading2Top, "Naturlig"},      {Id::Heading2Bottom, "forekomst(%)"},
                {Id::Heading3Top, "Atommasse"},     {Id::Heading3Bottom, "    (u)"},
                {Id::Heading4Top, "Spinn"},         {Id::Heading4Bottom, "   (I)"},
                {Id::Heading5Top, "Relativ"},       {Id::Heading5Bottom, "reseptivitet"},
                {Id::Heading6Top, "Resonans"},      {Id::Heading6Bottom, "frekv.(MHz)"},
                {Id::Heading7Top, "Magnetisk"},     {Id::Heading7Bottom, "moment"},
                {Id::Heading8Top, "Magnetogyrisk"}, {Id::Heading8Bottom, "forhold(rad/T s)"},
                {Id::Heading9Top, "Kvadrupol"},     {Id::Heading9Bottom, "moment"}};
    case ListModeHistory:
        // The history heading follows the description file's language, so only the two
        // languages that have one get it.
        if (languageCode == LanguageEnglish) return {{Id::Heading1Bottom, "History"}};
        if (languageCode == LanguageNorwegian) return {{Id::Heading1Bottom, "Historikk"}};
        return {};
    case ListModeSusceptibility:
        return {{Id::Heading1Top, english ? "Element" : "Gr.stoff"},
                {Id::Heading2Top, english ? "Temperature" : "Temperatur"},
                {Id::Heading2Bottom, " (Kelvin)"},
                {Id::Heading3Top, english ? "Susceptibility" : "Susceptibilitet"},
                {Id::Heading3Bottom, "(10-4 cgs)"}};
    case ListModeUnstableIsotopes:
        if (english)
            return {{Id::Heading1Top, "Isotopes"},       {Id::Heading2Top, "    Atomic"},
                    {Id::Heading2Bottom, "    mass(u)"}, {Id::Heading3Top, "    Half-life"},
                    {Id::Heading4Top, "Decay"},          {Id::Heading4Bottom, "Modes"},
                    {Id::Heading6Top, "   Decay"},       {Id::Heading6Bottom, "energy(MeV)"},
                    {Id::Heading5Top, "   Particle"},    {Id::Heading5Bottom, "energy(MeV)"},
                    {Id::Heading7Top, "  Particle"},     {Id::Heading7Bottom, "intensities"},
                    {Id::Heading9Top, "      Spin"},     {Id::Heading9Bottom, "      (I)"},
                    {Id::Heading8Top, "  Magnetic"},     {Id::Heading8Bottom, "   moment"}};
        return {{Id::Heading1Top, "Isotoper"},       {Id::Heading2Top, "    Atom-"},
                {Id::Heading2Bottom, "   masse(u)"}, {Id::Heading3Top, "Halveringstid"},
                {Id::Heading4Top, "Ned-"},           {Id::Heading4Bottom, "brytn."},
                {Id::Heading6Top, "Nedbrytn."},      {Id::Heading6Bottom, "energi(MeV)"},
                {Id::Heading5Top, " Partikkel"},     {Id::Heading5Bottom, "energi(MeV)"},
                {Id::Heading7Top, "Partikkel"},      {Id::Heading7Bottom, "intensitet"},
                {Id::Heading9Top, "    Spinn"},      {Id::Heading9Bottom, "     (I)"},
                {Id::Heading8Top, " Magnetisk"},     {Id::Heading8Bottom, "   moment"}};
    default: return {};
    }
}

// The raised parts of the units: exponents and degree marks.
const int RaisedUnitIds[] = {Id::MeltingPointDegree,
                             Id::BoilingPointDegree,
                             Id::AtomicRadiusExponent,
                             Id::CovalentRadiusExponent,
                             Id::DensityCube,
                             Id::AtomicVolumeCube,
                             Id::ThermalConductivityCentimetreExponent,
                             Id::ThermalConductivityKelvinExponent,
                             Id::SpecificHeatGramExponent,
                             Id::SpecificHeatKelvinExponent,
                             Id::ElectricalConductivityExponent,
                             Id::ElectricalConductivityOhmExponent,
                             Id::ElectricalConductivityCentimetreExponent};

// Each unit's parts one after the other from the unit's first label, every part placed after the
// measured text before it; a factor after an exponent a little apart, the metre a blank apart.
const TextAnchor UnitPlaces[] = {
    // left column: degrees, g/cm3, *10-10 m, cm3/mol, W cm-1 K-1
    {Id::MeltingPointCelsius, Id::MeltingPointDegree, nullptr, false},
    {Id::DensityCube, Id::DensityUnit, nullptr, false},
    {Id::CovalentRadiusExponent, Id::CovalentRadiusFactor, nullptr, false},
    {Id::CovalentRadiusMetre, Id::CovalentRadiusExponent, nullptr, false, 3},
    {Id::AtomicVolumeCube, Id::AtomicVolumeCentimetre, nullptr, false},
    {Id::AtomicVolumePerMole, Id::AtomicVolumeCube, nullptr, false},
    {Id::ThermalConductivityCentimetreExponent, Id::ThermalConductivityWattCentimetre, nullptr, false},
    {Id::ThermalConductivityKelvin, Id::ThermalConductivityCentimetreExponent, nullptr, false, 2},
    {Id::ThermalConductivityKelvinExponent, Id::ThermalConductivityKelvin, nullptr, false},
    // right column: degrees, *10-10 m, J g-1 K-1, *106 Ohm-1 cm-1
    {Id::BoilingPointCelsius, Id::BoilingPointDegree, nullptr, false},
    {Id::AtomicRadiusExponent, Id::AtomicRadiusFactor, nullptr, false},
    {Id::AtomicRadiusMetre, Id::AtomicRadiusExponent, nullptr, false, 3},
    {Id::SpecificHeatGramExponent, Id::SpecificHeatJouleGram, nullptr, false},
    {Id::SpecificHeatKelvin, Id::SpecificHeatGramExponent, nullptr, false, 2},
    {Id::SpecificHeatKelvinExponent, Id::SpecificHeatKelvin, nullptr, false},
    {Id::ElectricalConductivityExponent, Id::ElectricalConductivityFactor, nullptr, false},
    {Id::ElectricalConductivityOhm, Id::ElectricalConductivityExponent, nullptr, false, 2},
    {Id::ElectricalConductivityOhmExponent, Id::ElectricalConductivityOhm, nullptr, false},
    {Id::ElectricalConductivityCentimetre, Id::ElectricalConductivityOhmExponent, nullptr, false, 2},
    {Id::ElectricalConductivityCentimetreExponent, Id::ElectricalConductivityCentimetre, nullptr, false}};

// A stable isotope row gives its values under these headings, in this order (its first value
// stands at the list's left edge, the spin after the mass within the mass's column); a
// susceptibility row uses the first two.
const int TabbedHeadings[] = {Id::Heading2Top, Id::Heading3Top, Id::Heading6Top, Id::Heading5Top,
                              Id::Heading7Top, Id::Heading9Top, Id::Heading8Top};
// The mass text before the spin, padded to 11 characters.
constexpr const char* PaddedMass = "100.905580 ";

// The list's tab stops at the left edges of those headings, in dialog units from the list's own;
// the mass's stop as far in as the spin after it needs to begin under the spin's heading.
std::vector<int> ListTabStops(const plat::Window& list) {
    std::vector<int> stops;
    const plat::DialogTemplate* dialog = plat::findDialogTemplate("EGENSKAPER");
    if (!dialog) return stops;
    auto left = [dialog](int id) {
        for (const plat::ControlTemplate& c : dialog->controls)
            if (c.id == id) return c.x;
        return 0;
    };
    for (int id : TabbedHeadings) stops.push_back(left(id) - left(Id::List));
    const int massUnits = (list.textExtent(PaddedMass).cx * 4 + plat::DluPixelsX - 1) / plat::DluPixelsX;
    stops[1] = std::max(stops[1], left(Id::Heading4Top) - massUnits - left(Id::List));
    return stops;
}

// The words of a text with one blank between them.
std::string SimplifiedText(const std::string& text) {
    std::string words;
    for (char c : text) {
        if (c != ' ') words += c;
        else if (!words.empty() && words.back() != ' ') words += ' ';
    }
    if (!words.empty() && words.back() == ' ') words.pop_back();
    return words;
}

std::vector<int> UnraisedLabelIds() {
    std::vector<int> ids;
    for (int id : IdRange(EgenskaperId::FirstLabel, EgenskaperId::LastLabel))
        if (std::find(std::begin(RaisedUnitIds), std::end(RaisedUnitIds), id) == std::end(RaisedUnitIds))
            ids.push_back(id);
    return ids;
}

}  // namespace

Cwm_EgenskaperBaseDlg::~Cwm_EgenskaperBaseDlg() {
    if (ElementPropertiesWindow == this) ElementPropertiesWindow = nullptr;
}

bool Cwm_EgenskaperBaseDlg::Create(const char* templateName, plat::Window* parent) {
    return CSimModelessDlg::Create(templateName, parent);
}

std::vector<ControlRow> Cwm_EgenskaperBaseDlg::ControlTable() {
    std::vector<ControlRow> rows = {
        Style(IdRange(Id::FirstField, Id::LastField), GreyField()),
        Style(Id::ListHeadings, GreyField()),
        Style({Id::FocusField}, GreyField()),
        Style({Id::Spare}, TableFont()),
        Style({Id::AcidBaseLabel}, GreyField()),
        Style(UnraisedLabelIds(), GreyField()),
        Style(RaisedUnitIds, Superscript()),
        Style({Id::LeftBracket, Id::RightBracket}, GreyField()),
    };
    for (int i = 0; i < 5; ++i) rows.push_back(Bind(m_ModeRadios[i], Id::FirstModeRadio + i, GreyField()));
    rows.push_back(Style({Id::ListFrame}, WhiteInputField()));
    rows.push_back(Style({Id::MuSign}, PictureButton("MU_TEGN")));
    rows.push_back(Bind(m_List, Id::List, TableFont()));
    return rows;
}

Cwm_EgenskaperDlg::Cwm_EgenskaperDlg() {
    on(Id::StableIsotopes, plat::Notify::Clicked, [this] { OnStableIsotopes(); });
    on(Id::History, plat::Notify::Clicked, [this] { OnHistory(); });
    on(Id::Susceptibility, plat::Notify::Clicked, [this] { OnSusceptibility(); });
    on(Id::UnstableIsotopes, plat::Notify::Clicked, [this] { OnUnstableIsotopes(); });
    on(Id::Decay, plat::Notify::Clicked, [this] { OnDecay(); });
    on(Id::Help, plat::Notify::Clicked, [this] { OnHelp(); });
}

int Cwm_EgenskaperDlg::InitDialogData() {
    PlaceAgainstText(*this, UnitPlaces);
    m_List.setTabStops(ListTabStops(m_List));
    // The window opens on its first value, the name, so that Tab reads the values from the top
    // (the layer's own choice would be Close, the first stop that is not a value).
    if (plat::Window* first = item(Id::NameField)) {
        first->setFocus();
        return 0;  // the focus is set
    }
    return 1;
}

void Cwm_EgenskaperDlg::ShowElementProperties() {
    m_List.resetContent();

    const int language = LanguageCode;
    if (language == LanguageEnglish) {
        SetDialogTexts(*this, "VORNAT - PERIODIC TABLE - PROPERTIES", EnglishButtonTexts);
        for (const PropertyField& f : PropertyFields) setItemText(f.labelId, f.englishLabel);
    }

    const int mode = ElementListMode;
    if (mode >= ListModeStableIsotopes && mode <= ListModeDecay)
        plat::checkRadioButton(*this, Id::FirstModeRadio, Id::LastModeRadio, Id::FirstModeRadio + mode);
    else
        for (CUserButton& radio : m_ModeRadios) radio.setCheck(0);

    const int z = SelectedElementZ;
    if (z <= 0 || z > ElementCount) return;

    const bool english = language == LanguageEnglish;
    // A value is written only when it changes: a screen reader is told what the window writes in
    // its values, and a new list mode changes none of them.
    for (const PropertyField& f : PropertyFields) {
        const std::string value = ElementPropertyText(f.property, z, FieldDecimals, english);
        if (itemText(f.id, std::string::npos) != value) setItemText(f.id, value);
    }

    for (int id : Id::ListHeadings) setItemText(id, "");
    for (const ListHeading& h : ListHeadings(mode, language)) setItemText(h.id, h.text);
    for (const std::string& row : ListRows(mode, z)) m_List.addString(row);
    NameControls(english);
}

void Cwm_EgenskaperDlg::NameControls(bool english) {
    // Each value says its property with its unit (which the window writes in parts after it); the
    // list is named by the mode chosen, and says its columns as the headings over it name them.
    for (const PropertyField& f : PropertyFields)
        item(f.id)->setAccessibleName(ElementPropertyWholeCaption(f.property, english));
    for (const CUserButton& radio : m_ModeRadios) {
        const std::string caption = radio.text();
        if (radio.getCheck()) m_List.setAccessibleName(caption.substr(0, caption.find_last_not_of(' ') + 1));
    }
    // A column's heading is its two lines as one; its fields are read by it, an empty one is
    // left out (it shows nothing anyway).
    std::vector<std::pair<int, std::string>> columns;  // left edge, heading
    for (int k = 0; k < 18; k += 2) {
        const std::string heading =
            SimplifiedText(itemText(Id::ListHeadings[k], 40) + " " + itemText(Id::ListHeadings[k + 1], 40));
        for (int id : {Id::ListHeadings[k], Id::ListHeadings[k + 1]}) {
            plat::Window* field = item(id);
            field->show(!field->text().empty());
            field->setAccessibleName(heading);
        }
        if (!heading.empty()) columns.emplace_back(item(Id::ListHeadings[k])->rect().left, heading);
    }
    std::stable_sort(columns.begin(), columns.end());
    std::string described;
    for (const auto& column : columns) described += (described.empty() ? "" : "; ") + column.second;
    m_List.setAccessibleDescription(described.empty() ? "" : (english ? "Columns: " : "Kolonner: ") + described);
}

void Cwm_EgenskaperDlg::OnStableIsotopes() {
    ElementListMode = ListModeStableIsotopes;
    ShowElementProperties();
}

void Cwm_EgenskaperDlg::OnHistory() {
    ElementListMode = ListModeHistory;
    ShowElementProperties();
}

void Cwm_EgenskaperDlg::OnSusceptibility() {
    ElementListMode = ListModeSusceptibility;
    ShowElementProperties();
}

void Cwm_EgenskaperDlg::OnUnstableIsotopes() {
    ElementListMode = ListModeUnstableIsotopes;
    ShowElementProperties();
}

void Cwm_EgenskaperDlg::OnDecay() {
    ElementListMode = ListModeDecay;
    ShowElementProperties();
}

void Cwm_EgenskaperDlg::OnHelp() {
    const char* legend = NorwegianTexts() ? ElementListLegendNorwegian : ElementListLegendEnglish;
    plat::messageBox(this, legend, ElementListLegendCaption, plat::MbOk);
}

Cwm_EgenskaperDlg* ShowElementPropertiesDialog(plat::Window* parent) {
    Cwm_EgenskaperDlg* window = ShowModelessDialog(ElementPropertiesWindow, "EGENSKAPER", parent);
    if (window) window->ShowElementProperties();
    return window;
}
