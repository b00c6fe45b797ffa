// The shipped data files of the Balance tool, the Molecular calculator and the Calculator, read
// from the source tree through the file layer and handed to the engines that use them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/balance/balance.h"
#include "core/evaluator/evaluator.h"
#include "core/files/files.h"
#include "core/formula/formula.h"
#include "core/records/records.h"
#include "core/text/cp1252.h"
#include "core/files/scratch_dir.h"
#include "settings/settings.h"

namespace {

// The tools read these files with a 254-byte line buffer: 252 characters, the line feed and the
// terminator.
constexpr std::size_t ReaderLineLimit = 252;
constexpr const char* BalanceFile = "dats\\datfiles\\atomdata\\balequ.dat";
constexpr const char* NorwegianNamesFile = "dats\\datfiles\\atomdata\\nomolclc.dat";
constexpr const char* EnglishNamesFile = "dats\\datfiles\\atomdata\\enmolclc.dat";
constexpr const char* ConstantsFile = "dats\\datfiles\\atomdata\\clcconst.dat";
constexpr const char* SettingsFile = "dats\\vornpar.dat";

struct BalanceLimits {
    int min, mid, max;
};

// Balances as the Balance tool does; status, and the balanced text in equation.
int Balance(const std::string& typed, const BalanceLimits& limits, std::string& equation) {
    // What Calculate hands to the balancer: the text without blanks and control characters.
    equation.clear();
    for (char c : typed.substr(0, 253)) {
        if (static_cast<unsigned char>(c) > 32) equation += c;
    }
    uint8_t hMissing = 0, sMissing = 0;
    float dH = 0, dS = 0;
    std::string table;
    FormulaMessageBuffer.clear();
    const int status = BalanceChemicalEquation(2, hMissing, sMissing, 0, limits.min, limits.mid, limits.max, dH,
                                               dS, equation, table);
    if (status == BalanceOk) {
        EXPECT_FALSE(table.empty()) << typed;
    }
    return status;
}

class ShippedDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldDir_ = std::filesystem::current_path();
        std::filesystem::current_path(VORNAT_SOURCE_DIR);
        LanguageCode = LanguageEnglish;
    }
    void TearDown() override { std::filesystem::current_path(oldDir_); }

    // The lines as the tools get them.
    static std::vector<std::string> Lines(const char* path) {
        std::vector<std::string> lines;
        EXPECT_EQ(ReadTextLines(path, lines), FileOk) << path;
        return lines;
    }

    // The stored form: 1252 bytes (never UTF-8), every line ended by CR LF, no other control
    // character, every line within the readers' buffer.
    static void ExpectStoredForm(const char* path) {
        SCOPED_TRACE(path);
        std::ifstream in(ResolvePath(path), std::ios::binary);
        ASSERT_TRUE(in.good());
        const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(raw.empty());
        EXPECT_FALSE(LooksLikeUtf8(raw));
        std::size_t lineStart = 0;
        int lineNumber = 1;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(raw[i]);
            if (c == '\r') {
                ASSERT_TRUE(i + 1 < raw.size() && raw[i + 1] == '\n') << "line " << lineNumber;
                EXPECT_LE(i - lineStart, ReaderLineLimit) << "line " << lineNumber;
                ++i;
                lineStart = i + 1;
                ++lineNumber;
            } else {
                ASSERT_GE(c, 0x20) << "line " << lineNumber << " byte " << int(c);
            }
        }
        EXPECT_EQ(lineStart, raw.size()) << "the last line has no CR LF";
    }

private:
    std::filesystem::path oldDir_;
};

// The balance limits of the shipped settings file (lines 13, 15 and 17, each a decimal number).
BalanceLimits ShippedLimits() {
    std::vector<std::string> lines;
    EXPECT_EQ(ReadTextLines(SettingsFile, lines), FileOk);
    if (lines.size() < 17) return {1, 10, 20};
    return {std::atoi(lines[12].c_str()), std::atoi(lines[14].c_str()), std::atoi(lines[16].c_str())};
}

TEST_F(ShippedDataTest, EverySavedEquationBalancesWithTheShippedLimits) {
    ExpectStoredForm(BalanceFile);
    const BalanceLimits limits = ShippedLimits();
    const std::vector<std::string> lines = Lines(BalanceFile);
    EXPECT_GE(lines.size(), 25u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(EqualsNoCase1252(lines[i], lines[j])) << "the list editor refuses this";
        }
        std::string equation;
        EXPECT_EQ(Balance(lines[i], limits, equation), BalanceOk) << FormulaMessageBuffer;
    }
}

