// The object side of every window (window.h): binding to its widget, texts, places, messages,
// handlers and destroying; fills in the lookup the parts below use to reach a window
// (services/window_lookup_p.h). Uses qtext.h, access/, drawing/ and services/.
#include "platform/windows/window.h"

#include "platform/access/access_p.h"
#include "platform/access/labels_p.h"
#include "platform/access/results_p.h"
#include "platform/access/screen_reader_p.h"
#include "platform/drawing/gdi.h"
#include "platform/qtext.h"
#include "platform/services/window_lookup_p.h"
#include "platform/windows/app.h"
#include "platform/windows/closing_p.h"
#include "platform/windows/dialog.h"
#include "platform/windows/internals_p.h"
#include "platform/windows/widgets_p.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QWidget>

#include <algorithm>

namespace plat {
namespace {

// The services and the accessible interfaces below the windows reach them through this lookup
// (window_lookup_p.h), filled in as the program starts, before any window exists.
[[maybe_unused]] const bool gLookupSet = (setWindowLookup(WindowLookup{
                                              [](const Window& w) { return w.widget(); },
                                              [](const Dialog& d) { return d.widget(); },
                                              [](const Dialog& d, int id) {
                                                  Window* control = d.item(id);
                                                  return control ? control->widget() : nullptr;
                                              },
                                              &Window::boundTo,
                                              &insideClosing,
                                              &centreOverOwner,
                                          }),
                                          true);
QHash<const QWidget*, Window*>& widgetMap() {
    static QHash<const QWidget*, Window*> map;
    return map;
}
} // namespace

struct Window::Data {
    QPointer<QWidget> widget;
    bool registered = false; // this object is the widget's own (not an attached wrapper)
    bool destroying = false; // destroy() is running on this window (until it is unbound)
    struct Handler {
        int id;
        Notify code;
        std::function<void()> fn;
    };
    std::vector<Handler> handlers;
};

Window::Window() : d_(std::make_unique<Data>()) {}

Window::~Window() {
    detach();
    if (attached_) attached_->detach();
    if (parent_ && !attachedTo_) {
        auto& c = parent_->children_;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
    }
    for (Window* child : children_) {
        child->parent_ = nullptr;
        if (child->attached_) child->attached_->parent_ = nullptr;
    }
    if (d_->registered) {
        widgetMap().remove(d_->widget.data());
        // A window whose object goes away goes with it.
        if (d_->widget && !parent_) {
            d_->widget->hide();
            d_->widget->deleteLater();
        }
    }
}

bool Window::exists() const { return d_->widget != nullptr; }

QWidget* Window::widget() const { return d_->widget.data(); }

QWidget* Window::clientWidget() const {
    QWidget* w = widget();
    auto* dialog = dynamic_cast<DialogWidget*>(w);
    return dialog ? dialog->surface() : w;
}

Window* Window::fromWidget(const QWidget* w) {
    while (w) {
        auto it = widgetMap().find(w);
        if (it != widgetMap().end()) return it.value()->primary();
        w = w->parentWidget();
    }
    return nullptr;
}

Window* Window::boundTo(const QWidget* w) {
    auto it = widgetMap().find(w);
    return it == widgetMap().end() ? nullptr : it.value()->primary();
}

void Window::bind(QWidget* widget, Window* parent, int id) {
    d_->widget = widget;
    d_->registered = true;
    widgetMap().insert(widget, this);
    // A widget Qt deletes on its own (with its parent) stands for no object any more.
    QObject::connect(widget, &QObject::destroyed, [widget] { widgetMap().remove(widget); });
    id_ = id;
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
}

void Window::unbind() {
    if (d_->registered) widgetMap().remove(d_->widget.data());
    d_->registered = false;
    d_->widget = nullptr;
    d_->destroying = false;
}

std::vector<Window*> Window::children() const {
    std::vector<Window*> out;
    for (Window* c : children_) out.push_back(c->primary());
    return out;
}

Window* Window::item(int id) const {
    for (Window* c : children_)
        if (c->id_ == id) return c->primary();
    return nullptr;
}

Window* Window::topLevel() {
    Window* w = this;
    while (w->parent_ && w->widget() && !w->widget()->isWindow()) w = w->parent_;
    return w;
}

bool Window::attach(Window& dialog, int id) {
    if (exists() || attachedTo_) return false;
    Window* base = nullptr;
    for (Window* c : dialog.children_)
        if (c->id_ == id) base = c;
    if (!base || base->attached_ || !base->exists()) return false;
    base->attached_ = this;
    attachedTo_ = base;
    d_->widget = base->widget();
    id_ = id;
    parent_ = &dialog; // not in the dialog's list itself: the base stands there
    return true;
}

void Window::detach() {
    if (!attachedTo_) return;
    attachedTo_->attached_ = nullptr;
    attachedTo_ = nullptr;
    d_->widget = nullptr;
    parent_ = nullptr;
}

void Window::setText(std::string_view text) { setQtText(toQt(text)); }

void Window::setText(const TextWithPath& text) { setQtText(toQt(text)); }

void Window::setQtText(QString s) {
    QWidget* w = widget();
    if (!w) return;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(s);
    else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setProperty(kTextProperty, s);
        setLabelText(l, labelShownText(s));
        resultWritten(l);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        g->setTitle(s);
        labelTextChanged(g);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // A set text shows its beginning, the caret before the first character. A field without
        // the focus that already holds the text is left as it is: set again, it would tell a
        // screen reader of a new text and of the selection it kept ending, and the reader, which
        // may not yet have taken in the move of the focus, says "unselected".
        if (e->hasFocus() || e->text() != s) {
            const FieldTextUntold quiet(e);
            e->setText(s);
            e->setCursorPosition(0);
        }
        resultWritten(e);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        // Lines end in CR LF in the program; Qt wants LF.
        s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        {
            const FieldTextUntold quiet(p);
            p->setPlainText(s);
        }
        resultWritten(p);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable()) c->setEditText(s);
    } else w->setWindowTitle(s);
}

