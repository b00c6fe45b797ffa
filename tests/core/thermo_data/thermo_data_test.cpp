// The shipped data of the Thermochemistry and Electrochemistry tools, run through the engines as
// the tools call them: every thermody.dat record as its readers read it, every saved
// thermochemical equation through the balancer's energy mode (checked against sums made here from
// the same table and against handbook reaction enthalpies), and every redox.dat half reaction
// through the Electrochemistry tool's engine, alone and joined into cells.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/balance/balance.h"
#include "core/balance/thermo_data.h"
#include "core/files/files.h"
#include "core/formula/formula.h"
#include "core/numbers/numbers.h"
#include "core/text/stringutil.h"
#include "settings/settings.h"
#include "tools/equilibria/electrochemistry.h"

namespace {

const char* const ThermoDataFile = "dats\\datfiles\\atomdata\\thermody.dat";
const char* const EquationListFile = "dats\\datfiles\\atomdata\\thermequ.dat";
const char* const RedoxFile = "dats\\datfiles\\atomdata\\redox.dat";

constexpr std::size_t BalancerThermoLine = 118;  // 120-byte buffer: text, line feed, terminator
constexpr std::size_t EditorNameLimit = 251;
constexpr std::size_t EditorNumberLimit = 35;
constexpr std::size_t EquationField = 253;       // the Thermochemistry tool's field limit

class ShippedThermoDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldDir_ = std::filesystem::current_path();
        std::filesystem::current_path(VORNAT_SOURCE_DIR);
        BalanceLimitMin = 1;
        BalanceLimitMid = 10;
        BalanceLimitMax = 20;
        ThermoQuantityIndex = 0;
        LanguageCode = LanguageEnglish;
    }
    void TearDown() override {
        LanguageCode = LanguageNorwegian;
        std::filesystem::current_path(oldDir_);
    }

private:
    std::filesystem::path oldDir_;
};

std::vector<std::string> Lines(const char* path) {
    std::vector<std::string> lines;
    EXPECT_EQ(ReadTextLines(path, lines), FileOk) << path;
    return lines;
}

// The raw bytes: code page 1252 with CR LF after every line, each line within limit.
void ExpectStoredForm(const char* path, std::size_t limit) {
    std::ifstream in(ResolvePath(path), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty()) << path;
    ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << path;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
        ASSERT_GT(end, start) << path << ": line without CR";
        ASSERT_EQ(bytes[end - 1], '\r') << path << " at byte " << end;
        EXPECT_LE(end - 1 - start, limit) << path << ": " << bytes.substr(start, end - 1 - start);
    }
}

// Backslash records: the lines between two backslash lines.
std::vector<std::vector<std::string>> Records(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> records;
    EXPECT_FALSE(lines.empty());
    if (lines.empty()) return records;
    EXPECT_EQ(lines.front(), "\\");
    EXPECT_EQ(lines.back(), "\\");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i - 1] == "\\") records.emplace_back();
        if (lines[i] != "\\") {
            EXPECT_NE(lines[i].rfind('\\', 0), 0u) << "field line beginning with a backslash";
            records.back().push_back(lines[i]);
        }
    }
    if (!records.empty() && records.back().empty()) records.pop_back();
    return records;
}

