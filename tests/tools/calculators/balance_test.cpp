/*
 * Drives the equation-balancing dialog and the formula information window through the GUI kit,
 * scripting fields, buttons and list clicks as a user would. Each BalanceTool test writes or
 * copies the equation list file under dats/datfiles/atomdata, opens the dialog through Run, acts
 * inside it, and after it closes checks the fields, the list state, the file bytes and the message
 * boxes. SetUp and TearDown reset the globals LanguageCode and DataListChangedFlag, so one test's
 * language or change flag never reaches the next. FormulaInfo tests instead open a window that
 * stays open after ShowFormulaInfoDialog returns, track it through FormulaInfoWindow and
 * FormulaInfoActive, and destroy it in TearDown.
 */
#include "kit/kit.h"
#include "kit/list_files.h"

#include "tools/calculators/balance_calc.h"
#include "tools/calculators/balanser.h"
#include "tools/calculators/balanser_ids.h"
#include "tools/calculators/formelin.h"
#include "tools/calculators/formelin_ids.h"
#include "tools/calculators/shared.h"
#include "tools/database/shared.h"

#include "core/formula/formula.h"
#include "platform/windows/controls.h"
#include "settings/settings.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

namespace Id = BalansereId;
namespace InfoId = FormelinfoId;
// A relative path, so every test writes, copies and reads the list under the working directory;
// the dialog's file error names the same path with backslashes.
const char* const ListFile = "dats/datfiles/atomdata/balequ.dat";
// Bundles the list box id, the equation field id, the list file and the address of the change flag
// for the kit's shared list checks used further down.
const kit::LineList EquationList{Id::List, Id::Equation, ListFile, &DataListChangedFlag};

// Fixture for the balancing dialog: each test starts in Norwegian with the list change flag
// cleared.
class BalanceTool : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        // The expected texts below are Norwegian unless a test switches the language before Run.
        LanguageCode = LanguageNorwegian;
        DataListChangedFlag = 0;
    }
    void TearDown() override {
        // Restored as well as set, so the FormulaInfo tests that follow also start from Norwegian
        // and a cleared flag.
        LanguageCode = LanguageNorwegian;
        DataListChangedFlag = 0;
        kit::GuiTest::TearDown();
    }
    // Creates the list file from the given lines, each ending in CRLF; an empty vector gives an
    // empty but existing file.
    void WriteList(const std::vector<std::string>& lines) {
        // A fresh working directory may lack the folder, and create_directories does nothing when
        // it already exists.
        fs::create_directories("dats/datfiles/atomdata");
        // Binary mode writes exactly the bytes crlfLines returns, which the diskBytes comparisons
        // rely on.
        std::ofstream(ListFile, std::ios::binary) << kit::crlfLines(lines);
    }
    // Runs the dialog with the script and closes it afterwards.
    void Run(const std::function<void(plat::Dialog&)>& script) { kit::runAndClose(RunBalanceDialog, script); }
};

// Blanks around the signs are accepted; the equation field keeps the text as typed, while the
// balanced field and the table show the result.
TEST_F(BalanceTool, TypedEquationWithBlanksBalancesAndKeepsTheInput) {
    WriteList({});
    Run([](plat::Dialog& dlg) {
        EXPECT_EQ(kit::field(dlg, Id::Equation), "");
        ASSERT_TRUE(kit::setField(dlg, Id::Equation, "FeS2 + O2 > Fe3O4 + SO2"));
        ASSERT_TRUE(kit::click(dlg, Id::Calculate));
        EXPECT_EQ(kit::field(dlg, Id::Equation), "FeS2 + O2 > Fe3O4 + SO2");
        // Worked check: 3 FeS2 + 8 O2 gives Fe 3, S 6, O 16, and Fe3O4 + 6 SO2 gives Fe 3, S 6, O
        // 4 + 12 = 16.
        EXPECT_EQ(kit::field(dlg, Id::Balanced), "3FeS2 + 8O2 = Fe3O4 + 6SO2");
        const std::string table = kit::field(dlg, Id::Table);
        // rfind at position 0 tests for a prefix: the table opens with the first compound's row,
        // its name, five tabs, the coefficient and two tabs before the mass column.
        EXPECT_EQ(table.rfind("FeS2\t\t\t\t\t3\t\t", 0), 0u) << table;
        EXPECT_NE(table.find("\r\nO2\t\t\t\t\t8\t\t"), std::string::npos) << table;
        EXPECT_NE(table.find("\r\nSO2\t\t\t\t\t6\t\t"), std::string::npos) << table;
        EXPECT_EQ(table.find(" \r\n"), std::string::npos) << "the blank before each line end is gone";
        // The table ends with a single CRLF: the last one starts two bytes before the end.
        EXPECT_EQ(table.size() - table.rfind("\r\n"), 2u);
        // The engine's text is left as the unspecified error, not as the last message.
        EXPECT_EQ(FormulaMessageBuffer, "Feil 99 :USPESIFISERT FEIL !");
    });
    // A successful balance opens no message box; results go to the fields only.
    EXPECT_TRUE(kit::messageBoxes().empty());
}

