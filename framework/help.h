// The manual: HTML pages under the help folder, one folder per language ("nb" Norwegian
// bokmål, "en" English), the same file names in both. F1 in a framework window shows the page
// its template names here, else the contents page; the application registers the folder at
// start.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace plat {
class Window;
}

// The contents page of each language folder.
extern const char* const HelpContentsPage;

// The manual's folder (a program path, relative to the working directory), registered at start;
// "dats\help" until then.
void SetHelpPath(const std::string& path);
const std::string& HelpPath();
// The folder of the language in use: "nb" for Norwegian texts, else "en".
std::string HelpFolder();
// The file that keeps the help window's size between runs.
extern const char* const HelpSizeFile;

// The page of a dialog template ("BALANSERE" -> "balance.html", case ignored); the contents
// page for a template the manual gives no page of its own.
std::string HelpPageOf(const std::string& templateName);
// Every template with a page of its own, with the page (tests).
const std::vector<std::pair<std::string, std::string>>& HelpPageTable();

// Shows a page of the manual (a file name in the language folder; empty: the contents) in the
// help window. A page that is not there gives a message box, owned by `owner`, naming the file
// looked for; then answers false.
bool ShowHelpPage(plat::Window* owner, const std::string& page);
