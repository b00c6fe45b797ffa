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

TEST_F(ReferenceValues, ElementFieldsShowTheHandbookValues) {
    const struct {
        int z;
        int field;
        const char* text;
    } cases[] = {
        // density (g/cm3): the gases as the liquid at the boiling point
        {36, Id::DensityField, "2.4100"},          // Kr, CRC 2.413
        {54, Id::DensityField, "2.9400"},          // Xe, CRC 2.942
        {56, Id::DensityField, "3.6200"},          // Ba, CRC 3.62
        {28, Id::BoilingPointField, "2913.0000"},  // Ni, CRC 2913 °C
        {38, Id::MeltingPointField, "777.0000"},   // Sr, CRC 777 °C
        // heat of fusion (kJ/mol), CRC Handbook
        {4, Id::HeatOfFusionField, "7.8950"},    // Be
        {12, Id::HeatOfFusionField, "8.4800"},   // Mg
        {20, Id::HeatOfFusionField, "8.5400"},   // Ca
        {47, Id::HeatOfFusionField, "11.2800"},  // Ag
        {56, Id::HeatOfFusionField, "7.1200"},   // Ba
        {67, Id::HeatOfFusionField, "11.7600"},  // Ho
        {71, Id::HeatOfFusionField, "18.6500"},  // Lu
        {72, Id::HeatOfFusionField, "27.2000"},  // Hf
    };
    for (const auto& c : cases) {
        Cwm_EgenskaperDlg* w = Click(c.z);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(kit::field(*w, c.field), c.text) << "Z " << c.z << " field " << c.field;
    }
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

// The decay list shows the same half-lives down the chain: radium-226 in uranium-238's.
TEST_F(ReferenceValues, DecayChainsShowTheEvaluationsHalfLives) {
    const std::vector<std::string> rows = Rows(92, Id::Decay);
    const std::vector<std::string> expected = {"U-238     4.463E9 y", "Th-234    24.107 d", "Ra-226    1600 y",
                                               "Pb-206    stable"};
    for (const std::string& row : expected) {
        EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row;
    }
}

}  // namespace