// The equation field takes an arrow typed as a key as its own ">", and balances what it shows;
// a character it has no sign for is refused in the field's own words.
TEST_F(BalanceTool, AnArrowTypedIsTheEquationsGreaterThanSign) {
    WriteList({});
    LanguageCode = LanguageEnglish;
    Run([](plat::Dialog& dlg) {
        // typeKeys sends key presses rather than setting the text, so the field's own handling of
        // each character runs.
        ASSERT_TRUE(kit::typeKeys(dlg, Id::Equation, u"H2 + O2 \u2192 H2O"));
        EXPECT_EQ(kit::field(dlg, Id::Equation), "H2 + O2 > H2O");
        EXPECT_TRUE(kit::toldNotices().empty());
        ASSERT_TRUE(kit::click(dlg, Id::Calculate));
        EXPECT_EQ(kit::field(dlg, Id::Balanced), "2H2 + O2 = 2H2O");
        // Typed after the balanced equation; the field's text is left as it was.
        ASSERT_TRUE(kit::typeKeys(dlg, Id::Equation, u"\u21CC"));
        EXPECT_EQ(kit::field(dlg, Id::Equation), "H2 + O2 > H2O");
        // (The balanced result is told too, as it comes.)
        const std::vector<std::string> told = kit::toldNotices();
        // Counted rather than compared as a whole list, because other notices are told in the same
        // run; exactly one refusal must name the character.
        EXPECT_EQ(std::count(told.begin(), told.end(),
                             "The field cannot take the character \"?\" (U+21CC), so it was left out."),
                  1);
    });
}

// An equation list that is there but cannot be read is told by name, not shown as empty.
TEST_F(BalanceTool, UnreadableListIsTold) {
    // The path exists but cannot be opened as a file, which separates this case from the missing
    // file further down.
    fs::create_directories(ListFile);  // a folder where the file should be
    Run([](plat::Dialog& dlg) { EXPECT_EQ(kit::listItems(dlg, Id::List).size(), 0u); });
    // The error comes as a single box with the Norwegian heading, because SetUp left the language
    // Norwegian.
    ASSERT_EQ(kit::messageBoxes().size(), 1u);
    EXPECT_EQ(kit::messageBoxes()[0].text,
              "FILFEIL\n\nFilen dats\\datfiles\\atomdata\\balequ.dat kunne ikke leses.");
}

// The amount prefix on O2 fixes how much of it reacts; 5 O2 at 2 mol scales the reaction by 0.4,
// so C3H8 gets 0.4 and H2O 4 × 0.4 = 1.6.
TEST_F(BalanceTool, AmountPrefixesGiveTheReactingAmounts) {
    WriteList({});
    Run([](plat::Dialog& dlg) {
        kit::setField(dlg, Id::Equation, "C3H8+2mO2>CO2+H2O");
        kit::click(dlg, Id::Calculate);
        EXPECT_EQ(kit::field(dlg, Id::Balanced), "C3H8 + 5O2 = 3CO2 + 4H2O");
        const std::string table = kit::field(dlg, Id::Table);
        EXPECT_NE(table.find("C3H8\t\t\t\t\t0.4\t\t"), std::string::npos) << table;
        EXPECT_NE(table.find("O2\t\t\t\t\t2\t\t63.99"), std::string::npos) << table;
        EXPECT_NE(table.find("H2O\t\t\t\t\t1.6\t\t"), std::string::npos) << table;
    });
}

