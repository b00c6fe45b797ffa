// The Qt widgets that stand for windows and controls (widgets_p.h), the placement of top-level
// windows over their owners, activation and leaving the field before a close (closing_p.h).
// Uses access/, drawing/ and services/ below it, and the other windows/ files.
#include "platform/windows/widgets_p.h"

#include "platform/access/screen_reader_p.h"
#include "platform/drawing/focus_mark_p.h"
#include "platform/drawing/gdi.h"
#include "platform/drawing/paint_p.h"
#include "platform/services/services_p.h"
#include "platform/windows/closing_p.h"
#include "platform/windows/dialog.h"
#include "platform/windows/internals_p.h"
#include "platform/windows/window.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QStyleOptionFrame>
#include <QStyleOptionMenuItem>
#include <QTextOption>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <vector>

namespace plat {

// ---- colour requests ----

namespace {
QColor qcolor(Color c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

// The widget a control's user types into: the control itself, a combo box's edit part, or none.
QWidget* textFieldOf(QWidget* control) {
    if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control)) return control;
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->lineEdit();
    return nullptr;
}

// (An editable combo box keeps the focus itself, for its edit part.)
bool hasFocusIn(const QWidget* control) {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}

// A field shows its selection only while it has the focus in the active window, as a field of
// the desktop does: a window of many fields shows one highlight, where the typing goes (the
// selection itself stays). Sets `to`'s selection colours from `from`'s, hidden in the field's
// background where they are not shown.
void showSelection(QPalette& to, const QPalette& from, bool focused) {
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        const bool shown = g == QPalette::Active && focused;
        to.setBrush(g, QPalette::Highlight, from.brush(g, shown ? QPalette::Highlight : QPalette::Base));
        to.setBrush(g, QPalette::HighlightedText, from.brush(g, shown ? QPalette::HighlightedText : QPalette::Text));
    }
}

bool sameSelectionColours(const QPalette& a, const QPalette& b) {
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole r : {QPalette::Highlight, QPalette::HighlightedText})
            if (a.brush(g, r) != b.brush(g, r)) return false;
    return true;
}
}  // namespace

void applyControlColors(QWidget* control, bool now) {
    Window* ctl = Window::boundTo(control);
    if (!ctl || ctl->widget() != control || !ctl->parent()) return;
    Window* parent = Internals::primary(*ctl->parent());
    QVariant base = control->property(kPaletteProperty);
    if (!base.isValid()) return;
    CtlKind kind = CtlKind(control->property(kKindProperty).toInt());
    DrawContext dc;
    Brush* brush = parent->onColorRequest(dc, ctl, kind);
    QPalette pal = base.value<QPalette>();
    bool fill = false;
    if (brush && brush->style != BrushNull) {
        QBrush b = brush->style == BrushPattern && brush->pattern ? QBrush(*brush->pattern) : QBrush(qcolor(brush->color));
        // A group box takes the brush behind its title only; its inside shows the dialog.
        fill = !qobject_cast<QPushButton*>(control) && !qobject_cast<QGroupBox*>(control);
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            if (!qobject_cast<QAbstractButton*>(control)) pal.setBrush(g, QPalette::Base, b); // not the check marks' boxes
            pal.setBrush(g, QPalette::Window, b);
            // Check boxes and radio buttons fill with their own role (a push button's face
            // keeps its colour, as it always did).
            if (fill) pal.setBrush(g, control->backgroundRole(), b);
        }
    } else if (brush && qobject_cast<QGroupBox*>(control)) {
        // A hollow brush leaves the title on whatever the dialog painted there.
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            pal.setBrush(g, QPalette::Window, QBrush(Qt::NoBrush));
    }
    if (dc.textColorSet()) {
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
            pal.setColor(g, QPalette::Text, qcolor(dc.textColor()));
            pal.setColor(g, QPalette::WindowText, qcolor(dc.textColor()));
            pal.setColor(g, QPalette::ButtonText, qcolor(dc.textColor()));
        }
    }
    // A read-only field shows a value the user cannot change anyway: disabled too, it writes
    // its text as an enabled one does, never in the faint disabled grey.
    auto* line = qobject_cast<QLineEdit*>(control);
    auto* text = qobject_cast<QPlainTextEdit*>(control);
    if ((line && line->isReadOnly()) || (text && text->isReadOnly()))
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText})
            pal.setColor(QPalette::Disabled, role, pal.color(QPalette::Active, role));
    // A combo box's edit part takes its selection's colours in a palette of its own, so that the
    // drop-down list keeps its highlight.
    QWidget* field = textFieldOf(control);
    QPalette part;
    if (field == control) {
        showSelection(pal, pal, hasFocusIn(field));
    } else if (field) {
        showSelection(part, pal, hasFocusIn(control));
        if (sameSelectionColours(field->palette(), part)) field = nullptr;
    }
    QPointer<QWidget> partOf = field != control ? field : nullptr;
    auto apply = [control, pal, fill, partOf, part] {
        if (control->palette() != pal || control->palette().resolveMask() != pal.resolveMask())
            control->setPalette(pal);
        if (control->autoFillBackground() != fill) control->setAutoFillBackground(fill);
        if (partOf) partOf->setPalette(part);
    };
    if (now) {
        apply();
    } else if (control->palette() != pal || control->autoFillBackground() != fill || partOf) {
        QPointer<QWidget> guard = control;
        QTimer::singleShot(0, control, [guard, apply] { if (guard) apply(); });
    }
}

