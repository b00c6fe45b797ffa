#include "kit/kit.h"

#include "platform/drawing/gdi.h"
#include "platform/qtext.h"
#include "platform/services/services.h"
#include "platform/windows/controls.h"
#include "platform/windows/dialog.h"
#include "platform/windows/look_p.h"
#include "platform/windows/units.h"

#include "core/text/cp1252.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using namespace plat;

const char* codeName(Notify code) {
    switch (code) {
    case Notify::Clicked: return "clicked";
    case Notify::DoubleClicked: return "dblclk";
    case Notify::SelChange: return "selchange";
    case Notify::EditChange: return "change";
    case Notify::SetFocus: return "setfocus";
    case Notify::KillFocus: return "killfocus";
    case Notify::DropDown: return "dropdown";
    }
    return "?";
}

// A dialog that writes down what reaches it.
class Probe : public Dialog {
public:
    using Dialog::Dialog;
    std::vector<std::string> log;
    bool initResult = true;
    bool onInitDialog() override {
        log.push_back("init");
        return initResult;
    }
    bool onCommand(int id, Notify code, Window* control) override {
        log.push_back(std::string(codeName(code)) + " " + std::to_string(id));
        return Dialog::onCommand(id, code, control);
    }
    // The entries of the log that are one kind of notification.
    std::vector<std::string> only(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& s : log)
            if (s.compare(0, prefix.size(), prefix) == 0) out.push_back(s);
        return out;
    }
    bool logged(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
};

using Strings = std::vector<std::string>;

class Dialogs : public kit::GuiTest {};

TEST_F(Dialogs, MissingTemplateAnswersMinusOne) {
    Probe d("NOSUCHTEMPLATE", nullptr);
    EXPECT_EQ(d.doModal(), -1);
    EXPECT_TRUE(d.log.empty());
    EXPECT_TRUE(kit::modalsOpened().empty());
    EXPECT_FALSE(d.create("NOSUCHTEMPLATE", nullptr));
}

TEST_F(Dialogs, ModalRunsItsScriptAndAnswersTheResult) {
    Probe d("ptest", nullptr);
    bool ran = false;
    kit::onNextModal([&](Dialog& dlg) {
        ran = true;
        EXPECT_EQ(&dlg, &d);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(dlg.text(), "PRØVE");
        EXPECT_EQ(dlg.clientRect().width(), 350);  // 200 units
        EXPECT_EQ(dlg.clientRect().height(), 244); // 150 units
        Rect r = dlg.item(100)->rect();
        EXPECT_EQ(r.left, 240);
        EXPECT_EQ(r.top, 50);
        EXPECT_EQ(r.right, 333);
        EXPECT_EQ(r.bottom, 81);
        EXPECT_TRUE(kit::click(dlg, IdCancel));  // "Lukk" is Cancel
    });
    EXPECT_EQ(d.doModal(), IdCancel);
    EXPECT_TRUE(ran);
    EXPECT_EQ(d.log.front(), "init");
    EXPECT_TRUE(d.logged("clicked 2"));
    EXPECT_FALSE(d.exists()); // the window goes when the loop returns
    EXPECT_EQ(kit::modalsOpened(), Strings{"ptest"});
}

TEST_F(Dialogs, ScriptsRunInOrderForNestedModals) {
    Probe outer("ptest", nullptr);
    int innerResult = 0;
    outer.on(10146, Notify::Clicked, [&] {
        Probe inner("phidden", &outer);
        innerResult = inner.doModal();
        messageBox(&outer, "after inner", "VORNAT", MbOk);
    });
    kit::onNextModal([&](Dialog& dlg) {
        EXPECT_TRUE(kit::click(dlg, 10146)); // opens the inner dialog, scripted below
        EXPECT_EQ(innerResult, 9);
        EXPECT_TRUE(kit::click(dlg, IdCancel));
    });
    kit::onNextModal([&](Dialog& dlg) {
        EXPECT_EQ(dlg.templateName(), "phidden");
        EXPECT_TRUE(dlg.owner() == &outer);
        dlg.endDialog(9);
    });
    EXPECT_EQ(outer.doModal(), IdCancel);
    EXPECT_EQ(kit::modalsOpened(), (Strings{"ptest", "phidden"}));
    ASSERT_EQ(kit::messageBoxes().size(), 1u);
    EXPECT_EQ(kit::messageBoxes()[0].owner, &outer);
}

// A screen reader's "Press" on a control reaches it past Qt's modality: while a dialog runs, the
// windows it holds are disabled, and say so, until it ends; a window of another tree is not held.
TEST_F(Dialogs, ARunningModalHoldsItsOwnersControlsForScreenReadersToo) {
    Probe outer("ptest", nullptr);
    Probe beside("ptest", nullptr);
    ASSERT_TRUE(outer.create("ptest", nullptr));
    ASSERT_TRUE(beside.create("ptest", nullptr));
    outer.show(true);
    beside.show(true);
    auto accessible = [](Dialog& dlg, int id) { return QAccessible::queryAccessibleInterface(dlg.item(id)->widget()); };
    outer.on(10146, Notify::Clicked, [&] {
        Probe inner("phidden", &outer);
        inner.doModal();
    });
    kit::onNextModal([&](Dialog& dlg) {
        EXPECT_TRUE(accessible(outer, 10146)->state().disabled);
        EXPECT_TRUE(accessible(outer, IdCancel)->state().disabled);
        accessible(outer, 10146)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTest::qWait(300);  // a press is shown a moment before it clicks
        EXPECT_FALSE(accessible(beside, 10146)->state().disabled);
        EXPECT_TRUE(dlg.exists());
        dlg.endDialog(9);
    });
    EXPECT_TRUE(kit::focus(outer, 10146));
    EXPECT_TRUE(kit::click(outer, 10146));
    EXPECT_EQ(outer.only("clicked"), Strings{"clicked 10146"});
    EXPECT_EQ(kit::modalsOpened(), Strings{"phidden"});
    // Ended: the window is whole again, its focus where it was.
    EXPECT_FALSE(accessible(outer, 10146)->state().disabled);
    EXPECT_TRUE(outer.item(IdCancel)->isEnabled());
    // (The window's own: on a desktop the activation that gives it the keys comes later.)
    EXPECT_EQ(outer.widget()->focusWidget(), outer.item(10146)->widget());
    outer.destroy();
    beside.destroy();
}

