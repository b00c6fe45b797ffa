#include "tools/periodic/element_property.h"

#include "core/elements/elements.h"
#include "core/text/number_text.h"
#include "tools/periodic/element_words.h"

#include <cstddef>
#include <iterator>

namespace {

// The table's float of a physical quantity; null for the other properties.
const float* QuantityField(const ElementRecord& e, ElementProperty p) {
    switch (p) {
    case ElementProperty::AtomicMass: return &e.atomicMass;
    case ElementProperty::MeltingPoint: return &e.meltingPoint;
    case ElementProperty::BoilingPoint: return &e.boilingPoint;
    case ElementProperty::Density: return &e.density;
    case ElementProperty::CovalentRadius: return &e.covalentRadius;
    case ElementProperty::AtomicRadius: return &e.atomicRadius;
    case ElementProperty::AtomicVolume: return &e.atomicVolume;
    case ElementProperty::Electronegativity: return &e.electronegativity;
    case ElementProperty::IonisationPotential: return &e.ionisationPotential;
    case ElementProperty::SpecificHeat: return &e.specificHeat;
    case ElementProperty::HeatOfVaporisation: return &e.heatOfVaporisation;
    case ElementProperty::HeatOfFusion: return &e.heatOfFusion;
    case ElementProperty::ElectricalConductivity: return &e.electricalConductivity;
    case ElementProperty::ThermalConductivity: return &e.thermalConductivity;
    default: return nullptr;
    }
}

bool IsTemperature(ElementProperty p) {
    return p == ElementProperty::MeltingPoint || p == ElementProperty::BoilingPoint;
}

bool InRange(int z) { return z >= 1 && z <= ElementCount; }

struct PropertyCaption {
    ElementProperty property;
    const char* norwegian;
    const char* english;
    const char* norwegianWhole;
    const char* englishWhole;
};

// In the order of ElementProperty: the caption as the radios show it, with blanks where the windows
// place the degree marks and exponents (none for the symbol, which has no radio), and whole, as
// a screen reader says it.
constexpr PropertyCaption Captions[] = {
    {ElementProperty::AtomicNumber, "Atomnummer", "Atomic number", "Atomnummer", "Atomic number"},
    {ElementProperty::Name, "Navn", "Name", "Navn", "Name"},
    {ElementProperty::Symbol, "", "", "Symbol", "Symbol"},
    {ElementProperty::AtomicMass, "Relativ atommasse   u", "Relative atomic mass  u", "Relativ atommasse u",
     "Relative atomic mass u"},
    {ElementProperty::MeltingPoint, "Smeltepunkt    C", "Melting point   C", "Smeltepunkt °C", "Melting point °C"},
    {ElementProperty::BoilingPoint, "Kokepunkt      C", "Boiling point    C", "Kokepunkt °C", "Boiling point °C"},
    {ElementProperty::Density, "Tetthet   g/cm", "Density   g/cm", "Tetthet g/cm³", "Density g/cm³"},
    {ElementProperty::CovalentRadius, "Kovalent  radius *10      m", "Covalent radius   *10     m",
     "Kovalent radius x10^-10 m", "Covalent radius x10^-10 m"},
    {ElementProperty::AtomicRadius, "Atomradius        *10      m", "Atomic radius      *10     m",
     "Atomradius x10^-10 m", "Atomic radius x10^-10 m"},
    {ElementProperty::AtomicVolume, "Atomvolum    cm  /mol", "Atomic volume  cm   /mol", "Atomvolum cm³/mol",
     "Atomic volume cm³/mol"},
    {ElementProperty::Electronegativity, "Elektronegativitet  Pauling", "Electronegativity Pauling",
     "Elektronegativitet Pauling", "Electronegativity Pauling"},
    {ElementProperty::IonisationPotential, "Første ionisasjonspotensial  V", "First ionization potential V",
     "Første ionisasjonspotensial V", "First ionization potential V"},
    {ElementProperty::SpecificHeat, "Spesifikk varmekapasitet  Jg    K", "Specific heat capacity       Jg   K",
     "Spesifikk varmekapasitet J/(g K)", "Specific heat capacity J/(g K)"},
    {ElementProperty::HeatOfVaporisation, "Fordampningsvarme kJ/mol", "Heat of vaporization kJ/mol",
     "Fordampningsvarme kJ/mol", "Heat of vaporization kJ/mol"},
    {ElementProperty::HeatOfFusion, "Smeltevarme kJ/mol", "Heat of fusion kJ/mol", "Smeltevarme kJ/mol",
     "Heat of fusion kJ/mol"},
    {ElementProperty::ElectricalConductivity, "Elektrisk ledningsevne *10   Ohm   cm",
     "Electrical conductivity  *10   Ohm   cm", "Elektrisk ledningsevne x10^6 Ohm^-1 cm^-1",
     "Electrical conductivity x10^6 Ohm^-1 cm^-1"},
    {ElementProperty::ThermalConductivity, "Termisk ledningsevne  Wcm    K", "Thermal conductivity    Wcm   K",
     "Termisk ledningsevne W/(cm K)", "Thermal conductivity W/(cm K)"},
    {ElementProperty::AcidBase, "Syre-base-egenskaper", "Acid-base properties", "Syre-base-egenskaper",
     "Acid-base properties"},
    {ElementProperty::CrystalStructure, "Struktur", "Crystal structure", "Struktur", "Crystal structure"},
    {ElementProperty::ElectronConfiguration, "Elektronkonfigurasjon", "Electron configuration", "Elektronkonfigurasjon",
     "Electron configuration"},
    {ElementProperty::OxidationStates, "Oksidasjonstilstander", "Oxidation states", "Oksidasjonstilstander",
     "Oxidation states"},
    {ElementProperty::StableIsotopeCount, "Antall stabile isotoper", "Number of stable isotopes",
     "Antall stabile isotoper", "Number of stable isotopes"},
    {ElementProperty::Phase, "Fasetilstand  20    C", "Phase           20   C", "Fasetilstand 20 °C", "Phase 20 °C"},
};

constexpr bool CaptionsInPropertyOrder() {
    for (std::size_t i = 0; i < std::size(Captions); ++i)
        if (Captions[i].property != static_cast<ElementProperty>(i)) return false;
    return std::size(Captions) == static_cast<std::size_t>(ElementProperty::Phase) + 1;
}
static_assert(CaptionsInPropertyOrder(), "ElementPropertyCaption finds a caption by its property");

}  // namespace

