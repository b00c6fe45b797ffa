// What the tests of the dialogs that keep a list file share: a record file's lines as the list
// editor writes them, what a file on disk holds, a modal tool run by a script and closed, the
// edits of a list of lines kept in a file (made and refused), and the texts of the list
// editor's message boxes. Header only: the tests that include it link the record files and
// the settings through their tool.
#pragma once
#include "kit/kit.h"

#include "core/files/files.h"
#include "core/records/records.h"
#include "platform/windows/controls.h"
#include "settings/settings.h"

#include <cstddef>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace kit {

// The lines of a record file holding these records: "\", the lines of each record, "\" after it.
inline std::vector<std::string> recordFileLines(const std::vector<Record>& records) {
    std::vector<std::string> lines = {"\\"};
    for (const Record& r : records) {
        lines.insert(lines.end(), r.begin(), r.end());
        lines.push_back("\\");
    }
    return lines;
}

// The lines of a file on disk (none when it cannot be read).
inline std::vector<std::string> diskLines(const char* path) {
    std::vector<std::string> lines;
    ReadTextLines(path, lines);
    return lines;
}

// The records of a record file on disk (none when it cannot be read).
inline std::vector<Record> diskRecords(const char* path) {
    std::vector<Record> records;
    ReadRecordFile(path, records);
    return records;
}

// Opens a modal tool with its run function, runs the script on it and closes it with Close;
// expects the dialog to have opened and closed with Close's answer.
inline void runAndClose(const std::function<int(plat::Window*)>& run,
                        const std::function<void(plat::Dialog&)>& script) {
    bool ran = false;
    onNextModal([&](plat::Dialog& dlg) {
        ran = true;
        script(dlg);
        click(dlg, plat::IdCancel);
    });
    EXPECT_EQ(run(nullptr), plat::IdCancel);
    EXPECT_TRUE(ran);
}

// The texts of the message boxes shown since the first `from`, each expected as the list
// editor shows them: titled "VORNAT", with OK only and no icon.
inline std::vector<std::string> plainBoxTexts(std::size_t from = 0) {
    std::vector<std::string> texts;
    for (std::size_t i = from; i < messageBoxes().size(); ++i) {
        const MessageBoxRecord& b = messageBoxes()[i];
        EXPECT_EQ(b.caption, "VORNAT");
        EXPECT_EQ(b.style, 0u);
        texts.push_back(b.text);
    }
    return texts;
}

// A file's bytes as they are on disk (empty when it cannot be read).
inline std::string diskBytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The bytes of a file of these lines as the program writes it: every line ended by CR LF.
inline std::string crlfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

// A list of lines a dialog keeps in a file (the equation lists of the balance and the
// thermochemistry tools): the list box, the input field, the file, and the flag each rewrite
// sets to tell the other tools.
struct LineList {
    int list;
    int input;
    const char* path;
    int* changed;
};

// One edit of such a list: the item picked first (-1: none), the text typed into the input field
// (null: as it is), the button clicked; then the lines and the selection it leaves.
struct LineListStep {
    int select;
    const char* text;
    int button;
    std::vector<std::string> after;
    int selected;
};

// Runs the edits in the open dialog: after each, the list, its selection and the file (CR LF
// lines) hold what it leaves, and the rewrite is announced to the other tools.
inline void expectLineListSteps(plat::Dialog& dlg, const LineList& list, const std::vector<LineListStep>& steps) {
    for (const LineListStep& s : steps) {
        const std::string name = s.text ? s.text : "as it is";
        *list.changed = 0;
        if (s.select >= 0) {
            ASSERT_TRUE(selectItem(dlg, list.list, s.select)) << name;
        }
        if (s.text) setField(dlg, list.input, s.text);
        ASSERT_TRUE(click(dlg, s.button)) << name;
        EXPECT_EQ(listItems(dlg, list.list), s.after) << name;
        EXPECT_EQ(listSelection(dlg, list.list), s.selected) << name;
        EXPECT_EQ(diskBytes(list.path), crlfLines(s.after)) << name;
        EXPECT_EQ(*list.changed, 1) << name;
    }
}

