// The shell on the offscreen platform: the main window with its menus and panel, every command
// and button reaching its tool, the language, the start-up tool, Setup, About and Exit.
#include "main_window_fixture.h"

#include "kit/foreign_names.h"
#include "kit/full_disk.h"
#include "kit/kit.h"

#include "shell/client_panel.h"
#include "shell/data_folder.h"
#include "shell/menu_switch.h"
#include "shell/omvorn1.h"
#include "shell/omvorn1_ids.h"
#include "shell/vornat.h"
#include "shell/vornpara.h"
#include "shell/vornpara_ids.h"

#include "core/files/files.h"
#include "core/records/record_texts.h"
#include "platform/drawing/paint_p.h"
#include "platform/hooks.h"
#include "platform/qtext.h"
#include "platform/resources/resources.h"
#include "platform/resources/resources_p.h"
#include "platform/services/services.h"
#include "platform/windows/controls.h"
#include "platform/windows/units.h"
#include "settings/settings.h"
#include "tools/client_panel_ids.h"
#include "tools/tool_table.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// One tool: its commands in the three menus (0: none), its panel button (0: none) and its template.
struct Tool {
    int menu2, menu3, menu4, button;
    const char* templateName;
};

const Tool kTools[] = {
    {4000, 4021, 4041, 0, "VORNPARA"},
    {4002, 4023, 4043, 126, "CALCULATOR"},
    {4003, 4024, 4044, 108, "MOLEKYLKALKULATOR"},
    {4004, 4025, 4045, 107, "BALANSERE"},
    {4005, 4026, 4046, 109, "TERMODYNAMIKK"},
    {4006, 4027, 4047, 10281, "REDOKS"},
    {4007, 4028, 4048, 110, "SOLUPROD"},
    {4008, 4029, 4049, 111, "SYREBASE"},
    {4009, 4030, 4050, 114, "MASSSP"},
    {4010, 4031, 4051, 116, "FUNCPLOT"},
    {4011, 4032, 4052, 118, "MOLVIEW"},
    {4012, 4033, 4053, 124, "TRIPLOT"},
    {4013, 0, 0, 106, "KJEMIKALIEDATABASE"},
    {4014, 4034, 4054, 113, "ORDLISTE"},
    {4015, 4035, 4055, 105, "PERIODESYSTEMET"},
    {4016, 4036, 4056, 0, "INDIKATORER"},
    {4017, 4037, 4057, 120, "CONVERT"},
    {4018, 4038, 4058, 129, "SOLCHART"},
    {4019, 4039, 4059, 122, "GASEQ1"},
    {4020, 4040, 4060, 0, "OMVORNAT"},
    {0, 0, 0, 131, "FTNMRDLG"},
};
// The Exit command in the three menus.
const int kExitCommands[] = {4001, 4022, 4042};

// The labels of the panel in Norwegian and English.
struct LabelTexts {
    int id;
    const char* norwegian;
    const char* english;
};

const LabelTexts kLabels[] = {
    {10157, "  Periodesystemet", "   Periodic Table"},
    {10159, "Kjemikaliedatabase", "Kjemikaliedatabase"},
    {10162, "  Molekylkalkulator", "Molecular Calculator"},
    {10161, "       Balansere", "       Balance"},
    {10160, "     Termokjemi", "  Thermochemistry"},
    {10239, "Løselighetsprodukt", "  Solubility Product"},
    {112, "  Svak syre/base", " Weak acid/base"},
    {10278, "      Ordliste", "    Dictionary"},
    {10282, "   Elektrokjemi", "Electrochemistry"},
    {115, "Spektroskopi", "Spectroscopy"},
    {117, " Kurvetilpasning", "      Curve Fit"},
    {128, "&& Funksjonsplott", "&& Function Plot"},
    {119, "3-D Molekylframviser", "Molecular 3-D Viewer"},
    {121, "Konverteringer", "  Conversions"},
    {123, "Gassligninger", "Gas Equations"},
    {125, "Ternært plott", "Ternary Plot"},
    {127, "    Kalkulator", "    Calculator"},
    {130, "Løselighetstabell", " Solubility Chart"},
    {104, "VORNAT", "VORNAT"},
    {132, "FT-NMR", "FT-NMR"},
};

class Shell : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        std::filesystem::create_directory("dats");
    }

    // A settings file holding these lines (the others "0"), as far as the highest line given.
    static void writeSettings(const std::map<int, std::string>& values) {
        std::ofstream out("dats/vornpar.dat");
        for (int line = 1; line <= values.rbegin()->first; ++line) {
            auto it = values.find(line);
            out << (it != values.end() ? it->second : std::string("0")) << "\r\n";
        }
    }

    // The main window, shown, with the panel's first focus behind it.
    static Cwm_MainWnd& openMainWindow() {
        Cwm_MainWnd* frame = CreateMainFrame(nullptr);
        EXPECT_TRUE(frame->exists());
        kit::activate(*frame);
        kit::processEvents();
        return *frame;
    }

    static Cwm_NONAMEClientDlg& panel(Cwm_MainWnd& frame) {
        return *dynamic_cast<Cwm_NONAMEClientDlg*>(frame.client());
    }

    // How often a tool was reached since `boxes`/`modals` entries: its dialog opened, or the box
    // that says its template is missing.
    static int timesReached(const char* templateName, std::size_t boxes = 0, std::size_t modals = 0) {
        int n = 0;
        const std::string missing = std::string("Cannot create dialog box  ") + templateName;
        for (std::size_t i = boxes; i < kit::messageBoxes().size(); ++i)
            if (kit::messageBoxes()[i].text == missing) ++n;
        for (std::size_t i = modals; i < kit::modalsOpened().size(); ++i)
            if (kit::modalsOpened()[i] == templateName) ++n;
        return n;
    }

    static Strings linesOf(const std::string& path) {
        Strings lines;
        EXPECT_EQ(ReadTextLines(path, lines), FileOk);
        return lines;
    }
};

