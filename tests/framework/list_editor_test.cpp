// The list editor as a dialog uses it: the key's backslash rule, the field table (cut, packed,
// load-only and fixed lines), the dialog's own checks, the messages by noun and ending, the
// changed-list flag, the file troubles, and the one-line variant.
#include "kit/kit.h"
#include "kit/list_files.h"

#include "framework/generated.h"
#include "framework/list_editor.h"

#include "core/records/record_texts.h"
#include "platform/windows/controls.h"
#include "settings/settings.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Control ids of the LISTTEST dialog: the key, value, notes and load-only fields, the list box,
// then the buttons that insert before or after the selection, replace it, or delete it.
constexpr int Key = 10165, Value = 10166, Notes = 10167, Hidden = 10214, List = 10120;
constexpr int Before = 10173, After = 10174, Replace = 10179, Delete = 10144;
// The editor is given the file as Path, with backslashes; Disk names the same file with forward
// slashes for the test's own reads and writes, relative to the working directory.
const char* const Path = "dats\\datfiles\\atomdata\\test.dat";
const char* const Disk = "dats/datfiles/atomdata/test.dat";

// Changed-list flag the editor sets to 1 when its writer runs; SetUp zeroes it so each test sees
// only its own writes.
int gFlag = 0;

// Modal dialog hosting one ListEditor, which receives the dialog, the list box and the setup with
// the test's checks folded in.
class ListTestDlg : public GeneratedDlg<CSimModalDlg> {
public:
    // m_List is declared before m_Editor, so it is already constructed when the editor receives
    // it.
    ListTestDlg(ListEditorSetup setup, std::function<bool()> checks)
        : GeneratedDlg("LISTTEST", nullptr), m_Editor(*this, m_List, WithChecks(std::move(setup), std::move(checks))) {}
    // Fills the list from the file as the dialog opens, then makes a double-click load the
    // selected record into the fields.
    int InitDialogData() override {
        m_Editor.LoadList();
        on(List, plat::Notify::DoubleClicked, [this] { m_Editor.LoadSelectedRecord(); });
        return 1;
    }

private:
    // Takes the setup by value so the checks are moved in without touching the caller's copy.
    static ListEditorSetup WithChecks(ListEditorSetup setup, std::function<bool()> checks) {
        setup.checks = std::move(checks);
        return setup;
    }
    // Only the list box is bound here; the key and field controls are reached through the ids in
    // the setup.
    std::vector<ControlRow> ControlTable() override { return {Bind(m_List, List)}; }
    CUserListBox m_List;
    ListEditor m_Editor;
};

// A formula list of five-line records: key, a value stored with at most 10 characters, notes
// on several lines, a line only loaded, and a line always "1".
ListEditorSetup RecordSetup() {
    ListEditorSetup setup;
    setup.file.path = Path;
    setup.file.recordLines = 5;
    // Keys longer than 8 characters are refused: a 10-character key gives IllegalLength("formula",
    // 8).
    setup.file.keyLimit = 8;
    // The noun and the ending pick the wording of the refusal messages, e.g.
    // Duplication("formula") and MissingHighlightBefore.
    setup.file.noun = FormulaNoun;
    setup.file.ending = HighlightBeforeUsing;
    setup.keyId = Key;
    setup.fields = {{2, Value, 10}, {3, Notes, 0, ListFieldKind::MultiLine}, {4, Hidden, 0, ListFieldKind::LoadOnly}};
    setup.fixedLines = {{5, "1"}};
    setup.changedFlag = &gFlag;
    return setup;
}

