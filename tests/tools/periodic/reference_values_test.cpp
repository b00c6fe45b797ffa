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

// What the window shows of a value the element table takes from a reference.
struct HandbookCase {
    int z;
    int field;
    const char* text;
};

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
            EXPECT_EQ(kit::field(*w, c.field), c.text) << "Z " << c.z << " field " << c.field;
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
    // CRC Handbook of Chemistry and Physics, 97th edition, "Melting, Boiling, Triple, and
    // Critical Points of the Elements" (degrees Celsius, the handbook's digits): every value
    // that differed from it before, the boiling point of arsenic a sublimation point, the
    // melting points of rhombic sulfur's monoclinic form and of white tin
    ExpectFields({
        {3, Id::MeltingPointField, "180.5000"},    // Li (was 180.6)
        {5, Id::MeltingPointField, "2077.0000"},   // B (was 2092.0)
        {9, Id::MeltingPointField, "-219.6700"},   // F (was -219.6)
        {10, Id::MeltingPointField, "-248.5900"},  // Ne (was -248.6)
        {11, Id::MeltingPointField, "97.7940"},    // Na (was 98.0)
        {12, Id::MeltingPointField, "650.0000"},   // Mg (was 649.0)
        {13, Id::MeltingPointField, "660.3230"},   // Al (was 660.4)
        {14, Id::MeltingPointField, "1414.0000"},  // Si (was 1410.0)
        {15, Id::MeltingPointField, "44.1500"},    // P (was 44.2)
        {16, Id::MeltingPointField, "115.2100"},   // S (was 119.1)
        {17, Id::MeltingPointField, "-101.5000"},  // Cl (was -100.98)
        {18, Id::MeltingPointField, "-189.3400"},  // Ar (was -189.2)
        {19, Id::MeltingPointField, "63.5000"},    // K (was 63.7)
        {20, Id::MeltingPointField, "842.0000"},   // Ca (was 839.0)
        {22, Id::MeltingPointField, "1670.0000"},  // Ti (was 1662.0)
        {25, Id::MeltingPointField, "1246.0000"},  // Mn (was 1245.0)
        {28, Id::MeltingPointField, "1455.0000"},  // Ni (was 1453.0)
        {29, Id::MeltingPointField, "1084.6200"},  // Cu (was 1083.5)
        {30, Id::MeltingPointField, "419.5270"},   // Zn (was 419.58)
        {31, Id::MeltingPointField, "29.7650"},    // Ga (was 29.77)
        {32, Id::MeltingPointField, "938.2500"},   // Ge (was 938.4)
        {34, Id::MeltingPointField, "220.8000"},   // Se (was 221.0)
        {36, Id::MeltingPointField, "-157.3700"},  // Kr (was -157.0)
        {37, Id::MeltingPointField, "39.3000"},    // Rb (was 39.48)
        {40, Id::MeltingPointField, "1854.0000"},  // Zr (was 1855.0)
        {41, Id::MeltingPointField, "2477.0000"},  // Nb (was 2469.0)
        {42, Id::MeltingPointField, "2622.0000"},  // Mo (was 2623.0)
        {44, Id::MeltingPointField, "2333.0000"},  // Ru (was 2337.0)
        {46, Id::MeltingPointField, "1554.8000"},  // Pd (was 1552.0)
        {47, Id::MeltingPointField, "961.7800"},   // Ag (was 962.0)
        {48, Id::MeltingPointField, "321.0690"},   // Cd (was 321.11)
        {49, Id::MeltingPointField, "156.5980"},   // In (was 156.63)
        {50, Id::MeltingPointField, "231.9280"},   // Sn (was 231.97)
        {51, Id::MeltingPointField, "630.6280"},   // Sb (was 630.76)
        {52, Id::MeltingPointField, "449.5100"},   // Te (was 449.57)
        {53, Id::MeltingPointField, "113.7000"},   // I (was 113.6)
        {54, Id::MeltingPointField, "-111.7500"},  // Xe (was -111.76)
        {55, Id::MeltingPointField, "28.5000"},    // Cs (was 28.39)
        {56, Id::MeltingPointField, "727.0000"},   // Ba (was 729.0)
        {57, Id::MeltingPointField, "920.0000"},   // La (was 918.0)
        {58, Id::MeltingPointField, "799.0000"},   // Ce (was 798.0)
        {60, Id::MeltingPointField, "1016.0000"},  // Nd (was 1021.0)
        {62, Id::MeltingPointField, "1072.0000"},  // Sm (was 1074.0)
        {64, Id::MeltingPointField, "1313.0000"},  // Gd (was 1312.0)
        {65, Id::MeltingPointField, "1359.0000"},  // Tb (was 1356.0)
        {67, Id::MeltingPointField, "1472.0000"},  // Ho (was 1474.0)
        {70, Id::MeltingPointField, "824.0000"},   // Yb (was 819.0)
        {72, Id::MeltingPointField, "2233.0000"},  // Hf (was 2231.0)
        {73, Id::MeltingPointField, "3017.0000"},  // Ta (was 3020.0)
        {74, Id::MeltingPointField, "3414.0000"},  // W (was 3422.0)
        {75, Id::MeltingPointField, "3185.0000"},  // Re (was 3182.0)
        {76, Id::MeltingPointField, "3033.0000"},  // Os (was 3027.0)
        {77, Id::MeltingPointField, "2446.0000"},  // Ir (was 2447.0)
        {78, Id::MeltingPointField, "1768.2000"},  // Pt (was 1769.0)
        {79, Id::MeltingPointField, "1064.1800"},  // Au (was 1064.43)
        {80, Id::MeltingPointField, "-38.8290"},   // Hg (was -38.87)
        {82, Id::MeltingPointField, "327.4620"},   // Pb (was 327.5)
        {83, Id::MeltingPointField, "271.4020"},   // Bi (was 271.44)
        {87, Id::MeltingPointField, "21.0000"},    // Fr (was 27.0)
        {88, Id::MeltingPointField, "696.0000"},   // Ra (was 700.0)
        {89, Id::MeltingPointField, "1050.0000"},  // Ac (was 1051.0)
        {90, Id::MeltingPointField, "1750.0000"},  // Th (was 1755.0)
        {93, Id::MeltingPointField, "644.0000"},   // Np (was 639.0)
        {96, Id::MeltingPointField, "1345.0000"},  // Cm (was 1347.0)
        {2, Id::BoilingPointField, "-268.9280"},   // He (was -268.934)
        {4, Id::BoilingPointField, "2468.0000"},   // Be (was 2469.0)
        {7, Id::BoilingPointField, "-195.7950"},   // N (was -195.806)
        {9, Id::BoilingPointField, "-188.1100"},   // F (was -188.0)
        {10, Id::BoilingPointField, "-246.0460"},  // Ne (was -246.1)
        {11, Id::BoilingPointField, "882.9400"},   // Na (was 883.0)
        {12, Id::BoilingPointField, "1090.0000"},  // Mg (was 1107.0)
        {15, Id::BoilingPointField, "280.5000"},   // P (was 280.0)
        {16, Id::BoilingPointField, "444.6100"},   // S (was 444.67)
        {17, Id::BoilingPointField, "-34.0400"},   // Cl (was -33.97)
        {18, Id::BoilingPointField, "-185.8480"},  // Ar (was -185.7)
        {19, Id::BoilingPointField, "759.0000"},   // K (was 760.0)
        {23, Id::BoilingPointField, "3407.0000"},  // V (was 3377.0)
        {24, Id::BoilingPointField, "2671.0000"},  // Cr (was 2672.0)
        {29, Id::BoilingPointField, "2560.0000"},  // Cu (was 2567.0)
        {31, Id::BoilingPointField, "2229.0000"},  // Ga (was 2205.0)
        {32, Id::BoilingPointField, "2833.0000"},  // Ge (was 2834.0)
        {33, Id::BoilingPointField, "616.0000"},   // As (was 603.0)
        {35, Id::BoilingPointField, "58.8000"},    // Br (was 58.7)
        {36, Id::BoilingPointField, "-153.4150"},  // Kr (was -152.3)
        {38, Id::BoilingPointField, "1377.0000"},  // Sr (was 1382.0)
        {39, Id::BoilingPointField, "3345.0000"},  // Y (was 3338.0)
        {40, Id::BoilingPointField, "4406.0000"},  // Zr (was 4409.0)
        {41, Id::BoilingPointField, "4741.0000"},  // Nb (was 4742.0)
        {43, Id::BoilingPointField, "4262.0000"},  // Tc (was 4265.0)
        {44, Id::BoilingPointField, "4147.0000"},  // Ru (was 4152.0)
        {45, Id::BoilingPointField, "3695.0000"},  // Rh (was 3697.0)
        {46, Id::BoilingPointField, "2963.0000"},  // Pd (was 2967.0)
        {47, Id::BoilingPointField, "2162.0000"},  // Ag (was 2163.0)
        {49, Id::BoilingPointField, "2027.0000"},  // In (was 2077.0)
        {50, Id::BoilingPointField, "2586.0000"},  // Sn (was 2603.0)
        {54, Id::BoilingPointField, "-108.0990"},  // Xe (was -108.1)
        {58, Id::BoilingPointField, "3443.0000"},  // Ce (was 3442.0)
        {59, Id::BoilingPointField, "3520.0000"},  // Pr (was 3512.0)
        {63, Id::BoilingPointField, "1529.0000"},  // Eu (was 1527.0)
        {64, Id::BoilingPointField, "3273.0000"},  // Gd (was 3272.0)
        {65, Id::BoilingPointField, "3230.0000"},  // Tb (was 3227.0)
        {67, Id::BoilingPointField, "2700.0000"},  // Ho (was 2695.0)
        {68, Id::BoilingPointField, "2868.0000"},  // Er (was 2867.0)
        {71, Id::BoilingPointField, "3402.0000"},  // Lu (was 3395.0)
        {72, Id::BoilingPointField, "4600.0000"},  // Hf (was 4602.0)
        {73, Id::BoilingPointField, "5455.0000"},  // Ta (was 5457.0)
        {74, Id::BoilingPointField, "5555.0000"},  // W (was 5552.0)
        {75, Id::BoilingPointField, "5590.0000"},  // Re (was 5597.0)
        {76, Id::BoilingPointField, "5008.0000"},  // Os (was 5027.0)
        {77, Id::BoilingPointField, "4428.0000"},  // Ir (was 4427.0)
        {78, Id::BoilingPointField, "3825.0000"},  // Pt (was 3827.0)
        {80, Id::BoilingPointField, "356.6190"},   // Hg (was 356.73)
        {82, Id::BoilingPointField, "1749.0000"},  // Pb (was 1750.0)
        {86, Id::BoilingPointField, "-61.7000"},   // Rn (was -61.8)
        {89, Id::BoilingPointField, "3200.0000"},  // Ac (was 3197.0)
        {90, Id::BoilingPointField, "4785.0000"},  // Th (was 4787.0)
        {94, Id::BoilingPointField, "3228.0000"},  // Pu (was 3232.0)
        {28, Id::BoilingPointField, "2913.0000"},  // Ni
        {38, Id::MeltingPointField, "777.0000"},   // Sr
        // not in the current table: earlier editions of the handbook
        {88, Id::BoilingPointField, "1737.0000"},  // Ra
        {95, Id::BoilingPointField, "2011.0000"},  // Am
    });
}

