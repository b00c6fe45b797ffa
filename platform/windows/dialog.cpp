// Dialogs from templates and the frame window (dialog.h): building the controls, the keys, the
// focus filter that runs a field's check, modal loops and closing. Uses text/, access/, drawing/
// and resources/ (templates, icons) below it, and the other windows/ files.
#include "platform/windows/dialog.h"

#include "platform/access/access_p.h"
#include "platform/access/labels_p.h"
#include "platform/access/results_p.h"
#include "platform/drawing/gdi.h"
#include "platform/hooks.h"
#include "platform/qtext.h"
#include "platform/resources/resources.h"
#include "platform/resources/resources_p.h"
#include "platform/text/fields_p.h"
#include "platform/windows/app.h"
#include "platform/windows/closing_p.h"
#include "platform/windows/controls.h"
#include "platform/windows/internals_p.h"
#include "platform/windows/units.h"
#include "platform/windows/widgets_p.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDockWidget>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QIcon>
#include <QLayout>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <limits>
#include <memory>

namespace plat {
namespace {

// True while the control's window closes: it hides or is destroyed, or its modal loop ends
// (closing_p.h).
bool closing(const Window& control) {
    auto* dialog = dynamic_cast<const Dialog*>(control.parent());
    return insideClosing() || (dialog && dialog->isEnding());
}

// Set while the mouse press that moved the focus is on its way to the control it pressed on.
bool gPressSpent = false;

// Watches every control of a dialog: focus changes become notifications, and a paint first
// checks the colours the dialog wants.
class ControlFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) return false;
        switch (e->type()) {
        case QEvent::FocusIn:
            if (w->property(kKindProperty).isValid())
                if (Window* ctl = Window::boundTo(w)) Internals::notifyParent(*ctl, Notify::SetFocus);
            break;
        case QEvent::FocusOut:
            if (w->property(kKindProperty).isValid()) {
                Window* ctl = Window::boundTo(w);
                if (!ctl || closing(*ctl)) break;
                const bool stopped = Internals::checkLeftControl(*ctl);
                // A click that took the focus from a field whose check had something to say goes
                // no further: the message answered it. (Its press would reach the control only
                // after the message box had taken the release, and a button would stay down.)
                if (static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason && stopped) {
                    gPressSpent = true;
                    postTask([] { gPressSpent = false; });
                }
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (gPressSpent) {
                gPressSpent = false;
                return true;
            }
            break;
        case QEvent::Enter:
            // The cursor over a control is over its dialog too.
            if (Window* ctl = Window::boundTo(w))
                if (ctl->parent()) Internals::primary(*ctl->parent())->onSetCursor();
            break;
        case QEvent::Paint: {
            QWidget* control = w->property(kKindProperty).isValid() ? w : w->parentWidget();
            if (control && control->property(kKindProperty).isValid()) applyControlColors(control, false);
            break;
        }
        default:
            break;
        }
        return false;
    }
};

Window* makeControlObject(ControlType t) {
    switch (t) {
    case ControlType::Edit: return new Edit;
    case ControlType::ListBox: return new ListBox;
    case ControlType::ComboBox: return new ComboBox;
    case ControlType::Button:
    case ControlType::DefButton:
    case ControlType::CheckBox:
    case ControlType::RadioButton:
    case ControlType::GroupBox: return new Button;
    case ControlType::ScrollBar: return new ScrollBar;
    case ControlType::Static: return new Static;
    }
    return new Window;
}

int scrollCode(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return 0;
    case QAbstractSlider::SliderSingleStepAdd: return 1;
    case QAbstractSlider::SliderPageStepSub: return 2;
    case QAbstractSlider::SliderPageStepAdd: return 3;
    case QAbstractSlider::SliderMove: return 5;
    case QAbstractSlider::SliderToMinimum: return 6;
    case QAbstractSlider::SliderToMaximum: return 7;
    default: return -1;
    }
}

QWidget* makeStatic(const ControlTemplate& c, QWidget* parent) {
    if (c.flags & CtlFrame) {
        auto* f = new QFrame(parent);
        f->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        markDecoration(f);
        return f;
    }
    const QString text = toQt(c.text);
    auto* l = new QLabel(labelShownText(text), parent);
    l->setProperty(kTextProperty, text);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    Qt::Alignment a = Qt::AlignTop;
    a |= (c.flags & CtlCenter) ? Qt::AlignHCenter : (c.flags & CtlRight) ? Qt::AlignRight : Qt::AlignLeft;
    l->setAlignment(a);
    if (c.flags & CtlBorder) l->setFrameStyle(QFrame::Box | QFrame::Plain);
    return l;
}

