#include "tools/instrumental/reference_editors.h"

#include "framework/service.h"
#include "platform/services/services.h"
#include "settings/settings.h"

#include <utility>

ListEditorSetup ReferenceListSetup(std::string path, int recordLines, int keyId, std::size_t keyReadLength) {
    ListEditorSetup setup;
    setup.file.path = std::move(path);
    setup.file.recordLines = recordLines;
    setup.file.keyLine = 1;
    setup.file.noun = ElementNoun;
    setup.file.ending = HighlightDuring;
    setup.keyId = keyId;
    setup.keyReadLength = keyReadLength;
    return setup;
}

bool ReferenceCheckPassed(plat::Dialog& dialog, SpectroscopyCheck check) {
    if (check == SpectroscopyCheckOk) return true;
    ShowMessage(&dialog, SpectroscopyCheckText(check, LanguageCode));
    return false;
}

Record StorableRecord(Record record) {
    for (std::string& line : record) line = StoredFieldLine(line, 0, PlainFieldText);
    return record;
}

bool LoadPresentFields(plat::Dialog& dialog, const ListEditor& editor) {
    Record record;
    if (!editor.SelectedRecord(record)) return false;
    const ListEditorSetup& setup = editor.setup();
    const auto lines = static_cast<int>(record.size());
    if (setup.file.keyLine <= lines) dialog.setItemText(setup.keyId, record[setup.file.keyLine - 1]);
    for (const ListEditorField& f : setup.fields)
        if (f.line <= lines) dialog.setItemText(f.id, record[f.line - 1]);
    return true;
}