TEST_F(ReferenceValues, HeatsOfFusionAreTheHandbooks) {
    // CRC Handbook of Chemistry and Physics, 95th edition, "Enthalpy of Fusion" (kJ/mol, per
    // mole of atoms: half the value of N2, Cl2): every value that differed from it before
    ExpectFields({
        {7, Id::HeatOfFusionField, "0.3550"},    // N (was 0.36)
        {10, Id::HeatOfFusionField, "0.3280"},   // Ne (was 0.335)
        {11, Id::HeatOfFusionField, "2.6000"},   // Na (was 2.64)
        {16, Id::HeatOfFusionField, "1.7210"},   // S (was 1.72)
        {17, Id::HeatOfFusionField, "3.2000"},   // Cl (was 3.205)
        {19, Id::HeatOfFusionField, "2.3350"},   // K (was 2.33)
        {27, Id::HeatOfFusionField, "16.2000"},  // Co (was 16.06)
        {30, Id::HeatOfFusionField, "7.0680"},   // Zn (was 7.32)
        {31, Id::HeatOfFusionField, "5.5850"},   // Ga (was 5.59)
        {37, Id::HeatOfFusionField, "2.1900"},   // Rb (was 2.2)
        {39, Id::HeatOfFusionField, "11.3900"},  // Y (was 11.5)
        {40, Id::HeatOfFusionField, "21.0000"},  // Zr (was 19.2)
        {47, Id::HeatOfFusionField, "11.3000"},  // Ag (was 11.28)
        {49, Id::HeatOfFusionField, "3.2910"},   // In (was 3.28)
        {50, Id::HeatOfFusionField, "7.1500"},   // Sn (was 7.17)
        {52, Id::HeatOfFusionField, "17.3800"},  // Te (was 17.49)
        {58, Id::HeatOfFusionField, "5.4600"},   // Ce (was 5.2)
        {60, Id::HeatOfFusionField, "7.1400"},   // Nd (was 7.1)
        {62, Id::HeatOfFusionField, "8.6200"},   // Sm (was 8.9)
        {64, Id::HeatOfFusionField, "9.6700"},   // Gd (was 10.05)
        {66, Id::HeatOfFusionField, "11.3500"},  // Dy (was 11.06)
        {75, Id::HeatOfFusionField, "34.0800"},  // Re (was 60.43)
        {78, Id::HeatOfFusionField, "22.1750"},  // Pt (was 22.17)
        {81, Id::HeatOfFusionField, "4.1420"},   // Tl (was 4.14)
        {82, Id::HeatOfFusionField, "4.7740"},   // Pb (was 4.77)
        {83, Id::HeatOfFusionField, "11.1060"},  // Bi (was 11.3)
        {88, Id::HeatOfFusionField, "7.7000"},   // Ra (was 9.6)
        {4, Id::HeatOfFusionField, "7.8950"},    // Be
        {12, Id::HeatOfFusionField, "8.4800"},   // Mg
        {20, Id::HeatOfFusionField, "8.5400"},   // Ca
        {56, Id::HeatOfFusionField, "7.1200"},   // Ba
        {67, Id::HeatOfFusionField, "11.7600"},  // Ho
        {71, Id::HeatOfFusionField, "18.6500"},  // Lu
        {72, Id::HeatOfFusionField, "27.2000"},  // Hf
    });
}

