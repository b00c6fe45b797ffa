// Inside the platform layer: places told to assistive tools (screen readers, magnifiers) in pixels
// of the screen. The program draws in Qt's logical pixels, which under a scale (a larger desktop
// font, QT_SCALE_FACTOR, the desktop's DPI) are larger than the screen's; Qt 6.4's AT-SPI bridge
// tells every place as its accessible interface gives it, so an interface of the layer's own gives
// screen pixels.
#pragma once
#include <QAccessibleWidget>
#include <QRect>

class QWidget;

namespace plat {

// A rectangle in Qt's global logical pixels as pixels of the screen the widget is on (a screen's
// top-left corner is the same in both; the rest is scaled by its device pixel ratio).
QRect screenPixels(const QRect& logical, const QWidget* widget);

// The layer's own accessible interfaces derive from this: their place in screen pixels (a parent's
// childAt finds them by it, at the point of the screen a tool asks about).
class ScreenPixelsAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    QRect rect() const override { return screenPixels(QAccessibleWidget::rect(), widget()); }
};

}  // namespace plat
