#include "tools/periodic/property_cells.h"
#include "core/text/number_text.h"

#include "core/elements/elements.h"
#include "settings/settings.h"
#include "tools/periodic/element_words.h"

#include <cstdio>

const int PropertyRadioSearchOrder[PropertyRadioCount] = {
    696, 605, 606, 607, 608, 609, 610, 611, 612, 613, 614,
    615, 616, 617, 618, 619, 620, 621, 622, 623, 625, 604};

namespace {

// A physical quantity, six decimals rounded from the table's own digits; "" when it is at or
// below its marker bound.
std::string Quantity(float value, double emptyAtOrBelow) {
    if (value <= emptyAtOrBelow) return "";
    return FormatTableValue(value, 6);
}

std::string NameText(int z) {
    char english[16];
    if (EnglishTexts() && GetEnglishElementName(english, z)) return english;
    return ElementTable[z - 1].name;
}

} // namespace

bool IsPeriodicTablePropertyId(int id) {
    for (int candidate : PropertyRadioSearchOrder)
        if (candidate == id) return true;
    return false;
}

std::string PhaseText(float meltingPoint, float boilingPoint) {
    const double m = meltingPoint, b = boilingPoint;
    if (b > -273.15 && b < 20.0) return EnglishTexts() ? "Gas" : "Gass";
    if (m > -273.15 && m <= 20.0) return EnglishTexts() ? "Liquid" : "Væske";
    if (m > 20.0) return EnglishTexts() ? "Solid" : "Fast";
    return "";
}

std::string PropertyCellText(int propertyId, int z) {
    if (z < 1 || z > ElementCount) return "";
    const ElementRecord& e = ElementTable[z - 1];
    switch (propertyId) {
    case 604: return FormatInteger(z);
    case 605: return Quantity(e.atomicMass, 0);
    case 606: return Quantity(e.meltingPoint, -999);
    case 607: return NameText(z);
    case 608: return Quantity(e.boilingPoint, -999);
    case 609: return Quantity(e.density, 0);
    case 610: return Quantity(e.covalentRadius, 0);
    case 611: return Quantity(e.atomicRadius, 0);
    case 696: return Quantity(e.atomicVolume, 0);
    case 612: return Quantity(e.electronegativity, -1);
    case 613: return Quantity(e.ionisationPotential, 0);
    case 614: return Quantity(e.specificHeat, 0);
    case 615: return Quantity(e.heatOfVaporisation, 0);
    case 616: return Quantity(e.heatOfFusion, 0);
    case 617: return Quantity(e.electricalConductivity, 0);
    case 618: return Quantity(e.thermalConductivity, 0);
    case 619: return AcidBaseText(e.acidBaseCode, EnglishTexts());
    case 620: return CrystalStructureText(e.crystalCode, EnglishTexts());
    case 621: return ElectronConfigTable[z - 1].configuration;
    case 622: return OxidationStatesText(e.oxidationStates);
    case 623: return FormatInteger(StableIsotopeTable[z - 1].count);
    case 625: return PhaseText(e.meltingPoint, e.boilingPoint);
    default: return "";
    }
}
