// Every window the program builds from its templates, in both languages: every control the Tab
// key reaches has a name a screen reader can say. The windows are opened as the program opens
// them (run functions, the modeless windows' show functions, the main frame's panel), so the
// names the tools give are in place.
#include "main_window_fixture.h"

#include "tools/calculators/balanser_ids.h"
#include "tools/calculators/calculat_ids.h"
#include "tools/calculators/convert_ids.h"
#include "tools/calculators/convert_units.h"
#include "tools/calculators/formelin.h"
#include "tools/calculators/molekylk_ids.h"
#include "tools/client_panel_ids.h"
#include "tools/database/datablad.h"
#include "tools/database/kjemik1_ids.h"
#include "tools/database/plakat.h"
#include "tools/equilibria/syrebase_ids.h"
#include "tools/equilibria/termodyn_ids.h"
#include "tools/equilibria/uorg1.h"
#include "tools/instrumental/masssp_ids.h"
#include "tools/periodic/egenskap.h"
#include "tools/periodic/shared.h"
#include "tools/plot/funcplot_ids.h"
#include "tools/tool_table.h"

#include "platform/qtext.h"
#include "platform/resources/resources.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// What a screen reader says a control of the template is. A combo box's name on Linux is its
// value, and its label comes through the labelled-by relation: it counts through that label. An
// owner-drawn button shows no text of its own (its text is a marker for its drawing): only the
// name the program gives it counts.
std::string spokenName(QWidget* w, const plat::ControlTemplate& c) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (!iface) return {};
    QString name = iface->text(QAccessible::Name);
    if (qobject_cast<QComboBox*>(w)) {
        name.clear();
        for (const auto& [label, relation] : iface->relations(QAccessible::Label))
            if (label) name = label->text(QAccessible::Name);
    } else if (c.flags & plat::CtlOwnerDraw) {
        name = w->accessibleName();
    }
    return plat::fromQt(name.simplified());
}

// What the check finds in one language: "TEMPLATE id" of each control a screen reader should
// name and does not (every control the Tab key reaches, and every edit shown: a read-only result
// is found in review mode), of each it names in Norwegian in the English program, and of each
// field whose name leaves out the unit the template writes after it, and of each picture that is
// neither named nor hidden.
struct Findings {
    std::vector<std::string> unnamed, norwegian, withoutUnit, pictures;
};

// Each window's caption in the Norwegian program: a window whose caption the English program
// keeps is Norwegian in both languages, and so are its names.
std::map<std::string, std::string> norwegianCaptions;

std::string shownText(const std::string& text) {
    return plat::fromQt(plat::labelShownText(plat::toQt(text)).simplified());
}

// The unit the template writes after field i: the label that follows it there, beside it on its
// rows (not raised above it), a short word without blanks with a letter or a per cent sign in it,
// that names no field after it; "" when there is none.
std::string unitAfter(const plat::DialogTemplate& t, size_t i, plat::Dialog& window) {
    if (i + 1 >= t.controls.size()) return {};
    const plat::ControlTemplate& c = t.controls[i];
    const plat::ControlTemplate& l = t.controls[i + 1];
    const bool namesNext = i + 2 < t.controls.size() && t.controls[i + 2].type == plat::ControlType::Edit;
    if (l.type != plat::ControlType::Static || (l.flags & (plat::CtlHidden | plat::CtlFrame)) || namesNext) return {};
    if (l.y < c.y || l.y >= c.y + c.h || l.x < c.x + c.w - 2 || l.x > c.x + c.w + 8) return {};
    const std::string unit = shownText(window.itemText(l.id, std::string::npos));
    const bool said = std::any_of(unit.begin(), unit.end(),
                                  [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)) || ch == '%'; });
    return said && unit.size() <= 8 && unit.find(' ') == std::string::npos ? unit : std::string();
}

// Whether the words of a label's text stand in a name, in order.
bool holdsWords(const std::string& name, const std::string& text) {
    const auto words = [](const std::string& s) {
        std::istringstream in(s);
        return std::vector<std::string>(std::istream_iterator<std::string>(in), std::istream_iterator<std::string>());
    };
    const std::vector<std::string> all = words(name), part = words(text);
    return !part.empty() && std::search(all.begin(), all.end(), part.begin(), part.end()) != all.end();
}

