// The application and its main window: start-up and exit, the fixed main frame "VORNAT" with
// its menu, and the table that routes every menu command to the run function of its tool.
#pragma once
#include "framework/private_message.h"

#include "platform/windows/app.h"
#include "platform/windows/dialog.h"

#include <cstdint>
#include <string>
#include <vector>

struct ToolRow;

// The main frame: menu bar and the client panel as its only child. Created on the heap; it
// deletes itself once its window is gone, and ends the message loop when it goes.
class Cwm_MainBaseWnd : public plat::FrameWindow {
public:
    // Creates the window titled "VORNAT" with the menu (the Norwegian menu with the chemical
    // database unless told), the client panel and the icon, and shows it. 1 on success; 0 after
    // "Cannot create window  Main".
    int CreateMainWindow(plat::Window* parent, const char* menuName = "NONAME");
    // The window class: the name is set once; answers 1 when it is set.
    static int RegisterMainWindowClass();

    // The client view slot and the four bar slots (codes 3, 4, 8 of BLDPrivateMessage).
    std::intptr_t onMessage(unsigned message, std::uintptr_t code, std::intptr_t param) override;
    // The focus goes on to the client view.
    void onSetFocus() override;
    void onDestroy() override;
    void onPostDestroy() override;

    FrameSlots m_slots;
};

class Cwm_MainWnd : public Cwm_MainBaseWnd {};

// The window class name; empty until RegisterMainWindowClass.
extern std::string MainWindowClassName;
// The main frame while it exists; null before and after.
extern Cwm_MainWnd* MainFrame;

// Allocates and creates the main frame; answers it (also when its window could not be made).
Cwm_MainWnd* CreateMainFrame(plat::Window* parent, const char* menuName = "NONAME");

// The Exit command: destroys the window it is given; answers 0.
int ExitApplication(plat::Window* window);

// Checks that the program runs in its data folder: the working directory holds the shipped
// data folder dats\datfiles (either spelling). When it does not, one message box (both
// languages, owned by `owner`) says so and where it looked; the program carries on. When the
// per-user data folder could not be made or filled at this start (DataFolderTrouble), the
// message names that folder and why instead. Answers whether the folder was found and whole.
// Before that, a settings file that was not one and was kept aside at this start
// (TakeDamagedSettingsNotice) is told once, in both languages, with the name it was kept under.
bool CheckDataFolder(plat::Window* owner);

// Every row of the program's windows and commands: the shell's own (Setup, Exit, About and the
// panel "CLIENT"), then the table of tools (tools/tool_table.h).
std::vector<const ToolRow*> ProgramRows();
// Puts the menu commands of those rows into the application's command table.
void RegisterCommandTable(plat::Application& app);
// The row of one of the program's windows by its template, case ignored: the shell's own or a
// tool's; null when none has that template.
const ToolRow* FindProgramWindow(const std::string& templateName);
// Tells the framework the manual's page of each of those windows (F1).
void RegisterHelpPages();
// The window a menu command opens its tool over: the active window, else the main frame.
plat::Window* CommandParent();

// The application: the command table, the main frame, the registered help file name.
class Cwm_BaseApplication : public plat::Application {
public:
    Cwm_BaseApplication(int& argc, char** argv);
    // Registers the commands, creates the main frame, puts Qt's own texts in the language of the
    // settings file, registers the help path. False when the
    // main window could not be created.
    virtual bool InitInstance();
    // Runs the message loop until the main window is gone; answers the exit code.
    int Run();
    virtual int ExitInstance();
    // The manual's folder in the data folder ("dats\help", framework/help.h), registered at
    // start; F1 in the main window or any tool shows its pages.
    std::string m_szHelpPath;
};

class Cwm_Application : public Cwm_BaseApplication {
public:
    using Cwm_BaseApplication::Cwm_BaseApplication;
};

// Runs the application's loop; the main frame's destruction ends it. Answers the exit code.
int RunMessageLoop(plat::Application& app);
