// Inside the platform layer: the interfaces of the controls that would keep Qt's own (push
// buttons, check boxes, labels, group boxes, scroll bars, windows), made by the layer so that they
// tell their places in pixels of the screen (screen_pixels_p.h). Each gives the role, the state,
// the name, the actions and the relations Qt 6.4's own gives for the same widget; only the place
// differs. Uses Qt's public accessibility classes and ScreenPixelsAccessible; nothing else of the
// layer.
#include "platform/access/screen_pixels_p.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPicture>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>

namespace plat {
namespace {

// A text as it is shown: an ampersand marks the mnemonic letter after it, two stand for one.
QString withoutMnemonic(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (i + 1 >= text.size()) break;
            ++i;
        }
        shown += text.at(i);
    }
    return shown;
}

// The key that reaches a control through the mnemonic of its text ("Alt+B"); empty when none.
QString mnemonicKey(const QString& text) { return QKeySequence::mnemonic(text).toString(QKeySequence::NativeText); }

// Push buttons and check boxes (radio buttons have the layer's own interface in access.cpp).
class ButtonPlaces : public ScreenPixelsAccessible {
public:
    explicit ButtonPlaces(QAbstractButton* button) : ScreenPixelsAccessible(button) {
        addControllingSignal(button->isCheckable() ? QLatin1String("toggled(bool)") : QLatin1String("clicked()"));
    }

    QAccessible::Role role() const override {
        if (const auto* push = pushButton(); push && push->menu()) return QAccessible::ButtonMenu;
        if (button()->isCheckable())
            return button()->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
        return QAccessible::Button;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const QAbstractButton* b = button();
        if (b->isCheckable()) s.checkable = true;
        const auto* check = qobject_cast<const QCheckBox*>(b);
        if (b->isChecked()) s.checked = true;
        else if (check && check->checkState() == Qt::PartiallyChecked) s.checkStateMixed = true;
        if (b->isDown()) s.pressed = true;
        if (const auto* push = pushButton()) {
            if (push->isDefault()) s.defaultButton = true;
            if (push->menu()) s.hasPopup = true;
        }
        return s;
    }
    QString text(QAccessible::Text t) const override {
        QString said;
        if (t == QAccessible::Name) {
            said = widget()->accessibleName();
            if (said.isEmpty()) said = withoutMnemonic(button()->text());
        } else if (t == QAccessible::Accelerator) {
            if (const auto* push = pushButton(); push && push->isDefault())
                said = QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText);
            if (said.isEmpty()) said = mnemonicKey(button()->text());
        }
        return said.isEmpty() ? QAccessibleWidget::text(t) : said;
    }
    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) {
            if (role() == QAccessible::ButtonMenu) names << showMenuAction();
            else if (button()->isCheckable()) names << toggleAction();
            else names << pressAction();
        }
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (!widget()->isEnabled()) return;
        if (action == pressAction() || action == showMenuAction()) {
            if (QPushButton* push = pushButton(); push && push->menu()) push->showMenu();
            else button()->animateClick();
        } else if (action == toggleAction()) {
            button()->toggle();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction()) return {button()->shortcut().toString(QKeySequence::NativeText)};
        return {};
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
    QPushButton* pushButton() const { return qobject_cast<QPushButton*>(widget()); }
};

// A label: static text, or a picture; it labels its buddy.
class LabelPlaces : public ScreenPixelsAccessible, public QAccessibleImageInterface {
public:
    explicit LabelPlaces(QLabel* label) : ScreenPixelsAccessible(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ImageInterface) return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::Role role() const override {
        if (!label()->pixmap().isNull() || !label()->picture().isNull()) return QAccessible::Graphic;
        if (label()->movie()) return QAccessible::Animation;
        return QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        QString said;
        if (t == QAccessible::Name) {
            said = widget()->accessibleName();
            if (said.isEmpty()) {
                said = label()->text();
                const Qt::TextFormat format = label()->textFormat();
                if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(said))) {
                    QTextDocument document;
                    document.setHtml(said);
                    said = document.toPlainText();
                }
                if (label()->buddy()) said = withoutMnemonic(said);
            }
        }
        return said.isEmpty() ? QAccessibleWidget::text(t) : said;
    }
    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled)
            if (QAccessibleInterface* buddy = QAccessible::queryAccessibleInterface(label()->buddy()))
                related.append({buddy, QAccessible::Labelled});
        return related;
    }

    // ---- the picture ----
    QString imageDescription() const override { return widget()->toolTip(); }
    QSize imageSize() const override {
        const QPixmap pixmap = label()->pixmap();
        return pixmap.isNull() ? QSize() : onScreen(QRect(QPoint(), pixmap.deviceIndependentSize().toSize())).size();
    }
    QPoint imagePosition() const override { return label()->pixmap().isNull() ? QPoint() : rect().topLeft(); }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

