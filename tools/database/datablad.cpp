#include "tools/database/datablad.h"

#include "tools/database/datablad_ids.h"

#include "core/records/records.h"
#include "framework/service.h"
#include "platform/services/services.h"
#include "platform/windows/app.h"
#include "settings/settings.h"
#include "tools/database/database_files.h"

#include <algorithm>
#include <utility>

Cwm_DatabladDlg* DataSheetWindow = nullptr;

namespace {

namespace Id = DatabladId;

constexpr HazardKind SymbolKinds[3] = {HazardHealth, HazardFire, HazardEnvironment};

const char* const LeftOutText =
    "TEKSTOVERSKRIDELSE\n\nDatabladet har ikke plass til all teksten.\nTekst som ikke får plass, "
    "blir stående i vinduet,\nmen kommer ikke med i RISIKO/SIKKERHET\nfør tekstmengden er "
    "redusert!";

// A message shown after the handler that found it (never inside an activation).
void PostMessage(const std::string& text) {
    plat::postTask([text] { ShowMessage(DataSheetWindow, text); });
}

}  // namespace

std::vector<ControlRow> Cwm_DatabladBaseDlg::ControlTable() {
    std::vector<ControlRow> rows = {Style(IdRange(Id::FirstLabel, Id::LastLabel), GreyField())};
    for (int k = 0; k < 3; ++k) rows.push_back(Bind(m_Symbols[k], Id::Symbols[k], WhiteInputField()));
    for (int k = 0; k < DataSheetSectionCount; ++k)
        rows.push_back(Bind(m_Sections[k], Id::Sections[k], WhiteInputField()));
    return rows;
}

Cwm_DatabladDlg::Cwm_DatabladDlg() {
    using plat::Notify;
    on(Id::InsertTemplates, Notify::Clicked, [this] { OnInsertTemplates(); });
    on(Id::ClearText, Notify::Clicked, [this] { OnClearText(); });
    on(Id::QuickEdit, Notify::Clicked, [this] { OpenQuickEditDialog(this); });
    for (int k = 0; k < 3; ++k) on(Id::Symbols[k], Notify::SelChange, [this, k] { OnSymbolChange(k); });
    for (int k = 0; k < DataSheetSectionCount; ++k)
        on(Id::Sections[k], Notify::EditChange, [this, k] { OnSectionChange(k); });
}

int Cwm_DatabladDlg::InitDialogData() {
    DataSheetWindowState = DataSheetLoad;
    JoinOrLoad();
    for (int k = 0; k < 3; ++k) {
        ReadLineList(HazardSymbolFile(SymbolKinds[k]), m_symbolEntries[k]);  // missing: empty
        for (const std::string& entry : m_symbolEntries[k]) m_Symbols[k].addString(entry);
    }
    SelectSymbols();
    DataSheetWindowState = DataSheetOpen;
    return 1;
}

DataSheetSections Cwm_DatabladDlg::Sections() const {
    DataSheetSections sections;
    for (int k = 0; k < DataSheetSectionCount; ++k) sections[k] = m_loaded[k].AsStored(m_Sections[k].text());
    return sections;
}

void Cwm_DatabladDlg::Activated() {
    if (DataSheetWindowState != DataSheetLoad) DataSheetWindowState = DataSheetJoin;
    JoinOrLoad();
    DataSheetWindowState = DataSheetOpen;
    AppendTransfer();
    SelectSymbols();
}

void Cwm_DatabladDlg::JoinOrLoad() {
    if (DataSheetWindowState == DataSheetJoin) JoinSections();
    else if (DataSheetWindowState == DataSheetLoad) LoadSections();
}

void Cwm_DatabladDlg::JoinSections() {
    const DataSheetJoinResult joined = JoinDataSheetSections(Sections());
    DataSheetText = joined.text;
    DataSheetWarning = joined.warning;
    TellLeftOut((joined.warning & DataSheetTextLeftOut) != 0);
}

void Cwm_DatabladDlg::LoadSections() {
    const DataSheetSections sections = SplitDataSheetSections(DataSheetText);
    for (int k = 0; k < DataSheetSectionCount; ++k) {
        m_previous[k] = SetSectionText(k, sections[k]);
        m_loaded[k] = {sections[k], m_previous[k]};
    }
    LimitSections();
    m_leftOutTold = false;
}

