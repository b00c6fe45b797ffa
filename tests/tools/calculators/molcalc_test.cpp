// The molecular calculator and the editor of its named formulas, driven as a user drives them,
// and their computation on its own.
#include "kit/kit.h"
#include "kit/list_files.h"

#include "core/files/files.h"
#include "core/formula/formula.h"
#include "core/records/record_texts.h"
#include "settings/settings.h"
#include "tools/calculators/molcalc.h"
#include "tools/calculators/molclc2.h"
#include "tools/calculators/molclc2_ids.h"
#include "tools/calculators/molekylk.h"
#include "tools/calculators/molekylk_ids.h"
#include "tools/calculators/named_formula_files.h"
#include "tools/calculators/shared.h"

#include "platform/windows/controls.h"

#include <QImage>
#include <QListWidget>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace named_formula_files;

// The calculator's and the editor's controls.
using namespace MolekylkalkulatorId;
using namespace Molclc2Id;

const std::vector<std::pair<std::string, std::string>> ThreeEntries = {
    {"vann", "H2O"}, {"svovelsyre", "H2SO4"}, {"ammoniakk", "NH3"}};

class MolcalcTest : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        LanguageCode = LanguageNorwegian;
        DataListChangedFlag = 0;
    }
    void TearDown() override {
        LanguageCode = LanguageNorwegian;
        DataListChangedFlag = 0;
        kit::GuiTest::TearDown();
    }
    // Runs the calculator with the script, then closes it.
    void RunCalculator(std::function<void(plat::Dialog&)> script) {
        kit::onNextModal(std::move(script));
        RunMolecularCalculatorDialog(nullptr);
    }
    void RunEditor(std::function<void(plat::Dialog&)> script) {
        kit::onNextModal(std::move(script));
        RunNameFormulaListDialog(nullptr);
    }
    std::vector<std::string> boxTexts() {
        std::vector<std::string> texts;
        for (const auto& b : kit::messageBoxes()) texts.push_back(b.text);
        return texts;
    }
};

// ---- The calculator ------------------------------------------------------------------------