// A dialog opened over a file of two `lines`: both listed, the first selected and not yet copied
// into the input field. Picking the second copies it there and leaves `result` empty;
// double-clicking the first copies it and acts on it (balances, calculates): `result` then
// reads `acted`.
inline void expectPickCopiesAndDoubleClickActs(plat::Dialog& dlg, const LineList& list,
                                               const std::vector<std::string>& lines, int result,
                                               const std::string& acted) {
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(listItems(dlg, list.list), lines);
    EXPECT_EQ(listSelection(dlg, list.list), 0);
    EXPECT_EQ(field(dlg, list.input), "");
    ASSERT_TRUE(selectItem(dlg, list.list, 1));
    EXPECT_EQ(field(dlg, list.input), lines[1]);
    EXPECT_EQ(field(dlg, result), "");
    ASSERT_TRUE(doubleClickItem(dlg, list.list, 0));
    EXPECT_EQ(field(dlg, list.input), lines[0]);
    EXPECT_EQ(field(dlg, result), acted);
}

// An edit the list refuses, in a language: the button clicked over the item picked (or, with
// deselect, over no selection) after the text was typed, and the message it shows.
struct RefusedLineListEdit {
    int language;
    int button;
    bool deselect;
    const char* text;
    std::string message;
};

// Runs each edit in a new dialog of `run` over a file of `lines` with item `picked` picked: one
// box with the message, titled "VORNAT" with OK only and no icon, over the dialog; the list,
// its selection and the file stay as they were.
inline void expectRefusedLineListEdits(const std::function<int(plat::Window*)>& run, const LineList& list,
                                       const std::vector<std::string>& lines, int picked,
                                       const std::vector<RefusedLineListEdit>& edits) {
    for (const RefusedLineListEdit& e : edits) {
        SCOPED_TRACE(e.text);
        LanguageCode = e.language;
        ASSERT_EQ(WriteTextLines(list.path, lines), FileOk);
        const std::size_t before = messageBoxes().size();
        runAndClose(run, [&](plat::Dialog& dlg) {
            selectItem(dlg, list.list, picked);
            if (e.deselect) dynamic_cast<plat::ListBox&>(*dlg.item(list.list)).setCurSel(-1);
            setField(dlg, list.input, e.text);
            ASSERT_TRUE(click(dlg, e.button));
            ASSERT_EQ(messageBoxes().size(), before + 1);
            const MessageBoxRecord& box = messageBoxes().back();
            EXPECT_EQ(box.text, e.message);
            EXPECT_EQ(box.caption, "VORNAT");
            EXPECT_EQ(box.style, 0u);
            EXPECT_EQ(box.owner, &dlg);
            EXPECT_EQ(listItems(dlg, list.list), lines);
            EXPECT_EQ(listSelection(dlg, list.list), e.deselect ? -1 : picked);
        });
        EXPECT_EQ(diskBytes(list.path), crlfLines(lines));
    }
}

// The list editor's messages as the user reads them, written out here so that a test catches any
// change of their wording. noun is the list's noun ("equation"); Norwegian texts name it with
// its article ("en ligning").
namespace list_texts {
inline std::string Duplication(const std::string& noun) {
    return "DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box " + noun + "!\n\n";
}
inline std::string NorwegianDuplication(const std::string& nounWithArticle) {
    return "DUPLIKASJONSADVARSEL\n\nForsøk på å tilføre listen " + nounWithArticle +
           "\nsom fra før befinner seg i listen!\n\n";
}
inline std::string IllegalLength(const std::string& noun, int characters) {
    return "ILLEGAL LENGTH\n\nA list box " + noun + " may hold at most " + std::to_string(characters) + " characters!";
}
// No item selected for Before, After, Replace or Delete: the two English wordings the list files
// use, and the Norwegian one.
inline const std::string MissingHighlightBefore =
    "MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted before using add/delete options!";
inline const std::string MissingHighlightDuring =
    "MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted during add/delete!";
inline const std::string NorwegianMissingHighlight =
    "LISTETILFØRINGSFEIL\n\nEtt listeelement må være merket\nved listetilføyning!";
}  // namespace list_texts

}  // namespace kit
