// The Thermochemistry tool "TERMODYNAMIKK" through its run function, on a small data file: the
// balanced equation with its heat term, the reaction enthalpy and entropy, the table with the
// chosen quantity, missing data and the balancer's own messages, the deferred recalculation,
// the saved equation list, the data editor's button, and every shipped equation.
#include "equilibrium_tool_test.h"
#include "kit/kit.h"
#include "kit/list_files.h"

#include "tools/calculators/shared.h"
#include "tools/equilibria/termodat_ids.h"
#include "tools/equilibria/termodyn.h"
#include "tools/equilibria/termodyn_ids.h"

#include "core/files/files.h"
#include "core/formula/formula.h"
#include "platform/qtext.h"
#include "platform/resources/resources.h"
#include "platform/windows/controls.h"
#include "settings/settings.h"

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace Id = TermodynamikkId;
using Lines = std::vector<std::string>;

const char* const DataFile = "dats/datfiles/atomdata/thermody.dat";
const char* const ListFile = "dats/datfiles/atomdata/thermequ.dat";
const kit::LineList EquationList{Id::List, Id::Equation, ListFile, &DataListChangedFlag};

// Name, enthalpy and Gibbs energy of formation, entropy, heat capacity; NO2(g) without the
// last two.
struct Species {
    const char* key;
    const char* h;
    const char* g;
    const char* s;
    const char* cp;
};
const Species FixtureData[] = {
    {"H2(g)", "0", "0", "130.684", "28.824"},        {"O2(g)", "0", "0", "205.138", "29.355"},
    {"N2(g)", "0", "0", "191.61", "29.125"},         {"H2O(l)", "-285.83", "-237.13", "69.91", "75.291"},
    {"CaCO3(s)", "-1206.9", "-1128.8", "92.9", "81.88"}, {"CaO(s)", "-635.09", "-604.03", "39.75", "42.8"},
    {"CO2(g)", "-393.51", "-394.36", "213.74", "37.11"}, {"NO2(g)", "33.18", "51.31", "", ""},
};

Lines FixtureLines() {
    Lines lines = {"\\"};
    for (const Species& s : FixtureData) {
        lines.insert(lines.end(), {"", s.key, "name", "navn", "1", s.h, s.g, s.s, s.cp, "\\"});
    }
    return lines;
}

class ThermochemistryTool : public equilibrium_test::EquilibriumToolTest {
protected:
    void SetUp() override {
        EquilibriumToolTest::SetUp();
        LanguageCode = LanguageEnglish;
        ThermoQuantityIndex = 0;
        DataListChangedFlag = 0;
        ASSERT_EQ(WriteTextLines(DataFile, FixtureLines()), FileOk);
    }
    void TearDown() override {
        ThermoQuantityIndex = 0;
        DataListChangedFlag = 0;
        EquilibriumToolTest::TearDown();
    }
    static void WriteList(const Lines& lines) { ASSERT_EQ(WriteTextLines(ListFile, lines), FileOk); }
    // Runs the dialog with the script and closes it afterwards.
    static void Run(const std::function<void(plat::Dialog&)>& script) { RunDialog(RunThermochemistryDialog, script); }
    static void Calculate(plat::Dialog& dlg, const std::string& equation) {
        kit::setField(dlg, Id::Equation, equation);
        kit::click(dlg, Id::Calculate);
    }
};