// When a modal dialog ends, its owner is the active window again (and hears so), with or without
// a window manager to hand the activation back.
TEST_F(Dialogs, OwnerIsActivatedWhenItsModalEnds) {
    class Owner : public Probe {
    public:
        using Probe::Probe;
        Strings activations;
        void onActivate(bool active) override { activations.push_back(active ? "on" : "off"); }
    };
    Owner outer("ptest", nullptr);
    outer.on(10146, Notify::Clicked, [&] {
        Probe inner("phidden", &outer);
        inner.doModal();
    });
    kit::onNextModal([&](Dialog& dlg) {
        kit::activate(dlg);
        // As a user's: the window is active on the desktop (a compositor's activation comes a
        // while after the show) before its button opens the modal.
        ASSERT_TRUE(kit::waitUntilActive(dlg));
        outer.activations.clear();
        EXPECT_TRUE(kit::click(dlg, 10146));
        // As the desktop delivers it (a Wayland compositor's activation comes later).
        kit::processEventsUntil([&] { return QApplication::activeWindow() == dlg.widget()->window(); }, 5);
        ASSERT_FALSE(outer.activations.empty());
        EXPECT_EQ(outer.activations.back(), "on");
        EXPECT_EQ(QApplication::activeWindow(), dlg.widget()->window());
        EXPECT_TRUE(kit::click(dlg, IdCancel));
    });
    // The modal ends once it is the active window, as a user's key or click ends it.
    kit::onNextModal([&](Dialog& dlg) {
        EXPECT_TRUE(kit::waitUntilActive(dlg));
        dlg.endDialog(9);
    });
    EXPECT_EQ(outer.doModal(), IdCancel);
}

TEST_F(Dialogs, ChildrenComeInTemplateOrderWithTheirTexts) {
    Probe d("ptest", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        Strings ids;
        for (Window* c : dlg.children()) ids.push_back(std::to_string(c->id()));
        EXPECT_EQ(ids, (Strings{"100", "10006", "10003", "10112", "10120", "2", "101", "115", "201", "202", "203", "10146", "10148", "1"}));
        EXPECT_EQ(dlg.item(10146)->text(), "Før");
        EXPECT_EQ(dlg.item(101)->parent(), &dlg);
        EXPECT_EQ(dlg.item(999), nullptr);
        EXPECT_FALSE(dlg.item(10148)->isVisible());
        EXPECT_FALSE(dlg.item(10148)->isEnabled());
        EXPECT_FALSE(kit::click(dlg, 10148)); // hidden and disabled: the user cannot reach it
    });
    d.doModal();
    EXPECT_FALSE(d.logged("clicked 10148"));
}

TEST_F(Dialogs, LabelsShowDoubleAmpersandAsOneAndHideASingleOne) {
    Probe d("ptest", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        auto* label = qobject_cast<QLabel*>(dlg.item(101)->widget());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString("Ubalansert ligning"));
        const struct { const char* set; const char* shown; } cases[] = {
            {"&& Funksjonsplott", "& Funksjonsplott"},
            {"Kurve && Funk.plott", "Kurve & Funk.plott"},
            {"&Fil", "Fil"},
            {"A&&&&B", "A&&B"},
            {"slutt&", "slutt"},
            {"Sølv", "Sølv"},
        };
        // What the label shows is what a screen reader reads (a label that labels a field, as this
        // one does, doubles its ampersands for Qt).
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(label);
        for (const auto& c : cases) {
            dlg.item(101)->setText(c.set);
            EXPECT_EQ(shown->text(QAccessible::Name), toQt(c.shown)) << c.set;
            EXPECT_EQ(dlg.item(101)->text(), c.set); // the text reads back as it was set
        }
    });
    d.doModal();
}

TEST_F(Dialogs, EnterReachesTheDefaultButtonAndEscapeCancels) {
    Probe d("ptest", nullptr);
    d.on(100, Notify::Clicked, [&] { d.log.push_back("calculate"); });
    kit::onNextModal([&](Dialog& dlg) {
        ASSERT_TRUE(kit::setField(dlg, 10006, "H2+O2>H2O"));
        kit::pressKey(dlg, Qt::Key_Return);
        EXPECT_TRUE(d.logged("calculate"));
        // With a push button focused, Enter clicks that one.
        ASSERT_TRUE(kit::focus(dlg, 10146));
        kit::pressKey(dlg, Qt::Key_Return);
        EXPECT_TRUE(d.logged("clicked 10146"));
        kit::pressKey(dlg, Qt::Key_Escape);
    });
    EXPECT_EQ(d.doModal(), IdCancel);
    EXPECT_EQ(d.only("calculate").size(), 1u);
}

TEST_F(Dialogs, EnterInAMultiLineEditReachesTheDefaultButton) {
    Probe d("ptest", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        ASSERT_TRUE(kit::focus(dlg, 10112));
        kit::pressKey(dlg, Qt::Key_Return);
        EXPECT_TRUE(d.logged("clicked 100"));
        EXPECT_EQ(dlg.itemText(10112, 100), "");
    });
    d.doModal();
}

TEST_F(Dialogs, EnterReachesAHiddenDefaultButton) {
    Probe d("phidden", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        EXPECT_EQ(dlg.defaultId(), 100);
        kit::pressKey(dlg, Qt::Key_Return);
        EXPECT_TRUE(d.logged("clicked 100"));
        dlg.endDialog(7);
    });
    EXPECT_EQ(d.doModal(), 7);
}

// Enter in an editable combo box is the default button's, also when the typed text names an
// item: the item is not chosen.
TEST_F(Dialogs, EnterInAComboBoxReachesTheDefaultButton) {
    Probe d("phidden", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        auto* c = dynamic_cast<ComboBox*>(dlg.item(11));
        ASSERT_NE(c, nullptr);
        c->addString("Alfa");
        c->addString("Beta");
        ASSERT_TRUE(kit::setField(dlg, 11, "Beta"));
        kit::pressKey(dlg, Qt::Key_Return);
        EXPECT_TRUE(d.logged("clicked 100"));
        EXPECT_TRUE(d.only("selchange").empty());
        dlg.endDialog(7);
    });
    EXPECT_EQ(d.doModal(), 7);
}

TEST_F(Dialogs, DisabledDefaultAndCancelIgnoreEnterAndEscape) {
    Probe d("pdisabled", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        kit::pressKey(dlg, Qt::Key_Return);
        kit::pressKey(dlg, Qt::Key_Escape);
        EXPECT_TRUE(dlg.exists());
        EXPECT_FALSE(d.logged("clicked 100"));
        EXPECT_FALSE(d.logged("clicked 2"));
    });
    EXPECT_EQ(d.doModal(), IdCancel); // ended by the kit after the script
}

TEST_F(Dialogs, DisabledControlsWriteTheirTextInGreyText) {
    Probe d("pdisabled", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        QWidget* go = dlg.item(100)->widget();
        ASSERT_FALSE(go->isEnabled());
        EXPECT_EQ(go->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(128, 128, 128));
        EXPECT_EQ(dlg.item(10)->widget()->palette().color(QPalette::Disabled, QPalette::Text), QColor(128, 128, 128));
    });
    d.doModal();
}

