#include "framework/list_editor.h"

#include "framework/service.h"

#include "platform/services/services.h"

#include <algorithm>

namespace {

StoredFieldKind StoredKind(ListFieldKind kind) {
    switch (kind) {
    case ListFieldKind::MultiLine: return MultiLineFieldText;
    case ListFieldKind::DataText: return DataFieldText;
    default: return PlainFieldText;
    }
}

}  // namespace

ListEditorSetup EquationListSetup(std::string path, int keyId, int* changedFlag) {
    ListEditorSetup setup;
    setup.file.path = std::move(path);
    setup.file.layout = LineListLayout;
    setup.keyId = keyId;
    setup.reservedBackslash = false;
    setup.buttons = EquationListButtons;
    setup.changedFlag = changedFlag;
    return setup;
}

ListEditorSetup BuiltRecordListSetup(ListFileFormat file, int keyId, std::function<Record()> buildRecord) {
    ListEditorSetup setup;
    setup.file = std::move(file);
    setup.keyId = keyId;
    setup.buildRecord = std::move(buildRecord);
    return setup;
}

ListEditor::ListEditor(plat::Dialog& dialog, plat::ListBox& list, ListEditorSetup setup)
    : dialog_(dialog), list_(list), setup_(std::move(setup)) {
    const ListEditorButtons& b = setup_.buttons;
    dialog_.on(b.before, plat::Notify::Clicked, [this] { Add(ListBefore); });
    dialog_.on(b.after, plat::Notify::Clicked, [this] { Add(ListAfter); });
    dialog_.on(b.replace, plat::Notify::Clicked, [this] { Add(ListReplace); });
    dialog_.on(b.remove, plat::Notify::Clicked, [this] { Delete(); });
    if (b.writer) dialog_.on(b.writer, plat::Notify::Clicked, [this] { Delete(); });
}

FileStatus ListEditor::LoadList() {
    ListBoxState state;
    const FileStatus status = ReadListKeys(setup_.file, state.items);
    state.selected = state.items.empty() ? -1 : 0;
    Show(state);
    TellFileNotRead(setup_.file.path, status);
    return status;
}

void ListEditor::Add(ListOperation op) { Run(op); }

void ListEditor::Delete() { Run(ListDelete); }

void ListEditor::Run(ListOperation op) {
    Record entry;
    if (op != ListDelete) {
        if (setup_.reservedBackslash) {
            if (plat::Window* key = dialog_.item(setup_.keyId)) {
                std::string text = key->text();
                if (IsBackslashLine(text)) {
                    text[0] = ' ';
                    key->setText(text);
                }
            }
        }
        if (setup_.checks && !setup_.checks()) return;
        entry = TypedRecord();
    }
    ListBoxState state = Shown();
    std::string message;
    const ListEditStatus status = EditListFile(setup_.file, op, entry, state, message);
    // The rewrite ran (or found the file changed): other tools showing the list reload it.
    const bool rewriteRan =
        op == ListDelete || status == ListEditDone || status == ListEditFileError || status == ListEditFileChanged;
    if (rewriteRan && setup_.changedFlag) *setup_.changedFlag = 1;
    if (status == ListEditDone || status == ListEditFileChanged) Show(state);
    if (!message.empty()) ShowMessage(&dialog_, message);
}

Record ListEditor::TypedRecord() const {
    if (setup_.buildRecord) return setup_.buildRecord();
    const ListFileFormat& file = setup_.file;
    const std::string key = dialog_.itemText(setup_.keyId, setup_.keyReadLength);
    if (file.layout == LineListLayout) return {ListLineText(key)};
    int lines = std::max(file.recordLines, file.keyLine);
    for (const ListEditorField& f : setup_.fields) lines = std::max(lines, f.line);
    for (const ListFixedLine& f : setup_.fixedLines) lines = std::max(lines, f.line);
    Record record(static_cast<std::size_t>(lines));
    record[file.keyLine - 1] = StoredFieldLine(key, 0, PlainFieldText);
    for (const ListEditorField& f : setup_.fields) {
        if (f.kind == ListFieldKind::LoadOnly) continue;
        const plat::Window* control = dialog_.item(f.id);
        record[f.line - 1] = StoredFieldLine(control ? control->text() : std::string(), f.length, StoredKind(f.kind));
    }
    for (const ListFixedLine& f : setup_.fixedLines) record[f.line - 1] = f.text;
    return record;
}

bool ListEditor::SelectedRecord(Record& record) const {
    const int selected = list_.curSel();
    if (selected < 0) return false;
    return FindListRecord(setup_.file, list_.getText(selected), record);
}

bool ListEditor::LoadSelectedRecord() {
    Record record;
    if (!SelectedRecord(record)) return false;
    const bool lineList = setup_.file.layout == LineListLayout;
    dialog_.setItemText(setup_.keyId, lineList ? record.front() : RecordField(record, setup_.file.keyLine));
    for (const ListEditorField& f : setup_.fields) {
        const std::string text = RecordField(record, f.line);
        const bool multiLine = f.kind == ListFieldKind::MultiLine || f.kind == ListFieldKind::DataText;
        dialog_.setItemText(f.id, multiLine ? UnpackMultiLineText(text) : text);
    }
    return true;
}

ListBoxState ListEditor::Shown() const {
    ListBoxState state;
    for (int i = 0; i < list_.count(); ++i) state.items.push_back(list_.getText(i));
    state.selected = list_.curSel();
    return state;
}

void ListEditor::Show(const ListBoxState& state) {
    const int top = list_.topIndex();
    list_.resetContent();
    for (const std::string& item : state.items) list_.addString(item);
    list_.setCurSel(state.selected);
    if (top > 0 && top < list_.count()) list_.setTopIndex(top);
}
