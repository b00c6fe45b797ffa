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
};

// In the order of ElementProperty.
constexpr PropertyCaption Captions[] = {
    {ElementProperty::AtomicNumber, "Atomnummer", "Atomic number"},
    {ElementProperty::Name, "Navn", "Name"},
    {ElementProperty::Symbol, "", ""},
    {ElementProperty::AtomicMass, "Relativ atommasse   u", "Relative atomic mass  u"},
    {ElementProperty::MeltingPoint, "Smeltepunkt    C", "Melting point   C"},
    {ElementProperty::BoilingPoint, "Kokepunkt      C", "Boiling point    C"},
    {ElementProperty::Density, "Tetthet   g/cm", "Density   g/cm"},
    {ElementProperty::CovalentRadius, "Kovalent  radius *10      m", "Covalent radius   *10     m"},
    {ElementProperty::AtomicRadius, "Atomradius        *10      m", "Atomic radius      *10     m"},
    {ElementProperty::AtomicVolume, "Atom (volum)    cm  /mol", "Atomic volume  cm   /mol"},
    {ElementProperty::Electronegativity, "Elektronegativitet  Pauling", "Electronegativity Pauling"},
    {ElementProperty::IonisationPotential, "Første ionisasjonspotensial  V", "First ionization potential V"},
    {ElementProperty::SpecificHeat, "Spesifikk varmekapasitet  Jg    K", "Specific heat capacity       Jg   K"},
    {ElementProperty::HeatOfVaporisation, "Fordampningsvarme kJ/mol", "Heat of vaporization kJ/mol"},
    {ElementProperty::HeatOfFusion, "Smeltevarme kJ/mol", "Heat of fusion kJ/mol"},
    {ElementProperty::ElectricalConductivity, "Elektrisk ledningsevne *10   Ohm   cm",
     "Electrical conductivity  *10   Ohm   cm"},
    {ElementProperty::ThermalConductivity, "Termisk konduktivitet  Wcm    K", "Thermal conductivity    Wcm   K"},
    {ElementProperty::AcidBase, "Syre-base egenskaper", "Acid-base properties"},
    {ElementProperty::CrystalStructure, "Struktur", "Crystal structure"},
    {ElementProperty::ElectronConfiguration, "Elektronkonfigurasjon", "Electron configuration"},
    {ElementProperty::OxidationStates, "Oksidasjonstilstander", "Oxidation states"},
    {ElementProperty::StableIsotopeCount, "Antall stabile isotoper", "Number of stable isotopes"},
    {ElementProperty::Phase, "Fasetilstand  20    C", "Phase           20   C"},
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

std::string PhaseText(float meltingPoint, float boilingPoint, bool english) {
    const double m = meltingPoint, b = boilingPoint;
    if (b > -273.15 && b < 20.0) return english ? "Gas" : "Gass";
    if (m > -273.15 && m <= 20.0) return english ? "Liquid" : "Væske";
    if (m > 20.0) return english ? "Solid" : "Fast";
    return "";
}