TEST_F(Dialogs, PaletteIsTheStylesLightOneWhateverTheDesktopStartsWith) {
    // A dark desktop theme: near-white text on dark surfaces; then a plain yellow one.
    const QPalette dark(QColor(238, 238, 236), QColor(53, 53, 53), QColor(80, 80, 80), QColor(20, 20, 20),
                        QColor(40, 40, 40), QColor(238, 238, 236), Qt::white, QColor(45, 45, 45), QColor(53, 53, 53));
    std::vector<QPalette> results;
    for (const QPalette& start : {dark, QPalette(Qt::yellow)}) {
        QApplication::setPalette(start);
        QApplication::setPalette(start, "QLineEdit");  // a theme's palette for one class
        applyProgramLook();
        results.push_back(QApplication::palette());
        EXPECT_EQ(QApplication::palette("QLineEdit"), results.back());
    }
    ASSERT_EQ(results[0], results[1]);
    const QPalette& pal = results[0];
    for (QPalette::ColorRole dark : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        EXPECT_LT(pal.color(QPalette::Active, dark).lightness(), 60) << dark;
    for (QPalette::ColorRole light : {QPalette::Base, QPalette::Window, QPalette::Button})
        EXPECT_GT(pal.color(QPalette::Active, light).lightness(), 200) << light;
    EXPECT_EQ(pal.color(QPalette::Disabled, QPalette::Text), QColor(128, 128, 128));
    // The controls of a dialog made now take it: dark typed text in a light field.
    Probe d("ptest", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        const QPalette& field = dlg.item(10006)->widget()->palette();
        EXPECT_LT(field.color(QPalette::Active, QPalette::Text).lightness(), 60);
        EXPECT_GT(field.color(QPalette::Active, QPalette::Base).lightness(), 200);
    });
    d.doModal();
    // A theme changed while the program runs brings its class palettes back; the program's
    // palette goes on top again.
    QApplication::setPalette(dark, "QLineEdit");
    QWidget window;
    QEvent change(QEvent::ThemeChange);
    QApplication::sendEvent(&window, &change);
    kit::processEvents();
    EXPECT_EQ(QApplication::palette("QLineEdit"), pal);
}

// WCAG's contrast ratio of two colours (1 to 21).
double contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(Dialogs, EveryColourOfThePaletteIsTheProgramsLinksTooUnderAnyTheme) {
    // A role the palette left unset would come from the desktop's theme: a high-contrast theme's
    // cyan links (made for its black page) on the manual's white page.
    const QPalette pal = lightPalette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole) continue;
            EXPECT_TRUE(pal.isBrushSet(group, QPalette::ColorRole(role))) << group << " " << role;
        }
    }
    QPalette highContrast(Qt::white, Qt::black);
    highContrast.setColor(QPalette::Link, QColor(0, 255, 255));
    highContrast.setColor(QPalette::LinkVisited, QColor(255, 255, 0));
    highContrast.setColor(QPalette::ToolTipBase, Qt::black);
    highContrast.setColor(QPalette::ToolTipText, Qt::white);
    const QPalette shown = pal.resolve(highContrast);
    for (QPalette::ColorRole role : {QPalette::Link, QPalette::LinkVisited})
        EXPECT_GE(contrast(shown.color(role), shown.color(QPalette::Base)), 4.5) << role;
    EXPECT_GE(contrast(shown.color(QPalette::ToolTipText), shown.color(QPalette::ToolTipBase)), 4.5);
    // Text on its ground, a selected row's in every list too, the window active or not.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (const auto& [text, ground] :
             {std::pair{QPalette::HighlightedText, QPalette::Highlight}, std::pair{QPalette::Text, QPalette::Base},
              std::pair{QPalette::WindowText, QPalette::Window}, std::pair{QPalette::ButtonText, QPalette::Button}})
            EXPECT_GE(contrast(shown.color(group, text), shown.color(group, ground)), 4.5)
                << group << " " << text << " on " << ground;
}

// A keyboard user sees where the focus is, on every kind of control: the control drawn with the
// focus differs from the same control drawn without it, in a window the keys have moved in.
TEST_F(Dialogs, EveryKindOfControlShowsTheFocusWhenTheKeysMovedIt) {
    Probe d("pfocus", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        auto* full = dynamic_cast<ListBox*>(dlg.item(17));
        ASSERT_NE(full, nullptr);
        full->addStrings({"en", "to", "tre"});
        full->setCurSel(1);
        for (int id : {18, 19}) dynamic_cast<ComboBox*>(dlg.item(id))->addStrings({"en", "to"});
        QWidget* window = dlg.widget()->window();
        const struct {
            int id;
            const char* kind;
        } kinds[] = {{10, "button"},
                     {11, "default button"},
                     {12, "field"},
                     {13, "empty read-only field without a frame"},
                     {14, "multi-line field"},
                     {15, "read-only multi-line field"},
                     {16, "empty list"},
                     {17, "list with a chosen row"},
                     {18, "drop-down list"},
                     {19, "combo box"},
                     {20, "radio button"},
                     {21, "check box"}};
        for (const auto& k : kinds) {
            QWidget* w = dlg.item(k.id)->widget();
            dlg.item(2)->widget()->setFocus(Qt::TabFocusReason);
            window->setAttribute(Qt::WA_KeyboardFocusChange);
            kit::processEvents();
            const QImage without = w->grab().toImage();
            w->setFocus(Qt::TabFocusReason);
            window->setAttribute(Qt::WA_KeyboardFocusChange);
            kit::processEvents();
            ASSERT_TRUE(w->hasFocus()) << k.kind;
            EXPECT_NE(w->grab().toImage(), without) << k.kind;
        }
        dlg.endDialog(IdCancel);
    });
    d.doModal();
}

// The focus a window opens with is marked at once, however the window was opened: the program's
// own windows (the manual) and Qt's dialogs (printing) as the layer's dialogs.
TEST_F(Dialogs, AWindowShowsTheFocusItOpensWith) {
    for (Qt::WindowType type : {Qt::Window, Qt::Dialog}) {
        QWidget window(nullptr, type);
        auto* button = new QPushButton(QStringLiteral("Knapp"), &window);
        window.show();
        button->setFocus();
        kit::processEvents();
        EXPECT_TRUE(window.testAttribute(Qt::WA_KeyboardFocusChange)) << type;
    }
}

