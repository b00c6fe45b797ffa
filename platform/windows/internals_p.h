// Inside the platform layer (and the test kit): the operations of windows and dialogs that the
// Qt side of the platform calls and the public headers keep private.
// Part of windows/, for windows/ and the test kit; uses dialog.h and services/services_p.h.
#pragma once
#include "platform/services/services_p.h"
#include "platform/windows/dialog.h"

#include <vector>

namespace plat {

struct Internals {
    // The object that stands for a window: its attached wrapper when there is one.
    static Window* primary(Window& w) { return w.primary(); }
    // A window's children as the platform keeps them (the platform's objects, not wrappers).
    static const std::vector<Window*>& rawChildren(const Window& w) { return w.children_; }
    // A control tells its dialog.
    static void notifyParent(Window& control, Notify code) { control.notifyParent(code); }
    // The control lost the keyboard focus: runs its check (the KillFocus notification to its
    // dialog) and answers whether the check stopped the work, having asked for a message box.
    static bool checkLeftControl(Window& control) {
        const BoxWatch watch;
        control.notifyParent(Notify::KillFocus);
        return watch.asked();
    }
    // Enter, and Escape (or the caption's close button), in a dialog.
    static void handleEnter(Dialog& d) { d.handleEnter(); }
    static void handleEscape(Dialog& d) { d.handleEscape(); }
    // Asks the colours of every control of the dialog now.
    static void applyColors(Dialog& d) { d.applyColors(); }
    // Enables the menu items something handles (before a menu opens).
    static void updateMenuItems(FrameWindow& frame) { frame.updateMenuItems(); }
};

} // namespace plat
