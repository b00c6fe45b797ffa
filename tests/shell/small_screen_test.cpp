// The program on a small screen, enlarged: 1366 x 768 pixels at QT_SCALE_FACTOR=1.5 (911 x 512
// logical pixels), and, built a second time as test_shell_large_text, under a desktop theme
// (qt6ct, as a desktop sets it) whose font is 14, 18 or 24 pt, which the program turns into a
// scale of 1.25, 1.75 or 2.25 (the programs' environments in tests/shell/CMakeLists.txt). Every
// tool's window, the main window, a message box and the manual open on the screen, their frames
// counted; one larger than the screen shows its client area scrolling inside. Every title of the
// main window's menus shows, and Qt's own widgets are drawn at the desktop's size, not enlarged
// by the scale a second time.
#include "main_window_fixture.h"

#include "framework/help.h"
#include "platform/help/help.h"
#include "platform/hooks.h"
#include "platform/services/services.h"
#include "platform/windows/units.h"
#include "tools/calculators/formelin.h"
#include "tools/database/datablad.h"
#include "tools/database/plakat.h"
#include "tools/database/sheet_windows.h"
#include "tools/equilibria/uorg1.h"
#include "tools/periodic/egenskap.h"
#include "tools/tool_table.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QWidget>

#include <cmath>
#include <set>
#include <string>

namespace {

// The desktop's font as its theme gives it, in points.
double desktopPoints() {
    const QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
}

// The scale the desktop's font adds to Qt's (1 under QT_SCALE_FACTOR alone).
double textScale() { return plat::textScaleFor(desktopPoints()); }

double scale() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }

QRect freeArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// A top-level widget's frame on the screen's 1366 x 768 pixels (in logical pixels at 1.5 the
// screen is 910.67 pixels wide, which Qt rounds to 911).
void expectFrameOnScreen(const QWidget* w, const std::string& name) {
    const QRect frame = w->frameGeometry();
    const QRectF pixels(QPointF(frame.topLeft()) * scale(), QSizeF(frame.size()) * scale());
    EXPECT_TRUE(QRectF(0, 0, 1366, 768).contains(pixels))
        << name << " at " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
}

// Where a window opened: its frame on the screen, and its whole client area shown or scrolled.
// Answers whether it scrolls.
bool expectOnScreen(plat::Window& window, const std::string& name) {
    QWidget* w = window.widget();
    expectFrameOnScreen(w, name);
    const plat::Rect client = window.clientRect();
    const bool cut = w->width() < client.width() || w->height() < client.height();
    if (cut) {
        EXPECT_NE(window.clientWidget(), w) << name << " is cut and does not scroll";
    }
    return cut;
}

// The main window's panel: shown whole, or scrolling inside the frame, which keeps every title of
// its menu shown. Answers whether it scrolls.
bool expectMainWindowWhole(Cwm_MainWnd& frame, const std::string& name) {
    auto* window = dynamic_cast<QMainWindow*>(frame.widget());
    if (!window) {
        ADD_FAILURE() << name;
        return false;
    }
    expectFrameOnScreen(window, name);
    QWidget* panel = frame.client() ? frame.client()->widget() : nullptr;
    if (!panel) {
        ADD_FAILURE() << name << " has no panel";
        return false;
    }
    const QRect shown = QRect(panel->mapTo(window, QPoint(0, 0)), panel->size()) & window->rect();
    const bool cut = shown.size() != panel->size();
    if (cut) {
        auto* area = qobject_cast<QScrollArea*>(window->centralWidget());
        EXPECT_TRUE(area && area->widget() == panel) << name << " is cut and does not scroll";
    }
    QMenuBar* bar = window->menuBar();
    if (!bar || bar->actions().isEmpty()) {
        ADD_FAILURE() << name << " has no menus";
        return cut;
    }
    for (QAction* title : bar->actions()) {
        const QRect place = bar->actionGeometry(title);
        EXPECT_FALSE(place.isEmpty()) << name << ": " << title->text().toStdString();
        EXPECT_TRUE(bar->rect().contains(place)) << name << ": " << title->text().toStdString();
    }
    // No title is left behind the extension button ("»").
    for (auto* extension : bar->findChildren<QToolButton*>()) EXPECT_FALSE(extension->isVisible()) << name;
    return cut;
}