TEST_F(Dialogs, TabFollowsTemplateOrderOverTabStops) {
    Probe d("ptest", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        // The first Tab stop has the focus after initialisation.
        EXPECT_EQ(kit::focusedId(dlg), 100);
        Strings order;
        for (int i = 0; i < 7; ++i) {
            kit::pressKey(dlg, Qt::Key_Tab);
            order.push_back(std::to_string(kit::focusedId(dlg)));
        }
        EXPECT_EQ(order, (Strings{"10006", "10120", "2", "201", "203", "10146", "100"}));
        kit::pressKey(dlg, Qt::Key_Tab, true);
        EXPECT_EQ(kit::focusedId(dlg), 10146);
    });
    d.doModal();
}

TEST_F(Dialogs, FocusChangesNotifyBothControls) {
    Probe d("ptest", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        kit::focus(dlg, 10006);
        d.log.clear();
        kit::click(dlg, 10146);
        EXPECT_EQ(d.log, (Strings{"killfocus 10006", "setfocus 10146", "clicked 10146"}));
        d.log.clear();
        kit::selectItem(dlg, 10120, 0); // an empty list: nothing to click
        kit::focus(dlg, 10120);
        EXPECT_EQ(d.log, (Strings{"killfocus 10146", "setfocus 10120"}));
    });
    d.doModal();
}

TEST_F(Dialogs, EditKeepsItsSelectionWhenAButtonTakesTheFocus) {
    Probe d("ptest", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        auto* e = dynamic_cast<Edit*>(dlg.item(10006));
        ASSERT_NE(e, nullptr);
        kit::setField(dlg, 10006, "CO2+H2O");
        e->setSel(2, 5);
        kit::click(dlg, 10146);
        int s = -1, t = -1;
        e->getSel(s, t);
        EXPECT_EQ(s, 2);
        EXPECT_EQ(t, 5);
        e->replaceSel("xx");
        EXPECT_EQ(e->text(), "COxx2O"); // "2+H" replaced
        e->setSel(0, -1);
        e->getSel(s, t);
        EXPECT_EQ(t, 6);
    });
    d.doModal();
}

TEST_F(Dialogs, EditTextsAreReadBoundedAndMultiLineUsesCrLf) {
    Probe d("ptest", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        dlg.setItemText(10006, "Sølv+ÆØÅ");
        EXPECT_EQ(dlg.itemText(10006, 100), "Sølv+ÆØÅ");
        EXPECT_EQ(dlg.itemText(10006, 4), "Sølv");
        EXPECT_EQ(dlg.itemText(10006, 0), "");
        dlg.setItemText(10112, "H2O \t1\r\nO2 \t2\r\n");
        EXPECT_EQ(dlg.itemText(10112, 1000), "H2O \t1\r\nO2 \t2\r\n");
        EXPECT_EQ(dynamic_cast<Edit*>(dlg.item(10112))->lineCount(), 3);
        // Read-only fields cannot be typed into.
        EXPECT_FALSE(kit::setField(dlg, 10003, "x"));
    });
    d.doModal();
}

TEST_F(Dialogs, ASetTextShowsItsBeginning) {
    Probe d("ptest", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        auto* e = dynamic_cast<Edit*>(dlg.item(10006));
        ASSERT_NE(e, nullptr);
        e->setText("[Xe]4f^14 5d^10 6s^2 6p^6 and a good deal more than fits the field");
        int s = -1, t = -1;
        e->getSel(s, t);
        EXPECT_EQ(s, 0);
        EXPECT_EQ(t, 0);
    });
    d.doModal();
}

TEST_F(Dialogs, TypingStopsAtTheLimitButSetTextsStayWhole) {
    Probe d("ptest", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        auto* e = dynamic_cast<Edit*>(dlg.item(10006));
        e->setText("ABCDEFGH");
        e->limitText(4);
        EXPECT_EQ(e->text(), "ABCDEFGH"); // not cut
        kit::setField(dlg, 10006, "");
        kit::focus(dlg, 10006);
        QTest::keyClicks(e->widget(), "123456");
        EXPECT_EQ(e->text(), "1234");
    });
    d.doModal();
}

