// The test kit for windows: runs dialogs with a script instead of the user, records and answers
// message boxes, records opened addresses, chooses files and printers, and captures a window's
// drawing. Every GUI test derives its fixture from kit::GuiTest.
// Each GUI test program runs offscreen on a 1920 x 1080 screen (screen.json), in its own
// temporary working directory, unless its environment names another: vornat_test(... ENVIRONMENT
// ...), as test_shell_small_screen does for 1366 x 768 at 1.5 scale. test_shell_large_text, the
// same source built again, runs under the qt6ct theme plugin with a qt6ct.conf of desktop/ at
// 18 pt, and again at 14 and 24 pt (vornat_test_again); test_platform_large_text starts under
// qt6ct at 18 pt. Under QT_QPA_PLATFORM=wayland the kit starts a headless sway for the program,
// with a keyboard held by wtype.
// A test scripts modal dialogs (onNextModal); drives controls by id (setField, click,
// selectItem, doubleClickItem, dropDown, chooseComboItem, pressKey, focus, hover) and the mouse
// on a window's surface (mouseClick, mouseDrag, or in steps mousePress, mouseMoveHeld,
// mouseRelease); looks at one of Qt's own dialogs shown for real (lookAtQtDialog); takes what
// is copied to the clipboard (clipboardImage, refuseClipboardNext); captures a window's drawing
// (capture) and finds the texts a dialog cuts or covers with a later control (hiddenTexts, from
// wordBoxes). What the tests of the list-keeping dialogs share is in list_files.h.
#pragma once
#include "platform/windows/app.h"
#include "platform/windows/dialog.h"
#include "platform/windows/window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kit {

// The one application object of the test program: offscreen on a 1920 x 1080 screen
// (tests/kit/screen.json) unless QT_QPA_PLATFORM names another platform or screen.
plat::Application& app();

// Runs each test in its own temporary working directory (its name holds a letter code page 1252
// lacks) with the kit's hooks in place.
class GuiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The test's working directory (absolute).
    const std::string& workDir() const { return workDir_; }
    // Copies a folder of the source tree (relative to it) into the working directory.
    void copyFixture(const std::string& sourceRelative, const std::string& target = ".");
private:
    std::string oldDir_;
    std::string workDir_;
};

struct MessageBoxRecord {
    std::string text;
    std::string caption;
    unsigned style = 0;
    plat::Window* owner = nullptr;
    std::string shown;  // what the box shows, as UTF-8 (a path on disk in its own characters)
};
// Message boxes asked for since the test began, in order.
const std::vector<MessageBoxRecord>& messageBoxes();
// The next message box answers this (otherwise: its default button).
void answerNextMessageBox(int result);
// Addresses handed to the desktop since the test began, as the desktop gets them (a file's as
// its URL: "file://" and the path on disk, UTF-8).
const std::vector<std::string>& openedAddresses();
// What the platform told screen readers of its own since the test began (the link or chart cell
// the keys reached, a text told as a notification): each event's type, and the role, name and
// description of what it is about as they were then.
struct Told {
    QAccessible::Event type;
    QAccessible::Role role;
    std::string name, description;
};
const std::vector<Told>& told();
// The last event of that type told; null when none.
const Told* lastTold(QAccessible::Event type);
// The next address handed to the desktop is recorded but not opened (as where the desktop has
// no program to open it): the call answers false.
void refuseOpenNext();
// The desktop's own opener in place of the kit's record of addresses while it lives: an
// xdg-open, the only program on PATH, that keeps the address it gets and exits with the status
// given (3: xdg-open found no program for it, as with no web browser).
class FakeOpener {
public:
    explicit FakeOpener(int exitStatus);
    ~FakeOpener();
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;
    // The address the opener got; "" until it has run.
    std::string address() const;

private:
    std::filesystem::path folder_;
    std::optional<std::string> oldPath_;
};
// The next file chooser answers this path, as the desktop's file dialog would (the system's bytes:
// UTF-8; empty: cancelled). Without: cancelled.
void chooseFileNext(const std::string& path);
// The next print dialog prints into this PDF file (empty: cancelled). Without: cancelled.
void printToFileNext(const std::string& pdfPath);

// A word pdftotext (poppler-utils) finds on a page of a PDF file, its box in points from the
// page's top left.
struct PdfWord {
    double xMin, yMin, xMax, yMax;
    std::string text;
};
struct PdfPage {
    double width, height;
    std::vector<PdfWord> words;
};
// The pages of a PDF file as pdftotext reads them.
std::vector<PdfPage> pdfWords(const std::string& path);

// The last image put on the clipboard since the test began (null when none).
QImage clipboardImage();
// The texts of told() that were notifications (the results the program writes, what a search
// found, what a field left out), in order.
std::vector<std::string> toldNotices();
// The next copy to the clipboard fails (as when another program holds the clipboard).
void refuseClipboardNext();

// Runs `open`, which shows one of Qt's own modal dialogs for real (a message box, file chooser or
// print dialog: the test has set the kit's hook for it aside); `look` sees the dialog once it
// shows, then it is closed without a choice.
void lookAtQtDialog(const std::function<void()>& open, const std::function<void(QWidget& dialog)>& look);

