#include "tools/database/plakat.h"

#include "tools/database/datasheet.h"
#include "tools/database/plakat_ids.h"
#include "tools/database/sheet_windows.h"

#include "core/records/record_texts.h"
#include "core/records/records.h"
#include "framework/service.h"
#include "platform/services.h"
#include "settings/settings.h"
#include "tools/database/database_files.h"

Cwm_PLAKATDlg* QuickEditWindow = nullptr;

namespace {

namespace Id = PlakatId;

constexpr size_t NewPhraseLimit = 251;  // characters read from the new phrase

const char* const JoinedTooLong = "TEKSTOVERSKRIDELSE\n\nOverskridelse av lovlig tekstmengde!";

}  // namespace

std::vector<ControlRow> Cwm_PLAKATBaseDlg::ControlTable() {
    std::vector<ControlRow> rows = {Style({Id::CategoryGroup, Id::NewPhraseLabel, Id::AddGroup}, GreyField())};
    for (int k = 0; k < PhraseCategoryCount; ++k) rows.push_back(Bind(m_Categories[k], Id::Categories[k], GreyField()));
    rows.push_back(Bind(m_Phrases, Id::Phrases, WhiteInputField()));
    rows.push_back(Bind(m_Joined, Id::Joined, GreyField()));
    rows.push_back(Bind(m_NewPhrase, Id::NewPhrase, WhiteInputField()));
    return rows;
}

Cwm_PLAKATDlg::Cwm_PLAKATDlg() {
    using plat::Notify;
    for (int id : Id::Categories) on(id, Notify::Clicked, [this] { LoadCategory(); });
    on(Id::Reload, Notify::Clicked, [this] { LoadCategory(); });
    on(Id::Phrases, Notify::SelChange, [this] { OnSelectionChange(); });
    on(Id::Transfer, Notify::Clicked, [this] { OnTransfer(); });
    on(Id::Before, Notify::Clicked, [this] { OnInsert(true); });
    on(Id::After, Notify::Clicked, [this] { OnInsert(false); });
    on(Id::Remove, Notify::Clicked, [this] { OnRemove(); });
    on(Id::WriteFile, Notify::Clicked, [this] { WriteCategoryFile(); });
    on(Id::CallDataSheet, Notify::Clicked, [this] { CallDataSheetDialog(this); });
}

int Cwm_PLAKATDlg::InitDialogData() {
    QuickEditTransfer.pending = 0;
    int category = QuickEditTransfer.targetSectionIndex;
    if (category < 1 || category >= PhraseCategoryCount) category = 1;
    QuickEditTransfer.targetSectionIndex = category;
    for (int k = 0; k < PhraseCategoryCount; ++k) m_Categories[k].setCheck(k == category ? 1 : 0);
    LoadCategory();
    return 1;
}

int Cwm_PLAKATDlg::CheckedCategory() {
    for (int k = 1; k < PhraseCategoryCount; ++k)
        if (m_Categories[k].getCheck() == 1) return k;
    return 1;
}

std::vector<std::string> Cwm_PLAKATDlg::ListedPhrases() {
    std::vector<std::string> phrases;
    for (int i = 0; i < m_Phrases.count(); ++i) phrases.push_back(m_Phrases.getText(i));
    return phrases;
}

void Cwm_PLAKATDlg::LoadCategory() {
    const FileStatus status = ListCategory();
    TellFileNotRead(PhraseCategoryFile(CheckedCategory()), status);
}

FileStatus Cwm_PLAKATDlg::ListCategory() {
    QuickEditTransfer.text.clear();
    m_Joined.setText("");
    const int category = CheckedCategory();
    QuickEditTransfer.targetSectionIndex = category;
    m_Phrases.resetContent();
    std::vector<std::string> phrases;
    const FileStatus status = ReadLineList(PhraseCategoryFile(category), phrases);  // missing: an empty list
    for (const std::string& phrase : phrases) m_Phrases.addString(phrase);
    return status;
}

void Cwm_PLAKATDlg::OnSelectionChange() {
    std::vector<std::string> selected;
    for (int i : m_Phrases.selItems()) selected.push_back(m_Phrases.getText(i));
    const bool all = JoinPhrases(selected, QuickEditTransfer.text);
    m_Joined.setText(QuickEditTransfer.text);
    if (!all) ShowMessage(this, JoinedTooLong);
}

void Cwm_PLAKATDlg::OnTransfer() {
    // The whole joined text goes, or nothing: no part of it is cut off on the way.
    QuickEditTransfer.text = m_Joined.text();
    if (!PhraseTransferFits(QuickEditTransfer.text, DataSheetText)) {
        ShowMessage(this, TransferTooLongText);
        return;
    }
    QuickEditTransfer.targetSectionIndex = CheckedCategory();
    QuickEditTransfer.pending = 1;
    plat::Window* call = item(Id::CallDataSheet);
    if (call) command(Id::CallDataSheet, plat::Notify::Clicked, call);
}

void Cwm_PLAKATDlg::OnInsert(bool before) {
    QuickEditTransfer.text.clear();
    std::vector<std::string> phrases = ListedPhrases();
    const std::vector<int> selected = m_Phrases.selItems();
    const std::string phrase = m_NewPhrase.text(NewPhraseLimit);
    if (InsertPhrase(phrases, selected, before, phrase) != PhraseEditDone) {
        ShowMessage(this, MissingHighlightText(LanguageNorwegian));
        return;
    }
    const int at = phrases.size() == 1 ? 0 : selected[0] + (before ? 0 : 1);
    m_Phrases.insertString(at, phrase);
    m_Phrases.setSel(-1, false);
    WriteCategoryFile();
}

void Cwm_PLAKATDlg::OnRemove() {
    QuickEditTransfer.text.clear();
    const std::vector<int> selected = m_Phrases.selItems();
    for (auto i = selected.rbegin(); i != selected.rend(); ++i) m_Phrases.deleteString(*i);
    m_Joined.setText("");
    m_Phrases.setSel(-1, false);
    WriteCategoryFile();
}

void Cwm_PLAKATDlg::WriteCategoryFile() {
    const std::string path = PhraseCategoryFile(CheckedCategory());
    // A file that is there but could not be read holds phrases the list never showed: it is not
    // written over.
    std::vector<std::string> onDisk;
    const FileStatus read = ReadLineList(path, onDisk);
    if (read != FileOk && read != FileMissing) {
        ListCategory();
        ShowMessage(this, FileReadErrorText(LanguageNorwegian, path, read) + NothingChangedText(LanguageNorwegian));
        return;
    }
    if (WriteTextLines(path, ListedPhrases()) == FileOk) return;
    // The file is as it was: so is the list.
    ListCategory();
    ShowMessage(this, FileWriteErrorText(LanguageNorwegian, path));
}

Cwm_PLAKATDlg* OpenQuickEditDialog(plat::Window* parent) {
    return ShowModelessDialog(QuickEditWindow, "PLAKAT", parent);
}
