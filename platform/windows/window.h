// Windows: the object side of every on-screen window (frames, dialogs, panes and controls).
// A window has an id, a parent and children in creation order; the platform calls the
// virtual handlers below. Destroying a window is immediate for the program (handlers run,
// the object is unbound) and deferred for Qt (the widget is deleted once control returns to
// the event loop), so a handler may destroy its own window.
// Focus gain and loss reach the parent on every change (SetFocus, KillFocus), a loss not while
// the window closes (closing_p.h). A control asks its parent for colours (onColorRequest) before
// it paints; a palette change found during a paint is applied right after it. Disabled controls
// write their text in grey, read-only edits excepted (they show a value the user cannot change
// anyway).
// Part of windows/; uses types.h only. Include it to hold, show, move or message any window; the
// parts below windows/ never include it (services/window_lookup_p.h).
#pragma once
#include "platform/types.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QWidget;
class QString;

namespace plat {

class DrawContext;
class Font;
class Brush;

// An owner-draw request: what to draw where, in which state.
struct DrawItem {
    enum Action : unsigned { DrawEntire = 1, Select = 2, Focus = 4 };
    enum State : unsigned { Selected = 1, Grayed = 2, Disabled = 4, Checked = 8, Focused = 0x10 };
    int controlId = 0;
    class Window* control = nullptr;
    DrawContext* dc = nullptr;
    Rect rect;            // the control's client rectangle
    unsigned action = DrawEntire;
    unsigned state = 0;
};

// Mouse actions a window receives over its own surface (not over its controls).
enum class MouseAction { LeftDown, LeftUp, LeftDoubleClick, RightDown, RightUp, Move };
// Key and button state bits that come with a mouse action.
constexpr unsigned MouseLeft = 0x0001;
constexpr unsigned MouseRight = 0x0002;
constexpr unsigned MouseShift = 0x0004;
constexpr unsigned MouseControl = 0x0008;

class Window {
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // True while the window exists on screen (created and not destroyed).
    bool exists() const;
    int id() const { return id_; }
    Window* parent() const { return parent_; }
    // Child windows in creation order (attached wrappers stand for their controls).
    std::vector<Window*> children() const;
    // The child with that control id; null when there is none.
    Window* item(int id) const;
    // The top-level window this window belongs to (itself when top-level).
    Window* topLevel();

    // Window text as 1252 bytes; text(n) answers at most n characters.
    void setText(std::string_view text);
    // A text with a path on disk in it, the path in its own characters; text() then answers what
    // 1252 holds of it.
    void setText(const TextWithPath& text);
    std::string text() const;
    std::string text(std::size_t maxChars) const;

    void show(bool visible);
    bool isVisible() const;
    void enable(bool enabled);
    bool isEnabled() const;
    void setFocus();
    bool hasFocus() const;
    // The name a screen reader gives the control, in place of the one its label gives (a field
    // whose meaning is painted or stands right of it, a picture button, a text the template
    // splits over several labels). Set after the texts of the language are in place.
    void setAccessibleName(std::string_view name);
    // What a screen reader says of the control after its name and role (a value it stands for,
    // such as the property an element button's cell shows).
    void setAccessibleDescription(std::string_view description);
    // The control takes its name from these labels, their names in order ("Kurvetilpasning" and
    // "& Funksjonsplott" under a picture button), following their texts; they label it.
    void nameFromLabels(std::initializer_list<const Window*> labels);
    // The name this label gives the control it names, as a screen reader says it: without
    // mnemonic marks and the blanks that place it. "" when this is no label.
    std::string labelName() const;

    // Position and size in the parent's client coordinates (screen for top-level windows).
    Rect rect() const;
    // The client area, at (0, 0).
    Rect clientRect() const;
    // Moves and sizes the window (a fixed-size window takes the new size as its fixed size).
    void move(const Rect& r);
    // Asks for a repaint of everything or of a part (a control asks its colours again first);
    // drawn when control returns to the loop.
    void invalidate();
    void invalidate(const Rect& r);
    // Paints pending invalid parts now.
    void updateNow();
    // Moves the whole contents (children included) by (dx, dy) pixels.
    void scroll(int dx, int dy);
    // The kind of window by the old class names: "BUTTON", "EDIT", "LISTBOX", "COMBOBOX",
    // "SCROLLBAR", "STATIC", "DIALOG" or "FRAME"; "" without a window.
    const char* className() const;
    // The font controls draw their text in; null: the dialog's.
    void setFont(Font* font);
    Font* font() const { return font_; }
    // The size a one-line text takes in the font the window draws with: its advance, and the
    // font's ascent plus descent (a superscript placed after a text measures that text).
    Size textExtent(std::string_view text) const;
    // Where the window draws its text, in its own client coordinates: beside the indicator of a
    // check box or radio button, inside the frame and margins of a one-line edit, the whole of
    // any other window. Empty without a window.
    Rect textArea() const;

