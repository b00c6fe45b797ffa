// The program: the application starts, its main window runs the message loop, and Exit or
// closing the window ends it. A main window that cannot be made ends the program with status 1.
#include "shell/vornat.h"

int main(int argc, char** argv) {
    Cwm_Application theApp(argc, argv);
    if (!theApp.InitInstance()) {
        theApp.ExitInstance();
        return 1;
    }
    theApp.Run();
    return theApp.ExitInstance();
}
