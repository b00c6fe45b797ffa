#include "tools/database/datablad.h"

#include "tools/database/datablad_ids.h"

#include "core/records/records.h"
#include "framework/service.h"
#include "platform/app.h"
#include "platform/services.h"
#include "settings/settings.h"
#include "tools/database/database_files.h"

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
    for (int id : Id::Sections) on(id, Notify::EditChange, [this] { OnSectionChange(); });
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
    ShowSections(sections);
    for (int k = 0; k < DataSheetSectionCount; ++k) m_loaded[k] = {sections[k], m_Sections[k].text()};
    m_leftOutTold = false;
}

void Cwm_DatabladDlg::ShowSections(const DataSheetSections& sections) {
    m_loading = true;
    for (int k = 0; k < DataSheetSectionCount; ++k) m_Sections[k].setText(sections[k]);
    m_loading = false;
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
    m_Sections[section].setText(sections[section]);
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

void Cwm_DatabladDlg::OnSectionChange() {
    if (m_loading) return;
    const DataSheetJoinResult joined = JoinDataSheetSections(Sections());
    TellLeftOut((joined.warning & DataSheetTextLeftOut) != 0);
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
