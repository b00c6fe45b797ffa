// The program on a small screen, enlarged: 1366 x 768 pixels at QT_SCALE_FACTOR=1.5 (911 x 512
// logical pixels), and, built a second time as test_shell_large_text, on an 18 pt desktop font,
// which scales by 1.75 (781 x 439 logical pixels; the programs' environments in
// tests/shell/CMakeLists.txt). Every tool's window opens on the screen, its frame counted; one larger
// than the screen shows its client area scrolling inside. Every title of the main window's menus
// shows, also when the desktop's theme gives the menus a font of the desktop's size.
#include "main_window_fixture.h"

#include "platform/hooks.h"
#include "tools/calculators/formelin.h"
#include "tools/database/datablad.h"
#include "tools/database/plakat.h"
#include "tools/database/sheet_windows.h"
#include "tools/equilibria/uorg1.h"
#include "tools/periodic/egenskap.h"
#include "tools/tool_table.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>
#include <QWidget>

#include <cmath>
#include <set>
#include <string>

namespace {

#ifdef VORNAT_DESKTOP_FONT_POINTS
constexpr double kDesktopFontPoints = VORNAT_DESKTOP_FONT_POINTS;
[[maybe_unused]] const bool kDesktopFontSet = [] {
    plat::hooks::setDesktopFontPoints(kDesktopFontPoints);
    return true;
}();
constexpr double kScale = 1.75;  // 18 pt over the normal 11 pt
#else
constexpr double kDesktopFontPoints = 0;
constexpr double kScale = 1.5;
#endif

QRect freeArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Where a window opened: its frame on the screen's 1366 x 768 pixels (in logical pixels at 1.5 the
// screen is 910.67 pixels wide, which Qt rounds to 911), and its whole client area shown or
// scrolled. Answers whether it scrolls.
bool expectOnScreen(plat::Window& window, const std::string& name) {
    QWidget* w = window.widget();
    const QRect frame = w->frameGeometry();
    const QRectF pixels(QPointF(frame.topLeft()) * kScale, QSizeF(frame.size()) * kScale);
    EXPECT_TRUE(QRectF(0, 0, 1366, 768).contains(pixels))
        << name << " at " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    const plat::Rect client = window.clientRect();
    const bool cut = w->width() < client.width() || w->height() < client.height();
    if (cut) {
        EXPECT_NE(window.clientWidget(), w) << name << " is cut and does not scroll";
    }
    return cut;
}

class SmallScreen : public MainWindowDataTest {};

TEST_F(SmallScreen, EveryToolOpensOnTheScreenAndTheLargestScroll) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), kScale);
    ASSERT_EQ(freeArea().size(), QSize(std::lround(1366 / kScale), std::lround(768 / kScale)));
    Cwm_MainWnd* frame = CreateMainFrame(nullptr);
    ASSERT_TRUE(frame && frame->exists());
    kit::activate(*frame);
    kit::processEvents();
    expectOnScreen(*frame, "main window");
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
    // Wider or taller than 911 x 512: the curve fit and the FT-NMR window (the chemical database,
    // 506 pixels tall, fits at 1.5; under a desktop's title bar it scrolls too), and at 1.75 more.
    for (const char* large : {"FUNCPLOT", "FTNMRDLG"}) EXPECT_EQ(scrolling.count(large), 1u) << large;
}

TEST_F(SmallScreen, EveryMenuTitleShows) {
    if (kDesktopFontPoints > 0) {
        // A desktop theme gives the menus its font (KDE's menu font): the desktop's size, as the
        // theme tells it once it has changed.
        QFont menuFont = QApplication::font();
        menuFont.setPointSizeF(kDesktopFontPoints);
        for (const char* className : {"QMenuBar", "QMenu"}) QApplication::setFont(menuFont, className);
        QEvent change(QEvent::ThemeChange);
        QApplication::sendEvent(QApplication::instance(), &change);
        kit::processEvents();
    }
    Cwm_MainWnd* frame = CreateMainFrame(nullptr);
    ASSERT_TRUE(frame && frame->exists());
    kit::activate(*frame);
    auto* window = dynamic_cast<QMainWindow*>(frame->widget());
    ASSERT_NE(window, nullptr);
    for (const char* menu : {"NONAME", "NONAM2", "NONAM3"}) {
        SCOPED_TRACE(menu);
        ASSERT_TRUE(frame->setMenu(menu));
        kit::processEvents();
        QMenuBar* bar = window->menuBar();
        ASSERT_NE(bar, nullptr);
        // The desktop's size: the program's scale makes the menus' points that much smaller.
        if (kDesktopFontPoints > 0) {
            EXPECT_NEAR(bar->font().pointSizeF() * kScale, kDesktopFontPoints, 0.01);
        }
        ASSERT_FALSE(bar->actions().isEmpty());
        for (QAction* title : bar->actions()) {
            const QRect place = bar->actionGeometry(title);
            EXPECT_FALSE(place.isEmpty()) << title->text().toStdString();
            EXPECT_TRUE(bar->rect().contains(place)) << title->text().toStdString();
        }
        // No title is left behind the extension button ("»").
        for (auto* extension : bar->findChildren<QToolButton*>()) EXPECT_FALSE(extension->isVisible());
    }
    expectOnScreen(*frame, "main window");
}

}  // namespace
