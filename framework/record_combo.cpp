/*
 * Both functions read the record file again on every call and keep no copy, so the combo and the
 * fields follow whatever the file holds at that moment.
 */
#include "framework/record_combo.h"

#include "core/records/records.h"

#include <vector>

void RefillRecordCombo(plat::ComboBox& combo, const std::string& path, int keyLine) {
    // The typed text is saved before the list is cleared and put back afterwards, so refilling
    // never loses what the user typed.
    const std::string typed = combo.text();
    combo.resetContent();
    std::vector<Record> records;
    ReadRecordFile(path, records);  // a missing file is an empty list
    for (const std::string& key : RecordKeys(records, keyLine)) combo.addString(key);
    combo.setText(typed);
}

bool LoadChosenRecord(plat::ComboBox& combo, const std::string& path, int keyLine,
                      std::initializer_list<std::pair<int, plat::Edit*>> fields) {
    const int chosen = combo.curSel();
    std::vector<Record> records;
    // Each failure returns before any control is touched: no selection, any read status other than
    // FileOk, or an unknown key.
    if (chosen < 0 || ReadRecordFile(path, records) != FileOk) return false;
    const int found = FindRecord(records, keyLine, combo.getText(chosen));
    if (found < 0) return false;
    const Record& record = records[static_cast<std::size_t>(found)];
    // The combo shows the record's own key line, not the entry's text.
    combo.setText(RecordField(record, keyLine));
    for (const auto& field : fields) field.second->setText(RecordField(record, field.first));
    return true;
}
