#include "framework/help.h"

#include "core/files/files.h"
#include "core/text/cp1252.h"
#include "platform/help.h"
#include "platform/services.h"
#include "settings/settings.h"

#include <filesystem>
#include <system_error>

const char* const HelpContentsPage = "index.html";
const char* const HelpSizeFile = "dats\\helpwin.dat";

namespace {

std::string& helpPath() {
    static std::string path = "dats\\help";
    return path;
}

// Where the pages of a tool and its own windows are explained; a template missing here shows
// the contents. List editors have pages of their own.
const std::vector<std::pair<std::string, std::string>> kPages = {
    {"CLIENT", "index.html"},
    {"OMVORNAT", "index.html"},
    {"VORNPARA", "getting-started.html"},
    {"BALANSERE", "balance.html"},
    {"MOLEKYLKALKULATOR", "molecular-calculator.html"},
    {"MOLCLC2", "named-formulas.html"},
    {"CALCULATOR", "calculator.html"},
    {"CONVERT", "conversions.html"},
    {"GASEQ1", "gas-equations.html"},
    {"PERIODESYSTEMET", "periodic-table.html"},
    {"EGENSKAPER", "periodic-table.html"},
    {"PERSYSGRAF", "periodic-table.html"},
    {"TERMODYNAMIKK", "thermochemistry.html"},
    {"TERMODATA", "thermo-data.html"},
    {"REDOKS", "electrochemistry.html"},
    {"REDOXDAT", "redox-data.html"},
    {"SOLUPROD", "solubility-product.html"},
    {"SOLUDATA", "solubility-data.html"},
    {"SYREBASE", "weak-acid-base.html"},
    {"SYREKONST", "acid-constants.html"},
    {"INDIKATORER", "indicators.html"},
    {"SOLCHART", "solubility-chart.html"},
    {"UORG1", "solubility-chart.html"},
    {"UORG2", "solubility-chart.html"},
    {"KJEMIKALIEDATABASE", "chemical-database.html"},
    {"DATABLAD", "chemical-database.html"},
    {"PLAKAT", "chemical-database.html"},
    {"FORMELINFO", "chemical-database.html"},
    {"ORDLISTE", "dictionary.html"},
    {"MASSSP", "spectra.html"},
    {"FTNMRDLG", "spectra.html"},
    {"MASSIRDAT", "spectra-lists.html"},
    {"MASSMSDAT", "spectra-lists.html"},
    {"MASSNMR", "spectra-lists.html"},
    {"FUNCPLOT", "curve-fit.html"},
    {"PRINTOPT", "curve-fit.html"},
    {"MOLVIEW", "molecule-viewer.html"},
    {"TRIPLOT", "ternary-plot.html"},
};

std::string absoluteText(const std::string& path) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(std::filesystem::path(path), ec);
    return Utf8ToCp1252(ec ? path : p.lexically_normal().string());
}

}  // namespace

void SetHelpPath(const std::string& path) { helpPath() = path; }
const std::string& HelpPath() { return helpPath(); }
std::string HelpFolder() { return HelpPath() + (NorwegianTexts() ? "\\nb" : "\\en"); }

std::string HelpPageOf(const std::string& templateName) {
    for (const auto& [name, page] : kPages)
        if (EqualsNoCase1252(name, templateName)) return page;
    return HelpContentsPage;
}

const std::vector<std::pair<std::string, std::string>>& HelpPageTable() { return kPages; }

bool ShowHelpPage(plat::Window* owner, const std::string& page) {
    const std::string folder = HelpFolder();
    plat::HelpRequest request;
    request.page = ResolvePath(folder + "\\" + (page.empty() ? std::string(HelpContentsPage) : page));
    request.contents = ResolvePath(folder + "\\" + HelpContentsPage);
    request.sizeFile = HelpSizeFile;
    if (NorwegianTexts()) {
        request.texts = {"Hjelp", "Tilbake", "Fram", "Innhold", "Søk:", "Neste", "Forrige", "Lukk"};
    }
    if (plat::showHelp(request)) return true;
    const std::string where = absoluteText(request.page);
    const std::string text =
        NorwegianTexts()
            ? "Fant ikke hjelpesiden.\nSøkte etter:\n" + where +
                  "\n\nHåndboka ligger i mappen dats/help i datamappen til VORNAT, og den kommer med programmet."
            : "The help page was not found.\nLooked for:\n" + where +
                  "\n\nThe manual is kept in the folder dats/help of the VORNAT data folder, and it ships with the "
                  "program.";
    plat::messageBox(owner, text, "VORNAT", plat::MbOk | plat::MbIconExclamation);
    return false;
}
