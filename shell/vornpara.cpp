#include "shell/vornpara.h"

#include "shell/vornpara_ids.h"

#include "core/records/record_texts.h"
#include "framework/service.h"
#include "platform/services/services.h"
#include "platform/windows/controls.h"
#include "settings/settings.h"

namespace {

namespace Id = VornparaId;

const ControlText EnglishControlTexts[] = {{plat::IdCancel, "Close"}, {Id::Save, "Save settings"}};

} // namespace

std::vector<ControlRow> Cwm_VORNPARABaseDlg::ControlTable() {
    return {Bind(m_Periodic, Id::Periodic, GreyField()),     Bind(m_Database, Id::Database, GreyField()),
            Bind(m_Balance, Id::Balance, GreyField()),       Bind(m_Molecular, Id::Molecular, GreyField()),
            Bind(m_None, Id::None, GreyField()),             Style({Id::Group}, GreyField()),
            Bind(m_Thermo, Id::Thermo, GreyField()),         Bind(m_SolProduct, Id::SolProduct, GreyField()),
            Bind(m_AcidBase, Id::AcidBase, GreyField()),     Bind(m_Dictionary, Id::Dictionary, GreyField())};
}

Cwm_VORNPARADlg::Cwm_VORNPARADlg(const char* name, plat::Window* parent) : Cwm_VORNPARABaseDlg(name, parent) {
    on(Id::Save, plat::Notify::Clicked, [this] { OnSaveSettings(); });
}

int Cwm_VORNPARADlg::InitDialogData() {
    const int wanted = StartupTool > 0 ? Id::StartupRadio(StartupTool) : Id::None;
    // A value without a radio (5 to 9, above 13) selects none.
    for (CUserButton* radio : {&m_Periodic, &m_Database, &m_Balance, &m_Molecular, &m_None, &m_Thermo,
                               &m_SolProduct, &m_AcidBase, &m_Dictionary})
        if (radio->exists() && radio->id() == wanted) radio->setCheck(1);
    if (EnglishTexts()) SetDialogTexts(*this, "VORNAT - SETUP", EnglishControlTexts);
    return 1;
}

void Cwm_VORNPARADlg::OnSaveSettings() {
    int chosen = Id::StartupRadio(5);  // none of the first four: a value that opens nothing at start
    for (CUserButton* radio : {&m_Periodic, &m_Database, &m_Balance, &m_Molecular})
        if (radio->getCheck() != 0) {
            chosen = radio->id();
            break;
        }
    if (m_None.getCheck() != 0) chosen = Id::StartupRadio(0);
    for (CUserButton* radio : {&m_Thermo, &m_SolProduct, &m_AcidBase, &m_Dictionary})
        if (radio->getCheck() != 0) chosen = radio->id();
    StartupTool = Id::StartupToolOf(chosen);
    if (const FileStatus status = WriteSettingsFile(); status != FileOk)
        ShowMessage(this, FileWriteErrorText(LanguageCode, SettingsFilePath, status));
}

int RunSetupDialog(plat::Window* parent) { return RunModalDialog<Cwm_VORNPARADlg>("VORNPARA", parent); }