TEST_F(MolcalcTest, CalculateShowsResultAndTableAndKeepsTheTypedText) {
    RunCalculator([](plat::Dialog& dlg) {
        EXPECT_EQ(kit::focusedId(dlg), Formula);
        EXPECT_TRUE(kit::setField(dlg, Formula, "2m H2 SO4"));
        EXPECT_TRUE(kit::click(dlg, Calculate));
        EXPECT_EQ(kit::field(dlg, Formula), "2m H2 SO4");
        EXPECT_EQ(kit::field(dlg, Result), "Masse = 196.159g");
        std::string table = kit::field(dlg, Table);
        EXPECT_EQ(table.substr(0, table.find('\n') + 1), "H\t4\t\t4.03176\t\t2.055354\r\n");
        EXPECT_NE(table.find("\r\nS\t2\t\t64.132"), std::string::npos);
        EXPECT_NE(table.find("\r\nO\t8\t\t127.995"), std::string::npos);

        // A rejected formula: its message, an empty table, no message box.
        EXPECT_TRUE(kit::setField(dlg, Formula, "H2SO4)"));
        EXPECT_TRUE(kit::click(dlg, Calculate));
        EXPECT_EQ(kit::field(dlg, Result),
                  "Feil 3 :Parentesfeil: Feilplassert eller ulikt antall i formel  !");
        EXPECT_EQ(kit::field(dlg, Table), "");

        // Enter reaches Calculate.
        EXPECT_TRUE(kit::setField(dlg, Formula, "H2O"));
        kit::pressKey(dlg, Qt::Key_Return);
        EXPECT_EQ(kit::field(dlg, Result), "Formelmasse = 18.0153g/mol");
        EXPECT_TRUE(kit::click(dlg, plat::IdCancel));
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
    EXPECT_EQ(kit::modalsOpened(), (std::vector<std::string>{"MOLEKYLKALKULATOR"}));
}

TEST_F(MolcalcTest, ExampleButtonsFillTheFieldWithoutCalculating) {
    RunCalculator([](plat::Dialog& dlg) {
        const char* expected[] = {"H2SO4", "H[2]2SO4", "2gH2SO4", "2mH2SO4", "2gS,H2SO4", "2mS,H2SO4"};
        for (int i = 0; i < 6; ++i) {
            EXPECT_TRUE(kit::click(dlg, FirstExample + i));
            EXPECT_EQ(kit::field(dlg, Formula), expected[i]);
            EXPECT_EQ(kit::field(dlg, Result), "");
        }
        // Example 4 calculated: the mass of 2 mol and the acid's composition.
        EXPECT_TRUE(kit::click(dlg, FirstExample + 3));
        EXPECT_TRUE(kit::click(dlg, Calculate));
        EXPECT_EQ(kit::field(dlg, Result), "Masse = 196.159g");
        EXPECT_EQ(kit::field(dlg, Table).rfind("H\t4\t", 0), 0u);
        // Example 2: the isotope's percent of a total that takes the isotope terms last.
        EXPECT_TRUE(kit::click(dlg, FirstExample + 1));
        EXPECT_TRUE(kit::click(dlg, Calculate));
        EXPECT_EQ(kit::field(dlg, Result), "Formelmasse = 100.092g/mol");
        EXPECT_EQ(kit::field(dlg, Table).rfind("H[2]\t2\t\t4.028\t\t4.024314\r\n", 0), 0u);
    });
}

TEST_F(MolcalcTest, PickingANamePutsItsFormulaAndDoubleClickCalculates) {
    WriteFile(NoFile, ListFile(ThreeEntries));
    RunCalculator([](plat::Dialog& dlg) {
        EXPECT_EQ(kit::listItems(dlg, Names), (std::vector<std::string>{"vann", "svovelsyre", "ammoniakk"}));
        EXPECT_EQ(kit::listSelection(dlg, Names), 0);
        EXPECT_EQ(kit::field(dlg, Formula), "");  // the first name is not copied until picked
        EXPECT_TRUE(kit::selectItem(dlg, Names, 2));
        EXPECT_EQ(kit::field(dlg, Formula), "NH3");
        EXPECT_EQ(kit::field(dlg, Result), "");
        EXPECT_EQ(kit::field(dlg, Table), "");
        EXPECT_TRUE(kit::doubleClickItem(dlg, Names, 1));
        EXPECT_EQ(kit::field(dlg, Formula), "H2SO4");
        EXPECT_EQ(kit::field(dlg, Result), "Formelmasse = 98.0795g/mol");
        EXPECT_NE(kit::field(dlg, Table), "");
        // A name no longer in the file changes nothing.
        WriteFile(NoFile, ListFile({{"vann", "H2O"}}));
        EXPECT_TRUE(kit::selectItem(dlg, Names, 2));
        EXPECT_EQ(kit::field(dlg, Formula), "H2SO4");
    });
}

TEST_F(MolcalcTest, ListFileByLanguageCodeAndEnglishTexts) {
    WriteFile(NoFile, ListFile({{"vann", "H2O"}}));
    WriteFile(EnFile, ListFile({{"water", "H2O"}, {"ammonia", "NH3"}}));
    struct Case {
        int language;
        std::vector<std::string> names;
        const char* title;
        const char* calculate;
    } cases[] = {
        {LanguageNorwegian, {"vann"}, "MOLEKYLKALKULATOR", "Beregn"},
        {LanguageEnglish, {"water", "ammonia"}, "VORNAT - MOLECULAR CALCULATOR", "Calculate"},
        {45, {"water", "ammonia"}, "MOLEKYLKALKULATOR", "Beregn"},  // English list, Norwegian texts
    };
    for (const Case& c : cases) {
        LanguageCode = c.language;
        RunCalculator([&](plat::Dialog& dlg) {
            EXPECT_EQ(kit::listItems(dlg, Names), c.names);
            EXPECT_EQ(dlg.text(), c.title);
            EXPECT_EQ(kit::field(dlg, Calculate), c.calculate);
        });
    }
    LanguageCode = LanguageEnglish;
    RunCalculator([](plat::Dialog& dlg) {
        EXPECT_EQ(kit::field(dlg, plat::IdCancel), "Close");
        EXPECT_EQ(kit::field(dlg, ExamplesLabel), "Examples:");
        EXPECT_EQ(kit::field(dlg, MolekylkalkulatorId::FormulaLabel), "Formula");
        EXPECT_EQ(kit::field(dlg, ResultLabel), "Calculated values");
        EXPECT_EQ(kit::field(dlg, TableHeader), "Atom" + std::string(7, ' ') + "Mol" + std::string(32, ' ') + "Mass(g)" +
                                            std::string(20, ' ') + "Mass(%)");
        EXPECT_EQ(kit::field(dlg, NamesAndFormulas), "Name and formula");
        EXPECT_EQ(kit::field(dlg, FirstExample), "1");
    });
    LanguageCode = LanguageNorwegian;
    RunCalculator([](plat::Dialog& dlg) {
        EXPECT_EQ(kit::field(dlg, TableHeader), "Atom" + std::string(9, ' ') + "Mol" + std::string(26, ' ') + "Masse (g)" +
                                            std::string(20, ' ') + "Masseprosent");
        EXPECT_EQ(kit::field(dlg, NamesAndFormulas), "Navn og formler");
    });
}

TEST_F(MolcalcTest, MissingListFileGivesAnEmptyListAndNoMessage) {
    RunCalculator([](plat::Dialog& dlg) {
        EXPECT_TRUE(kit::listItems(dlg, Names).empty());
        EXPECT_EQ(kit::listSelection(dlg, Names), -1);
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(MolcalcTest, ReloadsItsListOnActivationWhenTheFlagIsSet) {
    WriteFile(NoFile, ListFile(ThreeEntries));
    DataListChangedFlag = 1;
    RunCalculator([](plat::Dialog& dlg) {
        EXPECT_EQ(DataListChangedFlag, 0);  // cleared when the dialog opens
        EXPECT_TRUE(kit::setField(dlg, Formula, "NaCl"));
        EXPECT_TRUE(kit::click(dlg, Calculate));
        EXPECT_TRUE(kit::selectItem(dlg, Names, 2));
        EXPECT_TRUE(kit::setField(dlg, Formula, "NaCl"));
        WriteFile(NoFile, ListFile({{"salt", "NaCl"}, {"vann", "H2O"}}));
        // Without the flag nothing is reloaded.
        kit::deactivate(dlg);
        kit::activate(dlg);
        EXPECT_EQ(kit::listItems(dlg, Names).size(), 3u);
        // With it, the next activation or deactivation reloads and clears it.
        DataListChangedFlag = 1;
        kit::deactivate(dlg);
        EXPECT_EQ(DataListChangedFlag, 0);
        EXPECT_EQ(kit::listItems(dlg, Names), (std::vector<std::string>{"salt", "vann"}));
        EXPECT_EQ(kit::listSelection(dlg, Names), 0);
        // The formula and the results stay.
        EXPECT_EQ(kit::field(dlg, Formula), "NaCl");
        EXPECT_EQ(kit::field(dlg, Result), "Formelmasse = 58.4425g/mol");
        // A file gone by then: an empty list.
        std::filesystem::remove(NoFile);
        DataListChangedFlag = 1;
        kit::activate(dlg);
        EXPECT_TRUE(kit::listItems(dlg, Names).empty());
        EXPECT_EQ(DataListChangedFlag, 0);
    });
}

TEST_F(MolcalcTest, TheEditorOpensOverTheCalculatorAndItsChangeIsShownAfter) {
    WriteFile(NoFile, ListFile(ThreeEntries));
    plat::Dialog* calculator = nullptr;
    kit::onNextModal([&](plat::Dialog& calc) {
        calculator = &calc;
        EXPECT_TRUE(kit::selectItem(calc, Names, 2));
        EXPECT_TRUE(kit::click(calc, NamesAndFormulas));
        // Back from the editor: the calculator shows the new name; its first item is selected.
        kit::activate(calc);
        EXPECT_EQ(kit::listItems(calc, Names),
                  (std::vector<std::string>{"vann", "salt", "svovelsyre", "ammoniakk"}));
        EXPECT_EQ(kit::listSelection(calc, Names), 0);
        EXPECT_EQ(DataListChangedFlag, 0);
    });
    kit::onNextModal([&](plat::Dialog& editor) {
        EXPECT_EQ(editor.owner(), calculator);
        EXPECT_TRUE(kit::setField(editor, NameField, "salt"));
        EXPECT_TRUE(kit::setField(editor, FormulaField, "NaCl"));
        EXPECT_TRUE(kit::click(editor, After));
        EXPECT_TRUE(kit::click(editor, plat::IdCancel));
    });
    RunMolecularCalculatorDialog(nullptr);
    EXPECT_EQ(kit::modalsOpened(), (std::vector<std::string>{"MOLEKYLKALKULATOR", "MOLCLC2"}));
}

// ---- The editor ----------------------------------------------------------------------------

TEST_F(MolcalcTest, EditorAfterWritesTheNewRecordBehindTheSelectedOne) {
    WriteFile(NoFile, ListFile(ThreeEntries));
    RunEditor([](plat::Dialog& dlg) {
        EXPECT_EQ(kit::focusedId(dlg), NameField);
        EXPECT_EQ(kit::listItems(dlg, Names), (std::vector<std::string>{"vann", "svovelsyre", "ammoniakk"}));
        EXPECT_EQ(kit::listSelection(dlg, Names), 0);
        EXPECT_EQ(kit::field(dlg, NameField), "");
        EXPECT_TRUE(kit::selectItem(dlg, Names, 1));
        EXPECT_EQ(kit::field(dlg, NameField), "");  // a single click only selects
        EXPECT_TRUE(kit::setField(dlg, NameField, "Sulphuric acid"));
        EXPECT_TRUE(kit::setField(dlg, FormulaField, "H2SO4"));
        EXPECT_TRUE(kit::click(dlg, After));
        EXPECT_EQ(kit::listItems(dlg, Names),
                  (std::vector<std::string>{"vann", "svovelsyre", "Sulphuric acid", "ammoniakk"}));
        EXPECT_EQ(kit::listSelection(dlg, Names), 2);
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
    EXPECT_EQ(DataListChangedFlag, 1);
    EXPECT_EQ(FileLines(NoFile), ListFile({{"vann", "H2O"}, {"svovelsyre", "H2SO4"}, {"Sulphuric acid", "H2SO4"},
                                           {"ammoniakk", "NH3"}}));
}

TEST_F(MolcalcTest, EditorBeforeAfterReplaceAndDeleteKeepListAndFileInStep) {
    WriteFile(NoFile, ListFile(ThreeEntries));
    std::vector<std::pair<std::string, std::string>> expected;
    RunEditor([&](plat::Dialog& dlg) {
        auto check = [&](const std::vector<std::pair<std::string, std::string>>& entries, int selected) {
            std::vector<std::string> names;
            for (const auto& e : entries) names.push_back(e.first);
            EXPECT_EQ(kit::listItems(dlg, Names), names);
            EXPECT_EQ(kit::listSelection(dlg, Names), selected);
            EXPECT_EQ(FileLines(NoFile), ListFile(entries));
        };
        // Before on the first: the new first record, selected.
        EXPECT_TRUE(kit::setField(dlg, NameField, "salt"));
        EXPECT_TRUE(kit::setField(dlg, FormulaField, "NaCl"));
        EXPECT_TRUE(kit::click(dlg, Before));
        check({{"salt", "NaCl"}, {"vann", "H2O"}, {"svovelsyre", "H2SO4"}, {"ammoniakk", "NH3"}}, 0);
        // After on the last: appended before the closing backslash line.
        EXPECT_TRUE(kit::selectItem(dlg, Names, 3));
        EXPECT_TRUE(kit::setField(dlg, NameField, "metan"));
        EXPECT_TRUE(kit::setField(dlg, FormulaField, "CH4"));
        EXPECT_TRUE(kit::click(dlg, After));
        check({{"salt", "NaCl"}, {"vann", "H2O"}, {"svovelsyre", "H2SO4"}, {"ammoniakk", "NH3"}, {"metan", "CH4"}}, 4);
        // Replace keeps the place and the selection; the same name in other case is allowed.
        EXPECT_TRUE(kit::selectItem(dlg, Names, 1));
        EXPECT_TRUE(kit::setField(dlg, NameField, "Vann"));
        EXPECT_TRUE(kit::setField(dlg, FormulaField, "D2O"));
        EXPECT_TRUE(kit::click(dlg, Replace));
        check({{"salt", "NaCl"}, {"Vann", "D2O"}, {"svovelsyre", "H2SO4"}, {"ammoniakk", "NH3"}, {"metan", "CH4"}}, 1);
        // Replace of the last record.
        EXPECT_TRUE(kit::selectItem(dlg, Names, 4));
        EXPECT_TRUE(kit::setField(dlg, NameField, "etan"));
        EXPECT_TRUE(kit::setField(dlg, FormulaField, "C2H6"));
        EXPECT_TRUE(kit::click(dlg, Replace));
        check({{"salt", "NaCl"}, {"Vann", "D2O"}, {"svovelsyre", "H2SO4"}, {"ammoniakk", "NH3"}, {"etan", "C2H6"}}, 4);
        // Delete: the neighbour takes the selection, the last one when the last went.
        EXPECT_TRUE(kit::selectItem(dlg, Names, 1));
        EXPECT_TRUE(kit::click(dlg, Delete));
        check({{"salt", "NaCl"}, {"svovelsyre", "H2SO4"}, {"ammoniakk", "NH3"}, {"etan", "C2H6"}}, 1);
        EXPECT_TRUE(kit::selectItem(dlg, Names, 3));
        EXPECT_TRUE(kit::click(dlg, Delete));
        check({{"salt", "NaCl"}, {"svovelsyre", "H2SO4"}, {"ammoniakk", "NH3"}}, 2);
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(kit::click(dlg, Delete));
        check({}, -1);
        EXPECT_EQ(FileLines(NoFile), (std::vector<std::string>{"\\"}));
        // Delete with an empty list changes nothing but still raises the flag.
        DataListChangedFlag = 0;
        EXPECT_TRUE(kit::click(dlg, Delete));
        EXPECT_EQ(DataListChangedFlag, 1);
        EXPECT_EQ(FileLines(NoFile), (std::vector<std::string>{"\\"}));
        // Into the empty file: one record between two backslash lines.
        EXPECT_TRUE(kit::click(dlg, After));
        check({{"etan", "C2H6"}}, 0);
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(MolcalcTest, EditorStartsAMissingListFile) {
    std::filesystem::create_directories("dats/datfiles/atomdata");
    RunEditor([](plat::Dialog& dlg) {
        EXPECT_TRUE(kit::listItems(dlg, Names).empty());
        EXPECT_TRUE(kit::setField(dlg, NameField, "vann"));
        EXPECT_TRUE(kit::setField(dlg, FormulaField, "H2O"));
        EXPECT_TRUE(kit::click(dlg, Before));
        EXPECT_EQ(kit::listItems(dlg, Names), (std::vector<std::string>{"vann"}));
        EXPECT_EQ(kit::listSelection(dlg, Names), 0);
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
    EXPECT_EQ(FileLines(NoFile), ListFile({{"vann", "H2O"}}));
}

// A list file whose lines hold no separator line is no record file: the editor says so by name
// and keeps the file as it is.
TEST_F(MolcalcTest, EditorTellsAListWithoutSeparatorLines) {
    const std::vector<std::string> lines = {"vann", "H2O", "salt", "NaCl"};
    WriteFile(NoFile, lines);
    RunEditor([](plat::Dialog& dlg) {
        EXPECT_TRUE(kit::listItems(dlg, Names).empty());
        EXPECT_TRUE(kit::setField(dlg, NameField, "etan"));
        EXPECT_TRUE(kit::setField(dlg, FormulaField, "C2H6"));
        EXPECT_TRUE(kit::click(dlg, After));
    });
    ASSERT_EQ(kit::messageBoxes().size(), 2u);
    const std::string told = "FILFEIL\n\nFilen dats\\datfiles\\atomdata\\nomolclc.dat mangler "
                             "skillelinjen (en linje \\) og kan ikke leses som poster.";
    EXPECT_EQ(kit::messageBoxes()[0].text, told);
    EXPECT_EQ(kit::messageBoxes()[1].text, told + " Ingenting er endret.");
    EXPECT_EQ(FileLines(NoFile), lines);
}

TEST_F(MolcalcTest, EditorChecksFormulaThenSelectionThenDuplicates) {
    WriteFile(NoFile, ListFile(ThreeEntries));
    const std::vector<std::string> before = FileLines(NoFile);
    RunEditor([](plat::Dialog& dlg) {
        // An invalid formula is refused first, even for a duplicate name.
        EXPECT_TRUE(kit::setField(dlg, NameField, "VANN"));
        EXPECT_TRUE(kit::setField(dlg, FormulaField, "H2SO4)"));
        EXPECT_TRUE(kit::click(dlg, After));
        // The name differs but for case: a duplicate, also for Replace of another entry.
        EXPECT_TRUE(kit::setField(dlg, FormulaField, "H2O"));
        EXPECT_TRUE(kit::click(dlg, Before));
        EXPECT_TRUE(kit::selectItem(dlg, Names, 2));
        EXPECT_TRUE(kit::click(dlg, Replace));
        // No selection in a list that has items.
        dynamic_cast<plat::ListBox&>(*dlg.item(Names)).setCurSel(-1);
        EXPECT_TRUE(kit::setField(dlg, NameField, "ny"));
        EXPECT_TRUE(kit::click(dlg, After));
        EXPECT_EQ(kit::listItems(dlg, Names), (std::vector<std::string>{"vann", "svovelsyre", "ammoniakk"}));
    });
    EXPECT_EQ(FileLines(NoFile), before);
    EXPECT_EQ(DataListChangedFlag, 0);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{
                              "FORMELFEIL\n\n",
                              kit::list_texts::NorwegianDuplication("en ligning"),
                              kit::list_texts::NorwegianDuplication("en ligning"),
                              kit::list_texts::NorwegianMissingHighlight,
                          }));
    for (const auto& b : kit::messageBoxes()) {
        EXPECT_EQ(b.caption, "VORNAT");
        EXPECT_EQ(b.style, unsigned(plat::MbOk));
        EXPECT_NE(b.owner, nullptr);
    }
}

TEST_F(MolcalcTest, EditorFormulaMessageIsNorwegianOnlyFor47) {
    WriteFile(EnFile, ListFile(ThreeEntries));
    for (int language : {LanguageEnglish, 45}) {
        LanguageCode = language;
        RunEditor([](plat::Dialog& dlg) {
            EXPECT_TRUE(kit::setField(dlg, NameField, "x"));
            EXPECT_TRUE(kit::setField(dlg, FormulaField, "Qq"));
            EXPECT_TRUE(kit::click(dlg, After));
        });
    }
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"FORMULA ERROR\n\n", "FORMULA ERROR\n\n"}));
}

TEST_F(MolcalcTest, EditorWritesALeadingBackslashAsABlank) {
    WriteFile(NoFile, ListFile({{"vann", "H2O"}}));
    const std::string longName = "\\" + std::string(199, 'x');
    RunEditor([&](plat::Dialog& dlg) {
        EXPECT_TRUE(kit::setField(dlg, NameField, "\\salt"));
        EXPECT_TRUE(kit::setField(dlg, FormulaField, "NaCl"));
        EXPECT_TRUE(kit::click(dlg, After));
        EXPECT_EQ(kit::field(dlg, NameField), " salt");
        EXPECT_TRUE(kit::setField(dlg, NameField, longName));
        EXPECT_TRUE(kit::setField(dlg, FormulaField, "CH4"));
        EXPECT_TRUE(kit::click(dlg, After));
        EXPECT_EQ(kit::field(dlg, NameField), " " + longName.substr(1));
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
    EXPECT_EQ(FileLines(NoFile), ListFile({{"vann", "H2O"}, {" salt", "NaCl"}, {" " + longName.substr(1), "CH4"}}));
}

TEST_F(MolcalcTest, EditorDoubleClickFillsBothFieldsAndEraseEmptiesThem) {
    WriteFile(NoFile, ListFile(ThreeEntries));
    RunEditor([](plat::Dialog& dlg) {
        EXPECT_TRUE(kit::doubleClickItem(dlg, Names, 1));
        EXPECT_EQ(kit::field(dlg, NameField), "svovelsyre");
        EXPECT_EQ(kit::field(dlg, FormulaField), "H2SO4");
        EXPECT_TRUE(kit::click(dlg, EraseText));
        EXPECT_EQ(kit::field(dlg, NameField), "");
        EXPECT_EQ(kit::field(dlg, FormulaField), "");
    });
    EXPECT_EQ(DataListChangedFlag, 0);
}

TEST_F(MolcalcTest, EditorRefusesAReadOnlyFileAndKeepsItsList) {
    WriteFile(NoFile, ListFile(ThreeEntries));
    const std::vector<std::string> before = FileLines(NoFile);
    std::filesystem::permissions(NoFile, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
    RunEditor([](plat::Dialog& dlg) {
        EXPECT_TRUE(kit::selectItem(dlg, Names, 1));
        EXPECT_TRUE(kit::setField(dlg, NameField, "salt"));
        EXPECT_TRUE(kit::setField(dlg, FormulaField, "NaCl"));
        EXPECT_TRUE(kit::click(dlg, Before));
        EXPECT_TRUE(kit::click(dlg, Delete));
        EXPECT_EQ(kit::listItems(dlg, Names), (std::vector<std::string>{"vann", "svovelsyre", "ammoniakk"}));
        EXPECT_EQ(kit::listSelection(dlg, Names), 1);
    });
    EXPECT_EQ(FileLines(NoFile), before);
    const std::string named = FileWriteErrorText(LanguageNorwegian, NamedFormulaFile(LanguageNorwegian));
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{named, named}));
}

TEST_F(MolcalcTest, EditorInEnglishWorksOnTheEnglishList) {
    WriteFile(NoFile, ListFile({{"vann", "H2O"}}));
    WriteFile(EnFile, ListFile({{"water", "H2O"}}));
    LanguageCode = LanguageEnglish;
    RunEditor([](plat::Dialog& dlg) {
        EXPECT_EQ(dlg.text(), "VORNAT - MOLECULAR CALCULATOR - NAME AND FORMULA");
        const std::pair<int, const char*> texts[] = {
            {NameLabel, "Name :"}, {Molclc2Id::FormulaLabel, "Formula :"}, {EraseText, "Erase text"}, {EditGroup, "Edit list box"},
            {AddGroup, "Add name"},
            {Before, "Before"}, {After, "After"}, {Replace, "Replace"}, {Delete, "Delete"}, {plat::IdCancel, "Close"}};
        for (const auto& t : texts) EXPECT_EQ(kit::field(dlg, t.first), t.second) << t.first;
        EXPECT_EQ(kit::listItems(dlg, Names), (std::vector<std::string>{"water"}));
        EXPECT_TRUE(kit::setField(dlg, NameField, "WATER"));
        EXPECT_TRUE(kit::setField(dlg, FormulaField, "H2O"));
        EXPECT_TRUE(kit::click(dlg, After));
        EXPECT_TRUE(kit::setField(dlg, NameField, "ammonia"));
        EXPECT_TRUE(kit::setField(dlg, FormulaField, "NH3"));
        EXPECT_TRUE(kit::click(dlg, After));
    });
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{kit::list_texts::Duplication("equation")}));
    EXPECT_EQ(FileLines(EnFile), ListFile({{"water", "H2O"}, {"ammonia", "NH3"}}));
    EXPECT_EQ(FileLines(NoFile), ListFile({{"vann", "H2O"}}));
    LanguageCode = LanguageNorwegian;
    RunEditor([](plat::Dialog& dlg) {
        EXPECT_EQ(dlg.text(), "MOLEKYLKALKULATOR - NAVN OG FORMLER");
        EXPECT_EQ(kit::field(dlg, Before), "Før");
        EXPECT_EQ(kit::field(dlg, EraseText), "Fjerne tekstfeltinnhold");
    });
}

TEST_F(MolcalcTest, ShippedListsOpenInBothLanguages) {
    copyFixture("dats/datfiles/atomdata", "dats/datfiles/atomdata");
    for (int language : {LanguageNorwegian, LanguageEnglish}) {
        LanguageCode = language;
        RunCalculator([](plat::Dialog& dlg) {
            std::vector<std::string> names = kit::listItems(dlg, Names);
            ASSERT_GE(names.size(), 60u);
            EXPECT_TRUE(kit::doubleClickItem(dlg, Names, static_cast<int>(names.size()) - 1));
            EXPECT_NE(kit::field(dlg, Formula), "");
            EXPECT_NE(kit::field(dlg, Table), "");
        });
    }
}

// The widest text of a list against how far the list shows: its width plus how far it scrolls
// sideways (pixels). The text starts 2 pixels in.
struct ListReach {
    int widestText = 0;
    int reach = 0;
    int sideways = 0;
};
ListReach ReachOf(plat::Dialog& dlg, int id) {
    ListReach r;
    auto* list = qobject_cast<QListWidget*>(dlg.item(id)->widget());
    if (!list) return r;
    list->doItemsLayout();
    kit::processEvents();
    for (int i = 0; i < list->count(); ++i)
        r.widestText = std::max(r.widestText, list->fontMetrics().horizontalAdvance(list->item(i)->text()) + 2);
    r.sideways = list->horizontalScrollBar()->maximum();
    r.reach = list->viewport()->width() + r.sideways;
    return r;
}

TEST_F(MolcalcTest, ShippedNamesAreNeverCutAtTheListsEdge) {
    copyFixture("dats/datfiles/atomdata", "dats/datfiles/atomdata");
    for (int language : {LanguageNorwegian, LanguageEnglish}) {
        SCOPED_TRACE(language);
        LanguageCode = language;
        // The calculator's list and the editor's: the long names scroll into view sideways.
        RunCalculator([](plat::Dialog& calc) {
            const ListReach r = ReachOf(calc, Names);
            EXPECT_GT(r.sideways, 0);
            EXPECT_GE(r.reach, r.widestText);
            kit::onNextModal([](plat::Dialog& editor) {
                const ListReach e = ReachOf(editor, Molclc2Id::List);
                EXPECT_GT(e.sideways, 0);
                EXPECT_GE(e.reach, e.widestText);
            });
            EXPECT_TRUE(kit::click(calc, NamesAndFormulas));
        });
    }
}

// Pictures of both dialogs for a look at their layout (VORNAT_CAPTURE_DIR names a folder).
TEST_F(MolcalcTest, Pictures) {
    copyFixture("dats/datfiles/atomdata", "dats/datfiles/atomdata");
    const char* dir = std::getenv("VORNAT_CAPTURE_DIR");
    for (int language : {LanguageNorwegian, LanguageEnglish}) {
        LanguageCode = language;
        const std::string suffix = language == LanguageEnglish ? "_en.png" : "_no.png";
        kit::onNextModal([&](plat::Dialog& calc) {
            EXPECT_TRUE(kit::setField(calc, Formula, "100gFe,Fe2(SO4)3*9H2O"));
            EXPECT_TRUE(kit::click(calc, Calculate));
            QImage img = kit::capture(calc);
            if (dir) img.save(QString::fromStdString(std::string(dir) + "/molekylk_long" + suffix));
            EXPECT_TRUE(kit::setField(calc, Formula, "Fe"));
            EXPECT_TRUE(kit::click(calc, Calculate));
            img = kit::capture(calc);
            if (dir) img.save(QString::fromStdString(std::string(dir) + "/molekylk_fe" + suffix));
            EXPECT_TRUE(kit::click(calc, FirstExample + 4));
            EXPECT_TRUE(kit::click(calc, Calculate));
            img = kit::capture(calc);
            EXPECT_FALSE(img.isNull());
            if (dir) img.save(QString::fromStdString(std::string(dir) + "/molekylk" + suffix));
            EXPECT_TRUE(kit::click(calc, NamesAndFormulas));
        });
        kit::onNextModal([&](plat::Dialog& editor) {
            EXPECT_TRUE(kit::doubleClickItem(editor, Names, 3));
            QImage img = kit::capture(editor);
            EXPECT_FALSE(img.isNull());
            if (dir) img.save(QString::fromStdString(std::string(dir) + "/molclc2" + suffix));
        });
        RunMolecularCalculatorDialog(nullptr);
    }
}

}  // namespace
