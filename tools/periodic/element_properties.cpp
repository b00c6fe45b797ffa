#include "tools/periodic/element_properties.h"
#include "core/text/number_text.h"

#include <cstdio>

#include "core/elements/elements.h"
#include "settings/settings.h"
#include "tools/periodic/element_description.h"
#include "tools/periodic/element_lists.h"

const ElementPropertyField ElementPropertyFields[22] = {
    {100, 503, "Navn:", "Name:"},
    {101, 504, "Relativ atommasse:", "Relative atomic mass:"},
    {102, 505, "Smeltepunkt:", "Melting point"},
    {103, 506, "Tetthet:", "Density:"},
    {104, 507, "Kovalent radius:", "Covalent radius:"},
    {105, 508, "Elektronkonfigurasjon:", "Electron configuration:"},
    {106, 509, "Atom (volum):", "Atomic volume:"},
    {107, 510, "Fordampningsvarme:", "Heat of vaporization:"},
    {108, 511, "Termisk ledningsevne:", "Thermal conductivity:"},
    {109, 500, "Syre-base egenskaper:", "Acid-base properties:"},
    {110, 512, "Oksidasjonstilstander:", "Oxidation states:"},
    {111, 513, "Symbol:", "Symbol:"},
    {112, 514, "Atomnummer", "Atomic number:"},
    {113, 515, "Kokepunkt:", "Boiling point:"},
    {114, 516, "Elektronegativitet:", "Electronegativity:"},
    {115, 517, "Atomradius:", "Atomic radius:"},
    {116, 518, "Første ionisasjonspotensial:", "First ionization potential:"},
    {117, 519, "Spesifikk varmekapasitet:", "Specific heat capacity:"},
    {118, 520, "Smeltevarme:", "Heat of fusion:"},
    {119, 521, "Elektrisk ledningsevne:", "Electrical conductivity:"},
    {120, 522, "Struktur:", "Crystal structure:"},
    {121, 523, "Antall stabile isotoper:", "Number of stable isotopes:"},
};

const int ListHeadingIds[18] = {184, 185, 558, 559, 560, 561, 562, 563, 564,
                                565, 569, 570, 571, 572, 573, 574, 575, 576};

namespace {

// Four decimals rounded from the table's own digits, not from the widened float.
std::string FormatValue(float value) {
    return FormatTableValue(value, 4);
}

// The value, or "" when it is at or below the field's missing limit.
std::string ValueAbove(float value, float limit) {
    return value <= limit ? std::string() : FormatValue(value);
}

}  // namespace

std::string ElementFieldText(int fieldId, int z, int languageCode) {
    if (z < 1 || z > ElementCount) return std::string();
    const ElementRecord& e = ElementTable[z - 1];
    const bool english = languageCode == LanguageEnglish;
    switch (fieldId) {
    case 100: {
        char name[16];
        if (english && GetEnglishElementName(name, z)) return name;
        return e.name;
    }
    case 101: return FormatValue(e.atomicMass);
    case 102: return ValueAbove(e.meltingPoint, MissingTemperature);
    case 103: return ValueAbove(e.density, MissingValue);
    case 104: return ValueAbove(e.covalentRadius, 0.0f);
    case 105: return ElectronConfigTable[z - 1].configuration;
    case 106: return ValueAbove(e.atomicVolume, 0.0f);
    case 107: return ValueAbove(e.heatOfVaporisation, 0.0f);
    case 108: return ValueAbove(e.thermalConductivity, 0.0f);
    case 109: return AcidBaseText(e.acidBaseCode, english);
    case 110: return OxidationStatesText(e.oxidationStates);
    case 111: return e.symbol;
    case 112: return FormatInteger(z);
    case 113: return ValueAbove(e.boilingPoint, MissingTemperature);
    case 114: return ValueAbove(e.electronegativity, MissingValue);
    case 115: return ValueAbove(e.atomicRadius, 0.0f);
    case 116: return ValueAbove(e.ionisationPotential, 0.0f);
    case 117: return ValueAbove(e.specificHeat, 0.0f);
    case 118: return ValueAbove(e.heatOfFusion, 0.0f);
    case 119: return ValueAbove(e.electricalConductivity, 0.0f);
    case 120: return CrystalStructureText(e.crystalCode, english);
    case 121: return FormatInteger(StableIsotopeTable[z - 1].count);
    default: return std::string();
    }
}