// Whether field i's name says in Norwegian what the English program should say: the Norwegian text
// of the hidden label before it (which names it, and nobody sees it is left untranslated), or of
// a label the English program rewrote.
bool saysNorwegian(const std::string& name, const plat::DialogTemplate& t, size_t i, plat::Dialog& window) {
    const auto rewritten = [&](const plat::ControlTemplate& l) {
        return window.itemText(l.id, std::string::npos) != l.text;
    };
    const auto isLabel = [](const plat::ControlTemplate& l) {
        return l.id != -1 && (l.type == plat::ControlType::Static || l.type == plat::ControlType::GroupBox);
    };
    const plat::ControlTemplate* before = i > 0 ? &t.controls[i - 1] : nullptr;
    if (before && isLabel(*before) && (before->flags & plat::CtlHidden) && !rewritten(*before) &&
        holdsWords(name, shownText(before->text)))
        return true;
    return std::any_of(t.controls.begin(), t.controls.end(), [&](const plat::ControlTemplate& l) {
        return isLabel(l) && rewritten(l) && holdsWords(name, shownText(l.text));
    });
}

void check(plat::Dialog& window, bool english, Findings& out) {
    const plat::DialogTemplate* t = plat::findDialogTemplate(window.templateName());
    ASSERT_NE(t, nullptr) << window.templateName();
    if (!english) norwegianCaptions[t->name] = window.text();
    const bool translated = english && window.text() != norwegianCaptions[t->name];
    for (size_t i = 0; i < t->controls.size(); ++i) {
        const plat::ControlTemplate& c = t->controls[i];
        plat::Window* control = window.item(c.id);
        QWidget* w = control ? control->widget() : nullptr;
        if (!w || !w->isVisible() || c.id == -1) continue;
        // A picture (the text its drawing is chosen by) is told by a name of its own, or hidden
        // from screen readers where it only decorates; never as a nameless or "WMPGRAPHIC" button.
        if (c.text == "WMPGRAPHIC") {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
            const std::string name = face ? plat::fromQt(face->text(QAccessible::Name)) : "";
            if (!face || face->role() != QAccessible::Graphic || (!face->state().invisible && name.empty()))
                out.pictures.push_back(t->name + " " + std::to_string(c.id));
            continue;
        }
        const bool tabStop = (w->focusPolicy() & Qt::TabFocus) && w->isEnabled();
        if (!tabStop && c.type != plat::ControlType::Edit) continue;
        const std::string where = t->name + " " + std::to_string(c.id);
        const std::string name = spokenName(w, c);
        if (name.empty()) out.unnamed.push_back(where);
        if (translated && saysNorwegian(name, *t, i, window)) out.norwegian.push_back(where + " " + name);
        const std::string unit = c.type == plat::ControlType::Edit ? unitAfter(*t, i, window) : std::string();
        if (!unit.empty() && name.find(unit) == std::string::npos) out.withoutUnit.push_back(where + " " + name);
    }
}

std::string lines(const std::vector<std::string>& list) {
    std::string all;
    for (const std::string& line : list) all += line + "\n";
    return all;
}

class Access : public MainWindowDataTest {};

// Every window, in both languages: every Tab stop and shown field has a name, in English no
// Norwegian one, and a field's name holds the unit the template writes after it.
TEST_F(Access, EveryTabStopOfEveryWindowHasANameInBothLanguages) {
    // The windows a tool opens itself, by their show functions.
    const std::vector<std::pair<const char*, std::function<plat::Dialog*()>>> modeless = {
        {"FORMELINFO", [] { return ShowFormulaInfoDialog(nullptr); }},
        {"DATABLAD", [] { return OpenDataSheetDialog(nullptr); }},
        {"PLAKAT", [] { return OpenQuickEditDialog(nullptr); }},
        {"EGENSKAPER",
         [] {
             SelectedElementZ = 6;
             return ShowElementPropertiesDialog(nullptr);
         }},
        {"UORG2", [] { return ShowSolubilityTableWindow(nullptr); }},
    };
    for (int language : {LanguageNorwegian, LanguageEnglish}) {
        LanguageCode = language;
        const bool english = language == LanguageEnglish;
        Findings found;
        std::set<std::string> seen;
        for (const std::string& name : plat::dialogTemplateNames()) {
            const ToolRow* row = FindProgramWindow(name);
            if (!row || !row->run) continue;
            kit::onNextModal([&, name](plat::Dialog& d) {
                seen.insert(name);
                check(d, english, found);
            });
            row->run(nullptr);
            kit::processEvents();
        }
        for (const auto& [name, show] : modeless) {
            plat::Dialog* window = show();
            ASSERT_NE(window, nullptr) << name;
            kit::processEvents();
            seen.insert(name);
            check(*window, english, found);
            window->destroy();
            kit::processEvents();
        }
        // The main window reads the language from the settings file.
        ASSERT_EQ(WriteSettingsFile(), FileOk);
        Cwm_MainWnd* frame = CreateMainFrame(nullptr);
        ASSERT_NE(frame, nullptr);
        kit::activate(*frame);
        kit::processEvents();
        ASSERT_NE(frame->client(), nullptr);
        seen.insert("CLIENT");
        check(*frame->client(), english, found);
        // The panel is a pane of the main window, no dialog of its own.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(frame->client()->widget())->role(), QAccessible::Pane);
        // The panel's picture buttons say the captions under them, which label them (a screen
        // reader reads no caption apart), the curve fit's both lines.
        for (const auto& [id, norwegian, englishName, captions] :
             {std::tuple{ClientId::Periodic, "Periodesystemet", "Periodic Table", 1},
              std::tuple{ClientId::Plot, "Kurvetilpasning & Funksjonsplott", "Curve Fit & Function Plot", 2}}) {
            QWidget* button = frame->client()->item(id)->widget();
            EXPECT_EQ(plat::fromQt(button->accessibleName()), english ? englishName : norwegian);
            EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->relations(QAccessible::Label).size(), captions);
        }
        frame->destroy();
        kit::processEvents();

        const std::vector<std::string> names = plat::dialogTemplateNames();
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), seen) << "a template no window was opened from";
        const char* in = english ? "English" : "Norwegian";
        EXPECT_EQ(lines(found.unnamed), "") << in << ": no name";
        EXPECT_EQ(lines(found.norwegian), "") << in << ": a Norwegian name";
        EXPECT_EQ(lines(found.withoutUnit), "") << in << ": no unit";
        EXPECT_EQ(lines(found.pictures), "") << in << ": a picture neither named nor hidden";
    }
}