TEST_F(Shell, MainWindowCarriesTheMenuAndThePanelOfPictureButtons) {
    Cwm_MainWnd& frame = openMainWindow();
    EXPECT_EQ(frame.text(), "VORNAT");
    EXPECT_EQ(frame.menuName(), "NONAME");
    ASSERT_NE(frame.client(), nullptr);
    EXPECT_EQ(frame.send(BLDPrivateMessage(), BldGetFrameSlot, SlotClientView),
              reinterpret_cast<std::intptr_t>(frame.client()));
    EXPECT_EQ(frame.children().size(), 1u);
    // The frame is the panel's size and cannot be resized.
    EXPECT_EQ(frame.client()->clientRect().width(), plat::dluToPixelsX(281));
    EXPECT_EQ(frame.clientRect().width(), plat::dluToPixelsX(281));
    EXPECT_EQ(frame.widget()->minimumSize(), frame.widget()->maximumSize());
    Cwm_NONAMEClientDlg& p = panel(frame);
    for (const Tool& t : kTools) {
        if (!t.button) continue;
        bool shown = t.button != ClientId::FtNmr;
        EXPECT_EQ(p.item(t.button)->isVisible(), shown) << t.button;
        EXPECT_EQ(p.item(t.button)->isEnabled(), shown) << t.button;
    }
    for (int id : {ClientId::FtNmrLabel, ClientId::SpareButton1, ClientId::SpareButton2})
        EXPECT_FALSE(p.item(id)->isVisible()) << id;
    for (const LabelTexts& l : kLabels) EXPECT_EQ(p.item(l.id)->text(), l.norwegian) << l.id;
    EXPECT_TRUE(kit::messageBoxes().empty()); // every picture found
}

TEST_F(Shell, RepaintingThePanelDecodesAndScalesNoPictureAgain) {
    Cwm_MainWnd& frame = openMainWindow();
    kit::capture(*frame.client());
    const int decodes = plat::resourceImageDecodes(), copies = plat::scaledImageCopies();
    for (int repaint = 0; repaint < 2; ++repaint) kit::capture(*frame.client());
    EXPECT_EQ(plat::resourceImageDecodes(), decodes);
    EXPECT_EQ(plat::scaledImageCopies(), copies);
}

// The tables above are this test's own, so that a row that loses its command, its button or
// its label fails; they must also hold every row of the program's windows (the shell's and the
// table of tools) and every label of the panel, so that the tests below reach each of them.
TEST_F(Shell, TheTablesHereHoldEveryRowWithACommandOrAButtonAndEveryPanelLabel) {
    auto line = [](const char* templateName, int menu2, int menu3, int menu4, int button) {
        return std::string(templateName) + " " + std::to_string(menu2) + " " + std::to_string(menu3) + " " +
               std::to_string(menu4) + " " + std::to_string(button);
    };
    Strings rows, listed;
    for (const ToolRow* row : ProgramRows()) {
        const ToolMenuCommands& m = row->menus;
        if (!row->templateName) {
            EXPECT_EQ(row->run, ExitApplication);
            EXPECT_EQ((std::vector<int>{m.menu2, m.menu3, m.menu4}),
                      std::vector<int>(std::begin(kExitCommands), std::end(kExitCommands)));
        } else if (m.menu2 || m.menu3 || m.menu4 || row->button.id) {
            rows.push_back(line(row->templateName, m.menu2, m.menu3, m.menu4, row->button.id));
        }
    }
    for (const Tool& t : kTools) listed.push_back(line(t.templateName, t.menu2, t.menu3, t.menu4, t.button));
    std::sort(rows.begin(), rows.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, rows);

    std::set<int> labels, panelLabels;
    for (const LabelTexts& l : kLabels) labels.insert(l.id);
    const plat::DialogTemplate* client = plat::findDialogTemplate("CLIENT");
    ASSERT_NE(client, nullptr);
    for (const plat::ControlTemplate& c : client->controls)
        if (c.type == plat::ControlType::Static) panelLabels.insert(c.id);
    EXPECT_EQ(labels, panelLabels);
}