// A pasted text is cut where typing would stop, keeping its start; a text the program set
// longer than the limit is kept whole while the user edits it.
TEST_F(Dialogs, PastingStopsAtTheLimitToo) {
    Probe d("ptest", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        auto* e = dynamic_cast<Edit*>(dlg.item(10006));
        e->limitText(6);
        kit::focus(dlg, 10006);
        QApplication::clipboard()->setText("x^2+sin(x)");
        e->setText("ab");
        e->setSel(2, 2);
        QTest::keyClick(e->widget(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(e->text(), "abx^2+");
        e->setText("ABCDEFGHIJ");
        e->setSel(0, 2);
        QTest::keyClick(e->widget(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(e->text(), "x^CDEFGHIJ"); // no longer than before, nothing of the rest cut

        auto* m = dynamic_cast<Edit*>(dlg.item(10112));
        m->setReadOnly(false);
        m->limitText(5);
        m->setText("ab");
        auto* t = qobject_cast<QPlainTextEdit*>(m->widget());
        t->moveCursor(QTextCursor::End);
        t->paste();
        EXPECT_EQ(m->text(), "abx^2");
    });
    d.doModal();
}

// A selection or clipboard with no owner reaches a paste as data with no formats at all (an X
// desktop after the program that selected quit); pasting it must insert nothing, and data
// that holds no plain text is nothing a field takes either. Each way a multi-line field
// pastes: Ctrl+V, Shift+Insert and the middle button (where the desktop has a selection).
TEST_F(Dialogs, PastingDataWithoutTextInsertsNothing) {
    Probe d("ptest", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        auto* m = dynamic_cast<Edit*>(dlg.item(10112));
        m->setReadOnly(false);
        m->setText("ab");
        auto* t = qobject_cast<QPlainTextEdit*>(m->widget());
        QClipboard* clipboard = QApplication::clipboard();
        const auto noFormats = [] { return new QMimeData; };
        const auto htmlOnly = [] {
            auto* data = new QMimeData;
            data->setHtml("<b>x</b>");
            data->removeFormat("text/plain");
            return data;
        };
        for (const auto& make : {std::function<QMimeData*()>(noFormats), std::function<QMimeData*()>(htmlOnly)}) {
            kit::focus(dlg, 10112);
            t->moveCursor(QTextCursor::End);
            clipboard->setMimeData(make());
            QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(t, Qt::Key_Insert, Qt::ShiftModifier);
            if (clipboard->supportsSelection()) {
                clipboard->setMimeData(make(), QClipboard::Selection);
                QTest::mouseClick(t->viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
            }
            EXPECT_EQ(m->text(), "ab");
        }
        // Text still pastes, and still stops at the limit.
        m->limitText(5);
        t->moveCursor(QTextCursor::End);  // (the middle button put the caret where it clicked)
        clipboard->setText("x^2+sin(x)");
        QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(m->text(), "abx^2");
    });
    d.doModal();
}

TEST_F(Dialogs, EditChangeIsSentForTypingAndForSetText) {
    Probe d("ptest", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        d.log.clear();
        kit::setField(dlg, 10006, "A");
        EXPECT_FALSE(d.only("change 10006").empty());
        d.log.clear();
        dlg.setItemText(10006, "B");
        EXPECT_EQ(d.only("change 10006").size(), 1u);
    });
    d.doModal();
}

class ListBoxes : public kit::GuiTest {
protected:
    void fill(ListBox& l) {
        for (const char* s : {"CO2+H2O>H2CO3", "H2+O2>H2O", "Fe+O2>Fe2O3", "Sølv", "N2+H2>NH3"}) l.addString(s);
    }
};

TEST_F(ListBoxes, AddInsertDeleteAndFindIgnoringCase) {
    Probe d("ptest", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        auto* l = dynamic_cast<ListBox*>(dlg.item(10120));
        ASSERT_NE(l, nullptr);
        fill(*l);
        EXPECT_EQ(l->count(), 5);
        EXPECT_EQ(l->findStringExact(-1, "co2+h2o>h2co3"), 0);
        EXPECT_EQ(l->findStringExact(-1, "SØLV"), 3); // Norwegian letters fold too
        EXPECT_EQ(l->findStringExact(-1, "CO2+H2O"), -1); // whole text only
        EXPECT_EQ(l->findStringExact(0, "co2+h2o>h2co3"), 0); // wraps round to the start
        EXPECT_EQ(l->insertString(1, "new"), 1);
        EXPECT_EQ(l->insertString(-1, "last"), 6);
        EXPECT_EQ(l->insertString(99, "beyond"), -1);
        EXPECT_EQ(l->getText(1), "new");
        EXPECT_EQ(l->getText(6), "last");
        EXPECT_EQ(l->getText(7), "");
        EXPECT_EQ(l->deleteString(1), 6);
        EXPECT_EQ(l->deleteString(6), -1);
        EXPECT_EQ(l->curSel(), -1);
        EXPECT_EQ(l->setCurSel(2), 2);
        EXPECT_EQ(l->curSel(), 2);
        EXPECT_EQ(l->setCurSel(-1), -1);
        EXPECT_EQ(l->curSel(), -1);
        l->resetContent();
        EXPECT_EQ(l->count(), 0);
        EXPECT_EQ(l->findStringExact(-1, "x"), -1);
    });
    d.doModal();
}

TEST_F(ListBoxes, ClicksNotifyAndProgramChangesDoNot) {
    Probe d("ptest", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        auto* l = dynamic_cast<ListBox*>(dlg.item(10120));
        fill(*l);
        l->setCurSel(0);
        EXPECT_TRUE(d.only("selchange").empty());
        ASSERT_TRUE(kit::selectItem(dlg, 10120, 2));
        EXPECT_EQ(d.only("selchange"), Strings{"selchange 10120"});
        EXPECT_EQ(l->curSel(), 2);
        // A click on the selected item tells the dialog again, and keeps the selection.
        kit::selectItem(dlg, 10120, 2);
        EXPECT_EQ(d.only("selchange").size(), 2u);
        EXPECT_EQ(l->curSel(), 2);
        d.log.clear();
        ASSERT_TRUE(kit::doubleClickItem(dlg, 10120, 1));
        EXPECT_EQ(d.only("selchange").front(), "selchange 10120");
        EXPECT_EQ(d.only("dblclk"), Strings{"dblclk 10120"});
        EXPECT_EQ(l->curSel(), 1);
    });
    d.doModal();
}

TEST_F(ListBoxes, AClickCannotClearTheSelection) {
    Probe d("ptest", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        auto* l = dynamic_cast<ListBox*>(dlg.item(10120));
        l->addString("only");
        kit::selectItem(dlg, 10120, 0);
        QWidget* view = static_cast<QAbstractScrollArea*>(l->widget())->viewport();
        // Below the last item, and a Ctrl-click on the selected one.
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(10, view->height() - 3));
        EXPECT_EQ(l->curSel(), 0);
        QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier, QPoint(10, 5));
        EXPECT_EQ(l->curSel(), 0);
    });
    d.doModal();
}

TEST_F(ListBoxes, SeveralSelectedItemsToggleByClickAndStayWhenOthersGo) {
    Probe d("pmulti", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        auto* l = dynamic_cast<ListBox*>(dlg.item(10091));
        ASSERT_NE(l, nullptr);
        fill(*l);
        EXPECT_EQ(l->selCount(), 0);
        ASSERT_TRUE(kit::selectItem(dlg, 10091, 3));
        ASSERT_TRUE(kit::selectItem(dlg, 10091, 1));
        EXPECT_EQ(l->selItems(), (std::vector<int>{1, 3}));  // list order, not click order
        EXPECT_EQ(kit::listSelections(dlg, 10091), (std::vector<int>{1, 3}));
        EXPECT_EQ(d.only("selchange").size(), 2u);
        kit::selectItem(dlg, 10091, 3);  // a second click deselects
        EXPECT_EQ(l->selItems(), std::vector<int>{1});
        EXPECT_EQ(d.only("selchange").size(), 3u);
        d.log.clear();
        EXPECT_EQ(l->setSel(4, true), 0);
        EXPECT_TRUE(l->getSel(4));
        EXPECT_FALSE(l->getSel(0));
        EXPECT_EQ(l->setSel(9, true), -1);
        EXPECT_TRUE(d.only("selchange").empty());  // program changes tell nothing
        EXPECT_EQ(l->deleteString(1), 4);          // the other selected item stays selected
        EXPECT_EQ(l->selItems(), std::vector<int>{3});
        l->setSel(-1, true);
        EXPECT_EQ(l->selCount(), 4);
        l->setSel(-1, false);
        EXPECT_EQ(l->selCount(), 0);
    });
    d.doModal();
}

TEST_F(ListBoxes, TabsExpandAtStops) {
    Probe d("ptest", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        auto* l = dynamic_cast<ListBox*>(dlg.item(10120));
        l->addString("\tW");
        // The first dark pixel of an item row, from the list's left edge.
        auto firstInk = [&] {
            QImage img = kit::capture(dlg);
            Rect r = l->rect();
            for (int x = r.left + 2; x < r.right - 20; ++x)
                for (int y = r.top + 2; y < r.top + 14; ++y)
                    if (QColor(img.pixel(x, y)).lightness() < 100) return x - r.left;
            return -1;
        };
        int standard = firstInk();
        EXPECT_GE(standard, 56); // 32 units
        EXPECT_LT(standard, 70);
        l->setTabStops({16});
        int narrow = firstInk();
        EXPECT_GE(narrow, 28);
        EXPECT_LT(narrow, standard);
    });
    d.doModal();
}