// ---- dialog widget ----

DialogWidget::DialogWidget(QWidget* parent) : QDialog(parent) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now != this && isAncestorOf(now)) {
            lastFocus_ = now;
            // A dialog that scrolls brings the whole control with the focus into view.
            if (area_ && surface_->isAncestorOf(now)) {
                const QPoint centre = now->mapTo(surface_, now->rect().center());
                area_->ensureVisible(centre.x(), centre.y(), now->width() / 2 + 8, now->height() / 2 + 8);
            }
        }
    });
}

namespace {
Dialog* liveDialog(const QWidget* w) { return dynamic_cast<Dialog*>(Window::boundTo(w)); }

// A dialog's client area: fills it with the dialog's brush and lets the window paint.
void paintClientArea(QWidget* dialog, QWidget* surface, QPaintEvent* e) {
    Window* self = Window::boundTo(dialog);
    if (!self) return;
    PaintScope scope;
    QPainter p(surface);
    DrawContext dc(&p);
    QRect r = e->rect();
    dc.setPaintRect(Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
    Brush* brush = self->onColorRequest(dc, self, CtlKind::Dialog);
    if (brush) dc.fillRect(self->clientRect(), brush);
    else p.fillRect(surface->rect(), surface->palette().window());
    self->onPaint(dc);
}

// The mouse on a dialog's client area, in its coordinates, goes to the dialog.
void mouseOnClientArea(QWidget* dialog, QMouseEvent* e) {
    Window* self = Window::boundTo(dialog);
    if (!self) return;
    const bool left = e->button() == Qt::LeftButton, right = e->button() == Qt::RightButton;
    MouseAction action;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        if (!left && !right) return;
        action = left ? MouseAction::LeftDown : MouseAction::RightDown;
        break;
    case QEvent::MouseButtonRelease:
        if (!left && !right) return;
        action = left ? MouseAction::LeftUp : MouseAction::RightUp;
        break;
    case QEvent::MouseButtonDblClick:
        if (!left && !right) return;
        action = left ? MouseAction::LeftDoubleClick : MouseAction::RightDown;
        break;
    case QEvent::MouseMove: action = MouseAction::Move; break;
    default: return;
    }
    unsigned flags = 0;
    if (e->buttons() & Qt::LeftButton) flags |= MouseLeft;
    if (e->buttons() & Qt::RightButton) flags |= MouseRight;
    if (e->modifiers() & Qt::ShiftModifier) flags |= MouseShift;
    if (e->modifiers() & Qt::ControlModifier) flags |= MouseControl;
    QPoint p = e->position().toPoint();
    self->onMouse(action, Point{p.x(), p.y()}, flags);
}

// The client area of a dialog that scrolls, inside its scroll area.
class DialogSurface : public QWidget {
public:
    explicit DialogSurface(QWidget* dialog) : dialog_(dialog) { setMouseTracking(true); }

protected:
    void paintEvent(QPaintEvent* e) override { paintClientArea(dialog_, this, e); }
    void mousePressEvent(QMouseEvent* e) override { mouseOnClientArea(dialog_, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { mouseOnClientArea(dialog_, e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { mouseOnClientArea(dialog_, e); }
    void mouseMoveEvent(QMouseEvent* e) override { mouseOnClientArea(dialog_, e); }

private:
    QWidget* dialog_;
};

// The free area of the screen a window opens on: that of the window it opens over when that is
// shown, else its own screen's.
QRect freeArea(const QWidget* window, const QWidget* owner) {
    const QWidget* over = owner ? owner->window() : nullptr;
    QScreen* screen = over && over != window && over->isVisible() ? over->screen() : window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return QRect();
    QRect free = screen->availableGeometry();
    // At a fractional scale Qt rounds logical sizes and positions (1366 pixels at 1.5 are 911
    // logical ones, a frame 27 pixels high at 1.75 is 15): a window at the edge may then reach a
    // pixel past it. One logical pixel is kept free at each edge.
    const qreal ratio = screen->devicePixelRatio();
    if (ratio != std::floor(ratio)) free.adjust(1, 1, -1, -1);
    return free;
}

QMargins frameOf(const QWidget* window) {
    const QRect f = window->frameGeometry(), g = window->geometry();
    const QMargins m(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    // While the desktop maps a window, Qt may report a frame smaller than the window itself (on
    // X11 a frame of 0 x 1 pixels): no frame known yet.
    if (m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0) return {};
    return m;
}

// The frame the desktop puts around a top-level window: its own once the desktop has told it,
// else that of the window it opens over, else of any shown window (the desktop frames them
// alike); none for a window without a frame.
QMargins expectedFrame(const QWidget* window, const QWidget* owner) {
    if (window->windowFlags() & Qt::FramelessWindowHint) return {};
    if (const QMargins own = frameOf(window); !own.isNull()) return own;
    const QWidget* over = owner ? owner->window() : nullptr;
    if (over && over != window && over->isVisible())
        if (const QMargins m = frameOf(over); !m.isNull()) return m;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != window && w->isVisible())
            if (const QMargins m = frameOf(w); !m.isNull()) return m;
    return {};
}

constexpr const char* kFrameWatchProperty = "platFrameWatch";

// Watches a window placed before its frame was known. Once the desktop has told the frame (it
// may already have as the window shows; else it has by the window's first paint, as it frames a
// window before mapping it, or it reports a move or resize with one), the window is fitted (a
// dialog) and kept on the screen, once, and the watch ends. A desktop that frames a window where
// it was asked to show it moves nothing and reports nothing: its title bar would stay above the
// screen's edge.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget* window, const QWidget* owner) : QObject(window), window_(window), owner_(owner) {
        checkSoon();  // placed as it shows (the Show event has gone by then), or before
    }
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Hide: end(); break;
        case QEvent::Show:
        case QEvent::UpdateRequest:
        case QEvent::WindowActivate: checkSoon(); break;
        case QEvent::Move:
        case QEvent::Resize:
            if (e->spontaneous()) check();
            break;
        default: break;
        }
        return false;
    }

private:
    void end() {
        if (ended_) return;
        ended_ = true;
        window_->removeEventFilter(this);
        window_->setProperty(kFrameWatchProperty, false);
        deleteLater();
    }
    // Once the event at hand (a paint) is done.
    void checkSoon() {
        if (checkPending_) return;
        checkPending_ = true;
        QTimer::singleShot(0, this, [this] {
            checkPending_ = false;
            check();
        });
    }
    void check() {
        if (ended_) return;
        if (frameOf(window_).isNull()) {
            // A desktop may tell the frame after the window's last paint, when no event comes to
            // look again: looked at again a while, as long as the window shows.
            if (window_->isVisible() && retries_ < kRetries && !retryPending_) {
                ++retries_;
                retryPending_ = true;
                QTimer::singleShot(kRetryMs, this, [this] {
                    retryPending_ = false;
                    check();
                });
            }
            return;
        }
        end();
        if (auto* dialog = dynamic_cast<DialogWidget*>(window_)) {
            dialog->fitToScreen(owner_);
        } else if (auto* frame = dynamic_cast<FrameWindow*>(Window::boundTo(window_))) {
            frame->fitToClient();
        } else if (window_->minimumSize() != window_->maximumSize()) {
            // A window the user sizes (the manual): made smaller where its frame is larger than
            // the one expected.
            if (const QSize room = roomOnScreen(window_, owner_); !room.isEmpty())
                window_->resize(window_->size().boundedTo(room).expandedTo(window_->minimumSize()));
        }
        placeOnScreen(window_, window_->frameGeometry().topLeft(), owner_);
    }

