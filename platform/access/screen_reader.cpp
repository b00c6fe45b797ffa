// What the layer tells screen readers of its own (screen_reader_p.h): events sent to the reader
// and to the test hook, and the notice, a hidden notification of the window with an interface of
// its own, that carries a short text. Uses the screen-pixel base (screen_pixels_p.h), the test
// hooks (hooks.h) and Qt's widgets.
#include "platform/access/screen_reader_p.h"

#include "platform/access/quiet_fields.h"
#include "platform/access/screen_pixels_p.h"
#include "platform/hooks.h"
#include "platform/services/window_lookup_p.h"

#include <QAccessible>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace plat {
namespace hooks {
namespace {
ScreenReaderHook gScreenReader;
}  // namespace

void setScreenReader(ScreenReaderHook hook) { gScreenReader = std::move(hook); }
const ScreenReaderHook& screenReaderHook() { return gScreenReader; }
}  // namespace hooks

namespace {

// What a window tells without moving the focus: a notification of no size, which a screen
// reader speaks as it is shown. Qt 6.4 sends the new text of a name or description change as the
// object itself, which a screen reader cannot speak, and a reader speaks a text change only in
// the control that has the focus; a notification shown it speaks by its name.
class Notice : public QWidget {
public:
    explicit Notice(QWidget* window) : QWidget(window) {
        setObjectName(QLatin1String(kName));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        hide();
        // An interface asked for while the widget was still a plain one (Qt asks on some events
        // as widgets are made) would stay a plain one: it is made again.
        if (QAccessible::isActive())
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(this);
                iface && iface->role() != QAccessible::Notification)
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }
    static constexpr const char* kName = "platNotice";
};

class NoticeAccessible : public ScreenPixelsAccessible {
public:
    explicit NoticeAccessible(Notice* notice) : ScreenPixelsAccessible(notice, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? widget()->accessibleName() : QString();
    }
};

QAccessibleInterface* noticeAccessible(const QString&, QObject* object) {
    if (auto* notice = dynamic_cast<Notice*>(object)) return new NoticeAccessible(notice);
    return nullptr;
}

// The windows whose fields are set quietly, once for each QuietFieldTexts.
std::vector<const QWidget*>& quietWindows() {
    static std::vector<const QWidget*> windows;
    return windows;
}

}  // namespace

void tellScreenReaders(QAccessibleEvent& event) {
    QAccessible::updateAccessibility(&event);
    if (const auto& hook = hooks::screenReaderHook()) hook(event);
}

bool screenReadersListen() { return QAccessible::isActive() || bool(hooks::screenReaderHook()); }

void announce(QWidget* within, const QString& text) {
    QWidget* window = within ? within->window() : nullptr;
    if (!window) return;
    static const bool installed = (QAccessible::installFactory(noticeAccessible), true);
    (void)installed;
    auto* notice = dynamic_cast<Notice*>(window->findChild<QWidget*>(Notice::kName, Qt::FindDirectChildrenOnly));
    if (!notice) notice = new Notice(window);
    notice->hide();
    notice->setAccessibleName(text);
    notice->show();  // Qt tells the screen reader
    if (const auto& hook = hooks::screenReaderHook()) {
        QAccessibleEvent shown(notice, QAccessible::ObjectShow);
        hook(shown);
    }
}

QuietFieldTexts::QuietFieldTexts(Window& window) : held_(widgetOf(&window) ? widgetOf(&window)->window() : nullptr) {
    quietWindows().push_back(held_);
}

QuietFieldTexts::~QuietFieldTexts() {
    std::vector<const QWidget*>& windows = quietWindows();
    const auto at = std::find(windows.begin(), windows.end(), held_);
    if (at != windows.end()) windows.erase(at);
}

FieldTextUntold::FieldTextUntold(QWidget* field) : field_(field) {
    const std::vector<const QWidget*>& windows = quietWindows();
    if (!field || field->hasFocus() || std::find(windows.begin(), windows.end(), field->window()) == windows.end())
        return;
    untold_ = true;
    old_ = QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
}

FieldTextUntold::~FieldTextUntold() {
    if (untold_) {
        QAccessible::installUpdateHandler(old_);
        return;
    }
    // The test hook hears the change Qt tells a screen reader (offscreen, Qt tells none).
    if (const auto& hook = hooks::screenReaderHook(); hook && field_) {
        QAccessibleTextUpdateEvent changed(field_, 0, QString(), QString());
        hook(changed);
    }
}

}  // namespace plat
