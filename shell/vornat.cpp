#include "shell/vornat.h"

#include "shell/client_panel.h"
#include "shell/data_folder.h"
#include "shell/omvorn1.h"
#include "shell/vornpara.h"

#include "core/files/files.h"
#include "core/text/cp1252.h"
#include "framework/help.h"
#include "framework/service.h"
#include "platform/services/services.h"
#include "platform/windows/app.h"
#include "settings/settings.h"
#include "tools/tool_table.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr int kStringCannotCreateWindow = 4005;

// True while RunMessageLoop runs: only then does the main frame's end stop the loop.
bool loopRunning = false;

// The shell's own windows and commands; the tools' are in the tool table.
const ToolRow kShellRows[] = {
    {"VORNPARA", "getting-started.html", RunSetupDialog, {4000, 4021, 4041}},
    {nullptr, nullptr, ExitApplication, {4001, 4022, 4042}},
    {"OMVORNAT", "index.html", RunAboutDialog, {4020, 4040, 4060}},
    {"CLIENT", "index.html"},
};

const char* ProgramHelpPage(const std::string& templateName) {
    const ToolRow* row = FindProgramWindow(templateName);
    return row ? row->helpPage : nullptr;
}

} // namespace

std::string MainWindowClassName;
Cwm_MainWnd* MainFrame = nullptr;

// ---- the main frame ----

int Cwm_MainBaseWnd::RegisterMainWindowClass() {
    if (!MainWindowClassName.empty()) return 1;
    // The platform has one kind of frame; the name only records that the class is set up (double
    // clicks, arrow cursor, window background and the "VRNT" icon are the frame's own).
    MainWindowClassName = "VornatMainWindow";
    return MainWindowClassName.empty() ? 0 : 1;
}

int Cwm_MainBaseWnd::CreateMainWindow(plat::Window* /*parent*/, const char* menuName) {
    if (MainWindowClassName.empty()) RegisterMainWindowClass();
    if (MainWindowClassName.empty()) return 0;
    // A top-level frame without a sizing border or maximise box: its size is the panel's.
    if (!create("VORNAT", menuName)) {
        ShowStringMessage(plat::activeWindow(), kStringCannotCreateWindow, "Main", plat::MbIconInformation);
        return 0;
    }
    setIcon("VRNT");
    // The panel is made while the frame is created; without it the frame still opens with its menu.
    CreateClientPanel(this);
    show(true);
    updateNow();
    return 1;
}

std::intptr_t Cwm_MainBaseWnd::onMessage(unsigned message, std::uintptr_t code, std::intptr_t param) {
    if (message != BLDPrivateMessage()) return 0;
    // Codes 6 and 7 (accelerators, after-creation hook) are sent by nothing in the program.
    return m_slots.Answer(unsigned(code), param);
}

void Cwm_MainBaseWnd::onSetFocus() {
    if (plat::Window* view = m_slots.Get(SlotClientView)) view->setFocus();
}

void Cwm_MainBaseWnd::onDestroy() {
    if (loopRunning)
        if (plat::Application* app = plat::Application::instance()) app->quit(0);
}

void Cwm_MainBaseWnd::onPostDestroy() {
    if (MainFrame == this) MainFrame = nullptr;
    delete this;
}

Cwm_MainWnd* CreateMainFrame(plat::Window* parent, const char* menuName) {
    auto* frame = new Cwm_MainWnd;
    MainFrame = frame;
    frame->CreateMainWindow(parent, menuName);
    return frame;
}

// ---- commands ----

int ExitApplication(plat::Window* window) {
    if (window) window->destroy();
    return 0;
}

plat::Window* CommandParent() {
    if (plat::Window* active = plat::activeWindow()) return active;
    return MainFrame;
}

std::vector<const ToolRow*> ProgramRows() {
    std::vector<const ToolRow*> rows;
    for (const ToolRow& row : kShellRows) rows.push_back(&row);
    for (const ToolRow& row : ToolTable()) rows.push_back(&row);
    return rows;
}