    static constexpr int kRetries = 40, kRetryMs = 50;  // two seconds
    QWidget* window_;
    QPointer<const QWidget> owner_;
    bool ended_ = false;
    bool checkPending_ = false;
    bool retryPending_ = false;
    int retries_ = 0;
};
}  // namespace

void DialogWidget::setClientSize(QSize size, const QWidget* owner) {
    clientSize_ = size;
    fitToScreen(owner);
}

void DialogWidget::fitToScreen(const QWidget* owner) {
    const QSize room = roomOnScreen(this, owner);
    const QSize size = clientSize_;
    const bool fits = room.isEmpty() || (size.width() <= room.width() && size.height() <= room.height());
    if (!area_ && fits) {
        setFixedSize(size);
        return;
    }
    if (!area_) {
        area_ = new QScrollArea(this);
        area_->setFrameShape(QFrame::NoFrame);
        area_->setFocusPolicy(Qt::NoFocus);
        surface_ = new DialogSurface(this);
        surface_->setFixedSize(size);
        // Controls made before (the dialog was found too large once it was framed) move in.
        for (QObject* o : children()) {
            auto* control = qobject_cast<QWidget*>(o);
            if (!control || control == area_ || control == surface_ || control->isWindow()) continue;
            const bool hidden = control->isHidden();
            control->setParent(surface_);
            control->setHidden(hidden);
        }
        area_->setWidget(surface_);
        area_->show();
    }
    const QSize shown = scrolledSize(size, room, style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area_));
    setFixedSize(shown);
    area_->setGeometry(0, 0, shown.width(), shown.height());
}

QSize scrolledSize(QSize content, QSize room, int bar) {
    if (room.isEmpty()) return content;  // no screen to fit
    bool across = false, down = false;
    for (int pass = 0; pass < 2; ++pass) {
        across = content.width() + (down ? bar : 0) > room.width();
        down = content.height() + (across ? bar : 0) > room.height();
    }
    return {std::min(content.width() + (down ? bar : 0), room.width()),
            std::min(content.height() + (across ? bar : 0), room.height())};
}

void DialogWidget::keyPressEvent(QKeyEvent* e) {
    Dialog* owner = liveDialog(this);
    if (!owner) return;
    bool plain = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && plain) {
        e->accept();
        Internals::handleEnter(*owner);
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        Internals::handleEscape(*owner);
        return;
    }
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        // Help for the window the key was pressed in (the controls pass F1 on to it).
        e->accept();
        owner->onHelp();
        return;
    }
    // Enter and Escape are the dialog's own (above), not QDialog's.
    QWidget::keyPressEvent(e);  // NOLINT(bugprone-parent-virtual-call)
}

void DialogWidget::closeEvent(QCloseEvent* e) {
    e->ignore();
    Dialog* owner = liveDialog(this);
    if (!owner) return;
    // Closing with the caption button is Cancel.
    Internals::handleEscape(*owner);
}

void DialogWidget::reject() {
    if (Dialog* owner = liveDialog(this)) Internals::handleEscape(*owner);
}
void DialogWidget::accept() {
    if (Dialog* owner = liveDialog(this)) owner->command(IdOk, Notify::Clicked, owner->item(IdOk));
}