// Appends CRLF after every line, the last included, so {"a", "b"} gives "a\r\nb\r\n".
std::string Crlf(const Lines& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

// Binary mode keeps the CRLF bytes as written, so whole files can be compared.
std::string ReadRaw(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteRaw(const char* path, const std::string& bytes) {
    // Repeats SetUp's directory creation so this helper does not depend on it.
    std::filesystem::create_directories("dats/datfiles/atomdata");
    std::ofstream(path, std::ios::binary) << bytes;
}

class ListEditorTest : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        std::filesystem::create_directories("dats/datfiles/atomdata");
        // The expected message texts are built in English; TearDown sets Norwegian back.
        LanguageCode = LanguageEnglish;
        gFlag = 0;
    }
    void TearDown() override {
        LanguageCode = LanguageNorwegian;
        kit::GuiTest::TearDown();
    }
    // Runs the dialog on setup with the script; checks answers what the dialog's own checks do.
    void Run(const ListEditorSetup& setup, std::function<void(plat::Dialog&)> script,
             std::function<bool()> checks = nullptr) {
        // onNextModal runs the script once the modal dialog is up; ran proves that happened before
        // doModal returned.
        ListTestDlg dialog(setup, std::move(checks));
        bool ran = false;
        kit::onNextModal([&](plat::Dialog& dlg) {
            ran = true;
            script(dlg);
        });
        dialog.doModal();
        EXPECT_TRUE(ran);
    }
    // Gathers the shown message texts, checking each box used the caption VORNAT and style 0.
    static std::vector<std::string> Boxes() {
        std::vector<std::string> texts;
        for (const auto& b : kit::messageBoxes()) {
            EXPECT_EQ(b.caption, "VORNAT");
            EXPECT_EQ(b.style, 0u);
            texts.push_back(b.text);
        }
        return texts;
    }
};

