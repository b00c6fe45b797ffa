// What the Spectroscopy dialog's tests and its list editors' tests share: a dialog run through
// its run function with a script, and a list file written from records.
#pragma once
#include "kit/kit.h"

#include "core/records/records.h"

#include <functional>
#include <string>
#include <vector>

// Runs the dialog of runDialog (no parent) with script, then closes it with Close.
inline void RunWithScript(int (*runDialog)(plat::Window*), const std::function<void(plat::Dialog&)>& script) {
    bool ran = false;
    kit::onNextModal([&](plat::Dialog& dlg) {
        ran = true;
        script(dlg);
        kit::click(dlg, plat::IdCancel);
    });
    EXPECT_EQ(runDialog(nullptr), 2);
    EXPECT_TRUE(ran);
}

// Writes records as a list file: a backslash line before each record and after the last.
inline void WriteRecordFile(const std::string& path, const std::vector<Record>& records) {
    std::vector<std::string> lines = {"\\"};
    for (const Record& r : records) {
        lines.insert(lines.end(), r.begin(), r.end());
        lines.push_back("\\");
    }
    ASSERT_EQ(WriteTextLines(path, lines), FileOk);
}
