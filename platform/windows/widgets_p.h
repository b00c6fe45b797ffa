// Inside the platform layer: the Qt widgets that stand for windows and controls (the text
// fields' widgets are those of text/fields_p.h, included here with the other controls).
// Part of windows/ (and help/, which is a window too); uses text/ and resources/ below it. Include
// it only where a Qt widget of a window or control is handled as such.
#pragma once
#include "platform/resources/resources.h"
#include "platform/text/fields_p.h"
#include "platform/types.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <vector>

namespace plat {

class Dialog;
class FrameWindow;
class Window;

// Widget properties the platform keeps on every control widget.
constexpr const char* kKindProperty = "platKind";       // CtlKind as int
constexpr const char* kPaletteProperty = "platPalette"; // the palette before colour requests
constexpr const char* kTextProperty = "platText";       // a label's text as set ("&&" kept)

class DialogWidget : public QDialog {
public:
    explicit DialogWidget(QWidget* parent);
    // Gives a top-level dialog its client area of `size`, fitted to the screen (fitToScreen).
    void setClientSize(QSize size, const QWidget* owner);
    // A dialog larger than the free area of the screen it opens on (its frame counted) takes
    // the room there is, and its client area (the surface) scrolls inside it. Asked again once
    // the desktop has told the dialog's frame.
    void fitToScreen(const QWidget* owner);
    // The widget of the client area: the controls, the drawing and the mouse are there. The
    // dialog itself, unless it scrolls.
    QWidget* surface() { return surface_ ? surface_ : this; }
    // Takes the keyboard focus itself, without handing it on to a control (closing_p.h).
    void holdFocus();
    // A hide runs as a closing (closing_p.h).
    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
public:
    void reject() override;
    void accept() override;

private:
    // The control inside the dialog that had the focus last.
    QPointer<QWidget> lastFocus_;
    QScrollArea* area_ = nullptr;
    QWidget* surface_ = nullptr;
    QSize clientSize_;
    bool holdingFocus_ = false;
};

// Placement of top-level windows. Their frames count (the title bar and borders the desktop
// adds): a window is kept on the free area of its screen, and one larger than that keeps its
// top-left corner there. Before the desktop has framed a window, its frame is taken to be that of
// the window it opens over (or of any shown window). Once the desktop tells the real one (as the
// window shows, by its first paint, or with its first move or resize), a window it put off the
// screen is fitted and moved back on, once, and never after, so the user's place is kept. The
// first paint counts because a desktop that frames a window where it was asked to show it
// (Openbox) reports no move: the title bar would stay above the screen's edge. A frame Qt
// reports smaller than its window (X11, while the window is mapped) counts as none known.
// Moves a top-level window whose size is final so that its frame's top-left corner is `corner`,
// kept on the free area of the screen (the owner's, or the window's own); a window larger than
// that keeps its top-left corner there.
void placeOnScreen(QWidget* window, QPoint corner, const QWidget* owner);
// The largest size a top-level window can take on the free area of the screen it opens on (over
// `owner`), its frame counted.
QSize roomOnScreen(const QWidget* window, const QWidget* owner);
// The size a scroll area showing `content` takes in `room`: the content's own where it fits, else
// the room there is, with a scroll bar of `bar` pixels where it does not (a bar takes room from
// the other direction).
QSize scrolledSize(QSize content, QSize room, int bar);
// Moves a top-level window whose size is final so that it is centred over the window of `owner`
// when that is shown, else over the free area of the screen, and kept on that screen. Called as
// the window shows, before the desktop maps it.
void centreOverOwner(QWidget* window, QWidget* owner);

// Asks the desktop to make a top-level window (the one `window` is in) the active one. On
// Wayland Qt makes that request on behalf of its focus window, which after a window has hidden
// or closed may still be that window until the compositor tells of the change, its native
// window gone: the request then waits for the focus change (the compositor has meanwhile often
// activated the window itself). A later request replaces one still waiting.
void activateTopLevel(QWidget* window);

// While a dialog runs modally, the windows it holds (every window of its owner's tree but the
// dialog and the windows it owns; without an owner every other window) are disabled: what
// reaches their controls by another way than the mouse and the keys, which Qt's modality holds
// back (a screen reader's "Press"), is refused too, and their controls tell screen readers they
// are not enabled. A window is disabled once it is no longer active (disabling the control that
// has the keys would move them), and enabled again, with the control it had the focus on, when
// the object goes (the dialog has ended).
class HeldWindows : public QObject {
public:
    explicit HeldWindows(QWidget* modal);
    ~HeldWindows() override;

private:
    struct Held {
        QPointer<QWidget> window, focus;
        std::vector<QPointer<QWidget>> disabled;  // the parts of it disabled here
    };
    bool eventFilter(QObject* watched, QEvent* e) override;
    void disable(Held& held);
    std::vector<Held> held_;
};

class FrameWidget : public QMainWindow {
public:
    FrameWidget();
    // A hide runs as a closing (closing_p.h).
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// The central widget of a frame too large for the screen: its pane scrolls inside, and a
// control that takes the focus comes into view. Fitted again once the frame is known, as a dialog
// is.
class PaneScroll : public QScrollArea {
public:
    explicit PaneScroll(QWidget* frame);
};

// A frame's pane: its central widget, or the widget inside that scrolls.
QWidget* paneOf(const QMainWindow* frame);

// A frame's menu bar. It tells its frame when its font changes (a theme's menu font set while
// the program runs), since the frame's size follows the bar's.
class MenuBarWidget : public QMenuBar {
public:
    explicit MenuBarWidget(QWidget* frame) : QMenuBar(frame) {}
    // The width that shows every title, laid out as the bar lays out its titles.
    int titlesWidth() const;

protected:
    void changeEvent(QEvent* e) override;
};

class TabStopDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    std::vector<int> stopsPx; // positions; one value: every n pixels
    bool fitText = false;     // an item is as wide as its text (a list that scrolls sideways)
    // Where each tab-separated field of an item's text begins, in pixels from the text's start.
    // One stop: at the next multiple of it past the text before. Several: the field after the
    // k-th tab at the k-th stop, or a blank past the text before when that reaches the stop (so
    // a long value moves the next one along instead of taking the column after it); past the
    // last stop, a blank after the text before.
    std::vector<qreal> fieldLefts(const QString& text, const QFontMetricsF& metrics) const;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// A list box. It keeps its selection against clicks beside the items and Ctrl-clicks, every
// click on an item reports a selection change, and changes the program makes report none. A row
// draws and measures at most the first 2048 characters of its item (the item stays whole): no
// screen shows more, and a line of megabytes in a list file edited outside the program took
// seconds at every paint.
class ListWidget : public QListWidget {
public:
    explicit ListWidget(QWidget* parent);
    bool notify = false;
    bool sorted = false;
    int programmatic = 0; // > 0 while the program itself changes the selection
    TabStopDelegate* delegate = nullptr;
protected:
    bool event(QEvent* e) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
private:
    bool inMouse_ = false;
};

// A combo box that tells its dialog before its list drops down, and leaves Enter to the dialog
// while its list is closed (a typed text that names an item does not choose it). The value the
// keys choose in the closed box is told to screen readers (Qt tells it as a change of the name,
// which readers pass over in a combo box).
class ComboBoxWidget : public QComboBox {
public:
    explicit ComboBoxWidget(QWidget* parent);
    void showPopup() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool popupWatched_ = false;
};

// A push button. With the focus, once the keys have moved it in its window (or the window has
// just opened), it shows the dotted focus rectangle inside its edge (look_p.h).
class PushButtonWidget : public QPushButton {
public:
    using QPushButton::QPushButton;
    bool ownerDraw = false;
    bool notify = false;
protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    // Asks the control, then its dialog, to draw the face; false when it stands for no window.
    bool drawOwnerItem();
};

// A group box drawn as the old ones were: an etched frame with the title in a gap of its top
// line, nothing filled inside unless the dialog gives it a brush.
class GroupBoxWidget : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
protected:
    void paintEvent(QPaintEvent* e) override;
};

// Check boxes and radio buttons take a click anywhere on their rectangle, also beside their
// text, as the old controls did.
class CheckBoxWidget : public QCheckBox {
public:
    using QCheckBox::QCheckBox;
    bool autoToggle = true;
protected:
    void nextCheckState() override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A radio button of a template. The arrow keys move through the radio buttons of its group (the
// template's controls from one marked "group" to the next), Up and Left back, Down and Right on,
// round at the ends, whichever way the group is laid out, and choose the one reached (a click,
// as the old dialogs sent it); Tab into a group lands on its checked button.
class RadioButtonWidget : public QRadioButton {
public:
    using QRadioButton::QRadioButton;
    bool autoToggle = true;
protected:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The radio buttons of the group that can take the focus, in template order.
    std::vector<RadioButtonWidget*> groupButtons() const;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// Puts a template's radio button in its group (the count of controls marked "group" before it);
// `tabStop`: the template makes it the group's Tab stop.
void setRadioGroup(QWidget* radio, int group, bool tabStop);

// Sets the control's palette from its parent's colour request (deferred when painting). A
// read-only edit keeps its text colour when disabled too. A group box takes the brush behind its
// title only; its inside shows the dialog. A text field keeps its selection when another control
// takes the focus (taking it away and back would be told to screen readers as lost) but paints
// it only while it has the focus in the active window, so a window of many fields shows one
// highlight; lists keep painting theirs.
void applyControlColors(QWidget* control, bool now);

} // namespace plat