std::string Window::text() const {
    QWidget* w = widget();
    if (!w) return {};
    QString s;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) s = b->text();
    else if (auto* l = qobject_cast<QLabel*>(w)) s = l->property(kTextProperty).toString();
    else if (auto* g = qobject_cast<QGroupBox*>(w)) s = g->title();
    else if (auto* e = qobject_cast<QLineEdit*>(w)) s = e->text();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        // The text as it stands (Qt's plain text would give a no-break space as a blank), its
        // lines ended by CR LF.
        s = p->document()->toRawText();
        s.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
        s.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    } else if (auto* c = qobject_cast<QComboBox*>(w)) s = c->currentText();
    else s = w->windowTitle();
    return fromQt(s);
}

std::string Window::text(std::size_t maxChars) const {
    std::string s = text();
    if (s.size() > maxChars) s.resize(maxChars);
    return s;
}

void Window::show(bool visible) {
    QWidget* w = widget();
    if (!w) return;
    if (visible) {
        w->setVisible(true);
        return;
    }
    const ClosingScope closing;  // a control that hides passes the focus on
    w->setVisible(false);
}
bool Window::isVisible() const { return widget() && widget()->isVisible(); }
void Window::enable(bool enabled) {
    if (QWidget* w = widget()) w->setEnabled(enabled);
}
bool Window::isEnabled() const { return widget() && widget()->isEnabled(); }
void Window::setFocus() {
    if (QWidget* w = widget()) {
        if (w->isWindow()) {  // focusing a top-level window activates it and brings it to the front
            w->raise();
            activateTopLevel(w);
        }
        w->setFocus(Qt::OtherFocusReason);
    }
}
bool Window::hasFocus() const { return widget() && widget()->hasFocus(); }

void Window::setAccessibleName(std::string_view name) { setProgramName(widget(), toQt(name)); }
void Window::setAccessibleDescription(std::string_view description) {
    if (QWidget* w = widget()) w->setAccessibleDescription(toQt(description));
}

