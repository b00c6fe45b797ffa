// The manual (dats/help) and F1. F1 in the main window opens the contents, F1 in each tool its
// own page, in the language in use; a missing manual says where it was looked for. The tests that
// keep the manual true: every page is well formed, every link and picture resolves, every tool
// and list editor has its page in both languages, and every worked example, run through its
// tool with the inputs the page gives, shows the numbers the page shows.
//
// Worked examples are marked in the pages: an element with class "example" and
// data-template="NAME" holds, in reading order, elements with
//   data-set="id"     the element's text typed into that field,
//   data-click="id"   that button clicked,
//   data-select="id"  the list item with the element's text selected (data-double: double click),
//   data-field="id"   the text the field shows afterwards (line ends and trailing blanks aside),
//   data-key          the key the element names pressed ("Enter"),
//   data-press="id"   the window clicked at the point data-at="x,y" of that control's place (a
//                     picture the window paints and answers clicks on itself),
//   data-colour="id"  the colour the element names at the point data-at="x,y" of that control
//                     (one of the sixteen colours of the program's pictures, named as kColours).
// With VORNAT_HELP_PICTURES set to the manual's folder, an example with data-picture="img/x.png"
// saves its window there after its steps (scripts/help_pictures.sh).
#include "kit/kit.h"

#include "shell/client_panel.h"
#include "shell/omvorn1.h"
#include "shell/vornat.h"
#include "shell/vornpara.h"

#include "core/text/cp1252.h"
#include "framework/help.h"
#include "platform/help.h"
#include "settings/settings.h"
#include "tools/tool_table.h"

#include <QFile>
#include <QImage>
#include <QWidget>
#include <QXmlStreamReader>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kManual = fs::path(VORNAT_SOURCE_DIR) / "dats" / "help";
const char* const kLanguages[] = {"nb", "en"};

// The page F1 must show in each window, written here rather than read from the program's
// tables (which fall back to the contents), so that a window losing its row or its page fails.
// A window with a run function is opened and F1 pressed in it; the others (the panel, the
// modeless windows the tools open) are asked for their page, as F1 in them does.
const struct {
    const char* templateName;
    const char* page;
} kExpectedPages[] = {
    {"CLIENT", "index.html"},
    {"VORNPARA", "getting-started.html"},
    {"OMVORNAT", "index.html"},
    {"CALCULATOR", "calculator.html"},
    {"MOLEKYLKALKULATOR", "molecular-calculator.html"},
    {"MOLCLC2", "named-formulas.html"},
    {"BALANSERE", "balance.html"},
    {"FORMELINFO", "chemical-database.html"},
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
    {"ORDLISTE", "dictionary.html"},
    {"MASSSP", "spectra.html"},
    {"MASSIRDAT", "spectra-lists.html"},
    {"MASSMSDAT", "spectra-lists.html"},
    {"MASSNMR", "spectra-lists.html"},
    {"FTNMRDLG", "spectra.html"},
    {"FUNCPLOT", "curve-fit.html"},
    {"PRINTOPT", "curve-fit.html"},
    {"MOLVIEW", "molecule-viewer.html"},
    {"TRIPLOT", "ternary-plot.html"},
};

// A page's file, without a section it names.
std::string pageFile(const std::string& page) { return page.substr(0, page.find('#')); }

std::vector<fs::path> pagesOf(const char* language) {
    std::vector<fs::path> pages;
    for (const auto& e : fs::directory_iterator(kManual / language))
        if (e.path().extension() == ".html") pages.push_back(e.path());
    std::sort(pages.begin(), pages.end());
    return pages;
}

// The sixteen colours the program's pictures are drawn in, as the pages name them.
const struct {
    QRgb rgb;
    const char *nb, *en;
} kColours[] = {
    {qRgb(0, 0, 0), "svart", "black"},
    {qRgb(128, 0, 0), "mørkerød", "dark red"},
    {qRgb(0, 128, 0), "grønn", "green"},
    {qRgb(128, 128, 0), "olivengrønn", "olive"},
    {qRgb(0, 0, 128), "mørkeblå", "dark blue"},
    {qRgb(128, 0, 128), "lilla", "purple"},
    {qRgb(0, 128, 128), "blågrønn", "teal"},
    {qRgb(192, 192, 192), "lysegrå", "light grey"},
    {qRgb(128, 128, 128), "grå", "grey"},
    {qRgb(255, 0, 0), "rød", "red"},
    {qRgb(0, 255, 0), "lysegrønn", "light green"},
    {qRgb(255, 255, 0), "gul", "yellow"},
    {qRgb(0, 0, 255), "blå", "blue"},
    {qRgb(255, 0, 255), "magenta", "magenta"},
    {qRgb(0, 255, 255), "cyan", "cyan"},
    {qRgb(255, 255, 255), "hvit", "white"},
};

