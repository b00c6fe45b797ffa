#include "tools/periodic/element_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "core/elements/elements.h"
#include "core/files/scratch_dir.h"

namespace {

const char* const IsotopePath = "dats/datfiles/atomdef/isotope.dat";
const char* const SusceptPath = "dats/datfiles/atomdef/suscept.dat";
const char* const UnstablePath = "dats/datfiles/atomdef/uisotope.dat";

// One isotope.dat record: the start line, the key, then lines 2 to 9 as given.
std::string IsotopeRecord(const std::string& key, const std::vector<std::string>& values) {
    std::string s = "\\ record\r\n" + key + "\r\n";
    for (const auto& v : values) s += v + "\r\n";
    return s;
}

// Lines 2 to 9: spin, unused, ratio, receptivity, moment, quadrupole, frequency, unused.
const std::vector<std::string> H1Values = {"1/2", "x", "26.7522E7", "1.00", "2.79285", "",
                                           "100.000", "x"};
const std::string H1Row = "H[1]\t99.989\t1.007825   1/2\t100.000\t1.00\t2.79285\t\t26.7522E7";
const std::string H1Blank = "H[1]\t99.989\t1.007825      \t   \t   \t   \t   \t   ";
const std::string H2Blank = "H[2]\t0.012\t2.014000      \t   \t   \t   \t   \t   ";

std::vector<std::string> Split(const std::string& row, char sep) {
    std::vector<std::string> parts(1);
    for (char c : row) {
        if (c == sep) parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

using ElementLists = ScratchDirTest;

TEST_F(ElementLists, StableIsotopeRowsJoinTheTableAndTheRecordOfEachKey) {
    WriteRaw(IsotopePath, IsotopeRecord("H[2]", {"1", "", "4.1066E7", "1.45E-6", "0.85744",
                                                 "0.00286", "15.351", ""}) +
                              IsotopeRecord("H[1]", H1Values));
    auto rows = ListStableIsotopes(1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], H1Row);
    EXPECT_EQ(rows[1], "H[2]\t0.012\t2.014000   1\t15.351\t1.45E-6\t0.85744\t0.00286\t4.1066E7");
}

TEST_F(ElementLists, MissingFileOrKeyShowsThreeBlanksForEachFileValue) {
    EXPECT_EQ(ListStableIsotopes(1), (std::vector<std::string>{H1Blank, H2Blank}));

    const struct {
        const char* what;
        std::string file;
        std::string first;
    } cases[] = {
        {"key with a trailing blank", IsotopeRecord("H[1] ", H1Values), H1Blank},
        {"key before the first record line", "H[1]\r\nH[1]\r\n1/2\r\n", H1Blank},
        {"key only in a value line", IsotopeRecord("X", {"H[1]", "H[1]"}), H1Blank},
        {"first record with the key counts",
         IsotopeRecord("H[1]", H1Values) + IsotopeRecord("H[1]", {"9", "9", "9", "9", "9", "9",
                                                                  "9", "9"}), H1Row},
        {"short record keeps the rest missing", IsotopeRecord("H[1]", {"1/2", "", "26.7522E7"}),
         "H[1]\t99.989\t1.007825   1/2\t   \t   \t   \t   \t26.7522E7"},
        {"lines after line 9 are not used",
         IsotopeRecord("H[1]", {"1/2", "x", "26.7522E7", "1.00", "2.79285", "", "100.000", "x",
                                "extra", "more"}), H1Row},
        {"key line that is itself a record start", "\\\r\n\\H[1]\r\n1/2\r\n", H1Blank},
    };
    for (const auto& c : cases) {
        WriteRaw(IsotopePath, c.file);
        auto rows = ListStableIsotopes(1);
        ASSERT_EQ(rows.size(), 2u) << c.what;
        EXPECT_EQ(rows[0], c.first) << c.what;
        EXPECT_EQ(rows[1], H2Blank) << c.what;
    }
}

TEST_F(ElementLists, StableIsotopeRowsFollowTheTableSlots) {
    WriteRaw(IsotopePath, IsotopeRecord("Sn[120]", {"0", "", "", "", "", "", "", ""}));
    auto tin = ListStableIsotopes(50);
    ASSERT_EQ(tin.size(), 10u);
    // Rounded from the table's digits: 119.9022 is 119.902199 as a widened float.
    EXPECT_EQ(tin[0].rfind("Sn[120]\t32.580\t119.902200 0", 0), 0u) << tin[0];
    for (const auto& row : tin) {
        auto fields = Split(row, '\t');
        ASSERT_EQ(fields.size(), 8u) << row;
        // Masses above 100 have ten characters and get one blank before the spin.
        const std::string& massAndSpin = fields[2];
        ASSERT_GE(massAndSpin.size(), 11u) << row;
        EXPECT_EQ(massAndSpin[10], ' ') << row;
        EXPECT_NE(massAndSpin[9], ' ') << row;
    }
    EXPECT_EQ(Split(tin[0], '\t')[2].substr(10), " 0");
    EXPECT_EQ(Split(tin[1], '\t')[2].substr(10), "    ");  // no record: three blanks

    std::vector<std::string> keys;
    for (const auto& row : ListStableIsotopes(92)) keys.push_back(Split(row, '\t')[0]);
    EXPECT_EQ(keys, (std::vector<std::string>{"U[238]", "U[235]", "U[234]"}));

    EXPECT_TRUE(ListStableIsotopes(43).empty());   // technetium
    EXPECT_TRUE(ListStableIsotopes(103).empty());
    EXPECT_TRUE(ListStableIsotopes(0).empty());
    EXPECT_TRUE(ListStableIsotopes(104).empty());
}

TEST_F(ElementLists, LongIsotopeValuesAreKeptWhole) {
    const std::string spin(300, 'I');
    WriteRaw(IsotopePath, IsotopeRecord("H[1]", {spin, "", "", "", "", "", "", ""}));
    auto rows = ListStableIsotopes(1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Split(rows[0], '\t')[2], "1.007825   " + spin);
}

TEST_F(ElementLists, SusceptibilityGivesSixRowsFromTheTriplesOfRecordZ) {
    const std::vector<std::string> sixTabRows(6, "\t\t");
    EXPECT_EQ(ListSusceptibility(1), sixTabRows);  // no file

    WriteRaw(SusceptPath,
             "heading\r\n"          // before the first record: not used
             "\\ H\r\n"
             "H2\r\n293\r\n-0.0399\r\n"
             "H2O\r\n293\r\n-0.1263\r\n"
             "NH3(gas)\r\n293\r\n-0.18\r\n"  // eight characters: no tab after it
             "\\ He (seven lines)\r\n"
             "He\r\n293\r\n-0.0188\r\n"
             "a\r\nb\r\nc\r\n"
             "seventh\r\n"
             "\\ Li\r\n"
             "Li\r\n293\r\n0.142\r\n");
    auto h = ListSusceptibility(1);
    EXPECT_EQ(h[0], "H2\t293\t-0.0399");
    EXPECT_EQ(h[1], "H2O\t293\t-0.1263");
    EXPECT_EQ(h[2], "NH3(gas)293\t-0.18");
    EXPECT_EQ(h[3], "\t\t");

    EXPECT_EQ(ListSusceptibility(2), (std::vector<std::string>{
                                         "He\t293\t-0.0188", "a\tb\tc", "seventh\t\t", "\t\t",
                                         "\t\t", "\t\t"}));
    EXPECT_EQ(ListSusceptibility(3)[0], "Li\t293\t0.142");
    EXPECT_EQ(ListSusceptibility(4), sixTabRows);  // no record
    EXPECT_EQ(ListSusceptibility(0), sixTabRows);
}

TEST_F(ElementLists, ScrambledBlockRecordsStartByFirstCharacterAndParity) {
    EXPECT_TRUE(ListScrambledBlock(UnstableIsotopeFile, 1).empty());  // no file

    // Lines before the first record start are not part of record 1.
    WriteRaw(UnstablePath, "file heading\r\n] H\r\nH-3  12.32 y\r\n] He\r\nHe-6\r\n");
    EXPECT_EQ(ListScrambledBlock(UnstableIsotopeFile, 1),
              (std::vector<std::string>{"H-3  12.32 y"}));
    EXPECT_EQ(ListScrambledBlock(UnstableIsotopeFile, 2), (std::vector<std::string>{"He-6"}));

    WriteRaw(UnstablePath,
             "^ H\r\n"           // 1 odd '^': record 1
             "^ even caret\r\n"  // 2 even '^': data
             "] odd bracket\r\n" // 3 odd ']': data
             "\tb-\t0.0186\r\n"  // 4
             "\r\n"              // 5 empty line: data
             "] He\r\n"          // 6 even ']': record 2
             "He-6\r\n"          // 7
             "^ Li\r\n"          // 8 even '^': data of record 2
             "] Li\r\n"          // 9 odd ']': data of record 2
             "^ Li\r\n");        // 10 even '^': data
    EXPECT_EQ(ListScrambledBlock(UnstableIsotopeFile, 1),
              (std::vector<std::string>{"^ even caret", "] odd bracket", "\tb-\t0.0186", ""}));
    EXPECT_EQ(ListScrambledBlock(UnstableIsotopeFile, 2),
              (std::vector<std::string>{"He-6", "^ Li", "] Li", "^ Li"}));
    EXPECT_TRUE(ListScrambledBlock(UnstableIsotopeFile, 3).empty());
    EXPECT_TRUE(ListScrambledBlock(UnstableIsotopeFile, 0).empty());
    EXPECT_TRUE(ListScrambledBlock(UnstableIsotopeFile, 104).empty());
}

TEST_F(ElementLists, ScrambledBlockOfTheFirstAndLastElement) {
    std::string file;
    for (int z = 1; z <= 103; ++z) {
        // Records of three lines: their starts fall on odd and even lines in turn.
        file += (z % 2 == 1 ? "^" : "]") + std::to_string(z) + "\r\nfirst " +
                std::to_string(z) + "\r\nsecond " + std::to_string(z) + "\r\n";
    }
    file += "after the last record";  // no final line end
    WriteRaw("dats/datfiles/atomdef/decay.dat", file);
    EXPECT_EQ(ListScrambledBlock(DecayFile, 1),
              (std::vector<std::string>{"first 1", "second 1"}));
    EXPECT_EQ(ListScrambledBlock(DecayFile, 103),
              (std::vector<std::string>{"first 103", "second 103", "after the last record"}));
}

TEST(ElementListLegend, PiecesAreLinesWithAnEmptyLineBeforeTheLast) {
    const size_t count = Split(ElementListLegendEnglish, '\n').size();
    for (const char* text : {ElementListLegendNorwegian, ElementListLegendEnglish}) {
        auto lines = Split(text, '\n');
        ASSERT_EQ(lines.size(), count) << text;  // the same signs in both languages
        EXPECT_TRUE(lines[count - 2].empty());
        EXPECT_NE(lines[count - 1].find("VORNAT"), std::string::npos);
    }
    EXPECT_EQ(std::string(ElementListLegendNorwegian).find("\xE5r\n"),  // "år" as 1252
              std::string(ElementListLegendNorwegian).find("y=") + 2);
}

// The shipped files: every key of the element table has its isotope record, and every element
// has its susceptibility, unstable-isotope and decay records.
TEST(ShippedElementLists, EveryElementReadsFromTheShippedFiles) {
    auto old = std::filesystem::current_path();
    std::filesystem::current_path(VORNAT_SOURCE_DIR);
    for (int z = 1; z <= ElementCount; ++z) {
        auto stable = ListStableIsotopes(z);
        EXPECT_EQ(stable.size(), static_cast<size_t>(StableIsotopeTable[z - 1].count)) << z;
        for (const auto& row : stable) {
            auto fields = Split(row, '\t');
            ASSERT_EQ(fields.size(), 8u) << row;
            EXPECT_EQ(fields[2].find("   ", 11), std::string::npos) << row;  // a spin was found
            EXPECT_NE(fields[3], "   ") << row;  // the record was found
        }
        auto susceptibility = ListSusceptibility(z);
        EXPECT_EQ(susceptibility.size(), 6u) << z;
        for (const auto& row : susceptibility) {
            if (row == "\t\t") continue;
            auto fields = Split(row, '\t');
            EXPECT_EQ(fields.size(), 3u) << z << ": " << row;  // every value shorter than 8
        }
        const std::string isotopePrefix = std::string(ElementTable[z - 1].symbol) + "-";
        for (const char* path : {UnstableIsotopeFile, DecayFile}) {
            auto rows = ListScrambledBlock(path, z);
            ASSERT_GE(rows.size(), 1u) << path << " " << z;
            // A record that starts on the wrong line would show another element's isotopes.
            EXPECT_EQ(rows[0].rfind(isotopePrefix, 0), 0u) << path << " " << z << ": " << rows[0];
            EXPECT_LE(rows.size(), 200u) << path << " " << z;
            for (const auto& row : rows) EXPECT_LE(row.size(), 88u) << path << " " << row;
        }
    }
    EXPECT_EQ(ListSusceptibility(1)[0], "H2(g)\t293\t-0.0399");
    EXPECT_EQ(ListSusceptibility(94)[0], "Pu\t293\t+5.25");
    std::filesystem::current_path(old);
}

// Half a unit of the last digit of a number's text ("0.0600", "7.674E-5").
double HalfLastDigit(const std::string& text) {
    const size_t e = text.find('E');
    const size_t point = text.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(std::min(e, text.size()) - point - 1);
    const int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
    return 0.5 * std::pow(10.0, exponent - decimals);
}

// Reads the shipped files from the source tree for one test.
class ShippedLists : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::current_path(VORNAT_SOURCE_DIR); }
    void TearDown() override { std::filesystem::current_path(old_); }

