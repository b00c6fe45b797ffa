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
//   data-rounds="id"  a number the field shows, rounded to the digits the element gives it
//                     (a reading in the prose: "the pH is 2.88").
// Every other number in an example's words sits in an element marked data-given: an input said
// again, a constant, a count, the reader's own arithmetic. Any other data- attribute, a marker
// outside an example, an example without class or template is an error, and each page declares
// how many examples it holds (<meta name="examples" content="N"/>), the same in both languages,
// so no example and no check goes missing unnoticed.
// An example with data-picture="img/x.png" compares its window after its steps with that picture,
// pixel for pixel; with VORNAT_HELP_PICTURES set to the manual's folder it saves the window there
// instead (scripts/help_pictures.sh).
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
#include <QRegularExpression>
#include <QWidget>
#include <QXmlStreamReader>

#include <algorithm>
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
    {"FORMELINFO", "chemical-database.html#formula-info"},
    {"CONVERT", "conversions.html"},
    {"GASEQ1", "gas-equations.html"},
    {"PERIODESYSTEMET", "periodic-table.html"},
    {"EGENSKAPER", "periodic-table.html#element-properties"},
    {"PERSYSGRAF", "periodic-table.html#property-graphs"},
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
    {"DATABLAD", "chemical-database.html#data-sheet"},
    {"PLAKAT", "chemical-database.html#quick-phrases"},
    {"ORDLISTE", "dictionary.html"},
    {"MASSSP", "spectra.html"},
    {"MASSIRDAT", "spectra-lists.html#ir"},
    {"MASSMSDAT", "spectra-lists.html#ms"},
    {"MASSNMR", "spectra-lists.html#nmr"},
    {"FTNMRDLG", "spectra.html#ft-nmr"},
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
    std::string kind;  // set, click, select, double, field, key, press, colour, rounds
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
    std::vector<std::string> problems;  // markers the tests would otherwise pass over
    int declared = -1;                  // <meta name="examples" content="N"/>, -1 when missing
    std::vector<std::string> links;     // href and src values
    std::set<std::string> anchors;      // id values
    std::vector<std::string> sections;  // the id of each h2 and h3, in order ("" when it has none)
    std::vector<Example> examples;
};

// The markers an example's elements may carry; any other data- attribute is a slip.
const char* const kStepMarkers[] = {"set", "click", "select", "double", "field", "key", "press", "colour", "rounds"};
const char* const kOtherMarkers[] = {"data-template", "data-picture", "data-at", "data-given"};

// The numbers a text holds: digit runs not glued to a letter (C3H8 and Fe3+ hold none), with
// their decimals (after a point, or a comma in Norwegian).
QStringList numbersIn(const QString& text) {
    QStringList numbers;
    for (int i = 0; i < text.size(); ++i) {
        if (!text[i].isDigit()) continue;
        if (i > 0 && (text[i - 1].isLetter() || text[i - 1] == '[')) {
            while (i < text.size() && text[i].isDigit()) ++i;
            continue;
        }
        int j = i;
        while (j < text.size() && (text[j].isDigit() || ((text[j] == '.' || text[j] == ',') && j + 1 < text.size() &&
                                                         text[j + 1].isDigit())))
            ++j;
        numbers << text.mid(i, j - i);
        i = j;
    }
    return numbers;
}