void Cwm_DatabladDlg::ShowSections(const DataSheetSections& sections) {
    for (int k = 0; k < DataSheetSectionCount; ++k) m_previous[k] = SetSectionText(k, sections[k]);
    LimitSections();
}

std::string Cwm_DatabladDlg::SetSectionText(int k, const std::string& text) {
    const bool loading = std::exchange(m_loading, true);
    m_Sections[k].setText(text);
    m_loading = loading;
    return m_Sections[k].text();
}

namespace {

// The characters of a section as its field counts them: a line break (CR LF) is one.
long FieldCharacters(const std::string& text) {
    return static_cast<long>(text.size()) - static_cast<long>(std::count(text.begin(), text.end(), '\r'));
}

}  // namespace

void Cwm_DatabladDlg::LimitSections() {
    // Each character takes at least one place in the join, so a field stopped at its room never
    // holds more than the sheet has room for unless line breaks (three places each) come with it.
    const DataSheetSections sections = Sections();
    for (int k = 0; k < DataSheetSectionCount; ++k) {
        const long shown = FieldCharacters(m_Sections[k].text());
        const long room = DataSheetRoom(sections, k) - static_cast<long>(SectionJoinCount(sections[k]));
        // A limit of 0 would be none; a text the sheet has no room for is never cut by it.
        m_limits[k] = static_cast<int>(std::max(shown + std::max(room, 0L), 1L));
        m_Sections[k].limitText(m_limits[k]);
    }
}

void Cwm_DatabladDlg::AppendTransfer() {
    if (QuickEditTransfer.pending != 1) return;
    QuickEditTransfer.pending = 0;
    const int section = QuickEditTransfer.targetSectionIndex;
    DataSheetSections sections = Sections();
    // A transfer that would push text out of the data sheet is not appended, and the user
    // is told.
    if (!PhraseAppendFits(sections, section, QuickEditTransfer.text)) {
        PostMessage(TransferTooLongText);
        return;
    }
    sections[section] += QuickEditTransfer.text;
    m_previous[section] = SetSectionText(section, sections[section]);
    LimitSections();
}

void Cwm_DatabladDlg::SelectSymbols() {
    const std::string* codes[3] = {&HazardSymbolCodes.health, &HazardSymbolCodes.fire, &HazardSymbolCodes.environment};
    for (int k = 0; k < 3; ++k) m_Symbols[k].setCurSel(FindHazardEntry(m_symbolEntries[k], *codes[k], SymbolKinds[k]));
}

void Cwm_DatabladDlg::OnInsertTemplates() {
    DataSheetSections sections;
    for (int k = 0; k < DataSheetSectionCount; ++k) sections[k] = DataSheetTemplate(k);
    ShowSections(sections);
    JoinSections();
}

void Cwm_DatabladDlg::OnClearText() {
    ShowSections(DataSheetSections());
    JoinSections();
}

void Cwm_DatabladDlg::OnSectionChange(int k) {
    if (m_loading) return;
    std::string said;
    if (!FitEntry(k)) said = DataSheetFullText(LanguageCode);
    m_previous[k] = m_Sections[k].text();
    // Bytes another program wrote that the section could not show are stored as '?' from now on.
    m_loaded[k].TellUndefinedBytesOnce(m_previous[k], LanguageCode, said);
    m_Sections[k].showMessage(said);
    LimitSections();
    const DataSheetJoinResult joined = JoinDataSheetSections(Sections());
    TellLeftOut((joined.warning & DataSheetTextLeftOut) != 0);
}

