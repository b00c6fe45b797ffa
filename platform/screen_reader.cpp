#include "platform/screen_reader_p.h"

#include "platform/hooks.h"

#include <QAccessible>
#include <QWidget>

namespace plat {
namespace hooks {
namespace {
ScreenReaderHook gScreenReader;
}  // namespace

void setScreenReader(ScreenReaderHook hook) { gScreenReader = std::move(hook); }
const ScreenReaderHook& screenReaderHook() { return gScreenReader; }
}  // namespace hooks

void tellScreenReaders(QAccessibleEvent& event) {
    QAccessible::updateAccessibility(&event);
    if (const auto& hook = hooks::screenReaderHook()) hook(event);
}

void tellAbout(QWidget* control, const QString& text) {
    if (!control) return;
    const QString kept = control->accessibleDescription();
    for (const QString& description : {text, kept}) {
        control->setAccessibleDescription(description);
        QAccessibleEvent changed(control, QAccessible::DescriptionChanged);
        tellScreenReaders(changed);
    }
}

}  // namespace plat