std::optional<float> ElementPropertyValue(ElementProperty p, int z) {
    if (!InRange(z)) return std::nullopt;
    if (p == ElementProperty::AtomicNumber) return float(z);
    if (p == ElementProperty::StableIsotopeCount) return float(StableIsotopeTable[z - 1].count);
    const float* field = QuantityField(ElementTable[z - 1], p);
    if (!field) return std::nullopt;
    const float missing = IsTemperature(p) ? MissingTemperature : MissingValue;
    if (*field <= missing) return std::nullopt;
    return *field;
}

std::string ElementPropertyText(ElementProperty p, int z, int decimals, bool english) {
    if (!InRange(z)) return std::string();
    const ElementRecord& e = ElementTable[z - 1];
    switch (p) {
    case ElementProperty::AtomicNumber: return FormatInteger(z);
    case ElementProperty::StableIsotopeCount: return FormatInteger(StableIsotopeTable[z - 1].count);
    case ElementProperty::Name: {
        char name[16];
        if (english && GetEnglishElementName(name, z)) return name;
        return e.name;
    }
    case ElementProperty::Symbol: return e.symbol;
    case ElementProperty::AcidBase: return AcidBaseText(e.acidBaseCode, english);
    case ElementProperty::CrystalStructure: return CrystalStructureText(e.crystalCode, english);
    case ElementProperty::ElectronConfiguration: return ElectronConfigTable[z - 1].configuration;
    case ElementProperty::OxidationStates: return OxidationStatesText(e.oxidationStates);
    case ElementProperty::Phase: return PhaseText(e.meltingPoint, e.boilingPoint, english);
    default: break;
    }
    const std::optional<float> value = ElementPropertyValue(p, z);
    return value ? FormatTableValue(*value, decimals) : std::string();
}

const char* ElementPropertyCaption(ElementProperty p, bool english) {
    const PropertyCaption& c = Captions[static_cast<std::size_t>(p)];
    return english ? c.english : c.norwegian;
}

const char* ElementPropertyWholeCaption(ElementProperty p, bool english) {
    const PropertyCaption& c = Captions[static_cast<std::size_t>(p)];
    return english ? c.englishWhole : c.norwegianWhole;
}

std::string PhaseText(float meltingPoint, float boilingPoint, bool english) {
    const double m = meltingPoint, b = boilingPoint;
    if (b > -273.15 && b < 20.0) return english ? "Gas" : "Gass";
    if (m > -273.15 && m <= 20.0) return english ? "Liquid" : "Væske";
    if (m > 20.0) return english ? "Solid" : "Fast";
    return "";
}