// Textbook equations whose smallest coefficients need group multipliers above the default MID
// of 10 balance with the shipped limits.
TEST_F(ShippedDataTest, TextbookEquationsBalanceWithTheShippedLimits) {
    const BalanceLimits limits = ShippedLimits();
    const struct {
        const char *typed, *balanced;
    } cases[] = {
        {"C8H18 + O2 > CO2 + H2O", "2C8H18 + 25O2 = 16CO2 + 18H2O"},
        {"C4H10 + O2 > CO2 + H2O", "2C4H10 + 13O2 = 8CO2 + 10H2O"},
        {"C6H14 + O2 > CO2 + H2O", "2C6H14 + 19O2 = 12CO2 + 14H2O"},
        {"C6H6 + O2 > CO2 + H2O", "2C6H6 + 15O2 = 12CO2 + 6H2O"},
        {"C12H22O11 + O2 > CO2 + H2O", "C12H22O11 + 12O2 = 12CO2 + 11H2O"},
        {"KMnO4 + HCl > KCl + MnCl2 + H2O + Cl2", "2KMnO4 + 16HCl = 2KCl + 2MnCl2 + 8H2O + 5Cl2"},
        {"K2Cr2O7 + HCl > KCl + CrCl3 + H2O + Cl2", "K2Cr2O7 + 14HCl = 2KCl + 2CrCl3 + 7H2O + 3Cl2"},
        {"FeS2 + O2 > Fe2O3 + SO2", "4FeS2 + 11O2 = 2Fe2O3 + 8SO2"},
        {"Zn + HNO3 > Zn(NO3)2 + NH4NO3 + H2O", "4Zn + 10HNO3 = 4Zn(NO3)2 + NH4NO3 + 3H2O"},
        {"C3H5(NO3)3 > CO2 + H2O + N2 + O2", "4C3H5(NO3)3 = 12CO2 + 10H2O + 6N2 + O2"},
        {"Al4C3 + H2O > Al(OH)3 + CH4", "Al4C3 + 12H2O = 4Al(OH)3 + 3CH4"},
    };
    for (const auto& c : cases) {
        std::string equation;
        EXPECT_EQ(Balance(c.typed, limits, equation), BalanceOk) << c.typed << ": " << FormulaMessageBuffer;
        EXPECT_EQ(equation, c.balanced);
    }
}

// The shipped settings file is what Setup's "Save settings" writes when every value is at the
// program's default but the balance limits and the Calculator's point count.
class ShippedSettingsTest : public ScratchDirTest {};

TEST_F(ShippedSettingsTest, IsTheWritersOwnFileWithTheDefaultsAndTheShippedChoices) {
    const std::string source = std::string(VORNAT_SOURCE_DIR) + "/dats/vornpar.dat";
    const std::string shipped = ReadRaw(source);
    ASSERT_FALSE(shipped.empty());
    std::filesystem::create_directories("dats");
    LanguageCode = LanguageNorwegian;  // the program's start value; other tests here change it
    ASSERT_EQ(WriteSettingsFile(), FileOk);
    const std::string defaults = ReadRaw("dats/vornpar.dat");

    // Read by the program's reader and written back by its writer: the same bytes.
    WriteRaw("dats/vornpar.dat", shipped);
    ReadSettingsFile();
    EXPECT_EQ(BalanceLimitMin, 1);
    EXPECT_EQ(BalanceLimitMid, 25);
    EXPECT_EQ(BalanceLimitMax, 50);
    EXPECT_EQ(CalculatorPointCount, 11);
    ASSERT_EQ(WriteSettingsFile(), FileOk);
    EXPECT_EQ(ReadRaw("dats/vornpar.dat"), shipped);

    // Every other line as the defaults write it.
    auto split = [](const std::string& text) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(text.substr(start, end - start));
        return lines;
    };
    const std::vector<std::string> shippedLines = split(shipped), defaultLines = split(defaults);
    ASSERT_EQ(shippedLines.size(), 150u);
    ASSERT_EQ(defaultLines.size(), 150u);
    for (std::size_t i = 0; i < shippedLines.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        if (line == 13 || line == 15 || line == 17 || line == 97) continue;
        EXPECT_EQ(shippedLines[i], defaultLines[i]) << "line " << line;
    }

    // The values back at their defaults for the tests after this one.
    WriteRaw("dats/vornpar.dat", defaults);
    ReadSettingsFile();
}

// Field lines 2 (name) and 6 (formula) of each record; the others are empty.
struct NamedFormula {
    std::string name, formula;
};

