// Inside the platform layer: how the parts below the windows (the services, the accessible
// interfaces) reach the windows they are handed, without using platform/windows/, which sits
// above them and uses them. The windows fill the lookup in as the program starts (window.cpp),
// before any window exists; until then a window has no widget and a widget no window. Use it
// only where a lower part is given a Window (an owner, a control) or must find one again.
#pragma once

class QWidget;

namespace plat {

class Dialog;
class Window;

struct WindowLookup {
    QWidget* (*widget)(const Window& window) = nullptr;           // Window::widget
    QWidget* (*dialogWidget)(const Dialog& dialog) = nullptr;     // a dialog's Window::widget
    QWidget* (*control)(const Dialog& dialog, int id) = nullptr;  // the widget of dialog.item(id)
    Window* (*boundTo)(const QWidget* widget) = nullptr;          // Window::boundTo
    // True while a window hides or is destroyed (closing_p.h).
    bool (*closing)() = nullptr;
    // Places a top-level window over its owner's window as the windows place their own.
    void (*centreOverOwner)(QWidget* window, QWidget* owner) = nullptr;
};
void setWindowLookup(const WindowLookup& lookup);

// The answers of the lookup; null (false) where it is not filled in or the window is null.
QWidget* widgetOf(const Window* window);
QWidget* widgetOf(const Dialog& dialog);
QWidget* controlOf(const Dialog& dialog, int id);
Window* windowBoundTo(const QWidget* widget);
bool windowClosing();
void placeOverOwner(QWidget* window, QWidget* owner);

}  // namespace plat