TEST_F(ListBoxes, EachFieldKeepsToItsOwnStop) {
    // A field that reaches past the next stop moves the field after it a blank along (it does not
    // take the column after), and the field after that keeps its own stop.
    Probe d("ptest", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        auto* l = dynamic_cast<ListBox*>(dlg.item(10120));
        l->setTabStops({20, 60, 140});
        const std::string text = "a\tlong enough to pass 60\tb\tc";
        l->addString(text);
        const std::vector<int> x = kit::listCharacterLefts(dlg, 10120, 0);
        ASSERT_EQ(x.size(), text.size() + 1);
        const size_t b = text.find("\tb") + 1, c = text.size() - 1;
        const int blank = x[7] - x[6];  // the blank after "long"
        EXPECT_EQ(x[2] - x[0], dluToPixelsX(20));
        EXPECT_GT(x[b - 1] - x[0], dluToPixelsX(60));
        EXPECT_NEAR(x[b], x[b - 1] + blank, 1);
        EXPECT_EQ(x[c] - x[0], dluToPixelsX(140));
    });
    d.doModal();
}

TEST_F(ListBoxes, AListWithAHorizontalScrollBarScrollsToItsWidestItem) {
    Probe d("PLISTS", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        const std::string longText = "kaliumaluminiumsulfat-dodekahydrat\t(alun)";
        for (int id : {10, 11}) {
            auto* l = dynamic_cast<ListBox*>(dlg.item(id));
            ASSERT_NE(l, nullptr);
            l->addString("kort");
            l->addString(longText);
        }
        auto sideways = [&](int id) {
            auto* view = static_cast<QAbstractItemView*>(dlg.item(id)->widget());
            view->doItemsLayout();
            kit::processEvents();
            return std::make_pair(view->horizontalScrollBar()->maximum(), view->viewport()->width());
        };
        // Without the scroll bar a long item is cut; with it the list reaches the item's end,
        // its tab expanded.
        EXPECT_EQ(sideways(10).first, 0);
        const auto [range, width] = sideways(11);
        auto* view = static_cast<QAbstractItemView*>(dlg.item(11)->widget());
        QFontMetrics m(view->font());
        const int text = m.size(Qt::TextSingleLine | Qt::TextExpandTabs, QString::fromStdString(longText),
                                dluToPixelsX(32)).width();
        EXPECT_GT(range, 0);
        EXPECT_GE(range + width, text + 2);
        EXPECT_LT(range + width, text + 12);
    });
    d.doModal();
}

// A row lays out no more of an item than a row can show: a line of megabytes (a list file
// edited outside the program) took seconds at every paint. The item itself stays whole, and a
// list that scrolls sideways still reaches past any screen's width.
TEST_F(ListBoxes, AnItemOfMegabytesIsLaidOutAsFarAsARowShows) {
    Probe d("PLISTS", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        const std::string huge(3000000, 'x');
        for (int id : {10, 11}) {
            auto* l = dynamic_cast<ListBox*>(dlg.item(id));
            ASSERT_NE(l, nullptr);
            l->addString(huge);
            EXPECT_EQ(l->getText(0), huge);
            auto* view = static_cast<QAbstractItemView*>(dlg.item(id)->widget());
            view->doItemsLayout();
            EXPECT_FALSE(view->grab().isNull());  // drawn
        }
        auto* view = static_cast<QAbstractItemView*>(dlg.item(11)->widget());
        const int reach = view->horizontalScrollBar()->maximum() + view->viewport()->width();
        EXPECT_GT(reach, 8000);    // some thousand characters
        EXPECT_LT(reach, 100000);  // not the 20 million pixels of the whole line
    });
    d.doModal();
}

TEST_F(ListBoxes, SortedComboKeepsOrder) {
    Probe d("ppane", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        auto* c = dynamic_cast<ComboBox*>(dlg.item(304));
        ASSERT_NE(c, nullptr);
        for (const char* s : {"beta", "Alfa", "gamma", "Ærlig"}) c->addString(s);
        EXPECT_EQ(c->getText(0), "Alfa");
        EXPECT_EQ(c->getText(1), "beta");
        EXPECT_EQ(c->findStringExact(-1, "ALFA"), 0);
        EXPECT_EQ(c->setCurSel(2), 2);
        EXPECT_EQ(c->curSel(), 2);
        EXPECT_TRUE(d.only("selchange").empty());
        kit::chooseComboItem(dlg, 304, 1);
        EXPECT_EQ(d.only("selchange"), Strings{"selchange 304"});
        EXPECT_EQ(c->curSel(), 1);
    });
    d.doModal();
}

// Texts that sort in many ways ignoring case, Norwegian letters among them, some of them equal
// but for case.
Strings MixedTexts(int n) {
    const std::string letters = "aAbBeEoOzZæÆøØåÅ- 1";
    Strings texts;
    unsigned seed = 12345;
    for (int i = 0; i < n; ++i) {
        std::string t;
        seed = seed * 1103515245u + 12345u;
        const int length = 1 + static_cast<int>((seed >> 16) % 6);
        for (int k = 0; k < length; ++k) {
            seed = seed * 1103515245u + 12345u;
            t += letters[(seed >> 16) % letters.size()];
        }
        texts.push_back(t);
    }
    return texts;
}

// Where a sorted list put a text when it walked its items from the start: before the first
// item that sorts after it.
void InsertByWalk(Strings& list, const std::string& text) {
    size_t i = 0;
    while (i < list.size() && CompareNoCase1252(list[i], text) <= 0) ++i;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), text);
}