    // The words of the unstable-isotope rows of element z, one entry per isotope: its
    // branches (mode, percent and the percent's text) and its first row.
    struct Branch {
        std::string mode;
        double share;
        std::string text;
    };
    struct Isotope {
        std::string row;
        std::vector<Branch> branches;
    };
    static std::vector<Isotope> Unstable(int z) {
        std::vector<Isotope> out;
        for (const std::string& row : ListScrambledBlock(UnstableIsotopeFile, z)) {
            if (row.empty()) continue;
            if (row[0] != ' ') out.push_back({row, {}});
            if (out.empty()) continue;
            // The mode stands at column 30, the branching is the word that ends with '%'.
            std::string mode = row.size() > 30 ? row.substr(30, row.find(' ', 30) - 30) : "";
            const size_t percent = row.find('%');
            if (percent == std::string::npos) continue;
            const size_t start = row.rfind(' ', percent) + 1;
            const std::string share = row.substr(start, percent - start);
            out.back().branches.push_back({mode, std::stod(share), share});
        }
        return out;
    }
    static const Isotope* Find(const std::vector<Isotope>& isotopes, const std::string& name) {
        for (const Isotope& i : isotopes)
            if (i.row.rfind(name + " ", 0) == 0) return &i;
        return nullptr;
    }

private:
    std::filesystem::path old_ = std::filesystem::current_path();
};