// Each case types a failing equation and expects the balanced field to start with the engine's
// error text in the case's language, with the table emptied.
TEST_F(BalanceTool, FailuresShowTheBalancerMessageAndNoTable) {
    WriteList({});
    struct Case {
        const char* typed;
        int language;
        const char* shown;
    } cases[] = {
        {"", LanguageNorwegian, "Feil 11 :"},
        {"   ", LanguageEnglish, "Error 11 :"},
        {"H2+O2", LanguageEnglish, "Error 14 :"},
        {"A>B>C", LanguageNorwegian, "Feil 1 :"},
        {"H2+O2>H2O2+Xe", LanguageEnglish, "Error 26 :Missing 'Xe' in one side of expr. !"},
        {"Ca(OH>CaO", LanguageEnglish, "Error 50 :"},
    };
    for (const Case& c : cases) {
        // Set before Run, so the dialog opens in the case's language.
        LanguageCode = c.language;
        Run([&](plat::Dialog& dlg) {
            kit::setField(dlg, Id::Equation, "FeS2+O2>Fe3O4+SO2");
            kit::click(dlg, Id::Calculate);  // a table first, so that emptying it shows
            kit::setField(dlg, Id::Equation, c.typed);
            kit::click(dlg, Id::Calculate);
            // Only the start is fixed for most cases, since the shown message may go on past the
            // number.
            EXPECT_EQ(kit::field(dlg, Id::Balanced).rfind(c.shown, 0), 0u)
                << c.typed << ": " << kit::field(dlg, Id::Balanced);
            EXPECT_EQ(kit::field(dlg, Id::Table), "") << c.typed;
            // Even after a failure, the global message buffer holds the unspecified error in the
            // current language, not the balancing error.
            EXPECT_EQ(FormulaMessageBuffer, c.language == LanguageEnglish ? "Error 99 :ERROR !"
                                                             : "Feil 99 :USPESIFISERT FEIL !");
        });
    }
    EXPECT_TRUE(kit::messageBoxes().empty());
}

// Each example button fills the equation field and clears both result fields without balancing.
TEST_F(BalanceTool, ExampleButtonsFillTheInputWithoutCalculating) {
    WriteList({});
    // Indexed in the same order as FirstExample + 0 to + 5.
    const char* expected[6] = {
        "FeS2+O2>Fe3O4+SO2",   "2gC3H8+O2>CO2+H2O",         "C3H8+2mO2>CO2+H2O",
        "5gC3H8+3gO2>CO2+H2O", "2gH,C3H8+0.5mO,O2>CO2+H2O",
        "As2S3+NaNO3+Na2CO3>Na3AsO4+Na2SO4+NaNO2+10gC,CO2"};
    Run([&](plat::Dialog& dlg) {
        for (int i = 0; i < 6; ++i) {
            ASSERT_TRUE(kit::click(dlg, Id::FirstExample + i));
            EXPECT_EQ(kit::field(dlg, Id::Equation), expected[i]);
            EXPECT_EQ(kit::field(dlg, Id::Balanced), "");
            EXPECT_EQ(kit::field(dlg, Id::Table), "");
        }
        // The first five balance with the default limits; the sixth needs a larger middle
        // limit, which the tool takes from the settings.
        for (int i = 0; i < 6; ++i) {
            kit::click(dlg, Id::FirstExample + i);
            kit::click(dlg, Id::Calculate);
            // A non-empty table marks a successful balance; it is expected for the first five
            // examples only.
            EXPECT_EQ(kit::field(dlg, Id::Table) != "", i < 5) << expected[i] << ": " << kit::field(dlg, Id::Balanced);
        }
        // The sixth example fails in Norwegian with error 27 while the middle limit is at its
        // default.
        EXPECT_EQ(kit::field(dlg, Id::Balanced).rfind("Feil 27 :", 0), 0u);
        // The limit is a global setting, so it is raised for this one Calculate only and put back
        // to 10 before anything else reads it.
        BalanceLimitMid = 20;
        kit::click(dlg, Id::Calculate);
        BalanceLimitMid = 10;
        // Worked check on sodium: 14 + 6 × 2 = 26 on the left, and 2 × 3 + 3 × 2 + 14 = 26 on the
        // right.
        EXPECT_EQ(kit::field(dlg, Id::Balanced),
                  "As2S3 + 14NaNO3 + 6Na2CO3 = 2Na3AsO4 + 3Na2SO4 + 14NaNO2 + 6CO2");
        EXPECT_NE(kit::field(dlg, Id::Table), "");
    });
}

