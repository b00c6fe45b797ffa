// The help window: the program's manual, HTML pages in a folder on disk, shown in one window of
// its own (a text browser: links between the pages and pictures beside them, no network).
// Back, Forward, Contents and a find field over the page, with the other pages that hold the
// words listed under it; Ctrl+wheel and Ctrl+plus/minus zoom all the text, and a picture wider
// than the view is shrunk to its width. The window keeps its size in a small file between runs.
// It belongs to no other window: the tools' dialogs are modal to their owners only, so it stays
// usable beside them, where the user put it. It is made no larger than the room on the screen less
// a few pixels (desktops give a window the user sizes a deeper bottom edge than the frame expected
// from its owner), and its bar takes two rows when the window is narrower than the bar in one row
// with a find field of some 14 characters.
// Use showHelp to open the manual at a page (the framework's help does, for F1 and the Help
// menus); the other functions are for the tests and for closing the program.
#pragma once
#include <string>

class QWidget;

namespace plat {

class Window;

// The texts of the help window in the program's language.
struct HelpTexts {
    std::string title = "Manual";  // caption: "VORNAT - " + title + " - " + the page's title
    std::string back = "Back";
    std::string forward = "Forward";
    std::string contents = "Contents";
    std::string find = "Find:";
    std::string findNext = "Next";
    std::string findPrevious = "Previous";
    std::string close = "Close";
    std::string otherPages = "Also in:";  // over the list of other pages that hold the words
    // What a screen reader is told after Enter, Next or Previous in the find field: "%1 of %2"
    // (the hit and the number of hits on the page) before the line found, or that none is there.
    std::string hitOf = "%1 of %2";
    std::string notFound = "Not found on this page";
};

// Where the window shows what: `page` and `contents` are paths on disk (the system's bytes, as
// ResolvePath and DiskPath give them; absolute or relative to the working directory), `section`
// an anchor (id) in the page to scroll to (empty: its top), `sizeFile` a program path of the file
// that keeps the window's size (empty: the size is not kept). `owner` is the window that asks:
// the help window opens centred over it the first time and takes its icon.
struct HelpRequest {
    std::string page;
    std::string section;
    std::string contents;
    std::string sizeFile;
    HelpTexts texts;
    const Window* owner = nullptr;
};

// Shows the page in the help window: made at the first call (at the kept size), raised and
// activated when it is open already (never moved). False when the page is no file (nothing is
// shown then).
bool showHelp(const HelpRequest& request);

// The open help window; null when none (tests).
QWidget* helpWindow();
// The absolute path on disk of the file the help window shows; empty when none.
std::string helpPage();
// The section (anchor) of that page it was last asked to show; empty for the page's top.
std::string helpSection();
// Closes the help window (its size is kept) and deletes it.
void closeHelp();

}  // namespace plat