// Every listed unstable isotope shows its main decay mode first, and its branches add up.
TEST_F(ShippedLists, EveryUnstableIsotopeShowsItsMainModeWithBranchesThatAddUp) {
    int isotopes = 0;
    for (int z = 1; z <= ElementCount; ++z) {
        for (const Isotope& i : Unstable(z)) {
            ++isotopes;
            SCOPED_TRACE(i.row);
            ASSERT_FALSE(i.branches.empty());
            double total = 0, digits = 1e-9;
            for (const auto& b : i.branches) {
                EXPECT_FALSE(b.mode.empty());
                EXPECT_LE(b.share, i.branches[0].share);
                total += b.share;
                digits += HalfLastDigit(b.text);
            }
            // within the rounding of the shares' own digits
            EXPECT_NEAR(total, 100.0, digits);
        }
    }
    EXPECT_GT(isotopes, 700);
}

// The signs a legend explains: the words before " = " (one, or a list split by ", ") of each of
// its lines and of each "; " piece of a line, and the half-life units before '=' of its line of
// units.
std::set<std::string> Explained(const std::string& legend) {
    std::set<std::string> signs;
    auto trim = [](std::string t) {
        t.erase(0, t.find_first_not_of(' '));
        t.erase(t.find_last_not_of(' ') + 1);
        return t;
    };
    for (const std::string& line : Split(legend, '\n')) {
        if (line.find("ms=") != std::string::npos) {
            for (const std::string& unit : Split(line.substr(line.find(':') + 1), ';'))
                signs.insert(trim(unit.substr(0, unit.find('='))));
            continue;
        }
        std::string rest = line;
        for (size_t at = 0; (at = rest.find("; ")) != std::string::npos;) rest.replace(at, 2, "\n");
        for (const std::string& piece : Split(rest, '\n')) {
            const size_t is = piece.find(" = ");
            if (is == std::string::npos) continue;
            for (const std::string& sign : Split(piece.substr(0, is), ',')) signs.insert(trim(sign));
        }
    }
    return signs;
}