TEST_F(BalanceTool, ShippedListLoadsWithTheFirstSelectedAndEveryEquationBalancesWithTheShippedLimits) {
    copyFixture("dats/datfiles/atomdata", "dats/datfiles/atomdata");
    // The limits come from the shipped settings file, read as the program reads it at start.
    copyFixture("dats/vornpar.dat", "dats");
    // ReadSettingsFile overwrites these globals; they are saved here and written back at the end
    // so that later tests see the old values.
    const int saved[] = {BalanceLimitMin, BalanceLimitMid, BalanceLimitMax, CalculatorPointCount};
    ReadSettingsFile();
    // The shipped settings give the middle limit 25, above the 10 that the examples test restores.
    EXPECT_EQ(BalanceLimitMid, 25);
    std::vector<std::string> lines;
    {
        std::ifstream in(ListFile);
        for (std::string l; std::getline(in, l);) {
            // A stream that does not translate line ends leaves '\r' on each CRLF line; it is
            // removed so the lines match the list items.
            if (!l.empty() && l.back() == '\r') l.pop_back();
            lines.push_back(l);
        }
    }
    // Guards against reading a missing or truncated copy of the shipped list.
    ASSERT_GE(lines.size(), 25u);
    Run([&](plat::Dialog& dlg) {
        EXPECT_EQ(kit::listItems(dlg, Id::List), lines);
        // The first row is selected on opening, yet its text reaches the equation field only when
        // picked.
        EXPECT_EQ(kit::listSelection(dlg, Id::List), 0);
        EXPECT_EQ(kit::field(dlg, Id::Equation), "");  // not copied until picked
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            // A double click copies the row and balances it; each shipped equation must yield a
            // table with the shipped limits.
            ASSERT_TRUE(kit::doubleClickItem(dlg, Id::List, i));
            EXPECT_EQ(kit::field(dlg, Id::Equation), lines[i]);
            EXPECT_NE(kit::field(dlg, Id::Table), "") << lines[i] << ": " << kit::field(dlg, Id::Balanced);
        }
    });
    BalanceLimitMin = saved[0];
    BalanceLimitMid = saved[1];
    BalanceLimitMax = saved[2];
    CalculatorPointCount = saved[3];
}

TEST_F(BalanceTool, PickingCopiesAndDoubleClickingAlsoBalances) {
    const std::vector<std::string> lines = {"H2 + O2 > H2O", "FeS2+O2>Fe3O4+SO2"};
    WriteList(lines);
    Run([&](plat::Dialog& dlg) {
        // Checks that picking a row only copies it and that double-clicking also balances, giving
        // the first line's balanced form.
        kit::expectPickCopiesAndDoubleClickActs(dlg, EquationList, lines, Id::Balanced, "2H2 + O2 = 2H2O");
    });
}

