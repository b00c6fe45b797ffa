// The manual: HTML pages under the help folder, one folder per language ("nb" Norwegian
// bokmål, "en" English), the same file names in both. F1 in a framework window shows the page
// of its template, else the contents page; the application registers the folder and where each
// template's page is at start.
#pragma once
#include <string>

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

// Answers the page of a dialog template ("BALANSERE" -> "balance.html"), or null when the
// manual gives it no page of its own.
using HelpPageLookup = const char* (*)(const std::string& templateName);
// Registers where the pages are (null: nowhere); the application does so at start.
void SetHelpPageLookup(HelpPageLookup lookup);
// The page of a dialog template as the registered lookup answers it; the contents page for a
// template it gives no page (or before one is registered).
std::string HelpPageOf(const std::string& templateName);

// Shows a page of the manual (a file name in the language folder; empty: the contents) in the
// help window. A page that is not there gives a message box, owned by `owner`, naming the file
// looked for; then answers false.
bool ShowHelpPage(plat::Window* owner, const std::string& page);
