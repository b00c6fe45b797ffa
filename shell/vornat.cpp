#include "shell/vornat.h"

#include "shell/client_panel.h"
#include "shell/data_folder.h"
#include "shell/omvorn1.h"
#include "shell/vornpara.h"

#include "core/files/files.h"
#include "core/text/cp1252.h"
#include "framework/help.h"
#include "framework/service.h"
#include "platform/app.h"
#include "platform/services.h"
#include "settings/settings.h"
#include "tools/run_functions.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr int kStringCannotCreateWindow = 4005;

// True while RunMessageLoop runs: only then does the main frame's end stop the loop.
bool loopRunning = false;

// One tool's commands in the three menus (0: not in that menu) and its run function.
struct Command {
    int menu2, menu3, menu4;
    int (*run)(plat::Window* parent);
};

const Command kCommands[] = {
    {4000, 4021, 4041, RunSetupDialog},
    {4001, 4022, 4042, ExitApplication},
    {4002, 4023, 4043, RunCalculatorDialog},
    {4003, 4024, 4044, RunMolecularCalculatorDialog},
    {4004, 4025, 4045, RunBalanceDialog},
    {4005, 4026, 4046, RunThermochemistryDialog},
    {4006, 4027, 4047, RunElectrochemistryDialog},
    {4007, 4028, 4048, RunSolubilityProductDialog},
    {4008, 4029, 4049, RunWeakAcidBaseDialog},
    {4009, 4030, 4050, RunSpectroscopyDialog},
    {4010, 4031, 4051, RunCurveFitPlotDialog},
    {4011, 4032, 4052, RunMoleculeViewerDialog},
    {4012, 4033, 4053, RunTernaryPlotDialog},
    {4013, 0, 0, RunChemicalDatabaseDialog},
    {4014, 4034, 4054, RunDictionaryDialog},
    {4015, 4035, 4055, RunPeriodicTableDialog},
    {4016, 4036, 4056, RunIndicatorsDialog},
    {4017, 4037, 4057, RunConvertDialog},
    {4018, 4038, 4058, RunSolubilityChartDialog},
    {4019, 4039, 4059, RunGasEquationsDialog},
    {4020, 4040, 4060, RunAboutDialog},
};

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

void RegisterCommandTable(plat::Application& app) {
    for (const Command& c : kCommands) {
        auto run = c.run;
        for (int id : {c.menu2, c.menu3, c.menu4})
            if (id) app.on(id, [run] { run(CommandParent()); });
    }
}

// ---- the data folder ----

bool CheckDataFolder(plat::Window* owner) {
    // The shipped data lives under dats\datfiles (the settings file comes only once Setup has
    // saved); without it the tools would only show empty lists.
    const DataFolderTroubleText& trouble = DataFolderTrouble();
    if (!trouble.folder.empty()) {
        // The per-user folder could not be made or filled: where, and why.
        const std::string& folder = trouble.folder;
        const std::string text =
            "Kunne ikke lage eller fylle datamappen til VORNAT:\n" + folder + "\n" + trouble.norwegian +
            "\nSjekk at mappen kan skrives (eller sett XDG_DATA_HOME til en mappe som kan det), og "
            "start programmet på nytt.\n\nThe VORNAT data folder could not be made or filled:\n" +
            folder + "\n" + trouble.english +
            "\nCheck that the folder can be written (or set XDG_DATA_HOME to a folder that can), "
            "and start the program again.";
        ShowMessage(owner, text, plat::MbOk | plat::MbIconExclamation);
        return false;
    }
    std::error_code ec;
    if (std::filesystem::is_directory(ResolvePath("dats\\datfiles"), ec)) return true;
    const std::string where = Utf8ToCp1252(std::filesystem::current_path(ec).string());
    const std::string text = "Fant ikke datamappen til VORNAT.\nSøkte etter dats/datfiles i:\n" + where +
                             "\nVerktøyene vil vise tomme lister. Start programmet i datamappen.\n\n"
                             "The VORNAT data folder was not found.\nLooked for dats/datfiles in:\n" +
                             where + "\nThe tools will show empty lists. Start the program in its data folder.";
    ShowMessage(owner, text, plat::MbOk | plat::MbIconExclamation);
    return false;
}

// ---- the application ----

Cwm_BaseApplication::Cwm_BaseApplication(int& argc, char** argv) : plat::Application(argc, argv) {}

bool Cwm_BaseApplication::InitInstance() {
    RegisterCommandTable(*this);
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