std::string Upper(std::string t) {
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

bool NumberFieldAccepts(const std::string& text) {
    std::string t = text;
    std::string token;
    char next = 0;
    uint8_t intClass = 0;
    int32_t position = 0;
    double v = 0;
    return ParseNumberField(t, token, WholeTextMode, DoublePrecision, next, intClass, position, v) ==
           0;
}

struct Composition {
    bool ok = false;
    std::map<int, double> atoms;
    double charge = 0;
};

// Atoms and charge of one species as the formula parser reads it.
Composition Compose(const std::string& species) {
    Composition c;
    FormulaComposition parsed{};
    std::string f = species;
    int32_t kind = 0;
    float charge = 0;
    float second = 0;
    if (dcalk(parsed.counts, 0, f, parsed.isotopeFlags, 1, 3, kind, charge, second) <= 0) return c;
    for (int e = 0; e < ElementCount; ++e) {
        double n = parsed.counts[ElementRow][e];
        for (int row = 0; row < ElementRow; ++row) n += parsed.counts[row][e];
        if (n != 0) c.atoms[e] = n;
    }
    c.charge = charge;
    c.ok = true;
    return c;
}

// A species term of a spaced equation: "14H+" gives 14 and "H+".
struct Term {
    long coefficient = 1;
    std::string species;
};

Term ReadTerm(const std::string& token) {
    Term t;
    std::size_t digits = 0;
    while (digits < token.size() && std::isdigit(static_cast<unsigned char>(token[digits]))) ++digits;
    if (digits > 0) t.coefficient = std::atol(token.substr(0, digits).c_str());
    t.species = token.substr(digits);
    return t;
}

std::vector<std::string> SplitOn(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t p; (p = text.find(separator, start)) != std::string::npos;
         start = p + separator.size()) {
        parts.push_back(text.substr(start, p - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The two sides of a spaced equation ("A + 2B = C" or "A + 2B > C").
using Side = std::vector<Term>;
bool ReadSides(const std::string& text, const std::string& arrow, Side& left, Side& right) {
    const std::vector<std::string> sides = SplitOn(text, arrow);
    if (sides.size() != 2) return false;
    for (const std::string& t : SplitOn(sides[0], " + ")) left.push_back(ReadTerm(t));
    for (const std::string& t : SplitOn(sides[1], " + ")) right.push_back(ReadTerm(t));
    return true;
}

// ---- thermody.dat ----------------------------------------------------------------------------

struct ThermoValues {
    std::string h, g, s, cp;
};

std::map<std::string, ThermoValues> ThermoTable() {
    std::map<std::string, ThermoValues> table;
    for (const auto& r : Records(Lines(ThermoDataFile))) {
        if (r.size() == 9) table.emplace(r[1], ThermoValues{r[5], r[6], r[7], r[8]});
    }
    return table;
}

TEST_F(ShippedThermoDataTest, EveryThermoRecordIsReadAsItsReadersReadIt) {
    ExpectStoredForm(ThermoDataFile, BalancerThermoLine);
    const std::vector<std::string> lines = Lines(ThermoDataFile);
    const auto records = Records(lines);
    EXPECT_GE(records.size(), 200u);
    std::set<std::string> keys;
    for (const auto& r : records) {
        ASSERT_EQ(r.size(), 9u) << (r.size() > 1 ? r[1] : std::string());
        const std::string& key = r[1];
        SCOPED_TRACE(key);
        EXPECT_EQ(r[0], "");
        EXPECT_EQ(r[4], "1");
        // The editor's checks: a phase mark, a formula the parser reads, plain numbers.
        std::string formula = key;
        std::string mark;
        EXPECT_EQ(SplitPhaseSuffix(formula, mark), 0);
        EXPECT_EQ(formula + mark, key) << "blanks in the key";
        EXPECT_TRUE(Compose(formula).ok);
        EXPECT_TRUE(keys.insert(Upper(key)).second) << "key twice (letter case ignored)";
        for (int i = 2; i <= 3; ++i) {
            EXPECT_FALSE(r[i].empty());
            EXPECT_LE(r[i].size(), EditorNameLimit);
        }
        for (int i = 5; i <= 8; ++i) {
            EXPECT_LE(r[i].size(), EditorNumberLimit);
            if (!r[i].empty()) {
                EXPECT_TRUE(NumberFieldAccepts(r[i])) << r[i];
                EXPECT_EQ(LeadingNumber(r[i]), ReadDecimal(r[i])) << r[i];
            }
        }
        // The balancer's lookup finds this record first.
        const balance::ThermoRecord found = balance::FindThermoRecord(lines, key);
        ASSERT_TRUE(found.found);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(found.line[i], r[5 + i]);
    }
}

TEST(FindThermoRecord, LinesBeforeTheFirstRecordAreNoRecord) {
    // A line 2 before the first backslash line is no key: the editor does not list it either.
    const std::vector<std::string> lines = {"",   "H2O(l)",  "",        "",      "1",      "-1",    "-2",
                                            "-3", "-4",      "\\",      "",      "H2O(l)", "Water", "Vann",
                                            "1",  "-285.83", "-237.13", "69.91", "75.291", "\\"};
    const balance::ThermoRecord found = balance::FindThermoRecord(lines, "H2O(l)");
    ASSERT_TRUE(found.found);
    EXPECT_EQ(found.line[0], "-285.83");
    EXPECT_EQ(found.line[3], "75.291");
    EXPECT_FALSE(balance::FindThermoRecord({"", "X(s)", "\\"}, "X(s)").found);
}

TEST_F(ShippedThermoDataTest, EveryKeyIsFoundByTheBalancerAsTyped) {
    // "X(phase) > X(phase)": the species as a student types it reaches its own record.
    for (const auto& r : Records(Lines(ThermoDataFile))) {
        ASSERT_EQ(r.size(), 9u);
        SCOPED_TRACE(r[1]);
        std::string equation = r[1] + ">" + r[1];
        std::string table;
        uint8_t hMissing = 0, sMissing = 0;
        float dH = 0, dS = 0;
        FormulaMessageBuffer.clear();
        ASSERT_EQ(BalanceChemicalEquation(2, hMissing, sMissing, 1, 1, 10, 20, dH, dS, equation,
                                          table),
                  0)
            << FormulaMessageBuffer;
        EXPECT_EQ(table.substr(0, r[1].size() + 1), r[1] + "\t");
        EXPECT_EQ(hMissing, r[5].empty() ? 1 : 0);
        EXPECT_EQ(sMissing, r[7].empty() ? 1 : 0);
        EXPECT_EQ(dH, 0.0f);
    }
}

// ---- thermequ.dat ----------------------------------------------------------------------------

struct Energy {
    int status = -1;
    std::string equation, table, message;
    uint8_t hMissing = 0, sMissing = 0;
    float dH = 0, dS = 0;
};

// The Thermochemistry tool's Calculate: control characters and blanks out, energy mode, limits
// of the settings.
Energy CalculateAsTheTool(const std::string& typed) {
    Energy e;
    for (char c : typed.substr(0, EquationField)) {
        if (static_cast<unsigned char>(c) > 32) e.equation += c;
    }
    FormulaMessageBuffer.clear();
    e.status = BalanceChemicalEquation(2, e.hMissing, e.sMissing, 1, BalanceLimitMin,
                                       BalanceLimitMid, BalanceLimitMax, e.dH, e.dS, e.equation,
                                       e.table);
    e.message = FormulaMessageBuffer;
    return e;
}

TEST_F(ShippedThermoDataTest, EverySavedEquationCalculatesAndAgreesWithTheTable) {
    ExpectStoredForm(EquationListFile, 252);
    const std::vector<std::string> equations = Lines(EquationListFile);
    EXPECT_GE(equations.size(), 25u);
    const auto table = ThermoTable();
    for (const std::string& typed : equations) {
        SCOPED_TRACE(typed);
        const Energy e = CalculateAsTheTool(typed);
        ASSERT_EQ(e.status, 0) << e.message;
        EXPECT_EQ(e.hMissing, 0);
        EXPECT_EQ(e.sMissing, 0);
        EXPECT_EQ(e.equation.find('?'), std::string::npos) << e.equation;
        EXPECT_EQ(e.table.find('?'), std::string::npos) << e.table;

        // The heat term, then products minus reactants summed here from the file's values.
        const std::size_t heat = e.equation.rfind(' ', e.equation.size() - 1);
        ASSERT_NE(heat, std::string::npos);
        const std::string sign = e.equation.substr(heat - 2, 3);
        EXPECT_EQ(sign, e.dH > 0 ? " - " : " + ");
        EXPECT_EQ(e.equation.substr(e.equation.size() - 2), "kJ");
        Side left, right;
        ASSERT_TRUE(ReadSides(e.equation.substr(0, heat - 2), " = ", left, right));
        double h = 0, s = 0;
        for (const Side* side : {&left, &right}) {
            const double direction = side == &right ? 1 : -1;
            for (const Term& t : *side) {
                const auto v = table.find(t.species);
                ASSERT_NE(v, table.end()) << t.species;
                h += direction * t.coefficient * ReadDecimal(v->second.h);
                s += direction * t.coefficient * ReadDecimal(v->second.s);
            }
        }
        EXPECT_NEAR(e.dH, h, 1e-5 * std::fabs(h) + 0.01);
        EXPECT_NEAR(e.dS, s, 1e-5 * std::fabs(s) + 0.01);
    }
}

TEST_F(ShippedThermoDataTest, FamousReactionsGiveTheirHandbookValues) {
    // Standard reaction enthalpies (kJ) and entropies (J/K) of the balanced reactions as the
    // textbooks give them from the same tables.
    struct Case {
        const char* equation;
        const char* balanced;
        double dH, dS;
    };
    const Case cases[] = {
        {"CH4(g) + O2(g) > CO2(g) + H2O(l)", "CH4(g) + 2O2(g) = CO2(g) + 2H2O(l) + 890.36kJ",
         -890.3, -242.8},
        {"H2(g) + O2(g) > H2O(l)", "2H2(g) + O2(g) = 2H2O(l) + 571.66kJ", -571.7, -326.7},
        {"C3H8(g) + O2(g) > CO2(g) + H2O(l)", nullptr, -2219.9, -374.7},
        {"C2H5OH(l) + O2(g) > CO2(g) + H2O(l)", nullptr, -1366.8, -138.8},
        {"C6H12O6(s) + O2(g) > CO2(g) + H2O(l)", nullptr, -2802.7, 259.0},
        {"N2(g) + H2(g) > NH3(g)", "N2(g) + 3H2(g) = 2NH3(g) + 92.22kJ", -92.2, -198.8},
        {"CaCO3(s) > CaO(s) + CO2(g)", "CaCO3(s) = CaO(s) + CO2(g) - 178.3kJ", 178.3, 160.6},
        {"H+(aq) + OH-(aq) > H2O(l)", "H+(aq) + OH-(aq) = H2O(l) + 55.84kJ", -55.8, 80.7},
        {"H2O(l) > H2O(g)", nullptr, 44.0, 118.9},
        {"Fe2O3(s) + Al(s) > Al2O3(s) + Fe(s)", nullptr, -851.5, -38.5},
        {"Zn(s) + Cu+2(aq) > Zn+2(aq) + Cu(s)", nullptr, -218.7, -20.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equation);
        const Energy e = CalculateAsTheTool(c.equation);
        ASSERT_EQ(e.status, 0) << e.message;
        if (c.balanced) {
            EXPECT_EQ(e.equation, c.balanced);
        }
        EXPECT_NEAR(e.dH, c.dH, 0.5);
        EXPECT_NEAR(e.dS, c.dS, 0.5);
    }
}

// ---- redox.dat -------------------------------------------------------------------------------

struct HalfCell {
    std::string reaction, potential;
};

std::vector<HalfCell> HalfCells() {
    std::vector<HalfCell> cells;
    for (const auto& r : Records(Lines(RedoxFile))) {
        EXPECT_EQ(r.size(), 9u);
        if (r.size() == 9) cells.push_back({r[0], r[7]});
    }
    return cells;
}

struct Combined {
    int status = -1;
    std::string equation, message;
};

// The Electrochemistry tool's Calculate without balance options or potentials.
Combined CombineAsTheTool(const std::string& first, const std::string& second) {
    const CellReaction cell = CombineHalfCells(first, second, "", "", 0);
    Combined c;
    c.status = cell.status;
    (c.status == 0 ? c.equation : c.message) = cell.reaction;
    return c;
}

// Counts of every species of one side, coefficients divided by their common factor.
std::map<std::string, long> Normalised(const Side& left, const Side& right, bool rightSide) {
    long g = 0;
    for (const Side* s : {&left, &right}) {
        for (const Term& t : *s) {
            long x = t.coefficient, y = g;
            while (y != 0) {
                const long r = x % y;
                x = y;
                y = r;
            }
            g = x;
        }
    }
    if (g == 0) g = 1;  // no term, or terms of 0 only
    std::map<std::string, long> counts;
    for (const Term& t : rightSide ? right : left) counts[t.species] += t.coefficient / g;
    return counts;
}

TEST_F(ShippedThermoDataTest, EveryHalfReactionIsBalancedAsStoredAndByTheTool) {
    ExpectStoredForm(RedoxFile, 219);
    const std::vector<HalfCell> cells = HalfCells();
    EXPECT_GE(cells.size(), 80u);
    std::set<std::string> keys;
    for (const auto& r : Records(Lines(RedoxFile))) {
        ASSERT_EQ(r.size(), 9u);
        SCOPED_TRACE(r[0]);
        EXPECT_TRUE(keys.insert(Upper(r[0])).second) << "half reaction twice (letter case ignored)";
        EXPECT_LE(r[0].size(), HalfReactionLimit);
        EXPECT_FALSE(r[1].empty());
        EXPECT_FALSE(r[2].empty());
        for (int i = 3; i <= 6; ++i) EXPECT_EQ(r[i], "");
        EXPECT_TRUE(NumberFieldAccepts(r[7])) << r[7];
        EXPECT_EQ(r[8], "25");
    }
    for (const HalfCell& cell : cells) {
        SCOPED_TRACE(cell.reaction);
        // As stored: atoms and charge balance with the written coefficients.
        std::string stored = cell.reaction;
        for (const char* mark : {"(aq)", "(s)", "(l)", "(g)"}) {
            for (std::size_t p; (p = stored.find(mark)) != std::string::npos;) {
                stored.erase(p, std::string(mark).size());
            }
        }
        Side left, right;
        ASSERT_TRUE(ReadSides(stored, " > ", left, right)) << "write \" + \" and \" > \"";
        std::map<int, double> atoms;
        double charge = 0;
        for (const Side* side : {&left, &right}) {
            const double direction = side == &left ? 1 : -1;
            for (const Term& t : *side) {
                const Composition c = Compose(t.species);
                ASSERT_TRUE(c.ok) << t.species;
                for (const auto& [e, n] : c.atoms) atoms[e] += direction * t.coefficient * n;
                charge += direction * t.coefficient * c.charge;
            }
        }
        for (const auto& [e, n] : atoms) EXPECT_EQ(n, 0) << ElementTable[e].symbol;
        EXPECT_EQ(charge, 0);

        // Through the tool: its balancer finds the same coefficients, electrons kept.
        const Combined c = CombineAsTheTool(cell.reaction, "");
        ASSERT_EQ(c.status, 0) << c.message;
        Side bl, br;
        ASSERT_TRUE(ReadSides(c.equation, " = ", bl, br)) << c.equation;
        EXPECT_EQ(Normalised(bl, br, false), Normalised(left, right, false)) << c.equation;
        EXPECT_EQ(Normalised(bl, br, true), Normalised(left, right, true)) << c.equation;
        EXPECT_NE(c.equation.find("e-"), std::string::npos);
    }
}

// Potentials as the CRC Handbook's electrochemical series gives them (V at 25 °C).
TEST_F(ShippedThermoDataTest, HalfCellsCarryTheHandbookPotentials) {
    const std::map<std::string, std::string> handbook = {
        {"NO3- + 2H+ + e- > NO2 + H2O", "0.775"},  // 0.803 V is the N2O4 couple's
        {"NO3- + 4H+ + 3e- > NO + 2H2O", "0.957"},
        {"Fe+3 + e- > Fe+2", "0.771"},
        {"Ag+ + e- > Ag", "0.7996"},
        {"Cu+2 + 2e- > Cu", "0.3419"},
    };
    std::map<std::string, std::string> shipped;
    for (const HalfCell& cell : HalfCells()) shipped[cell.reaction] = cell.potential;
    for (const auto& [reaction, potential] : handbook) EXPECT_EQ(shipped[reaction], potential) << reaction;
}

// A half reaction turned round as the tool's Turn button does it: sides swapped, sign changed.
HalfCell Turned(const HalfCell& h) {
    HalfCell t = h;
    EXPECT_TRUE(ReverseHalfReaction(t.reaction, t.potential)) << h.reaction;
    return t;
}

TEST_F(ShippedThermoDataTest, JoinedHalfCellsGiveTheTextbookCells) {
    std::map<std::string, HalfCell> byReaction;
    for (const HalfCell& h : HalfCells()) byReaction[h.reaction] = h;
    struct Case {
        const char* reduction;
        const char* oxidation;  // stored as a reduction, turned before joining
        const char* cell;
        double volts;
    };
    const Case cases[] = {
        {"Cu+2 + 2e- > Cu", "Zn+2 + 2e- > Zn", "Cu+2 + Zn = Cu + Zn+2", 1.10},  // Daniell
        {"Ag+ + e- > Ag", "Cu+2 + 2e- > Cu", "2Ag+ + Cu = 2Ag + Cu+2", 0.46},
        {"Ag+ + e- > Ag", "Zn+2 + 2e- > Zn", "2Ag+ + Zn = 2Ag + Zn+2", 1.56},
        {"Cu+2 + 2e- > Cu", "Mg+2 + 2e- > Mg", "Cu+2 + Mg = Cu + Mg+2", 2.71},
        // Oxidants with many H+: written with H+ first, they balance with iron(II), halides
        // and metals within the default limits.
        {"8H+ + MnO4- + 5e- > Mn+2 + 4H2O", "Fe+3 + e- > Fe+2",
         "8H+ + MnO4- + 5Fe+2 = Mn+2 + 4H2O + 5Fe+3", 0.74},
        {"8H+ + MnO4- + 5e- > Mn+2 + 4H2O", "Cl2 + 2e- > 2Cl-",
         "16H+ + 2MnO4- + 10Cl- = 2Mn+2 + 8H2O + 5Cl2", 0.15},
        {"8H+ + MnO4- + 5e- > Mn+2 + 4H2O", "Zn+2 + 2e- > Zn",
         "16H+ + 2MnO4- + 5Zn = 2Mn+2 + 8H2O + 5Zn+2", 2.27},
        {"14H+ + Cr2O7-2 + 6e- > 2Cr+3 + 7H2O", "Fe+3 + e- > Fe+2",
         "14H+ + Cr2O7-2 + 6Fe+2 = 2Cr+3 + 7H2O + 6Fe+3", 0.46},
        {"14H+ + Cr2O7-2 + 6e- > 2Cr+3 + 7H2O", "I2 + 2e- > 2I-",
         "14H+ + Cr2O7-2 + 6I- = 2Cr+3 + 7H2O + 3I2", 0.70},
        {"Cl2 + 2e- > 2Cl-", "I2 + 2e- > 2I-", "Cl2 + 2I- = 2Cl- + I2", 0.82},
        {"O2 + 4H+ + 4e- > 2H2O", "Fe+3 + e- > Fe+2", "O2 + 4H+ + 4Fe+2 = 2H2O + 4Fe+3", 0.46},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reduction) + " with " + c.oxidation);
        ASSERT_EQ(byReaction.count(c.reduction), 1u);
        ASSERT_EQ(byReaction.count(c.oxidation), 1u);
        const HalfCell& red = byReaction[c.reduction];
        const HalfCell ox = Turned(byReaction[c.oxidation]);
        const Combined combined = CombineAsTheTool(red.reaction, ox.reaction);
        ASSERT_EQ(combined.status, 0) << combined.message;
        EXPECT_EQ(combined.equation, c.cell);
        const float e = static_cast<float>(ReadDecimal(red.potential) + ReadDecimal(ox.potential));
        EXPECT_NEAR(e, c.volts, 0.01);
    }
}

}  // namespace