bool Cwm_DatabladDlg::FitEntry(int k) {
    // The sheet as it was before this entry: one that did not fit then (sections a refused
    // overwrite laid together) is told as a whole, below.
    DataSheetSections sections = Sections();
    const std::string now = m_Sections[k].text();
    const std::string& before = m_previous[k];
    sections[k] = before;
    if ((JoinDataSheetSections(sections).warning & DataSheetTextLeftOut) != 0) return true;
    const long room = DataSheetRoom(sections, k);
    if (now.empty() || static_cast<long>(SectionJoinCount(now)) <= room) return true;
    // The entry is what stands between the parts the text before and after have in common; it
    // keeps as much of its start as the sheet has room for, as a field keeps what its limit takes.
    size_t start = 0;
    while (start < before.size() && start < now.size() && before[start] == now[start]) ++start;
    if (start > 0 && now[start - 1] == '\r') --start;  // never between CR and LF
    size_t end = 0;
    while (end < before.size() - start && end < now.size() - start &&
           before[before.size() - 1 - end] == now[now.size() - 1 - end])
        ++end;
    const std::string removed = before.substr(start, before.size() - start - end);
    const std::string entry = now.substr(start, now.size() - start - end);
    // The room less what the section keeps around the entry.
    const long entryRoom =
        room - static_cast<long>(SectionJoinCount(before)) + static_cast<long>(SectionJoinCount(removed)) - 1;
    const size_t kept = DataSheetFittingPart(entry, entryRoom > 0 ? static_cast<size_t>(entryRoom) : 0);
    const std::string text = now.substr(0, start) + entry.substr(0, kept) + now.substr(now.size() - end);
    SetSectionText(k, text);
    // The caret after what went in, counted as the field counts: a line break is one character.
    const std::string head = text.substr(0, start + kept);
    const int caret = static_cast<int>(head.size() - static_cast<size_t>(std::count(head.begin(), head.end(), '\r')));
    m_Sections[k].setSel(caret, caret);
    // An entry the field stopped at its limit has said already that the rest was left out.
    return FieldCharacters(now) >= m_limits[k];
}

void Cwm_DatabladDlg::OnSymbolChange(int kind) {
    const int selected = m_Symbols[kind].curSel();
    const std::string code =
        selected >= 0 ? HazardCodeOfEntry(m_Symbols[kind].getText(selected), SymbolKinds[kind]) : std::string();
    std::string* codes[3] = {&HazardSymbolCodes.health, &HazardSymbolCodes.fire, &HazardSymbolCodes.environment};
    *codes[kind] = code;
}

void Cwm_DatabladDlg::TellLeftOut(bool leftOut) {
    if (leftOut && !m_leftOutTold) PostMessage(LeftOutText);
    m_leftOutTold = leftOut;
}

void Cwm_DatabladDlg::OnActivate(bool active) {
    // Hiding the window while it is destroyed deactivates it once more; the sections were
    // joined when it was closed.
    if (!m_destroying) Activated();
    Cwm_DatabladBaseDlg::OnActivate(active);
}

void Cwm_DatabladDlg::OnOK() { JoinOrLoad(); }

void Cwm_DatabladDlg::OnCancel() {
    DataSheetWindowState = DataSheetJoin;
    JoinOrLoad();
    DataSheetWindowState = DataSheetOpen;
    Cwm_DatabladBaseDlg::OnCancel();
}

void Cwm_DatabladDlg::OnDestroy() {
    m_destroying = true;
    DataSheetWindowState = DataSheetClosed;
    Cwm_DatabladBaseDlg::OnDestroy();
}

Cwm_DatabladDlg* OpenDataSheetDialog(plat::Window* parent) {
    return ShowModelessDialog(DataSheetWindow, "DATABLAD", parent);
}

void CallDataSheetDialog(plat::Window* parent) {
    if (Cwm_DatabladDlg* sheet = OpenDataSheetDialog(parent)) sheet->Activated();
}

bool DataSheetWindowOpen() { return DataSheetWindow && DataSheetWindowState == DataSheetOpen; }

void ReloadDataSheetDialog() {
    if (!DataSheetWindowOpen()) return;
    // As if activated: the sections loaded, then the symbols of the new record.
    DataSheetWindowState = DataSheetLoad;
    DataSheetWindow->Activated();
}

void JoinDataSheetDialog() {
    if (!DataSheetWindowOpen()) return;
    DataSheetWindowState = DataSheetJoin;
    DataSheetWindow->JoinOrLoad();
    DataSheetWindowState = DataSheetOpen;
}
