// The element properties window against the reference tables its data are taken from: the
// element fields against the CRC Handbook of Chemistry and Physics (97th edition), the
// unstable-isotope and decay lists against NUBASE2020 (Kondev et al., Chinese Physics C 45,
// 030001, 2021). A regenerated element table or list that drifts from them fails here.

#include "tools/periodic/egenskap_ids.h"

#include "kit/kit.h"

#include "settings/settings.h"

#include "properties_window.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace Id = EgenskaperId;

// What the window shows of a value the element table takes from a reference, and the reference.
struct HandbookCase {
    int z;
    int field;
    const char* text;
    const char* source;
};

// The references the rows name.
constexpr const char* HandbookPoints =
    "CRC Handbook, 97th ed., Melting, Boiling, Triple, and Critical Points of the Elements";
constexpr const char* HandbookEarlierPoints = "CRC Handbook, earlier editions (not in the 97th edition's table)";
constexpr const char* HandbookFusion = "CRC Handbook, 95th ed., Enthalpy of Fusion";
constexpr const char* HandbookDensity = "CRC Handbook, density";
constexpr const char* HandbookMolarVolume = "CRC Handbook, molar volume (226.0254 / 5)";

// The window in English; its list for element z under a mode radio.
class ReferenceValues : public properties_window::PropertiesWindow {
protected:
    void SetUp() override {
        PropertiesWindow::SetUp();
        LanguageCode = LanguageEnglish;
    }
    std::vector<std::string> Rows(int z, int radio) {
        Cwm_EgenskaperDlg* w = Click(z);
        EXPECT_NE(w, nullptr);
        if (w == nullptr) return {};
        EXPECT_TRUE(kit::click(*w, radio));
        return kit::listItems(*w, Id::List);
    }
    void ExpectFields(const std::vector<HandbookCase>& cases) {
        for (const HandbookCase& c : cases) {
            Cwm_EgenskaperDlg* w = Click(c.z);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(kit::field(*w, c.field), c.text) << "Z " << c.z << " field " << c.field << ": " << c.source;
        }
    }
};

std::string Trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// One isotope of the unstable-isotope list: its half-life column and its branches (mode at
// column 30, share the word ending in '%'), its first row and the rows of its other branches.
struct Listed {
    std::string halfLife;
    std::vector<std::pair<std::string, std::string>> branches;
};

Listed FindIsotope(const std::vector<std::string>& rows, const std::string& isotope) {
    Listed found;
    bool inside = false;
    for (const std::string& row : rows) {
        if (!row.empty() && row[0] != ' ') {
            inside = row.rfind(isotope + " ", 0) == 0;
            if (inside) found.halfLife = Trimmed(row.substr(18, 12));
        }
        if (!inside || row.size() <= 30) continue;
        const std::string mode = row.substr(30, row.find(' ', 30) - 30);
        const size_t percent = row.find('%', 30);
        const size_t start = row.rfind(' ', percent) + 1;
        found.branches.push_back({mode, row.substr(start, percent - start + 1)});
    }
    return found;
}