// Qt's own widget drawn at the desktop's size: its font's points times the scale.
void expectDesktopSize(const QWidget* w, const std::string& name) {
    if (textScale() == 1) return;  // QT_SCALE_FACTOR enlarges everything alike
    EXPECT_NEAR(w->font().pointSizeF() * scale(), desktopPoints(), 0.01) << name;
}

class SmallScreen : public MainWindowDataTest {};

TEST_F(SmallScreen, TheScaleIsTheDesktops) {
    ASSERT_EQ(freeArea().size(), QSize(std::lround(1366 / scale()), std::lround(768 / scale())));
    if (qEnvironmentVariable("QT_QPA_PLATFORMTHEME") == QLatin1String("qt6ct")) {
        // The theme's font came through (a missing plugin would leave Qt's own, and every case
        // below would pass at scale 1).
        ASSERT_GT(desktopPoints(), 11);
        EXPECT_EQ(scale(), textScale());
    } else {
        EXPECT_EQ(scale(), 1.5);
    }
}

TEST_F(SmallScreen, EveryToolOpensOnTheScreenAndTheLargestScroll) {
    Cwm_MainWnd* frame = CreateMainFrame(nullptr);
    ASSERT_TRUE(frame && frame->exists());
    kit::activate(*frame);
    kit::processEvents();
    std::set<std::string> scrolling;
    for (const ToolRow& row : ToolTable()) {
        if (!row.run) continue;
        bool opened = false;
        kit::onNextModal([&](plat::Dialog& d) {
            opened = true;
            if (expectOnScreen(d, row.templateName)) scrolling.insert(row.templateName);
        });
        row.run(frame);
        EXPECT_TRUE(opened) << row.templateName;
    }
    // The windows the tools open themselves, over the main window.
    const struct {
        const char* name;
        plat::Window* (*open)(plat::Window* parent);
    } modeless[] = {
        {"DATABLAD", [](plat::Window* p) -> plat::Window* { return OpenDataSheetDialog(p); }},
        {"PLAKAT", [](plat::Window* p) -> plat::Window* { return OpenQuickEditDialog(p); }},
        {"FORMELINFO", [](plat::Window* p) -> plat::Window* { return ShowFormulaInfoDialog(p); }},
        {"EGENSKAPER", [](plat::Window* p) -> plat::Window* { return ShowElementPropertiesDialog(p); }},
        {"UORG2", [](plat::Window* p) -> plat::Window* { return ShowSolubilityTableWindow(p); }},
    };
    for (const auto& m : modeless) {
        plat::Window* w = m.open(frame);
        ASSERT_NE(w, nullptr) << m.name;
        kit::processEvents();
        if (expectOnScreen(*w, m.name)) scrolling.insert(m.name);
        w->destroy();
        kit::processEvents();
    }
    // From 1.5 on (911 x 512 logical pixels) wider or taller than the screen: the curve fit and the
    // FT-NMR window (the chemical database, 506 pixels tall, fits at 1.5; under a desktop's title
    // bar it scrolls too), and at larger scales more.
    if (scale() >= 1.5) {
        for (const char* large : {"FUNCPLOT", "FTNMRDLG"}) EXPECT_EQ(scrolling.count(large), 1u) << large;
    }
}