void Window::nameFromLabels(std::initializer_list<const Window*> labels) {
    std::vector<QWidget*> widgets;
    for (const Window* label : labels)
        if (label && label->widget()) widgets.push_back(label->widget());
    plat::nameFromLabels(widget(), widgets);
}
std::string Window::labelName() const { return widget() ? fromQt(plat::labelName(widget())) : std::string(); }

Rect Window::rect() const {
    QWidget* w = widget();
    if (!w) return {};
    QRect g = w->isWindow() ? w->frameGeometry() : w->geometry();
    return Rect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

Rect Window::clientRect() const {
    QWidget* w = clientWidget();
    if (!w) return {};
    return Rect{0, 0, w->width(), w->height()};
}

void Window::move(const Rect& r) {
    if (QWidget* w = widget()) {
        int width = r.width(), height = r.height();
        if (w->isWindow()) {
            w->move(r.left, r.top);
            width = std::max(0, width - (w->frameGeometry().width() - w->width()));
            height = std::max(0, height - (w->frameGeometry().height() - w->height()));
        }
        // A window of fixed size (every dialog) keeps a fixed size: the new one.
        if (w->minimumSize() == w->maximumSize()) w->setFixedSize(width, height);
        if (w->isWindow()) w->resize(width, height);
        else w->setGeometry(r.left, r.top, width, height);
    }
}

void Window::invalidate() {
    if (QWidget* w = widget()) {
        applyControlColors(w, true);
        clientWidget()->update();
    }
}
void Window::invalidate(const Rect& r) {
    if (QWidget* w = widget()) {
        applyControlColors(w, true);
        clientWidget()->update(QRect(r.left, r.top, r.width(), r.height()));
    }
}
void Window::updateNow() {
    if (QWidget* w = clientWidget()) w->repaint();
}

void Window::scroll(int dx, int dy) {
    QWidget* w = clientWidget();
    if (!w) return;
    if (w->isVisible()) {
        w->scroll(dx, dy);
        return;
    }
    // Qt scrolls nothing of a hidden widget; its children move all the same.
    for (QObject* o : w->children())
        if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow()) c->move(c->pos() + QPoint(dx, dy));
}

const char* Window::className() const {
    QWidget* w = widget();
    if (!w) return "";
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w)) return "BUTTON";
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) return "EDIT";
    if (qobject_cast<QListWidget*>(w)) return "LISTBOX";
    if (qobject_cast<QComboBox*>(w)) return "COMBOBOX";
    if (qobject_cast<QScrollBar*>(w)) return "SCROLLBAR";
    if (qobject_cast<QDialog*>(w)) return "DIALOG";
    if (qobject_cast<QMainWindow*>(w)) return "FRAME";
    return "STATIC";
}

void Window::setFont(Font* font) {
    font_ = font;
    if (QWidget* w = widget()) {
        if (font) w->setFont(font->qfont());
        else if (w->parentWidget()) w->setFont(w->parentWidget()->font());
    }
}

Size Window::textExtent(std::string_view text) const {
    QWidget* w = widget();
    const QFontMetrics m = w ? w->fontMetrics() : QFontMetrics(QFont());
    return Size{m.horizontalAdvance(toQt(text)), m.ascent() + m.descent()};
}

Rect Window::textArea() const {
    QWidget* w = widget();
    if (!w) return {};
    const QFontMetrics m = w->fontMetrics();
    const int line = m.ascent() + m.descent();
    QRect r = w->rect();
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // As the edit lays out its line: inside the frame and the text margins, two pixels in
        // from each side, the line centred in the height.
        QStyleOptionFrame panel;
        panel.initFrom(e);
        panel.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, e) : 0;
        r = e->style()->subElementRect(QStyle::SE_LineEditContents, &panel, e).marginsRemoved(e->textMargins());
        r.adjust(2, 0, -2, 0);
        r = QRect(r.left(), r.top() + (r.height() - line + 1) / 2, r.width(), line);
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* b = static_cast<QAbstractButton*>(w);
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
        r = b->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                       &option, b);
        r = QRect(r.left(), r.top() + (r.height() - line) / 2, r.width(), line);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        r = l->contentsRect();
    }
    return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

