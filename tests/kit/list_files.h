// What the tests of the dialogs that keep a list file share: a record file's lines as the list
// editor writes them, what a file on disk holds, a modal tool run by a script and closed, and
// the texts of the list editor's message boxes and the table of those texts. Header only: the tests that include it
// link the record files through their tool.
#pragma once
#include "kit/kit.h"

#include "core/files/files.h"
#include "core/records/records.h"

#include <cstddef>
#include <functional>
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