// Balance, Molecular calculator and Weak acid/base: a window opens with the focus in its input
// (not in a result), Enter computes and the result is told to screen readers, and Tab reaches it
// right after the button that computes it.
TEST_F(Access, TheResultsOfTheCalculatingToolsAreToldAndFollowTheirButton) {
    const struct {
        const char* window;
        int input;
        const char* typed;  // nullptr: an example fills the inputs
        int example, calculate, result;
    } cases[] = {
        {"BALANSERE", BalansereId::Equation, "H2 + O2 > H2O", 0, BalansereId::Calculate, BalansereId::Balanced},
        {"MOLEKYLKALKULATOR", MolekylkalkulatorId::Formula, "CuSO4*5H2O", 0, MolekylkalkulatorId::Calculate,
         MolekylkalkulatorId::Result},
        {"SYREBASE", SyrebaseId::Formula, nullptr, SyrebaseId::FirstExample, SyrebaseId::Calculate,
         SyrebaseId::ResultPH},
    };
    for (const auto& c : cases) {
        kit::onNextModal([&](plat::Dialog& d) {
            EXPECT_EQ(kit::focusedId(d), c.input) << c.window;
            if (c.typed) EXPECT_TRUE(kit::setField(d, c.input, c.typed)) << c.window;
            else EXPECT_TRUE(kit::click(d, c.example)) << c.window;
            kit::activate(d);
            d.item(c.input)->setFocus();
            const size_t before = kit::toldNotices().size();
            kit::pressKey(d, Qt::Key_Return);
            kit::processEvents();
            const std::string name = plat::fromQt(d.item(c.result)->widget()->accessibleName());
            const std::string result = kit::field(d, c.result);
            EXPECT_FALSE(result.empty()) << c.window;
            ASSERT_EQ(kit::toldNotices().size(), before + 1) << c.window;
            EXPECT_EQ(kit::toldNotices().back().rfind(name + " " + result, 0), 0u)
                << c.window << ": " << kit::toldNotices().back();
            d.item(c.calculate)->setFocus();
            kit::pressKey(d, Qt::Key_Tab);
            EXPECT_EQ(kit::focusedId(d), c.result) << c.window;
            d.endDialog(plat::IdCancel);
        });
        FindProgramWindow(c.window)->run(nullptr);
        kit::processEvents();
    }
}

