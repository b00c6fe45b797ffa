// The help window: the program's manual, HTML pages in a folder on disk, shown in one window of
// its own (a text browser: links between the pages and pictures beside them, no network).
// Back, Forward, Contents and a find field over the page; the window keeps its size in a small
// file between runs. While a modal dialog runs, the help window stays usable beside it.
#pragma once
#include <string>

class QWidget;

namespace plat {

// The texts of the help window in the program's language.
struct HelpTexts {
    std::string title = "Help";  // caption: "VORNAT - " + title + " - " + the page's title
    std::string back = "Back";
    std::string forward = "Forward";
    std::string contents = "Contents";
    std::string find = "Find:";
    std::string findNext = "Next";
    std::string findPrevious = "Previous";
    std::string close = "Close";
};

// Where the window shows what: `page` and `contents` are files on disk (absolute or relative to
// the working directory), `sizeFile` a program path of the file that keeps the window's size
// (empty: the size is not kept).
struct HelpRequest {
    std::string page;
    std::string contents;
    std::string sizeFile;
    HelpTexts texts;
};

// Shows the page in the help window: made at the first call (at the kept size), raised and
// activated when it is open already. False when the page is no file (nothing is shown then).
bool showHelp(const HelpRequest& request);

// The open help window; null when none (tests).
QWidget* helpWindow();
// The file the help window shows, as on disk; empty when none.
std::string helpPage();
// Closes the help window (its size is kept) and deletes it.
void closeHelp();

}  // namespace plat