TEST_F(Shell, EveryMenuCommandReachesItsTool) {
    const struct {
        const char* menu;
        int Tool::*id;
        int exitId;
    } menus[] = {{"NONAME", &Tool::menu2, kExitCommands[0]},
                 {"NONAM2", &Tool::menu3, kExitCommands[1]},
                 {"NONAM3", &Tool::menu4, kExitCommands[2]}};
    for (const auto& m : menus) {
        Cwm_MainWnd& frame = openMainWindow();
        ASSERT_EQ(SwitchMenuByName(&frame, m.menu), 1);
        for (const Tool& t : kTools) {
            int id = t.*(m.id);
            if (!id) continue;
            std::size_t boxes = kit::messageBoxes().size(), modals = kit::modalsOpened().size();
            EXPECT_TRUE(frame.chooseMenuItem(id)) << m.menu << " " << id;
            EXPECT_EQ(timesReached(t.templateName, boxes, modals), 1) << m.menu << " " << id;
        }
        // Only the first menu has the chemical database.
        EXPECT_EQ(frame.isMenuItemEnabled(4013), std::string(m.menu) == "NONAME");
        // Exit destroys the main window.
        EXPECT_TRUE(frame.chooseMenuItem(m.exitId));
        kit::processEvents();
        EXPECT_EQ(MainFrame, nullptr) << m.menu;
    }
}

TEST_F(Shell, EveryPanelButtonReachesItsTool) {
    Cwm_MainWnd& frame = openMainWindow();
    Cwm_NONAMEClientDlg& p = panel(frame);
    for (const Tool& t : kTools) {
        if (!t.button) continue;
        std::size_t boxes = kit::messageBoxes().size(), modals = kit::modalsOpened().size();
        if (t.button == 131) {
            // The FT-NMR button is hidden and disabled: the user cannot press it, its handler is there.
            EXPECT_FALSE(kit::click(p, ClientId::FtNmr));
            p.command(ClientId::FtNmr, plat::Notify::Clicked, p.item(ClientId::FtNmr));
        } else {
            EXPECT_TRUE(kit::click(p, t.button)) << t.button;
        }
        EXPECT_EQ(timesReached(t.templateName, boxes, modals), 1) << t.button;
    }
}

TEST_F(Shell, AfterAToolClosesTheFocusGoesBackToTheButtonThatOpenedIt) {
    Cwm_MainWnd& frame = openMainWindow();
    Cwm_NONAMEClientDlg& p = panel(frame);
    // Tabbed to and pressed with the keyboard, and clicked with the mouse.
    for (int button : {ClientId::Balance, ClientId::GasEq, ClientId::Calculator}) {
        std::size_t modals = kit::modalsOpened().size();
        if (button == ClientId::Calculator) {
            EXPECT_TRUE(kit::click(p, button));
        } else {
            ASSERT_TRUE(kit::focus(p, button));
            kit::pressKey(p, Qt::Key_Space);
        }
        kit::processEvents();
        EXPECT_EQ(kit::modalsOpened().size(), modals + 1) << button;  // the tool opened and closed
        EXPECT_EQ(kit::focusedId(p), button);
    }
}

TEST_F(Shell, EscapeAndEnterLeaveThePanelInPlace) {
    // Two quick Escapes to leave a tool reach the panel once the tool has gone.
    Cwm_MainWnd& frame = openMainWindow();
    Cwm_NONAMEClientDlg& p = panel(frame);
    for (int key : {Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Return}) {
        p.widget()->setFocus();  // no push button focused: Enter reaches the default id
        kit::pressKey(p, key);
    }
    kit::processEvents();
    ASSERT_EQ(frame.client(), &p);
    EXPECT_TRUE(p.exists());
    EXPECT_EQ(frame.send(BLDPrivateMessage(), BldGetFrameSlot, SlotClientView), reinterpret_cast<std::intptr_t>(&p));
    std::size_t boxes = kit::messageBoxes().size(), modals = kit::modalsOpened().size();
    EXPECT_TRUE(kit::click(p, ClientId::Balance));
    EXPECT_EQ(timesReached("BALANSERE", boxes, modals), 1);
}

TEST_F(Shell, LanguageChoosesTheLabelsAndTheMenuOnTheFirstFocus) {
    // A code of neither language is damage: the desktop's language.
    const bool desktopEnglish = LanguageFromLocale() == LanguageEnglish;
    const struct {
        const char* code;
        bool english;
    } cases[] = {{"47", false}, {"44", true}, {"45", desktopEnglish}};
    for (const auto& c : cases) {
        MenuSwitchPending = 0;
        writeSettings({{1, "XXXXXXXXXX"}, {2, "iLANGVORNAT="}, {3, c.code}});
        Cwm_MainWnd& frame = openMainWindow();
        EXPECT_EQ(frame.menuName(), c.english ? "NONAM3" : "NONAME") << c.code;
        Cwm_NONAMEClientDlg& p = panel(frame);
        for (const LabelTexts& l : kLabels)
            EXPECT_EQ(p.item(l.id)->text(), c.english ? l.english : l.norwegian) << c.code << " " << l.id;
        // The menu is chosen once: a later focus leaves it.
        SwitchMenuByName(&frame, "NONAM2");
        p.OnSetFocus();
        EXPECT_EQ(frame.menuName(), "NONAM2");
        frame.destroy();
        kit::processEvents();
    }
}