// Every tool tells its answer where its computation writes it: an editable field, a label, a box
// of several lines, and the chemical database the record it shows, and that a search found no
// further record. Each case: what the user does, then what the notice says (its parts in order).
TEST_F(Access, EveryToolTellsItsAnswerWhereverItWritesIt) {
    using Step = std::function<void(plat::Dialog&)>;
    const auto type = [](int id, const char* text) {
        return [id, text](plat::Dialog& d) {
            EXPECT_TRUE(kit::setField(d, id, text));
            d.item(id)->setFocus();
        };
    };
    const auto enter = [](plat::Dialog& d) { kit::pressKey(d, Qt::Key_Return); };
    const auto clickOn = [](int id) { return [id](plat::Dialog& d) { EXPECT_TRUE(kit::click(d, id)); }; };
    const struct {
        const char* window;
        std::vector<Step> steps;
        std::vector<std::vector<std::string>> told;  // after each step but the first: the notice's parts
    } cases[] = {
        {"CALCULATOR",
         {type(CalculatorId::Expression, "2*(3+4)/7"), enter, type(CalculatorId::Expression, "2*(3+4"), enter},
         {{"Resultat 2"}, {}, {"Resultat PARENTESFEIL"}}},
        {"CONVERT", {type(CelsiusField, "100"), enter}, {{"Kelvin (K) 373.15", "Fahrenheit (°F) 212"}}},
        {"FUNCPLOT",
         {type(FuncplotId::XYData, "1 3\r\n2 5\r\n3 7\r\n4 9"),
          [](plat::Dialog& d) { EXPECT_TRUE(kit::selectItem(d, FuncplotId::FitList, 0)); },
          clickOn(FuncplotId::Calculate)},
         {{}, {"Ligning (Y=) ", "R² 1"}}},
        {"TERMODYNAMIKK",
         {type(TermodynamikkId::Equation, "CH4(g) + O2(g) > CO2(g) + H2O(l)"), enter},
         {{"Balansert termokjemisk ligning CH4(g) + 2O2(g) = CO2(g) + 2H2O(l)", "Delta H° -890.", "Delta S° -24"}}},
        {"MASSSP",
         {type(MassspId::Formula, "C2H6"), type(MassspId::Tolerance, "20"), type(MassspId::MsMasses, "15.035"),
          clickOn(MassspId::Calculate)},
         {{}, {}, {"CH3"}}},
        {"KJEMIKALIEDATABASE",
         {type(KjemikaliedatabaseId::SearchName, "natriumklorid"), enter, enter},
         {{"Postpos. 33", "Navn NATRIUMKLORID"}, {"Ingen flere treff", "Navn ALUMINIUM"}}},
    };
    for (const auto& c : cases) {
        kit::onNextModal([&](plat::Dialog& d) {
            kit::activate(d);
            c.steps[0](d);
            kit::processEvents();
            for (size_t i = 1; i < c.steps.size(); ++i) {
                const size_t before = kit::toldNotices().size();
                c.steps[i](d);
                kit::processEvents();
                const std::vector<std::string>& parts = c.told[i - 1];
                if (parts.empty()) continue;
                ASSERT_EQ(kit::toldNotices().size(), before + 1) << c.window << " step " << i;
                const std::string notice = kit::toldNotices().back();
                size_t at = 0;
                for (const std::string& part : parts) {
                    at = notice.find(part, at);
                    EXPECT_NE(at, std::string::npos) << c.window << ": \"" << part << "\" in " << notice;
                    if (at == std::string::npos) break;
                }
            }
            d.endDialog(plat::IdCancel);
        });
        FindProgramWindow(c.window)->run(nullptr);
        kit::processEvents();
    }
}

// Each step of the database's search shows a record: its forty fields set at once would send a
// screen reader a flood of text events, which it sets aside with the notice that names the record
// found. The fields without the focus send none (a reader asks them as the focus reaches them),
// the first search and the one that finds no further record alike; a field set elsewhere still
// tells its change.
TEST_F(Access, ShowingARecordSendsNoTextEventsOfFieldsWithoutTheFocus) {
    const auto textEventsSince = [](size_t from) {
        const std::vector<kit::Told>& told = kit::told();
        return std::count_if(told.begin() + std::ptrdiff_t(from), told.end(),
                             [](const kit::Told& t) { return t.type == QAccessible::TextUpdated; });
    };
    kit::onNextModal([&](plat::Dialog& d) {
        kit::activate(d);
        EXPECT_TRUE(kit::setField(d, KjemikaliedatabaseId::SearchName, "natriumklorid"));
        d.item(KjemikaliedatabaseId::SearchName)->setFocus();
        kit::processEvents();
        for (const char* found : {"Navn NATRIUMKLORID", "Navn ALUMINIUM"}) {
            const size_t from = kit::told().size();
            const size_t before = kit::toldNotices().size();
            kit::pressKey(d, Qt::Key_Return);
            kit::processEvents();
            EXPECT_EQ(textEventsSince(from), 0) << found;
            const std::string notice = kit::toldNotices().size() > before ? kit::toldNotices().back() : "";
            EXPECT_NE(notice.find(found), std::string::npos) << notice;
        }
        const size_t from = kit::told().size();
        d.item(KjemikaliedatabaseId::Tolerance)->setText("0.5");
        EXPECT_EQ(textEventsSince(from), 1);
        d.endDialog(plat::IdCancel);
    });
    FindProgramWindow("KJEMIKALIEDATABASE")->run(nullptr);
    kit::processEvents();
}

}  // namespace