TEST_F(ReferenceValues, MeltingAndBoilingPointsAreTheHandbooks) {
    // Degrees Celsius in the handbook's digits; the boiling point of arsenic is a sublimation
    // point, the melting points are of rhombic sulfur's monoclinic form and of white tin
    ExpectFields({
        {3, Id::MeltingPointField, "180.5000", HandbookPoints},           // Li
        {5, Id::MeltingPointField, "2077.0000", HandbookPoints},          // B
        {9, Id::MeltingPointField, "-219.6700", HandbookPoints},          // F
        {10, Id::MeltingPointField, "-248.5900", HandbookPoints},         // Ne
        {11, Id::MeltingPointField, "97.7940", HandbookPoints},           // Na
        {12, Id::MeltingPointField, "650.0000", HandbookPoints},          // Mg
        {13, Id::MeltingPointField, "660.3230", HandbookPoints},          // Al
        {14, Id::MeltingPointField, "1414.0000", HandbookPoints},         // Si
        {15, Id::MeltingPointField, "44.1500", HandbookPoints},           // P
        {16, Id::MeltingPointField, "115.2100", HandbookPoints},          // S
        {17, Id::MeltingPointField, "-101.5000", HandbookPoints},         // Cl
        {18, Id::MeltingPointField, "-189.3400", HandbookPoints},         // Ar
        {19, Id::MeltingPointField, "63.5000", HandbookPoints},           // K
        {20, Id::MeltingPointField, "842.0000", HandbookPoints},          // Ca
        {22, Id::MeltingPointField, "1670.0000", HandbookPoints},         // Ti
        {25, Id::MeltingPointField, "1246.0000", HandbookPoints},         // Mn
        {28, Id::MeltingPointField, "1455.0000", HandbookPoints},         // Ni
        {29, Id::MeltingPointField, "1084.6200", HandbookPoints},         // Cu
        {30, Id::MeltingPointField, "419.5270", HandbookPoints},          // Zn
        {31, Id::MeltingPointField, "29.7650", HandbookPoints},           // Ga
        {32, Id::MeltingPointField, "938.2500", HandbookPoints},          // Ge
        {34, Id::MeltingPointField, "220.8000", HandbookPoints},          // Se
        {36, Id::MeltingPointField, "-157.3700", HandbookPoints},         // Kr
        {37, Id::MeltingPointField, "39.3000", HandbookPoints},           // Rb
        {40, Id::MeltingPointField, "1854.0000", HandbookPoints},         // Zr
        {41, Id::MeltingPointField, "2477.0000", HandbookPoints},         // Nb
        {42, Id::MeltingPointField, "2622.0000", HandbookPoints},         // Mo
        {44, Id::MeltingPointField, "2333.0000", HandbookPoints},         // Ru
        {46, Id::MeltingPointField, "1554.8000", HandbookPoints},         // Pd
        {47, Id::MeltingPointField, "961.7800", HandbookPoints},          // Ag
        {48, Id::MeltingPointField, "321.0690", HandbookPoints},          // Cd
        {49, Id::MeltingPointField, "156.5980", HandbookPoints},          // In
        {50, Id::MeltingPointField, "231.9280", HandbookPoints},          // Sn
        {51, Id::MeltingPointField, "630.6280", HandbookPoints},          // Sb
        {52, Id::MeltingPointField, "449.5100", HandbookPoints},          // Te
        {53, Id::MeltingPointField, "113.7000", HandbookPoints},          // I
        {54, Id::MeltingPointField, "-111.7500", HandbookPoints},         // Xe
        {55, Id::MeltingPointField, "28.5000", HandbookPoints},           // Cs
        {56, Id::MeltingPointField, "727.0000", HandbookPoints},          // Ba
        {57, Id::MeltingPointField, "920.0000", HandbookPoints},          // La
        {58, Id::MeltingPointField, "799.0000", HandbookPoints},          // Ce
        {60, Id::MeltingPointField, "1016.0000", HandbookPoints},         // Nd
        {62, Id::MeltingPointField, "1072.0000", HandbookPoints},         // Sm
        {64, Id::MeltingPointField, "1313.0000", HandbookPoints},         // Gd
        {65, Id::MeltingPointField, "1359.0000", HandbookPoints},         // Tb
        {67, Id::MeltingPointField, "1472.0000", HandbookPoints},         // Ho
        {70, Id::MeltingPointField, "824.0000", HandbookPoints},          // Yb
        {72, Id::MeltingPointField, "2233.0000", HandbookPoints},         // Hf
        {73, Id::MeltingPointField, "3017.0000", HandbookPoints},         // Ta
        {74, Id::MeltingPointField, "3414.0000", HandbookPoints},         // W
        {75, Id::MeltingPointField, "3185.0000", HandbookPoints},         // Re
        {76, Id::MeltingPointField, "3033.0000", HandbookPoints},         // Os
        {77, Id::MeltingPointField, "2446.0000", HandbookPoints},         // Ir
        {78, Id::MeltingPointField, "1768.2000", HandbookPoints},         // Pt
        {79, Id::MeltingPointField, "1064.1800", HandbookPoints},         // Au
        {80, Id::MeltingPointField, "-38.8290", HandbookPoints},          // Hg
        {82, Id::MeltingPointField, "327.4620", HandbookPoints},          // Pb
        {83, Id::MeltingPointField, "271.4020", HandbookPoints},          // Bi
        {87, Id::MeltingPointField, "21.0000", HandbookPoints},           // Fr
        {88, Id::MeltingPointField, "696.0000", HandbookPoints},          // Ra
        {89, Id::MeltingPointField, "1050.0000", HandbookPoints},         // Ac
        {90, Id::MeltingPointField, "1750.0000", HandbookPoints},         // Th
        {93, Id::MeltingPointField, "644.0000", HandbookPoints},          // Np
        {96, Id::MeltingPointField, "1345.0000", HandbookPoints},         // Cm
        {2, Id::BoilingPointField, "-268.9280", HandbookPoints},          // He
        {4, Id::BoilingPointField, "2468.0000", HandbookPoints},          // Be
        {7, Id::BoilingPointField, "-195.7950", HandbookPoints},          // N
        {9, Id::BoilingPointField, "-188.1100", HandbookPoints},          // F
        {10, Id::BoilingPointField, "-246.0460", HandbookPoints},         // Ne
        {11, Id::BoilingPointField, "882.9400", HandbookPoints},          // Na
        {12, Id::BoilingPointField, "1090.0000", HandbookPoints},         // Mg
        {15, Id::BoilingPointField, "280.5000", HandbookPoints},          // P
        {16, Id::BoilingPointField, "444.6100", HandbookPoints},          // S
        {17, Id::BoilingPointField, "-34.0400", HandbookPoints},          // Cl
        {18, Id::BoilingPointField, "-185.8480", HandbookPoints},         // Ar
        {19, Id::BoilingPointField, "759.0000", HandbookPoints},          // K
        {23, Id::BoilingPointField, "3407.0000", HandbookPoints},         // V
        {24, Id::BoilingPointField, "2671.0000", HandbookPoints},         // Cr
        {29, Id::BoilingPointField, "2560.0000", HandbookPoints},         // Cu
        {31, Id::BoilingPointField, "2229.0000", HandbookPoints},         // Ga
        {32, Id::BoilingPointField, "2833.0000", HandbookPoints},         // Ge
        {33, Id::BoilingPointField, "616.0000", HandbookPoints},          // As
        {35, Id::BoilingPointField, "58.8000", HandbookPoints},           // Br
        {36, Id::BoilingPointField, "-153.4150", HandbookPoints},         // Kr
        {38, Id::BoilingPointField, "1377.0000", HandbookPoints},         // Sr
        {39, Id::BoilingPointField, "3345.0000", HandbookPoints},         // Y
        {40, Id::BoilingPointField, "4406.0000", HandbookPoints},         // Zr
        {41, Id::BoilingPointField, "4741.0000", HandbookPoints},         // Nb
        {43, Id::BoilingPointField, "4262.0000", HandbookPoints},         // Tc
        {44, Id::BoilingPointField, "4147.0000", HandbookPoints},         // Ru
        {45, Id::BoilingPointField, "3695.0000", HandbookPoints},         // Rh
        {46, Id::BoilingPointField, "2963.0000", HandbookPoints},         // Pd
        {47, Id::BoilingPointField, "2162.0000", HandbookPoints},         // Ag
        {49, Id::BoilingPointField, "2027.0000", HandbookPoints},         // In
        {50, Id::BoilingPointField, "2586.0000", HandbookPoints},         // Sn
        {54, Id::BoilingPointField, "-108.0990", HandbookPoints},         // Xe
        {58, Id::BoilingPointField, "3443.0000", HandbookPoints},         // Ce
        {59, Id::BoilingPointField, "3520.0000", HandbookPoints},         // Pr
        {63, Id::BoilingPointField, "1529.0000", HandbookPoints},         // Eu
        {64, Id::BoilingPointField, "3273.0000", HandbookPoints},         // Gd
        {65, Id::BoilingPointField, "3230.0000", HandbookPoints},         // Tb
        {67, Id::BoilingPointField, "2700.0000", HandbookPoints},         // Ho
        {68, Id::BoilingPointField, "2868.0000", HandbookPoints},         // Er
        {71, Id::BoilingPointField, "3402.0000", HandbookPoints},         // Lu
        {72, Id::BoilingPointField, "4600.0000", HandbookPoints},         // Hf
        {73, Id::BoilingPointField, "5455.0000", HandbookPoints},         // Ta
        {74, Id::BoilingPointField, "5555.0000", HandbookPoints},         // W
        {75, Id::BoilingPointField, "5590.0000", HandbookPoints},         // Re
        {76, Id::BoilingPointField, "5008.0000", HandbookPoints},         // Os
        {77, Id::BoilingPointField, "4428.0000", HandbookPoints},         // Ir
        {78, Id::BoilingPointField, "3825.0000", HandbookPoints},         // Pt
        {80, Id::BoilingPointField, "356.6190", HandbookPoints},          // Hg
        {82, Id::BoilingPointField, "1749.0000", HandbookPoints},         // Pb
        {86, Id::BoilingPointField, "-61.7000", HandbookPoints},          // Rn
        {89, Id::BoilingPointField, "3200.0000", HandbookPoints},         // Ac
        {90, Id::BoilingPointField, "4785.0000", HandbookPoints},         // Th
        {94, Id::BoilingPointField, "3228.0000", HandbookPoints},         // Pu
        {28, Id::BoilingPointField, "2913.0000", HandbookPoints},         // Ni
        {38, Id::MeltingPointField, "777.0000", HandbookPoints},          // Sr
        {88, Id::BoilingPointField, "1737.0000", HandbookEarlierPoints},  // Ra
        {95, Id::BoilingPointField, "2011.0000", HandbookEarlierPoints},  // Am
    });
}