// No file is written here, so the list is empty with no selection and, unlike the unreadable case,
// no box is shown.
TEST_F(BalanceTool, MissingListFileGivesAnEmptyListWithoutMessage) {
    Run([](plat::Dialog& dlg) {
        EXPECT_TRUE(kit::listItems(dlg, Id::List).empty());
        EXPECT_EQ(kit::listSelection(dlg, Id::List), -1);
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

// Each list operation: the list, its selection and the file after it.
TEST_F(BalanceTool, ListOperationsRewriteTheFileInStep) {
    // Read from the rows: the row selected, the text typed, the button, the list after and the row
    // selected after; for example the second step selects row 3 and After puts the text at row 4.
    // An empty text is listed like any other, and deleting the last row selects the new last row.
    const std::vector<kit::LineListStep> steps = {
        {0, "N2+H2>NH3", Id::Before, {"N2+H2>NH3", "A>B", "C>D", "E>F"}, 0},
        {3, "Na + Cl2 > NaCl", Id::After, {"N2+H2>NH3", "A>B", "C>D", "E>F", "Na + Cl2 > NaCl"}, 4},
        {4, "Mg+O2>MgO", Id::Replace, {"N2+H2>NH3", "A>B", "C>D", "E>F", "Mg+O2>MgO"}, 4},
        {2, "", Id::After, {"N2+H2>NH3", "A>B", "C>D", "", "E>F", "Mg+O2>MgO"}, 3},
        {1, nullptr, Id::Delete, {"N2+H2>NH3", "C>D", "", "E>F", "Mg+O2>MgO"}, 1},
        {4, nullptr, Id::Delete, {"N2+H2>NH3", "C>D", "", "E>F"}, 3},
        {1, "c>d", Id::Replace, {"N2+H2>NH3", "c>d", "", "E>F"}, 1},  // itself, in other case
    };
    // The steps start from this three-line file.
    WriteList({"A>B", "C>D", "E>F"});
    Run([&](plat::Dialog& dlg) { kit::expectLineListSteps(dlg, EquationList, steps); });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(BalanceTool, EmptyListTakesTheFirstEquationAndDeletingTheOnlyOneEmptiesTheFile) {
    WriteList({});
    Run([](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::click(dlg, Id::Delete));  // nothing to delete, but the flag is set
        EXPECT_EQ(DataListChangedFlag, 1);
        // The file is written back even though there was nothing to delete: an empty list gives
        // zero bytes.
        EXPECT_EQ(kit::diskBytes(ListFile), "");
        kit::setField(dlg, Id::Equation, "CO2+H2O>H2CO3");
        ASSERT_TRUE(kit::click(dlg, Id::Before));
        EXPECT_EQ(kit::listItems(dlg, Id::List), std::vector<std::string>{"CO2+H2O>H2CO3"});
        EXPECT_EQ(kit::listSelection(dlg, Id::List), 0);
        // One equation gives one CRLF-terminated line.
        EXPECT_EQ(kit::diskBytes(ListFile), "CO2+H2O>H2CO3\r\n");
        ASSERT_TRUE(kit::click(dlg, Id::Delete));
        EXPECT_TRUE(kit::listItems(dlg, Id::List).empty());
        EXPECT_EQ(kit::listSelection(dlg, Id::List), -1);
        // Deleting the only line leaves zero bytes, not a bare CRLF.
        EXPECT_EQ(kit::diskBytes(ListFile), "");
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(BalanceTool, DuplicatesAndMissingSelectionAreRefusedWithTheirMessage) {
    // Duplicates are compared without regard to case, as the first lowercase edit shows; the
    // entries flagged true are the ones refused for a missing highlighted row, going by their
    // messages.
    const std::vector<kit::RefusedLineListEdit> edits = {
        {LanguageEnglish, Id::After, false, "co2+h2o>h2co3", kit::list_texts::Duplication("equation")},
        {LanguageNorwegian, Id::Before, false, "CO2+H2O>H2CO3", kit::list_texts::NorwegianDuplication("en ligning")},
        // Replace of another item by a text already listed.
        {LanguageEnglish, Id::Replace, false, "CO2+H2O>H2CO3", kit::list_texts::Duplication("equation")},
        {LanguageEnglish, Id::After, true, "N2+H2>NH3", kit::list_texts::MissingHighlightDuring},
        {LanguageNorwegian, Id::Replace, true, "N2+H2>NH3", kit::list_texts::NorwegianMissingHighlight},
    };
    const std::vector<std::string> list = {"CO2+H2O>H2CO3", "H2+O2>H2O"};
    WriteList(list);
    kit::expectRefusedLineListEdits(RunBalanceDialog, EquationList, list, 1, edits);
}

TEST_F(BalanceTool, ReadOnlyListFileIsRefusedAndNothingChanges) {
    const std::vector<std::string> list = {"A>B", "C>D"};
    WriteList(list);
    // Removes every write bit, so that the dialog can still read the file but cannot rewrite it.
    fs::permissions(ListFile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    for (int language : {LanguageEnglish, LanguageNorwegian}) {
        LanguageCode = language;
        Run([&](plat::Dialog& dlg) {
            EXPECT_EQ(kit::listItems(dlg, Id::List), list);  // still read
            kit::selectItem(dlg, Id::List, 1);
            kit::setField(dlg, Id::Equation, "E>F");
            // Both edits fail to save and leave the list and its selection as they were, each with
            // its own file error box.
            ASSERT_TRUE(kit::click(dlg, Id::Before));
            ASSERT_TRUE(kit::click(dlg, Id::Delete));
            EXPECT_EQ(kit::listItems(dlg, Id::List), list);
            EXPECT_EQ(kit::listSelection(dlg, Id::List), 1);
        });
        // Boxes pile up across both passes: 2 after the English run, then 2 more, making 4, after
        // the Norwegian one.
        ASSERT_EQ(kit::messageBoxes().size(), language == LanguageEnglish ? 2u : 4u);
        const std::string heading = language == LanguageEnglish ? "FILE ERROR\n\n" : "FILFEIL\n\n";
        // Only the last two boxes, those from this pass, are checked against this pass's heading.
        for (size_t i = kit::messageBoxes().size() - 2; i < kit::messageBoxes().size(); ++i) {
            EXPECT_EQ(kit::messageBoxes()[i].text.rfind(heading, 0), 0u) << kit::messageBoxes()[i].text;
            EXPECT_EQ(kit::messageBoxes()[i].caption, "VORNAT");
        }
    }
    // Neither language's edits reached the disk.
    EXPECT_EQ(kit::diskBytes(ListFile), kit::crlfLines(list));
    // Gives the owner write access back so that later tests can rewrite the file.
    fs::permissions(ListFile, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(BalanceTool, EnglishTexts) {
    WriteList({});
    struct Text {
        int id;
        const char* norwegian;
        const char* english;
    } texts[] = {
        {Id::Calculate, "Beregn", "Calculate"},
        {plat::IdCancel, "Lukk", "Close"},
        {Id::UnbalancedLabel, "Ubalansert ligning", "Unbalanced equation"},
        {Id::BalancedLabel, "Balansert ligning", "Balanced equation"},
        {Id::ExamplesLabel, "Eksempler:", "Examples:"},
        {Id::ListLabel, "Ubalanserte kjemiske ligninger", "Unbalanced chemical equations"},
        {Id::EditGroup, "Editere listeboks (ny ligning)", "Edit list box (add/delete equation)"},
        {Id::AddGroup, "Legge til ny ligning", "Add equation"},
        {Id::Before, "Før", "Before"},
        {Id::After, "Etter", "After"},
        {Id::Replace, "Erstatte", "Replace"},
        {Id::Delete, "Fjerne", "Delete"},
        {Id::FirstExample, "1", "1"},
    };
    // Any code other than LanguageEnglish expects the Norwegian texts, including the plain 1 in
    // the third pass.
    for (int language : {LanguageEnglish, LanguageNorwegian, 1}) {
        LanguageCode = language;
        const bool english = language == LanguageEnglish;
        Run([&](plat::Dialog& dlg) {
            EXPECT_EQ(dlg.text(), english ? "VORNAT - BALANCE" : "BALANSERE");
            for (const Text& t : texts)
                EXPECT_EQ(dlg.item(t.id)->text(), english ? t.english : t.norwegian) << t.id;
            const std::string header = dlg.item(Id::TableHeader)->text();
            // The Mol column starts at the same offset in both languages: 8 + 65 = 73 for
            // "Compound", and 11 + 62 = 73 for "Forbindelse".
            EXPECT_EQ(header.find("Mol"), 73u);
            EXPECT_EQ(header, english ? "Compound" + std::string(65, ' ') + "Mol" + std::string(30, ' ') + "Mass (g)"
                                      : "Forbindelse" + std::string(62, ' ') + "Mol" + std::string(30, ' ') + "Masse (g)");
        });
    }
}

TEST_F(BalanceTool, Picture) {
    copyFixture("dats/datfiles/atomdata", "dats/datfiles/atomdata");
    for (int language : {LanguageNorwegian, LanguageEnglish}) {
        LanguageCode = language;
        Run([&](plat::Dialog& dlg) {
            // Example five is balanced before the capture, so the picture shows a filled table.
            kit::click(dlg, Id::FirstExample + 4);
            kit::click(dlg, Id::Calculate);
            QImage img = kit::capture(dlg);
            EXPECT_FALSE(img.isNull());
            // The image is written only when the environment variable names a folder; otherwise
            // the test only checks that a capture was taken.
            if (const char* dir = std::getenv("VORNAT_CAPTURE_DIR"))
                img.save(QString::fromStdString(std::string(dir) + "/balansere-" + std::to_string(language) + ".png"));
        });
    }
}

// ---- The formula information window ----

class FormulaInfo : public kit::GuiTest {
protected:
    // Each test starts with no active window flag and no current formula, before it sets the
    // formula it needs.
    void SetUp() override {
        kit::GuiTest::SetUp();
        LanguageCode = LanguageNorwegian;
        FormulaInfoActive = 0;
        CurrentChemicalFormula.clear();
    }
    void TearDown() override {
        // A window left open by a test is destroyed, and the events are processed so that its
        // teardown completes before the next test.
        if (FormulaInfoWindow) FormulaInfoWindow->destroy();
        kit::processEvents();
        LanguageCode = LanguageNorwegian;
        kit::GuiTest::TearDown();
    }
};

TEST_F(FormulaInfo, ShowsMassAndCompositionOfTheCurrentFormula) {
    CurrentChemicalFormula = "H2O";
    Cwm_FORMELINFODlg* w = ShowFormulaInfoDialog(nullptr);
    ASSERT_NE(w, nullptr);
    // It computes once active (on a desktop a while after the show).
    EXPECT_TRUE(kit::waitUntilActive(*w));
    EXPECT_EQ(FormulaInfoWindow, w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(FormulaInfoActive, 1);
    EXPECT_EQ(w->text(), "FORMELINFORMASJON");
    EXPECT_EQ(kit::field(*w, InfoId::Result), "Formelmasse = 18.0153g/mol");
    const std::string table = kit::field(*w, InfoId::Table);
    // Rows follow the formula's atoms, here H first and then O on a later line.
    EXPECT_EQ(table.rfind('H', 0), 0u) << table;
    EXPECT_NE(table.find("\r\nO"), std::string::npos) << table;
    EXPECT_EQ(table.find(" \r\n"), std::string::npos) << table;
    EXPECT_EQ(table.size() - table.rfind("\r\n"), 2u) << table;
    // The computation leaves the message buffer at the unspecified error, as the balancer does.
    EXPECT_EQ(FormulaMessageBuffer, "Feil 99 :USPESIFISERT FEIL !");
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(FormulaInfo, OpenedTwiceExistsOnceAndRecomputesOnActivation) {
    // A stand-in for the chemical database's dialog, the window's owner.
    plat::Dialog database;
    ASSERT_TRUE(database.create("BALANSERE", nullptr));
    database.show(true);
    CurrentChemicalFormula = "NaCl";
    Cwm_FORMELINFODlg* first = ShowFormulaInfoDialog(&database);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(kit::waitUntilActive(*first));
    EXPECT_EQ(kit::field(*first, InfoId::Result), "Formelmasse = 58.4425g/mol");
    // The user goes back to the database, which shows another record and opens the window
    // again: the same window comes to the front and recomputes.
    ASSERT_TRUE(kit::activateByInput(database));
    CurrentChemicalFormula = "2gH2SO4";
    // A second show returns the same window rather than creating another.
    EXPECT_EQ(ShowFormulaInfoDialog(&database), first);
    EXPECT_TRUE(kit::waitUntilActive(*first));
    // An amount prefix makes the result report the amount instead of the formula mass.
    EXPECT_EQ(kit::field(*first, InfoId::Result).rfind("Mengde(n) = ", 0), 0u) << kit::field(*first, InfoId::Result);
    EXPECT_NE(kit::field(*first, InfoId::Table), "");
    // Going back to the database (deactivation) recomputes too.
    CurrentChemicalFormula = "Xq2";
    ASSERT_TRUE(kit::activateByInput(database));
    // An unknown formula shows an error and empties the table when the window loses activation.
    EXPECT_EQ(kit::field(*first, InfoId::Result).rfind("Feil ", 0), 0u) << kit::field(*first, InfoId::Result);
    EXPECT_EQ(kit::field(*first, InfoId::Table), "");
    EXPECT_EQ(FormulaInfoWindow, first);
    // Closing the database takes the window with it.
    database.destroy();
    kit::processEvents();
    // Destroying the owner clears the global pointer and the active flag along with the window.
    EXPECT_EQ(FormulaInfoWindow, nullptr);
    EXPECT_EQ(FormulaInfoActive, 0);
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(FormulaInfo, CloseClearsTheFlagAndTheNextShowCreatesANewWindow) {
    CurrentChemicalFormula = "CO2";
    Cwm_FORMELINFODlg* first = ShowFormulaInfoDialog(nullptr);
    ASSERT_NE(first, nullptr);
    kit::activate(*first);
    EXPECT_EQ(FormulaInfoActive, 1);
    ASSERT_TRUE(kit::click(*first, plat::IdCancel));
    kit::processEvents();
    // Closing with Cancel clears the flag and the pointer, so the next show must build a fresh
    // window.
    EXPECT_EQ(FormulaInfoActive, 0);
    EXPECT_EQ(FormulaInfoWindow, nullptr);
    Cwm_FORMELINFODlg* second = ShowFormulaInfoDialog(nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(FormulaInfoWindow, second);
    kit::activate(*second);
    EXPECT_EQ(kit::field(*second, InfoId::Result).rfind("Formelmasse = 44.0", 0), 0u) << kit::field(*second, InfoId::Result);
}

TEST_F(FormulaInfo, EnglishKeepsTheNorwegianLabelsButNotTheResults) {
    LanguageCode = LanguageEnglish;
    CurrentChemicalFormula = "H2O";
    Cwm_FORMELINFODlg* w = ShowFormulaInfoDialog(nullptr);
    ASSERT_NE(w, nullptr);
    kit::activate(*w);
    EXPECT_EQ(w->text(), "FORMELINFORMASJON");
    EXPECT_EQ(w->item(InfoId::ResultLabel)->text(), "Beregnede verdier/feilmeldinger");
    EXPECT_EQ(w->item(InfoId::Header)->text(), "Atom" + std::string(8, ' ') + "Mol" + std::string(30, ' ') + "Masse(g)" +
                                        std::string(19, ' ') + "Masseprosent");
    EXPECT_EQ(w->item(plat::IdCancel)->text(), "Lukk");
    // Only the computed result follows the language; the labels, title and button stay Norwegian.
    EXPECT_EQ(kit::field(*w, InfoId::Result), "Formula mass = 18.0153g/mol");
    if (const char* dir = std::getenv("VORNAT_CAPTURE_DIR"))
        kit::capture(*w).save(QString::fromStdString(std::string(dir) + "/formelinfo.png"));
}

}  // namespace