void RegisterCommandTable(plat::Application& app) {
    for (const ToolRow* row : ProgramRows()) {
        auto run = row->run;
        for (int id : {row->menus.menu2, row->menus.menu3, row->menus.menu4})
            if (id) app.on(id, [run] { run(CommandParent()); });
    }
}

const ToolRow* FindProgramWindow(const std::string& templateName) {
    for (const ToolRow* row : ProgramRows())
        if (row->templateName && EqualsNoCase1252(row->templateName, templateName)) return row;
    return nullptr;
}

void RegisterHelpPages() { SetHelpPageLookup(ProgramHelpPage); }

// ---- the data folder ----

bool CheckDataFolder(plat::Window* owner) {
    // A settings file that was not one was kept aside: said once, at the start that found it.
    if (const DamagedSettingsNoticeText notice = TakeDamagedSettingsNotice(); !notice.keptAs.empty())
        ShowMessage(owner, DamagedSettingsMessage(notice), plat::MbOk | plat::MbIconInformation);
    // The shipped data lives under dats\datfiles (the settings file comes only once Setup has
    // saved); without it the tools would only show empty lists.
    const DataFolderTroubleText& trouble = DataFolderTrouble();
    if (!trouble.folder.empty()) {
        // The per-user folder could not be made or filled: where, and why (the folders and files
        // in their own characters, a Sami or Greek home as it is).
        const auto why = [&trouble](const std::string& reason) {
            return trouble.failedPath.empty() ? plat::TextWithPath{reason, "", ""}
                                              : plat::TextWithPath{"", trouble.failedPath, ": " + reason};
        };
        const plat::TextWithPaths text = {
            {"Kunne ikke lage eller fylle datamappen til VORNAT:\n", trouble.folder, "\n"},
            why(trouble.norwegian),
            {"\nSjekk at mappen kan skrives (eller sett XDG_DATA_HOME til en mappe som kan det), og "
             "start programmet på nytt.\n\nThe VORNAT data folder could not be made or filled:\n",
             trouble.folder, "\n"},
            why(trouble.english),
            {"\nCheck that the folder can be written (or set XDG_DATA_HOME to a folder that can), "
             "and start the program again.",
             "", ""}};
        ShowMessage(owner, text, plat::MbOk | plat::MbIconExclamation);
        return false;
    }
    std::error_code ec;
    if (std::filesystem::is_directory(ResolvePath("dats\\datfiles"), ec)) return true;
    const std::string where = std::filesystem::current_path(ec).string();
    const plat::TextWithPaths text = {
        {"Fant ikke datamappen til VORNAT.\nSøkte etter dats/datfiles i:\n", where,
         "\nVerktøyene vil vise tomme lister. Start programmet i datamappen.\n\n"
         "The VORNAT data folder was not found.\nLooked for dats/datfiles in:\n"},
        {"", where, "\nThe tools will show empty lists. Start the program in its data folder."}};
    ShowMessage(owner, text, plat::MbOk | plat::MbIconExclamation);
    return false;
}

// ---- the application ----

Cwm_BaseApplication::Cwm_BaseApplication(int& argc, char** argv) : plat::Application(argc, argv) {}

bool Cwm_BaseApplication::InitInstance() {
    RegisterCommandTable(*this);
    RegisterHelpPages();
    Cwm_MainWnd* frame = CreateMainFrame(nullptr);
    // The settings file was read while the frame was made: Qt's own dialogs follow its language.
    plat::useQtTexts(!EnglishTexts());
    if (frame && frame->exists()) CheckDataFolder(frame);
    // The manual ships in the data folder with the other data; F1 in any window opens it there,
    // in the folder of the language in use.
    m_szHelpPath = "dats\\help";
    SetHelpPath(m_szHelpPath);
    return frame && frame->exists();
}

int Cwm_BaseApplication::Run() { return RunMessageLoop(*this); }

int Cwm_BaseApplication::ExitInstance() { return 0; }

int RunMessageLoop(plat::Application& app) {
    loopRunning = true;
    int code = app.run();
    loopRunning = false;
    return code;
}
