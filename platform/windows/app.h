// The application object and its single message loop, registered window messages, and
// work posted to run after the current event.
// The application sets the C locale for numbers as it starts, whatever the desktop says. It also
// puts the desktop's font size into the program's scale (units.h): that font is known only once
// Qt runs, while Qt fixes its scale as it starts, so with a font above the normal size Qt starts
// again, once, before any window, with the scale multiplied into QT_SCALE_FACTOR; the variable
// is put back at once, so programs started from here do not take it. Qt's own texts (the menus,
// its dialogs) keep the desktop's size instead of growing twice: the application font, the fonts
// a theme gives single classes (KDE's menu font) and a font a theme sets once the program runs
// (qt6ct) are all set at 1 / the scale, again after every theme or font change.
// Part of windows/; uses types.h only. Include it to start the program, run its loop or post work.
#pragma once
#include "platform/types.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace plat {

class Window;

class Application {
public:
    // Starts the platform (one per process); later calls reuse the running one.
    Application(int& argc, char** argv);
    virtual ~Application();
    // The application object; null before one is made.
    static Application* instance();

    // Runs the message loop until quit(); answers the exit code.
    int run();
    void quit(int code = 0);
    // Handles the events waiting now (tests and long operations).
    static void processEvents();

    // Menu commands nothing else handled reach the application's table (null fn: removed).
    void on(int id, std::function<void()> fn);
    bool handles(int id) const;
    virtual bool onCommand(int id);

private:
    struct Data;
    std::unique_ptr<Data> d_;
};

// The id of a window message registered by name (the same name, ignoring case, gives the same
// id, from 0xC000 up).
unsigned registerMessage(std::string_view name);
// Runs fn after the current event has been handled.
void postTask(std::function<void()> fn);
// The active top-level window, and the window with the keyboard focus; null when none.
Window* activeWindow();
Window* focusWindow();

// The language of Qt's own texts (the file chooser, the print dialog, the buttons of message
// boxes, edit menus), following the program's: for Norwegian, Qt's nynorsk when the desktop's
// locale is nynorsk, else the program's own bokmål; for English, Qt's translation for the
// desktop's locale where Qt has one (a German desktop gets German file choosers), else English.
// Called again, it replaces the earlier choice. Answers the translation's name ("nb", "nn",
// "de", ...), empty for Qt's English.
std::string useQtTexts(bool norwegian);

} // namespace plat
