// The fixture of the equilibrium tools' kit tests: a Norwegian start with the usual balance
// limits (put back after the test too) and an empty data folder, a dialog run by its run function under a script, field
// checks and the message boxes shown, and what the tools with a list of constants and its
// editor (Weak acid/base, Solubility product) are checked for alike, their templates included.
#pragma once
#include "kit/kit.h"
#include "kit/list_files.h"

#include "core/records/records.h"
#include "platform/resources/resources.h"
#include "settings/settings.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace equilibrium_test {

using Lines = std::vector<std::string>;
using Fields = std::vector<std::pair<int, std::string>>;

// A dialog's caption and texts in one language.
struct LanguageTexts {
    int language;
    const char* caption;
    Fields texts;
};

// What a dialog template of these tools holds: its size, the controls hidden and disabled (out
// of reach; no other is both), its one default button, and the editable combo and the list
// (0: none) that keep their file's order.
struct TemplateShape {
    const char* name;
    int w, h;
    std::vector<int> hidden;
    int defaultButton;
    int editableCombo;
    int fileOrderList;
};

// The template holds its shape, and every control lies inside it (a combo box's height counts
// its dropped-down list, so only its width is checked).
inline void ExpectTemplateShape(const TemplateShape& s) {
    SCOPED_TRACE(s.name);
    const plat::DialogTemplate* t = plat::findDialogTemplate(s.name);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->w, s.w);
    EXPECT_EQ(t->h, s.h);
    const unsigned off = plat::CtlHidden | plat::CtlDisabled;
    for (const plat::ControlTemplate& ctl : t->controls) {
        EXPECT_LE(ctl.x + ctl.w, t->w) << ctl.id;
        if (ctl.type != plat::ControlType::ComboBox) {
            EXPECT_LE(ctl.y + ctl.h, t->h) << ctl.id;
        }
        const bool hidden = std::find(s.hidden.begin(), s.hidden.end(), ctl.id) != s.hidden.end();
        EXPECT_EQ((ctl.flags & off) == off, hidden) << ctl.id;
        EXPECT_EQ(ctl.type == plat::ControlType::DefButton, ctl.id == s.defaultButton) << ctl.id;
        if (s.editableCombo != 0 && ctl.id == s.editableCombo) {
            EXPECT_EQ(ctl.type, plat::ControlType::ComboBox);
            EXPECT_FALSE(ctl.flags & (plat::CtlSort | plat::CtlDropDownList));
        }
        if (s.fileOrderList != 0 && ctl.id == s.fileOrderList) {
            EXPECT_FALSE(ctl.flags & plat::CtlSort);
        }
    }
}

// A record file holding these records.
inline void WriteRecords(const std::string& path, const std::vector<Record>& records) {
    ASSERT_EQ(WriteTextLines(path, kit::recordFileLines(records)), FileOk);
}

class EquilibriumToolTest : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        LanguageCode = LanguageNorwegian;
        BalanceLimitMin = 1;
        BalanceLimitMid = 10;
        BalanceLimitMax = 20;
        std::filesystem::create_directories("dats/datfiles/atomdata");
    }
    void TearDown() override {
        LanguageCode = LanguageNorwegian;
        BalanceLimitMin = 1;
        BalanceLimitMid = 10;
        BalanceLimitMax = 20;
        kit::GuiTest::TearDown();
    }
    // Runs the dialog of `run` with the script, then closes it; the script must have run.
    static void RunDialog(int (*run)(plat::Window*), const std::function<void(plat::Dialog&)>& script) {
        kit::runAndClose(run, script);
    }
    static void Expect(plat::Dialog& dlg, const Fields& fields, const std::string& what) {
        for (const auto& f : fields) EXPECT_EQ(kit::field(dlg, f.first), f.second) << what << ", field " << f.first;
    }
    // The message boxes shown since `from`, each titled "VORNAT" with an OK button.
    static Lines BoxesSince(std::size_t from) { return kit::plainBoxTexts(from); }

    // The dialog of `run` in each language: its caption and texts, then what `more` checks.
    static void ExpectTexts(int (*run)(plat::Window*), const std::vector<LanguageTexts>& cases,
                            const std::function<void(plat::Dialog&)>& more = nullptr) {
        for (const LanguageTexts& c : cases) {
            LanguageCode = c.language;
            RunDialog(run, [&](plat::Dialog& dlg) {
                EXPECT_EQ(dlg.text(), c.caption);
                Expect(dlg, c.texts, c.caption);
                if (more) more(dlg);
            });
        }
    }
    // Without its list file the combo `id` drops down empty, and nothing is told.
    static void ExpectEmptyListWithoutFile(int (*run)(plat::Window*), int id) {
        RunDialog(run, [id](plat::Dialog& dlg) {
            ASSERT_TRUE(kit::dropDown(dlg, id));
            EXPECT_TRUE(kit::listItems(dlg, id).empty());
        });
        EXPECT_TRUE(kit::messageBoxes().empty());
    }
    // The combo `id` lists nothing before it first drops down; typed into and dropped down, it
    // lists what its file holds and keeps the typed text.
    static void ExpectListReadOnDropDown(plat::Dialog& dlg, int id, const std::string& typed, const Lines& listed) {
        EXPECT_TRUE(kit::listItems(dlg, id).empty());
        kit::setField(dlg, id, typed);
        ASSERT_TRUE(kit::dropDown(dlg, id));
        EXPECT_EQ(kit::listItems(dlg, id), listed);
        EXPECT_EQ(kit::field(dlg, id), typed);  // the typed text stays
    }
    // Drops the combo `id` down again and chooses its entry `index`.
    static void ChooseAgain(plat::Dialog& dlg, int id, int index) {
        ASSERT_TRUE(kit::dropDown(dlg, id));
        ASSERT_TRUE(kit::chooseComboItem(dlg, id, index));
    }
    // A record added in the list editor (opened with `button`, the record typed into it and
    // added with `afterId`) is in the combo `id`'s list at `index` when it next drops down:
    // the list is `listed` afterwards, and choosing the record shows `shown`.
    struct EditorAddition {
        int button;
        Fields typed;
        int afterId;
        Lines listed;
        int index;
        Fields shown;
    };
    static void ExpectListFollowsEditor(plat::Dialog& dlg, int id, const EditorAddition& a) {
        AddInEditor(dlg, a.button, a.typed, a.afterId);
        ASSERT_TRUE(kit::dropDown(dlg, id));
        EXPECT_EQ(kit::listItems(dlg, id), a.listed);
        ASSERT_TRUE(kit::chooseComboItem(dlg, id, a.index));
        Expect(dlg, a.shown, a.listed[a.index]);
    }
    // Opens the list editor with the tool's button, types the record into it and adds it after
    // the selection; the editor must have opened over the tool.
    static void AddInEditor(plat::Dialog& dlg, int button, const Fields& typed, int afterId) {
        bool edited = false;
        kit::onNextModal([&](plat::Dialog& editor) {
            edited = true;
            EXPECT_EQ(editor.owner(), &dlg);
            for (const auto& f : typed) kit::setField(editor, f.first, f.second);
            ASSERT_TRUE(kit::click(editor, afterId));
        });
        ASSERT_TRUE(kit::click(dlg, button));
        EXPECT_TRUE(edited);
    }
};

}  // namespace equilibrium_test