TEST_F(Shell, StartupToolOpensOnceOnTheFirstCursorMessage) {
    // The database tells that the list of its files is missing here (one box more).
    const struct {
        int tool;
        const char* templateName;
        std::size_t told;
    } cases[] = {{10, "TERMODYNAMIKK", 0}, {2, "KJEMIKALIEDATABASE", 1},
                 {13, "ORDLISTE", 0},      {0, nullptr, 0},
                 {7, nullptr, 0},          {14, nullptr, 0}};
    for (const auto& c : cases) {
        AutoStartPending = 1;
        writeSettings({{1, "XXXXXXXXXX"}, {2, "iLANGVORNAT="}, {3, "47"}, {30, std::to_string(c.tool)}});
        std::size_t boxes = kit::messageBoxes().size(), modals = kit::modalsOpened().size();
        Cwm_MainWnd& frame = openMainWindow();
        EXPECT_EQ(StartupTool, c.tool);
        kit::hover(*frame.client());
        kit::hover(*frame.client(), ClientId::Periodic);
        kit::hover(*frame.client());
        if (c.templateName) {
            EXPECT_EQ(timesReached(c.templateName, boxes, modals), 1) << c.tool;
        }
        EXPECT_EQ(kit::messageBoxes().size() + kit::modalsOpened().size(),
                  boxes + modals + (c.templateName ? 1 : 0) + c.told)
            << c.tool;
        if (c.told) {
            ASSERT_FALSE(kit::messageBoxes().empty());
            EXPECT_NE(kit::messageBoxes().back().text.find("dats\\opendats.dat"), std::string::npos);
        }
        EXPECT_EQ(AutoStartPending, 0);
        frame.destroy();
        kit::processEvents();
    }
}

TEST_F(Shell, SetupSavesEveryLineWithTheStartupTool) {
    // The start-up tool as Setup finds it, and as it is saved.
    const struct { int before, saved; } cases[] = {
        {1, 1}, {2, 2}, {3, 3}, {4, 4}, {10, 10}, {11, 11}, {12, 12}, {13, 13},
        {0, 0}, {-4, 0}, {6, 0}, {5, 5}, {7, 5}, {9, 5}, {14, 5}, {10001, 5}};
    LanguageCode = LanguageEnglish;
    BalanceLimitMax = 33;
    SpectroscopySettings.molecularFormula = "C6H6";
    for (const auto& c : cases) {
        StartupTool = c.before;
        std::filesystem::remove("dats/vornpar.dat");
        kit::onNextModal([](plat::Dialog& d) {
            EXPECT_EQ(d.text(), "VORNAT - SETUP");
            EXPECT_EQ(kit::field(d, plat::IdCancel), "Close");
            EXPECT_EQ(kit::field(d, VornparaId::Save), "Save settings");
            EXPECT_EQ(kit::field(d, VornparaId::Periodic), "Periodesystemet"); // the hidden radios stay Norwegian
            EXPECT_TRUE(kit::click(d, VornparaId::Save));
            EXPECT_TRUE(kit::click(d, VornparaId::Save)); // saving twice writes the same file
            EXPECT_TRUE(d.exists());           // the box stays open after saving
        });
        EXPECT_EQ(RunSetupDialog(nullptr), 2);
        Strings lines = linesOf("dats\\vornpar.dat");
        ASSERT_EQ(lines.size(), 150u) << c.before;
        EXPECT_EQ(lines[0], "XXXXXXXXXX");
        EXPECT_EQ(lines[2], "44");
        EXPECT_EQ(lines[16], "33");
        EXPECT_EQ(lines[29], std::to_string(c.saved)) << c.before;
        EXPECT_EQ(lines[61], "C6H6");
        EXPECT_EQ(lines[149], "0");
        EXPECT_EQ(StartupTool, c.saved);
    }
    EXPECT_TRUE(kit::messageBoxes().empty());
    BalanceLimitMax = 20;
    SpectroscopySettings.molecularFormula.clear();
}

TEST_F(Shell, SetupTellsTheUserWhenTheFileCannotBeWritten) {
    std::filesystem::remove_all("dats");
    kit::onNextModal([](plat::Dialog& d) {
        EXPECT_EQ(d.text(), "OPPSETT");
        EXPECT_EQ(kit::field(d, plat::IdCancel), "Lukk");
        EXPECT_TRUE(kit::click(d, VornparaId::Save));
        ASSERT_EQ(kit::messageBoxes().size(), 1u);
        EXPECT_EQ(kit::messageBoxes()[0].text, FileWriteErrorText(LanguageNorwegian, SettingsFilePath));
        EXPECT_EQ(kit::messageBoxes()[0].caption, "VORNAT");
        EXPECT_EQ(kit::messageBoxes()[0].owner, &d);
    });
    RunSetupDialog(nullptr);
    EXPECT_FALSE(std::filesystem::exists("dats"));
}

// A save onto a full disk or quota says so, in the language in use, and the settings file stays
// as it was.
TEST_F(Shell, SetupSaysWhenTheDiskIsFull) {
    for (const int code : {LanguageNorwegian, LanguageEnglish}) {
        LanguageCode = code;
        ASSERT_EQ(WriteSettingsFile(), FileOk);
        const Strings before = linesOf(SettingsFilePath);
        const std::size_t boxes = kit::messageBoxes().size();
        SpectroscopySettings.molecularFormula = "C6H6";  // what a save would change
        kit::onNextModal([code, boxes](plat::Dialog& d) {
            kit::FailNextFsyncWith = code == LanguageNorwegian ? ENOSPC : EDQUOT;
            EXPECT_TRUE(kit::click(d, VornparaId::Save));
            EXPECT_EQ(kit::FailNextFsyncWith, 0);  // the save met the full disk
            ASSERT_EQ(kit::messageBoxes().size(), boxes + 1);
            EXPECT_EQ(kit::messageBoxes().back().text, FileWriteErrorText(code, SettingsFilePath, FileDiskFull));
            EXPECT_EQ(kit::messageBoxes().back().owner, &d);
        });
        RunSetupDialog(nullptr);
        SpectroscopySettings.molecularFormula.clear();
        EXPECT_EQ(linesOf(SettingsFilePath), before);
    }
}