TEST_F(ListBoxes, SortedListsPlaceTextsAsTheWalkFromTheStartDid) {
    Probe d("psorted", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        auto* l = dynamic_cast<ListBox*>(dlg.item(10));
        auto* c = dynamic_cast<ComboBox*>(dlg.item(11));
        ASSERT_TRUE(l && c);
        const Strings texts = MixedTexts(400);
        Strings expected;
        for (const std::string& t : texts) {
            InsertByWalk(expected, t);
            l->addString(t);
            c->addString(t);
        }
        EXPECT_EQ(kit::listItems(dlg, 10), expected);
        EXPECT_EQ(kit::listItems(dlg, 11), expected);

        // Added in one go: the same items in the same order, and the combo box's current item
        // and edit text as one by one.
        const int current = c->curSel();
        l->resetContent();
        c->resetContent();
        c->setText("typed");
        EXPECT_EQ(l->addStrings(texts), 400);
        EXPECT_EQ(c->addStrings(texts), 400);
        EXPECT_EQ(kit::listItems(dlg, 10), expected);
        EXPECT_EQ(kit::listItems(dlg, 11), expected);
        EXPECT_EQ(c->curSel(), current);
        EXPECT_EQ(c->text(), "typed");
        EXPECT_EQ(c->addStrings({"bB", "Æ"}), 402);  // into a list that holds items
        InsertByWalk(expected, "bB");
        InsertByWalk(expected, "Æ");
        EXPECT_EQ(kit::listItems(dlg, 11), expected);

        // An item the program put out of order: later texts still go where the walk puts them.
        l->resetContent();
        c->resetContent();
        Strings walked = {"b", "d", "f"};
        for (const std::string& t : walked) {
            l->addString(t);
            c->addString(t);
        }
        l->insertString(0, "x");
        c->insertString(0, "x");
        walked.insert(walked.begin(), "x");
        for (const char* t : {"e", "a", "y", "c"}) {
            InsertByWalk(walked, t);
            l->addString(t);
            c->addString(t);
        }
        EXPECT_EQ(kit::listItems(dlg, 10), walked);
        EXPECT_EQ(kit::listItems(dlg, 11), walked);
    });
    d.doModal();
}

// A combo box's items that count how often their texts are read.
class CountingModel : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;
    mutable long reads = 0;
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole || role == Qt::EditRole) ++reads;
        return QStandardItemModel::data(index, role);
    }
};

TEST_F(ListBoxes, ASortedComboFindsThePlaceOfATextByHalves) {
    Probe d("psorted", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        auto* c = dynamic_cast<ComboBox*>(dlg.item(11));
        auto* box = qobject_cast<QComboBox*>(c->widget());
        ASSERT_NE(box, nullptr);
        auto* model = new CountingModel(box);
        box->setModel(model);
        box->setCompleter(nullptr);  // the line edit's completer reads items of its own accord
        const Strings texts = MixedTexts(2000);
        for (const std::string& t : texts) c->addString(t);
        ASSERT_EQ(c->count(), 2000);
        // About log2(2000) = 11 reads a text; the walk from the start read some 1,000.
        EXPECT_LT(model->reads, 2000 * 20);
        c->resetContent();
        model->reads = 0;
        c->addStrings(texts);
        EXPECT_LT(model->reads, 10);  // in one go the items are not read back
    });
    d.doModal();
}

// The dialog hears of the list dropping down before it shows, so it can refill the list.
TEST_F(ListBoxes, ComboTellsBeforeItsListDropsDown) {
    Probe d("ppane", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        EXPECT_TRUE(d.only("dropdown").empty());
        ASSERT_TRUE(kit::dropDown(dlg, 304));
        EXPECT_EQ(d.only("dropdown"), Strings{"dropdown 304"});
        EXPECT_TRUE(d.only("selchange").empty());
    });
    d.doModal();
}

TEST_F(Dialogs, ButtonStatesRadioGroupsAndChecks) {
    Probe d("ptest", nullptr);
    kit::onNextModal([&](Dialog& dlg) {
        auto* one = dynamic_cast<Button*>(dlg.item(201));
        auto* two = dynamic_cast<Button*>(dlg.item(202));
        auto* mark = dynamic_cast<Button*>(dlg.item(203));
        kit::click(dlg, 201);
        EXPECT_EQ(one->getCheck(), 1);
        kit::click(dlg, 202);
        EXPECT_EQ(one->getCheck(), 0);
        EXPECT_EQ(two->getCheck(), 1);
        // The check box is in a group of its own: radio clicks leave it alone.
        kit::click(dlg, 203);
        EXPECT_EQ(mark->getCheck(), 1);
        EXPECT_EQ(two->getCheck(), 1);
        checkRadioButton(dlg, 201, 202, 0); // none
        EXPECT_EQ(one->getCheck(), 0);
        EXPECT_EQ(two->getCheck(), 0);
        checkRadioButton(dlg, 201, 202, 201);
        EXPECT_EQ(one->getCheck(), 1);
        // The button last clicked holds the focus; the others answer 0.
        kit::click(dlg, 10146);
        EXPECT_EQ(kit::buttonState(dlg, 10146), ButtonFocus);
        EXPECT_EQ(kit::buttonState(dlg, IdCancel), 0u);
        EXPECT_EQ(kit::buttonState(dlg, 203) & ButtonChecked, ButtonChecked);
        // A click anywhere on the control's rectangle counts, also beside its text.
        QWidget* box = dlg.item(203)->widget();
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 2, box->height() / 2));
        EXPECT_EQ(mark->getCheck(), 0);
    });
    d.doModal();
}

TEST_F(Dialogs, InitRunsBeforeShowingAndEndDialogThereEndsAtOnce) {
    class EndsAtInit : public Probe {
    public:
        using Probe::Probe;
        bool onInitDialog() override {
            EXPECT_FALSE(isVisible());
            EXPECT_NE(item(100), nullptr);
            endDialog(5);
            return true;
        }
    } d("ptest", nullptr);
    EXPECT_EQ(d.doModal(), 5);
}

TEST_F(Dialogs, ModelessCreatesShowsAndDeletesItselfWhenDestroyed) {
    static int deleted = 0;
    class SelfDeleting : public Probe {
    public:
        ~SelfDeleting() override { ++deleted; }
        void onPostDestroy() override { delete this; }
    };
    deleted = 0;
    auto* d = new SelfDeleting;
    ASSERT_TRUE(d->create("ptest", nullptr));
    EXPECT_TRUE(d->exists());
    EXPECT_FALSE(d->isVisible()); // the template does not say visible: the caller shows it
    d->show(true);
    kit::processEvents();
    EXPECT_TRUE(d->isVisible());
    kit::click(*d, IdCancel);  // Cancel destroys a modeless dialog
    kit::processEvents();
    EXPECT_EQ(deleted, 1);
}

TEST_F(Dialogs, OwnedModelessGoesWithItsOwner) {
    static int deleted = 0;
    class SelfDeleting : public Probe {
    public:
        ~SelfDeleting() override { ++deleted; }
        void onPostDestroy() override { delete this; }
    };
    deleted = 0;
    Probe owner("ptest", nullptr);
    SelfDeleting* sheet = nullptr;
    kit::onNextModal([&](Dialog& dlg) {
        sheet = new SelfDeleting;
        ASSERT_TRUE(sheet->create("ppane", &dlg));
        EXPECT_FALSE(sheet->create("ppane", &dlg)); // one window per object
        sheet->show(true);
        kit::click(dlg, IdCancel);
    });
    owner.doModal();
    EXPECT_EQ(deleted, 1);
}

