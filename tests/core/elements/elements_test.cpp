// The built-in element tables: fixed names, symbols and masses, isotope slots, configurations,
// and the English names.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "core/elements/elements.h"
#include "core/text/cp1252.h"
#include "settings/settings.h"

namespace {

const ElementRecord& El(int z) { return ElementTable[z - 1]; }
const StableIsotopeRecord& Iso(int z) { return StableIsotopeTable[z - 1]; }

// Restores the language after a test that changes it.
class LanguageGuard {
public:
    explicit LanguageGuard(int code) : saved_(LanguageCode) { LanguageCode = code; }
    ~LanguageGuard() { LanguageCode = saved_; }

private:
    int saved_;
};

TEST(ElementTable, NamesSymbolsAndMassesOfChosenRows) {
    struct Row {
        int z;
        const char* name;
        const char* symbol;
        float mass;
    };
    const Row rows[] = {
        {1, "Hydrogen", "H", 1.00794f},     {5, "Bor  ", "B", 10.811f},
        {26, "Jern", "Fe", 55.845f},        {33, "Arsen(grå)", "As", 74.92159f},
        {47, "Sølv", "Ag", 107.8682f},      {80, "Kvikksølv", "Hg", 200.59f},
        {92, "Uran", "U", 238.0289f},       {103, "Lawrencium", "Lr", 260.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.z);
        EXPECT_STREQ(El(r.z).name, r.name);
        EXPECT_STREQ(El(r.z).symbol, r.symbol);
        EXPECT_EQ(El(r.z).atomicMass, r.mass);
    }
    // Program texts are 1252 bytes: one byte per letter.
    EXPECT_EQ(std::strlen(El(47).name), 4u);
    EXPECT_EQ(std::strlen(El(33).name), 10u);
}

TEST(ElementTable, RecordsAreInAtomicNumberOrderWithRisingMassesMostly) {
    int inversions = 0;
    for (int z = 1; z <= ElementCount; ++z) {
        SCOPED_TRACE(z);
        EXPECT_EQ(El(z).atomicNumber, z);
        EXPECT_GT(El(z).atomicMass, 0.0f);
        EXPECT_EQ(El(z).spare[0], 0);
        EXPECT_EQ(El(z).spare[1], 0);
        if (z > 1 && El(z).atomicMass < El(z - 1).atomicMass)
            ++inversions;
    }
    // Ar/K, Co/Ni, Te/I, Th/Pa, U/Np, Pu/Am: the known inversions, no more (a shifted row would
    // add many).
    EXPECT_EQ(inversions, 6);
}

TEST(ElementTable, SymbolsAreWellFormedAndUnique) {
    std::set<std::string> seen;
    for (int z = 1; z <= ElementCount; ++z) {
        const char* s = El(z).symbol;
        SCOPED_TRACE(s);
        size_t n = std::strlen(s);
        ASSERT_TRUE(n == 1 || n == 2);
        EXPECT_TRUE(IsAsciiUpper(s[0]));
        if (n == 2) {
            EXPECT_TRUE(IsAsciiLower(s[1]));
        }
        EXPECT_TRUE(seen.insert(s).second) << "duplicate symbol";
    }
    // "D" belongs to the parser (hydrogen slot 1), never to the table.
    EXPECT_EQ(seen.count("D"), 0u);
}

// The float fields in record order, so that tables of cases can walk them.
enum Field {
    Melt, Boil, Density, Electroneg, Covalent, AtomicRadius, AtomicVolume, Ionisation,
    SpecificHeat, Vaporisation, Fusion, ElecCond, ThermCond, FieldCount
};

float Value(const ElementRecord& e, int field) {
    const float values[FieldCount] = {
        e.meltingPoint,   e.boilingPoint,       e.density,          e.electronegativity,
        e.covalentRadius, e.atomicRadius,       e.atomicVolume,     e.ionisationPotential,
        e.specificHeat,   e.heatOfVaporisation, e.heatOfFusion,     e.electricalConductivity,
        e.thermalConductivity};
    return values[field];
}

float Marker(int field) {
    return field == Melt || field == Boil ? MissingTemperature : MissingValue;
}

std::string MissingSymbols(int field) {
    std::string out;
    for (int z = 1; z <= ElementCount; ++z) {
        if (Value(El(z), field) == Marker(field))
            out += std::string(out.empty() ? "" : " ") + El(z).symbol;
    }
    return out;
}

TEST(ElementTable, PropertyRowsKeptAsTheProgramShowsThem) {
    const struct {
        int z;
        float v[FieldCount];
        int8_t ox[4];
        int acid, crystal;
    } rows[] = {
        {1, {-259.14f, -252.87f, 0.071f, 2.2f, 0.32f, 0.79f, 14.4f, 13.598f, 14.304f, 0.44936f,
             0.05868f, -1.0f, 0.001815f}, {1, -1, 0, 0}, 5, 4},
        {6, {3550.0f, 4827.0f, 2.26f, 2.55f, 0.77f, 0.91f, 4.58f, 11.26f, 0.71f, 355.8f, -1.0f,
             0.00061f, 1.29f}, {4, -4, 2, 0}, 4, 4},
        {8, {-218.4f, -182.962f, 1.14f, 3.44f, 0.73f, 0.65f, 14.0f, 13.618f, 0.92f, 3.499f,
             0.22259f, -1.0f, 0.0002674f}, {-2, 0, 0, 0}, -1, 3},
        {26, {1535.0f, 2750.0f, 7.86f, 1.83f, 1.17f, 1.72f, 7.1f, 7.87f, 0.44f, 349.6f, 13.8f,
              0.0933f, 0.802f}, {2, 3, 0, 0}, 5, 2},
        {92, {1132.3f, 3818.0f, 19.07f, 1.38f, 1.42f, -1.0f, 12.59f, 6.05f, 0.12f, 477.0f, 8.52f,
              0.038f, 0.276f}, {6, 5, 4, 3}, 5, 7},
    };
    for (const auto& r : rows) {
        const ElementRecord& e = El(r.z);
        SCOPED_TRACE(e.symbol);
        for (int f = 0; f < FieldCount; ++f)
            EXPECT_EQ(Value(e, f), r.v[f]) << "field " << f;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(e.oxidationStates[i], r.ox[i]) << "state " << i;
        EXPECT_EQ(e.acidBaseCode, r.acid);
        EXPECT_EQ(e.crystalCode, r.crystal);
    }
}

TEST(ElementTable, MissingValuesAreMarkedForExactlyTheseElements) {
    EXPECT_EQ(MissingSymbols(Melt), "Bk Cf Es Fm Md No Lr");
    EXPECT_EQ(MissingSymbols(Boil), "Pa Cm Bk Cf Es Fm Md No Lr");
    EXPECT_EQ(MissingSymbols(Density), "Pm At Rn Fr Ac Pu Cm Bk Cf Es Fm Md No Lr");
    EXPECT_EQ(MissingSymbols(Electroneg), "He Ne Ar Kr Xe Rn Lr");
    EXPECT_EQ(MissingSymbols(ThermCond), "");

    const int counts[][2] = {
        {Covalent, 16},     {AtomicRadius, 17}, {AtomicVolume, 10}, {Ionisation, 3},
        {SpecificHeat, 15}, {Vaporisation, 18}, {Fusion, 16},       {ElecCond, 24},
    };
    for (const auto& c : counts) {
        int missing = 0;
        for (int z = 1; z <= ElementCount; ++z)
            missing += Value(El(z), c[0]) == Marker(c[0]);
        EXPECT_EQ(missing, c[1]) << "field " << c[0] << ": " << MissingSymbols(c[0]);
    }
}

TEST(ElementTable, EveryOtherValueIsARealOne) {
    // A value that is not the marker must not fall where the windows treat it as missing
    // (zero or below for the positive quantities, at or below -1 for the electronegativity,
    // at or below -999 for temperatures).
    for (int z = 1; z <= ElementCount; ++z) {
        const ElementRecord& e = El(z);
        SCOPED_TRACE(e.symbol);
        for (int f = 0; f < FieldCount; ++f) {
            float v = Value(e, f);
            if (v == Marker(f))
                continue;
            if (f == Melt || f == Boil) {
                EXPECT_GT(v, -273.15f) << "field " << f;
                EXPECT_LT(v, 6000.0f) << "field " << f;
            } else if (f == Electroneg) {
                EXPECT_GE(v, 0.7f);
                EXPECT_LE(v, 4.0f);
            } else {
                EXPECT_GT(v, 0.0f) << "field " << f;
            }
        }
        if (e.meltingPoint != MissingTemperature && e.boilingPoint != MissingTemperature &&
            z != 33) {  // arsenic sublimes: its melting point (under pressure) lies above
            EXPECT_LT(e.meltingPoint, e.boilingPoint);
        }
    }
}

TEST(ElementTable, CarbonMeltsHighestAndHeliumLowest) {
    for (int z = 1; z <= ElementCount; ++z) {
        float m = El(z).meltingPoint;
        if (z != 6) {
            EXPECT_LT(m, El(6).meltingPoint) << El(z).symbol;
        }
        if (z != 2 && m != MissingTemperature) {
            EXPECT_GT(m, El(2).meltingPoint) << El(z).symbol;
        }
    }
    EXPECT_EQ(El(2).meltingPoint, -272.2f);
    EXPECT_EQ(El(80).meltingPoint, -38.829f);  // mercury: liquid at room temperature
    EXPECT_GT(El(80).boilingPoint, 20.0f);
}

TEST(ElementTable, AcidBaseAndCrystalCodes) {
    auto symbolsWith = [](int8_t ElementRecord::*code, int value) {
        std::string out;
        for (int z = 1; z <= ElementCount; ++z) {
            if (El(z).*code == value)
                out += std::string(out.empty() ? "" : " ") + El(z).symbol;
        }
        return out;
    };
    struct Codes {
        int code;
        const char* symbols;
    };
    const Codes acid[] = {
        {-1, "He O F Ne Ar Kr Xe At Rn Ac Bk Cf Es Fm Md No Lr"},
        {3, "N S Cl Cr Mn Se Br Mo Tc I"},
        {4, "B C P As Nb Ru Sb Te Ta W Re Os Bi"},
        {5, "H Be Al Si Ti V Fe Co Zn Ga Ge Zr Rh Ag In Sn Hf Au Pb Po U Np Pu Am Cm"},
        {6, "Sc Y Tb Dy Ho Er Tm Yb Lu Hg Tl Th Pa"},
        {7, "Ni Cu Pd Cd Ce Pr Nd Pm Sm Eu Gd Ir Pt"},
        {8, "Li Na Mg K Ca Rb Sr Cs Ba La Fr Ra"},
    };
    const Codes crystal[] = {
        {-1, "At Cm Bk Cf Es Fm Md No Lr"},
        {1, "Ne Al Si Ar Ca Ni Cu Ge Kr Sr Rh Pd Ag Xe Ce Yb Ir Pt Au Pb Rn Ac Th"},
        {2, "Li Na K V Cr Mn Fe Rb Nb Mo Cs Ba Eu Ta W Fr Ra"},  // tantalum is bcc
        {3, "O F Po"},                                           // alpha-polonium, simple cubic
        {4,
         "H He Be C N Mg Sc Ti Co Zn Se Y Zr Tc Ru Cd Te La Pr Nd Pm Gd Tb Dy Ho Er Tm Lu Hf "
         "Re Os Tl Am"},
        {5, "B As Sb Sm Hg Bi"},
        {6, "In Sn Pa"},  // protactinium, body-centred tetragonal
        {7, "S Cl Ga Br I U Np"},
        {8, "P Pu"},
    };
    // The lists cover every element, so no other code occurs.
    for (const auto& a : acid)
        EXPECT_EQ(symbolsWith(&ElementRecord::acidBaseCode, a.code), a.symbols) << a.code;
    for (const auto& c : crystal)
        EXPECT_EQ(symbolsWith(&ElementRecord::crystalCode, c.code), c.symbols) << c.code;
}

TEST(ElementTable, OxidationStates) {
    auto states = [](int z) {
        std::string out;
        const int8_t* s = El(z).oxidationStates;
        for (int i = 0; i < 8 && s[i] != 0; ++i)
            out += (out.empty() ? "" : ",") + std::to_string(s[i]);
        return out;
    };
    EXPECT_EQ(states(7), "3,-3,5,4,2");
    EXPECT_EQ(states(17), "1,-1,3,5,7");
    EXPECT_EQ(states(2), "");
    int moreThanFive = 0;
    for (int z = 1; z <= ElementCount; ++z) {
        const int8_t* s = El(z).oxidationStates;
        int n = 0;
        while (n < 8 && s[n] != 0)
            ++n;
        for (int i = n; i < 8; ++i)
            EXPECT_EQ(s[i], 0) << El(z).symbol << ": state after the end of the list";
        std::set<int> seen(s, s + n);
        EXPECT_EQ(seen.size(), static_cast<size_t>(n)) << El(z).symbol;
        moreThanFive += n > 5;
    }
    // The windows show the first five; some elements have more.
    EXPECT_GT(moreThanFive, 0);
}

TEST(StableIsotopeTable, ChosenRowsAsStored) {
    struct Slot {
        int z, slot;
        float abundance, mass;
    };
    const Slot slots[] = {
        // the program's own masses, IUPAC's current abundances
        {1, 0, 99.9885f, 1.007825f},   {1, 1, 0.0115f, 2.014f},
        {6, 0, 98.93f, 12.0f},         {6, 1, 1.07f, 13.003355f},
        {8, 0, 99.757f, 15.994915f},   {8, 1, 0.205f, 17.99916f},  {8, 2, 0.038f, 16.99913f},
        {26, 0, 91.754f, 55.93494f},   {26, 1, 5.845f, 53.939613f}, {26, 2, 2.119f, 56.935394f},
        {26, 3, 0.282f, 57.933277f},   {92, 0, 99.2742f, 238.05078f},
        {92, 1, 0.7204f, 235.04393f},  {92, 2, 0.0054f, 234.04094f},
        // abundances the older compilations gave differently
        {42, 3, 14.53f, 91.906815f},    {78, 3, 7.356f, 197.9679f},
    };
    for (const Slot& s : slots) {
        SCOPED_TRACE(testing::Message() << s.z << " slot " << s.slot);
        EXPECT_EQ(Iso(s.z).abundance[s.slot], s.abundance);
        EXPECT_EQ(Iso(s.z).mass[s.slot], s.mass);
    }
    const int counts[][2] = {{1, 2}, {6, 2}, {8, 3}, {26, 4}, {50, 10}, {83, 1}, {92, 3}};
    for (const auto& c : counts)
        EXPECT_EQ(Iso(c[0]).count, c[1]) << "Z " << c[0];
}

TEST(StableIsotopeTable, ElementsWithoutStableIsotopes) {
    std::set<int> none = {43, 61};
    for (int z = 84; z <= 91; ++z)
        none.insert(z);
    for (int z = 93; z <= 103; ++z)
        none.insert(z);
    for (int z = 1; z <= ElementCount; ++z)
        EXPECT_EQ(Iso(z).count == 0, none.count(z) == 1) << El(z).symbol;
}

TEST(StableIsotopeTable, SlotsAreFilledInOrderOfDecreasingAbundance) {
    for (int z = 1; z <= ElementCount; ++z) {
        const StableIsotopeRecord& r = Iso(z);
        SCOPED_TRACE(El(z).symbol);
        ASSERT_GE(r.count, 0);
        ASSERT_LE(r.count, IsotopeSlots);
        int filled = 0;
        double total = 0.0;
        std::set<int> massNumbers;
        for (int i = 0; i < IsotopeSlots; ++i) {
            if (r.mass[i] != 0.0f)
                ++filled;
            if (i >= r.count) {
                EXPECT_EQ(r.mass[i], 0.0f);
                EXPECT_EQ(r.abundance[i], 0.0f);
                continue;
            }
            EXPECT_GT(r.abundance[i], 0.0f);
            if (i > 0) {
                EXPECT_LE(r.abundance[i], r.abundance[i - 1]) << "slot " << i;
            }
            total += r.abundance[i];
            // Isotope masses lie within half a unit of their mass number, and near the
            // element's atomic mass.
            int a = IsotopeMassNumber(z, i);
            EXPECT_LT(std::fabs(r.mass[i] - a), 0.1);
            EXPECT_LT(std::fabs(r.mass[i] - El(z).atomicMass), 8.0);
            EXPECT_TRUE(massNumbers.insert(a).second) << "mass number twice: " << a;
        }
        EXPECT_EQ(filled, r.count);
        if (r.count > 0) {
            EXPECT_NEAR(total, 100.0, 0.1);
        }
    }
}

// Handbook values (CRC Handbook of Chemistry and Physics, IUPAC, NIST) of the values the older
// compilations behind the table gave wrongly; each must be what the table holds.
TEST(ElementTable, HandbookValuesOfFormerlyWrongEntries) {
    const struct {
        int z;
        int field;
        float value;
    } cases[] = {
        {14, Boil, 3265.0f},         // silicon, not 2357
        {13, Boil, 2519.0f},         // aluminium
        {25, Boil, 2061.0f},         // manganese
        {88, Boil, 1737.0f},         // radium, not 1140
        {95, Boil, 2011.0f},         // americium, not 2607
        {4, Boil, 2468.0f},          // beryllium, not 2970
        {24, Melt, 1907.0f},         // chromium
        {43, Melt, 2157.0f},         // technetium
        {53, SpecificHeat, 0.214f},  // iodine, not per mole of I2
        {18, SpecificHeat, 0.520f},  // argon at constant pressure
        {82, SpecificHeat, 0.129f},  // lead
        {43, Ionisation, 7.119f},    // technetium
        {15, Fusion, 0.66f},         // phosphorus per mole of atoms, not of P4
        {15, Vaporisation, 12.4f},   // phosphorus
        {74, Fusion, 52.31f},        // tungsten
        {19, ThermCond, 1.02f},      // potassium
    };
    for (const auto& c : cases)
        EXPECT_EQ(Value(El(c.z), c.field), c.value) << El(c.z).symbol << " field " << c.field;
    EXPECT_EQ(El(25).atomicMass, 54.93805f);  // manganese, not 54.93085
}

// Kelvin converted to Celsius keeps the kelvin value's decimals: 2840 K is 2567 degrees, and no
// temperature carries the ".85" or ".15" of an exact conversion of a kelvin value with fewer
// decimals; the handbook's own two-decimal values that end in 5 are the exceptions.
TEST(ElementTable, TemperaturesCarryNoConversionDigits) {
    EXPECT_EQ(El(29).boilingPoint, 2560.0f);  // copper (CRC Handbook 97th edition)
    const std::set<std::string> handbook = {"P 44.15", "Ge 938.25", "Xe -111.75"};
    for (int z = 1; z <= ElementCount; ++z) {
        for (int f : {Melt, Boil}) {
            std::string text = FormatTableValue(Value(El(z), f), 6);
            text.erase(text.find_last_not_of('0') + 1);
            const size_t decimals = text.size() - text.find('.') - 1;
            if (decimals != 2 || text.back() != '5') continue;
            EXPECT_TRUE(handbook.count(std::string(El(z).symbol) + " " + text)) << El(z).symbol << " " << text;
        }
    }
}

TEST(FormatTableValue, RoundsTheDecimalTheFloatWasWrittenFrom) {
    const struct {
        float value;
        int decimals;
        const char* text;
    } cases[] = {
        {78.96f, 6, "78.960000"},      // the widened float prints 78.959999
        {2566.85f, 4, "2566.8500"},    // and 2566.8501
        {-272.2f, 6, "-272.200000"},   // and -272.200012
        {0.0115f, 3, "0.012"},         // and 0.011: half rounds up
        {99.9885f, 3, "99.989"},
        {54.93805f, 4, "54.9381"},
        {1.00794f, 4, "1.0079"},
        {119.9022f, 6, "119.902200"},
        {0.0002674f, 6, "0.000267"},
        {0.0000005f, 6, "0.000001"},   // rounds up into the last place
        {0.0000004f, 6, "0.000000"},
        {1e-12f, 6, "0.000000"},
        {-0.00004f, 4, "0.0000"},      // no minus sign on a zero
        {9.99995f, 4, "10.0000"},      // the carry runs through every nine
        {-999.0f, 4, "-999.0000"},
        {0.0f, 6, "0.000000"},
        {3265.0f, 0, "3265"},
        {12345678.0f, 2, "12345678.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatTableValue(c.value, c.decimals), c.text) << c.text;
}

TEST(IsotopeMassNumber, RoundsTheSlotMass) {
    const int cases[][3] = {
        {1, 0, 1},   {1, 1, 2},    {6, 1, 13},   {8, 1, 18},  {8, 2, 17}, {26, 0, 56},
        {26, 1, 54}, {50, 9, 115}, {92, 1, 235},
        // empty slot, out of range
        {1, 2, 0},   {43, 0, 0},   {0, 0, 0},    {104, 0, 0}, {1, -1, 0}, {1, 10, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsotopeMassNumber(c[0], c[1]), c[2]) << c[0] << " slot " << c[1];
}

TEST(ElectronConfigTable, TextsAndSpinCodes) {
    EXPECT_STREQ(ElectronConfigTable[0].configuration, "1s^1");
    EXPECT_STREQ(ElectronConfigTable[7].configuration, "1s^2 2s^2 2p^4");
    EXPECT_STREQ(ElectronConfigTable[25].configuration, "[Ar]3d^6 4s^2");
    EXPECT_STREQ(ElectronConfigTable[91].configuration, "[Rn]5f^3 6d^1 7s^2");
    EXPECT_STREQ(ElectronConfigTable[42].configuration, "[Kr]4d^5 5s^2");  // technetium

    const struct {
        int z;
        uint8_t codes[4];
    } spins[] = {
        {1, {1, 2, 0xFF, 0xFF}},  {6, {0, 1, 0xFF, 0xFF}}, {8, {0, 0, 5, 0xFF}},
        {26, {0xFF, 0xFF, 1, 0xFF}}, {92, {0, 7, 0, 0xFF}},
        {73, {7, 18, 0xFF, 0xFF}},  // natural tantalum-180 is the isomer 180mTa, spin 9
    };
    for (const auto& s : spins)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(ElectronConfigTable[s.z - 1].spinCodes[i], s.codes[i])
                << "Z " << s.z << " slot " << i;

    for (int z = 1; z <= ElementCount; ++z) {
        const std::string c = ElectronConfigTable[z - 1].configuration;
        SCOPED_TRACE(c);
        // Each occupation follows a '^'; no doubled or trailing blanks.
        EXPECT_FALSE(c.empty());
        EXPECT_EQ(c.find("  "), std::string::npos);
        EXPECT_NE(c.back(), ' ');
        EXPECT_NE(c.find('^'), std::string::npos);
        EXPECT_EQ(ElectronConfigTable[z - 1].spare[0], 0);
        EXPECT_EQ(ElectronConfigTable[z - 1].spare[1], 0);
    }
}

TEST(GetEnglishElementName, OnlyInEnglishAndOnlyForItsElements) {
    char out[13];
    {
        LanguageGuard norwegian(LanguageNorwegian);
        for (int z = 1; z <= ElementCount; ++z) {
            std::memset(out, 'x', sizeof out);
            EXPECT_EQ(GetEnglishElementName(out, z), 0) << z;
            EXPECT_STREQ(out, "");
        }
    }
    LanguageGuard english(LanguageEnglish);
    int named = 0;
    for (int z = 1; z <= ElementCount; ++z) {
        std::memset(out, 'x', sizeof out);
        int r = GetEnglishElementName(out, z);
        named += r;
        if (r == 0) {
            EXPECT_STREQ(out, "") << z;
        } else {
            EXPECT_STRNE(out, El(z).name) << z;
        }
    }
    EXPECT_EQ(named, 43);

    const struct {
        int z;
        int result;
        const char* name;
    } cases[] = {
        {26, 1, "Iron"},  {74, 0, ""},  {55, 0, ""}, {1, 0, ""}, {3, 1, "Lithium"},
        {59, 1, "Praseodymium"},  // the longest: 12 letters and the terminator fill the buffer
        {92, 1, "Uranium"}, {0, 0, ""}, {104, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetEnglishElementName(out, c.z), c.result) << c.z;
        EXPECT_STREQ(out, c.name) << c.z;
    }
}

}  // namespace
