// The key filters the whole application takes (access_p.h, installKeyFilters): keys as the old
// system had them, in every window (the layer's dialogs, the manual, Qt's own dialogs). Apart from
// the interfaces since they change what keys do, not what screen readers are told; installed with
// them since both are set once for the application. Uses Qt's widgets only.
#include "platform/access/access_p.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace plat {
namespace {

// Alt with a letter is a mnemonic, never typing: in a text field it types nothing (AltGr, which
// some desktops send as Ctrl+Alt, still types). The layer adds no mnemonics of its own for it: a
// label that names a control doubles its ampersands (labels_p.h).
class AltTypingFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(e);
        if (!(key->modifiers() & Qt::AltModifier) || (key->modifiers() & Qt::ControlModifier)) return false;
        if (key->text().isEmpty() || !key->text().at(0).isPrint()) return false;
        return takesText(watched);
    }

private:
    static bool takesText(QObject* o) {
        if (qobject_cast<QLineEdit*>(o) || qobject_cast<QPlainTextEdit*>(o) || qobject_cast<QTextEdit*>(o) ||
            qobject_cast<QAbstractSpinBox*>(o))
            return true;
        auto* combo = qobject_cast<QComboBox*>(o);
        return combo && combo->isEditable();
    }
};

// The focus a window opens with shows its mark at once, whichever window it is (the layer's
// dialogs, the manual, Qt's own print dialog) and however it was opened: a key only moves the
// focus on from there.
class OpeningFocusMark : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
            w->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }
};

}  // namespace

void installKeyFilters() {
    QApplication::instance()->installEventFilter(new AltTypingFilter(QApplication::instance()));
    QApplication::instance()->installEventFilter(new OpeningFocusMark(QApplication::instance()));
}

}  // namespace plat
