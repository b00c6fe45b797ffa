#include "tools/periodic/element_property.h"

#include "core/elements/elements.h"
#include "core/text/number_text.h"
#include "tools/periodic/element_words.h"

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

std::string ElementPropertyCaption(ElementProperty p, bool english) {
    const auto pick = [english](const char* norwegian, const char* englishText) {
        return std::string(english ? englishText : norwegian);
    };
    switch (p) {
    case ElementProperty::AtomicNumber: return pick("Atomnummer", "Atomic number");
    case ElementProperty::Name: return pick("Navn", "Name");
    case ElementProperty::Symbol: return "";
    case ElementProperty::AtomicMass: return pick("Relativ atommasse u", "Relative atomic mass u");
    case ElementProperty::MeltingPoint: return pick("Smeltepunkt °C", "Melting point °C");
    case ElementProperty::BoilingPoint: return pick("Kokepunkt °C", "Boiling point °C");
    case ElementProperty::Density: return pick("Tetthet g/cm³", "Density g/cm³");
    case ElementProperty::CovalentRadius: return pick("Kovalent radius x10^-10 m", "Covalent radius x10^-10 m");
    case ElementProperty::AtomicRadius: return pick("Atomradius x10^-10 m", "Atomic radius x10^-10 m");
    case ElementProperty::AtomicVolume: return pick("Atom (volum) cm³/mol", "Atomic volume cm³/mol");
    case ElementProperty::Electronegativity: return pick("Elektronegativitet Pauling", "Electronegativity Pauling");
    case ElementProperty::IonisationPotential:
        return pick("Første ionisasjonspotensial V", "First ionization potential V");
    case ElementProperty::SpecificHeat:
        return pick("Spesifikk varmekapasitet J/(g K)", "Specific heat capacity J/(g K)");
    case ElementProperty::HeatOfVaporisation: return pick("Fordampningsvarme kJ/mol", "Heat of vaporization kJ/mol");
    case ElementProperty::HeatOfFusion: return pick("Smeltevarme kJ/mol", "Heat of fusion kJ/mol");
    case ElementProperty::ElectricalConductivity:
        return pick("Elektrisk ledningsevne x10^6 Ohm^-1 cm^-1", "Electrical conductivity x10^6 Ohm^-1 cm^-1");
    case ElementProperty::ThermalConductivity:
        return pick("Termisk konduktivitet W/(cm K)", "Thermal conductivity W/(cm K)");
    case ElementProperty::AcidBase: return pick("Syre-base egenskaper", "Acid-base properties");
    case ElementProperty::CrystalStructure: return pick("Struktur", "Crystal structure");
    case ElementProperty::ElectronConfiguration: return pick("Elektronkonfigurasjon", "Electron configuration");
    case ElementProperty::OxidationStates: return pick("Oksidasjonstilstander", "Oxidation states");
    case ElementProperty::StableIsotopeCount: return pick("Antall stabile isotoper", "Number of stable isotopes");
    case ElementProperty::Phase: return pick("Fasetilstand 20 °C", "Phase 20 °C");
    }
    return "";
}

std::string PhaseText(float meltingPoint, float boilingPoint, bool english) {
    const double m = meltingPoint, b = boilingPoint;
    if (b > -273.15 && b < 20.0) return english ? "Gas" : "Gass";
    if (m > -273.15 && m <= 20.0) return english ? "Liquid" : "Væske";
    if (m > 20.0) return english ? "Solid" : "Fast";
    return "";
}
