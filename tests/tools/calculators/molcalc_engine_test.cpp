// The molecular calculator's computation without a window: the formula texts and the named
// formulas of a list file.
#include "tools/calculators/molcalc.h"

#include "tools/calculators/named_formula_files.h"

#include "core/files/scratch_dir.h"
#include "core/formula/formula.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace named_formula_files;

class MolcalcEngine : public ScratchDirTest {
protected:
    void SetUp() override {
        ScratchDirTest::SetUp();
        LanguageCode = LanguageNorwegian;
    }
    void TearDown() override {
        LanguageCode = LanguageNorwegian;
        ScratchDirTest::TearDown();
    }
};

TEST_F(MolcalcEngine, FormulaTextsByResultKind) {
    struct Case {
        const char* typed;
        int language;
        const char* result;
    } cases[] = {
        {"H2SO4", LanguageNorwegian, "Formelmasse = 98.0795g/mol"},
        {"H2 SO4", LanguageNorwegian, "Formelmasse = 98.0795g/mol"},       // blanks do not count
        {" H2\tSO4 \n", LanguageNorwegian, "Formelmasse = 98.0795g/mol"},   // nor tabs or line ends
        {"H2SO4", LanguageEnglish, "Formula mass = 98.0795g/mol"},
        {"2mH2SO4", LanguageNorwegian, "Masse = 196.159g"},
        {"2mH2SO4", LanguageEnglish, "Mass = 196.159g"},
        {"2gH2SO4", LanguageEnglish, "Amount(n) = 0.0203916mol"},
        {"2gS,H2SO4", LanguageEnglish, "Mass = 6.11735g  Amount(n) = 0.0623714mol"},
        {"2mS,H2SO4", LanguageNorwegian, "Masse = 196.159g  Mengde(n) = 2mol"},
        {"H[2]2SO4", LanguageEnglish, "Formula mass = 100.092g/mol"},
    };
    for (const Case& c : cases) {
        LanguageCode = c.language;
        std::string result, table;
        EXPECT_TRUE(CalculateFormulaTexts(c.typed, result, table)) << c.typed;
        EXPECT_EQ(result, c.result) << c.typed;
        EXPECT_FALSE(table.empty()) << c.typed;
    }
}

TEST_F(MolcalcEngine, CompositionTableRowsEndInCrLf) {
    std::string result, table;
    ASSERT_TRUE(CalculateFormulaTexts("H2O", result, table));
    EXPECT_EQ(table, "H\t2\t\t2.01588\t\t11.189835\r\nO\t1\t\t15.9994\t\t88.810167\r\n");
    ASSERT_TRUE(CalculateFormulaTexts("2mH2SO4", result, table));
    EXPECT_EQ(table.substr(0, table.find('\n') + 1), "H\t4\t\t4.03176\t\t2.055354\r\n");
}

TEST_F(MolcalcEngine, InvalidFormulasGiveTheParsersMessageAndNoTable) {
    struct Case {
        std::string typed;
        int language;
        const char* result;
    } cases[] = {
        {"H2SO4)", LanguageEnglish, "Error 3 :Bracket error:Misplaced or uneven number in formula  !"},
        {"Xx2O", LanguageNorwegian, "Feil 1 :Feilplasserte eller ulovlige symboler/tegn i formel  !"},
        {"H2\xD8", LanguageEnglish,
         "Error 1 :Misplaced or illegal symbol(s)/token(s) in formula  !"},  // 1252 'Ø' stays
        {"", LanguageEnglish, "Error 7 :Missing formula/element !"},
        {"   ", LanguageEnglish, "Error 7 :Missing formula/element !"},
        {std::string(78, 'C'), LanguageEnglish, "Error 6 :Too many characters in formula (dcalk.func.) !"},
    };
    for (const Case& c : cases) {
        LanguageCode = c.language;
        std::string result = "old", table = "old";
        EXPECT_FALSE(CalculateFormulaTexts(c.typed, result, table)) << c.typed;
        EXPECT_EQ(result, c.result) << c.typed;
        EXPECT_EQ(table, "") << c.typed;
        // Left for a later failure without a message of its own.
        EXPECT_EQ(FormulaMessageBuffer, c.language == LanguageNorwegian ? "Feil 99 :USPESIFISERT FEIL !" : "Error 99 :ERROR !");
    }
}

TEST_F(MolcalcEngine, OnlyTheFirst78CharactersAreRead) {
    // Cut before the blanks go: the chlorine beyond character 78 is never seen.
    std::string typed = "H2O" + std::string(75, ' ') + "Cl";
    std::string result, table;
    LanguageCode = LanguageEnglish;
    ASSERT_TRUE(CalculateFormulaTexts(typed, result, table));
    EXPECT_EQ(result, "Formula mass = 18.0153g/mol");
}

TEST_F(MolcalcEngine, FormulaTextsTakeTheFormulaAsItStands) {
    LanguageCode = LanguageEnglish;
    const std::string typed = "H2O" + std::string(75, ' ') + "Cl";
    std::string result, table;
    ASSERT_TRUE(CalculateFormulaTexts(typed, result, table));
    // The information window's formula is neither cut nor stripped: too long for the parser.
    EXPECT_FALSE(FormulaTexts(typed, result, table));
    EXPECT_EQ(result, "Error 6 :Too many characters in formula (dcalk.func.) !");
    EXPECT_EQ(table, "");
}

TEST_F(MolcalcEngine, RecordLinesAndLookUps) {
    EXPECT_STREQ(NamedFormulaFile(LanguageNorwegian), "dats\\datfiles\\atomdata\\nomolclc.dat");
    EXPECT_STREQ(NamedFormulaFile(LanguageEnglish), "dats\\datfiles\\atomdata\\enmolclc.dat");
    EXPECT_STREQ(NamedFormulaFile(45), "dats\\datfiles\\atomdata\\enmolclc.dat");

    WriteFile(NoFile, ListFile({{"vann", "H2O"}, {"Vann", "D2O"}, {"vann", "H2O2"}}));
    std::string formula = "unchanged";
    EXPECT_TRUE(FindNamedFormula(NoFile, "Vann", formula));
    EXPECT_EQ(formula, "D2O");
    EXPECT_TRUE(FindNamedFormula(NoFile, "vann", formula));
    EXPECT_EQ(formula, "H2O");  // the first of equal names
    formula = "unchanged";
    EXPECT_FALSE(FindNamedFormula(NoFile, "VANN", formula));
    EXPECT_EQ(formula, "unchanged");
    EXPECT_FALSE(FindNamedFormula("dats/none.dat", "vann", formula));
    EXPECT_EQ(LoadFormulaNames(NoFile), (std::vector<std::string>{"vann", "Vann", "vann"}));
    EXPECT_TRUE(LoadFormulaNames("dats/none.dat").empty());
}

TEST_F(MolcalcEngine, ShippedListsHoldValidFormulasInBothLanguages) {
    std::filesystem::create_directories("dats/datfiles");
    std::filesystem::copy(std::filesystem::path(VORNAT_SOURCE_DIR) / "dats/datfiles/atomdata", "dats/datfiles/atomdata");
    for (const char* path : {NoFile, EnFile}) {
        std::vector<std::string> names = LoadFormulaNames(path);
        EXPECT_GE(names.size(), 60u) << path;
        for (const std::string& name : names) {
            std::string formula;
            ASSERT_TRUE(FindNamedFormula(path, name, formula)) << name;
            EXPECT_TRUE(IsValidNamedFormula(formula)) << name << ": " << formula;
        }
    }
}

} // namespace
