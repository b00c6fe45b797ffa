// What the Spectroscopy dialog's tests and its list editors' tests share: a dialog run through
// its run function with a script, and a list file written from records.
#pragma once
#include "kit/kit.h"
#include "kit/list_files.h"

#include "core/records/records.h"

#include <functional>
#include <string>
#include <vector>

// Runs the dialog of runDialog (no parent) with script, then closes it with Close.
inline void RunWithScript(int (*runDialog)(plat::Window*), const std::function<void(plat::Dialog&)>& script) {
    kit::runAndClose(runDialog, script);
}

// Writes records as a list file: a backslash line before each record and after the last.
inline void WriteRecordFile(const std::string& path, const std::vector<Record>& records) {
    ASSERT_EQ(WriteTextLines(path, kit::recordFileLines(records)), FileOk);
}