TEST_F(ReferenceValues, HeatsOfFusionAreTheHandbooks) {
    // kJ/mol, per mole of atoms: half the value of N2, Cl2
    ExpectFields({
        {7, Id::HeatOfFusionField, "0.3550", HandbookFusion},    // N
        {10, Id::HeatOfFusionField, "0.3280", HandbookFusion},   // Ne
        {11, Id::HeatOfFusionField, "2.6000", HandbookFusion},   // Na
        {16, Id::HeatOfFusionField, "1.7210", HandbookFusion},   // S
        {17, Id::HeatOfFusionField, "3.2000", HandbookFusion},   // Cl
        {19, Id::HeatOfFusionField, "2.3350", HandbookFusion},   // K
        {27, Id::HeatOfFusionField, "16.2000", HandbookFusion},  // Co
        {30, Id::HeatOfFusionField, "7.0680", HandbookFusion},   // Zn
        {31, Id::HeatOfFusionField, "5.5850", HandbookFusion},   // Ga
        {37, Id::HeatOfFusionField, "2.1900", HandbookFusion},   // Rb
        {39, Id::HeatOfFusionField, "11.3900", HandbookFusion},  // Y
        {40, Id::HeatOfFusionField, "21.0000", HandbookFusion},  // Zr
        {47, Id::HeatOfFusionField, "11.3000", HandbookFusion},  // Ag
        {49, Id::HeatOfFusionField, "3.2910", HandbookFusion},   // In
        {50, Id::HeatOfFusionField, "7.1500", HandbookFusion},   // Sn
        {52, Id::HeatOfFusionField, "17.3800", HandbookFusion},  // Te
        {58, Id::HeatOfFusionField, "5.4600", HandbookFusion},   // Ce
        {60, Id::HeatOfFusionField, "7.1400", HandbookFusion},   // Nd
        {62, Id::HeatOfFusionField, "8.6200", HandbookFusion},   // Sm
        {64, Id::HeatOfFusionField, "9.6700", HandbookFusion},   // Gd
        {66, Id::HeatOfFusionField, "11.3500", HandbookFusion},  // Dy
        {75, Id::HeatOfFusionField, "34.0800", HandbookFusion},  // Re
        {78, Id::HeatOfFusionField, "22.1750", HandbookFusion},  // Pt
        {81, Id::HeatOfFusionField, "4.1420", HandbookFusion},   // Tl
        {82, Id::HeatOfFusionField, "4.7740", HandbookFusion},   // Pb
        {83, Id::HeatOfFusionField, "11.1060", HandbookFusion},  // Bi
        {88, Id::HeatOfFusionField, "7.7000", HandbookFusion},   // Ra
        {4, Id::HeatOfFusionField, "7.8950", HandbookFusion},    // Be
        {12, Id::HeatOfFusionField, "8.4800", HandbookFusion},   // Mg
        {20, Id::HeatOfFusionField, "8.5400", HandbookFusion},   // Ca
        {56, Id::HeatOfFusionField, "7.1200", HandbookFusion},   // Ba
        {67, Id::HeatOfFusionField, "11.7600", HandbookFusion},  // Ho
        {71, Id::HeatOfFusionField, "18.6500", HandbookFusion},  // Lu
        {72, Id::HeatOfFusionField, "27.2000", HandbookFusion},  // Hf
    });
}