TEST_F(ListEditorTest, FieldsAreStoredByTheTableAndLoadedBack) {
    Run(RecordSetup(), [](plat::Dialog& dlg) {
        // The file does not exist yet, so the list starts empty.
        EXPECT_TRUE(kit::listItems(dlg, List).empty());  // the file is missing
        kit::setField(dlg, Key, "\\CO");
        kit::setField(dlg, Value, "\\1234567890123");
        kit::setField(dlg, Notes, "first\r\nsecond");
        dlg.setItemText(Hidden, "never stored");
        ASSERT_TRUE(kit::click(dlg, Before));
        // The key's leading backslash, which would read as a record separator, becomes a space.
        EXPECT_EQ(kit::field(dlg, Key), " CO");                // the key's backslash, in the field too
        EXPECT_EQ(kit::field(dlg, Value), "\\1234567890123");  // the field keeps what was typed
        EXPECT_EQ(kit::listItems(dlg, List), Lines{" CO"});
        EXPECT_EQ(kit::listSelection(dlg, List), 0);
        EXPECT_EQ(ReadRaw(Disk), Crlf({"\\", " CO", " 123456789", "first\x07second", "", "1", "\\"}));
        EXPECT_EQ(gFlag, 1);

        kit::setField(dlg, Key, "NO");
        kit::setField(dlg, Value, "v");
        kit::setField(dlg, Notes, "");
        ASSERT_TRUE(kit::click(dlg, After));
        EXPECT_EQ(kit::listItems(dlg, List), (Lines{" CO", "NO"}));
        EXPECT_EQ(kit::listSelection(dlg, List), 1);

        // Loading reverses the storing: \x07 back to CRLF, and the empty load-only line empties
        // Hidden.
        ASSERT_TRUE(kit::doubleClickItem(dlg, List, 0));
        EXPECT_EQ(kit::field(dlg, Key), " CO");
        EXPECT_EQ(kit::field(dlg, Value), " 123456789");
        EXPECT_EQ(kit::field(dlg, Notes), "first\r\nsecond");
        EXPECT_EQ(dlg.itemText(Hidden, 100), "");
        // Replacing the selected record with its own fields leaves the list as it was.
        ASSERT_TRUE(kit::click(dlg, Replace));  // by itself
        ASSERT_TRUE(kit::click(dlg, Delete));
        EXPECT_EQ(kit::listItems(dlg, List), Lines{"NO"});
        EXPECT_EQ(kit::listSelection(dlg, List), 0);
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
    EXPECT_EQ(ReadRaw(Disk), Crlf({"\\", "NO", "v", "", "", "1", "\\"}));

    // A line written empty is still loaded into its control.
    WriteRaw(Disk, Crlf({"\\", "Fe", "7", "", "kept apart", "1", "\\"}));
    // Hidden is never written from its control, yet a non-empty line on disk still reaches it.
    Run(RecordSetup(), [](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::doubleClickItem(dlg, List, 0));
        EXPECT_EQ(dlg.itemText(Hidden, 100), "kept apart");
    });
}

TEST_F(ListEditorTest, ChecksAndRulesRefuseWithTheListsOwnWords) {
    WriteRaw(Disk, Crlf({"\\", "CO", "", "", "", "1", "\\"}));
    const std::string bytes = ReadRaw(Disk);
    // accept drives the dialog's checks; while false every insert is refused before the list's own
    // rules.
    bool accept = false;
    int checksRun = 0;
    Run(
        RecordSetup(),
        [&](plat::Dialog& dlg) {
            kit::setField(dlg, Key, "\\Co");
            // The backslash rule ran even though the checks refused.
            ASSERT_TRUE(kit::click(dlg, After));  // the dialog's checks refuse: nothing else runs
            EXPECT_EQ(kit::field(dlg, Key), " Co");
            accept = true;
            // "co" clashes with the stored "CO", so the duplicate test ignores case.
            kit::setField(dlg, Key, "co");
            ASSERT_TRUE(kit::click(dlg, Before));
            kit::setField(dlg, Key, "CuSO4*5H2O");
            ASSERT_TRUE(kit::click(dlg, After));
            // With no selection, inserting after has nothing to anchor to and is refused.
            dynamic_cast<plat::ListBox&>(*dlg.item(List)).setCurSel(-1);
            kit::setField(dlg, Key, "Cu");
            ASSERT_TRUE(kit::click(dlg, After));
            ASSERT_TRUE(kit::click(dlg, Delete));  // nothing selected: nothing to delete
            EXPECT_EQ(kit::listItems(dlg, List), Lines{"CO"});
        },
        [&] {
            ++checksRun;
            return accept;
        });
    // Checks run for the four inserts only, not for Delete.
    EXPECT_EQ(checksRun, 4);
    // No refusal wrote the file.
    EXPECT_EQ(ReadRaw(Disk), bytes);
    EXPECT_EQ(Boxes(), (Lines{
                           kit::list_texts::Duplication("formula"),
                           kit::list_texts::IllegalLength("formula", 8),
                           kit::list_texts::MissingHighlightBefore,
                       }));
    EXPECT_EQ(gFlag, 1);  // only the Delete ran the writer
}

TEST_F(ListEditorTest, FileTroublesLeaveFileAndListAgreeing) {
    WriteRaw(Disk, Crlf({"\\", "a", "", "", "", "1", "\\", "b", "", "", "", "1", "\\"}));
    Run(RecordSetup(), [](plat::Dialog& dlg) {
        // Record b is selected at index 1.
        kit::selectItem(dlg, List, 1);
        // Another window deletes record a: Delete must not take the neighbour.
        WriteRaw(Disk, Crlf({"\\", "b", "", "", "", "1", "\\"}));
        // The editor finds the file no longer matches its list, shows ListChangedText, and ends
        // with the list reloaded as "b" rather than deleting it.
        ASSERT_TRUE(kit::click(dlg, Delete));
        EXPECT_EQ(kit::listItems(dlg, List), Lines{"b"});
        EXPECT_EQ(kit::listSelection(dlg, List), 0);
        EXPECT_EQ(ReadRaw(Disk), Crlf({"\\", "b", "", "", "", "1", "\\"}));
        // A write-protected file is never replaced.
        std::filesystem::permissions(Disk, std::filesystem::perms::owner_read);
        kit::setField(dlg, Key, "c");
        ASSERT_TRUE(kit::click(dlg, After));
        // A failed write leaves the list unchanged too.
        EXPECT_EQ(kit::listItems(dlg, List), Lines{"b"});
        EXPECT_EQ(kit::listSelection(dlg, List), 0);
        // Restores write permission so later tests can overwrite the file.
        std::filesystem::permissions(Disk, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    });
    EXPECT_EQ(Boxes(), (Lines{ListChangedText(LanguageEnglish), FileWriteErrorText(LanguageEnglish, Path)}));
    EXPECT_EQ(ReadRaw(Disk), Crlf({"\\", "b", "", "", "", "1", "\\"}));
}

// A key typed as 1252 text whose bytes happen to form UTF-8 reads back as typed, so the next
// edit of the list goes through.
TEST_F(ListEditorTest, TextsWhoseBytesFormUtf8ReadBackAsTyped) {
    Run(RecordSetup(), [](plat::Dialog& dlg) {
        kit::setField(dlg, Key, "Ã¦Ã¸");
        kit::setField(dlg, Notes, "Ã…\r\nÂ°");
        ASSERT_TRUE(kit::click(dlg, After));
        kit::setField(dlg, Key, "neste");
        kit::setField(dlg, Notes, "");
        ASSERT_TRUE(kit::click(dlg, After));
        EXPECT_EQ(kit::listItems(dlg, List), (Lines{"Ã¦Ã¸", "neste"}));
        ASSERT_TRUE(kit::doubleClickItem(dlg, List, 0));
        EXPECT_EQ(kit::field(dlg, Notes), "Ã…\r\nÂ°");
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
    // The typed bytes are stored unchanged, and the notes' CRLF again becomes \x07.
    EXPECT_EQ(ReadRaw(Disk), Crlf({"\\", "\xC3\xA6\xC3\xB8", "", "\xC3\x85\x07\xC2\xB0", "", "1", "\\", "neste", "", "",
                                   "", "1", "\\"}));
}

// A record the dialog builds itself (lines no control holds as stored); the table still loads.
TEST_F(ListEditorTest, RecordBuiltByTheDialog) {
    ListEditorSetup setup = RecordSetup();
    ListTestDlg* shown = nullptr;
    // buildRecord supplies the record to write in place of the field table; it reads the key
    // through shown, which the script sets before any click.
    setup.buildRecord = [&shown] {
        const std::string key = shown->itemText(Key, 251);
        return Record{key, "built for " + key, "", "", "1"};
    };
    Run(setup, [&](plat::Dialog& dlg) {
        shown = dynamic_cast<ListTestDlg*>(&dlg);
        ASSERT_NE(shown, nullptr);
        kit::setField(dlg, Key, "Fe");
        ASSERT_TRUE(kit::click(dlg, After));
        EXPECT_EQ(kit::listItems(dlg, List), Lines{"Fe"});
        ASSERT_TRUE(kit::doubleClickItem(dlg, List, 0));
        EXPECT_EQ(kit::field(dlg, Value), "built for Fe");
    });
    EXPECT_EQ(ReadRaw(Disk), Crlf({"\\", "Fe", "built for Fe", "", "", "1", "\\"}));
}

// The one-line variant: each line its own key, a leading backslash kept.
TEST_F(ListEditorTest, OneLineVariant) {
    ListEditorSetup setup;
    setup.file.path = Path;
    // Each line is its own key, with no backslash separators.
    setup.file.layout = LineListLayout;
    setup.keyId = Key;
    // Keys read from the file are cut to 6 characters.
    setup.keyReadLength = 6;
    // A leading backslash is kept instead of being made a space.
    setup.reservedBackslash = false;
    setup.changedFlag = &gFlag;
    WriteRaw(Disk, Crlf({"A>B", "C>D"}));
    Run(setup, [](plat::Dialog& dlg) {
        // The first item is selected after loading.
        EXPECT_EQ(kit::listSelection(dlg, List), 0);
        kit::setField(dlg, Key, "\\E>F+G>H");
        ASSERT_TRUE(kit::click(dlg, After));
        // The field keeps the whole key; only the copy read back from the file is cut.
        EXPECT_EQ(kit::field(dlg, Key), "\\E>F+G>H");
        // Index 2 is C>D, pushed down by the insert after A>B.
        kit::selectItem(dlg, List, 2);
        kit::setField(dlg, Key, "X>Y");
        ASSERT_TRUE(kit::click(dlg, Replace));
        // "\E>F+G>H" has 8 characters and reads back as its first 6, "\E>F+G".
        EXPECT_EQ(kit::listItems(dlg, List), (Lines{"A>B", "\\E>F+G", "X>Y"}));
        ASSERT_TRUE(kit::doubleClickItem(dlg, List, 1));
        EXPECT_EQ(kit::field(dlg, Key), "\\E>F+G");
    });
    EXPECT_EQ(ReadRaw(Disk), Crlf({"A>B", "\\E>F+G", "X>Y"}));
    EXPECT_TRUE(kit::messageBoxes().empty());
    EXPECT_EQ(gFlag, 1);
}

}  // namespace