TEST_F(Shell, AboutOpensItsLinksAndShowsTheCreditsOnADoubleClick) {
    for (int code : {LanguageNorwegian, LanguageEnglish}) {
        LanguageCode = code;
        std::size_t addresses = kit::openedAddresses().size();
        kit::onNextModal([&](plat::Dialog& d) {
            EXPECT_EQ(d.text(), code == LanguageEnglish ? "ABOUT VORNAT" : "OM VORNAT");
            EXPECT_EQ(kit::field(d, plat::IdCancel), code == LanguageEnglish ? "Close" : "Lukk");
            EXPECT_EQ(kit::field(d, OmvornatId::MailLabel), "E-mail:");
            EXPECT_EQ(kit::field(d, OmvornatId::MirrorLabel), "Mirror: ");
            // The link texts speak the program's language.
            const bool english = code == LanguageEnglish;
            EXPECT_EQ(kit::field(d, OmvornatId::HomePageText), english ? "vornat README" : "Om vornat (README)");
            EXPECT_EQ(kit::field(d, OmvornatId::MailText), english ? "new message" : "ny melding");
            EXPECT_EQ(kit::field(d, OmvornatId::MirrorPageText), english ? "README in the data folder" : "README i datamappen");
            EXPECT_EQ(kit::field(d, OmvornatId::SecondMailText), english ? "new message" : "ny melding");
            // The keyboard reaches the links after Close, Enter opens one; each says its text.
            kit::activate(d);
            EXPECT_EQ(kit::focusedId(d), plat::IdCancel);
            kit::pressKey(d, Qt::Key_Tab);
            EXPECT_EQ(kit::focusedId(d), OmvornatId::HomePage);
            EXPECT_EQ(plat::fromQt(d.item(OmvornatId::HomePage)->widget()->accessibleName()),
                      english ? "vornat README" : "Om vornat (README)");
            kit::pressKey(d, Qt::Key_Tab);
            EXPECT_EQ(kit::focusedId(d), OmvornatId::MirrorPage);
            EXPECT_EQ(plat::fromQt(d.item(OmvornatId::MirrorPage)->widget()->accessibleName()),
                      english ? "Mirror: README in the data folder" : "Mirror: README i datamappen");
            kit::pressKey(d, Qt::Key_Return);
            EXPECT_TRUE(kit::click(d, OmvornatId::HomePage));
            // There is no mail address: both mail links are hidden.
            EXPECT_FALSE(kit::click(d, OmvornatId::Mail));
            EXPECT_FALSE(kit::click(d, OmvornatId::SecondMail));
            EXPECT_TRUE(kit::click(d, OmvornatId::Logo));  // a single click on the logo: nothing
            EXPECT_TRUE(kit::messageBoxes().empty());
            EXPECT_TRUE(kit::doubleClick(d, OmvornatId::Logo));
            ASSERT_EQ(kit::messageBoxes().size(), 1u);
            const kit::MessageBoxRecord& box = kit::messageBoxes()[0];
            EXPECT_EQ(box.text, code == LanguageEnglish ? "vornat: a chemistry workbench" : "vornat: en arbeidsbenk for kjemi");
            EXPECT_EQ(box.caption, "VORNAT");
            EXPECT_EQ(box.style, unsigned(plat::MbOk));
            EXPECT_EQ(box.owner, &d);
            EXPECT_TRUE(d.exists());
        });
        EXPECT_EQ(RunAboutDialog(nullptr), 2);
        const Strings& opened = kit::openedAddresses();
        ASSERT_EQ(opened.size(), addresses + 2);
        const std::string readme = "file://" + (std::filesystem::current_path() / "README.md").string();
        EXPECT_EQ(opened[addresses], readme);
        EXPECT_EQ(opened[addresses + 1], readme);
        // The kit's state alone starts afresh for the next language; the fixture's stays.
        kit::GuiTest::TearDown();  // NOLINT(bugprone-parent-virtual-call)
        kit::GuiTest::SetUp();     // NOLINT(bugprone-parent-virtual-call)
    }
}

// Where the desktop cannot open the README, the box says where it is: with no xdg-open at all, and
// with one that starts and then finds no program for it (exit status 3), once it has ended. The
// path is shown as the system names it (the kit's folder is under a Sami home).
TEST_F(Shell, AboutSaysWhenTheReadmeCannotBeOpened) {
    const std::string shown = AboutReadmePath();
    for (bool starts : {false, true}) {
        SCOPED_TRACE(starts ? "xdg-open fails" : "no xdg-open");
        std::optional<kit::FakeOpener> opener;
        if (starts) opener.emplace(3);
        else kit::refuseOpenNext();
        kit::onNextModal([&](plat::Dialog& d) {
            const size_t boxes = kit::messageBoxes().size();
            EXPECT_TRUE(kit::click(d, OmvornatId::HomePage));
            ASSERT_TRUE(kit::processEventsUntil([&] { return kit::messageBoxes().size() == boxes + 1; }));
            const kit::MessageBoxRecord& box = kit::messageBoxes().back();
            EXPECT_EQ(box.text, "README kunne ikke åpnes:\n" + shown + "\n\nÅpne den fra filbehandleren.");
            EXPECT_EQ(box.owner, &d);
            EXPECT_TRUE(d.exists());
        });
        RunAboutDialog(nullptr);
    }
}