TEST_F(ReferenceValues, OtherFieldsShowTheirSources) {
    ExpectFields({
        // density (g/cm3): the gases as the liquid at the boiling point
        {36, Id::DensityField, "2.4100", "CRC Handbook, liquid at the boiling point, 2.413"},  // Kr
        {54, Id::DensityField, "2.9400", "CRC Handbook, liquid at the boiling point, 2.942"},  // Xe
        {56, Id::DensityField, "3.6200", HandbookDensity},                                     // Ba
        {88, Id::DensityField, "5.0000", HandbookDensity},                                     // Ra
        // atomic volume (cm3/mol): the atomic mass over the density shown, to three digits,
        // where the npm table's volume does not follow from that density
        {2, Id::AtomicVolumeField, "32.8000", "4.002602 / 0.122 (the liquid)"},  // He
        {4, Id::AtomicVolumeField, "4.8800", "9.012182 / 1.848"},                // Be
        {9, Id::AtomicVolumeField, "12.7000", "18.998404 / 1.5 (the liquid)"},   // F
        {17, Id::AtomicVolumeField, "22.7000", "35.4527 / 1.56 (the liquid)"},   // Cl
        {18, Id::AtomicVolumeField, "28.5000", "39.948 / 1.4 (the liquid)"},     // Ar
        {20, Id::AtomicVolumeField, "25.9000", "40.078 / 1.55"},                 // Ca
        {35, Id::AtomicVolumeField, "25.6000", "79.904 / 3.12 (the liquid)"},    // Br
        {36, Id::AtomicVolumeField, "34.8000", "83.8 / 2.41 (the liquid)"},      // Kr
        {54, Id::AtomicVolumeField, "44.7000", "131.29 / 2.94 (the liquid)"},    // Xe
        {56, Id::AtomicVolumeField, "37.9000", "137.327 / 3.62"},                // Ba
        {95, Id::AtomicVolumeField, "17.8000", "243 / 13.67"},                   // Am
        {88, Id::AtomicVolumeField, "45.2000", HandbookMolarVolume},             // Ra
        // covalent radius: the set of the npm table (Pr 1.65, Pm 1.63), whose 1.84 for Nd is a
        // misprint; 1.64 as the same set gives it elsewhere
        {60, Id::CovalentRadiusField, "1.6400", "PhysLink's element reference"},  // Nd
        // oxidation states: technetium's common +7 and +4
        {43, Id::OxidationStatesField, "7,4", "pymatgen periodic_table.json"},
        // crystal structures
        {73, Id::CrystalStructureField, "Cubic, body centered", "npm periodic-table.js and mendeleev"},  // Ta
        {84, Id::CrystalStructureField, "Cubic", "npm periodic-table.js and mendeleev (alpha-Po)"},      // Po
        {91, Id::CrystalStructureField, "Tetragonal", "npm periodic-table.js and mendeleev"},            // Pa
    });
}