Page readPage(const fs::path& file) {
    Page page;
    QFile f(QString::fromStdString(file.string()));
    if (!f.open(QIODevice::ReadOnly)) {
        page.error = "cannot be read";
        return page;
    }
    QXmlStreamReader xml(&f);
    int exampleDepth = -1, depth = 0;
    // Numbers in an example's own words must be checked (a step or data-rounds) or marked as no
    // output of the tool (data-given); sub- and superscripts (H<sub>2</sub>O, dm<sup>3</sup>) are not numbers.
    int freeDepth = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            if (depth == freeDepth) freeDepth = -1;
            if (--depth == exampleDepth) exampleDepth = -1;
            continue;
        }
        if (xml.isCharacters() && exampleDepth >= 0 && freeDepth < 0) {
            for (const QString& n : numbersIn(xml.text().toString()))
                page.problems.push_back("line " + std::to_string(xml.lineNumber()) + ": the number " + n.toStdString() +
                                        " is neither checked nor marked data-given");
            continue;
        }
        if (!xml.isStartElement()) continue;
        ++depth;
        const QXmlStreamAttributes a = xml.attributes();
        const std::string where = "line " + std::to_string(xml.lineNumber()) + ": ";
        if (xml.name() == QLatin1String("meta") && a.value("name") == QLatin1String("examples")) {
            bool ok = false;
            page.declared = a.value("content").toInt(&ok);
            if (!ok) page.problems.push_back(where + "the examples' count is no number");
        }
        for (const char* name : {"href", "src"})
            if (a.hasAttribute(name)) page.links.push_back(a.value(name).toString().toStdString());
        if (a.hasAttribute("id")) page.anchors.insert(a.value("id").toString().toStdString());
        if (xml.name() == QLatin1String("h2") || xml.name() == QLatin1String("h3"))
            page.sections.push_back(a.value("id").toString().toStdString());
        for (const QXmlStreamAttribute& attr : a) {
            const QString name = attr.qualifiedName().toString();
            if (!name.startsWith("data-")) continue;
            bool known = std::any_of(std::begin(kOtherMarkers), std::end(kOtherMarkers),
                                     [&](const char* m) { return name == m; }) ||
                         std::any_of(std::begin(kStepMarkers), std::end(kStepMarkers),
                                     [&](const char* m) { return name == QString("data-") + m; });
            if (!known) page.problems.push_back(where + "unknown marker " + name.toStdString());
        }
        const bool isExample = a.value("class").toString().split(' ').contains("example");
        if (isExample != a.hasAttribute("data-template"))
            page.problems.push_back(where + "an example needs both class=\"example\" and data-template");
        if (isExample) {
            if (exampleDepth >= 0) page.problems.push_back(where + "an example inside an example");
            page.examples.push_back({a.value("data-template").toString().toStdString(),
                                     a.value("data-picture").toString().toStdString(),
                                     {}});
            exampleDepth = depth - 1;
            continue;
        }
        bool marker = false;
        for (const QXmlStreamAttribute& attr : a)
            if (attr.qualifiedName() != QLatin1String("data-template") &&
                attr.qualifiedName().startsWith(QLatin1String("data-")))
                marker = true;
        if (exampleDepth < 0) {
            if (marker) page.problems.push_back(where + "a marker outside an example");
            continue;
        }
        // A button's label (data-click, data-press) names it; the other markers check their text.
        if (freeDepth < 0 && (xml.name() == QLatin1String("sub") || xml.name() == QLatin1String("sup") || marker))
            freeDepth = depth;
        for (const char* kind : kStepMarkers) {
            const QString attr = QString("data-") + kind;
            if (!a.hasAttribute(attr)) continue;
            Step step{kind, a.value(attr).toInt(), {}};
            const QStringList at = a.value("data-at").toString().split(',');
            if (at.size() == 2) step.x = at[0].toInt(), step.y = at[1].toInt();
            const bool hasText = step.kind != "click" && step.kind != "press";
            if (hasText) {
                step.text = Utf8ToCp1252(xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString());
                if (freeDepth == depth) freeDepth = -1;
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

// Whether a number the page writes (1252: a decimal point or comma, maybe a power of ten as in
// 2.65E-4) is one of the numbers a field shows, rounded to the digits the page gives it.
bool roundsFrom(const std::string& written, const std::string& field) {
    QString w = QString::fromStdString(written).trimmed().replace(',', '.');
    const int e = int(w.indexOf('E', 0, Qt::CaseInsensitive));
    const QString mantissa = e < 0 ? w : w.left(e);
    bool ok = false;
    const double value = w.toDouble(&ok);
    if (!ok) return false;
    const int point = int(mantissa.indexOf('.'));
    const int decimals = point < 0 ? 0 : int(mantissa.size()) - point - 1;
    const QString shown = QString::fromStdString(field);
    for (int i = 0; i < shown.size(); ++i) {
        if (!shown[i].isDigit() || (i > 0 && (shown[i - 1].isDigit() || shown[i - 1] == '.'))) continue;
        int j = i;
        while (j < shown.size() && (shown[j].isDigit() || shown[j] == '.' || shown[j].toLower() == 'e' ||
                                    ((shown[j] == '-' || shown[j] == '+') && j > i && shown[j - 1].toLower() == 'e')))
            ++j;
        QString token = shown.mid(i, j - i);
        while (!token.isEmpty() && !token.back().isDigit()) token.chop(1);
        bool number = false;
        const double v = (i > 0 && shown[i - 1] == '-' ? -1 : 1) * token.toDouble(&number);
        if (number && QString::number(v, e < 0 ? 'f' : 'e', decimals).toDouble() == value) return true;
        i = j;
    }
    return false;
}

// A field's text as the page writes it: LF line ends, no blanks at line ends, none at the end.
std::string comparable(const std::string& text) {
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
                if (!plat::helpSection().empty()) seen += "#" + plat::helpSection();
            });
            row->run(nullptr);
            EXPECT_EQ(seen, std::string(language) + "/" + page) << templateName;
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
            for (const std::string& problem : page.problems) ADD_FAILURE() << where << ": " << problem;
            EXPECT_EQ(page.declared, int(page.examples.size()))
                << where << ": the examples the page declares (<meta name=\"examples\" content=\"N\"/>)";
            for (const std::string& link : page.links) {
                EXPECT_EQ(link.find(':'), std::string::npos) << where << ": " << link << " leaves the manual";
                const std::string file = link.substr(0, link.find('#'));
                const std::string anchor = link.find('#') == std::string::npos ? "" : link.substr(link.find('#') + 1);
                const std::string target = file.empty() ? name : file;
                EXPECT_TRUE(fs::is_regular_file(kManual / language / target)) << where << ": " << link;
                if (!anchor.empty() && read.count(target)) {
                    EXPECT_TRUE(read[target].anchors.count(anchor)) << where << ": " << link;
                }
            }
        }
    }
    // The same pages in both languages, with the same examples and the same section anchors
    // (F1 in a window may land on its section) in the same order.
    std::vector<std::string> names[2];
    for (int i = 0; i < 2; ++i)
        for (const fs::path& p : pagesOf(kLanguages[i])) names[i].push_back(p.filename().string());
    EXPECT_EQ(names[0], names[1]);
    for (const std::string& name : names[0]) {
        std::vector<std::string> examples[2], sections[2];
        int declared[2];
        for (int i = 0; i < 2; ++i) {
            const Page page = readPage(kManual / kLanguages[i] / name);
            declared[i] = page.declared;
            for (const Example& ex : page.examples) examples[i].push_back(ex.templateName + " " + ex.picture);
            sections[i] = page.sections;
        }
        EXPECT_EQ(declared[0], declared[1]) << name;
        EXPECT_EQ(examples[0], examples[1]) << name;
        EXPECT_EQ(sections[0], sections[1]) << name;
        for (const std::string& id : sections[0]) {
            EXPECT_TRUE(QRegularExpression("^[a-z0-9-]+$").match(QString::fromStdString(id)).hasMatch())
                << name << ": a section without a short lowercase anchor: \"" << id << "\"";
        }
    }
}