// A window that goes with its owner may open more windows over that owner as it goes (here a
// whole batch, enough to make the owner's list of children grow): those go with the owner too.
TEST_F(Dialogs, WindowsOpenedWhileTheOwnerGoesGoWithIt) {
    static int alive = 0;
    class Sheet : public Probe {
    public:
        Window* opensOver = nullptr;
        Sheet() { ++alive; }
        ~Sheet() override { --alive; }
        void onDestroy() override {
            for (int i = 0; opensOver && i < 100; ++i) (new Sheet)->create("ppane", opensOver);
        }
        void onPostDestroy() override { delete this; }
    };
    alive = 0;
    Probe owner;
    ASSERT_TRUE(owner.create("ptest", nullptr));
    auto* first = new Sheet;
    first->opensOver = &owner;
    ASSERT_TRUE(first->create("ppane", &owner));
    ASSERT_TRUE((new Sheet)->create("ppane", &owner));
    owner.destroy();
    EXPECT_EQ(alive, 0);
    kit::processEvents();
}

TEST_F(Dialogs, HandlerMayDestroyItsOwnWindow) {
    Probe d;
    ASSERT_TRUE(d.create("ptest", nullptr));
    d.show(true);
    d.on(10146, Notify::Clicked, [&] { d.destroy(); });
    kit::click(d, 10146);
    EXPECT_FALSE(d.exists());
    EXPECT_EQ(d.item(10146) ? d.item(10146)->exists() : false, false);
    kit::processEvents(); // the widgets go here, without a crash
}

// A window may give up in its own initialisation: the caller must then touch neither the
// window nor the object, which may have deleted itself.
TEST_F(Dialogs, ModelessDestroyedByItsInitialisationIsLeftAlone) {
    static int deleted = 0;
    class GivesUp : public Probe {
    public:
        ~GivesUp() override { ++deleted; }
        bool onInitDialog() override {
            destroy();
            return true;
        }
        void onPostDestroy() override { delete this; }
    };
    deleted = 0;
    auto* d = new GivesUp;
    EXPECT_TRUE(d->create("ptest", nullptr));
    EXPECT_EQ(deleted, 1);
    kit::processEvents();
    EXPECT_EQ(deleted, 1);
}

TEST_F(Dialogs, ModalDestroyedByItsInitialisationEndsWithoutRunning) {
    class GivesUp : public Probe {
    public:
        using Probe::Probe;
        bool onInitDialog() override {
            destroy();
            return true;
        }
    } d("ptest", nullptr);
    // Opened from inside the running loop, as a button handler would: the dead window's widget
    // is only deleted when that loop gets control back, so a modal loop run on it never ends by
    // itself. The watchdog ends such a loop and says so.
    int result = 0;
    bool stuck = false;
    QEventLoop loop;
    QTimer watchdog; // goes with the test: it never fires into a later one
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        if (auto* m = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            stuck = true;
            m->done(0);
        }
    });
    QTimer::singleShot(0, &loop, [&] {
        watchdog.start(2000);
        result = d.doModal();
        loop.quit();
    });
    loop.exec();
    EXPECT_FALSE(stuck);
    EXPECT_EQ(result, -1);
    EXPECT_FALSE(d.exists());
}

// Handlers may ask for the destruction again while it runs: the window's own onDestroy, or its
// losing the activation when the destroy hides it (a window that closes when the user leaves
// it). The running destroy does the work once; an object that deletes itself goes once.
TEST_F(Dialogs, DestroyAskedAgainWhileItRunsHappensOnce) {
    static int deleted = 0, destroyed = 0;
    class Popup : public Probe {
    public:
        bool againOnDestroy = false;
        ~Popup() override { ++deleted; }
        void onActivate(bool active) override {
            if (!active) destroy();
        }
        void onDestroy() override {
            ++destroyed;
            if (againOnDestroy) destroy();
        }
        void onPostDestroy() override { delete this; }
    };
    for (bool again : {false, true}) {
        SCOPED_TRACE(again);
        deleted = destroyed = 0;
        auto* d = new Popup;
        d->againOnDestroy = again;
        ASSERT_TRUE(d->create("ptest", nullptr));
        d->show(true);
        kit::activate(*d);
        kit::click(*d, IdCancel);  // Cancel destroys it
        kit::processEvents();
        EXPECT_EQ(deleted, 1);
        EXPECT_EQ(destroyed, 1);
    }
    // A window made again on the same object is destroyed again.
    Probe reused;
    ASSERT_TRUE(reused.create("ptest", nullptr));
    reused.destroy();
    ASSERT_TRUE(reused.create("ptest", nullptr));
    reused.destroy();
    EXPECT_FALSE(reused.exists());
}

TEST_F(Dialogs, ScrollMovesTheChildrenShownOrHidden) {
    Probe d;
    ASSERT_TRUE(d.create("ptest", nullptr));
    Rect before = d.item(101)->rect();
    d.scroll(-5, -7); // not shown yet
    EXPECT_EQ(d.item(101)->rect().left, before.left - 5);
    EXPECT_EQ(d.item(101)->rect().top, before.top - 7);
    d.show(true);
    kit::processEvents();
    d.scroll(5, 7);
    EXPECT_EQ(d.item(101)->rect().left, before.left);
    EXPECT_EQ(d.item(101)->rect().top, before.top);
    d.destroy();
}

TEST_F(Dialogs, MovingAFixedSizeDialogResizesIt) {
    Probe d;
    ASSERT_TRUE(d.create("ptest", nullptr));
    Rect r = d.rect();
    r.right += 30;
    r.bottom += 20;
    int w = d.clientRect().width(), h = d.clientRect().height();
    d.move(r);
    EXPECT_EQ(d.clientRect().width(), w + 30);
    EXPECT_EQ(d.clientRect().height(), h + 20);
    d.destroy();
}

TEST_F(Dialogs, RegisteredMessagesReachTheWindow) {
    class Listener : public Probe {
    public:
        std::intptr_t onMessage(unsigned m, std::uintptr_t w, std::intptr_t l) override {
            log.push_back("msg " + std::to_string(w) + " " + std::to_string(l));
            return m == registerMessage("BLDPrivateMessage") ? 42 : 0;
        }
    } d;
    unsigned id = registerMessage("BLDPrivateMessage");
    EXPECT_GE(id, 0xC000u);
    EXPECT_EQ(registerMessage("bldprivatemessage"), id);
    EXPECT_NE(registerMessage("Other"), id);
    EXPECT_EQ(d.send(id, 2, 3), 0); // no window yet
    ASSERT_TRUE(d.create("ptest", nullptr));
    EXPECT_EQ(d.send(id, 2, 3), 42);
    d.post(id, 5, 6);
    EXPECT_FALSE(d.logged("msg 5 6"));
    kit::processEvents();
    EXPECT_TRUE(d.logged("msg 5 6"));
    d.destroy();
}

} // namespace