// A pixel's colour as a page in the language names it (1252), or its numbers when it is none of them.
std::string colourName(QRgb pixel, const std::string& language) {
    for (const auto& c : kColours)
        if (qRed(c.rgb) == qRed(pixel) && qGreen(c.rgb) == qGreen(pixel) && qBlue(c.rgb) == qBlue(pixel))
            return language == "nb" ? c.nb : c.en;  // literals are 1252
    return "rgb(" + std::to_string(qRed(pixel)) + "," + std::to_string(qGreen(pixel)) + "," +
           std::to_string(qBlue(pixel)) + ")";
}

// What a page holds that the tests check.
struct Step {
    std::string kind;  // set, click, select, double, field, key, press, colour
    int id = 0;
    std::string text;  // 1252
    int x = 0, y = 0;  // data-at, of press and colour
};
struct Example {
    std::string templateName, picture;
    std::vector<Step> steps;
};
struct Page {
    std::string error;
    std::vector<std::string> links;  // href and src values
    std::set<std::string> anchors;   // id values
    std::vector<Example> examples;
};

Page readPage(const fs::path& file) {
    Page page;
    QFile f(QString::fromStdString(file.string()));
    if (!f.open(QIODevice::ReadOnly)) {
        page.error = "cannot be read";
        return page;
    }
    QXmlStreamReader xml(&f);
    int exampleDepth = -1, depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            if (--depth == exampleDepth) exampleDepth = -1;
            continue;
        }
        if (!xml.isStartElement()) continue;
        ++depth;
        const QXmlStreamAttributes a = xml.attributes();
        for (const char* name : {"href", "src"})
            if (a.hasAttribute(name)) page.links.push_back(a.value(name).toString().toStdString());
        if (a.hasAttribute("id")) page.anchors.insert(a.value("id").toString().toStdString());
        if (a.value("class").toString().split(' ').contains("example")) {
            page.examples.push_back({a.value("data-template").toString().toStdString(),
                                     a.value("data-picture").toString().toStdString(),
                                     {}});
            exampleDepth = depth - 1;
            continue;
        }
        if (exampleDepth < 0) continue;
        for (const char* kind : {"set", "click", "select", "double", "field", "key", "press", "colour"}) {
            const QString attr = QString("data-") + kind;
            if (!a.hasAttribute(attr)) continue;
            Step step{kind, a.value(attr).toInt(), {}};
            const QStringList at = a.value("data-at").toString().split(',');
            if (at.size() == 2) step.x = at[0].toInt(), step.y = at[1].toInt();
            const bool hasText = step.kind != "click" && step.kind != "press";
            if (hasText) {
                step.text = Utf8ToCp1252(xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString());
                --depth;  // readElementText consumed the end of the element
            }
            page.examples.back().steps.push_back(step);
            break;
        }
    }
    if (xml.hasError())
        page.error = "line " + std::to_string(xml.lineNumber()) + ": " + xml.errorString().toStdString();
    return page;
}

// A field's text as the page writes it: LF line ends, no blanks at line ends, none at the end.
std::string comparable(std::string text) {
    std::string out;
    std::string line;
    for (char c : text + "\n") {
        if (c == '\r') continue;
        if (c == '\n') {
            while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
            out += line + "\n";
            line.clear();
        } else {
            line += c;
        }
    }
    while (!out.empty() && out.back() == '\n') out.pop_back();
    while (!out.empty() && out.front() == '\n') out.erase(out.begin());
    return out;
}

