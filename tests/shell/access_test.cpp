// Every window the program builds from its templates, in both languages: every control the Tab
// key reaches has a name a screen reader can say. The windows are opened as the program opens
// them (run functions, the modeless windows' show functions, the main frame's panel), so the
// names the tools give are in place.
#include "main_window_fixture.h"

#include "tools/calculators/formelin.h"
#include "tools/database/datablad.h"
#include "tools/database/plakat.h"
#include "tools/equilibria/uorg1.h"
#include "tools/periodic/egenskap.h"
#include "tools/periodic/shared.h"
#include "tools/client_panel_ids.h"
#include "tools/tool_table.h"

#include "platform/qtext.h"
#include "platform/resources.h"

#include <QAccessible>
#include <QComboBox>
#include <QWidget>

#include <functional>
#include <set>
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

// "TEMPLATE id" for each control of the window a screen reader should name and does not: every
// control the Tab key reaches, and every edit shown (a read-only result is found in review mode).
void collectUnnamed(plat::Dialog& window, std::vector<std::string>& out) {
    const plat::DialogTemplate* t = plat::findDialogTemplate(window.templateName());
    ASSERT_NE(t, nullptr) << window.templateName();
    for (const plat::ControlTemplate& c : t->controls) {
        plat::Window* control = window.item(c.id);
        QWidget* w = control ? control->widget() : nullptr;
        if (!w || !w->isVisible() || c.id == -1) continue;
        // A picture (the text its drawing is chosen by) is told by a name of its own, or hidden
        // from screen readers where it only decorates; never as a nameless or "WMPGRAPHIC" button.
        if (c.text == "WMPGRAPHIC") {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
            const std::string name = face ? plat::fromQt(face->text(QAccessible::Name)) : "";
            if (!face || face->role() != QAccessible::Graphic || (!face->state().invisible && name.empty()))
                out.push_back(t->name + " " + std::to_string(c.id) + " picture");
            continue;
        }
        const bool tabStop = (w->focusPolicy() & Qt::TabFocus) && w->isEnabled();
        if (!tabStop && c.type != plat::ControlType::Edit) continue;
        if (spokenName(w, c).empty()) out.push_back(t->name + " " + std::to_string(c.id));
    }
}

class Access : public MainWindowDataTest {};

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
        std::vector<std::string> unnamed;
        std::set<std::string> seen;
        for (const std::string& name : plat::dialogTemplateNames()) {
            const ToolRow* row = FindProgramWindow(name);
            if (!row || !row->run) continue;
            kit::onNextModal([&, name](plat::Dialog& d) {
                seen.insert(name);
                collectUnnamed(d, unnamed);
            });
            row->run(nullptr);
            kit::processEvents();
        }
        for (const auto& [name, show] : modeless) {
            plat::Dialog* window = show();
            ASSERT_NE(window, nullptr) << name;
            kit::processEvents();
            seen.insert(name);
            collectUnnamed(*window, unnamed);
            window->destroy();
            kit::processEvents();
        }
        // The main window reads the language from the settings file.
        ASSERT_EQ(WriteSettingsFile(), 0);
        Cwm_MainWnd* frame = CreateMainFrame(nullptr);
        ASSERT_NE(frame, nullptr);
        kit::activate(*frame);
        kit::processEvents();
        ASSERT_NE(frame->client(), nullptr);
        seen.insert("CLIENT");
        collectUnnamed(*frame->client(), unnamed);
        // The panel's picture buttons say the captions under them, the curve fit's both lines.
        const bool english = language == LanguageEnglish;
        for (const auto& [id, norwegian, englishName] :
             {std::tuple{ClientId::Periodic, "Periodesystemet", "Periodic Table"},
              std::tuple{ClientId::Plot, "Kurvetilpasning & Funksjonsplott", "Curve Fit & Function Plot"}})
            EXPECT_EQ(plat::fromQt(frame->client()->item(id)->widget()->accessibleName()),
                      english ? englishName : norwegian);
        frame->destroy();
        kit::processEvents();

        const std::vector<std::string> names = plat::dialogTemplateNames();
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), seen) << "a template no window was opened from";
        std::string all;
        for (const std::string& u : unnamed) all += u + "\n";
        EXPECT_EQ(all, "") << (language == LanguageEnglish ? "English" : "Norwegian");
    }
}

}  // namespace