    // Destroys the window: the windows it owns go first, then onDestroy runs here, its
    // children go with it, then onPostDestroy (the object may delete itself there). Safe to
    // call from the window's own handlers; asked again while it runs, it does nothing.
    void destroy();

    // Sends a message to the window's handler and answers its reply (0 without a window).
    std::intptr_t send(unsigned message, std::uintptr_t wparam = 0, std::intptr_t lparam = 0);
    // Sends it after the current event has been handled.
    void post(unsigned message, std::uintptr_t wparam = 0, std::intptr_t lparam = 0);

    // Handler table: fn runs when control `id` sends `code` to this window (null fn: removed).
    // A menu command is Notify::Clicked from no control.
    void on(int id, Notify code, std::function<void()> fn);
    // True when a handler for (id, code) is registered here.
    bool handles(int id, Notify code) const;
    // Runs a notification through onCommand; answers whether something handled it.
    bool command(int id, Notify code, Window* control = nullptr);

    // Makes this object the one that stands for control `id` of `dialog` (its handlers get the
    // control's requests). False when there is no such control or this object is in use.
    bool attach(Window& dialog, int id);
    // Gives up an attachment; the window stays.
    void detach();

    // The Qt widget (platform and tests only).
    QWidget* widget() const;
    // The widget of the client area, where the window draws, takes the mouse and holds its
    // controls: its own widget, or for a dialog larger than the screen the part that scrolls.
    QWidget* clientWidget() const;
    // The object standing for a widget or its nearest parent: the attached wrapper when there
    // is one.
    static Window* fromWidget(const QWidget* widget);
    // The object standing for exactly this widget; null when none (destroyed windows too).
    static Window* boundTo(const QWidget* widget);

    // Handlers, called by the platform.
    // A message sent or posted to this window; answers the reply.
    virtual std::intptr_t onMessage(unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
    // A notification from a child control or a menu; the default runs the handler table.
    virtual bool onCommand(int id, Notify code, Window* control);
    // Paint of a window that draws itself (after its background).
    virtual void onPaint(DrawContext& dc);
    // A control asks its parent for colours before it paints: set them on dc and answer a
    // background brush, or null for the default look.
    virtual Brush* onColorRequest(DrawContext& dc, Window* control, CtlKind kind);
    // An owner-drawn control asks its parent to draw an item (after the control's own
    // onDrawItem declined); answers whether it drew.
    virtual bool onDrawItem(DrawItem& item);
    // A scroll bar control moved: code as the old scroll codes (0 line up .. 8 end scroll).
    virtual void onScroll(Window* bar, int code, int position);
    // The window became the active window, or stopped being it.
    virtual void onActivate(bool active);
    // A dialog or pane itself received the keyboard focus (it then passes it to a control).
    virtual void onSetFocus();
    // The mouse cursor came over the dialog or one of its controls.
    virtual void onSetCursor();
    // The mouse acted at a point of the client area; flags: MouseLeft, MouseShift, ...
    virtual void onMouse(MouseAction action, Point at, unsigned flags);
    // F1 in the window: show its help; answers whether it did.
    virtual bool onHelp();
    // The window is being destroyed (before the windows below it).
    virtual void onDestroy();
    // The window is gone (after the windows below it); the object may delete itself here.
    virtual void onPostDestroy();

private:
    void setQtText(QString text);
    // The platform's own use (platform/windows/internals_p.h).
    void bind(QWidget* widget, Window* parent, int id);
    void unbind();
    // The object that stands for this window: the attached wrapper when there is one.
    Window* primary() { return attached_ ? attached_ : this; }
    // Sends a notification of this control to its parent (the dialog).
    void notifyParent(Notify code);

    struct Data;
    std::unique_ptr<Data> d_;
    Window* parent_ = nullptr;
    int id_ = 0;
    Font* font_ = nullptr;
    Window* attached_ = nullptr;   // on the platform's own object: the wrapper standing for it
    Window* attachedTo_ = nullptr; // on a wrapper: the platform's object it stands for
    std::vector<Window*> children_;
    friend class Dialog;
    friend class FrameWindow;
    friend struct Internals;
};

} // namespace plat