std::vector<NamedFormula> ReadNamedFormulas(const char* path) {
    std::vector<std::string> lines;
    EXPECT_EQ(ReadTextLines(path, lines), FileOk);
    // "\" and then nine field lines and a "\" per record.
    EXPECT_EQ(lines.size() % 10, 1u);
    EXPECT_EQ(lines.front(), "\\");
    std::vector<NamedFormula> entries;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t field = i % 10;
        if (field == 0) {
            EXPECT_EQ(lines[i], "\\") << "line " << i + 1;
        } else if (field == 2 || field == 6) {
            EXPECT_FALSE(lines[i].empty()) << "line " << i + 1;
            EXPECT_FALSE(IsBackslashLine(lines[i])) << "line " << i + 1;
            if (field == 2) entries.push_back({lines[i], ""});
            else entries.back().formula = lines[i];
        } else {
            EXPECT_EQ(lines[i], "") << "line " << i + 1;
        }
    }
    // The record reader of the list editor finds the same names and formulas.
    std::vector<Record> records;
    EXPECT_EQ(ReadRecordFile(path, records), FileOk);
    EXPECT_EQ(records.size(), entries.size());
    for (std::size_t k = 0; k < records.size() && k < entries.size(); ++k) {
        EXPECT_EQ(RecordField(records[k], 2), entries[k].name);
        EXPECT_EQ(RecordField(records[k], 6), entries[k].formula);
    }
    return entries;
}

TEST_F(ShippedDataTest, EveryNamedFormulaGivesAFormulaMass) {
    std::vector<std::string> formulasByLanguage[2];
    int language = 0;
    for (const char* path : {NorwegianNamesFile, EnglishNamesFile}) {
        SCOPED_TRACE(path);
        ExpectStoredForm(path);
        const std::vector<NamedFormula> entries = ReadNamedFormulas(path);
        EXPECT_GE(entries.size(), 60u);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const NamedFormula& e = entries[i];
            SCOPED_TRACE(e.name + " = " + e.formula);
            EXPECT_LE(e.name.size(), 251u);
            ASSERT_LE(e.formula.size(), MaxFormulaLength);
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(EqualsNoCase1252(e.name, entries[j].name)) << "duplicate name";
            }
            // As the list editor checks a formula: text mode 0, quiet 1, option 3.
            float counts[CompositionRows][ElementCount];
            uint8_t isotopes[ElementCount];
            std::string formula = e.formula;
            int32_t kind = -1;
            float charge = 0, second = 0;
            const float mass = dcalk(counts, 0, formula, isotopes, 1, 3, kind, charge, second);
            EXPECT_GT(mass, 0.0f);
            EXPECT_EQ(kind, FormulaMassKind);
            EXPECT_EQ(charge, 0.0f) << "a substance, not an ion";
            formulasByLanguage[language].push_back(e.formula);
        }
        ++language;
    }
    // Both languages name the same substances.
    std::sort(formulasByLanguage[0].begin(), formulasByLanguage[0].end());
    std::sort(formulasByLanguage[1].begin(), formulasByLanguage[1].end());
    EXPECT_EQ(formulasByLanguage[0], formulasByLanguage[1]);
}

TEST_F(ShippedDataTest, NorwegianNamesKeepTheirLetters) {
    const std::vector<NamedFormula> entries = ReadNamedFormulas(NorwegianNamesFile);
    auto has = [&](const std::string& name, const std::string& formula) {
        for (const NamedFormula& e : entries) {
            if (e.name == name) return e.formula == formula;
        }
        return false;
    };
    // Literals are 1252 here, as the file must be.
    EXPECT_TRUE(has("sølvnitrat", "AgNO3"));
    EXPECT_TRUE(has("kobbersulfat-pentahydrat (blåstein)", "CuSO4*5H2O"));
    EXPECT_TRUE(has("svovelsyre", "H2SO4"));
}

TEST_F(ShippedDataTest, EveryConstantEvaluatesToItsValue) {
    ExpectStoredForm(ConstantsFile);
    const std::vector<std::string> lines = Lines(ConstantsFile);
    // "\" and then value, English, Norwegian and "\" per record.
    ASSERT_EQ(lines.size() % 4, 1u);
    ASSERT_EQ(lines.front(), "\\");
    const std::size_t count = lines.size() / 4;
    EXPECT_GE(count, 30u);
    EXPECT_LE(count, 100u) << "the Calculator keeps 100";
    for (std::size_t k = 0; k < count; ++k) {
        const std::string& value = lines[4 * k + 1];
        const std::string& english = lines[4 * k + 2];
        const std::string& norwegian = lines[4 * k + 3];
        SCOPED_TRACE(value + " " + english);
        EXPECT_EQ(lines[4 * k + 4], "\\");
        EXPECT_FALSE(english.empty() || IsBackslashLine(english));
        EXPECT_FALSE(norwegian.empty() || IsBackslashLine(norwegian));
        // The Calculator keeps 23 characters and inserts them into the expression as they are.
        ASSERT_LE(value.size(), 23u);
        EXPECT_EQ(value.find('e'), std::string::npos) << "the exponent is an upper-case E";
        double result = 0;
        ASSERT_EQ(EvaluateExpression(0, 0, value, result, 0.0f, 0.0f), 0);
        ASSERT_TRUE(std::isfinite(result));
        EXPECT_NE(result, 0.0);
        const double expected = std::strtod(value.c_str(), nullptr);
        EXPECT_NEAR(result, expected, std::fabs(expected) * 1e-12);
    }
}

}  // namespace
