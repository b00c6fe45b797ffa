// The thermodynamic data editor "TERMODATA" through its run function, on a small data file: the
// list of formulas, a record loaded and erased, the checks before a store with their messages,
// the records as stored, and the calorie-to-joule conversion.
#include "equilibrium_tool_test.h"
#include "kit/kit.h"
#include "kit/list_files.h"

#include "tools/equilibria/termodat.h"
#include "tools/equilibria/termodat_ids.h"

#include "core/records/records.h"
#include "platform/resources/resources.h"
#include "platform/windows/controls.h"
#include "settings/settings.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Named: its helpers share names with the tool test built beside it.
namespace thermo_list_editor {

namespace Id = TermodataId;
using Lines = std::vector<std::string>;

// Every test here that calls WriteFixture overwrites this file first. The disk checks then compare
// its lines with kit::recordFileLines of the records expected.
const char* const Disk = "dats/datfiles/atomdata/thermody.dat";

// A record as stored: line 1 empty, the key, two names, "1", the four values.
Record ThermoRecord(const std::string& key, const std::string& english, const std::string& norwegian,
                    const std::string& h, const std::string& g, const std::string& s, const std::string& cp) {
    // Nine lines per record, the key second. ThermoRecord("CO(g)", "Carbon monoxide", ...) gives
    // {"", "CO(g)", "Carbon monoxide", "Karbonmonoksid", "1", "-110.53", ...}.
    return {"", key, english, norwegian, "1", h, g, s, cp};
}

// The order here is the list order the dialog shows, since the list is unsorted. Tests pick
// records by index: Fixture[1] is CO(g).
const std::vector<Record> Fixture = {
    ThermoRecord("H2O(l)", "Water", "Vann", "-285.83", "-237.13", "69.91", "75.291"),
    ThermoRecord("CO(g)", "Carbon monoxide", "Karbonmonoksid", "-110.53", "-137.17", "197.67", "29.14"),
    ThermoRecord("NaCl(s)", "Sodium chloride", "Natriumklorid", "-411.15", "-384.14", "72.13", "50.5"),
};
// The keys of Fixture in file order. This is what the list must show whenever a case is expected
// to leave the file unchanged.
const Lines FixtureKeys = {"H2O(l)", "CO(g)", "NaCl(s)"};

// The field controls in record order (lines 2, 3, 4, 6, 7, 8, 9).
const int RecordFields[] = {Id::Formula, Id::EnglishName, Id::NorwegianName, Id::Enthalpy,
                            Id::Gibbs,   Id::Entropy,     Id::HeatCapacity};

// Runs the TERMODATA dialog against the fixture file in English unless a test sets LanguageCode
// itself.
class ThermoDataEditor : public equilibrium_test::EquilibriumToolTest {
protected:
    // The base SetUp runs first, so the English language set after it is the one each test starts
    // with.
    void SetUp() override {
        EquilibriumToolTest::SetUp();
        LanguageCode = LanguageEnglish;
    }
    // The helper fails if the write does not return FileOk, so no dialog is checked against a
    // half-written file.
    static void WriteFixture() { ASSERT_EQ(WriteTextLines(Disk, kit::recordFileLines(Fixture)), FileOk); }
    // The script runs while the dialog is open; runAndClose closes the dialog after it.
    static void Run(const std::function<void(plat::Dialog&)>& script) { kit::runAndClose(RunThermoDataDialog, script); }
    // Types the texts into the fields in record order.
    static void Type(plat::Dialog& dlg, const Lines& texts) {
        // Precondition: at most seven texts, one per RecordFields entry. Fewer texts fill only the
        // first fields and leave the rest as they stand. For example, {"NaBr"} sets the formula
        // alone.
        for (std::size_t i = 0; i < texts.size(); ++i) kit::setField(dlg, RecordFields[i], texts[i]);
    }
    // Reads all seven fields in RecordFields order, so the result compares directly with a
    // seven-line Lines.
    static Lines Fields(plat::Dialog& dlg) {
        Lines texts;
        for (int id : RecordFields) texts.push_back(kit::field(dlg, id));
        return texts;
    }
};

// Opening selects the first item but fills no field. Only the double-click loads a record, and
// Erase text empties what it loaded.
TEST_F(ThermoDataEditor, ListsTheFormulasLoadsARecordAndErasesIt) {
    WriteFixture();
    Run([](plat::Dialog& dlg) {
        EXPECT_EQ(kit::listItems(dlg, Id::List), FixtureKeys);
        // Index 0 is selected while the fields stay empty, so selection alone does not load a
        // record.
        EXPECT_EQ(kit::listSelection(dlg, Id::List), 0);
        EXPECT_EQ(Fields(dlg), Lines(7, ""));
        ASSERT_TRUE(kit::doubleClickItem(dlg, Id::List, 1));
        EXPECT_EQ(Fields(dlg), (Lines{"CO(g)", "Carbon monoxide", "Karbonmonoksid", "-110.53", "-137.17", "197.67",
                                      "29.14"}));
        // Erase text empties all seven fields, including the formula, not just the values.
        ASSERT_TRUE(kit::click(dlg, Id::EraseText));
        EXPECT_EQ(Fields(dlg), Lines(7, ""));
    });
    // Across the whole run no message box is shown.
    EXPECT_TRUE(kit::messageBoxes().empty());
}

// A record is stored as checked: the key without blanks, the values without theirs, an empty
// value as an empty line; line 1 empty and line 5 "1".
TEST_F(ThermoDataEditor, StoresTheRecordAsChecked) {
    // Selecting index 1 (CO(g)) puts the new record before CO(g), at index 1.
    WriteFixture();
    Run([](plat::Dialog& dlg) {
        kit::selectItem(dlg, Id::List, 1);
        // The C++ literal "\\Kaliumklorid" is a backslash followed by Kaliumklorid. After the
        // store, the field still shows the backslash, but the disk line below holds "
        // Kaliumklorid" with a leading blank instead.
        Type(dlg, {" K Cl (s) ", "Potassium chloride", "\\Kaliumklorid", " -436.7 ", "-4 09.1", "82.6", ""});
        ASSERT_TRUE(kit::click(dlg, Id::Before));
        // The blanks are gone from the key and the values: " K Cl (s) " becomes KCl(s) and "-4
        // 09.1" becomes -409.1. The names keep theirs, and the empty heat capacity stays empty.
        EXPECT_EQ(Fields(dlg), (Lines{"KCl(s)", "Potassium chloride", "\\Kaliumklorid", "-436.7", "-409.1", "82.6", ""}));
        // KCl(s) sits between H2O(l) and CO(g), and index 1 stays selected.
        EXPECT_EQ(kit::listItems(dlg, Id::List), (Lines{"H2O(l)", "KCl(s)", "CO(g)", "NaCl(s)"}));
        EXPECT_EQ(kit::listSelection(dlg, Id::List), 1);
        // Replace by the same key keeps the place; Delete of the last selects the new last.
        kit::setField(dlg, Id::HeatCapacity, "51.3");
        ASSERT_TRUE(kit::click(dlg, Id::Replace));
        EXPECT_EQ(kit::listSelection(dlg, Id::List), 1);
        // Index 3 is NaCl(s), the last item. After Delete the list has three items and index 2,
        // the new last, is selected.
        ASSERT_TRUE(kit::selectItem(dlg, Id::List, 3));
        ASSERT_TRUE(kit::click(dlg, Id::Delete));
        EXPECT_EQ(kit::listItems(dlg, Id::List), (Lines{"H2O(l)", "KCl(s)", "CO(g)"}));
        EXPECT_EQ(kit::listSelection(dlg, Id::List), 2);
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
    // The file holds H2O(l), KCl(s) with 51.3 from the Replace, and CO(g). NaCl(s) is gone.
    EXPECT_EQ(kit::diskLines(Disk), kit::recordFileLines({Fixture[0],
                                                          ThermoRecord("KCl(s)", "Potassium chloride", " Kaliumklorid",
                                                                       "-436.7", "-409.1", "82.6", "51.3"),
                                                          Fixture[1]}));
}

// Each refusal shows its messages in order and changes neither the list nor the file.
TEST_F(ThermoDataEditor, RefusedRecordsChangeNothing) {
    // The English missing-phase and number messages. Two of the cases below expect them.
    const char* const missingPhase = "MISSING PHASE\n\nFormula must contain (s),(l).. e.g. NaCl(s)!";
    const char* const number = "ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!";
    // Each case runs its own dialog over the same fixture. One case can give two messages: "NaBr"
    // with "1,5" shows the missing-phase box and then the number box. Two bad numbers ("12a",
    // "1E+999") give one box. "Co(g)" is refused as a duplicate of CO(g) despite the case
    // difference.
    struct Case {
        const char* name;
        int language;
        Lines typed;
        int button;
        // When set, the list selection is cleared before the button is pressed, so the store has
        // nothing to insert beside.
        bool deselect;
        // The message box texts in the order they appear.
        Lines messages;
    } cases[] = {
        {"no phase", LanguageEnglish, {"NaBr"}, Id::After, false, {missingPhase}},
        {"upper-case phase",
         LanguageNorwegian,
         {"NaBr(S)"},
         Id::After,
         false,
         {"MANGLENDE FASE\n\nFormel må inneholde (s), (l) f.eks. NaCl(s)!"}},
        {"unknown element", LanguageEnglish, {"Xq(s)"}, Id::Before, false, {"UNSPECIFIED FORMULA ERROR"}},
        {"unknown element", LanguageNorwegian, {"Xq(s)"}, Id::Before, false, {"USPESIFISERT FORMELFEIL"}},
        {"no phase and a bad number",
         LanguageEnglish,
         {"NaBr", "", "", "1,5"},
         Id::Before,
         false,
         {missingPhase, number}},
        {"bad numbers",
         LanguageNorwegian,
         {"NaBr(s)", "", "", "-361", "12a", "", "1E+999"},
         Id::Replace,
         false,
         {"TALLFEIL\n\nVORNAT har registrert ugyldige tall\neller feilaktig bruk av tallfelt!"}},
        {"duplicate but for case",
         LanguageEnglish,
         {"Co(g)"},
         Id::After,
         false,
         {kit::list_texts::Duplication("formula")}},
        {"replace by another's key",
         LanguageNorwegian,
         {"H2O(l)"},
         Id::Replace,
         false,
         {kit::list_texts::NorwegianDuplication("en formel")}},
        {"no selection", LanguageEnglish, {"NaBr(s)"}, Id::After, true, {kit::list_texts::MissingHighlightBefore}},
    };
    WriteFixture();
    // The file as written by the fixture. Every case must leave exactly these lines.
    const Lines before = kit::diskLines(Disk);
    for (const Case& c : cases) {
        // Each case's language is set before its dialog runs.
        LanguageCode = c.language;
        // The number of boxes shown before this case. The comparison below starts from it, so
        // earlier cases' boxes are not counted.
        const std::size_t shown = kit::messageBoxes().size();
        Run([&](plat::Dialog& dlg) {
            kit::selectItem(dlg, Id::List, 1);
            // Selecting index 1 and then setting the current selection to -1 leaves no item
            // highlighted. The dynamic_cast to a reference throws std::bad_cast if the List
            // control is not a plat::ListBox.
            if (c.deselect) dynamic_cast<plat::ListBox&>(*dlg.item(Id::List)).setCurSel(-1);
            Type(dlg, c.typed);
            ASSERT_TRUE(kit::click(dlg, c.button));
            // The refused store must not have changed the list in the open dialog.
            EXPECT_EQ(kit::listItems(dlg, Id::List), FixtureKeys) << c.name;
        });
        EXPECT_EQ(kit::plainBoxTexts(shown), c.messages) << c.name;
        // The file on disk is checked after the dialog closes.
        EXPECT_EQ(kit::diskLines(Disk), before) << c.name;
    }
}

// Cal --> J: each filled value times 4.1868, as many decimals as typed, cut and not rounded.
TEST_F(ThermoDataEditor, ConvertsCaloriesToJoules) {
    // Each case types four values, presses Cal --> J twice and reads the values after each press.
    // For example, -57.8 × 4.1868 = -241.99704, shown as -241.9 with its one decimal. "12." gives
    // 50.2416, shown as "50.", and -94 gives -393.
    struct Case {
        Lines typed;      // the four values
        Lines converted;  // after one press
        Lines again;      // after a second press
    } cases[] = {
        {{"-393.51", "-94", "12.", "-57.8"}, {"-1647.54", "-393", "50.", "-241.9"}, {"-6897.92", "-1645", "209.", "-1012.7"}},
        {{" 2 5 . 5 ", "", "0.1234567", "0"}, {"106.7", "", "0.516889", "0"}, {"446.7", "", "2.164111", "0"}},
    };
    WriteFixture();
    Run([&](plat::Dialog& dlg) {
        for (const Case& c : cases) {
            // Id::Values holds the four value controls, enthalpy to heat capacity. The typed texts
            // go into them in that order.
            for (int i = 0; i < 4; ++i) kit::setField(dlg, Id::Values[i], c.typed[i]);
            ASSERT_TRUE(kit::click(dlg, Id::Convert));
            Lines shown;
            for (int id : Id::Values) shown.push_back(kit::field(dlg, id));
            EXPECT_EQ(shown, c.converted);
            // A second press converts the shown values again. For example, -1647.54 × 4.1868 =
            // -6897.920472 gives -6897.92.
            ASSERT_TRUE(kit::click(dlg, Id::Convert));
            shown.clear();
            for (int id : Id::Values) shown.push_back(kit::field(dlg, id));
            EXPECT_EQ(shown, c.again);
        }
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

// Typing stops at what a record line stores: 251 characters of a name or the formula, 35 of a
// value.
TEST_F(ThermoDataEditor, FieldsTakeWhatARecordLineStores) {
    WriteFixture();
    Run([](plat::Dialog& dlg) {
        // Each pair is a control and the number of characters it must keep. The name and the
        // formula keep 251, the Gibbs value 35.
        const std::pair<int, std::size_t> limits[] = {{Id::EnglishName, 251}, {Id::Formula, 251}, {Id::Gibbs, 35}};
        for (const auto& [id, limit] : limits) {
            ASSERT_TRUE(kit::focus(dlg, id));
            // Typing 300 '1' characters into the focused widget goes past every limit, so the
            // field length shows where input stopped.
            QTest::keyClicks(QApplication::focusWidget(), QString(300, QLatin1Char('1')));
            EXPECT_EQ(kit::field(dlg, id).size(), limit) << id;
        }
    });
}

// No WriteFixture here, so the dialog opens with an empty list. The first stored record then
// creates the file holding that record alone.
TEST_F(ThermoDataEditor, AMissingFileIsCreatedWithTheFirstRecord) {
    Run([](plat::Dialog& dlg) {
        EXPECT_TRUE(kit::listItems(dlg, Id::List).empty());
        Type(dlg, {"CO(g)", "Carbon monoxide", "Karbonmonoksid", "-110.53", "-137.17", "197.67", "29.14"});
        ASSERT_TRUE(kit::click(dlg, Id::Before));
        // In an empty list, Before stores the record even though there is no selection, and the
        // new item is selected.
        EXPECT_EQ(kit::listItems(dlg, Id::List), Lines{"CO(g)"});
        EXPECT_EQ(kit::listSelection(dlg, Id::List), 0);
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
    // The file holds exactly Fixture[1]'s lines, the same record the typed texts describe.
    EXPECT_EQ(kit::diskLines(Disk), kit::recordFileLines({Fixture[1]}));
}

TEST_F(ThermoDataEditor, Texts) {
    WriteFixture();
    // Pairs of control id and expected English text. kit::field reads the text of labels, group
    // boxes and buttons as well as of edit fields.
    const std::pair<int, const char*> english[] = {
        {Id::EnglishNameLabel, "Name:"}, {Id::NorwegianNameLabel, "Trivial name etc.:"}, {Id::FormulaLabel, "Formula:"},
        {Id::Before, "Before"},          {Id::After, "After"},                             {Id::Replace, "Replace"},
        {Id::Delete, "Delete"},          {Id::EraseText, "Erase text"},                    {Id::Convert, "Cal --> J"},
        {Id::EditGroup, "Edit list box"}, {Id::AddGroup, "Add formula"},                   {plat::IdCancel, "Close"}};
    Run([&](plat::Dialog& dlg) {
        EXPECT_EQ(dlg.text(), "VORNAT - THERMOCHEMISTRY - THERMOCHEMICAL DATA");
        for (const auto& t : english) EXPECT_EQ(kit::field(dlg, t.first), t.second) << t.first;
    });
    // The language is changed between two runs. The second run checks the Norwegian caption and
    // two of its texts.
    LanguageCode = LanguageNorwegian;
    Run([](plat::Dialog& dlg) {
        EXPECT_EQ(dlg.text(), "TERMOKJEMI - TERMODATA");
        EXPECT_EQ(kit::field(dlg, Id::EraseText), "Fjerne tekstfeltinnhold");
        EXPECT_EQ(kit::field(dlg, Id::NorwegianNameLabel), "Navn (No.) :");
    });
}

TEST_F(ThermoDataEditor, TemplateHoldsItsControls) {
    // The dialog template is looked up by name, TERMODATA, which must exist for the checks below.
    const plat::DialogTemplate* t = plat::findDialogTemplate("TERMODATA");
    ASSERT_NE(t, nullptr);
    for (const plat::ControlTemplate& c : t->controls) {
        // Every control must lie within the template's width and height.
        EXPECT_LE(c.x + c.w, t->w) << c.id;
        EXPECT_LE(c.y + c.h, t->h) << c.id;
        // OK and Writer must be the only controls that are both hidden and disabled. A control
        // with just one of these flags counts as not hidden.
        const bool shouldHide = c.id == plat::IdOk || c.id == Id::Writer;
        const unsigned off = plat::CtlHidden | plat::CtlDisabled;
        EXPECT_EQ((c.flags & off) == off, shouldHide) << c.id;
        // The list must notify its parent of clicks and must not sort. The list order is then file
        // order: the inserted KCl(s) stays at index 1.
        if (c.id == Id::List) {
            EXPECT_TRUE(c.flags & plat::CtlNotify);
            EXPECT_FALSE(c.flags & plat::CtlSort);
        }
    }
}

}  // namespace thermo_list_editor
