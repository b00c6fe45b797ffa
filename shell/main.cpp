// The program: it moves into its data folder (filled on first start), the application starts,
// its main window runs the message loop, and Exit or closing the window ends it. A main window
// that cannot be made ends the program with status 1.
#include "shell/data_folder.h"
#include "shell/vornat.h"

#include <filesystem>
#include <system_error>

int main(int argc, char** argv) {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    EnterDataFolder(ec ? std::string(argv[0]) : program.string());
    Cwm_Application theApp(argc, argv);
    if (!theApp.InitInstance()) {
        theApp.ExitInstance();
        return 1;
    }
    theApp.Run();
    return theApp.ExitInstance();
}
