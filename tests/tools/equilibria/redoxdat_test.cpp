// The redox data editor "REDOXDAT" through its run function, on a small redox.dat: the list of
// half reactions, a record loaded and erased, records stored in the file's layout, the number
// check and the list rules with their messages, and the flag that makes the Electrochemistry
// tool read its lists again.
#include "equilibrium_tool_test.h"
#include "kit/kit.h"
#include "kit/list_files.h"

#include "tools/calculators/shared.h"
#include "tools/equilibria/redoxdat.h"
#include "tools/equilibria/redoxdat_ids.h"

#include "core/records/records.h"
#include "platform/windows/controls.h"
#include "settings/settings.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Named: its helpers share names with the tool test built beside it.
namespace redox_list_editor {

namespace Id = RedoxdatId;
using Lines = std::vector<std::string>;

// The relative path lies under the folder that the base fixture creates. SetUp rewrites it before
// each test, so no test sees another's edits.
const char* const Disk = "dats/datfiles/atomdata/redox.dat";

// A record as stored: the half reaction, two comments, four empty lines, E0 and the temperature.
Record RedoxRecord(const std::string& key, const std::string& english, const std::string& norwegian,
                   const std::string& potential, const std::string& temperature) {
    // Nine lines: the key at index 0, the comments at 1 and 2, four empty lines at 3 to 6, the
    // potential at 7 and the temperature at 8.
    return {key, english, norwegian, "", "", "", "", potential, temperature};
}

// The editor's list is expected to show these keys in exactly this order, which must match
// FixtureKeys.
const std::vector<Record> Fixture = {
    RedoxRecord("Br2 + 2e- > 2Br-", "Bromine", "Brom", "1.087", "25"),
    RedoxRecord("Cu+2 + 2e- > Cu", "Copper", "Kobber", "0.3419", "25"),
    RedoxRecord("Zn+2 + 2e- > Zn", "Zinc", "Sink", "-0.7618", "25"),
};
const Lines FixtureKeys = {"Br2 + 2e- > 2Br-", "Cu+2 + 2e- > Cu", "Zn+2 + 2e- > Zn"};

// Each record is followed by a "\\" line, and one more "\\" line opens the file. One record gives
// 11 lines; no records give only {"\\"}.
Lines FileLines(const std::vector<Record>& records) {
    Lines lines = {"\\"};
    for (const Record& r : records) {
        lines.insert(lines.end(), r.begin(), r.end());
        lines.push_back("\\");
    }
    return lines;
}

// The read status is ignored, so a missing file yields no lines and then fails the comparison with
// any expected content.
Lines DiskLines() {
    Lines lines;
    ReadTextLines(Disk, lines);
    return lines;
}

// The fields in record order (lines 1, 2, 3, 8, 9).
const int RecordFields[] = {Id::Equation, Id::EnglishComment, Id::NorwegianComment, Id::Potential, Id::Temperature};

class RedoxDataEditor : public equilibrium_test::EquilibriumToolTest {
protected:
    void SetUp() override {
        EquilibriumToolTest::SetUp();
        // This must come after the base SetUp, which sets Norwegian; the tests that need Norwegian
        // set it per case.
        LanguageCode = LanguageEnglish;
        DataListChangedFlag = 0;
        ASSERT_EQ(WriteTextLines(Disk, FileLines(Fixture)), FileOk);
    }
    void TearDown() override {
        DataListChangedFlag = 0;
        EquilibriumToolTest::TearDown();
    }
    static void Run(const std::function<void(plat::Dialog&)>& script) { kit::runAndClose(RunRedoxDataDialog, script); }
    // The texts fill the fields in RecordFields order. A shorter list leaves the later fields as
    // they were, which the refusal cases rely on to type only a key.
    static void Type(plat::Dialog& dlg, const Lines& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) kit::setField(dlg, RecordFields[i], texts[i]);
    }
    static Lines Fields(plat::Dialog& dlg) {
        Lines texts;
        for (int id : RecordFields) texts.push_back(kit::field(dlg, id));
        return texts;
    }
    // Starting at `from` limits the result to the boxes shown since that count was taken, so
    // earlier cases do not leak in.
    static Lines Boxes(std::size_t from = 0) {
        Lines texts;
        for (std::size_t i = from; i < kit::messageBoxes().size(); ++i) texts.push_back(kit::messageBoxes()[i].text);
        return texts;
    }
};

