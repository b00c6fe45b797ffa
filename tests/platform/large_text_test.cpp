// The program started on a desktop whose font is 18 pt (the hook stands in for the desktop's
// font before the application is made): everything is drawn 1.75 times larger, texts and the
// layout alike, while Qt's own texts keep the desktop's size. The other platform tests run at
// the desktops' usual sizes, where the program keeps its pixels.
#include "kit/kit.h"

#include "platform/dialog.h"
#include "platform/hooks.h"
#include "platform/units.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

namespace {

const bool kLargeDesktopFont = [] {
    plat::hooks::setDesktopFontPoints(18);
    return true;
}();

// The box of an image part's dark pixels (empty when there are none).
QRect inkBox(const QImage& image, const QRect& part) {
    QRect box;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (image.pixelColor(x, y).lightness() < 100) box |= QRect(x, y, 1, 1);
    return box;
}

class LargeText : public kit::GuiTest {};

TEST_F(LargeText, ALargerDesktopFontScalesDialogsWithTheirTexts) {
    ASSERT_TRUE(kLargeDesktopFont);
    // 18 pt over the normal 11 pt: 1.75, through Qt's own scale, which programs started from here
    // do not take along.
    EXPECT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.75);
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
    // Qt's own texts (the menus, its dialogs) keep the desktop's 18 pt rather than growing twice.
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF() * 1.75, 18);

    plat::Dialog d;
    ASSERT_TRUE(d.create("PTEST", nullptr));
    d.show(true);
    kit::processEvents();
    // The layout is the template's, in logical pixels of 1.75 device pixels each.
    const plat::Rect client = d.clientRect();
    EXPECT_EQ(client.width(), plat::dluToPixelsX(200));
    EXPECT_EQ(client.height(), plat::dluToPixelsY(150));
    const QImage large = kit::capture(d);
    EXPECT_NEAR(large.width(), client.width() * 1.75, 1);
    EXPECT_NEAR(large.height(), client.height() * 1.75, 1);
    // A label's text grows with it: 1.75 times as tall and as wide as the same dialog drawn at
    // the usual size.
    QImage usual(client.width(), client.height(), QImage::Format_RGB32);
    d.clientWidget()->render(&usual);
    const plat::Rect r = d.item(101)->rect();
    const QRect label(r.left, r.top, r.width(), r.height());
    const QRect small = inkBox(usual, label);
    const QRect big = inkBox(large, QRect(label.topLeft() * 1.75, label.size() * 1.75));
    ASSERT_FALSE(small.isEmpty());
    EXPECT_NEAR(big.height(), small.height() * 1.75, 2) << small.height();
    EXPECT_NEAR(big.width(), small.width() * 1.75, 4) << small.width();
    d.destroy();
}

// Assistive tools are told places in the screen's pixels: a magnifier following the focus looks
// where the control is. The layer's own interfaces (the radio buttons') say so; Qt's own tell
// Qt's logical pixels, 1.75 times too small (README).
TEST_F(LargeText, TheLayersAccessibleInterfacesTellScreenPixels) {
    plat::Dialog d;
    ASSERT_TRUE(d.create("PTEST", nullptr));
    d.show(true);
    kit::processEvents();
    QWidget* radio = d.item(201)->widget();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(radio);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->role(), QAccessible::RadioButton);
    const QRect logical(radio->mapToGlobal(QPoint(0, 0)), radio->size());
    const QRect told = a->rect();
    EXPECT_NEAR(told.left(), logical.left() * 1.75, 0.5);
    EXPECT_NEAR(told.top(), logical.top() * 1.75, 0.5);
    EXPECT_NEAR(told.width(), logical.width() * 1.75, 1);
    EXPECT_NEAR(told.height(), logical.height() * 1.75, 1);
    d.destroy();
}

}  // namespace
