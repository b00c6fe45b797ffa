// Inside the platform layer: the bases of the layer's own accessible interfaces, which tell
// assistive tools (screen readers, magnifiers) every place in pixels of the screen. The program
// draws in Qt's logical pixels, which under a scale (a larger desktop font, QT_SCALE_FACTOR, the
// desktop's DPI) are larger than the screen's; Qt 6.4's AT-SPI bridge tells every place as an
// interface gives it, and hands on the points a tool asks about as the tool gives them, in
// pixels of the screen. Use its bases for every interface of the layer, so that no place is told
// in logical pixels.
#pragma once
#include <QAccessibleWidget>
#include <QPoint>
#include <QRect>

class QWidget;

namespace plat {

// A rectangle in Qt's global logical pixels as pixels of the screen the widget is on (a screen's
// top-left corner is the same in both; the rest is scaled by its device pixel ratio).
QRect screenPixels(const QRect& logical, const QWidget* widget);
// A point of that screen in Qt's global logical pixels (the other way round).
QPoint logicalPoint(const QPoint& screen, const QWidget* widget);

// The interfaces of Qt's own controls (push buttons, check boxes, labels, group boxes, scroll
// bars, dialogs, message boxes, main windows) as Qt gives them, in screen pixels: a factory for
// QAccessible::installFactory, installed before the layer's others (they are asked first).
QAccessibleInterface* controlPlacesAccessible(const QString& className, QObject* object);

// A widget's interface: its place in screen pixels (a parent's childAt finds it by it, at the
// point of the screen a tool asks about). A place of its own (a character, a part) goes through
// onScreen, a point a tool asks about through fromScreen.
class ScreenPixelsAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    QRect rect() const override { return onScreen(QAccessibleWidget::rect()); }

protected:
    QRect onScreen(const QRect& logical) const { return screenPixels(logical, widget()); }
    QPoint fromScreen(const QPoint& screen) const { return logicalPoint(screen, widget()); }
};

// A part of a widget a screen reader is told of as an object of its own (a link of a page, a
// cell of a chart): no children and no relations, its parent the widget's interface, valid as
// long as that is, its place in screen pixels.
class AccessiblePart : public QAccessibleInterface {
public:
    explicit AccessiblePart(QAccessibleInterface* whole) : whole_(whole) {}
    bool isValid() const override { return whole_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return whole_->window(); }
    QRect rect() const final;
    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return whole_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    // Where the part lies, in Qt's global logical pixels.
    virtual QRect place() const = 0;

private:
    QAccessibleInterface* whole_;
};

}  // namespace plat
