// Places told to assistive tools in pixels of the screen (screen_pixels_p.h). Uses Qt only.
#include "platform/access/screen_pixels_p.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace plat {

// Each edge is scaled from the screen's corner and rounded on its own, so width and height are
// differences of rounded edges. For example, at ratio 1.5, a left edge 3 pixels from the corner
// becomes lround(4.5) = 5 and the right edge at 6 becomes 9, giving a width of 4.
QRect screenPixels(const QRect& logical, const QWidget* widget) {
    const QScreen* screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
    // With no screen, or a ratio of 1, logical pixels already are screen pixels.
    if (!screen || screen->devicePixelRatio() == 1) return logical;
    const qreal ratio = screen->devicePixelRatio();
    const QPoint corner = screen->geometry().topLeft();
    // Each edge on its own, as the window system places the window's pixels.
    const auto edge = [ratio](int logicalFromCorner) { return int(std::lround(logicalFromCorner * ratio)); };
    const int left = edge(logical.left() - corner.x()), top = edge(logical.top() - corner.y());
    const int right = edge(logical.left() + logical.width() - corner.x());
    const int bottom = edge(logical.top() + logical.height() - corner.y());
    return QRect(corner.x() + left, corner.y() + top, right - left, bottom - top);
}

// Flooring puts a screen pixel in the logical pixel that covers it: at ratio 2, 5 pixels from the
// corner gives 2.
QPoint logicalPoint(const QPoint& screen, const QWidget* widget) {
    const QScreen* at = widget ? widget->screen() : QGuiApplication::primaryScreen();
    if (!at || at->devicePixelRatio() == 1) return screen;
    const qreal ratio = at->devicePixelRatio();
    const QPoint corner = at->geometry().topLeft();
    return corner + QPoint(int(std::floor((screen.x() - corner.x()) / ratio)),
                           int(std::floor((screen.y() - corner.y()) / ratio)));
}

QRect AccessiblePart::rect() const {
    // A part whose whole is no longer valid has an empty rectangle. A null widget falls back to
    // the primary screen.
    return isValid() ? screenPixels(place(), qobject_cast<const QWidget*>(whole_->object())) : QRect();
}

}  // namespace plat