TEST_F(Manual, EveryToolAndListEditorHasItsPageInBothLanguages) {
    for (const auto& [templateName, page] : kExpectedPages)
        for (const char* language : kLanguages) {
            EXPECT_TRUE(fs::is_regular_file(kManual / language / pageFile(page)))
                << templateName << ": " << language << "/" << page;
            // A window with a section of its own lands on it: the page has that anchor.
            const std::string link = page;
            const std::size_t hash = link.find('#');
            if (hash != std::string::npos) {
                EXPECT_TRUE(readPage(kManual / language / pageFile(link)).anchors.count(link.substr(hash + 1)))
                    << templateName << ": " << language << "/" << link;
            }
        }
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
                // Each example starts from the shipped settings, as a user does, whatever an
                // earlier example left in the tools' kept values (the Calculator's number of points).
                ASSERT_EQ(ReadSettingsFile(), FileOk);
                setLanguage(language);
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
                        } else if (s.kind == "rounds") {
                            EXPECT_TRUE(roundsFrom(s.text, kit::field(d, s.id)))
                                << at << ": " << s.text << " is no rounding of what the field shows:\n"
                                << kit::field(d, s.id);
                        } else {
                            EXPECT_EQ(comparable(kit::field(d, s.id)), comparable(s.text)) << at;
                        }
                    }
                    if (ex.picture.empty()) return;
                    const QImage window = kit::capture(d);
                    const fs::path shipped = kManual / language / ex.picture;
                    if (pictures) {
                        const fs::path out = fs::path(pictures) / language / ex.picture;
                        EXPECT_TRUE(window.save(QString::fromStdString(out.string()))) << out;
                    } else {
                        // The offscreen capture is the same pixel for pixel from run to run, so
                        // any difference is a picture left behind by a change of its window.
                        const QImage picture =
                            QImage(QString::fromStdString(shipped.string())).convertToFormat(QImage::Format_RGB32);
                        EXPECT_TRUE(picture == window)
                            << where << ": " << ex.picture
                            << " is not what the window shows now; scripts/help_pictures.sh makes it anew";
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
