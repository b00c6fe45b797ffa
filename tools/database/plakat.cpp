#include "tools/database/plakat.h"

#include "tools/database/datasheet.h"
#include "tools/database/plakat_ids.h"
#include "tools/database/sheet_windows.h"

#include "core/records/record_texts.h"
#include "core/records/records.h"
#include "framework/service.h"
#include "platform/services/services.h"
#include "settings/settings.h"
#include "tools/database/database_files.h"

Cwm_PLAKATDlg* QuickEditWindow = nullptr;

namespace {

namespace Id = PlakatId;

constexpr size_t NewPhraseLimit = 251;  // characters read from the new phrase

const char* const JoinedTooLong = "TEKSTOVERSKRIDELSE\n\nOverskridelse av lovlig tekstmengde!";
// A phrase file holds one phrase a line: a pasted phrase holding a line break would come back as
// two.
const char* const PhraseLineBreakText = "LISTETILFØRINGSFEIL\n\nEt listeelement kan ikke inneholde linjeskift!";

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
    on(Id::WriteFile, Notify::Clicked, [this] { WriteCategoryFile(m_phrases); });
    on(Id::CallDataSheet, Notify::Clicked, [this] { CallDataSheetDialog(this); });
}

int Cwm_PLAKATDlg::InitDialogData() {
    QuickEditTransfer.pending = 0;
    int category = QuickEditTransfer.targetSectionIndex;
    if (category < 1 || category >= PhraseCategoryCount) category = 1;
    QuickEditTransfer.targetSectionIndex = category;
    for (int k = 0; k < PhraseCategoryCount; ++k) m_Categories[k].setCheck(k == category ? 1 : 0);
    LoadCategory();
    // For screen readers (the window is Norwegian in both languages, and so are its names).
    m_Phrases.setAccessibleName("Setninger i kategorien");
    m_Joined.setAccessibleName("Valgte setninger");
    return 1;
}

int Cwm_PLAKATDlg::CheckedCategory() {
    for (int k = 1; k < PhraseCategoryCount; ++k)
        if (m_Categories[k].getCheck() == 1) return k;
    return 1;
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
    const FileStatus status = ReadLineList(PhraseCategoryFile(category), m_phrases);  // missing: an empty list
    ShowPhrases();
    return status;
}

void Cwm_PLAKATDlg::ShowPhrases() {
    const int top = m_Phrases.topIndex();
    m_Phrases.resetContent();
    m_Phrases.addStrings(m_phrases);
    if (top > 0 && top < m_Phrases.count()) m_Phrases.setTopIndex(top);
}

void Cwm_PLAKATDlg::OnSelectionChange() {
    std::vector<std::string> selected;
    for (int i : m_Phrases.selItems())
        if (i >= 0 && i < static_cast<int>(m_phrases.size())) selected.push_back(m_phrases[i]);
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
    std::vector<std::string> phrases = m_phrases;
    switch (InsertPhrase(phrases, m_Phrases.selItems(), before, ListLineText(m_NewPhrase.text(NewPhraseLimit)))) {
    case PhraseEditDone: break;
    case PhraseEditLineBreak: ShowMessage(this, PhraseLineBreakText); return;
    default: ShowMessage(this, MissingHighlightText(LanguageNorwegian)); return;
    }
    WriteCategoryFile(phrases);
}

void Cwm_PLAKATDlg::OnRemove() {
    QuickEditTransfer.text.clear();
    std::vector<std::string> phrases = m_phrases;
    RemovePhrases(phrases, m_Phrases.selItems());
    m_Joined.setText("");
    WriteCategoryFile(phrases);
}

void Cwm_PLAKATDlg::WriteCategoryFile(const std::vector<std::string>& phrases) {
    const std::string path = PhraseCategoryFile(CheckedCategory());
    // A file that is there but could not be read holds phrases the list never showed, and a
    // file another window or program changed holds phrases the list does not know of: neither
    // is written over, since the list's places no longer name the phrases they did.
    // No other program's save may land between the check and the rewrite.
    const FileRewriteLock hold(path);
    std::vector<std::string> onDisk;
    const FileStatus read = hold.Status() == FileOk ? ReadLineList(path, onDisk) : FileOk;
    std::string message;
    FileStatus written = FileOk;
    if (hold.Status() != FileOk) message = FileWriteErrorText(LanguageNorwegian, path, hold.Status());
    else if (read != FileOk && read != FileMissing)
        message = FileReadErrorText(LanguageNorwegian, path, read) + NothingChangedText(LanguageNorwegian);
    else if (onDisk != m_phrases || (written = WriteTextLines(path, phrases)) == FileChanged)
        message = ListChangedText(LanguageNorwegian);  // also by a program that takes no lock, during the save
    else if (written != FileOk)
        message = FileWriteErrorText(LanguageNorwegian, path, written);  // the file is as it was
    if (!message.empty()) {
        ListCategory();
        ShowMessage(this, message);
        return;
    }
    m_phrases = phrases;
    ShowPhrases();  // nothing selected
}

Cwm_PLAKATDlg* OpenQuickEditDialog(plat::Window* parent) {
    return ShowModelessDialog(QuickEditWindow, "PLAKAT", parent);
}