// A data folder under a home folder named in any alphabet (the kit's own working folder is under
// one named "čáhppes"): both links hand the desktop the real path of the notes, not its 1252 text.
TEST_F(Shell, AboutLinksOpenTheNotesInAFolderNamedInAnyAlphabet) {
    namespace fs = std::filesystem;
    const fs::path before = fs::current_path();
    EXPECT_EQ(AboutReadmePath(), (before / "README.md").string());
    for (const char* name : {u8"bl\u00E5b\u00E6r", kit::RussianDocuments, kit::GreekDocuments}) {
        SCOPED_TRACE(name);
        const fs::path folder = before / fs::u8path(name);
        fs::create_directory(folder);
        fs::current_path(folder);
        const size_t addresses = kit::openedAddresses().size();
        kit::onNextModal([](plat::Dialog& d) {
            EXPECT_TRUE(kit::click(d, OmvornatId::HomePage));
            EXPECT_TRUE(kit::click(d, OmvornatId::MirrorPage));
        });
        RunAboutDialog(nullptr);
        fs::current_path(before);
        const std::string readme = "file://" + (folder / "README.md").string();
        const Strings opened(kit::openedAddresses().begin() + static_cast<std::ptrdiff_t>(addresses),
                             kit::openedAddresses().end());
        EXPECT_EQ(opened, (Strings{readme, readme}));
    }
}

TEST_F(Shell, ExitEndsTheMessageLoop) {
    Cwm_MainWnd& frame = openMainWindow();
    plat::postTask([&frame] { frame.chooseMenuItem(4001); });
    // Should Exit not end the loop, the timer does, with another code. The timer is this test's
    // own: it must not fire in a later test of the same process.
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [] { kit::app().quit(99); });
    fallback.start(5000);
    EXPECT_EQ(RunMessageLoop(kit::app()), 0);
    EXPECT_EQ(MainFrame, nullptr);
    EXPECT_FALSE(std::filesystem::exists("dats/vornpar.dat")); // nothing is saved at exit
}

TEST_F(Shell, MenuSwitchByName) {
    Cwm_MainWnd& frame = openMainWindow();
    Cwm_NONAMEClientDlg& p = panel(frame);
    // From the panel, a child of the frame, the frame's menu changes; names ignore case.
    EXPECT_EQ(SwitchMenuByName(&p, "nonam2"), 1);
    EXPECT_EQ(frame.menuName(), "NONAM2");
    // A control inside the panel is a child of a child: nothing.
    EXPECT_EQ(SwitchMenuByName(p.item(ClientId::Periodic), "NONAME"), 0);
    EXPECT_EQ(frame.menuName(), "NONAM2");
    // A menu that does not exist: the message, the old menu stays.
    EXPECT_EQ(SwitchMenuByName(&frame, "NOSUCHMENU"), 0);
    ASSERT_EQ(kit::messageBoxes().size(), 1u);
    EXPECT_EQ(kit::messageBoxes()[0].text, "Cannot load menu  NOSUCHMENU");
    EXPECT_EQ(kit::messageBoxes()[0].style, unsigned(plat::MbIconInformation));
    EXPECT_EQ(frame.menuName(), "NONAM2");
    // A dialog has no menu bar.
    kit::onNextModal([](plat::Dialog& d) { EXPECT_EQ(SwitchMenuByName(&d, "NONAME"), 0); });
    RunAboutDialog(nullptr);
}

