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
//                     (a reading in the prose: "the pH is 2.88"); where the field shows more
//                     than one number, data-of="0.226775" names the one it rounds, as the field
//                     writes it.
// Every other number in an example's words sits in an element marked data-given: an input said
// again, a constant, a count, the reader's own arithmetic. That arithmetic is checked where the
// page writes it out ("2 / 44.097 = 0.045355", "2 + 7.2565 = 5.9882 + 3.2683 = 9.2565", "... /
// 2.00 = " and a data-field showing one number): each side of every "=" must give the same
// value, a single number to its own last digit, and a calculation needs its result. A number
// worked out from others (a share, counts that add up) is written as its calculation, and the
// numbers an example gives are the same, in order, in both languages. Any other
// data- attribute, a marker outside an example, an example without class or template is an
// error; each page declares how many examples it holds (<meta name="examples" content="N"/>),
// the same in both languages, and this test's own table holds the same count, so no example and
// no check goes missing unnoticed.
// An example with data-picture="img/x.png" compares its window after its steps with that picture,
// pixel for pixel; with VORNAT_HELP_PICTURES set to the manual's folder it saves the window there
// instead (scripts/help_pictures.sh).
#include "main_window_fixture.h"

#include "shell/client_panel.h"
#include "shell/omvorn1.h"
#include "shell/vornat.h"
#include "shell/vornpara.h"