std::vector<ListHeading> ListHeadings(int mode, int languageCode) {
    const bool english = languageCode == LanguageEnglish;
    switch (mode) {
    case ListModeStableIsotopes:
        if (english)
            return {{184, "Stable"},     {185, "isotopes"},        {558, "Abundance"},
                    {559, "     (%)"},   {560, "   Atomic"},       {561, "mass(u)"},
                    {562, "Spin"},       {563, "  (I)"},           {564, "Relative"},
                    {565, "receptivity"}, {569, "Resonance"},      {570, "freq.(MHz)"},
                    {571, "Magnetic"},   {572, "moment"},          {573, "Magnetogyric"},
                    {574, "ratio (rad/T s)"}, {575, "Quadrupole"}, {576, "moment"}};
        return {{184, "Stabile"},      {185, "isotoper"},          {558, "Naturlig"},
                {559, "forekomst(%)"}, {560, "Atommasse"},         {561, "    (u)"},
                {562, "Spinn"},        {563, "   (I)"},            {564, "Relativ"},
                {565, "reseptivitet"}, {569, "Resonans"},          {570, "frekv.(MHz)"},
                {571, "Magnetisk"},    {572, "moment"},            {573, "Magnetogyrisk"},
                {574, "forhold(rad/T s)"}, {575, "Kvadrupol"},     {576, "moment"}};
    case ListModeHistory:
        // The history heading follows the description file's language, so only the two
        // languages that have one get it.
        if (languageCode == LanguageEnglish) return {{185, "History"}};
        if (languageCode == LanguageNorwegian) return {{185, "Historikk"}};
        return {};
    case ListModeSusceptibility:
        return {{184, english ? "Element" : "Gr.stoff"},
                {558, english ? "Temperature" : "Temperatur"},
                {559, " (Kelvin)"},
                {560, english ? "Susceptibility" : "Susceptibilitet"},
                {561, "(10-4 cgs)"}};
    case ListModeUnstableIsotopes:
        if (english)
            return {{184, "Isotopes"},    {558, "    Atomic"},    {559, "    mass(u)"},
                    {560, "    Half-life"}, {562, "Decay"},       {563, "Modes"},
                    {569, "   Decay"},    {570, "energy(MeV)"},   {564, "   Particle"},
                    {565, "energy(MeV)"}, {571, "  Particle"},    {572, "intensities"},
                    {575, "      Spin"},  {576, "      (I)"},     {573, "  Magnetic"},
                    {574, "   moment"}};
        return {{184, "Isotoper"},      {558, "    Atom-"},      {559, "   masse(u)"},
                {560, "Halveringstid"}, {562, "Ned-"},           {563, "brytn."},
                {569, "Nedbrytn."},     {570, "energi(MeV)"},    {564, " Partikkel"},
                {565, "energi(MeV)"},   {571, "Partikkel"},      {572, "intensitet"},
                {575, "    Spinn"},     {576, "     (I)"},       {573, " Magnetisk"},
                {574, "   moment"}};
    default: return {};
    }
}

std::vector<std::string> ListRows(int mode, int z) {
    if (z < 1 || z > ElementCount) return {};
    switch (mode) {
    case ListModeStableIsotopes: return ListStableIsotopes(z);
    case ListModeHistory: {
        std::vector<std::string> rows;
        int n = ReadElementDescription(rows, z, DescriptionRowWidth);
        if (n > DescriptionShownRows) n = DescriptionShownRows;
        rows.resize(n > 0 ? n : 0);
        return rows;
    }
    case ListModeSusceptibility: return ListSusceptibility(z);
    case ListModeUnstableIsotopes: return ListScrambledBlock(UnstableIsotopeFile, z);
    case ListModeDecay: return ListScrambledBlock(DecayFile, z);
    default: return {};
    }
}