// Modal dialogs: the scripts run in order, one for each modal dialog that opens; a dialog still
// open after its script (or without one) is cancelled.
void onNextModal(std::function<void(plat::Dialog&)> script);
// Template names of the modal dialogs opened since the test began.
const std::vector<std::string>& modalsOpened();

// Driving a dialog by control id, as the user would. Each answers false when the control is
// missing, hidden or disabled (then nothing happens).
bool setField(plat::Window& dialog, int id, const std::string& text); // replaces the text by typing
bool click(plat::Window& dialog, int id);                              // mouse click
bool focus(plat::Window& dialog, int id);                              // focus by mouse or Tab
bool selectItem(plat::Window& dialog, int id, int index);              // click on a list item
bool doubleClickItem(plat::Window& dialog, int id, int index);         // double click on a list item
bool doubleClick(plat::Window& dialog, int id);                        // double click on a button
bool chooseComboItem(plat::Window& dialog, int id, int index);         // pick from a combo's list
bool dropDown(plat::Window& dialog, int id);                           // open a combo's list, close it
// Types each character at the end of the field's text as a key that gives it (as a keyboard
// layout or an input method does), in the field's own characters (UTF-16).
bool typeKeys(plat::Window& dialog, int id, const std::u16string& text);
// Presses a key in the window with the focus (Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, ...).
void pressKey(plat::Window& dialog, int key, bool shift = false);
// Reading.
std::string field(plat::Window& dialog, int id);
unsigned buttonState(plat::Window& dialog, int id);
int listSelection(plat::Window& dialog, int id);
// Every selected item of a list, in list order.
std::vector<int> listSelections(plat::Window& dialog, int id);
std::vector<std::string> listItems(plat::Window& dialog, int id);  // a list box's or a combo's
// The items of a list box that are wider than its visible part (cut off at the right).
std::vector<std::string> listItemsCut(plat::Window& dialog, int id);
// Where each character of a list box's item begins as drawn (the list's tab stops applied), in
// the dialog's client pixels; one more entry for the end of the text.
std::vector<int> listCharacterLefts(plat::Window& dialog, int id, int index);
// The id of the control with the focus; 0 when none in this dialog.
int focusedId(plat::Window& dialog);
// The controls Tab takes the focus to from the one given, that one first, `count` Tabs on.
std::vector<int> tabStops(plat::Window& dialog, int first, int count);
// Window activation as the desktop would report it.
void activate(plat::Window& window);
// Makes a window that is shown already the active one as a user's key or click makes it: on a
// Wayland compositor, which activates a window only for a request that names a recent input
// event, a key typed through the compositor first gives one. Answers whether it is active.
bool activateByInput(plat::Window& window);
// Waits, at most the seconds given, until the window (the top-level one it is in) is the active
// one, as a desktop makes a window it shows or is asked to activate: at once offscreen, on a
// Wayland compositor a while later. Answers whether it is.
bool waitUntilActive(plat::Window& window, int seconds = 5);
bool waitUntilActive(QWidget* window, int seconds = 5);
// Whether the windows are on a Wayland compositor, which tells no window its place (every one
// is at 0,0 for the program) and activates windows a while after they show.
bool onWayland();
void deactivate(plat::Window& window);
// Mouse on the window's own surface at (x, y) of its client area.
void mouseClick(plat::Window& window, int x, int y, bool right = false);
void mouseDrag(plat::Window& window, int x0, int y0, int x1, int y1);
// A drag in steps: the left button pressed, moved with the button held, released.
void mousePress(plat::Window& window, int x, int y);
void mouseMoveHeld(plat::Window& window, int x, int y);
void mouseRelease(plat::Window& window, int x, int y);
// The mouse cursor comes over the control (id 0: over the window itself).
void hover(plat::Window& window, int id = 0);
// Handles waiting events (paints, posted work, deferred deletions).
void processEvents();
// Handles waiting events until done() holds, for at most the seconds given; answers done().
bool processEventsUntil(const std::function<bool()>& done, int seconds = 60);
// A drag with the right button: pressed at (x0, y0), one move to (x1, y1) with the button
// held, released there.
void mouseRightDrag(plat::Window& window, int x0, int y0, int x1, int y1);
// The window's drawing as an image (colour requests applied first): its whole client area, also
// of a dialog that scrolls.
QImage capture(plat::Window& window);
// Saves a capture as NAME in the folder VORNAT_CAPTURE_DIR names, when it names one (to look at
// what a test drew).
void keepCapture(const QImage& image, const char* name);

// The words of a control's text as drawn (each run of characters other than blanks), in the
// dialog's client pixels: one line, left-aligned in the control's text area.
std::vector<plat::Rect> wordBoxes(plat::Window& dialog, int id);
// What keeps a text of the dialog from showing whole: for every visible label, edit, check box
// and radio button with a text, "<id> \"text\" cut" when the text is wider or taller than its
// text area (a label's wrapped lines counted), and "<id> \"text\" under <other>" for each control
// created after it (so drawn over it) that lies on one of its words. Group boxes, whose inside
// shows the dialog, and lists are passed over. Empty when every text shows whole.
std::vector<std::string> hiddenTexts(plat::Window& dialog);

// Checks every dialog template the program holds: no control id twice, every control inside its
// dialog (a combo box's height counts its drop-down list, so only its width is checked).
void expectTemplatesSound();

} // namespace kit
