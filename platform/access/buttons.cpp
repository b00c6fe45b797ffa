// The interfaces of buttons and decoration (access_p.h): a radio button as the old system reported
// it, and a frame without text that a screen reader passes over. Uses the screen-pixel base
// (screen_pixels_p.h), the label text rules (qtext.h, naming_p.h) and Qt's widgets.
#include "platform/access/access_p.h"
#include "platform/access/naming_p.h"
#include "platform/access/screen_pixels_p.h"

#include "platform/qtext.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QVariant>

namespace plat {
namespace {

// On a template's frame without text: decoration.
constexpr const char* kDecorationProperty = "platDecoration";

// A frame without text (a fraction's bar): a screen reader passes it over (Qt's own interface
// would read it out as a "frame").
class DecorationAccessible : public ScreenPixelsAccessible {
public:
    explicit DecorationAccessible(QWidget* frame) : ScreenPixelsAccessible(frame, QAccessible::Separator) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

// A radio button as the old system reported it: the radio role, checkable and checked, named by
// its text. Qt's own interface reports a radio button that is not auto-exclusive as a check box,
// and the dialogs' radio buttons are not: their groups are button groups, which keeps their
// behaviour the old one.
class RadioButtonAccessible : public ScreenPixelsAccessible {
public:
    explicit RadioButtonAccessible(QAbstractButton* button)
        : ScreenPixelsAccessible(button, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        s.pressed = button()->isDown();
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? nameFromLabelText(labelShownText(button()->text())) : name;
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == toggleAction() || action == pressAction()) {
            if (widget()->isEnabled()) button()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

}  // namespace

QAccessibleInterface* makeRadioButtonAccessible(QAbstractButton* button) { return new RadioButtonAccessible(button); }

QAccessibleInterface* makeDecorationAccessible(QWidget* frame) { return new DecorationAccessible(frame); }

void markDecoration(QWidget* frame) { frame->setProperty(kDecorationProperty, true); }

bool isDecoration(const QObject* frame) { return frame->property(kDecorationProperty).toBool(); }

}  // namespace plat
