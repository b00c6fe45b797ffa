// The layer's accessible interfaces installed (access_p.h): the factory Qt asks for a widget's
// interface, which hands each family to its file (buttons.cpp, combo_box.cpp, list.cpp; the text fields
// install their own, text/fields_access_p.h), and the key filters installed with it. Uses the
// families' makers, the screen-pixel base (screen_pixels_p.h) and Qt's widgets.
#include "platform/access/access_p.h"
#include "platform/access/screen_pixels_p.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QListView>

namespace plat {
namespace {

// Asked when a widget's interface is first needed (it is made once and kept), so it goes by the
// Qt class: any radio button is a radio button, any combo box tells its value, a template's frame
// without text is decoration, a dialog made a frame's pane is a pane.
QAccessibleInterface* accessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QRadioButton"))
        return makeRadioButtonAccessible(static_cast<QAbstractButton*>(object));
    if (className == QLatin1String("QComboBox")) return makeComboBoxAccessible(static_cast<QComboBox*>(object));
    if (className == QLatin1String("QListView")) return makeListAccessible(static_cast<QListView*>(object));
    if (className == QLatin1String("QFrame") && isDecoration(object))
        return makeDecorationAccessible(static_cast<QWidget*>(object));
    // A frame's pane or a docked bar is a dialog inside a window: a pane.
    if (className == QLatin1String("QDialog") && !static_cast<QWidget*>(object)->isWindow())
        return new ScreenPixelsAccessible(static_cast<QWidget*>(object), QAccessible::Pane);
    return nullptr;
}

}  // namespace

void installAccessibility() {
    static bool installed = false;
    if (installed || !QApplication::instance()) return;
    installed = true;
    QAccessible::installFactory(controlPlacesAccessible);
    QAccessible::installFactory(accessibleFactory);
    installKeyFilters();
}

}  // namespace plat