void DialogWidget::paintEvent(QPaintEvent* e) {
    if (!surface_) paintClientArea(this, this, e);  // else the scroll area covers the dialog
}

bool DialogWidget::event(QEvent* e) {
    if (Window* self = Window::boundTo(this)) {
        if (e->type() == QEvent::WindowActivate) self->onActivate(true);
        else if (e->type() == QEvent::WindowDeactivate) self->onActivate(false);
        else if (e->type() == QEvent::Enter) self->onSetCursor();
    }
    return QDialog::event(e);
}

void DialogWidget::holdFocus() {
    holdingFocus_ = true;
    setFocus(Qt::OtherFocusReason);
    holdingFocus_ = false;
}

namespace {
// A window's hide runs as a closing (closing_p.h).
template <class Base>
void setVisibleClosing(Base& window, bool visible) {
    if (visible) {
        window.Base::setVisible(true);
        return;
    }
    const ClosingScope closing;
    window.Base::setVisible(false);
}
}  // namespace

void DialogWidget::setVisible(bool visible) { setVisibleClosing<QDialog>(*this, visible); }

void DialogWidget::focusInEvent(QFocusEvent* e) {
    QDialog::focusInEvent(e);
    Dialog* self = liveDialog(this);
    if (!self || holdingFocus_) return;
    self->onSetFocus();
    if (liveDialog(this) != self || !hasFocus()) return;
    // The control that had the focus gets it back (the panel's button whose tool just closed);
    // the first time, like a form, the dialog hands it on to its first Tab stop.
    QWidget* last = lastFocus_.data();
    const bool takesFocus = last && isAncestorOf(last) && last->isVisibleTo(this) && last->isEnabled() &&
                            last->focusPolicy() != Qt::NoFocus;
    if (takesFocus) {
        last->setFocus(Qt::OtherFocusReason);
    } else {
        self->nextTabStop();
    }
    // Qt tells screen readers of the dialog's own focus after this handler, so after the control
    // it handed the focus to: they are told again of the control that has it.
    QPointer<QWidget> handedTo = QApplication::focusWidget();
    if (handedTo && handedTo != this && isAncestorOf(handedTo))
        QTimer::singleShot(0, handedTo, [handedTo] {
            if (handedTo && handedTo == QApplication::focusWidget()) {
                QAccessibleEvent focus(handedTo.data(), QAccessible::Focus);
                tellScreenReaders(focus);
            }
        });
}

void DialogWidget::mousePressEvent(QMouseEvent* e) { mouseOnClientArea(this, e); }
void DialogWidget::mouseReleaseEvent(QMouseEvent* e) { mouseOnClientArea(this, e); }
void DialogWidget::mouseDoubleClickEvent(QMouseEvent* e) { mouseOnClientArea(this, e); }
void DialogWidget::mouseMoveEvent(QMouseEvent* e) { mouseOnClientArea(this, e); }

// ---- placement ----

QSize roomOnScreen(const QWidget* window, const QWidget* owner) {
    return freeArea(window, owner).size().shrunkBy(expectedFrame(window, owner));
}

void placeOnScreen(QWidget* window, QPoint corner, const QWidget* owner) {
    const QRect free = freeArea(window, owner);
    if (free.isEmpty()) return;
    const bool framed = !frameOf(window).isNull();
    const QMargins expected = expectedFrame(window, owner);
    QRect r(corner, window->size().grownBy(expected));
    // A window larger than the free area keeps its top-left corner there.
    if (r.right() > free.right()) r.moveRight(free.right());
    if (r.bottom() > free.bottom()) r.moveBottom(free.bottom());
    if (r.left() < free.left()) r.moveLeft(free.left());
    if (r.top() < free.top()) r.moveTop(free.top());
    // Qt moves a made window's frame by its client and the frame it knows: before the desktop has
    // told it that, the point is taken for the client's, and the title bar would go above it
    // (where the desktop tells the frame only after the window's last paint, nothing moves it
    // back). The client goes where the frame expected leaves it.
    const bool clientPlaced = !framed && window->testAttribute(Qt::WA_WState_Created);
    window->move(clientPlaced ? r.topLeft() + QPoint(expected.left(), expected.top()) : r.topLeft());
    if (!framed && !(window->windowFlags() & Qt::FramelessWindowHint) &&
        !window->property(kFrameWatchProperty).toBool()) {
        window->setProperty(kFrameWatchProperty, true);
        window->installEventFilter(new FrameWatch(window, owner));
    }
}

void centreOverOwner(QWidget* window, QWidget* owner) {
    QWidget* over = owner ? owner->window() : nullptr;
    if (over == window || (over && !over->isVisible())) over = nullptr;
    QRect r(QPoint(0, 0), window->size().grownBy(expectedFrame(window, over)));
    r.moveCenter(over ? over->frameGeometry().center() : freeArea(window, nullptr).center());
    placeOnScreen(window, r.topLeft(), over);
}

// ---- activation ----

namespace {

QPointer<QWidget> gWaitingActivation;

// Qt's focus window is one whose native window is gone (on Wayland, where the activation
// request reads it).
bool focusWindowGone() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return false;
    const QWindow* focus = QGuiApplication::focusWindow();
    return focus && (!focus->handle() || !focus->isVisible());
}

