// One fact of an element as the periodic windows show it: its number, when it has one, and its
// text. Read from the element tables (core/elements); no window involved.
#pragma once
#include <optional>
#include <string>

enum class ElementProperty {
    AtomicNumber,
    Name,
    Symbol,
    AtomicMass,
    MeltingPoint,
    BoilingPoint,
    Density,
    CovalentRadius,
    AtomicRadius,
    AtomicVolume,
    Electronegativity,
    IonisationPotential,
    SpecificHeat,
    HeatOfVaporisation,
    HeatOfFusion,
    ElectricalConductivity,
    ThermalConductivity,
    AcidBase,
    CrystalStructure,
    ElectronConfiguration,
    OxidationStates,
    StableIsotopeCount,
    Phase,
};

// The number of property p of element z (1-103), in the unit of the element tables: a
// physical quantity, the atomic number or the count of stable isotopes. None for a property
// that is not a number, for a value the table marks missing (at or below -999 for melting and
// boiling points, -1 for the other quantities) or for z out of range.
std::optional<float> ElementPropertyValue(ElementProperty p, int z);

// The text of property p of element z: a quantity with `decimals` decimals rounded from the
// table's own digits, a count as an integer, the words and name in English or Norwegian. ""
// for a missing value, for words that do not apply and for z out of range.
std::string ElementPropertyText(ElementProperty p, int z, int decimals, bool english);

// The caption of property p as the windows' property radios show it, with its unit, in English
// or Norwegian ("Smeltepunkt    C"): the blanks leave room for the degree marks and exponents
// the windows place over them. "" for the symbol, which has no radio.
const char* ElementPropertyCaption(ElementProperty p, bool english);
// The same caption whole, as a screen reader says it: "Density g/cm³", "Covalent radius
// x10^-10 m", "Symbol".
const char* ElementPropertyWholeCaption(ElementProperty p, bool english);

// The phase at 20 degrees C from melting and boiling point: "Gas", "Liquid", "Solid" (or the
// Norwegian words); "" when neither point says.
std::string PhaseText(float meltingPoint, float boilingPoint, bool english);
