#include "shell/omvorn1.h"

#include "shell/omvorn1_ids.h"

#include "core/files/files.h"
#include "framework/service.h"
#include "platform/services/services.h"
#include "settings/settings.h"

namespace {

namespace Id = OmvornatId;

const ControlText EnglishControlTexts[] = {{plat::IdCancel, "Close"},
                                           {Id::HomePageText, "vornat README"},
                                           {Id::MailText, "new message"},
                                           {Id::MirrorPageText, "README in the data folder"},
                                           {Id::SecondMailText, "new message"}};

// Blue underlined link text on the grey of the box.
Look LinkText() {
    plat::FontSpec f = LabelFont();
    f.underline = 1;
    return BlueTextOnGrey(f);
}

const char* CreditsText() {
    return EnglishTexts() ? "vornat: a chemistry workbench" : "vornat: en arbeidsbenk for kjemi";
}

// Opens the users' README with the desktop; when nothing could open it (no xdg-open, or the one
// started found no program for it), a message owned by the box says where it is.
void OpenReadme(plat::Window* box) {
    const std::string readme = AboutReadmePath();
    const plat::TextWithPath failed =
        EnglishTexts()
            ? plat::TextWithPath{"The README could not be opened:\n", readme, "\n\nOpen it from the file manager."}
            : plat::TextWithPath{"README kunne ikke åpnes:\n", readme, "\n\nÅpne den fra filbehandleren."};
    auto tell = [failed](plat::Window* owner) { ShowMessage(owner, failed, plat::MbOk | plat::MbIconExclamation); };
    if (!plat::openFile(readme, box, tell)) tell(box);
}

} // namespace

std::vector<ControlRow> Cwm_OMVORNATBaseDlg::ControlTable() {
    return {Style({Id::Logo}, ButtonImage("VRNTLOGO", true, DrawCentred)),
            Style({Id::Title}, GreyField().withFont(HelvFont(-32, 700))),
            Style({Id::MailLabel, Id::MirrorLabel}, GreyField()),
            Style({Id::HomePageText, Id::MailText, Id::MirrorPageText, Id::SecondMailText}, LinkText())};
}

Cwm_OMVORNATDlg::Cwm_OMVORNATDlg(const char* name, plat::Window* parent) : Cwm_OMVORNATBaseDlg(name, parent) {
    on(Id::Logo, plat::Notify::DoubleClicked, [this] { OnLogoDoubleClick(); });
    on(Id::HomePage, plat::Notify::Clicked, [this] { OnHomePageLink(); });
    on(Id::Mail, plat::Notify::Clicked, [this] { OnMailLink(); });
    on(Id::MirrorPage, plat::Notify::Clicked, [this] { OnMirrorPageLink(); });
    on(Id::SecondMail, plat::Notify::Clicked, [this] { OnSecondMailLink(); });
}

int Cwm_OMVORNATDlg::InitDialogData() {
    if (EnglishTexts()) SetDialogTexts(*this, "ABOUT VORNAT", EnglishControlTexts);
    // The links' click areas are named by the texts under them (the keyboard reaches them too).
    item(Id::HomePage)->nameFromLabels({item(Id::HomePageText)});
    item(Id::MirrorPage)->nameFromLabels({item(Id::MirrorLabel), item(Id::MirrorPageText)});
    return 1;
}

void Cwm_OMVORNATDlg::OnLogoDoubleClick() { ShowMessage(this, CreditsText()); }

// The links leave the box open. There is no web site: both page links open the users' README in
// the data folder. There is no mail address either: the mail rows are hidden and their links open
// nothing.
void Cwm_OMVORNATDlg::OnHomePageLink() { OpenReadme(this); }
void Cwm_OMVORNATDlg::OnMailLink() {}
void Cwm_OMVORNATDlg::OnMirrorPageLink() { OpenReadme(this); }
void Cwm_OMVORNATDlg::OnSecondMailLink() {}

std::string AboutReadmePath() { return DiskPath("README.md"); }

int RunAboutDialog(plat::Window* parent) { return RunModalDialog<Cwm_OMVORNATDlg>("OMVORNAT", parent); }