QWidget* makeMultiLineEdit(const ControlTemplate& c, QWidget* parent) {
    auto* e = new TextEditWidget(parent);
    e->setPlainText(toQt(c.text));
    e->setReadOnly(c.flags & CtlReadOnly);
    e->wantReturn = c.flags & CtlWantReturn;
    e->setLineWrapMode((c.flags & CtlAutoHScroll) || (c.flags & CtlHScroll) ? QPlainTextEdit::NoWrap
                                                                            : QPlainTextEdit::WidgetWidth);
    e->setVerticalScrollBarPolicy((c.flags & CtlVScroll) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    e->setHorizontalScrollBarPolicy((c.flags & CtlHScroll) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    e->setTabChangesFocus(true);
    e->setTabStopDistance(dluToPixelsX(32));
    e->document()->setDocumentMargin(1);
    if (!(c.flags & CtlBorder)) e->setFrameStyle(QFrame::NoFrame);
    return e;
}

QWidget* makeEdit(const ControlTemplate& c, QWidget* parent) {
    if (c.flags & CtlMultiline) return makeMultiLineEdit(c, parent);
    auto* e = new LineEditWidget(toQt(c.text), parent);
    e->setReadOnly(c.flags & CtlReadOnly);
    if (c.flags & CtlPassword) e->setEchoMode(QLineEdit::Password);
    e->setFrame(c.flags & CtlBorder);
    if (c.flags & CtlCenter) e->setAlignment(Qt::AlignHCenter);
    else if (c.flags & CtlRight) e->setAlignment(Qt::AlignRight);
    e->setTextMargins(1, 0, 1, 0);
    return e;
}

QWidget* makeListBox(const ControlTemplate& c, QWidget* parent) {
    auto* l = new ListWidget(parent);
    l->notify = c.flags & CtlNotify;
    l->sorted = c.flags & CtlSort;
    l->setSelectionMode((c.flags & CtlMultipleSel) ? QAbstractItemView::MultiSelection
                                                   : QAbstractItemView::SingleSelection);
    l->setUniformItemSizes(true);
    l->delegate = new TabStopDelegate(l);
    l->delegate->stopsPx = {dluToPixelsX(32)};
    l->setItemDelegate(l->delegate);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // With a horizontal scroll bar the list scrolls sideways as far as its widest item.
    if (c.flags & CtlHScroll) {
        l->setUniformItemSizes(false);
        l->delegate->fitText = true;
    }
    l->setHorizontalScrollBarPolicy((c.flags & CtlHScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (!(c.flags & CtlBorder)) l->setFrameStyle(QFrame::NoFrame);
    return l;
}

QWidget* makeComboBox(const ControlTemplate& c, QWidget* parent) {
    auto* cb = new ComboBoxWidget(parent);
    if (!(c.flags & CtlDropDownList)) makeComboEdit(cb);
    cb->setInsertPolicy(QComboBox::NoInsert);
    cb->setMaxVisibleItems(30);
    cb->setProperty("platSorted", bool(c.flags & CtlSort));
    return cb;
}

QWidget* makeButton(const ControlTemplate& c, QWidget* parent) {
    const QString text = toQt(c.text);
    switch (c.type) {
    case ControlType::CheckBox: {
        auto* b = new CheckBoxWidget(text, parent);
        b->autoToggle = c.flags & CtlAuto;
        return b;
    }
    case ControlType::RadioButton: {
        auto* b = new RadioButtonWidget(text, parent);
        b->autoToggle = c.flags & CtlAuto;
        b->setAutoExclusive(false);
        return b;
    }
    case ControlType::GroupBox: {
        auto* g = new GroupBoxWidget(text, parent);
        g->setFocusPolicy(Qt::NoFocus);
        return g;
    }
    default: {
        auto* b = new PushButtonWidget(text, parent);
        b->setAutoDefault(false);
        b->setDefault(c.type == ControlType::DefButton);
        b->ownerDraw = c.flags & CtlOwnerDraw;
        b->notify = c.flags & CtlNotify;
        return b;
    }
    }
}

// The widget of a template control, and the kind its colour requests name.
QWidget* makeControlWidget(const ControlTemplate& c, QWidget* parent, CtlKind& kind) {
    // A text field asks for the dialog's colours again as its focus changes (its selection
    // shows only with the focus).
    setFieldColours([](QWidget* field) { applyControlColors(field, true); });
    switch (c.type) {
    case ControlType::Static: kind = CtlKind::Static; return makeStatic(c, parent);
    case ControlType::Edit:
        kind = (c.flags & CtlReadOnly) ? CtlKind::Static : CtlKind::Edit;
        return makeEdit(c, parent);
    case ControlType::ListBox: kind = CtlKind::ListBox; return makeListBox(c, parent);
    case ControlType::ComboBox: kind = CtlKind::Edit; return makeComboBox(c, parent);
    case ControlType::ScrollBar:
        kind = CtlKind::ScrollBar;
        return new QScrollBar((c.flags & CtlVScroll) ? Qt::Vertical : Qt::Horizontal, parent);
    default: kind = CtlKind::Button; return makeButton(c, parent);
    }
}

void connectNotifications(QWidget* w) {
    auto notify = [w](Notify code) {
        if (Window* ctl = Window::boundTo(w)) Internals::notifyParent(*ctl, code);
    };
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        QObject::connect(b, &QAbstractButton::clicked, b, [notify] { notify(Notify::Clicked); });
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        QObject::connect(e, &QLineEdit::textChanged, e, [notify] { notify(Notify::EditChange); });
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
        QObject::connect(t, &QPlainTextEdit::textChanged, t, [notify] { notify(Notify::EditChange); });
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        QObject::connect(cb, &QComboBox::activated, cb, [notify] { notify(Notify::SelChange); });
        if (cb->lineEdit())
            QObject::connect(cb->lineEdit(), &QLineEdit::textEdited, cb, [notify] { notify(Notify::EditChange); });
    } else if (auto* s = qobject_cast<QScrollBar*>(w)) {
        auto scroll = [w](int code, int pos) {
            Window* ctl = Window::boundTo(w);
            if (ctl && ctl->parent()) Internals::primary(*ctl->parent())->onScroll(ctl, code, pos);
        };
        QObject::connect(s, &QAbstractSlider::actionTriggered, s, [s, scroll](int action) {
            int code = scrollCode(action);
            if (code >= 0) scroll(code, s->sliderPosition());
        });
        QObject::connect(s, &QAbstractSlider::sliderReleased, s, [s, scroll] {
            scroll(4, s->value());
            scroll(8, s->value());
        });
    }
}

// True while the widget still stands for its object. A window destroyed by its own
// initialisation is unbound at once while Qt deletes its widget only later, and its object may
// have deleted itself there: so only the widget is asked, never the object.
bool stillBound(const QWidget* w) { return w && Window::boundTo(w); }

std::unique_ptr<Font> dialogFont(const DialogTemplate& t) {
    FontSpec spec;
    spec.height = -mulDiv(t.fontSize, 96, 72);
    spec.face = t.fontFace;
    return std::unique_ptr<Font>(createFont(spec));
}

} // namespace

// ---- Dialog ----

Dialog::Dialog() = default;

Dialog::Dialog(std::string templateName, Window* parent) : templateName_(std::move(templateName)), owner_(parent) {}

Dialog::~Dialog() {
    if (auto* frame = dynamic_cast<FrameWindow*>(parent()))
        if (frame->client() == this) frame->setClient(nullptr);
    if (exists()) {
        QWidget* w = widget();
        for (auto& c : controls_) c->unbind();
        unbind();
        w->hide();
        w->deleteLater();
    }
}

bool Dialog::build(const DialogTemplate& t, QWidget* parentWidget, Window* paneFrame) {
    bool pane = paneFrame != nullptr;
    pane_ = pane;
    for (auto& c : controls_) c->unbind();
    controls_.clear();
    template_ = &t;
    defaultId_ = IdOk;
    auto* w = new DialogWidget(parentWidget);
    std::unique_ptr<Font> font = dialogFont(t);
    w->setFont(font->qfont());
    if (pane) {
        w->setWindowFlags(Qt::Widget);
        w->setFocusPolicy(Qt::ClickFocus);
    } else {
        Qt::WindowFlags f = Qt::Dialog | Qt::CustomizeWindowHint;
        if (t.style & DlgCaption) f |= Qt::WindowTitleHint;
        else f |= Qt::FramelessWindowHint;
        if (t.style & DlgSysMenu) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (t.style & DlgMinimizeBox) f |= Qt::WindowMinimizeButtonHint;
        w->setWindowFlags(f);
        w->setWindowTitle(toQt(t.caption));
    }
    const QSize clientSize(dluToPixelsX(t.w), dluToPixelsY(t.h));
    if (pane) w->setFixedSize(clientSize);
    else w->setClientSize(clientSize, parentWidget);
    QWidget* surface = w->surface();
    w->setMouseTracking(true); // moves are reported without a button down too
    if (!pane) {
        // The template's position counts from the owner's client area: below a frame's menu
        // bar, so a dialog at the top does not cover the menus. The dialog stays on the screen.
        QPoint origin(0, 0);
        if (parentWidget) {
            QPoint client(0, 0);
            if (auto* mw = qobject_cast<QMainWindow*>(parentWidget))
                if (QWidget* bar = mw->menuWidget(); bar && !bar->isHidden())
                    client.setY(mw->isVisible() ? bar->geometry().bottom() + 1 : bar->sizeHint().height());
            origin = parentWidget->mapToGlobal(client);
        }
        placeOnScreen(w, origin + QPoint(dluToPixelsX(t.x), dluToPixelsY(t.y)), parentWidget);
    }
    bind(w, paneFrame, pane ? 0xE900 : 0);
    // The dialog font lives as long as the widget.
    Font* raw = font.release();
    QObject::connect(w, &QObject::destroyed, [raw] { deleteObject(raw); });

    auto* filter = new ControlFilter(w);
    QWidget* previousTab = nullptr;
    QButtonGroup* radioGroup = nullptr;
    int group = 0;  // the template's group the control is in
    for (const ControlTemplate& c : t.controls) {
        CtlKind kind = CtlKind::Static;
        QWidget* cw = makeControlWidget(c, surface, kind);
        Rect r = dluRectToPixels(c.x, c.y, c.w, c.h);
        int height = r.height();
        if (c.type == ControlType::ComboBox) height = std::min(height, cw->sizeHint().height());
        cw->setGeometry(r.left, r.top, r.width(), height);
        cw->setProperty(kKindProperty, int(kind));
        cw->setProperty(kPaletteProperty, QVariant::fromValue(cw->palette()));
        cw->installEventFilter(filter);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(cw)) area->viewport()->installEventFilter(filter);
        // Focus: Tab stops in template order, over the `tabstop` controls; other controls take
        // the focus only when clicked. A read-only edit marked so is a result a keyboard user
        // reads (access_p.h); one not marked only shows (a heading, a cell beside a button).
        // Any control marked `result` is one too, whatever its kind.
        if (c.type == ControlType::Static || c.type == ControlType::GroupBox) cw->setFocusPolicy(Qt::NoFocus);
        else cw->setFocusPolicy((c.flags & CtlTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
        if ((c.flags & CtlTabStop) && cw->focusPolicy() != Qt::NoFocus) {
            if (previousTab) QWidget::setTabOrder(previousTab, cw);
            previousTab = cw;
            if (c.type == ControlType::Edit && (c.flags & CtlReadOnly)) markResultField(cw);
        }
        if (c.flags & CtlResult) markResultField(cw);
        // Radio groups: a control marked "group" starts a new one.
        if (c.flags & CtlGroup) {
            radioGroup = nullptr;
            ++group;
        }
        if (c.type == ControlType::RadioButton) setRadioGroup(cw, group, c.flags & CtlTabStop);
        if (c.type == ControlType::RadioButton && (c.flags & CtlAuto)) {
            if (!radioGroup) {
                radioGroup = new QButtonGroup(w);
                radioGroup->setExclusive(true);
            }
            radioGroup->addButton(static_cast<QAbstractButton*>(cw));
        }
        if (c.type == ControlType::DefButton) defaultId_ = c.id;
        cw->setEnabled(!(c.flags & CtlDisabled));
        cw->setHidden(c.flags & CtlHidden);
        Window* obj = makeControlObject(c.type);
        obj->bind(cw, this, c.id);
        controls_.emplace_back(obj);
        connectNotifications(cw);
    }
    std::vector<QWidget*> widgets;
    for (auto& c : controls_) widgets.push_back(c->widget());
    nameControlsFromLabels(t, widgets);
    return true;
}

int Dialog::doModal() {
    if (exists()) return -1;
    const DialogTemplate* t = findDialogTemplate(templateName_);
    if (!t) return -1;
    modal_ = true;
    QPointer<QWidget> parentWidget = owner_ && owner_->widget() ? owner_->widget()->window() : nullptr;
    build(*t, parentWidget, nullptr);
    QPointer<DialogWidget> w = static_cast<DialogWidget*>(widget());
    // Modal to its owner, as the old system's dialogs were: the owner and the windows under it
    // wait, a window of its own beside them (the help window) stays usable. Without an owner it
    // holds the whole program.
    w->setWindowModality(parentWidget ? Qt::WindowModal : Qt::ApplicationModal);
    result_ = -1;
    ending_ = false;
    bool focusFirst = onInitDialog();
    if (!stillBound(w)) return result_;
    applyColors();
    w->show();
    activateTopLevel(w);
    if (focusFirst) nextTabStop();
    std::unique_ptr<HeldWindows> held;
    if (w) held = std::make_unique<HeldWindows>(w);
    if (w && !ending_) {
        if (auto hook = hooks::modalHook()) {
            // Made from the widget, not copied from w: clang's analyzer takes the count two
            // copies share inside Qt's header for one that reaches zero twice (a second delete).
            QPointer<DialogWidget> guard(w.data());
            Dialog* self = this;
            // Only while this dialog still runs: its widget is still bound to it.
            postTask([guard, hook, self] {
                if (guard && Window::boundTo(guard.data()) == self && self->inModalLoop_ && !self->ending_) hook(*self);
            });
        }
        inModalLoop_ = true;
        w->exec();
        inModalLoop_ = false;
    }
    if (exists()) destroy();
    held.reset();
    // The owner is active again once its modal dialog is gone, as under the old system: without
    // a window manager nothing else gives it back the activation its handlers wait for.
    if (parentWidget && parentWidget->isVisible()) activateTopLevel(parentWidget);
    return result_;
}

bool Dialog::create(std::string_view templateName, Window* parent) {
    if (exists()) return false; // one window per object
    templateName_ = std::string(templateName);
    const DialogTemplate* t = findDialogTemplate(templateName_);
    if (!t) return false;
    modal_ = false;
    owner_ = parent;
    QWidget* parentWidget = parent && parent->widget() ? parent->widget()->window() : nullptr;
    build(*t, parentWidget, nullptr);
    QPointer<QWidget> w = widget();
    bool focusFirst = onInitDialog();
    if (!stillBound(w)) return true;
    applyColors();
    if (t->style & DlgVisible) {
        w->show();
        if (focusFirst) nextTabStop();
    }
    return true;
}

bool Dialog::createPane(std::string_view templateName, FrameWindow& frame) {
    if (exists()) return false; // one window per object
    templateName_ = std::string(templateName);
    const DialogTemplate* t = findDialogTemplate(templateName_);
    if (!t || !frame.widget()) return false;
    if (Dialog* old = frame.client()) old->destroy();
    auto* mw = static_cast<QMainWindow*>(frame.widget());
    if (QWidget* oldWidget = mw->takeCentralWidget()) oldWidget->deleteLater();
    modal_ = false;
    build(*t, mw, &frame);
    QPointer<QWidget> w = widget();
    mw->setCentralWidget(w);
    frame.setClient(this);
    bool focusFirst = onInitDialog();
    if (!stillBound(w)) return true;
    applyColors();
    w->show();
    frame.fitToClient();
    if (focusFirst) nextTabStop();
    return true;
}

namespace {
// A bar hidden or shown by the program takes its dock with it (an empty dock would keep its
// place in the frame).
class BarVisibility : public QObject {
public:
    BarVisibility(QDockWidget* dock) : QObject(dock), dock_(dock) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::HideToParent) {
            if (dock_->layout()) dock_->layout()->setEnabled(false);
            dock_->hide();
        } else if (e->type() == QEvent::ShowToParent) {
            if (dock_->layout()) dock_->layout()->setEnabled(true);
            dock_->show();
        }
        return false;
    }
private:
    QDockWidget* dock_;
};

Qt::DockWidgetArea dockArea(DockEdge edge) {
    switch (edge) {
    case DockEdge::Left: return Qt::LeftDockWidgetArea;
    case DockEdge::Top: return Qt::TopDockWidgetArea;
    case DockEdge::Right: return Qt::RightDockWidgetArea;
    case DockEdge::Bottom: return Qt::BottomDockWidgetArea;
    }
    return Qt::TopDockWidgetArea;
}
} // namespace

bool Dialog::createBar(std::string_view templateName, FrameWindow& frame, DockEdge edge, int id) {
    if (exists()) return false; // one window per object
    templateName_ = std::string(templateName);
    const DialogTemplate* t = findDialogTemplate(templateName_);
    if (!t || !frame.widget()) return false;
    auto* mw = static_cast<QMainWindow*>(frame.widget());
    // A fixed dock without title or handle: only the bar's own controls show.
    auto* dock = new QDockWidget(mw);
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    auto* noTitle = new QWidget(dock);
    noTitle->setFixedSize(0, 0);
    dock->setTitleBarWidget(noTitle);
    modal_ = false;
    build(*t, dock, &frame);
    id_ = id;
    QPointer<QWidget> w = widget();
    dock->setWidget(w);
    mw->addDockWidget(dockArea(edge), dock);
    QPointer<QMainWindow> frameWidget = mw;
    w->installEventFilter(new BarVisibility(dock));
    QObject::connect(w, &QObject::destroyed, dock, [dock, frameWidget] {
        dock->hide();
        dock->deleteLater();
        if (frameWidget)
            if (auto* f = dynamic_cast<FrameWindow*>(Window::boundTo(frameWidget.data()))) f->fitToClient();
    });
    bool focusFirst = onInitDialog();
    if (!stillBound(w)) return true;
    applyColors();
    w->show();
    dock->show();
    frame.fitToClient();
    if (focusFirst && !frame.client()) nextTabStop();
    return true;
}

void Dialog::endDialog(int result) {
    if (!modal_) return;
    // The field being edited is left while the dialog is whole (closing_p.h).
    if (!ending_) leaveField(widget());
    result_ = result;
    ending_ = true;
    if (auto* w = static_cast<DialogWidget*>(widget())) {
        if (inModalLoop_) w->done(result);
    }
}

void Dialog::setDefaultId(int id) {
    if (auto* old = qobject_cast<QPushButton*>(item(defaultId_) ? item(defaultId_)->widget() : nullptr)) old->setDefault(false);
    defaultId_ = id;
    if (auto* b = qobject_cast<QPushButton*>(item(id) ? item(id)->widget() : nullptr)) b->setDefault(true);
}

void Dialog::setItemText(int id, std::string_view text) {
    if (Window* w = item(id)) w->setText(text);
}

std::string Dialog::itemText(int id, std::size_t maxChars) const {
    Window* w = item(id);
    return w ? w->text(maxChars) : std::string();
}

void Dialog::nextTabStop(bool previous) {
    QWidget* w = widget();
    if (!w) return;
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus == w || !w->isAncestorOf(focus)) {
        // Nothing focused yet: the first Tab stop in template order that takes more than reading
        // (a result field only when there is nothing else).
        QWidget* first = nullptr;
        for (auto& c : controls_) {
            QWidget* cw = c->widget();
            if (!cw || cw->focusPolicy() != Qt::StrongFocus || !cw->isEnabled() || cw->isHidden()) continue;
            if (!readsOnly(cw)) {
                first = cw;
                break;
            }
            if (!first) first = cw;
        }
        if (!first) return;
        // The focus a window opens with shows its mark at once, as the keys' later moves do.
        w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        first->setFocus(Qt::TabFocusReason);
        return;
    }
    QWidget* next = previous ? focus->previousInFocusChain() : focus->nextInFocusChain();
    while (next && next != focus && !(next->focusPolicy() & Qt::TabFocus && next->isEnabled() && next->isVisible()))
        next = previous ? next->previousInFocusChain() : next->nextInFocusChain();
    if (next) next->setFocus(previous ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

bool Dialog::onInitDialog() { return true; }

void Dialog::onOK() {
    if (pane_) return;
    if (modal_) endDialog(IdOk);
    else destroy();
}

void Dialog::onCancel() {
    if (pane_) return;
    if (modal_) endDialog(IdCancel);
    else destroy();
}

bool Dialog::onCommand(int id, Notify code, Window* control) {
    // Cancel is the close the user asks for (Escape, the Cancel button, the window's close
    // button): the field being edited is left first (closing_p.h); when its check had something
    // to say, the window stays with the message.
    if (code == Notify::Clicked && id == IdCancel && !pane_) {
        QPointer<QWidget> w = widget();
        const LeftField left = leaveField(w);
        const bool handled = left.messaged || dispatchCommand(id, code, control);
        left.restore(w);
        return handled;
    }
    return dispatchCommand(id, code, control);
}

bool Dialog::dispatchCommand(int id, Notify code, Window* control) {
    if (Window::onCommand(id, code, control)) return true;
    if (code == Notify::Clicked && id == IdOk) { onOK(); return true; }
    if (code == Notify::Clicked && id == IdCancel) { onCancel(); return true; }
    if (code == Notify::Clicked && !control) {
        if (Application* app = Application::instance()) return app->onCommand(id);
    }
    return false;
}

void Dialog::handleEnter() {
    QWidget* focus = QApplication::focusWidget();
    if (auto* b = qobject_cast<QPushButton*>(focus)) {
        if (widget() && widget()->isAncestorOf(focus) && focus->isEnabled()) {
            b->click();
            return;
        }
    }
    Window* b = item(defaultId_);
    if (b && !b->isEnabled()) return;
    command(defaultId_, Notify::Clicked, b);
}

void Dialog::handleEscape() {
    Window* b = item(IdCancel);
    if (b && !b->isEnabled()) return;
    command(IdCancel, Notify::Clicked, b);
}

void Dialog::applyColors() {
    for (auto& c : controls_)
        if (QWidget* w = c->widget()) applyControlColors(w, true);
    if (QWidget* w = clientWidget()) w->update();
}

// ---- FrameWindow ----

FrameWindow::FrameWindow() = default;

FrameWindow::~FrameWindow() = default;

bool FrameWindow::create(std::string_view title, std::string_view menuName) {
    if (!findMenu(menuName)) return false;
    auto* w = new FrameWidget;
    w->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    w->setWindowTitle(toQt(title));
    bind(w, nullptr, 0);
    setSideBarsFullHeight(true);
    setMenu(menuName);
    return true;
}

namespace {
void buildMenu(QWidget* bar, const std::vector<MenuItem>& items, FrameWindow* frame) {
    for (const MenuItem& m : items) {
        if (m.separator) {
            if (auto* menu = qobject_cast<QMenu*>(bar)) menu->addSeparator();
            continue;
        }
        if (m.popup) {
            auto* sub = new QMenu(toQt(m.text), bar);
            QObject::connect(sub, &QMenu::aboutToShow, sub, [frame] { Internals::updateMenuItems(*frame); });
            buildMenu(sub, m.items, frame);
            if (auto* menuBar = qobject_cast<QMenuBar*>(bar)) menuBar->addMenu(sub);
            else static_cast<QMenu*>(bar)->addMenu(sub);
            continue;
        }
        auto* a = new QAction(toQt(m.text), bar);
        a->setData(m.id);
        int id = m.id;
        QObject::connect(a, &QAction::triggered, a, [frame, id] { frame->command(id, Notify::Clicked, nullptr); });
        bar->addAction(a);
    }
}
} // namespace

bool FrameWindow::setIcon(std::string_view iconName) {
    QImage image = loadResourceImage(iconName, true);
    if (image.isNull() || !widget()) return false;
    widget()->setWindowIcon(QIcon(QPixmap::fromImage(image)));
    return true;
}

bool FrameWindow::setMenu(std::string_view menuName) {
    const MenuTemplate* m = findMenu(menuName);
    auto* w = static_cast<QMainWindow*>(widget());
    if (!m || !w) return false;
    auto* bar = new MenuBarWidget(w);
    bar->setNativeMenuBar(false);
    buildMenu(bar, m->items, this);
    w->setMenuBar(bar); // deletes the old bar
    menuName_ = m->name;
    fitToClient();
    return true;
}

void FrameWindow::updateMenuItems() {
    auto* w = static_cast<QMainWindow*>(widget());
    if (!w || !w->menuBar()) return;
    for (QAction* a : w->menuBar()->findChildren<QAction*>()) {
        if (a->isSeparator() || a->menu() || !a->data().isValid()) continue;
        int id = a->data().toInt();
        if (!autoMenuEnable_) { a->setEnabled(true); continue; }
        Application* app = Application::instance();
        bool handled = handles(id, Notify::Clicked) || (client_ && client_->handles(id, Notify::Clicked)) ||
                       (app && app->handles(id));
        a->setEnabled(handled);
    }
}

bool FrameWindow::isMenuItemEnabled(int id) {
    updateMenuItems();
    auto* w = static_cast<QMainWindow*>(widget());
    if (!w || !w->menuBar()) return false;
    for (QAction* a : w->menuBar()->findChildren<QAction*>())
        if (!a->menu() && a->data().isValid() && a->data().toInt() == id) return a->isEnabled();
    return false;
}

bool FrameWindow::chooseMenuItem(int id) {
    updateMenuItems();
    auto* w = static_cast<QMainWindow*>(widget());
    if (!w || !w->menuBar()) return false;
    for (QAction* a : w->menuBar()->findChildren<QAction*>())
        if (!a->menu() && a->data().isValid() && a->data().toInt() == id) {
            if (!a->isEnabled()) return false;
            a->trigger();
            return true;
        }
    return false;
}

bool FrameWindow::onCommand(int id, Notify code, Window* control) {
    if (client_ && client_->handles(id, code)) return client_->command(id, code, control);
    if (Window::onCommand(id, code, control)) return true;
    if (code == Notify::Clicked && !control)
        if (Application* app = Application::instance()) return app->onCommand(id);
    return false;
}

void FrameWindow::onClose() { destroy(); }

bool FrameWindow::onHelp() { return client_ && client_->onHelp(); }

void FrameWindow::setClient(Dialog* pane) { client_ = pane; }

void FrameWindow::fitToClient() {
    auto* w = static_cast<QMainWindow*>(widget());
    if (!w) return;
    QWidget* pane = paneOf(w);
    if (!pane) return;
    auto* bar = dynamic_cast<MenuBarWidget*>(w->menuBar());
    const int menuHeight = bar ? bar->sizeHint().height() : 0;
    // Docked bars add their width (left, right) or height (top, bottom).
    int barsWidth = 0, barsHeight = 0;
    for (QDockWidget* d : w->findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        if (d->isHidden() || !d->widget() || d->widget()->isHidden()) continue;
        Qt::DockWidgetArea a = w->dockWidgetArea(d);
        if (a == Qt::LeftDockWidgetArea || a == Qt::RightDockWidgetArea) barsWidth += d->widget()->width();
        else barsHeight += d->widget()->height();
    }
    // Every menu title shows: a menu font larger than the client's layout (a theme's menu
    // font, a desktop font past the largest scale) makes the frame wider than its client.
    const int titles = bar ? bar->titlesWidth() : 0;
    const QSize room = roomOnScreen(w, nullptr);
    const QSize around(barsWidth, menuHeight + barsHeight);
    auto* area = dynamic_cast<PaneScroll*>(w->centralWidget());
    if (!area && !room.isEmpty() &&
        (pane->width() + around.width() > room.width() || pane->height() + around.height() > room.height())) {
        // Larger than the screen (a large desktop font on a small screen): the pane scrolls.
        area = new PaneScroll(w);
        w->takeCentralWidget();
        area->setWidget(pane);
        pane->show();
        w->setCentralWidget(area);
    }
    QSize size = pane->size() + around;
    if (area) {
        const int scrollBar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
        size = scrolledSize(pane->size(), (room - around).expandedTo(QSize(1, 1)), scrollBar) + around;
    }
    size.setWidth(std::max(size.width(), room.isEmpty() ? titles : std::min(titles, room.width())));
    w->setFixedSize(size);
    // Grown after it was placed (its menu's font changed, a bar came): kept on the screen.
    if (w->isVisible()) placeOnScreen(w, w->pos(), nullptr);
}

void FrameWindow::setSideBarsFullHeight(bool on) {
    auto* w = static_cast<QMainWindow*>(widget());
    if (!w) return;
    w->setCorner(Qt::TopLeftCorner, on ? Qt::LeftDockWidgetArea : Qt::TopDockWidgetArea);
    w->setCorner(Qt::BottomLeftCorner, on ? Qt::LeftDockWidgetArea : Qt::BottomDockWidgetArea);
    w->setCorner(Qt::TopRightCorner, on ? Qt::RightDockWidgetArea : Qt::TopDockWidgetArea);
    w->setCorner(Qt::BottomRightCorner, on ? Qt::RightDockWidgetArea : Qt::BottomDockWidgetArea);
}

bool FrameWindow::barEdge(const Window& bar, DockEdge& edge) const {
    auto* w = static_cast<QMainWindow*>(widget());
    QWidget* b = bar.widget();
    auto* d = b ? qobject_cast<QDockWidget*>(b->parentWidget()) : nullptr;
    if (!w || !d || d->parentWidget() != w) return false;
    switch (w->dockWidgetArea(d)) {
    case Qt::LeftDockWidgetArea: edge = DockEdge::Left; return true;
    case Qt::TopDockWidgetArea: edge = DockEdge::Top; return true;
    case Qt::RightDockWidgetArea: edge = DockEdge::Right; return true;
    case Qt::BottomDockWidgetArea: edge = DockEdge::Bottom; return true;
    default: return false;
    }
}

} // namespace plat