class Manual : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        LanguageCode = LanguageNorwegian;
        StartupTool = 0;
        AutoStartPending = 1;
        MenuSwitchPending = 0;
        SetHelpPath("dats\\help");
        RegisterHelpPages();
        RegisterCommandTable(kit::app());
    }
    void TearDown() override {
        if (MainFrame) MainFrame->destroy();
        kit::processEvents();
        LanguageCode = LanguageNorwegian;
        kit::GuiTest::TearDown();
    }
    static void setLanguage(const std::string& folder) {
        LanguageCode = folder == "nb" ? LanguageNorwegian : LanguageEnglish;
    }
    static std::string shown() {
        std::string p = plat::helpPage();
        fs::path path(p);
        return path.parent_path().filename().string() + "/" + path.filename().string();
    }
};

TEST_F(Manual, F1InTheMainWindowOpensTheContentsInTheLanguageInUse) {
    copyFixture("dats/help", "dats/help");
    for (const char* language : kLanguages) {
        setLanguage(language);
        Cwm_MainWnd* frame = CreateMainFrame(nullptr);
        ASSERT_TRUE(frame->exists());
        kit::activate(*frame);
        kit::processEvents();
        kit::pressKey(*frame, Qt::Key_F1);
        EXPECT_EQ(shown(), std::string(language) + "/index.html");
        ASSERT_NE(plat::helpWindow(), nullptr);
        EXPECT_TRUE(plat::helpWindow()->isVisible());
        EXPECT_TRUE(kit::messageBoxes().empty());
        frame->destroy();
        plat::closeHelp();
        kit::processEvents();
    }
}

TEST_F(Manual, F1InEachToolOpensItsOwnPage) {
    // The whole data folder: a tool opens with its own data files, as a user has them, so any
    // message box it shows is one F1 caused.
    copyFixture("dats", "dats");
    for (const char* language : kLanguages) {
        setLanguage(language);
        for (const auto& [templateName, page] : kExpectedPages) {
            const ToolRow* row = FindProgramWindow(templateName);
            if (!row) {
                ADD_FAILURE() << templateName << ": no row";
                continue;
            }
            if (!row->run) {
                EXPECT_EQ(HelpPageOf(templateName), page) << templateName;
                continue;
            }
            std::string seen;
            std::size_t boxes = kit::messageBoxes().size();
            kit::onNextModal([&](plat::Dialog& d) {
                kit::pressKey(d, Qt::Key_F1);
                seen = plat::helpPage().empty() ? std::string() : shown();
            });
            row->run(nullptr);
            EXPECT_EQ(seen, std::string(language) + "/" + pageFile(page)) << templateName;
            EXPECT_EQ(kit::messageBoxes().size(), boxes) << templateName;
            plat::closeHelp();
        }
    }
}

TEST_F(Manual, AMissingManualSaysWhereItWasLookedFor) {
    const struct {
        const char* language;
        const char* words;
    } cases[] = {{"nb", "Fant ikke hjelpesiden.\nSøkte etter:\n"},
                 {"en", "The help page was not found.\nLooked for:\n"}};
    for (const auto& c : cases) {
        setLanguage(c.language);
        Cwm_MainWnd* frame = CreateMainFrame(nullptr);
        kit::activate(*frame);
        kit::processEvents();
        std::size_t boxes = kit::messageBoxes().size();
        kit::pressKey(*frame, Qt::Key_F1);
        ASSERT_EQ(kit::messageBoxes().size(), boxes + 1);
        const std::string& text = kit::messageBoxes().back().text;
        EXPECT_EQ(text.rfind(c.words, 0), 0u) << text;
        const std::string where =
            Utf8ToCp1252((fs::path(workDir()) / "dats" / "help" / c.language / "index.html").string());
        EXPECT_NE(text.find(where), std::string::npos) << text;
        EXPECT_EQ(plat::helpWindow(), nullptr);
        frame->destroy();
        kit::processEvents();
    }
}

