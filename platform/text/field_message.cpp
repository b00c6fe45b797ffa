// The message a text field shows beside it of what it did to the user's entry
// (field_message_p.h): a tool-tip-like window that follows its field and goes with its focus.
// Uses Qt Widgets and the screen reader notices (access/).
#include "platform/text/field_message_p.h"

#include "platform/access/screen_reader_p.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace plat {
namespace {

// How long a message stays, in milliseconds.
constexpr int MessageTime = 10000;
// The widest a message is, in pixels; its text wraps.
constexpr int MessageWidth = 420;
// How long the field's window may be without the keys, in milliseconds, before its message goes:
// a Wayland compositor hands the keys to a context menu and back only after the menu's Paste
// showed the message.
constexpr int KeysBackWithin = 300;

// The message beside a field: a tool tip's look, in a window of its own that takes no focus,
// owned by the field's window. Screen readers are told it as it shows.
class FieldMessage : public QLabel {
public:
    FieldMessage(QWidget* field, const QString& text)
        : QLabel(text, field->window(), Qt::ToolTip | Qt::BypassGraphicsProxyWidget), field_(field) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_DeleteOnClose);
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setMaximumWidth(MessageWidth);
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setAutoFillBackground(true);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setMargin(3);
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, &QWidget::close);
        connect(field, &QObject::destroyed, this, &QWidget::close);
        field->installEventFilter(this);
        field->window()->installEventFilter(this);
    }
    QWidget* field() const { return field_; }
    void showBeside() {
        // As wide as its text on one line, at most MessageWidth; as high as its wrapped lines.
        const int frame = 2 * (margin() + frameWidth()) + 2;
        const int wide = std::min(fontMetrics().horizontalAdvance(text()) + frame, MessageWidth);
        resize(wide, heightForWidth(wide));
        const QRect screen = field_->screen() ? field_->screen()->availableGeometry() : QRect();
        QPoint at = field_->mapToGlobal(QPoint(0, field_->height() + 2));
        if (!screen.isEmpty()) {
            if (at.y() + height() > screen.bottom()) at.setY(field_->mapToGlobal(QPoint(0, 0)).y() - height() - 2);
            at.setX(std::max(screen.left(), std::min(at.x(), screen.right() - width())));
        }
        move(at);
        show();
        raise();
        // Qt tells screen readers of no tool tip window that shows: the field's window tells it.
        announce(field_, text());
        timer_.start(MessageTime);
    }
    void keep() { timer_.start(MessageTime); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        const QEvent::Type t = e->type();
        const bool ofField = watched == field_, ofWindow = field_ && watched == field_->window();
        if ((ofField || ofWindow) && t == QEvent::Hide) {
            close();
        } else if (ofField && t == QEvent::FocusOut) {
            // The focus to another control takes the message away; the keys to another window
            // (or a menu) only if they do not come back at once.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) closeUnlessKeysBack();
            else close();
        } else if (ofWindow && t == QEvent::WindowDeactivate) {
            closeUnlessKeysBack();
        }
        return false;
    }

private:
    void closeUnlessKeysBack() {
        QTimer::singleShot(KeysBackWithin, this, [this] {
            if (!field_ || !field_->window()->isActiveWindow()) close();
        });
    }
    QPointer<QWidget> field_;
    QTimer timer_;
};

QPointer<FieldMessage>& currentMessage() {
    static QPointer<FieldMessage> message;
    return message;
}

int gMessagesShown = 0;

}  // namespace

void showFieldMessage(QWidget* field, const QString& text) {
    if (!field || text.isEmpty()) return;
    ++gMessagesShown;
    QPointer<FieldMessage>& message = currentMessage();
    if (message && message->isVisible() && message->field() == field && message->text() == text) {
        message->keep();
        return;
    }
    if (message) message->close();
    message = new FieldMessage(field, text);
    message->showBeside();
}

QString shownFieldMessage() {
    const QPointer<FieldMessage>& message = currentMessage();
    return message && message->isVisible() ? message->text() : QString();
}

QWidget* shownFieldMessageField() {
    const QPointer<FieldMessage>& message = currentMessage();
    return message && message->isVisible() ? message->field() : nullptr;
}

int fieldMessagesShown() { return gMessagesShown; }

void hideFieldMessage() {
    if (QPointer<FieldMessage>& message = currentMessage()) message->close();
}

}  // namespace plat
