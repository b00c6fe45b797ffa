// Inside the platform layer: what the layer tells screen readers of its own, beside what Qt
// tells them of its widgets.
#pragma once
#include <QAccessibleInterface>

class QString;
class QWidget;

namespace plat {

// A part of a widget a screen reader is told of as an object of its own (a link of a page, a
// cell of a chart): no children and no relations, its parent the widget's interface, valid as
// long as that is.
class AccessiblePart : public QAccessibleInterface {
public:
    explicit AccessiblePart(QAccessibleInterface* whole) : whole_(whole) {}
    bool isValid() const override { return whole_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return whole_->window(); }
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

private:
    QAccessibleInterface* whole_;
};

// Sends the event to the screen reader (when one listens) and to the test hook.
void tellScreenReaders(QAccessibleEvent& event);
// Tells a short text (results written, what a search found, what a field left out) without
// moving the focus: a notification of the window, which a screen reader speaks as it shows (the
// window looks as it did). The one way the layer tells screen readers a text of its own; the
// test hook hears it as the notification's ObjectShow.
void announce(QWidget* within, const QString& text);

}  // namespace plat