TEST_F(Manual, EveryPageIsWellFormedAndEveryLinkAndPictureResolves) {
    for (const char* language : kLanguages) {
        std::vector<fs::path> pages = pagesOf(language);
        ASSERT_FALSE(pages.empty()) << language;
        std::map<std::string, Page> read;
        for (const fs::path& p : pages) read[p.filename().string()] = readPage(p);
        for (const auto& [name, page] : read) {
            const std::string where = std::string(language) + "/" + name;
            EXPECT_EQ(page.error, "") << where;
            for (const std::string& link : page.links) {
                EXPECT_EQ(link.find(':'), std::string::npos) << where << ": " << link << " leaves the manual";
                const std::string file = link.substr(0, link.find('#'));
                const std::string anchor = link.find('#') == std::string::npos ? "" : link.substr(link.find('#') + 1);
                const std::string target = file.empty() ? name : file;
                EXPECT_TRUE(fs::is_regular_file(kManual / language / file)) << where << ": " << link;
                if (!anchor.empty() && read.count(target)) {
                    EXPECT_TRUE(read[target].anchors.count(anchor)) << where << ": " << link;
                }
            }
        }
    }
    // The same pages in both languages.
    std::vector<std::string> names[2];
    for (int i = 0; i < 2; ++i)
        for (const fs::path& p : pagesOf(kLanguages[i])) names[i].push_back(p.filename().string());
    EXPECT_EQ(names[0], names[1]);
}

TEST_F(Manual, EveryToolAndListEditorHasItsPageInBothLanguages) {
    for (const auto& [templateName, page] : kExpectedPages)
        for (const char* language : kLanguages)
            EXPECT_TRUE(fs::is_regular_file(kManual / language / pageFile(page)))
                << templateName << ": " << language << "/" << page;
    // A window given a row gets its page written here too.
    for (const ToolRow& row : ToolTable()) {
        bool listed = false;
        for (const auto& expected : kExpectedPages)
            listed = listed || row.templateName == std::string(expected.templateName);
        EXPECT_TRUE(listed) << row.templateName << " has no expected page";
    }
}

TEST_F(Manual, EveryWorkedExampleShowsTheNumbersItsToolGives) {
    copyFixture("dats", "dats");
    const char* pictures = std::getenv("VORNAT_HELP_PICTURES");
    int examples = 0;
    for (const char* language : kLanguages) {
        setLanguage(language);
        for (const fs::path& file : pagesOf(language)) {
            const Page page = readPage(file);
            for (const Example& ex : page.examples) {
                ++examples;
                const std::string where =
                    std::string(language) + "/" + file.filename().string() + " " + ex.templateName;
                const ToolRow* tool = FindProgramWindow(ex.templateName);
                ASSERT_TRUE(tool && tool->run) << where << ": no such tool";
                bool ran = false;
                kit::onNextModal([&](plat::Dialog& d) {
                    ran = true;
                    for (const Step& s : ex.steps) {
                        const std::string at = where + " " + s.kind + " " + std::to_string(s.id);
                        if (s.kind == "set") {
                            EXPECT_TRUE(kit::setField(d, s.id, s.text)) << at;
                        } else if (s.kind == "click") {
                            EXPECT_TRUE(kit::click(d, s.id)) << at;
                        } else if (s.kind == "key") {
                            ASSERT_EQ(s.text, "Enter") << at << ": no such key";
                            kit::pressKey(d, Qt::Key_Return);
                        } else if (s.kind == "select" || s.kind == "double") {
                            std::vector<std::string> items = kit::listItems(d, s.id);
                            auto it = std::find(items.begin(), items.end(), s.text);
                            ASSERT_NE(it, items.end()) << at << ": no item " << s.text;
                            const int index = int(it - items.begin());
                            if (s.kind == "select") EXPECT_TRUE(kit::selectItem(d, s.id, index)) << at;
                            else EXPECT_TRUE(kit::doubleClickItem(d, s.id, index)) << at;
                        } else if (s.kind == "press" || s.kind == "colour") {
                            plat::Window* control = d.item(s.id);
                            ASSERT_NE(control, nullptr) << at;
                            const plat::Rect r = control->rect();
                            if (s.kind == "press") kit::mouseClick(d, r.left + s.x, r.top + s.y);
                            else
                                EXPECT_EQ(colourName(kit::capture(d).pixel(r.left + s.x, r.top + s.y), language),
                                          s.text)
                                    << at;
                        } else {
                            EXPECT_EQ(comparable(kit::field(d, s.id)), comparable(s.text)) << at;
                        }
                    }
                    if (pictures && !ex.picture.empty()) {
                        const fs::path out = fs::path(pictures) / language / ex.picture;
                        EXPECT_TRUE(kit::capture(d).save(QString::fromStdString(out.string()))) << out;
                    }
                });
                tool->run(nullptr);
                EXPECT_TRUE(ran) << where;
            }
        }
    }
    EXPECT_GT(examples, 0);
}

}  // namespace