void activateWaiting() {
    if (!gWaitingActivation || focusWindowGone()) return;
    QWidget* window = gWaitingActivation.data();
    gWaitingActivation = nullptr;
    if (window->isVisible() && !window->isActiveWindow()) window->activateWindow();
}

}  // namespace

void activateTopLevel(QWidget* window) {
    if (!window) return;
    window = window->window();
    if (!focusWindowGone()) {
        gWaitingActivation = nullptr;
        window->activateWindow();
        return;
    }
    static const bool watching =
        (QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, activateWaiting), true);
    (void)watching;
    gWaitingActivation = window;
}

// ---- modality ----

namespace {
// The window that owns `window` (the window of its parent widget), or none.
QWidget* ownerOf(const QWidget* window) { return window->parentWidget() ? window->parentWidget()->window() : nullptr; }
// Screen readers are not told of every control's change of state as a window is held or let
// go: its controls are many, and the flood of events as a tool opened kept a screen reader from
// speaking the tool. The controls tell their state when asked.
class StateChangesUntold {
public:
    StateChangesUntold() : old_(QAccessible::installUpdateHandler([](QAccessibleEvent*) {})) {}
    ~StateChangesUntold() { QAccessible::installUpdateHandler(old_); }
    StateChangesUntold(const StateChangesUntold&) = delete;
    StateChangesUntold& operator=(const StateChangesUntold&) = delete;

private:
    QAccessible::UpdateHandler old_;
};

bool ownedBy(QWidget* window, const QWidget* owner) {
    for (; window; window = ownerOf(window))
        if (window == owner) return true;
    return false;
}
}  // namespace

HeldWindows::HeldWindows(QWidget* modal) {
    QWidget* root = ownerOf(modal);
    if (modal->windowModality() == Qt::ApplicationModal) root = nullptr;
    while (root && ownerOf(root)) root = ownerOf(root);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) continue;
        if (ownedBy(w, modal) || (root && !ownedBy(w, root))) continue;
        held_.push_back({w, w->focusWidget(), {}});
    }
    for (Held& h : held_) {
        if (h.window->isActiveWindow()) h.window->installEventFilter(this);
        else disable(h);
    }
}

HeldWindows::~HeldWindows() {
    for (Held& h : held_) {
        {
            const StateChangesUntold untold;
            for (const QPointer<QWidget>& part : h.disabled)
                if (part) part->setEnabled(true);
        }
        // The control the window had the focus on gets it back (disabling moved it on).
        if (h.window && h.focus && h.window->isAncestorOf(h.focus) && h.focus->isEnabled() &&
            h.window->focusWidget() != h.focus)
            h.focus->setFocus(Qt::OtherFocusReason);
    }
}

bool HeldWindows::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::WindowDeactivate) {
        // After the deactivation has taken the keys out of the window.
        QTimer::singleShot(0, this, [this, watched] {
            for (Held& h : held_)
                if (h.window == watched && h.disabled.empty() && !h.window->isActiveWindow()) disable(h);
        });
    }
    return false;
}

void HeldWindows::disable(Held& held) {
    held.window->removeEventFilter(this);
    const StateChangesUntold untold;
    // Its parts: the windows it owns are held (or not) on their own.
    for (QObject* child : held.window->children()) {
        auto* part = qobject_cast<QWidget*>(child);
        if (!part || part->isWindow() || part->testAttribute(Qt::WA_ForceDisabled)) continue;
        part->setEnabled(false);
        held.disabled.emplace_back(part);
    }
}

// ---- frame widget ----

FrameWidget::FrameWidget() = default;

void FrameWidget::showEvent(QShowEvent* e) {
    // A frame the program has not placed opens in the middle of the screen rather than where
    // the desktop would put it later: the messages and dialogs it owns while it opens are then
    // placed over it.
    if (!e->spontaneous() && !testAttribute(Qt::WA_Moved)) centreOverOwner(this, nullptr);
    QMainWindow::showEvent(e);
}

void FrameWidget::setVisible(bool visible) { setVisibleClosing<QMainWindow>(*this, visible); }

void FrameWidget::closeEvent(QCloseEvent* e) {
    e->ignore();
    auto* frame = dynamic_cast<FrameWindow*>(Window::boundTo(this));
    if (!frame) return;
    // The field being edited is left first, as for a dialog's Cancel (closing_p.h).
    const LeftField left = leaveField(this);
    if (!left.messaged) frame->onClose();
    left.restore(this);
}

// ---- leaving the field before a close ----

LeftField leaveField(QWidget* window) {
    LeftField left;
    QWidget* focus = QApplication::focusWidget();
    if (!window || !focus || focus == window || !window->isAncestorOf(focus)) return left;
    left.field = focus;
    // The move runs the field's check (Internals::checkLeftControl, from the focus filter of
    // dialog.cpp); its answer comes back as the boxes the move asked for.
    const BoxWatch watch;
    if (auto* dialog = dynamic_cast<DialogWidget*>(window)) dialog->holdFocus();
    else window->setFocus(Qt::OtherFocusReason);
    left.messaged = watch.asked();
    return left;
}

void LeftField::restore(QWidget* window) const {
    if (!field || !window || !Window::boundTo(window) || !window->isVisible()) return;
    if (auto* dialog = dynamic_cast<Dialog*>(Window::boundTo(window)); dialog && dialog->isEnding()) return;
    QWidget* now = window->focusWidget();
    if (now && now != window) return;  // another control took the focus meanwhile
    if (field->isEnabled() && field->isVisibleTo(window)) field->setFocus(Qt::OtherFocusReason);
}

