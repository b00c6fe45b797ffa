// Inside the platform layer: what a window that closes does with the field being edited.
// A close the user asks for (Escape, the Cancel button, the window's close button: a dialog's
// Cancel command, a frame's close) first moves the focus from the control that has it to the
// window itself, while the window is still whole, so that the field's check (its KillFocus) runs
// as on any change of focus. When that check asked for a message box, the close stops there and
// the control gets the focus back: the window stays with the message, and the next close closes
// it once the field holds what the check left. A click that took the focus from a field whose
// check asked for a message goes no further (the box took its release), so clicking Close with a
// bad value shows the message and leaves the window open, as Escape does. A modal dialog that
// ends (endDialog) leaves its field the same way before it hides: the check runs, the dialog
// ends. From then on nothing the closing sets off runs a check: while a window hides or is
// destroyed, and once its modal loop ends, its controls report no loss of focus, and a message
// box asked for meanwhile is shown only once the hide or the destroy is over.
// Part of windows/, for windows/ only; uses Qt.
#pragma once
#include <QPointer>
#include <QWidget>

namespace plat {

// Marks a hide or a destroy in progress for as long as it lives.
struct ClosingScope {
    ClosingScope();
    ~ClosingScope();
    ClosingScope(const ClosingScope&) = delete;
    ClosingScope& operator=(const ClosingScope&) = delete;
};
// True while a window hides or is destroyed.
bool insideClosing();

// The field a window left before it closed.
struct LeftField {
    QPointer<QWidget> field;  // the control that had the focus; null when none of the window had it
    bool messaged = false;    // its check stopped the work: it asked for a message box
    // Gives the field the focus again when its window still stands and no other control of it has
    // taken the focus meanwhile.
    void restore(QWidget* window) const;
};
// Moves the keyboard focus from the control of `window` that has it to the window itself, as
// the old system's dialogs did as they ended: the control reports the loss now, while the window
// is whole, and the answer says whether its check stopped the close.
LeftField leaveField(QWidget* window);

}  // namespace plat
