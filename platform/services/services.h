// Message boxes, cursors, the desktop's address opener, the file chooser, printing and the
// clipboard: what the program asks of the desktop. Uses qtext.h and drawing/ (a printer draws
// through a DrawContext), never windows/: a window handed in as an owner is reached through
// window_lookup_p.h. Include it wherever the program talks to the user or the desktop outside
// a window of its own.
// Message boxes, the file chooser and the print dialog are heap objects behind a guard: an owner
// destroyed while one is open takes it along, and the call answers as for a closed box (Ok for a
// one-button box, else Cancel; no file, no printer).
#pragma once

#include "platform/types.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QPrinter;

namespace plat {

class Window;
class DrawContext;
class Bitmap;

// Message box style: buttons | icon | default button | modality.
enum MessageBoxStyle : unsigned {
    MbOk = 0, MbOkCancel = 1, MbAbortRetryIgnore = 2, MbYesNoCancel = 3, MbYesNo = 4, MbRetryCancel = 5,
    MbIconStop = 0x10, MbIconQuestion = 0x20, MbIconExclamation = 0x30, MbIconInformation = 0x40,
    MbDefButton2 = 0x100, MbDefButton3 = 0x200, MbSystemModal = 0x1000,
};
constexpr int ResultAbort = 3;
constexpr int ResultRetry = 4;
constexpr int ResultIgnore = 5;

// Shows a message box over owner (null: the active window) and answers the button chosen. The
// right one for a check that stops the work (a value the tool cannot take, a file that will not
// open, a question before something is lost): when a field's check asks for one, the click that
// left the field goes no further and a close stops with the field. What a field changed in the
// user's entry is told by the field's message instead (showFieldMessage, text/entry_p.h), which
// stops nothing. Asked while a window paints, hides or is destroyed, it is shown right after
// that and answers 0 at once (over the active window when its owner is gone by then): the box's
// own loop would paint and handle a window half drawn or half gone.
int messageBox(Window* owner, std::string_view text, std::string_view caption, unsigned style);
// The same with a path on disk in the text, shown in its own characters.
int messageBox(Window* owner, const TextWithPath& text, std::string_view caption, unsigned style);
int messageBox(Window* owner, const TextWithPaths& text, std::string_view caption, unsigned style);

enum class CursorShape { Arrow, Wait, Cross };
// Sets the cursor of the whole program until the next call.
void setCursor(CursorShape shape);
CursorShape currentCursor();
// The wait cursor while it lives, then the arrow: a handler that computes keeps one.
class WaitCursor {
public:
    WaitCursor() { setCursor(CursorShape::Wait); }
    ~WaitCursor() { setCursor(CursorShape::Arrow); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
// The cursor over the window's own surface (its controls keep theirs); the program's cursor of
// setCursor goes over it while it is not the arrow.
void setWindowCursor(Window* window, CursorShape shape);
CursorShape windowCursor(const Window* window);
// Moves the mouse cursor to a point of the screen.
void setCursorPos(int x, int y);

// Told on the UI thread when the desktop's opener, once started, ends in failure (no program to
// open the address with, no web browser): the owner given, or null when it is gone by then.
using OpenFailure = std::function<void(Window* owner)>;
// Opens a web or mail address (1252 text) with the desktop; false when it could not start
// anything to open it with. One that starts and then fails is told to onFailure.
bool openAddress(std::string_view address, Window* owner = nullptr, OpenFailure onFailure = {});
// Opens a file with the desktop's program for it (a web page in the web browser), named by its
// absolute path on disk (DiskPath, core/files; the system's bytes, not 1252); false when the
// desktop could not start anything to open it with (as where xdg-open is missing). One that
// starts and then fails is told to onFailure.
bool openFile(const std::string& diskPath, Window* owner = nullptr, OpenFailure onFailure = {});

struct FileChooser {
    bool save = false;
    std::string title;
    std::vector<std::pair<std::string, std::string>> filters; // (description, "*.dat;*.txt")
    std::string folder;  // start folder on disk (ResolvePath), empty: working directory
    // In: proposed name. Out: the chosen file's path on disk, in the system's bytes as the
    // desktop names it (never through 1252, so two names 1252 cannot hold stay two): relative
    // inside the working directory, else absolute. A message shows it through ShownPath.
    std::string fileName;
    std::string defaultExtension; // added when a typed name has none ("dat")
};
// Lets the user choose a file; false when cancelled.
bool chooseFile(Window* owner, FileChooser& chooser);

// A printer: the print dialog chooses it, then pages are drawn with its context.
class Printer {
public:
    Printer();
    ~Printer();
    // Starts a document; false when the printer cannot start.
    bool begin(std::string_view documentName);
    // Ends the page and starts the next.
    bool newPage();
    // Ends the document; false when printing failed.
    bool end();
    // The drawing context of the current page; null outside begin/end.
    DrawContext* dc();
    // Prints into a PDF file instead of a printer (tests, print-to-file), by its path on disk.
    void setOutputFile(const std::string& diskPath);
    QPrinter* qprinter();
    // How many times each page is drawn: the copies asked for where the printer does not make
    // them itself (a PDF file), else once.
    int copiesToDraw() const;

private:
    struct Data;
    std::unique_ptr<Data> d_;
};
// A printer starts from the setup last chosen in the print dialog during the program's run
// (printer or file, paper, orientation, copies).
// Shows the print dialog; false when cancelled. Printing to a file proposes a file in the
// user's documents folder.
bool printDialog(Window* owner, Printer& printer);
// The user's documents folder (the desktop's, when it exists), else the home folder: a path on
// disk, in the system's bytes (a folder named "Документы" stays so).
std::string documentsFolder();

// Puts a copy of the bitmap on the clipboard; false when it could not.
bool copyImageToClipboard(const Bitmap& bitmap);

} // namespace plat