TEST_F(ReferenceValues, OtherFieldsShowTheirSources) {
    ExpectFields({
        // density (g/cm3), CRC Handbook: the gases as the liquid at the boiling point
        {36, Id::DensityField, "2.4100"},  // Kr, CRC 2.413
        {54, Id::DensityField, "2.9400"},  // Xe, CRC 2.942
        {56, Id::DensityField, "3.6200"},  // Ba, CRC 3.62
        // atomic volume (cm3/mol): the atomic mass over the density shown, to three digits,
        // where the npm table's volume does not follow from that density
        {2, Id::AtomicVolumeField, "32.8000"},   // He (was 31.8)
        {4, Id::AtomicVolumeField, "4.8800"},    // Be (was 5.0)
        {9, Id::AtomicVolumeField, "12.7000"},   // F (was 17.1)
        {17, Id::AtomicVolumeField, "22.7000"},  // Cl (was 18.7)
        {18, Id::AtomicVolumeField, "28.5000"},  // Ar (was 24.2)
        {20, Id::AtomicVolumeField, "25.9000"},  // Ca (was 29.9)
        {35, Id::AtomicVolumeField, "25.6000"},  // Br (was 23.5)
        {36, Id::AtomicVolumeField, "34.8000"},  // Kr (was 32.2)
        {54, Id::AtomicVolumeField, "44.7000"},  // Xe (was 42.9)
        {56, Id::AtomicVolumeField, "37.9000"},  // Ba (was 39.0)
        {88, Id::AtomicVolumeField, "41.1000"},  // Ra (was 45.0)
        {95, Id::AtomicVolumeField, "17.8000"},  // Am (was 20.8)
        // covalent radius: the set of the npm table (Pr 1.65, Pm 1.63), whose 1.84 for Nd is a
        // misprint; 1.64 as the same set gives it elsewhere (PhysLink's element reference)
        {60, Id::CovalentRadiusField, "1.6400"},  // Nd (was 1.84)
        // oxidation states: technetium's common +7 and +4 (pymatgen)
        {43, Id::OxidationStatesField, "7,4"},
        // crystal structures (the npm table and mendeleev agree)
        {73, Id::CrystalStructureField, "Cubic, body centered"},  // Ta (was face centered)
        {84, Id::CrystalStructureField, "Cubic"},                 // alpha-Po (was monoclinic)
        {91, Id::CrystalStructureField, "Tetragonal"},            // Pa (was orthorhombic)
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
// the uranium series.
TEST_F(ReferenceValues, DecayChainsShowTheEvaluationsHalfLives) {
    const std::vector<std::string> uranium = Rows(92, Id::Decay);
    const std::vector<std::string> series = {
        "U-238     4.463E9 y", "  |  a    4.270 MeV",          "Th-234    24.107 d", "  |  b-   0.195 MeV",
        "Pa-234m   1.159 m",   "  |  b-   2.273 MeV (99.84%)", "U-234     2.455E5 y"};
    ASSERT_GE(uranium.size(), series.size());
    EXPECT_EQ(std::vector<std::string>(uranium.begin(), uranium.begin() + series.size()), series);
    for (const char* row : {"Ra-226    1600 y", "Pb-206    stable"})
        EXPECT_NE(std::find(uranium.begin(), uranium.end(), row), uranium.end()) << row;
    // caesium-137: 94.399% of its decays reach barium-137m, which gives off the 662 keV gamma
    const std::vector<std::string> caesium = Rows(55, Id::Decay);
    const std::vector<std::string> chain = {"Cs-137    30.04 y", "  |  b-   0.514 MeV (94.399%)", "Ba-137m   2.552 m",
                                            "  |  IT   0.662 MeV", "Ba-137    stable"};
    auto at = std::search(caesium.begin(), caesium.end(), chain.begin(), chain.end());
    EXPECT_NE(at, caesium.end());
}

}  // namespace
