// The shipped viewer data, read from the source tree: the element display table in both
// languages, and every molecule of dats/pdbfiles read without a message, with its atoms where
// its bonds say they are.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "core/text/cp1252.h"
#include "settings/settings.h"
#include "tools/plot/molecule_model.h"
#include "tools/plot/molecule_view.h"

namespace {

// Checks the shipped viewer data against the readers that use it. The fixture moves the working
// directory to the source root before each test, so relative data paths resolve. After each test
// it restores the old directory and sets the global language back to Norwegian, so a test may
// switch LanguageCode freely. One test reads the element parameter file in both languages and
// compares numbers, names, radii and colours. Another reads each PDB file in the folder and
// measures every bond against CONECT records that it parses itself. The last checks the default
// molecule.
class ShippedMolecules : public ::testing::Test {
protected:
    void SetUp() override {
        oldDir_ = std::filesystem::current_path();
        std::filesystem::current_path(VORNAT_SOURCE_DIR);
    }
    void TearDown() override {
        std::filesystem::current_path(oldDir_);
        LanguageCode = LanguageNorwegian;
    }
    // Reads the whole file in binary mode, so no line-ending translation happens and CR bytes stay
    // in the text. A file that fails to open yields an empty string, not an error.
    static std::string Raw(const std::string& path) {
        std::ifstream in(ResolvePath(path), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::filesystem::path oldDir_;
};

TEST_F(ShippedMolecules, ElementTableHoldsEveryElementInBothLanguages) {
    const std::string raw = Raw(MoleculeViewParameterPath);
    EXPECT_FALSE(LooksLikeUtf8(raw));  // code page 1252
    ElementDisplayTable tables[2];
    const int languages[2] = {LanguageEnglish, LanguageNorwegian};
    for (int l = 0; l < 2; ++l) {
        std::string folder;
        ASSERT_EQ(ReadMoleculeViewParameters(MoleculeViewParameterPath, languages[l], tables[l], folder),
                  FileOk);
        EXPECT_EQ(folder, "dats\\pdbfiles\\");
        EXPECT_EQ(tables[l].count, ElementDisplayMaxEntries);  // the unknown entry and Z 1 to 103
    }
    const ElementDisplayTable& en = tables[0];
    const ElementDisplayTable& no = tables[1];
    EXPECT_EQ(en.entries[0].symbol, "?");
    EXPECT_EQ(en.entries[0].name, "Unknown");
    EXPECT_EQ(no.entries[0].name, "Ukjent");
    std::set<std::string> symbols;
    // Entry u must hold element number u, so index 0 is the unknown entry and index Z is element
    // Z. Symbols must be unique, because lookups are done by symbol.
    for (int u = 0; u < en.count; ++u) {
        const ElementDisplayRecord& e = en.entries[u];
        SCOPED_TRACE(e.symbol);
        EXPECT_TRUE(symbols.insert(e.symbol).second);
        EXPECT_EQ(e.number, u);
        EXPECT_FALSE(e.name.empty());
        EXPECT_FALSE(no.entries[u].name.empty());
        // Every radius the record holds must lie between 0.2 and 3.5, whatever each slot is used
        // for.
        for (float r : e.radius) {
            EXPECT_GT(r, 0.2f);
            EXPECT_LT(r, 3.5f);
        }
    }
    const struct {
        const char* symbol;
        const char* english;
        const char* norwegian;
    } school[] = {{"H", "Hydrogen", "Hydrogen"}, {"B", "Boron", "Bor"},       {"C", "Carbon", "Karbon"},
                  {"N", "Nitrogen", "Nitrogen"}, {"O", "Oxygen", "Oksygen"},  {"F", "Fluorine", "Fluor"},
                  {"Na", "Sodium", "Natrium"},   {"Mg", "Magnesium", "Magnesium"},
                  {"Al", "Aluminium", "Aluminium"}, {"Si", "Silicon", "Silisium"},
                  {"P", "Phosphorus", "Fosfor"}, {"S", "Sulfur", "Svovel"},   {"Cl", "Chlorine", "Klor"},
                  {"K", "Potassium", "Kalium"},  {"Ca", "Calcium", "Kalsium"}, {"Fe", "Iron", "Jern"},
                  {"Cu", "Copper", "Kobber"},    {"Zn", "Zinc", "Sink"},      {"Br", "Bromine", "Brom"},
                  {"I", "Iodine", "Jod"},        {"Ag", "Silver", "Sølv"},    {"Hg", "Mercury", "Kvikksølv"}};
    // A lookup that returns 0, the unknown entry, fails here, so a symbol missing from the table
    // cannot pass.
    for (const auto& s : school) {
        const int u = FindElementDisplayEntry(en, s.symbol);
        ASSERT_GT(u, 0) << s.symbol;
        EXPECT_EQ(en.entries[u].name, s.english);
        EXPECT_EQ(no.entries[u].name, s.norwegian);
    }
    // The usual colours: white hydrogen, grey carbon, blue nitrogen, red oxygen.
    const ElementDisplayRecord& h = en.entries[FindElementDisplayEntry(en, "H")];
    const ElementDisplayRecord& n = en.entries[FindElementDisplayEntry(en, "N")];
    const ElementDisplayRecord& o = en.entries[FindElementDisplayEntry(en, "O")];
    // With channels of at most 255, a sum of 765 is only reached when all three are 255, which is
    // pure white.
    EXPECT_EQ(h.red + h.green + h.blue, 3 * 255);
    EXPECT_GT(n.blue, 200);
    EXPECT_LT(n.red, 50);
    EXPECT_GT(o.red, 200);
    EXPECT_LT(o.blue, 50);
}

// The bonds of a file's CONECT records, by atom index from 0.
std::set<std::pair<int, int>> Bonds(const std::string& raw) {
    // CONECT lines use fixed-width fields: the atom serial is at offset 6, and each bonded serial
    // sits in a further five-character field. A trailing partial field stops the loop. Each pair
    // is stored lower index first, so a bond listed from both ends is kept once. For example,
    // "CONECT    1    2    5" gives the pairs (0,1) and (0,4).
    std::set<std::pair<int, int>> bonds;
    size_t start = 0;
    while (start < raw.size()) {
        size_t end = raw.find('\n', start);
        if (end == std::string::npos) end = raw.size();
        std::string line = raw.substr(start, end - start);
        // Stripping the CR keeps CRLF files parsing with the same field widths as LF files.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        start = end + 1;
        if (line.rfind("CONECT", 0) != 0) continue;
        // Serials count from 1, and indices from 0. A field that holds no number makes stoi throw.
        const int from = std::stoi(line.substr(6, 5)) - 1;
        for (size_t at = 11; at + 5 <= line.size(); at += 5) {
            const int to = std::stoi(line.substr(at, 5)) - 1;
            bonds.insert({std::min(from, to), std::max(from, to)});
        }
    }
    return bonds;
}

double Distance(const MoleculeAtom& a, const MoleculeAtom& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

TEST_F(ShippedMolecules, EveryMoleculeReadsWithItsAtomsWhereItsBondsSay) {
    // Expected atom count per file. A file in the folder that is missing from this map fails the
    // test. The size check at the end catches a listed file that is absent from the folder.
    const std::map<std::string, int> atoms = {
        {"alanine.pdb", 13},  {"ammonia.pdb", 4},   {"aspirin.pdb", 21}, {"benzene.pdb", 12},
        {"c60.pdb", 60},      {"caffeine.pdb", 24}, {"co2.pdb", 3},      {"enkephal.pdb", 77},
        {"ethanol.pdb", 9},   {"glucose.pdb", 24},  {"methane.pdb", 5},  {"vornat.pdb", 24},
        {"water.pdb", 3}};
    LanguageCode = LanguageEnglish;
    ElementDisplayTable table;
    std::string folder;
    ASSERT_EQ(ReadMoleculeViewParameters(MoleculeViewParameterPath, LanguageEnglish, table, folder), FileOk);
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator("dats/pdbfiles")) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        found.insert(name);
        ASSERT_TRUE(atoms.count(name)) << "a molecule the test does not know";
        MoleculeModel model;
        MoleculeViewState view;
        plat::TextWithPath message;
        // The three message parts, joined, give the reader's complaint together with the path it
        // concerns.
        ASSERT_EQ(ReadPdbFile(ResolvePath("dats\\pdbfiles\\" + name), table, model, view, message), PdbReadOk)
            << message.before << message.diskPath << message.after;
        EXPECT_EQ(model.atomRecords, atoms.at(name));
        EXPECT_EQ(model.atoms.size(), static_cast<size_t>(atoms.at(name)));
        // Slot 0 counts atoms that matched only the unknown entry.
        EXPECT_EQ(model.entryCounts[0], 0);  // every element is in the table
        EXPECT_NE(model.fileInformation.find("COMPND"), std::string::npos);
        EXPECT_GT(view.zoom, 10.0f);

        const std::string raw = Raw("dats\\pdbfiles\\" + name);
        const auto bonds = Bonds(raw);
        // A connected molecule of n atoms needs at least n - 1 bonds.
        EXPECT_GE(bonds.size(), model.atoms.size() - 1);
        std::vector<std::set<int>> near(model.atoms.size());
        for (const auto& [i, j] : bonds) {
            // j is the larger index of the pair, so bounding j also bounds i from above.
            ASSERT_LT(j, static_cast<int>(model.atoms.size()));
            near[i].insert(j);
            near[j].insert(i);
            // Entry 1 is hydrogen, because entry index equals element number, as the first test
            // checks. Bonds to hydrogen must lie between 0.9 and 1.15; all other bonds between
            // 1.15 and 1.6.
            const bool hydrogen = model.atoms[i].entry == 1 || model.atoms[j].entry == 1;
            const double d = Distance(model.atoms[i], model.atoms[j]);
            EXPECT_GE(d, hydrogen ? 0.9 : 1.15) << i + 1 << "-" << j + 1;
            EXPECT_LE(d, hydrogen ? 1.15 : 1.6) << i + 1 << "-" << j + 1;
        }
        // Atoms not bonded stay apart: 1.5 A when bonded to one atom, else 1.8 A.
        for (size_t i = 0; i < model.atoms.size(); ++i) {
            EXPECT_FALSE(near[i].empty()) << "atom " << i + 1 << " has no bond";
            for (size_t j = i + 1; j < model.atoms.size(); ++j) {
                if (near[i].count(static_cast<int>(j))) continue;
                // shared is true when i and j have a common bonded neighbour k, as with two
                // hydrogens on one carbon. Such pairs may come as close as 1.5; all other unbonded
                // pairs must stay at least 1.8 apart.
                bool shared = false;
                for (int k : near[i]) shared = shared || near[j].count(k);
                EXPECT_GE(Distance(model.atoms[i], model.atoms[j]), shared ? 1.5 : 1.8)
                    << i + 1 << " " << j + 1;
            }
        }
    }
    EXPECT_EQ(found.size(), atoms.size());
}

TEST_F(ShippedMolecules, TheDefaultMoleculeIsCaffeine) {
    // The default path must hold exactly the same bytes as caffeine.pdb, compared raw without
    // parsing.
    EXPECT_EQ(Raw(DefaultMoleculePath), Raw("dats\\pdbfiles\\caffeine.pdb"));
    LanguageCode = LanguageEnglish;
    ElementDisplayTable table;
    std::string folder;
    ASSERT_EQ(ReadMoleculeViewParameters(MoleculeViewParameterPath, LanguageEnglish, table, folder), FileOk);
    MoleculeModel model;
    MoleculeViewState view;
    plat::TextWithPath message;
    ASSERT_EQ(ReadPdbFile(ResolvePath(DefaultMoleculePath), table, model, view, message), PdbReadOk);
    // The totals 10 + 8 + 4 + 2 add up to 24. Elements are listed by rising element number, and
    // each line ends in CRLF.
    EXPECT_EQ(model.statistics,
              "H = 10  (Hydrogen)\r\nC = 8  (Carbon)\r\nN = 4  (Nitrogen)\r\nO = 2  (Oxygen)\r\nTOTAL = 24");
    EXPECT_EQ(model.fileName, "vornat.pdb");
    // One disc per atom is expected here: 24 discs for 24 atoms.
    EXPECT_EQ(ComputeAtomDiscs(model, table, view, 0).size(), 24u);
}

}  // namespace