// A group box: a grouping named by its title that labels what it holds, or a check box when it
// can be checked.
class GroupBoxPlaces : public ScreenPixelsAccessible {
public:
    explicit GroupBoxPlaces(QGroupBox* box) : ScreenPixelsAccessible(box) {}

    QAccessible::Role role() const override {
        return box()->isCheckable() ? QAccessible::CheckBox : QAccessible::Grouping;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = box()->isCheckable();
        s.checked = box()->isChecked();
        return s;
    }
    QString text(QAccessible::Text t) const override {
        QString said = QAccessibleWidget::text(t);
        if (!said.isEmpty()) return said;
        if (t == QAccessible::Name) return withoutMnemonic(box()->title());
        if (t == QAccessible::Description) return box()->toolTip();
        if (t == QAccessible::Accelerator) return mnemonicKey(box()->title());
        return said;
    }
    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && !box()->title().isEmpty())
            for (QObject* o : box()->children())
                if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
                    if (QAccessibleInterface* held = QAccessible::queryAccessibleInterface(w))
                        related.append({held, QAccessible::Labelled});
        return related;
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (box()->isCheckable()) names.prepend(toggleAction());
        return names;
    }
    void doAction(const QString& action) override {
        if (action == toggleAction()) box()->setChecked(!box()->isChecked());
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QGroupBox* box() const { return static_cast<QGroupBox*>(widget()); }
};

// A scroll bar: its value, between its least and greatest, in steps of a line.
class ScrollBarPlaces : public ScreenPixelsAccessible, public QAccessibleValueInterface {
public:
    explicit ScrollBarPlaces(QScrollBar* bar) : ScreenPixelsAccessible(bar, QAccessible::ScrollBar) {
        addControllingSignal(QLatin1String("valueChanged(int)"));
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return QString::number(bar()->value());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant& value) override { bar()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }

private:
    QScrollBar* bar() const { return static_cast<QScrollBar*>(widget()); }
};

// A message box: an alert named by its title (by its text when it has none), its text the value
// and its further text the help.
class MessageBoxPlaces : public ScreenPixelsAccessible {
public:
    explicit MessageBoxPlaces(QMessageBox* box) : ScreenPixelsAccessible(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: {
            const QString title = QAccessibleWidget::text(t);
            return title.isEmpty() ? box()->text() : title;
        }
        case QAccessible::Description: return widget()->accessibleDescription();
        case QAccessible::Value: return box()->text();
        case QAccessible::Help: return box()->informativeText();
        default: return {};
        }
    }

private:
    QMessageBox* box() const { return static_cast<QMessageBox*>(widget()); }
};

}  // namespace

QAccessibleInterface* controlPlacesAccessible(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (className == QLatin1String("QPushButton") || className == QLatin1String("QCheckBox"))
        return new ButtonPlaces(static_cast<QAbstractButton*>(w));
    if (className == QLatin1String("QLabel")) return new LabelPlaces(static_cast<QLabel*>(w));
    if (className == QLatin1String("QGroupBox")) return new GroupBoxPlaces(static_cast<QGroupBox*>(w));
    if (className == QLatin1String("QScrollBar")) return new ScrollBarPlaces(static_cast<QScrollBar*>(w));
    // Windows: a message box, a dialog, a main window (its children as a widget's are). A plain
    // widget keeps Qt's interface: a widget being destroyed is asked for as one, and only Qt can
    // tell it from a live one.
    if (!w->isWindow()) return nullptr;
    if (className == QLatin1String("QMessageBox")) return new MessageBoxPlaces(static_cast<QMessageBox*>(w));
    if (className == QLatin1String("QDialog")) return new ScreenPixelsAccessible(w, QAccessible::Dialog);
    if (className == QLatin1String("QMainWindow")) return new ScreenPixelsAccessible(w, QAccessible::Window);
    return nullptr;
}

}  // namespace plat