void FrameWidget::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        e->accept();
        if (auto* frame = dynamic_cast<FrameWindow*>(Window::boundTo(this))) frame->onHelp();
        return;
    }
    // F10 takes the keys into the menu bar, its first menu open, as on the desktops.
    if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::NoModifier && menuWidget()) {
        auto* bar = qobject_cast<QMenuBar*>(menuWidget());
        const QList<QAction*> titles = bar ? bar->actions() : QList<QAction*>();
        const auto first = std::find_if(titles.begin(), titles.end(), [](QAction* a) {
            return a->isVisible() && a->isEnabled() && !a->isSeparator();
        });
        if (first != titles.end()) {
            e->accept();
            bar->setActiveAction(*first);
            return;
        }
    }
    QMainWindow::keyPressEvent(e);
}

bool FrameWidget::event(QEvent* e) {
    if (Window* self = Window::boundTo(this)) {
        if (e->type() == QEvent::WindowActivate) {
            // The frame passes the focus to its pane, as the old frames did.
            QWidget* c = paneOf(this);
            QWidget* f = QApplication::focusWidget();
            if (c && (!f || !c->isAncestorOf(f))) c->setFocus(Qt::ActiveWindowFocusReason);
            self->onActivate(true);
        }
        else if (e->type() == QEvent::WindowDeactivate) self->onActivate(false);
    }
    return QMainWindow::event(e);
}

PaneScroll::PaneScroll(QWidget* frame) : QScrollArea(frame) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && widget() && widget()->isAncestorOf(now)) ensureWidgetVisible(now, 8, 8);
    });
}

QWidget* paneOf(const QMainWindow* frame) {
    QWidget* c = frame->centralWidget();
    if (auto* area = dynamic_cast<PaneScroll*>(c)) return area->widget();
    return c;
}

// ---- menu bar ----

int MenuBarWidget::titlesWidth() const {
    const QStyle* s = style();
    const int spacing = s->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, this);
    int width = 2 * (s->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, this) +
                     s->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, this)) +
                spacing;
    for (QAction* a : actions()) {
        if (!a->isVisible() || a->isSeparator()) continue;
        QStyleOptionMenuItem option;
        initStyleOption(&option, a);
        const QSize text = fontMetrics().size(Qt::TextShowMnemonic, a->text());
        width += s->sizeFromContents(QStyle::CT_MenuBarItem, &option, text, this).width() + spacing;
    }
    return width;
}

void MenuBarWidget::changeEvent(QEvent* e) {
    QMenuBar::changeEvent(e);
    if (e->type() != QEvent::FontChange) return;
    QPointer<QWidget> frame = parentWidget();
    // Once the bar has laid itself out again in its new font.
    QTimer::singleShot(0, this, [frame] {
        if (auto* f = dynamic_cast<FrameWindow*>(Window::boundTo(frame.data()))) f->fitToClient();
    });
}

// ---- list box ----

namespace {

// The most characters of an item a row draws or measures. A row shows far fewer (the widest
// screen holds some hundreds), and laying out a line of megabytes (a list file edited outside the
// program) would take seconds at every paint.
constexpr qsizetype ShownItemLength = 2048;

}  // namespace

std::vector<qreal> TabStopDelegate::fieldLefts(const QString& text, const QFontMetricsF& metrics) const {
    std::vector<qreal> lefts{0};
    const qreal blank = metrics.horizontalAdvance(QLatin1Char(' '));
    qreal end = 0;  // where the text so far ends
    qsizetype start = 0;
    for (qsizetype tab = text.indexOf('\t'); tab >= 0; tab = text.indexOf('\t', start)) {
        end = lefts.back() + metrics.horizontalAdvance(text.mid(start, tab - start));
        qreal next;
        if (stopsPx.size() == 1 && stopsPx[0] > 0) {
            next = (std::floor(end / stopsPx[0]) + 1) * stopsPx[0];
        } else {
            const size_t k = lefts.size() - 1;  // the stop of the field after this tab
            const qreal past = end > 0 ? end + blank : 0;
            next = k < stopsPx.size() ? std::max<qreal>(stopsPx[k], past) : past;
        }
        lefts.push_back(next);
        start = tab + 1;
    }
    return lefts;
}

void TabStopDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    const QString text = o.text.left(ShownItemLength);
    o.text.clear();
    const QWidget* w = o.widget;
    QStyle* style = w ? w->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
    QTextOption to(Qt::AlignLeft | Qt::AlignVCenter);
    to.setWrapMode(QTextOption::NoWrap);
    bool selected = o.state & QStyle::State_Selected;
    p->save();
    p->setFont(o.font);
    p->setPen(o.palette.color(QPalette::Normal, selected ? QPalette::HighlightedText : QPalette::Text));
    const QRectF area(o.rect.adjusted(2, 0, 0, 0));
    const QStringList fields = text.split('\t');
    const std::vector<qreal> lefts = fieldLefts(text, QFontMetricsF(o.font));
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (!fields[i].isEmpty()) p->drawText(area.adjusted(lefts[size_t(i)], 0, 0, 0), fields[i], to);
    p->restore();
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QFontMetrics m(option.font);
    if (!fitText) return QSize(option.rect.width(), m.height());
    // The text as paint draws it: 2 pixels in, fields at their stops, and a pixel to spare at the end.
    const QString text = index.data(Qt::DisplayRole).toString().left(ShownItemLength);
    const QFontMetricsF metrics(option.font);
    const qreal last = fieldLefts(text, metrics).back();
    const int width = int(std::ceil(last + metrics.horizontalAdvance(text.mid(text.lastIndexOf('\t') + 1))));
    return QSize(std::max(option.rect.width(), width + 3), m.height());
}