// Every decay mode, half-life mark and unit the shipped lists show is explained by the window's
// legend, in both languages, so a new mode in the data cannot go unexplained.
TEST_F(ShippedLists, EveryModeAndMarkTheListsShowIsExplainedByTheLegend) {
    std::set<std::string> shown;
    std::vector<std::string> halfLives;
    for (int z = 1; z <= ElementCount; ++z) {
        for (const std::string& row : ListScrambledBlock(UnstableIsotopeFile, z)) {
            if (row.size() > 30) shown.insert(row.substr(30, row.find(' ', 30) - 30));
            if (!row.empty() && row[0] != ' ') halfLives.push_back(row.substr(18, 12));
        }
        for (const std::string& row : ListScrambledBlock(DecayFile, z)) {
            if (row.rfind("  |  ", 0) == 0) shown.insert(row.substr(5, row.find(' ', 5) - 5));
            else if (row.size() > 10) halfLives.push_back(row.substr(10));
        }
    }
    for (const std::string& text : halfLives) {
        auto words = Split(text, ' ');
        words.erase(std::remove(words.begin(), words.end(), ""), words.end());
        if (words.empty() || words[0] == "stable") continue;
        ASSERT_EQ(words.size(), 2u) << text;
        shown.insert(words[1]);  // the unit
        for (char mark : std::string("~#<>?"))
            if (words[0].find(mark) != std::string::npos) shown.insert(std::string(1, mark));
    }
    // The lists hold these at least, and the chains the isomers' transitions.
    for (const char* sign : {"a", "b-", "EC/b+", "b-n", "2b-", "IT", "~", "#", "y", "ms"})
        EXPECT_TRUE(shown.count(sign)) << sign;
    for (const char* legend : {ElementListLegendNorwegian, ElementListLegendEnglish}) {
        const std::set<std::string> explained = Explained(legend);
        for (const std::string& sign : shown) EXPECT_TRUE(explained.count(sign)) << sign << " in\n" << legend;
        EXPECT_TRUE(explained.count("|")) << legend;  // the chains' arrow
        EXPECT_TRUE(explained.count("m")) << legend;  // an isomer's name (Pa-234m)
    }
}