TEST_F(Shell, StartedOutsideItsDataFolderTheProgramSaysWhereItLooked) {
    Cwm_MainWnd& frame = openMainWindow();
    // The working directory holds an empty dats folder, then none at all.
    for (bool folder : {true, false}) {
        if (!folder) std::filesystem::remove_all("dats");
        std::size_t boxes = kit::messageBoxes().size();
        EXPECT_FALSE(CheckDataFolder(&frame));
        ASSERT_EQ(kit::messageBoxes().size(), boxes + 1);
        const kit::MessageBoxRecord& box = kit::messageBoxes().back();
        // The working folder's name holds a letter 1252 lacks: shown as the system names it.
        const std::string where = workDir();
        EXPECT_NE(box.text.find("Søkte etter dats/datfiles i:\n" + where + "\n"), std::string::npos) << box.text;
        EXPECT_NE(box.text.find("Looked for dats/datfiles in:\n" + where + "\n"), std::string::npos) << box.text;
        EXPECT_NE(box.text.find("Verktøyene vil vise tomme lister"), std::string::npos);
        EXPECT_NE(box.text.find("The tools will show empty lists"), std::string::npos);
        EXPECT_EQ(box.caption, "VORNAT");
        EXPECT_EQ(box.style, unsigned(plat::MbOk | plat::MbIconExclamation));
        EXPECT_EQ(box.owner, &frame);
    }
    // Shown for real: the main window opens in the middle of the screen, and the box over it
    // rather than in a corner of the screen.
    plat::hooks::setMessageBox(nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect main = frame.widget()->frameGeometry();
    EXPECT_LE((main.center() - screen.center()).manhattanLength(), 1);
    QRect shown;
    kit::lookAtQtDialog([&frame] { CheckDataFolder(&frame); }, [&shown](QWidget& box) { shown = box.frameGeometry(); });
    EXPECT_LE((shown.center() - main.center()).manhattanLength(), 1);
    // Found in either spelling, with or without a saved settings file: nothing to say.
    std::size_t boxes = kit::messageBoxes().size();
    std::filesystem::create_directories("DATS/DatFiles");
    EXPECT_TRUE(CheckDataFolder(&frame));
    EXPECT_EQ(kit::messageBoxes().size(), boxes);
}

// A settings file that is not one, found at start, is kept aside and told once, in both languages.
TEST_F(Shell, ADamagedSettingsFileIsToldOnceAtStart) {
    Cwm_MainWnd& frame = openMainWindow();
    std::filesystem::create_directories("dats/datfiles");
    std::ofstream("dats/vornpar.dat", std::ios::binary) << "two lines\r\nof text\r\n";
    EnterDataFolder("");  // started in its data folder
    const std::size_t boxes = kit::messageBoxes().size();
    EXPECT_TRUE(CheckDataFolder(&frame));
    ASSERT_EQ(kit::messageBoxes().size(), boxes + 1);
    const std::string& text = kit::messageBoxes().back().text;
    EXPECT_NE(text.find("Innstillingsfilen dats/vornpar.dat var tom eller skadet. Den er tatt vare på som "
                        "dats/vornpar.dat.damaged"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("The settings file dats/vornpar.dat was empty or damaged. It was kept as "
                        "dats/vornpar.dat.damaged"),
              std::string::npos)
        << text;
    EXPECT_TRUE(std::filesystem::exists("dats/vornpar.dat.damaged"));
    // A fresh one took its place, so that the next start is not damaged again.
    std::vector<std::string> lines;
    EXPECT_EQ(ReadTextLines("dats/vornpar.dat", lines), FileOk);
    EXPECT_TRUE(IsSettingsFile(lines));
    EXPECT_TRUE(CheckDataFolder(&frame));
    EXPECT_EQ(kit::messageBoxes().size(), boxes + 1);

    // On a full disk no fresh file can be written: the message says so, not that the program
    // started with new settings, and the start goes on in the desktop's language.
    std::filesystem::remove("dats/vornpar.dat.damaged");
    std::ofstream("dats/vornpar.dat", std::ios::binary) << "two lines\r\nof text\r\n";
    const char* const lang = std::getenv("LANG");
    const std::string savedLang = lang ? lang : "";
    setenv("LANG", "en_GB.UTF-8", 1);
    LanguageCode = LanguageNorwegian;
    kit::FailNextWriteWith = ENOSPC;
    EnterDataFolder("");
    kit::FailNextWriteWith = 0;
    if (lang) setenv("LANG", savedLang.c_str(), 1);
    else unsetenv("LANG");
    EXPECT_EQ(LanguageCode, LanguageEnglish);
    EXPECT_FALSE(std::filesystem::exists("dats/vornpar.dat"));
    EXPECT_TRUE(CheckDataFolder(&frame));
    ASSERT_EQ(kit::messageBoxes().size(), boxes + 2);
    const std::string& full = kit::messageBoxes().back().text;
    EXPECT_EQ(full.find("startet med nye innstillinger"), std::string::npos) << full;
    EXPECT_EQ(full.find("started with new settings"), std::string::npos) << full;
    EXPECT_NE(full.find("Den er tatt vare på som dats/vornpar.dat.damaged, men en ny kunne ikke skrives. VORNAT "
                        "bruker skrivebordets språk og innstillingene som følger med."),
              std::string::npos)
        << full;
    EXPECT_NE(full.find("It was kept as dats/vornpar.dat.damaged, but a fresh one could not be written. VORNAT "
                        "uses the desktop's language and the settings it comes with."),
              std::string::npos)
        << full;
    EXPECT_EQ(ReadSettingsAtStart(), "");
    EXPECT_EQ(LanguageCode, LanguageEnglish);
    LanguageCode = LanguageNorwegian;
}

// The per-user data folder could not be made (XDG_DATA_HOME names a file): the start-up message
// names it and why, not the working folder and the advice to start there. The path is named as
// the system names it: the working folder's letter 1252 lacks, and the file's byte that is no
// UTF-8.
TEST_F(Shell, AUserFolderThatCannotBeMadeIsNamedAtStart) {
    Cwm_MainWnd& frame = openMainWindow();
    std::filesystem::remove_all("dats");
    const std::string file = workDir() + "/a f\xE6le";
    std::ofstream(file) << "";
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", file.c_str(), 1);
    // An installed program: its shipped data beside it.
    const std::string program = workDir() + "/prefix/bin/vornat";
    std::filesystem::create_directories(workDir() + "/prefix/bin");
    std::filesystem::create_directories(workDir() + "/prefix/share/vornat/dats/datfiles");
    std::ofstream(program) << "";
    EnterDataFolder(program);
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    EXPECT_FALSE(CheckDataFolder(&frame));
    ASSERT_FALSE(kit::messageBoxes().empty());
    const std::string& text = kit::messageBoxes().back().text;
    EXPECT_NE(text.find("Kunne ikke lage eller fylle datamappen til VORNAT:\n" + file +
                        "/vornat\n"
                        "en del av stien er en fil, ikke en mappe\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("The VORNAT data folder could not be made or filled:\n" + file +
                        "/vornat\n"
                        "a part of the path is a file, not a folder\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Start the program in its data folder"), std::string::npos);
    // The next start that finds its folder has nothing to tell.
    std::filesystem::create_directories("dats/datfiles");
    EnterDataFolder(program);
    EXPECT_TRUE(CheckDataFolder(&frame));
}

// A data folder whose own path holds letters 1252 lacks, from HOME or from XDG_DATA_HOME: the
// program fills it, runs in it, finds its data there, saves its settings there and opens the
// notes there.
TEST_F(Shell, ADataFolderNamedInAnyAlphabetIsFilledAndUsed) {
    namespace fs = std::filesystem;
    const fs::path here = fs::current_path();
    // An installed program: its shipped data beside it.
    const fs::path shipped = here / "prefix" / "share" / "vornat";
    fs::create_directories(shipped / "dats" / "datfiles");
    fs::copy_file(fs::path(VORNAT_SOURCE_DIR) / "dats" / "vornpar.dat", shipped / "dats" / "vornpar.dat");
    std::ofstream(shipped / "README.md") << "notes\n";
    std::ofstream(shipped / "dats" / "datfiles" / "x.dat") << "x\r\n";
    const fs::path program = here / "prefix" / "bin" / "vornat";
    fs::create_directories(program.parent_path());
    std::ofstream(program) << "";
    std::map<std::string, std::optional<std::string>> saved;
    for (const char* name : {"HOME", "XDG_DATA_HOME"}) {
        const char* value = std::getenv(name);
        saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }
    const fs::path home = here / fs::u8path(kit::SamiHome);
    const struct {
        const char* dataHome;  // null: not set
        fs::path folder;
    } cases[] = {
        {nullptr, home / ".local" / "share" / "vornat"},
        {kit::RussianDocuments, here / fs::u8path(kit::RussianDocuments) / "vornat"},
        {kit::GreekDocuments, here / fs::u8path(kit::GreekDocuments) / "vornat"},
    };
    setenv("HOME", home.c_str(), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.string());
        if (c.dataHome) setenv("XDG_DATA_HOME", (here / fs::u8path(c.dataHome)).c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
        fs::current_path(here);
        EnterDataFolder(program.string());
        EXPECT_EQ(fs::current_path(), c.folder);
        EXPECT_EQ(DataFolderTrouble().folder, "");
        Cwm_MainWnd& frame = openMainWindow();
        EXPECT_TRUE(CheckDataFolder(&frame));
        kit::onNextModal([](plat::Dialog& d) { EXPECT_TRUE(kit::click(d, VornparaId::Save)); });
        RunSetupDialog(nullptr);
        EXPECT_EQ(linesOf("dats\\vornpar.dat").size(), 150u);
        kit::onNextModal([](plat::Dialog& d) { EXPECT_TRUE(kit::click(d, OmvornatId::HomePage)); });
        RunAboutDialog(nullptr);
        ASSERT_FALSE(kit::openedAddresses().empty());
        EXPECT_EQ(kit::openedAddresses().back(), "file://" + (c.folder / "README.md").string());
        EXPECT_TRUE(kit::messageBoxes().empty());
        frame.destroy();
        kit::processEvents();
    }
    fs::current_path(here);
    for (const auto& [name, value] : saved) {
        if (value) setenv(name.c_str(), value->c_str(), 1);
        else unsetenv(name.c_str());
    }
}

// The picture of the main window the desktop's software centre shows (AppStream metadata): the
// English window over the shipped data, written into the build tree's desktop/ folder.
TEST_F(Shell, MainWindowScreenshotForTheDesktopMetadata) {
    copyFixture("dats", "dats");
    writeSettings({{1, "XXXXXXXXXX"}, {2, "iLANGVORNAT="}, {3, "44"}});
    Cwm_MainWnd& frame = openMainWindow();
    kit::processEvents();
    const QImage picture = kit::capture(frame);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), frame.widget()->width());
    const std::filesystem::path folder = std::filesystem::path(VORNAT_BINARY_DIR) / "desktop";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(picture.save(QString::fromStdString((folder / "main-window.png").string())));
}

TEST_F(Shell, AMainWindowThatCannotBeMadeSaysSo) {
    auto* frame = new Cwm_MainWnd;
    EXPECT_EQ(frame->CreateMainWindow(nullptr, "NOSUCHMENU"), 0);
    EXPECT_FALSE(frame->exists());
    ASSERT_EQ(kit::messageBoxes().size(), 1u);
    EXPECT_EQ(kit::messageBoxes()[0].text, "Cannot create window  Main");
    EXPECT_EQ(kit::messageBoxes()[0].caption, "VORNAT");
    EXPECT_EQ(kit::messageBoxes()[0].style, unsigned(plat::MbIconInformation));
    delete frame;
}

} // namespace
