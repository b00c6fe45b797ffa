// The built-in element tables: fixed names, symbols and masses, isotope slots, configurations,
// and the English names.
#include <gtest/gtest.h>

#include <cmath>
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

TEST(StableIsotopeTable, ChosenRowsAsStored) {
    struct Slot {
        int z, slot;
        float abundance, mass;
    };
    const Slot slots[] = {
        {1, 0, 99.985f, 1.007825f},    {1, 1, 0.015f, 2.014f},
        {6, 0, 98.9f, 12.0f},          {6, 1, 1.1f, 13.003355f},
        {8, 0, 99.63f, 15.994915f},    {8, 1, 0.37f, 17.99916f},   {8, 2, 0.037f, 16.99913f},
        {26, 0, 91.72f, 55.93494f},    {26, 1, 5.9f, 53.939613f},  {26, 2, 2.1f, 56.935394f},
        {26, 3, 0.28f, 57.933277f},    {92, 0, 99.2745f, 238.05078f},
        {92, 1, 0.72f, 235.04393f},    {92, 2, 0.0055f, 234.04094f},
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

    const struct {
        int z;
        uint8_t codes[4];
    } spins[] = {
        {1, {1, 2, 0xFF, 0xFF}},  {6, {0, 1, 0xFF, 0xFF}}, {8, {0, 0, 5, 0xFF}},
        {26, {0xFF, 0xFF, 1, 0xFF}}, {92, {0, 7, 0, 0xFF}},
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
        LanguageGuard norwegian(47);
        for (int z = 1; z <= ElementCount; ++z) {
            std::memset(out, 'x', sizeof out);
            EXPECT_EQ(GetEnglishElementName(out, z), 0) << z;
            EXPECT_STREQ(out, "");
        }
    }
    LanguageGuard english(44);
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