// The shown texts of each equation: its heat term's sign, the values, the rows of the table.
TEST_F(ThermochemistryTool, ShowsTheBalancedEquationTheValuesAndTheTable) {
    struct Case {
        const char* typed;
        const char* balanced;
        const char* enthalpy;
        const char* entropy;
        Lines rows;
    } cases[] = {
        {"H2(g) + O2(g) > H2O(l)",
         "2H2(g) + O2(g) = 2H2O(l) + 571.66kJ",
         "-571.66 kJ",
         "-326.686 J/K",
         {"H2(g)\t\t\t\t\t0\t\t2", "O2(g)\t\t\t\t\t0\t\t1", "H2O(l)\t\t\t\t\t-571.66\t\t2"}},
        {"CaCO3(s)>CaO(s)+CO2(g)",
         "CaCO3(s) = CaO(s) + CO2(g) - 178.3kJ",
         "178.3 kJ",
         "160.59 J/K",
         {"CaCO3(s)\t\t\t\t-1206.9\t\t1", "CaO(s)\t\t\t\t\t-635.09\t\t1", "CO2(g)\t\t\t\t\t-393.51\t\t1"}},
        // Blanks, tabs and line breaks typed inside do not count.
        {" N2(g)\t+ O2(g)\r\n> NO2(g) ",
         "N2(g) + 2O2(g) = 2NO2(g) - 66.36kJ",
         "66.36 kJ",
         "? J/K",
         {"N2(g)\t\t\t\t\t0\t\t1", "O2(g)\t\t\t\t\t0\t\t2", "NO2(g)\t\t\t\t\t66.36\t\t2"}},
    };
    Run([&](plat::Dialog& dlg) {
        for (const Case& c : cases) {
            Calculate(dlg, c.typed);
            EXPECT_EQ(kit::field(dlg, Id::Balanced), c.balanced) << c.typed;
            EXPECT_EQ(kit::field(dlg, Id::Enthalpy), c.enthalpy) << c.typed;
            EXPECT_EQ(kit::field(dlg, Id::Entropy), c.entropy) << c.typed;
            std::string table;
            for (const std::string& row : c.rows) table += row + "\r\n";
            EXPECT_EQ(kit::field(dlg, Id::Table), table) << c.typed;
        }
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

// A species without a record counts as missing: "?" in its cells and the values, and the
// missing-data message behind the first 49 characters of the balanced text.
TEST_F(ThermochemistryTool, MissingDataShowsQuestionMarksAndTheMessage) {
    struct Case {
        int language;
        const char* typed;
        const char* balanced;
        const char* missingRow;
    } cases[] = {
        {LanguageEnglish, "H2(g) + Cl2(g) > HCl(g)",
         "H2(g) + Cl2(g) = 2HCl(g) + ?kJ......Error 51 :Missing compound data or phase description (g),(l).. !",
         "HCl(g)\t\t\t\t\t?\t\t?"},
        {LanguageNorwegian, "CaCO3(s) + HCl(g) > CaCl2(s) + H2O(l) + CO2(g)",
         "CaCO3(s) + 2HCl(g) = CaCl2(s) + H2O(l) + CO2(g) -......"
         "Feil 51 :Stoffdatamangel eller fasespesifikasjonsmangel (g),(l)..  !",
         "CaCl2(s)\t\t\t\t?\t\t?"},
        // Without phase marks no species has a record.
        {LanguageEnglish, "H2 + O2 > H2O",
         "2H2 + O2 = 2H2O + ?kJ......Error 51 :Missing compound data or phase description (g),(l).. !",
         "H2O\t\t\t\t\t?\t\t?"},
    };
    for (const Case& c : cases) {
        LanguageCode = c.language;
        ThermoQuantityIndex = 2;  // the Gibbs energy column is "?" too
        Run([&](plat::Dialog& dlg) {
            Calculate(dlg, c.typed);
            EXPECT_EQ(kit::field(dlg, Id::Balanced), c.balanced);
            EXPECT_EQ(kit::field(dlg, Id::Enthalpy), "? kJ");
            EXPECT_EQ(kit::field(dlg, Id::Entropy), "? J/K");
            const std::string table = kit::field(dlg, Id::Table);
            EXPECT_NE(table.find(std::string(c.missingRow) + "\r\n"), std::string::npos) << table;
        });
    }
    EXPECT_TRUE(kit::messageBoxes().empty());
}

// The balancer's messages replace the balanced equation; the table and the values stay empty.
TEST_F(ThermochemistryTool, BalancerMessagesPassThrough) {
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"", "Error 11 :"},
        {"H2(g) + O2(g)", "Error 14 :"},
        {"H2(g)>H2O(l)>O2(g)", "Error 1 :"},
        {"H2(g) + O2(g) > H2O2(l) + Xe(g)", "Error 26 :Missing 'Xe' in one side of expr. !"},
        {"H2(g)x + O2(g) > H2O(l)", "Error 52 :"},
    };
    Run([&](plat::Dialog& dlg) {
        for (const Case& c : cases) {
            Calculate(dlg, "H2(g) + O2(g) > H2O(l)");  // values first, so that emptying them shows
            Calculate(dlg, c.typed);
            EXPECT_EQ(kit::field(dlg, Id::Balanced).rfind(c.shown, 0), 0u) << c.typed << ": "
                                                                           << kit::field(dlg, Id::Balanced);
            EXPECT_EQ(kit::field(dlg, Id::Table), "") << c.typed;
            EXPECT_EQ(kit::field(dlg, Id::Enthalpy), "") << c.typed;
            EXPECT_EQ(kit::field(dlg, Id::Entropy), "") << c.typed;
        }
    });
}

// A quantity chosen with an equation typed is calculated when the cursor next comes over the
// dialog, and only then; with the field empty nothing is calculated.
TEST_F(ThermochemistryTool, ChosenQuantityRecalculatesOnceAtTheNextCursor) {
    struct Column {
        int index;
        const char* water;  // the last column of 2H2O(l)
    } columns[] = {{1, "36.0306"}, {2, "-474.26"}, {3, "139.82"}, {4, "150.582"}, {0, "2"}};
    Run([&](plat::Dialog& dlg) {
        auto& quantity = dynamic_cast<plat::ComboBox&>(*dlg.item(Id::Quantity));
        EXPECT_EQ(quantity.count(), 5);
        EXPECT_EQ(quantity.curSel(), 0);
        Calculate(dlg, "H2(g)+O2(g)>H2O(l)");
        for (const Column& c : columns) {
            const std::string before = kit::field(dlg, Id::Table);
            ASSERT_TRUE(kit::chooseComboItem(dlg, Id::Quantity, c.index));
            EXPECT_EQ(ThermoQuantityIndex, c.index);
            EXPECT_EQ(kit::field(dlg, Id::Table), before) << "not before the cursor moves";
            kit::hover(dlg);
            const std::string table = kit::field(dlg, Id::Table);
            EXPECT_NE(table.find("H2O(l)\t\t\t\t\t-571.66\t\t" + std::string(c.water) + "\r\n"), std::string::npos)
                << c.index << ": " << table;
            // Once: another equation typed is not calculated at the next cursor.
            kit::setField(dlg, Id::Equation, "CaCO3(s)>CaO(s)+CO2(g)");
            kit::hover(dlg);
            EXPECT_EQ(kit::field(dlg, Id::Table), table);
            kit::setField(dlg, Id::Equation, "H2(g)+O2(g)>H2O(l)");
        }
        // The missing values of NO2(g) in the entropy and heat capacity columns.
        Calculate(dlg, "N2(g)+O2(g)>NO2(g)");
        kit::chooseComboItem(dlg, Id::Quantity, 4);
        kit::hover(dlg);
        EXPECT_NE(kit::field(dlg, Id::Table).find("NO2(g)\t\t\t\t\t66.36\t\t?\r\n"), std::string::npos);
        // An empty equation field: nothing to calculate.
        kit::setField(dlg, Id::Equation, " ");
        kit::chooseComboItem(dlg, Id::Quantity, 3);
        kit::hover(dlg);
        EXPECT_NE(kit::field(dlg, Id::Table).find("NO2(g)\t\t\t\t\t66.36\t\t?\r\n"), std::string::npos);
        EXPECT_EQ(kit::field(dlg, Id::Balanced), "N2(g) + 2O2(g) = 2NO2(g) - 66.36kJ");
    });
    EXPECT_EQ(ThermoQuantityIndex, 3);  // kept after the dialog, until the program ends
}

TEST_F(ThermochemistryTool, QuantityOutsideTheListLeavesNoChoiceAndQuestionMarks) {
    ThermoQuantityIndex = 7;
    Run([](plat::Dialog& dlg) {
        EXPECT_EQ(dynamic_cast<plat::ComboBox&>(*dlg.item(Id::Quantity)).curSel(), -1);
        Calculate(dlg, "H2(g)+O2(g)>H2O(l)");
        EXPECT_EQ(kit::field(dlg, Id::Table),
                  "H2(g)\t\t\t\t\t0\t\t?\r\nO2(g)\t\t\t\t\t0\t\t?\r\nH2O(l)\t\t\t\t\t-571.66\t\t?\r\n");
        EXPECT_EQ(kit::field(dlg, Id::Enthalpy), "-571.66 kJ");
    });
}

TEST_F(ThermochemistryTool, PickingCopiesAndDoubleClickingCalculates) {
    const Lines lines = {"H2(g) + O2(g) > H2O(l)", "CaCO3(s) > CaO(s) + CO2(g)"};
    WriteList(lines);
    Run([&](plat::Dialog& dlg) {
        kit::expectPickCopiesAndDoubleClickActs(dlg, EquationList, lines, Id::Balanced,
                                                "2H2(g) + O2(g) = 2H2O(l) + 571.66kJ");
    });
}

// Each list operation: the list, its selection and the file after it; every rewrite announces
// itself to the other tools.
TEST_F(ThermochemistryTool, ListOperationsRewriteTheFileInStep) {
    const std::vector<kit::LineListStep> steps = {
        {0, "N2(g)+H2(g)>NH3(g)", Id::Before, {"N2(g)+H2(g)>NH3(g)", "A(s)>B(s)", "C(s)>D(s)"}, 0},
        {2, "\\E(s)>F(s)", Id::After, {"N2(g)+H2(g)>NH3(g)", "A(s)>B(s)", "C(s)>D(s)", "\\E(s)>F(s)"}, 3},
        {3, "G(s)>H(s)", Id::Replace, {"N2(g)+H2(g)>NH3(g)", "A(s)>B(s)", "C(s)>D(s)", "G(s)>H(s)"}, 3},
        {1, "a(s)>b(s)", Id::Replace, {"N2(g)+H2(g)>NH3(g)", "a(s)>b(s)", "C(s)>D(s)", "G(s)>H(s)"}, 1},
        {3, nullptr, Id::Delete, {"N2(g)+H2(g)>NH3(g)", "a(s)>b(s)", "C(s)>D(s)"}, 2},
        {0, nullptr, Id::Delete, {"a(s)>b(s)", "C(s)>D(s)"}, 0},
    };
    WriteList({"A(s)>B(s)", "C(s)>D(s)"});
    Run([&](plat::Dialog& dlg) { kit::expectLineListSteps(dlg, EquationList, steps); });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(ThermochemistryTool, ListRefusesDuplicatesAndAddsWithoutSelection) {
    const std::vector<kit::RefusedLineListEdit> edits = {
        {LanguageEnglish, Id::Before, false, "h2(G)+o2(G)>h2o(L)", kit::list_texts::Duplication("equation")},
        {LanguageNorwegian, Id::After, false, "H2(g)+O2(g)>H2O(l)",
         kit::list_texts::NorwegianDuplication("en ligning")},
        {LanguageEnglish, Id::Replace, true, "N2(g)+H2(g)>NH3(g)", kit::list_texts::MissingHighlightDuring},
        {LanguageNorwegian, Id::Before, true, "N2(g)+H2(g)>NH3(g)", kit::list_texts::NorwegianMissingHighlight},
    };
    kit::expectRefusedLineListEdits(RunThermochemistryDialog, EquationList,
                                    {"CaCO3(s)>CaO(s)+CO2(g)", "H2(g)+O2(g)>H2O(l)"}, 0, edits);
    // A missing file: an empty list, and the first equation makes the file.
    fs::remove(ListFile);
    Run([](plat::Dialog& dlg) {
        EXPECT_TRUE(kit::listItems(dlg, Id::List).empty());
        ASSERT_TRUE(kit::click(dlg, Id::Delete));  // nothing to delete, but the flag is set
        EXPECT_EQ(DataListChangedFlag, 1);
        kit::setField(dlg, Id::Equation, "H2(g)+O2(g)>H2O(l)");
        ASSERT_TRUE(kit::click(dlg, Id::After));
        EXPECT_EQ(kit::listItems(dlg, Id::List), Lines{"H2(g)+O2(g)>H2O(l)"});
        EXPECT_EQ(kit::listSelection(dlg, Id::List), 0);
    });
    EXPECT_EQ(kit::diskLines(ListFile), Lines{"H2(g)+O2(g)>H2O(l)"});
}

// The button opens the data editor over the tool; what is stored there counts at the next
// calculation.
TEST_F(ThermochemistryTool, DataEditorEditsCountAtTheNextCalculation) {
    ThermoQuantityIndex = 3;
    Run([](plat::Dialog& dlg) {
        Calculate(dlg, "N2(g)+O2(g)>NO2(g)");
        EXPECT_EQ(kit::field(dlg, Id::Entropy), "? J/K");
        bool edited = false;
        kit::onNextModal([&](plat::Dialog& editor) {
            edited = true;
            EXPECT_EQ(editor.owner(), &dlg);
            const auto keys = kit::listItems(editor, TermodataId::List);
            const int no2 = static_cast<int>(std::find(keys.begin(), keys.end(), "NO2(g)") - keys.begin());
            ASSERT_TRUE(kit::doubleClickItem(editor, TermodataId::List, no2));
            kit::setField(editor, TermodataId::Entropy, "240.06");
            ASSERT_TRUE(kit::click(editor, TermodataId::Replace));
            kit::click(editor, plat::IdCancel);
        });
        ASSERT_TRUE(kit::click(dlg, Id::ThermoData));
        EXPECT_TRUE(edited);
        EXPECT_EQ(kit::field(dlg, Id::Entropy), "? J/K");  // not until calculated
        kit::click(dlg, Id::Calculate);
        EXPECT_EQ(kit::field(dlg, Id::Entropy), "-121.766 J/K");
        EXPECT_NE(kit::field(dlg, Id::Table).find("NO2(g)\t\t\t\t\t66.36\t\t480.12\r\n"), std::string::npos);
    });
    EXPECT_EQ(kit::modalsOpened(), (Lines{"TERMODYNAMIKK", "TERMODATA"}));
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(ThermochemistryTool, Texts) {
    struct Text {
        int id;
        const char* norwegian;
        const char* english;
    } texts[] = {
        {Id::Calculate, "Beregn", "Calculate"},
        {plat::IdCancel, "Lukk", "Close"},
        {Id::ThermoData, "Termokjemiske data", "Thermochemical data"},
        {Id::UnbalancedLabel, "Ubalansert termokjemisk ligning", "Unbalanced thermochemical equation"},
        {Id::BalancedLabel, "Balansert termokjemisk ligning", "Balanced thermochemical equation"},
        {Id::CompoundHeading, "Forbindelse(fase)", "Compound(state)"},
        {Id::ListLabel, "Ubalanserte termokjemiske ligninger", "Unbalanced thermochemical equations"},
        {Id::EditGroup, "Editere listeboks (ny ligning)", "Edit list box (add/delete equation)"},
        {Id::AddGroup, "Legge til ny ligning", "Add equation"},
        {Id::Before, "Før", "Before"},
        {Id::After, "Etter", "After"},
        {Id::Replace, "Erstatte", "Replace"},
        {Id::Delete, "Fjerne", "Delete"},
    };
    for (int language : {LanguageEnglish, LanguageNorwegian}) {
        LanguageCode = language;
        const bool english = language == LanguageEnglish;
        Run([&](plat::Dialog& dlg) {
            EXPECT_EQ(dlg.text(), english ? "VORNAT - THERMOCHEMISTRY" : "TERMOKJEMI");
            for (const Text& t : texts) EXPECT_EQ(kit::field(dlg, t.id), english ? t.english : t.norwegian) << t.id;
            auto& quantity = dynamic_cast<plat::ComboBox&>(*dlg.item(Id::Quantity));
            Lines choices;
            for (int i = 0; i < quantity.count(); ++i) choices.push_back(quantity.getText(i));
            EXPECT_EQ(choices, (Lines{"Mol", english ? "Mass(g)" : "Masse(g)", "Delta Gf0 (kJ)", "S0 (J/K)",
                                      "Cp0 (J/K)"}));
            // The table is named for what it is, not by the heading of its first column.
            EXPECT_EQ(plat::fromQt(dlg.item(Id::Table)->widget()->accessibleName()),
                      english ? "Table of the compounds" : "Forbindelsenes tabell");
        });
    }
}

// The template as the dialog needs it: the hidden, disabled controls stay out of reach, the
// list notifies and keeps the file's order, the quantity is a choice only, and everything lies
// inside the dialog.
TEST_F(ThermochemistryTool, TemplateHoldsItsControls) {
    const plat::DialogTemplate* t = plat::findDialogTemplate("TERMODYNAMIKK");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "TERMOKJEMI");
    const std::vector<int> hidden = {plat::IdOk, Id::SaveList, Id::SpareEdit};
    for (const plat::ControlTemplate& c : t->controls) {
        EXPECT_LE(c.x + c.w, t->w) << c.id;
        EXPECT_LE(c.y + c.h, t->h) << c.id;
        const bool shouldHide = std::find(hidden.begin(), hidden.end(), c.id) != hidden.end();
        const unsigned off = plat::CtlHidden | plat::CtlDisabled;
        EXPECT_EQ((c.flags & off) == off, shouldHide) << c.id;
        if (c.id == Id::List) {
            EXPECT_TRUE(c.flags & plat::CtlNotify);
            EXPECT_FALSE(c.flags & plat::CtlSort);
        }
        if (c.id == Id::Quantity) {
            EXPECT_TRUE(c.flags & plat::CtlDropDownList);
        }
        if (c.id == Id::Calculate) {
            EXPECT_EQ(c.type, plat::ControlType::DefButton);
        }
    }
}

// Every shipped equation through the tool's Calculate, with the balance limits the program
// ships: balanced, and no value missing anywhere. (The heat capacity column is left out: the
// tables give none for several aqueous ions.)
TEST_F(ThermochemistryTool, EveryShippedEquationCalculatesWithoutQuestionMarks) {
    copyFixture("dats/datfiles/atomdata", "dats/datfiles/atomdata");
    BalanceLimitMin = 1;
    BalanceLimitMid = 25;
    BalanceLimitMax = 50;
    const Lines equations = kit::diskLines(ListFile);
    ASSERT_GE(equations.size(), 25u);
    Run([&](plat::Dialog& dlg) {
        ASSERT_EQ(kit::listItems(dlg, Id::List), equations);
        for (int quantity = 0; quantity < 4; ++quantity) {
            ThermoQuantityIndex = static_cast<uint8_t>(quantity);
            for (int i = 0; i < static_cast<int>(equations.size()); ++i) {
                ASSERT_TRUE(kit::doubleClickItem(dlg, Id::List, i));
                const std::string shown = kit::field(dlg, Id::Balanced) + kit::field(dlg, Id::Table) +
                                          kit::field(dlg, Id::Enthalpy) + kit::field(dlg, Id::Entropy);
                EXPECT_EQ(shown.find('?'), std::string::npos) << equations[i] << ": " << shown;
                EXPECT_NE(kit::field(dlg, Id::Balanced).find(" = "), std::string::npos) << equations[i];
            }
        }
    });
}

// The table's columns stand under their headings in both languages.
TEST_F(ThermochemistryTool, Picture) {
    copyFixture("dats/datfiles/atomdata", "dats/datfiles/atomdata");
    for (int language : {LanguageNorwegian, LanguageEnglish}) {
        LanguageCode = language;
        Run([&](plat::Dialog& dlg) {
            Calculate(dlg, "C6H12O6(s) + O2(g) > CO2(g) + H2O(l)");
            const QImage img = kit::capture(dlg);
            EXPECT_FALSE(img.isNull());
            if (const char* dir = std::getenv("VORNAT_CAPTURE_DIR"))
                img.save(QString::fromStdString(std::string(dir) + "/termodynamikk-" + std::to_string(language) +
                                                ".png"));
        });
    }
}

}  // namespace
