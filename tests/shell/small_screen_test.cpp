// The program on a small screen enlarged by half: 1366 x 768 pixels at QT_SCALE_FACTOR=1.5, so
// 911 x 512 logical pixels (the program's environment in tests/shell/CMakeLists.txt). Every
// tool's window opens on the screen, its frame counted; one larger than the screen shows its
// client area scrolling inside.
#include "main_window_fixture.h"

#include "tools/calculators/formelin.h"
#include "tools/database/datablad.h"
#include "tools/database/plakat.h"
#include "tools/database/sheet_windows.h"
#include "tools/equilibria/uorg1.h"
#include "tools/periodic/egenskap.h"
#include "tools/tool_table.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <set>
#include <string>

namespace {

QRect freeArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Where a window opened: its frame on the screen's 1366 x 768 pixels (in logical pixels the screen
// is 910.67 pixels wide, which Qt rounds to 911), and its whole client area shown or scrolled.
// Answers whether it scrolls.
bool expectOnScreen(plat::Window& window, const std::string& name) {
    QWidget* w = window.widget();
    const QRect frame = w->frameGeometry();
    const QRectF pixels(QPointF(frame.topLeft()) * 1.5, QSizeF(frame.size()) * 1.5);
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
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.5);
    ASSERT_EQ(freeArea().size(), QSize(911, 512));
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
    // 506 pixels tall, fits here; under a desktop's title bar it scrolls too).
    for (const char* large : {"FUNCPLOT", "FTNMRDLG"}) EXPECT_EQ(scrolling.count(large), 1u) << large;
}

}  // namespace