TEST_F(RedoxDataEditor, ListsLoadsAndErases) {
    Run([](plat::Dialog& dlg) {
        EXPECT_EQ(kit::listItems(dlg, Id::List), FixtureKeys);
        // The editor opens with the first entry selected but the fields empty. Only the
        // double-click loads a record into them.
        EXPECT_EQ(kit::listSelection(dlg, Id::List), 0);
        EXPECT_EQ(Fields(dlg), Lines(5, ""));
        ASSERT_TRUE(kit::doubleClickItem(dlg, Id::List, 2));
        EXPECT_EQ(Fields(dlg), (Lines{"Zn+2 + 2e- > Zn", "Zinc", "Sink", "-0.7618", "25"}));
        // Erasing clears only the fields, so neither the file nor the flag changes, as the checks
        // after the run confirm.
        ASSERT_TRUE(kit::click(dlg, Id::EraseText));
        EXPECT_EQ(Fields(dlg), Lines(5, ""));
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
    EXPECT_EQ(DataListChangedFlag, 0);
}

// Stored in the file's layout: blanks out of the numbers, an empty potential kept empty, a
// comment's leading backslash a blank in the file while the field keeps it; Replace by the
// entry's own text rewrites it in place. Every rewrite sets the flag.
TEST_F(RedoxDataEditor, StoresRecordsAndTellsTheTool) {
    Run([](plat::Dialog& dlg) {
        // With Cu selected at index 1, After inserts the new record at index 2 and moves the
        // selection onto it.
        kit::selectItem(dlg, Id::List, 1);
        Type(dlg, {"Ag+ + e- > Ag", "\\Silver", "Sølv", "", " 2 5 "});
        ASSERT_TRUE(kit::click(dlg, Id::After));
        // The fields show the stored form: " 2 5 " became "25" and the empty potential stayed
        // empty. The English comment keeps its backslash, while the file gets " Silver".
        EXPECT_EQ(Fields(dlg), (Lines{"Ag+ + e- > Ag", "\\Silver", "Sølv", "", "25"}));
        EXPECT_EQ(kit::listItems(dlg, Id::List),
                  (Lines{"Br2 + 2e- > 2Br-", "Cu+2 + 2e- > Cu", "Ag+ + e- > Ag", "Zn+2 + 2e- > Zn"}));
        EXPECT_EQ(kit::listSelection(dlg, Id::List), 2);
        EXPECT_EQ(DataListChangedFlag, 1);
        // Clearing the flag between steps lets each later step prove on its own that it sets the
        // flag again.
        DataListChangedFlag = 0;
        ASSERT_TRUE(kit::doubleClickItem(dlg, Id::List, 0));
        kit::setField(dlg, Id::Potential, "1.0873");
        // Replacing with the entry's own key is allowed, unlike the refused case that uses another
        // entry's key.
        ASSERT_TRUE(kit::click(dlg, Id::Replace));
        EXPECT_EQ(kit::listSelection(dlg, Id::List), 0);
        EXPECT_EQ(DataListChangedFlag, 1);
        DataListChangedFlag = 0;
        // The list is now Br, Cu, Ag, Zn, so index 3 is Zn. After the delete, the selection moves
        // to the entry before it.
        ASSERT_TRUE(kit::selectItem(dlg, Id::List, 3));
        ASSERT_TRUE(kit::click(dlg, Id::Delete));
        EXPECT_EQ(kit::listSelection(dlg, Id::List), 2);
        EXPECT_EQ(DataListChangedFlag, 1);
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
    // The file holds Br with its new potential, Cu unchanged, and Ag after it; Zn is gone.
    EXPECT_EQ(DiskLines(), FileLines({RedoxRecord("Br2 + 2e- > 2Br-", "Bromine", "Brom", "1.0873", "25"), Fixture[1],
                                      RedoxRecord("Ag+ + e- > Ag", " Silver", "Sølv", "", "25")}));
}

// Each refusal shows its message and changes neither the list nor the file nor the flag.
TEST_F(RedoxDataEditor, RefusedRecordsChangeNothing) {
    const char* const number = "ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!";
    struct Case {
        const char* name;
        int language;
        Lines typed;
        int button;
        bool deselect;
        std::string message;
    } cases[] = {
        {"potential", LanguageEnglish, {"Ag+ + e- > Ag", "", "", "0,7996", "25"}, Id::After, false, number},
        {"temperature",
         LanguageNorwegian,
         {"Ag+ + e- > Ag", "", "", "0.7996", "25 C"},
         Id::Before,
         false,
         "TALLFEIL\n\nVORNAT har registrert ugyldige tall\neller feilaktig bruk av tallfelt!"},
        {"duplicate but for case",
         LanguageEnglish,
         {"CU+2 + 2E- > CU"},
         Id::After,
         false,
         kit::list_texts::Duplication("equation")},
        {"replace by another's key",
         LanguageNorwegian,
         {"Br2 + 2e- > 2Br-"},
         Id::Replace,
         false,
         kit::list_texts::NorwegianDuplication("en ligning")},
        {"no selection", LanguageEnglish, {"Ag+ + e- > Ag"}, Id::After, true, kit::list_texts::MissingHighlightDuring},
    };
    const Lines before = DiskLines();
    for (const Case& c : cases) {
        LanguageCode = c.language;
        // Counting the boxes first lets Boxes(shown) see only this case's message, so each case
        // must show exactly one.
        const std::size_t shown = kit::messageBoxes().size();
        Run([&](plat::Dialog& dlg) {
            kit::selectItem(dlg, Id::List, 1);
            // setCurSel(-1) leaves the list without any selection, which After must refuse. The
            // dynamic_cast throws if the item is not a ListBox.
            if (c.deselect) dynamic_cast<plat::ListBox&>(*dlg.item(Id::List)).setCurSel(-1);
            Type(dlg, c.typed);
            ASSERT_TRUE(kit::click(dlg, c.button));
            EXPECT_EQ(kit::listItems(dlg, Id::List), FixtureKeys) << c.name;
        });
        EXPECT_EQ(Boxes(shown), Lines{c.message}) << c.name;
        EXPECT_EQ(DiskLines(), before) << c.name;
        EXPECT_EQ(DataListChangedFlag, 0) << c.name;
    }
}

TEST_F(RedoxDataEditor, Texts) {
    struct Text {
        int id;
        const char *norwegian, *english;
    } texts[] = {
        {Id::EnglishCommentLabel, "Kommentar (Eng.):", "Comment:"},
        {Id::NorwegianCommentLabel, "Kommentar (No.):", "Comment, misc.:"},
        {Id::EquationLabel, "Ligning:", "Equation:"},
        {Id::Before, "Før", "Before"},
        {Id::Delete, "Fjerne", "Delete"},
        {Id::EraseText, "Fjerne tekst", "Erase text"},
        {Id::EditGroup, "Editere listeboks", "Edit list box"},
        {Id::AddGroup, "Legge til ny ligning", "Add formula"},
        {plat::IdCancel, "Lukk", "Close"},
    };
    // Both languages run the same dialog, so every label is checked against its own language's
    // text.
    for (int language : {LanguageEnglish, LanguageNorwegian}) {
        LanguageCode = language;
        const bool english = language == LanguageEnglish;
        Run([&](plat::Dialog& dlg) {
            EXPECT_EQ(dlg.text(), english ? "VORNAT - ELECTROCHEMISTRY - ELECTROCHEMICAL DATA"
                                          : "ELEKTROKJEMI - ELEKTROKJEMISKE DATA");
            for (const Text& t : texts) EXPECT_EQ(kit::field(dlg, t.id), english ? t.english : t.norwegian) << t.id;
        });
    }
}

}  // namespace redox_list_editor