#include "core/text/cp1252.h"
#include "framework/help.h"
#include "platform/help/help.h"
#include "settings/settings.h"
#include "tools/tool_table.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QWidget>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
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
    std::string of;    // data-of, of rounds: the number of the field it rounds
};
struct Example {
    std::string templateName, picture;
    std::vector<Step> steps;
    QString words;  // the example's prose, what it types and shows left out (kBreak stands for it)
    QStringList given;  // the numbers of its data-given elements in order, with a decimal point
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
const char* const kOtherMarkers[] = {"data-template", "data-picture", "data-at", "data-given", "data-of"};

// Stands in an example's words for what is not prose: a field's or an input's text, a subscript.
const QChar kBreak(0x1);
// Around a field's value in an example's words, where the field shows one number and nothing
// else: a side the reader's arithmetic may end with ("... / 2.00 = <the field V>").
const QChar kFieldStart(0x2), kFieldEnd(0x3);

QStringList fieldNumbers(const std::string& field);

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
    // A sub- or superscript in an example's words: a power when a whole number is raised over a
    // number (3<sup>3</sup>), otherwise no prose (kBreak).
    int scriptDepth = -1;
    // A data-given element of an example, whose numbers the other language must give alike.
    int givenDepth = -1;
    bool superscript = false;
    QString script;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            if (depth == freeDepth) freeDepth = -1;
            if (depth == givenDepth) givenDepth = -1;
            if (depth == scriptDepth) {
                QString& words = page.examples.back().words;
                const bool power = superscript && !words.isEmpty() && words.back().isDigit() &&
                                   QRegularExpression("^-?\\d+$").match(script).hasMatch();
                words += power ? "^" + script : QString(kBreak);
                scriptDepth = -1;
            }
            if (--depth == exampleDepth) exampleDepth = -1;
            continue;
        }
        if (xml.isCharacters()) {
            if (exampleDepth < 0) continue;
            const QString text = xml.text().toString();
            if (scriptDepth >= 0) script += text;
            else page.examples.back().words += text;
            if (givenDepth >= 0)
                for (const QString& n : numbersIn(text)) page.examples.back().given << QString(n).replace(',', '.');
            if (freeDepth < 0)
                for (const QString& n : numbersIn(text))
                    page.problems.push_back("line " + std::to_string(xml.lineNumber()) + ": the number " +
                                            n.toStdString() + " is neither checked nor marked data-given");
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
                                     {},
                                     {},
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
        const bool isScript = xml.name() == QLatin1String("sub") || xml.name() == QLatin1String("sup");
        if (freeDepth < 0 && (isScript || marker)) freeDepth = depth;
        if (givenDepth < 0 && a.hasAttribute("data-given")) givenDepth = depth;
        if (isScript && scriptDepth < 0) {
            scriptDepth = depth;
            superscript = xml.name() == QLatin1String("sup");
            script.clear();
        }
        for (const char* kind : kStepMarkers) {
            const QString attr = QString("data-") + kind;
            if (!a.hasAttribute(attr)) continue;
            Step step{kind, a.value(attr).toInt(), {}, 0, 0, {}};
            const QStringList at = a.value("data-at").toString().split(',');
            if (at.size() == 2) step.x = at[0].toInt(), step.y = at[1].toInt();
            step.of = Utf8ToCp1252(a.value("data-of").toString().toStdString());
            if (!step.of.empty() && step.kind != "rounds")
                page.problems.push_back(where + "data-of without data-rounds");
            const bool hasText = step.kind != "click" && step.kind != "press";
            if (hasText) {
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                step.text = Utf8ToCp1252(text.toStdString());
                // A reading is prose; what is typed or shown is not, but a field's one number may
                // end the reader's arithmetic.
                const QStringList shown = fieldNumbers(step.text);
                if (step.kind == "rounds") page.examples.back().words += text;
                else if (step.kind == "field" && shown.size() == 1 && text.trimmed() == shown.front())
                    page.examples.back().words += kFieldStart + shown.front() + kFieldEnd;
                else page.examples.back().words += kBreak;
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

// The numbers a field shows (1252), as it writes them: digit runs not glued to a letter before
// them (C3H8 shows none, 5O2 shows 5, 249.686g/mol shows 249.686), with their decimals, a power
// of ten (2.26518E+25) and a minus sign that stands before them.
QStringList fieldNumbers(const std::string& field) {
    const QString shown = QString::fromLatin1(field.c_str());
    QStringList numbers;
    for (int i = 0; i < shown.size(); ++i) {
        if (!shown[i].isDigit()) continue;
        if (i > 0 && (shown[i - 1].isLetterOrNumber() || shown[i - 1] == '.' || shown[i - 1] == '[')) {
            while (i + 1 < shown.size() && shown[i + 1].isDigit()) ++i;
            continue;
        }
        int j = i;
        while (j < shown.size() && shown[j].isDigit()) ++j;
        if (j + 1 < shown.size() && shown[j] == '.' && shown[j + 1].isDigit())
            for (++j; j < shown.size() && shown[j].isDigit();) ++j;
        const QRegularExpressionMatch power = QRegularExpression("^[eE][-+]?\\d+").match(shown.mid(j));
        if (power.hasMatch()) j += int(power.capturedLength());
        const bool minus = i > 0 && shown[i - 1] == '-' && (i == 1 || !shown[i - 2].isLetterOrNumber());
        numbers << (minus ? "-" : "") + shown.mid(i, j - i);
        i = j - 1;
    }
    return numbers;
}

// Whether a number the page writes (1252: a decimal point or comma, maybe a power of ten as in
// 2.65E-4) is the given number of a field rounded to the digits the page gives it.
bool roundsTo(const std::string& written, const QString& number) {
    QString w = QString::fromStdString(written).trimmed().replace(',', '.');
    const int e = int(w.indexOf('E', 0, Qt::CaseInsensitive));
    const QString mantissa = e < 0 ? w : w.left(e);
    bool ok = false, shown = false;
    const double value = w.toDouble(&ok);
    const double v = number.toDouble(&shown);
    if (!ok || !shown) return false;
    const int point = int(mantissa.indexOf('.'));
    const int decimals = point < 0 ? 0 : int(mantissa.size()) - point - 1;
    return QString::number(v, e < 0 ? 'f' : 'e', decimals).toDouble() == value;
}

// Whether a reading of the page rounds the one number of the field it stands for: the number
// data-of names, which the field must show, or the field's only number. "" when it does, else
// what is wrong.
std::string readingProblem(const Step& reading, const std::string& field) {
    QStringList numbers = fieldNumbers(field);
    QString value = QString::fromLatin1(reading.of.c_str());
    if (reading.of.empty()) {
        numbers.removeDuplicates();
        if (numbers.size() != 1)
            return "the field shows " + std::to_string(numbers.size()) + " numbers (" +
                   numbers.join(' ').toStdString() + "): name the one " + reading.text + " rounds with data-of";
        value = numbers.front();
    } else if (!numbers.contains(value)) {
        return "the field shows no " + reading.of + " (" + numbers.join(' ').toStdString() + ")";
    }
    if (!roundsTo(reading.text, value)) return reading.text + " is no rounding of " + value.toStdString();
    return "";
}

// The reader's arithmetic in an example's words: each run of numbers joined by + - * x . / ^,
// brackets and % that stands between words, not glued to them ("2 / 44.097 = 0.045355", but not
// x/(0.1 - x) = 1.75E-5 or -log(1.75E-5) = 4.757), and may end with a field's value. Every side
// of its "=" must give the same value: sums and quotients exactly, a single number to half a
// unit of its last digit; a calculation must have a side that gives its result. Returns what does
// not hold.
std::vector<std::string> arithmeticProblems(const QString& words) {
    struct Token {
        enum { Number, Op, Space, Stop, Other } kind;
        QString text;
    };
    // the signs, with the multiplication cross and dot and the minus sign written as * and -
    const QString ops = "+-*/=()%^";
    const auto ascii = [](QChar c) {
        return c == QChar(0x00D7) || c == QChar(0x00B7) ? QChar('*') : c == QChar(0x2212) ? QChar('-') : c;
    };
    std::vector<Token> tokens;
    for (int i = 0; i < words.size();) {
        const QChar c = ascii(words[i]);
        int j = i + 1;
        // a space; a stop that ends a sentence or clause ends the arithmetic
        if (c.isSpace()) {
            tokens.push_back({Token::Space, " "});
        } else if (QString(".,;:!?").contains(c) && (j == words.size() || words[j].isSpace())) {
            tokens.push_back({Token::Stop, c});
        } else if (c == kFieldStart) {
            j = int(words.indexOf(kFieldEnd, i)) + 1;
            tokens.push_back({Token::Number, words.mid(i + 1, j - i - 2)});
        } else if (c.isDigit()) {
            const QRegularExpressionMatch m =
                QRegularExpression("^\\d+([.,]\\d+)?([eE][-+]?\\d+)?").match(words.mid(i));
            j = i + int(m.capturedLength());
            tokens.push_back({Token::Number, m.captured(0)});
        } else if (ops.contains(c)) {
            tokens.push_back({Token::Op, c});
        } else {
            tokens.push_back({Token::Other, c});
        }
        i = j;
    }
    // A number glued to a word or sign (C3H8, 5O2, 27 %.) is no number of the arithmetic.
    for (size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i].kind == Token::Number && ((i > 0 && tokens[i - 1].kind == Token::Other) ||
                                                (i + 1 < tokens.size() && tokens[i + 1].kind == Token::Other)))
            tokens[i].kind = Token::Other;

    // The value of tokens [at, end) as an expression; false when they are none.
    struct Parser {
        const std::vector<Token>& t;
        size_t at, end;
        bool is(const char* op) const { return at < end && t[at].kind == Token::Op && t[at].text == QLatin1String(op); }
        bool number(long double& v) {
            if (at >= end || t[at].kind != Token::Number) return false;
            v = QString(t[at++].text).replace(',', '.').toDouble();
            return true;
        }
        bool atom(long double& v) {
            if (is("-")) {
                ++at;
                if (!atom(v)) return false;
                v = -v;
                return true;
            }
            if (is("(")) {
                ++at;
                if (!sum(v) || !is(")")) return false;
                ++at;
            } else if (!number(v)) {
                return false;
            }
            if (is("^")) {
                long double p = 0;
                ++at;
                if (!atom(p)) return false;
                v = std::pow(v, p);
            }
            if (is("%")) {
                ++at;
                v /= 100;
            }
            return true;
        }
        bool product(long double& v) {
            if (!atom(v)) return false;
            while (is("*") || is("/")) {
                const bool divide = is("/");
                long double w = 0;
                ++at;
                if (!atom(w) || (divide && w == 0)) return false;
                v = divide ? v / w : v * w;
            }
            return true;
        }
        bool sum(long double& v) {
            if (!product(v)) return false;
            while (is("+") || is("-")) {
                const bool add = is("+");
                long double w = 0;
                ++at;
                if (!product(w)) return false;
                v = add ? v + w : v - w;
            }
            return true;
        }
    };
    std::vector<std::string> problems;
    std::vector<Token> run;
    bool gluedBefore = false;
    // gluedAfter: a word follows the run without a space; stopped: the sentence or clause ends
    // with it
    auto check = [&](bool gluedAfter, bool stopped) {
        while (!run.empty() && run.back().kind == Token::Space) run.pop_back();
        std::vector<Token> t;
        for (const Token& x : run)
            if (x.kind != Token::Space) t.push_back(x);
        const QString text = [&] {
            QString out;
            for (const Token& x : run) out += x.text;
            return out.simplified();
        }();
        run.clear();
        if (gluedBefore || gluedAfter || t.empty()) return;
        // A bracket of the sentence around the arithmetic: "(3 . 12 + ... = 58.0413 u)".
        const auto count = [&](const char* b) {
            return std::count_if(t.begin(), t.end(),
                                 [&](const Token& x) { return x.kind == Token::Op && x.text == b; });
        };
        if (count("(") > count(")") && t.front().text == "(") t.erase(t.begin());
        if (count(")") > count("(") && !t.empty() && t.back().text == ")") t.pop_back();
        // Its sides: the first may be words ("E = 1.09 + ..."), no other may be empty.
        std::vector<std::pair<size_t, size_t>> sides;
        size_t from = 0;
        for (size_t i = 0; i <= t.size(); ++i)
            if (i == t.size() || (t[i].kind == Token::Op && t[i].text == "=")) sides.push_back({from, i}), from = i + 1;
        if (!sides.empty() && sides.front().first == sides.front().second) sides.erase(sides.begin());
        // A side that is one number (with its sign, maybe a percentage): the first of it, or none.
        const auto single = [&](size_t a, size_t b) -> std::optional<size_t> {
            const size_t first = t[a].kind == Token::Op && t[a].text == "-" ? a + 1 : a;
            if (first < b && t[first].kind == Token::Number &&
                (first + 1 == b || (first + 2 == b && t[first + 1].text == "%")))
                return first;
            return std::nullopt;
        };
        if (sides.size() == 1) {
            // a calculation that stops short of its result ("V = nRT / P = 0.500 x ... / 2.00.")
            const auto [a, b] = sides[0];
            if (a == b) return;
            Parser p{t, a, b};
            long double v = 0;
            if (stopped && text.count('=') > 0 && p.sum(v) && p.at == b && !single(a, b))
                problems.push_back("\"" + text.toStdString() + "\" gives no result");
            return;
        }
        if (sides.size() < 2) return;
        struct Side {
            long double value, half;  // half: half a unit of a single number's last digit, else -1
            bool sum;
        };
        std::vector<Side> values;
        bool arithmetic = false;
        for (const auto& [a, b] : sides) {
            Parser p{t, a, b};
            long double v = 0;
            if (a == b || !p.sum(v) || p.at != b) return;  // no arithmetic after all
            const std::optional<size_t> one = single(a, b);
            long double half = -1;
            if (one) {
                const size_t first = *one;
                const QString n = QString(t[first].text).replace(',', '.');
                const int e = int(n.indexOf('e', 0, Qt::CaseInsensitive));
                const QString mantissa = e < 0 ? n : n.left(e);
                const int point = int(mantissa.indexOf('.'));
                const int decimals = point < 0 ? 0 : int(mantissa.size()) - point - 1;
                half = 0.5L * std::pow(10.0L, (e < 0 ? 0 : n.mid(e + 1).toInt()) - decimals);
                if (first + 2 == b) half /= 100;
            } else {
                arithmetic = true;
            }
            values.push_back({v, half, !one});
        }
        if (!arithmetic) return;
        for (size_t i = 0; i < values.size(); ++i)
            for (size_t j = i + 1; j < values.size(); ++j) {
                const Side &x = values[i], &y = values[j];
                const long double scale = std::max({std::fabs(x.value), std::fabs(y.value), 1e-300L});
                const long double allowed = std::max({x.half, y.half, 1e-9L * scale}) * (1 + 1e-9L);
                if (std::fabs(x.value - y.value) > allowed) {
                    std::string shown;
                    for (const Side& s : values)
                        shown += (shown.empty() ? "" : ", ") + QString::number(double(s.value), 'g', 10).toStdString();
                    problems.push_back("\"" + text.toStdString() + "\" does not hold: " + shown);
                    return;
                }
            }
    };
    for (const Token& x : tokens) {
        if (x.kind == Token::Other) {
            check(!run.empty() && run.back().kind != Token::Space, false);
            gluedBefore = true;
            continue;
        }
        if (x.kind == Token::Stop) {
            check(false, true);
            gluedBefore = false;
            continue;
        }
        if (run.empty() && x.kind == Token::Space) {
            gluedBefore = false;
            continue;
        }
        run.push_back(x);
    }
    check(false, true);
    return problems;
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

class Manual : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        SetHelpPath("dats\\help");
        RegisterHelpPages();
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
        // As the system names it: the working folder's letter 1252 lacks is kept.
        const std::string where = (fs::path(workDir()) / "dats" / "help" / c.language / "index.html").string();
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
    // The page is there in both languages; a window with a section of its own lands on it: the
    // page has that anchor.
    auto expectPage = [](const char* templateName, const std::string& page) {
        const std::size_t hash = page.find('#');
        for (const char* language : kLanguages) {
            EXPECT_TRUE(fs::is_regular_file(kManual / language / pageFile(page)))
                << templateName << ": " << language << "/" << page;
            if (hash != std::string::npos) {
                EXPECT_TRUE(readPage(kManual / language / pageFile(page)).anchors.count(page.substr(hash + 1)))
                    << templateName << ": " << language << "/" << page;
            }
        }
    };
    for (const auto& [templateName, page] : kExpectedPages) expectPage(templateName, page);
    // A window given a row (the shell's or a tool's) gets its page written here too, and the page
    // its row names is there.
    for (const ToolRow* row : ProgramRows()) {
        if (!row->templateName) continue;  // a command without a window (Exit)
        bool listed = false;
        for (const auto& expected : kExpectedPages)
            listed = listed || row->templateName == std::string(expected.templateName);
        EXPECT_TRUE(listed) << row->templateName << " has no expected page";
        expectPage(row->templateName, row->helpPage ? row->helpPage : "");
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
                    // The steps are the user's, in the window the desktop has made active, with
                    // the pointer come over it (a headless compositor has no pointer to bring it:
                    // the FT-NMR window reads its FID when the pointer first enters).
                    EXPECT_TRUE(kit::waitUntilActive(d)) << where;
                    kit::hover(d, 0);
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
                            EXPECT_EQ(readingProblem(s, kit::field(d, s.id)), "") << at;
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

// How many worked examples each page holds. A page lowering its declaration together with its
// examples in both languages still fails here: an example is removed only with its line.
const std::map<std::string, int> kExamplesPerPage = {
    {"acid-constants.html", 1},       {"balance.html", 2},
    {"calculator.html", 4},           {"chemical-database.html", 1},
    {"conversions.html", 1},          {"curve-fit.html", 1},
    {"dictionary.html", 1},           {"electrochemistry.html", 1},
    {"gas-equations.html", 1},        {"indicators.html", 1},
    {"molecular-calculator.html", 2}, {"molecule-viewer.html", 1},
    {"named-formulas.html", 1},       {"periodic-table.html", 1},
    {"redox-data.html", 1},           {"solubility-chart.html", 2},
    {"solubility-data.html", 1},      {"solubility-product.html", 1},
    {"spectra-lists.html", 3},        {"spectra.html", 6},
    {"ternary-plot.html", 1},         {"thermo-data.html", 2},
    {"thermochemistry.html", 1},      {"weak-acid-base.html", 1},
};

TEST_F(Manual, EveryPageHoldsTheExamplesItHad) {
    for (const char* language : kLanguages) {
        std::set<std::string> seen;
        for (const fs::path& file : pagesOf(language)) {
            const std::string name = file.filename().string();
            const auto expected = kExamplesPerPage.find(name);
            EXPECT_EQ(int(readPage(file).examples.size()), expected == kExamplesPerPage.end() ? 0 : expected->second)
                << language << "/" << name;
            seen.insert(name);
        }
        for (const auto& [name, count] : kExamplesPerPage) EXPECT_TRUE(seen.count(name)) << language << "/" << name;
    }
}

// The reader's own arithmetic, written out in an example, holds.
TEST_F(Manual, TheArithmeticOfEveryExampleHolds) {
    int checked = 0;
    for (const char* language : kLanguages)
        for (const fs::path& file : pagesOf(language))
            for (const Example& ex : readPage(file).examples) {
                ++checked;
                for (const std::string& problem : arithmeticProblems(ex.words))
                    ADD_FAILURE() << language << "/" << file.filename().string() << " " << ex.templateName << ": "
                                  << problem;
            }
    EXPECT_GT(checked, 0);
}

// The numbers an example gives (data-given: inputs said again, constants, counts, the reader's
// arithmetic) are the same in both languages, in the same order, so a number changed in one
// language only fails here even where nothing else checks it.
TEST_F(Manual, EveryExampleGivesTheSameNumbersInBothLanguages) {
    int compared = 0;
    for (const fs::path& english : pagesOf("en")) {
        const std::string name = english.filename().string();
        const Page en = readPage(english), nb = readPage(kManual / "nb" / name);
        ASSERT_EQ(en.examples.size(), nb.examples.size()) << name;
        for (size_t i = 0; i < en.examples.size(); ++i) {
            EXPECT_EQ(nb.examples[i].given.join(' ').toStdString(), en.examples[i].given.join(' ').toStdString())
                << name << " example " << i + 1 << " (" << en.examples[i].templateName << "), Norwegian first";
            compared += int(en.examples[i].given.size());
        }
    }
    EXPECT_GT(compared, 50);
}

// The arithmetic checker on its own: what it takes for arithmetic and what it leaves alone.
TEST(ManualArithmetic, ChecksEverySideOfEveryEqualsSign) {
    const struct {
        const char* words;
        int problems;
    } cases[] = {
        {"2 g is 2 / 44.097 = 0.045355 mol.", 0},
        {"2 g is 2 / 44.10 = 0.04536 mol.", 1},  // 2 / 44.10 is 0.045351
        {"2 + 7.2565 = 5.9882 + 3.2683 = 9.2565 g", 0},
        {"2 + 7.257 = 5.988 + 3.268 = 9.257 g", 1},  // the second side is 9.256
        {"2 / 44,10 = 0,04536 mol", 1},              // a decimal comma
        {"(3 \xC2\xB7 12 + 6 \xC2\xB7 1.007825 - 0.000549 = 42.0464 u);", 0},
        {"holds 6.0 / 10.0 = 60 % water", 0},
        {"copper is 63.546 / 249.686 = 25.45 %.", 0},
        {"copper is 63.546 / 249.686 = 25.46 %.", 1},
        {"\xCE\x94H = -393.51 + 2\xC2\xB7(-285.83) - (-74.81) - 2\xC2\xB7"
         "0 = -890.36 kJ",
         0},
        {"exactly 3^3/3 = 9", 0},
        {"s = (7.42E-11 / 4)^(1/3) = 2.65E-4 mol/kg", 0},
        // not arithmetic of the reader's: words glued to it, no operator, no second side
        {"x2 / (0.1 - x) = 1.75E-5", 0},
        {"pK = -log(1.75E-5) = 4.757", 0},
        {"C3H8 + 5O2 = 3CO2 + 4H2O", 0},
        {"the pH = 2.88 here", 0},
        // a calculation needs its result, which may be a field's value
        {"V = nRT / P = 0.500 \xC3\x97 0.082057 \xC3\x97 298.15 / 2.00.", 1},
        {"V = nRT / P = 0.500 \xC3\x97 0.082057 \xC3\x97 298.15 / 2.00 = \x02"
         "6.11632\x03 dm3.",
         0},
        {"V = nRT / P = 0.500 \xC3\x97 0.082057 \xC3\x97 298.15 / 2.00 = \x02"
         "6.2\x03 dm3.",
         1},
        {"V is \x02"
         "6.11632\x03 dm3",
         0},
        // counts that add up, a share worked out
        {"9 mol O (sulfate and water: 4 + 5 = 9; 143.995 g)", 0},
        {"9 mol O (sulfate and water: 3 + 5 = 9; 143.995 g)", 1},
        {"0.00131 / 0.1 = 1.3 % of the acid", 0},
        {"0.00131 / 0.1 = 1.4 % of the acid", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(int(arithmeticProblems(QString::fromUtf8(c.words)).size()), c.problems) << c.words;
}

}  // namespace
