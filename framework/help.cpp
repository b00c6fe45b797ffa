#include "framework/help.h"

#include "core/files/files.h"
#include "platform/help/help.h"
#include "platform/services/services.h"
#include "settings/settings.h"

const char* const HelpContentsPage = "index.html";
const char* const HelpSizeFile = "dats\\helpwin.dat";

namespace {

std::string& helpPath() {
    static std::string path = "dats\\help";
    return path;
}

// Where a template's page is; none until the application registers it.
HelpPageLookup& pageLookup() {
    static HelpPageLookup lookup = nullptr;
    return lookup;
}

}  // namespace

void SetHelpPath(const std::string& path) { helpPath() = path; }
const std::string& HelpPath() { return helpPath(); }
std::string HelpFolder() { return HelpPath() + (NorwegianTexts() ? "\\nb" : "\\en"); }

void SetHelpPageLookup(HelpPageLookup lookup) { pageLookup() = lookup; }

std::string HelpPageOf(const std::string& templateName) {
    const char* page = pageLookup() ? pageLookup()(templateName) : nullptr;
    return page && *page ? page : HelpContentsPage;
}

bool ShowHelpPage(plat::Window* owner, const std::string& page) {
    const std::string folder = HelpFolder();
    // "page.html#section": the file, and the place in it to show.
    const std::size_t hash = page.find('#');
    const std::string file = page.substr(0, hash);
    plat::HelpRequest request;
    request.page = DiskPath(folder + "\\" + (file.empty() ? std::string(HelpContentsPage) : file));
    if (hash != std::string::npos) request.section = page.substr(hash + 1);
    request.owner = owner;
    request.contents = DiskPath(folder + "\\" + HelpContentsPage);
    request.sizeFile = HelpSizeFile;
    if (NorwegianTexts()) {
        request.texts = {"Håndbok",
                         "Tilbake",
                         "Fram",
                         "Innhold",
                         "Søk:",
                         "Neste",
                         "Forrige",
                         "Lukk",
                         "Også i:",
                         "%1 av %2",
                         "Ikke funnet på denne siden"};
    }
    if (plat::showHelp(request)) return true;
    const plat::TextWithPath text =
        NorwegianTexts()
            ? plat::TextWithPath{"Fant ikke hjelpesiden.\nSøkte etter:\n", request.page,
                                 "\n\nHåndboka ligger i mappen dats/help i datamappen til VORNAT, og den kommer med "
                                 "programmet."}
            : plat::TextWithPath{"The help page was not found.\nLooked for:\n", request.page,
                                 "\n\nThe manual is kept in the folder dats/help of the VORNAT data folder, and it "
                                 "ships with the program."};
    plat::messageBox(owner, text, "VORNAT", plat::MbOk | plat::MbIconExclamation);
    return false;
}
