// The combo box's interface (access_p.h): its role, children, actions and value as screen readers
// read one. Its name when a label names it comes through the hidden label labels.cpp gives it.
// Uses the screen-pixel base (screen_pixels_p.h), the readable text (ReadableText) and Qt's widgets.
#include "platform/access/access_p.h"
#include "platform/access/screen_pixels_p.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace plat {
namespace {

// A combo box as screen readers read one: its role, its children (the drop-down list, and the
// field of one the user types in) and its actions as Qt's own interface gives them, and its
// value. Qt 6.4 tells a drop-down list's value only as the name, which a reader passes over when
// the label names the box, and its bridge has no selection a reader could take the chosen item
// from: a list the user cannot type in reads its shown text as a text of its own (a reader reads
// a combo box's text as its value). A change of the value is told by the widget
// (ComboBoxWidget), as the box's own text-change events are not spoken.
class ComboBoxAccessible : public ScreenPixelsAccessible, public ReadableText {
public:
    explicit ComboBoxAccessible(QComboBox* combo) : ScreenPixelsAccessible(combo, QAccessible::ComboBox) {
        addControllingSignal(QLatin1String("activated(int)"));
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface && !combo()->isEditable())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    int childCount() const override { return combo()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->isEditable()) return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        if (child->object() == combo()->view()) return 0;
        if (combo()->isEditable() && child->object() == combo()->lineEdit()) return 1;
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view()->isVisible();
        s.collapsed = !s.expanded;
        if (combo()->isEditable()) s.editable = true;
        return s;
    }
    // Its value is the shown text, and so is its name, as on Linux (its label comes through the
    // labelled-by relation); an empty box is named by its label.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value || t == QAccessible::Name) {
            const QString value = combo()->currentText();
            if (t == QAccessible::Value || !value.isEmpty()) return value;
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            if (combo()->view()->isVisible()) combo()->hidePopup();
            else combo()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    // ---- the shown text, read only ----
    QString text(int startOffset, int endOffset) const override {
        const QString s = combo()->currentText();
        const int start = std::clamp(startOffset, 0, int(s.size()));
        const int end = endOffset < 0 ? int(s.size()) : std::clamp(endOffset, start, int(s.size()));
        return s.mid(start, end - start);
    }
    int characterCount() const override { return int(combo()->currentText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    int selectionCount() const override { return 0; }
    void selection(int, int* start, int* end) const override { *start = *end = -1; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void scrollToSubstring(int, int) override {}

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

}  // namespace

QAccessibleInterface* makeComboBoxAccessible(QComboBox* combo) { return new ComboBoxAccessible(combo); }

}  // namespace plat