// In both languages (the Norwegian menu is the wider) and with each of the three menus.
TEST_F(SmallScreen, TheMainWindowShowsEveryMenuTitleAndItsPanel) {
    for (const int language : {LanguageNorwegian, LanguageEnglish}) {
        LanguageCode = language;
        ASSERT_EQ(WriteSettingsFile(), FileOk);
        Cwm_MainWnd* frame = CreateMainFrame(nullptr);
        ASSERT_TRUE(frame && frame->exists());
        kit::activate(*frame);
        kit::processEvents();
        auto* window = dynamic_cast<QMainWindow*>(frame->widget());
        ASSERT_NE(window, nullptr);
        const std::string lang = language == LanguageEnglish ? "English" : "Norwegian";
        bool scrolls = false;
        for (const char* menu : {"NONAME", "NONAM2", "NONAM3"}) {
            ASSERT_TRUE(frame->setMenu(menu));
            kit::processEvents();
            scrolls = expectMainWindowWhole(*frame, lang + " " + menu);
            expectDesktopSize(window->menuBar(), lang + " " + menu);
            for (QAction* title : window->menuBar()->actions())
                if (title->menu()) expectDesktopSize(title->menu(), lang + " " + menu + " menu");
        }
        // 492 x 410 logical pixels and a menu bar: at 2.25 taller than the screen.
        if (scale() > 2) {
            EXPECT_TRUE(scrolls) << lang;
        }
        frame->destroy();
        kit::processEvents();
    }
}

TEST_F(SmallScreen, AMessageBoxOpensOnTheScreenWithItsButtons) {
    Cwm_MainWnd* frame = CreateMainFrame(nullptr);
    ASSERT_TRUE(frame && frame->exists());
    kit::activate(*frame);
    kit::processEvents();
    // The longest the program shows: the notice of a damaged settings file, in both languages.
    const std::string text =
        "Innstillingsfilen dats/vornpar.dat var tom eller skadet. Den er tatt vare på som "
        "dats/vornpar.dat.damaged, og VORNAT startet med nye innstillinger.\n\nThe settings file "
        "dats/vornpar.dat was empty or damaged. It was kept as dats/vornpar.dat.damaged, and VORNAT "
        "started with new settings.";
    bool seen = false;
    plat::hooks::setMessageBox(nullptr);  // Qt's own box, shown for real
    kit::lookAtQtDialog([&] { plat::messageBox(frame, text, "VORNAT", plat::MbOkCancel | plat::MbIconInformation); },
                        [&](QWidget& box) {
                            seen = true;
                            expectFrameOnScreen(&box, "message box");
                            expectDesktopSize(&box, "message box");
                            for (auto* button : box.findChildren<QAbstractButton*>()) {
                                const QRect place(button->mapToGlobal(QPoint(0, 0)), button->size());
                                EXPECT_TRUE(box.frameGeometry().contains(place)) << button->text().toStdString();
                                expectDesktopSize(button, "message box button");
                            }
                        });
    EXPECT_TRUE(seen);
}

TEST_F(SmallScreen, TheManualOpensOnTheScreenWithAFindFieldToTypeIn) {
    copyFixture("dats/help", "dats/help");
    SetHelpPath("dats\\help");
    RegisterHelpPages();
    Cwm_MainWnd* frame = CreateMainFrame(nullptr);
    ASSERT_TRUE(frame && frame->exists());
    kit::activate(*frame);
    kit::processEvents();
    kit::pressKey(*frame, Qt::Key_F1);
    kit::processEvents();
    QWidget* manual = plat::helpWindow();
    ASSERT_NE(manual, nullptr);
    expectFrameOnScreen(manual, "manual");
    for (auto* button : manual->findChildren<QAbstractButton*>()) {
        if (!button->isVisible()) continue;
        EXPECT_TRUE(manual->rect().contains(QRect(button->mapTo(manual, QPoint(0, 0)), button->size())))
            << button->text().toStdString();
        expectDesktopSize(button, "manual's button");
    }
    // Room for a word or two of what is looked for.
    auto* find = manual->findChild<QLineEdit*>(QStringLiteral("find"));
    ASSERT_NE(find, nullptr);
    EXPECT_GE(find->width(), 12 * find->fontMetrics().averageCharWidth());
    plat::closeHelp();
    kit::processEvents();
}

}  // namespace