ListWidget::ListWidget(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        if (programmatic == 0 && !inMouse_ && notify)
            if (Window* w = Window::boundTo(this)) Internals::notifyParent(*w, Notify::SelChange);
    });
}

bool ListWidget::event(QEvent* e) {
    const bool handled = QListWidget::event(e);
    if (e->type() == QEvent::Paint) markFocusedFrame(this);
    // Qt tells the current item as the focus only when the current item changes while the list
    // has the focus; a screen reader then hears the list's own focus after it and says no item.
    // Once the list has the focus, its current item (the selected one, else the first the view
    // made current as it took the focus) is told.
    if (e->type() == QEvent::FocusIn) {
        QTimer::singleShot(0, this, [this] {
            if (!hasFocus() || !currentItem() || !screenReadersListen()) return;
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(currentRow());
            tellScreenReaders(focus);
        });
    }
    return handled;
}

QItemSelectionModel::SelectionFlags ListWidget::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    // A click can move the selection, never clear it.
    if (!index.isValid()) return QItemSelectionModel::NoUpdate;
    if (selectionMode() == QAbstractItemView::SingleSelection && selectionModel()->isSelected(index))
        return QItemSelectionModel::NoUpdate;
    return QListWidget::selectionCommand(index, event);
}

void ListWidget::mousePressEvent(QMouseEvent* e) {
    inMouse_ = true;
    QListWidget::mousePressEvent(e);
    inMouse_ = false;
    // Every click on an item tells the dialog, as the old list boxes did.
    if (e->button() == Qt::LeftButton && indexAt(e->position().toPoint()).isValid() && notify)
        if (Window* w = Window::boundTo(this)) Internals::notifyParent(*w, Notify::SelChange);
}

void ListWidget::keyPressEvent(QKeyEvent* e) {
    // Enter, and Space in a list of one selection, do what a double click on the selected item
    // does where the dialog handles double clicks (a list that loads its items so); elsewhere
    // Enter stays the default button's.
    const bool enter = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
                       !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const bool space = e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier &&
                       selectionMode() == QAbstractItemView::SingleSelection;
    Window* w = Window::boundTo(this);
    if ((enter || space) && notify && w && w->parent() && !selectedItems().isEmpty() &&
        Internals::primary(*w->parent())->handles(w->id(), Notify::DoubleClicked)) {
        e->accept();
        Internals::notifyParent(*w, Notify::DoubleClicked);
        return;
    }
    QListWidget::keyPressEvent(e);
}

void ListWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    QListWidget::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton && indexAt(e->position().toPoint()).isValid() && notify)
        if (Window* w = Window::boundTo(this)) Internals::notifyParent(*w, Notify::DoubleClicked);
}

// ---- combo boxes ----

ComboBoxWidget::ComboBoxWidget(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && hasFocus() && !view()->isVisible()) announce(this, currentText());
    });
}

void ComboBoxWidget::showPopup() {
    const QPointer<ComboBoxWidget> self(this);
    if (Window* w = Window::boundTo(this)) Internals::notifyParent(*w, Notify::DropDown);
    if (!self) return;
    // After the list's own filter (made with the list), so this one sees the keys first.
    if (!popupWatched_) {
        view()->installEventFilter(this);
        popupWatched_ = true;
    }
    QComboBox::showPopup();
}

bool ComboBoxWidget::eventFilter(QObject* watched, QEvent* e) {
    if (watched == view() && e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            // F1 with the list open: the list closes and the key goes on as from the closed box.
            hidePopup();
            QKeyEvent again(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
            QCoreApplication::sendEvent(this, &again);
            return true;
        }
    }
    return QComboBox::eventFilter(watched, e);
}

void ComboBoxWidget::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->ignore();  // the dialog's default button
        return;
    }
    QComboBox::keyPressEvent(e);
}

// ---- buttons ----

void PushButtonWidget::paintEvent(QPaintEvent* e) {
    QPointer<PushButtonWidget> self = this;
    if (!ownerDraw) {
        QPushButton::paintEvent(e);
    } else if (!drawOwnerItem()) {
        return;
    }
    // Keyboard users see where the focus is: a dotted frame inside the face (the drawing of an
    // owner-drawn button), once the keys have moved the focus in this window, as the style marks
    // its other controls. The style's own mark of a push button is the outline it gives the
    // default button anyway, so without this frame the focus on the default button did not show.
    if (self && hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange) && width() > 8 && height() > 8) {
        QPainter p(this);
        DrawContext dc(&p);
        const int inset = ownerDraw ? 4 : 3;
        dc.drawFocusRect(Rect{inset, inset, width() - inset, height() - inset});
    }
}

bool PushButtonWidget::drawOwnerItem() {
    Window* ctl = Window::boundTo(this);
    if (!ctl) return false;
    PaintScope scope;
    QPainter p(this);
    DrawContext dc(&p);
    DrawItem item;
    item.controlId = ctl->id();
    item.control = ctl;
    item.dc = &dc;
    item.rect = Rect{0, 0, width(), height()};
    item.action = DrawItem::DrawEntire;
    if (isDown()) item.state |= DrawItem::Selected;
    if (!isEnabled()) item.state |= DrawItem::Disabled;
    if (hasFocus()) item.state |= DrawItem::Focused;
    if (!ctl->onDrawItem(item) && ctl->parent()) Internals::primary(*ctl->parent())->onDrawItem(item);
    return true;
}

void PushButtonWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    // Owner-drawn and notifying buttons report a double click of their own.
    if ((ownerDraw || notify) && e->button() == Qt::LeftButton) {
        if (Window* w = Window::boundTo(this)) Internals::notifyParent(*w, Notify::DoubleClicked);
        return;
    }
    QPushButton::mouseDoubleClickEvent(e);
}

void GroupBoxWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QFontMetrics m(font());
    int top = m.height() / 2;
    QRect r = rect().adjusted(0, top, -2, -2);
    QString t = title();
    int gapLeft = 6, gapRight = t.isEmpty() ? 6 : 6 + m.horizontalAdvance(t) + 4;
    auto frame = [&](const QRect& f, const QColor& c) {
        p.setPen(c);
        p.drawLine(f.left(), f.top(), f.left(), f.bottom());
        p.drawLine(f.left(), f.bottom(), f.right(), f.bottom());
        p.drawLine(f.right(), f.top(), f.right(), f.bottom());
        p.drawLine(f.left(), f.top(), f.left() + gapLeft, f.top());
        if (f.left() + gapRight < f.right()) p.drawLine(f.left() + gapRight, f.top(), f.right(), f.top());
    };
    frame(r.translated(1, 1), QColor(255, 255, 255));
    frame(r, QColor(128, 128, 128));
    if (!t.isEmpty()) {
        p.fillRect(QRect(gapLeft, 0, gapRight - gapLeft, m.height()), palette().brush(QPalette::Window));
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(QRect(gapLeft + 2, 0, gapRight - gapLeft - 2, m.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, t);
    }
}

void CheckBoxWidget::nextCheckState() {
    if (autoToggle) QCheckBox::nextCheckState();
}

void RadioButtonWidget::nextCheckState() {
    if (autoToggle) QRadioButton::nextCheckState();
}

namespace {
constexpr const char* kRadioGroupProperty = "platRadioGroup";
constexpr const char* kRadioStopProperty = "platRadioStop";  // the group's Tab stop
}  // namespace

void setRadioGroup(QWidget* radio, int group, bool tabStop) {
    radio->setProperty(kRadioGroupProperty, group);
    radio->setProperty(kRadioStopProperty, tabStop);
}

std::vector<RadioButtonWidget*> RadioButtonWidget::groupButtons() const {
    std::vector<RadioButtonWidget*> buttons;
    const QVariant group = property(kRadioGroupProperty);
    if (!group.isValid() || !parentWidget()) return buttons;
    for (QObject* o : parentWidget()->children()) {
        auto* b = dynamic_cast<RadioButtonWidget*>(o);
        if (b && b->property(kRadioGroupProperty) == group && b->isEnabled() && b->isVisibleTo(parentWidget()))
            buttons.push_back(b);
    }
    return buttons;
}

void RadioButtonWidget::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
    const std::vector<RadioButtonWidget*> buttons = groupButtons();
    const auto at = std::find(buttons.begin(), buttons.end(), this);
    if (!arrow || (e->modifiers() & ~Qt::KeypadModifier) || at == buttons.end() || buttons.size() < 2) {
        QRadioButton::keyPressEvent(e);
        return;
    }
    e->accept();
    const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
    const auto n = std::ptrdiff_t(buttons.size());
    RadioButtonWidget* to = buttons[std::size_t(((at - buttons.begin()) + (back ? n - 1 : 1)) % n)];
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    to->setFocus(Qt::OtherFocusReason);
    if (!to->isChecked()) to->click();
}

void RadioButtonWidget::focusInEvent(QFocusEvent* e) {
    // Qt's button hands the Tab stop of its button group to the button that takes the focus, at
    // every focus-in: passed over, so the template's stop, set as the dialog is made, stays.
    QWidget::focusInEvent(e);  // NOLINT(bugprone-parent-virtual-call)
    // Tab into the group: on to its checked button.
    if (isChecked() || (e->reason() != Qt::TabFocusReason && e->reason() != Qt::BacktabFocusReason)) return;
    for (RadioButtonWidget* b : groupButtons())
        if (b != this && b->isChecked()) {
            if (hasFocus()) b->setFocus(e->reason());
            return;
        }
}

bool RadioButtonWidget::focusNextPrevChild(bool next) {
    // Tab goes on from the group's Tab stop (its first button), whichever button has the focus,
    // and past the group's other buttons.
    const std::vector<RadioButtonWidget*> buttons = groupButtons();
    const auto stop = std::find_if(buttons.begin(), buttons.end(),
                                   [](const QWidget* b) { return b->property(kRadioStopProperty).toBool(); });
    if (stop == buttons.end()) return QRadioButton::focusNextPrevChild(next);
    const auto takes = [&](QWidget* w) {
        return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible() && w->window() == window() &&
               std::find(buttons.begin(), buttons.end(), w) == buttons.end();
    };
    QWidget* w = *stop;
    do w = next ? w->nextInFocusChain() : w->previousInFocusChain();
    while (w && w != *stop && !takes(w));
    if (!w || w == *stop) return false;
    w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace plat
