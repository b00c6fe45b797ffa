// Dialogs built from templates (modal with a result, modeless, or a pane inside a frame) and
// the frame window with a menu bar and one client pane.
// Keyboard: Enter clicks the focused push button, else the default button (even a hidden one,
// never a disabled one); Escape and the caption's close button are Cancel (id 2), unless Cancel
// is disabled; Tab follows the template order over the `tabstop` controls. A read-only edit
// marked `tabstop` is a result a keyboard user reads (a tool's template puts its results right
// after the button that computes them); one not marked only shows (column headings, a table's
// cells). A frame's pane and a docked bar have neither Ok nor Cancel: there Escape and Enter
// reach the handler table only and leave the window in place (isPane), and the pane reports
// itself to screen readers as a pane, not a dialog.
// A dialog that gets the focus hands it to the control inside that had it last (the panel's
// button whose tool just closed), the first time to its first Tab stop that is not a result.
// Qt tells screen readers of the dialog's own focus after that hand-on, so they are told of the
// control again right after: the focus a screen reader is told is the one the keys have.
// A dialog's template position counts from its owner's client area, below a frame's menu bar,
// so a dialog at the top does not cover the menus; it is then kept on the screen (widgets_p.h).
// A dialog larger than the free area of its screen (its frame counted) opens at the size there
// is and its client area scrolls inside it: the controls, the painting and the mouse live on a
// surface of the template's size (Window::clientWidget(); the dialog's own widget when it fits,
// as nearly always), so the tools' coordinates do not change. Tab to a control out of view
// scrolls it into view; a dialog found too large only once its frame is known moves its
// controls onto such a surface then.
// Part of windows/ (uses window.h). Include it to make a dialog from a template or a frame window.
#pragma once
#include "platform/windows/window.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct DialogTemplate;
class FrameWindow;

// The edge of a frame a bar is docked at.
enum class DockEdge { Left, Top, Right, Bottom };

class Dialog : public Window {
public:
    Dialog();
    // A modal dialog of that template over that parent, opened by doModal().
    Dialog(std::string templateName, Window* parent);
    ~Dialog() override;

    // Runs the dialog modally; answers endDialog's result, -1 when the template is missing
    // (or the object has a window already).
    int doModal();
    // Creates a modeless dialog; shown when its template says visible. False when the
    // template is missing or the object has a window already.
    bool create(std::string_view templateName, Window* parent);
    // Creates the dialog as the frame's client pane (no caption, thin border); the frame is
    // sized to fit it. False when the template is missing.
    bool createPane(std::string_view templateName, FrameWindow& frame);
    // Creates the dialog as a bar docked at one edge of the frame, with control id `id`; the
    // frame grows by the bar, and shrinks again when the bar is destroyed. False when the
    // template is missing.
    bool createBar(std::string_view templateName, FrameWindow& frame, DockEdge edge, int id);
    // Ends a modal dialog with that result (the window is destroyed when its loop returns). The
    // control with the focus loses it first, while the dialog is whole, so its KillFocus check
    // runs then; from then on the dialog's controls report no loss of focus.
    void endDialog(int result);
    bool isModal() const { return modal_; }
    // True for a frame's client pane or a docked bar (made by createPane or createBar).
    bool isPane() const { return pane_; }
    // True once endDialog has been called on the running modal dialog.
    bool isEnding() const { return ending_; }
    // The window this dialog was opened over; null when none.
    Window* owner() const { return owner_; }
    const std::string& templateName() const { return templateName_; }
    void setTemplateName(std::string name) { templateName_ = std::move(name); }
    // The template the window was made from; null before.
    const DialogTemplate* dialogTemplate() const { return template_; }

    // The id Enter reaches; the template's default button, else Ok.
    int defaultId() const { return defaultId_; }
    void setDefaultId(int id);

    // Shortcuts over item(id).
    void setItemText(int id, std::string_view text);
    std::string itemText(int id, std::size_t maxChars) const;
    // Moves the focus to the next (or previous) Tab stop.
    void nextTabStop(bool previous = false);

    // Handlers.
    // After the controls exist, before the dialog shows; true: focus the first Tab stop.
    virtual bool onInitDialog();
    // Ok and Cancel: a modal dialog ends with 1 or 2, a modeless one is destroyed; a pane or a
    // bar has neither and stays (Escape and Enter there change nothing).
    virtual void onOK();
    virtual void onCancel();
    // The handler table, then Ok / Cancel. Cancel, the close the user asks for (Escape, the
    // Cancel button, the window's close button), first takes the focus from the control that has
    // it; when that control's KillFocus check asked for a message box, the close stops there and
    // the control gets the focus back.
    bool onCommand(int id, Notify code, Window* control) override;

private:
    // The platform's own use (platform/windows/internals_p.h): the keys and the colour requests.
    void handleEnter();
    void handleEscape();
    void applyColors();
    // onCommand's work after a Cancel has left the field: the handler table, then Ok / Cancel.
    bool dispatchCommand(int id, Notify code, Window* control);

    friend struct Internals;
    bool build(const DialogTemplate& t, QWidget* parentWidget, Window* paneFrame);
    std::string templateName_;
    Window* owner_ = nullptr;
    const DialogTemplate* template_ = nullptr;
    std::vector<std::unique_ptr<Window>> controls_;
    int defaultId_ = IdOk;
    int result_ = -1;
    bool modal_ = false;
    bool pane_ = false;
    bool inModalLoop_ = false;
    bool ending_ = false;
};

class FrameWindow : public Window {
public:
    FrameWindow();
    ~FrameWindow() override;
    // Creates the frame with a title and the named menu; false when the menu is missing.
    bool create(std::string_view title, std::string_view menuName);
    // Replaces the menu bar with the named menu; false (old menu kept) when it is missing.
    bool setMenu(std::string_view menuName);
    const std::string& menuName() const { return menuName_; }
    // The window's icon from an icon resource; false when there is none.
    bool setIcon(std::string_view iconName);
    // The client pane; null when none.
    Dialog* client() const { return client_; }
    // Disable menu items that nothing handles (on by default).
    void setAutoMenuEnable(bool on) { autoMenuEnable_ = on; }
    // Docked bars: true lets the left and right bars run the full height (the default), false
    // gives the full width to the top and bottom bars.
    void setSideBarsFullHeight(bool on);
    // The edge a bar is docked at; false when the window is no bar of this frame.
    bool barEdge(const Window& bar, DockEdge& edge) const;
    // Menu item state as a menu shows it (tests).
    bool isMenuItemEnabled(int id);
    // Runs a menu command as if the user chose it; false when no item has that id.
    bool chooseMenuItem(int id);

    // Commands: the client pane's table, the frame's table, then the application's.
    bool onCommand(int id, Notify code, Window* control) override;
    // The user closed the frame: destroyed by default.
    virtual void onClose();
    // F1 in the frame outside its pane: the pane's help.
    bool onHelp() override;

    // Sizes the frame around its client pane and docked bars again, after one of them changed
    // size (its menu's font changed, a bar came), and keeps it on the screen. The frame is at
    // least as wide as its menu bar's titles, up to the screen's width, so no title hides behind
    // the bar's extension button; one larger than the free area shows its pane scrolling inside
    // (PaneScroll, widgets_p.h).
    void fitToClient();

private:
    // The platform's own use.
    void setClient(Dialog* pane);
    void updateMenuItems();

    friend class Dialog;
    friend struct Internals;
    std::string menuName_;
    Dialog* client_ = nullptr;
    bool autoMenuEnable_ = true;
};

} // namespace plat