TEST_F(ShippedLists, HandbookFactsOfTheUnstableIsotopesAndDecayChains) {
    const struct {
        int z;
        const char* isotope;
        const char* halfLife;
        std::vector<std::pair<std::string, double>> branches;
    } cases[] = {
        {11, "Na-24", "14.9560 h", {{"b-", 100}}},                 // hours, not seconds
        {11, "Na-22", "2.6019 y", {{"b+", 90.57}, {"EC", 9.43}}},  // not both at 100%
        {55, "Cs-134", "2.0650 y", {{"b-", 100}, {"EC", 0.0003}}},
        {13, "Al-26", "7.17E5 y", {{"EC/b+", 100}}},  // capture and positron decay together
        {27, "Co-58", "70.844 d", {{"EC", 85.21}, {"b+", 14.79}}},
        {37, "Rb-84", "32.82 d", {{"EC/b+", 96.1}, {"b-", 3.9}}},
        {96, "Cm-244", "18.11 y", {{"a", 100}, {"SF", 1.37E-4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isotope);
        const auto isotopes = Unstable(c.z);
        const Isotope* i = Find(isotopes, c.isotope);
        ASSERT_NE(i, nullptr);
        EXPECT_NE(i->row.find(std::string(" ") + c.halfLife + " "), std::string::npos) << i->row;
        ASSERT_EQ(i->branches.size(), c.branches.size());
        for (size_t b = 0; b < c.branches.size(); ++b) {
            EXPECT_EQ(i->branches[b].mode, c.branches[b].first);
            EXPECT_DOUBLE_EQ(i->branches[b].share, c.branches[b].second);
        }
    }
    // Sodium's second-longest-lived isotope, and so its second decay chain, is Na-24.
    const std::vector<std::string> decay = ListScrambledBlock(DecayFile, 11);
    std::vector<std::string> chains;
    for (size_t i = 0; i < decay.size(); ++i)
        if (i == 0 || (decay[i - 1].empty() && !decay[i].empty())) chains.push_back(decay[i]);
    ASSERT_EQ(chains.size(), 2u);
    EXPECT_EQ(chains[1].rfind("Na-24 ", 0), 0u) << chains[1];
}

// A nuclide of the lists: "U-238" or "Pa-234m" at the start of a row; z is 0 for a symbol that
// is no element's ("?-260", a daughter beyond the table).
struct Nuclide {
    int z = 0;
    int a = 0;
    bool isomer = false;
};

bool ReadNuclide(const std::string& row, Nuclide& n) {
    const size_t dash = row.find('-');
    if (dash == std::string::npos || dash == 0 || dash > 2) return false;
    const std::string symbol = row.substr(0, dash);
    size_t end = dash + 1;
    n = Nuclide{};
    while (end < row.size() && isdigit(static_cast<unsigned char>(row[end]))) n.a = n.a * 10 + (row[end++] - '0');
    if (end < row.size() && row[end] == 'm') n.isomer = true, ++end;
    for (int z = 1; z <= ElementCount; ++z)
        if (symbol == ElementTable[z - 1].symbol) n.z = z;
    return n.a > 0 && (end == row.size() || row[end] == ' ');
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words = Split(text, ' ');
    words.erase(std::remove(words.begin(), words.end(), ""), words.end());
    return words;
}

// What a decay mode does: the change of Z by its beta decay (or none) and the particles it
// emits after it (n, p, a); a mode without a rule has no single daughter.
struct DecayRule {
    const char* mode;
    int betaZ;
    const char* particles;
};
constexpr DecayRule DecayRules[] = {
    {"a", 0, "a"},     {"b-", 1, ""},    {"2b-", 2, ""},   {"b+", -1, ""},    {"EC", -1, ""},
    {"EC/b+", -1, ""}, {"IT", 0, ""},    {"b-n", 1, "n"},  {"b-2n", 1, "nn"}, {"b-p", 1, "p"},
    {"b-a", 1, "a"},   {"b+p", -1, "p"}, {"b+a", -1, "a"}, {"p", 0, "p"},     {"n", 0, "n"},
};
constexpr double MevPerU = 931.49410242;
constexpr double NeutronMassU = 1.00866491595;

// A value known within an error, or not known.
struct Known {
    double value = 0, error = 0;
    bool known = true;
    void add(double v, double e) { value += v, error += e; }
};

// Every step of every decay chain goes to the nuclide its mode makes (the Z and A of an alpha
// decay, a beta decay, a capture, an isomer's transition to its ground state, ...), and its
// energy is the difference of the masses the program ships (the element table's stable isotopes,
// the unstable isotopes' list) within their digits. A step between ground states shows the
// energy the unstable isotopes' list shows for its parent and mode. Through an isomer, whose mass
// no list holds, the steps from a ground state to the next together: the masses' difference, and
// the energies the list shows for the ground states' same modes (to the isomer and on from it
// as from its ground state, its transition none).
TEST_F(ShippedLists, EveryChainStepFollowsFromItsModeAndTheMasses) {
    std::map<std::pair<int, int>, Known> masses;  // u
    std::map<std::tuple<int, int, std::string>, std::string> listedEnergies;
    for (int z = 1; z <= ElementCount; ++z) {
        for (int slot = 0; slot < StableIsotopeTable[z - 1].count; ++slot) {
            const double u = StableIsotopeTable[z - 1].mass[slot];
            masses[{z, IsotopeMassNumber(z, slot)}] = {u, u * 5e-7};  // seven digits at least
        }
        Nuclide listed;
        for (const std::string& row : ListScrambledBlock(UnstableIsotopeFile, z)) {
            if (!row.empty() && row[0] != ' ') {
                ASSERT_TRUE(ReadNuclide(row, listed)) << row;
                const std::string u = Words(row.substr(8))[0];
                masses.emplace(std::make_pair(listed.z, listed.a), Known{std::stod(u), HalfLastDigit(u)});
            }
            const std::vector<std::string> words = Words(row.size() > 30 ? row.substr(30) : "");
            if (words.size() >= 2 && words[1].back() != '%') listedEnergies[{listed.z, listed.a, words[0]}] = words[1];
        }
    }
    masses[{0, 1}] = {NeutronMassU, 1e-9};

    int steps = 0, byMasses = 0, byList = 0;
    for (int z = 1; z <= ElementCount; ++z) {
        const std::vector<std::string> rows = ListScrambledBlock(DecayFile, z);
        Nuclide parent;
        bool inChain = false;
        // From the last ground state on: the energies shown, its mass less the particles emitted
        // and the mass of the end, the energies the list shows (MeV; masses in u).
        Known shown, mass, listed;
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string& row = rows[i];
            SCOPED_TRACE(row);
            if (row.empty()) {
                inChain = false;
                continue;
            }
            if (row.rfind("  |  ", 0) != 0) {
                ASSERT_TRUE(ReadNuclide(row, parent));
                ASSERT_NE(parent.z, 0);
                if (!inChain || !parent.isomer) {
                    auto m = masses.find({parent.z, parent.a});
                    mass = m != masses.end() && !parent.isomer ? m->second : Known{0, 0, false};
                    shown = listed = Known{0, 0, !parent.isomer};
                }
                inChain = true;
                continue;
            }
            ++steps;
            ASSERT_TRUE(inChain);
            const std::vector<std::string> words = Words(row);
            ASSERT_GE(words.size(), 2u);
            const std::string& mode = words[1];
            const std::string next = i + 1 < rows.size() ? rows[i + 1] : "";
            const DecayRule* rule = nullptr;
            for (const DecayRule& r : DecayRules)
                if (mode == r.mode) rule = &r;
            if (rule == nullptr) {
                // fission, or no mode known: the chain ends here
                EXPECT_TRUE(mode == "SF" || mode == "?") << mode;
                EXPECT_EQ(next, "");
                continue;
            }
            int dz = rule->betaZ, da = 0;
            for (const char* p = rule->particles; *p != '\0'; ++p) {
                const int pz = *p == 'a' ? 2 : *p == 'p' ? 1 : 0, pa = *p == 'a' ? 4 : 1;
                dz -= pz, da -= pa;
                const Known particle = masses.at({pz, pa});
                mass.add(-particle.value, particle.error);
            }
            Nuclide daughter;
            ASSERT_TRUE(ReadNuclide(next, daughter)) << "no daughter";
            EXPECT_EQ(daughter.z == 0 ? parent.z + dz : daughter.z, parent.z + dz) << next;
            EXPECT_TRUE(daughter.z != 0 || parent.z + dz > ElementCount) << next;
            EXPECT_EQ(daughter.a, parent.a + da) << next;
            if (mode == "IT") {
                EXPECT_TRUE(parent.isomer && !daughter.isomer) << next;
            }

            const bool hasEnergy = words.size() >= 4 && words[3] == "MeV";
            shown.known = shown.known && hasEnergy;
            if (hasEnergy) shown.add(std::stod(words[2]), HalfLastDigit(words[2]));
            if (mode != "IT") {
                auto it = listedEnergies.find({parent.z, parent.a, mode});
                listed.known = listed.known && it != listedEnergies.end();
                if (listed.known) listed.add(std::stod(it->second), HalfLastDigit(it->second));
                if (listed.known && hasEnergy && !parent.isomer && !daughter.isomer) {
                    EXPECT_EQ(words[2], it->second) << "the unstable isotopes' list";
                }
            }
            if (daughter.isomer) continue;
            auto end = masses.find({daughter.z, daughter.a});
            if (shown.known && mass.known && end != masses.end()) {
                const double q = (mass.value - end->second.value) * MevPerU;
                const double error = (mass.error + end->second.error) * MevPerU + shown.error;
                EXPECT_NEAR(shown.value, q, error) << next << " by the masses";
                ++byMasses;
            }
            if (shown.known && listed.known && parent.isomer) {
                EXPECT_NEAR(shown.value, listed.value, shown.error + listed.error) << next << " by the list";
                ++byList;
            }
        }
    }
    EXPECT_GT(steps, 600);
    EXPECT_GT(byMasses, 400);
    EXPECT_GT(byList, 5);
}

// One step of a decay chain as the chain file shows it: the parent's name and half-life, the
// mode, and the energy (MeV) and share (%) as their texts ("" where not shown: no energy known,
// or a share of 100%), and the daughter's name ("" where the chain ends with the step).
struct ChainStep {
    std::string parent, halfLife, mode, energy, share, daughter;
};

// The chains of the shipped file, each its steps and its last row.
struct Chain {
    std::vector<ChainStep> steps;
    std::string last;
};

std::string Trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::vector<Chain> ShippedChains() {
    std::vector<Chain> chains;
    for (int z = 1; z <= ElementCount; ++z) {
        bool inChain = false;
        std::string parent, halfLife;
        for (const std::string& row : ListScrambledBlock(DecayFile, z)) {
            if (row.empty()) {
                inChain = false;
                continue;
            }
            if (!inChain) chains.emplace_back();
            inChain = true;
            Chain& chain = chains.back();
            chain.last = row;
            if (row.rfind("  |  ", 0) != 0) {
                if (!chain.steps.empty() && chain.steps.back().daughter.empty())
                    chain.steps.back().daughter = Words(row)[0];
                parent = Words(row)[0];
                halfLife = Trimmed(row.substr(std::min<size_t>(10, row.size())));
                continue;
            }
            const std::vector<std::string> words = Words(row);
            ChainStep step{parent, halfLife, words.size() > 1 ? words[1] : "", "", "", ""};
            if (words.size() > 3 && words[3] == "MeV") step.energy = words[2];
            const std::string& share = words.back();
            if (share.size() > 3 && share.front() == '(' && share.substr(share.size() - 2) == "%)")
                step.share = share.substr(1, share.size() - 3);
            chain.steps.push_back(step);
        }
    }
    return chains;
}

// Every chain runs down to a stable nuclide of the element table, or ends with a fission or a
// decay not known; and a nuclide decays the same way in every chain that holds it.
TEST_F(ShippedLists, EveryChainEndsStableAndShowsANuclideAlikeInEachChain) {
    const std::vector<Chain> chains = ShippedChains();
    EXPECT_GT(chains.size(), 190u);
    std::map<std::string, ChainStep> seen;
    for (const Chain& chain : chains) {
        SCOPED_TRACE(chain.last);
        ASSERT_FALSE(chain.steps.empty());
        for (const ChainStep& step : chain.steps) {
            EXPECT_NE(step.halfLife, "stable") << step.parent;
            const auto [it, first] = seen.emplace(step.parent, step);
            if (first) continue;
            const ChainStep& other = it->second;
            EXPECT_EQ(std::tie(step.halfLife, step.mode, step.energy, step.share, step.daughter),
                      std::tie(other.halfLife, other.mode, other.energy, other.share, other.daughter))
                << step.parent << " differs between its chains";
        }
        if (chain.last.rfind("  |  ", 0) == 0) {
            const std::string mode = chain.steps.back().mode;
            EXPECT_TRUE(mode == "SF" || mode == "?") << "a chain cut after a decay";
            continue;
        }
        EXPECT_EQ(Trimmed(chain.last.substr(std::min<size_t>(10, chain.last.size()))), "stable");
        Nuclide end;
        ASSERT_TRUE(ReadNuclide(chain.last, end));
        ASSERT_NE(end.z, 0);
        bool tabled = false;
        for (int slot = 0; slot < StableIsotopeTable[end.z - 1].count; ++slot)
            tabled = tabled || IsotopeMassNumber(end.z, slot) == end.a;
        EXPECT_TRUE(tabled && !end.isomer) << "not a stable isotope of the element table";
    }
}

// The evaluation's values (NUBASE2020, with the AME2020 masses) of the nuclides whose decays the
// chains show and no shipped list holds (the short-lived members of the natural series and the
// isomers), the nuclides they decay to, and the decays that feed an isomer: the ground state's
// mass excess (keV), the state's excitation energy (keV), and for a decaying one its half-life
// in the evaluation's units and its main mode with its share. The share to an isomer (the
// feeding decays, such as Cs-137's) is ICRP Publication 107's; a main mode's share is what its
// delayed branches leave (Bi-212: b- 64.06 less b-a 0.014), or, given as about 100, what the
// other modes leave.
struct Evaluated {
    const char* name;
    const char* massExcess;
    const char* excitation = "";
    const char* halfLife = "";
    const char* mode = "";
    const char* share = "";
};
const Evaluated EvaluatedNuclides[] = {
    {"He-4", "2424.91587"},
    {"Be-8", "4941.67", "", "81.9 as", "a", ""},
    {"Fe-60", "-61413", "", "2.62 My", "b-", ""},
    {"Co-60", "-61650.4"},
    {"Co-60m", "-61650.4", "58.59", "10.467 m", "IT", "99.75"},  // IT~100, b- 0.25
    {"Kr-83", "-79990.643"},
    {"Kr-83m", "-79990.643", "41.5575", "1.830 h", "IT", ""},
    {"Rb-83", "-79070.6", "", "86.2 d", "EC", "74.292"},
    {"Zr-93", "-87122.0", "", "1.61 My", "b-", "97.5"},
    {"Nb-93", "-87212.8"},
    {"Nb-93m", "-87212.8", "30.760", "16.12 y", "IT", ""},
    {"Mo-93", "-86807.08", "", "4.0 ky", "EC", "88"},
    {"Ru-103", "-87267.2", "", "39.245 d", "b-", "98.755"},
    {"Rh-103", "-88031.7"},
    {"Rh-103m", "-88031.7", "39.753", "56.114 m", "IT", ""},
    {"Rh-106", "-86363", "", "30.07 s", "b-", ""},
    {"Pd-103", "-87457.0", "", "16.991 d", "EC", "99.875"},
    {"Pd-106", "-89907.5"},
    {"Sn-126", "-86015", "", "230 ky", "b-", ""},
    {"Sb-126", "-86390"},
    {"Sb-126m", "-86390", "17.7", "19.15 m", "b-", "86"},
    {"Te-126", "-90064.2"},
    {"Cs-137", "-86545.8", "", "30.04 y", "b-", "94.399"},
    {"Ba-137", "-87721.40"},
    {"Ba-137m", "-87721.40", "661.659", "2.552 m", "IT", ""},
    {"Tl-207", "-21034", "", "4.77 m", "b-", ""},
    {"Pb-207", "-22452.0"},
    {"Pb-208", "-21748.5"},
    {"Pb-209", "-17614.6"},
    {"Pb-210", "-14728.4"},
    {"Pb-211", "-10493.0", "", "36.1628 m", "b-", ""},
    {"Pb-212", "-7548.9"},
    {"Pb-214", "-183.0", "", "27.06 m", "b-", ""},
    {"Bi-211", "-11859", "", "2.14 m", "a", "99.724"},  // a ~100, b- 0.276
    {"Bi-212", "-8117.9", "", "60.55 m", "b-", "64.046"},
    {"Bi-213", "-5232", "", "45.60 m", "b-", "97.91"},
    {"Bi-214", "-1201", "", "19.9 m", "b-", "99.976"},  // b- 99.979 less b-a 0.003
    {"Po-208", "-17469.2"},
    {"Po-211", "-12432.5", "", "516 ms", "a", ""},
    {"Po-212", "-10369.4", "", "294.4 ns", "a", ""},
    {"Po-213", "-6654", "", "3.705 us", "a", ""},
    {"Po-214", "-4470.0", "", "163.47 us", "a", ""},
    {"Po-215", "-541.8", "", "1.781 ms", "a", ""},  // b- 2.3E-4 shown nowhere
    {"Po-216", "1782.3", "", "144.0 ms", "a", ""},
    {"Po-218", "8356.7", "", "3.097 m", "a", "99.980"},
    {"At-217", "4395", "", "32.6 ms", "a", "99.992"},
    {"Rn-212", "-8659", "", "23.9 m", "a", ""},
    {"Rn-219", "8829.3", "", "3.96 s", "a", ""},
    {"Rn-220", "10612.0", "", "55.6 s", "a", ""},
    {"Th-234", "40613.0", "", "24.107 d", "b-", ""},
    {"Pa-234", "40339"},
    {"Pa-234m", "40339", "79", "1.159 m", "b-", "99.84"},  // b- ~100, IT 0.16
    {"U-234", "38145.0"},
    {"U-235", "40918.8"},
    {"U-235m", "40918.8", "0.076737", "25.7 m", "IT", ""},
    {"U-240", "52715.5", "", "14.1 h", "b-", ""},
    {"Np-240", "52316"},
    {"Np-240m", "52316", "18", "7.22 m", "b-", "99.88"},
    {"Pu-239", "48588.2", "", "24.11 ky", "a", "99.94"},
    {"Pu-240", "50125.3"},
    {"Pu-243", "57754.6", "", "4.9553 h", "b-", ""},
    {"Am-243", "57175.0"},
    {"Bk-248", "68130", "", ">9 y", "?", ""},      // alpha and capture decay expected
    {"No-262", "100100#", "", "~5 ms", "SF", ""},  // mass estimated: no energy
};

const Evaluated* FindEvaluated(const std::string& name) {
    for (const Evaluated& e : EvaluatedNuclides)
        if (name == e.name) return &e;
    return nullptr;
}

// A half-life in one form for its every writing, "163.47 us" and "1.6347E-4 s" alike: its marks
// (~ # < >), its number to nine digits, in seconds below the minute and in years from the year
// up, and the unit.
std::string SameHalfLife(const std::string& text) {
    static const std::map<std::string, std::pair<std::string, int>> units = {
        {"as", {"s", -18}}, {"ns", {"s", -9}}, {"us", {"s", -6}}, {"ms", {"s", -3}}, {"s", {"s", 0}},  {"m", {"m", 0}},
        {"h", {"h", 0}},    {"d", {"d", 0}},   {"y", {"y", 0}},   {"ky", {"y", 3}},  {"My", {"y", 6}}, {"Gy", {"y", 9}},
    };
    const std::vector<std::string> words = Words(text);
    if (words.size() != 2 || units.count(words[1]) == 0) return "no half-life: " + text;
    std::string marks, number;
    for (char c : words[0]) (std::string("~#<>").find(c) != std::string::npos ? marks : number) += c;
    const auto& [unit, power] = units.at(words[1]);
    char value[32];
    std::snprintf(value, sizeof value, "%.9g", std::stod(number) * std::pow(10.0, power));
    return marks + value + " " + unit;
}

// Every step of a nuclide the unstable isotopes' list holds shows the list's half-life and one
// of the modes the list gives it, with the list's share of that mode; a step to an isomer, whose
// share is the part of the mode that reaches the isomer, and every other step, are the
// evaluation's as the fixture above gives them: half-life, main mode and share, and the energy
// its masses give to the last digit shown.
TEST_F(ShippedLists, EveryChainStepIsTheListsOrTheEvaluations) {
    std::map<std::string, Isotope> listed;
    for (int z = 1; z <= ElementCount; ++z)
        for (Isotope& i : Unstable(z)) listed.emplace(Words(i.row)[0], std::move(i));
    std::set<std::string> evaluated;
    int byList = 0;
    for (const Chain& chain : ShippedChains()) {
        for (const ChainStep& step : chain.steps) {
            SCOPED_TRACE(step.parent + " " + step.mode + " " + step.energy + " to " + step.daughter);
            const Evaluated* e = FindEvaluated(step.parent);
            auto it = listed.find(step.parent);
            const bool toIsomer = !step.daughter.empty() && step.daughter.back() == 'm';
            if (it != listed.end()) {
                EXPECT_EQ(step.halfLife, Trimmed(it->second.row.substr(18, 12)));
                const auto branch = std::find_if(it->second.branches.begin(), it->second.branches.end(),
                                                 [&](const Branch& b) { return b.mode == step.mode; });
                ASSERT_TRUE(branch != it->second.branches.end()) << "not a mode of the list's";
                if (!toIsomer) {
                    EXPECT_EQ(step.share.empty() ? "100" : step.share, branch->text);
                    ++byList;
                    continue;
                }
            }
            ASSERT_NE(e, nullptr) << "checked by nothing";
            ASSERT_STRNE(e->halfLife, "") << "a nuclide that decays";
            evaluated.insert(e->name);
            EXPECT_EQ(SameHalfLife(step.halfLife), SameHalfLife(e->halfLife)) << e->halfLife;
            EXPECT_EQ(step.mode, e->mode);
            EXPECT_EQ(step.share, e->share);
            const bool estimated = std::string(e->massExcess).back() == '#';
            EXPECT_EQ(step.energy.empty(), step.daughter.empty() || estimated);
            if (step.energy.empty()) continue;
            // Q (keV) from the masses of the parent's state, the daughter's and the particles'.
            const Evaluated* d = FindEvaluated(step.daughter);
            ASSERT_NE(d, nullptr) << "no mass for the daughter";
            double q = std::stod(e->massExcess) - std::stod(d->massExcess);
            for (const char* x : {e->excitation, d->excitation})
                if (*x != '\0') q += (x == e->excitation ? 1 : -1) * std::stod(x);
            for (const DecayRule& rule : DecayRules) {
                if (step.mode != rule.mode) continue;
                for (const char* p = rule.particles; *p != '\0'; ++p) {
                    ASSERT_EQ(*p, 'a') << "no mass for the particle";
                    q -= std::stod(FindEvaluated("He-4")->massExcess);
                }
            }
            EXPECT_NEAR(std::stod(step.energy) * 1000, q, HalfLastDigit(step.energy) * 1000 + 1e-6);
        }
    }
    EXPECT_GT(byList, 450);
    for (const Evaluated& e : EvaluatedNuclides) {
        if (*e.halfLife != '\0') {
            EXPECT_TRUE(evaluated.count(e.name)) << e.name << " in no chain";
        }
    }
}

TEST_F(ShippedLists, NuclearMomentsSpinsAndMagnetogyricRatiosOfStableIsotopes) {
    // key, spin, magnetic moment, sign of the magnetogyric ratio
    const struct {
        int z;
        const char* key;
        const char* spin;
        const char* moment;
        char gammaSign;
    } cases[] = {
        {11, "Na[23]", "3/2", "+2.2175", '+'},  {20, "Ca[43]", "7/2", "-1.3176", '-'},
        {44, "Ru[99]", "5/2", "-0.641", '-'},   {50, "Sn[117]", "1/2", "-1.001", '-'},
        {1, "H[1]", "1/2", "+2.792846", '+'},   {73, "Ta[180]", "9", "", ' '},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        bool found = false;
        for (const std::string& row : ListStableIsotopes(c.z)) {
            const auto f = Split(row, '\t');
            if (f[0] != c.key) continue;
            found = true;
            // fields: key, abundance, mass and spin, frequency, receptivity, moment,
            // quadrupole moment, magnetogyric ratio
            EXPECT_EQ(f[2].substr(11), c.spin);
            EXPECT_EQ(f[5], c.moment);
            EXPECT_EQ(f[7].empty() ? ' ' : (f[7][0] == '-' ? '-' : '+'), c.gammaSign) << f[7];
        }
        EXPECT_TRUE(found);
    }
}

}  // namespace