// Half-lives in the evaluation's own digits (1.600 ky is 1600 y, not a year length's
// conversion), its decay modes and its branchings, all from NUBASE2020.
TEST_F(ReferenceValues, UnstableIsotopesShowTheEvaluationsHalfLivesAndBranchings) {
    const struct {
        int z;
        const char* isotope;
        const char* halfLife;
        std::vector<std::pair<std::string, std::string>> branches;
    } cases[] = {
        {1, "H-3", "12.32 y", {{"b-", "100%"}}},
        {4, "Be-10", "1.387E6 y", {{"b-", "100%"}}},
        {6, "C-14", "5700 y", {{"b-", "100%"}}},  // 5.70 ky
        {14, "Si-32", "157 y", {{"b-", "100%"}}},
        {19, "K-40", "1.248E9 y", {{"b-", "89.28%"}, {"EC/b+", "10.72%"}}},
        {22, "Ti-55", "1.3 s", {{"b-", "100%"}}},
        {23, "V-50", "2.71E17 y", {{"EC/b+", "100%"}}},
        {27, "Co-60", "5.2714 y", {{"b-", "100%"}}},
        {35, "Br-80", "17.68 m", {{"b-", "91.7%"}, {"EC/b+", "8.3%"}}},
        {38, "Sr-90", "28.91 y", {{"b-", "100%"}}},
        {40, "Zr-96", "2.34E19 y", {{"2b-", "100%"}}},
        {42, "Mo-100", "7.07E18 y", {{"2b-", "100%"}}},
        {43, "Tc-99", "2.111E5 y", {{"b-", "100%"}}},
        {50, "Sn-126", "2.30E5 y", {{"b-", "100%"}}},
        {52, "Te-128", "2.25E24 y", {{"2b-", "100%"}}},
        {53, "I-131", "8.0249 d", {{"b-", "100%"}}},
        {55, "Cs-135", "1.33E6 y", {{"b-", "100%"}}},
        {55, "Cs-137", "30.04 y", {{"b-", "100%"}}},
        {62, "Sm-151", "94.6 y", {{"b-", "100%"}}},
        {81, "Tl-204", "3.783 y", {{"b-", "97.08%"}, {"EC/b+", "2.92%"}}},
        {84, "Po-210", "138.376 d", {{"a", "100%"}}},
        {86, "Rn-222", "3.8215 d", {{"a", "100%"}}},
        {88, "Ra-226", "1600 y", {{"a", "100%"}}},  // 1.600 ky
        {92, "U-238", "4.463E9 y", {{"a", "100%"}, {"SF", "5.44E-5%"}, {"2b-", "2.2E-10%"}}},
        {94, "Pu-244", "8.13E7 y", {{"a", "99.877%"}, {"SF", "0.123%"}}},
        {98, "Cf-252", "2.645 y", {{"a", "96.8972%"}, {"SF", "3.1028%"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isotope);
        const Listed listed = FindIsotope(Rows(c.z, Id::UnstableIsotopes), c.isotope);
        EXPECT_EQ(listed.halfLife, c.halfLife);
        EXPECT_EQ(listed.branches, c.branches);
    }
}

// The decay list shows the same half-lives down the chain: radium-226 in uranium-238's. Where
// the main branch of a decay leads to an isomer (ICRP Publication 107), the chain goes through
// it with the evaluation's half-life: thorium-234 decays to protactinium-234m, as textbooks show
// the uranium series. An energy to or from an isomer takes the isomer's mass as its ground
// state's plus the evaluation's excitation energy; an isomer's transition shows the share the
// evaluation's other branches leave.
TEST_F(ReferenceValues, DecayChainsShowTheEvaluationsValues) {
    const std::vector<std::string> uranium = Rows(92, Id::Decay);
    const std::vector<std::string> series = {
        "U-238     4.463E9 y", "  |  a    4.270 MeV",          "Th-234    24.107 d", "  |  b-   0.195 MeV",
        "Pa-234m   1.159 m",   "  |  b-   2.273 MeV (99.84%)", "U-234     2.455E5 y"};
    ASSERT_GE(uranium.size(), series.size());
    EXPECT_EQ(std::vector<std::string>(uranium.begin(), uranium.begin() + series.size()), series);
    for (const char* row : {"Ra-226    1600 y", "Pb-206    stable"})
        EXPECT_NE(std::find(uranium.begin(), uranium.end(), row), uranium.end()) << row;
    const struct {
        int z;
        std::vector<std::string> chain;
    } chains[] = {
        // caesium-137: 94.399% of its decays reach barium-137m, which gives off the 662 keV gamma
        {55,
         {"Cs-137    30.04 y", "  |  b-   0.514 MeV (94.399%)", "Ba-137m   2.552 m", "  |  IT   0.662 MeV",
          "Ba-137    stable"}},
        // 375 - 17.7 keV to Sb-126m, 3674.2 + 17.7 keV on from it
        {50,
         {"Sn-126    2.30E5 y", "  |  b-   0.357 MeV", "Sb-126m   19.15 m", "  |  b-   3.692 MeV (86%)",
          "Te-126    stable"}},
        // 90.8 - 30.760 keV, to the 0.1 keV of the masses
        {40,
         {"Zr-93     1.61E6 y", "  |  b-   0.0600 MeV (97.5%)", "Nb-93m    16.12 y", "  |  IT   0.03076 MeV",
          "Nb-93     stable"}},
        // "IT~100;B-=0.25"
        {26,
         {"Fe-60     2.62E6 y", "  |  b-   0.179 MeV", "Co-60m    10.467 m", "  |  IT   0.05859 MeV (99.75%)",
          "Co-60     5.2714 y"}},
    };
    for (const auto& c : chains) {
        const std::vector<std::string> rows = Rows(c.z, Id::Decay);
        EXPECT_TRUE(std::search(rows.begin(), rows.end(), c.chain.begin(), c.chain.end()) != rows.end()) << c.chain[0];
    }
}

}  // namespace