namespace {
// The windows below w, parents before their children.
void collectTree(const std::vector<Window*>& kids, std::vector<Window*>& out) {
    for (Window* c : kids) {
        out.push_back(c);
        collectTree(Internals::rawChildren(*c), out);
    }
}
} // namespace

void Window::destroy() {
    if (attachedTo_) {
        attachedTo_->destroy();
        return;
    }
    QWidget* w = widget();
    // Asked again by a handler the destroying itself runs (onDestroy, or losing the activation
    // when the window hides): the running destroy finishes the work.
    if (!w || d_->destroying) return;
    d_->destroying = true;
    // Windows this one owns (modeless dialogs opened over it) go first. Their handlers may open
    // more windows over this one, which changes the list: it is read afresh at every step.
    for (qsizetype i = 0; i < w->children().size(); ++i) {
        auto* ow = qobject_cast<QWidget*>(w->children().at(i));
        if (ow && ow->isWindow())
            if (Window* owned = boundTo(ow)) owned->destroy();
    }
    if (!widget()) return; // destroyed meanwhile by one of those handlers
    const ClosingScope closing;
    Window* self = primary();
    std::vector<Window*> tree;
    collectTree(children_, tree);
    // As the old system did: the window learns of it first, then everything below it...
    self->onDestroy();
    for (Window* c : tree)
        if (c->exists()) c->primary()->onDestroy();
    for (Window* c : tree) {
        if (c->attached_) c->attached_->d_->widget = nullptr;
        c->unbind();
    }
    w->hide();
    unbind();
    if (attached_) attached_->d_->widget = nullptr;
    w->deleteLater(); // a handler of this widget may still be running
    // ...and the last word goes to the deepest windows first, this one at the end (any of them
    // may delete itself there).
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) (*it)->primary()->onPostDestroy();
    self->onPostDestroy();
}

std::intptr_t Window::send(unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
    if (!exists()) return 0;
    return primary()->onMessage(message, wparam, lparam);
}

void Window::post(unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
    QPointer<QWidget> w = widget();
    if (!w) return;
    postTask([w, message, wparam, lparam] {
        if (Window* win = w ? boundTo(w.data()) : nullptr) win->send(message, wparam, lparam);
    });
}

void Window::on(int id, Notify code, std::function<void()> fn) {
    auto& hs = d_->handlers;
    for (auto it = hs.begin(); it != hs.end(); ++it)
        if (it->id == id && it->code == code) {
            if (fn) it->fn = std::move(fn);
            else hs.erase(it);
            return;
        }
    if (fn) hs.push_back({id, code, std::move(fn)});
}

bool Window::handles(int id, Notify code) const {
    for (const auto& h : d_->handlers)
        if (h.id == id && h.code == code) return true;
    return false;
}

bool Window::command(int id, Notify code, Window* control) { return primary()->onCommand(id, code, control); }

void Window::notifyParent(Notify code) {
    Window* base = attachedTo_ ? attachedTo_ : this;
    if (base->parent_) base->parent_->command(base->id_, code, base->primary());
}

std::intptr_t Window::onMessage(unsigned, std::uintptr_t, std::intptr_t) { return 0; }

bool Window::onCommand(int id, Notify code, Window*) {
    for (const auto& h : d_->handlers)
        if (h.id == id && h.code == code) {
            auto fn = h.fn; // the handler may change the table
            fn();
            return true;
        }
    return false;
}

void Window::onPaint(DrawContext&) {}
Brush* Window::onColorRequest(DrawContext&, Window*, CtlKind) { return nullptr; }
bool Window::onDrawItem(DrawItem&) { return false; }
void Window::onScroll(Window*, int, int) {}
void Window::onActivate(bool) {}
void Window::onSetFocus() {}
void Window::onSetCursor() {}
void Window::onMouse(MouseAction, Point, unsigned) {}
bool Window::onHelp() { return false; }
void Window::onDestroy() {}
void Window::onPostDestroy() {}

} // namespace plat
