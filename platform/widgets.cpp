#include "platform/widgets_p.h"

#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/internals_p.h"
#include "platform/paint_p.h"
#include "platform/window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QTextOption>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <cmath>
#include <vector>

namespace plat {

// ---- colour requests ----

namespace {
QColor qcolor(Color c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }
}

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
    auto apply = [control, pal, fill] {
        if (control->palette() != pal || control->palette().resolveMask() != pal.resolveMask()) control->setPalette(pal);
        if (control->autoFillBackground() != fill) control->setAutoFillBackground(fill);
    };
    if (now) {
        apply();
    } else if (control->palette() != pal || control->autoFillBackground() != fill) {
        QPointer<QWidget> guard = control;
        QTimer::singleShot(0, control, [guard, apply] { if (guard) apply(); });
    }
}

// ---- dialog widget ----

DialogWidget::DialogWidget(QWidget* parent) : QDialog(parent) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now != this && isAncestorOf(now)) lastFocus_ = now;
    });
}

namespace {
Dialog* liveDialog(const QWidget* w) { return dynamic_cast<Dialog*>(Window::boundTo(w)); }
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
    Window* self = Window::boundTo(this);
    if (!self) return;
    PaintScope scope;
    QPainter p(this);
    DrawContext dc(&p);
    QRect r = e->rect();
    dc.setPaintRect(Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
    Brush* brush = self->onColorRequest(dc, self, CtlKind::Dialog);
    if (brush) dc.fillRect(self->clientRect(), brush);
    else p.fillRect(rect(), palette().window());
    self->onPaint(dc);
}

bool DialogWidget::event(QEvent* e) {
    if (Window* self = Window::boundTo(this)) {
        if (e->type() == QEvent::WindowActivate) self->onActivate(true);
        else if (e->type() == QEvent::WindowDeactivate) self->onActivate(false);
        else if (e->type() == QEvent::Enter) self->onSetCursor();
    }
    return QDialog::event(e);
}

void DialogWidget::focusInEvent(QFocusEvent* e) {
    QDialog::focusInEvent(e);
    Dialog* self = liveDialog(this);
    if (!self) return;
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
}

namespace {
void sendMouse(QWidget* w, QMouseEvent* e, MouseAction action) {
    Window* self = Window::boundTo(w);
    if (!self) return;
    unsigned flags = 0;
    if (e->buttons() & Qt::LeftButton) flags |= MouseLeft;
    if (e->buttons() & Qt::RightButton) flags |= MouseRight;
    if (e->modifiers() & Qt::ShiftModifier) flags |= MouseShift;
    if (e->modifiers() & Qt::ControlModifier) flags |= MouseControl;
    QPoint p = e->position().toPoint();
    self->onMouse(action, Point{p.x(), p.y()}, flags);
}
} // namespace

void DialogWidget::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) sendMouse(this, e, MouseAction::LeftDown);
    else if (e->button() == Qt::RightButton) sendMouse(this, e, MouseAction::RightDown);
}
void DialogWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) sendMouse(this, e, MouseAction::LeftUp);
    else if (e->button() == Qt::RightButton) sendMouse(this, e, MouseAction::RightUp);
}
void DialogWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) sendMouse(this, e, MouseAction::LeftDoubleClick);
    else if (e->button() == Qt::RightButton) sendMouse(this, e, MouseAction::RightDown);
}
void DialogWidget::mouseMoveEvent(QMouseEvent* e) { sendMouse(this, e, MouseAction::Move); }

// ---- placement ----

void centreOverOwner(QWidget* window, QWidget* owner) {
    QWidget* over = owner ? owner->window() : nullptr;
    if (over == window || (over && !over->isVisible())) over = nullptr;
    QScreen* screen = over ? over->screen() : window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect free = screen->availableGeometry();
    QRect r(QPoint(0, 0), window->frameGeometry().size());
    r.moveCenter(over ? over->frameGeometry().center() : free.center());
    // On the screen; a window larger than it keeps its top-left corner there.
    if (r.right() > free.right()) r.moveRight(free.right());
    if (r.bottom() > free.bottom()) r.moveBottom(free.bottom());
    if (r.left() < free.left()) r.moveLeft(free.left());
    if (r.top() < free.top()) r.moveTop(free.top());
    window->move(r.topLeft());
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

void FrameWidget::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (auto* frame = dynamic_cast<FrameWindow*>(Window::boundTo(this))) frame->onClose();
}

void FrameWidget::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        e->accept();
        if (auto* frame = dynamic_cast<FrameWindow*>(Window::boundTo(this))) frame->onHelp();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

bool FrameWidget::event(QEvent* e) {
    if (Window* self = Window::boundTo(this)) {
        if (e->type() == QEvent::WindowActivate) {
            // The frame passes the focus to its pane, as the old frames did.
            QWidget* c = centralWidget();
            QWidget* f = QApplication::focusWidget();
            if (c && (!f || !c->isAncestorOf(f))) c->setFocus(Qt::ActiveWindowFocusReason);
            self->onActivate(true);
        }
        else if (e->type() == QEvent::WindowDeactivate) self->onActivate(false);
    }
    return QMainWindow::event(e);
}

// ---- edits ----

void LineEditWidget::focusOutEvent(QFocusEvent* e) {
    // The selection stays when another control takes the focus.
    int start = selectionStart();
    int length = selectedText().length();
    int cursor = cursorPosition();
    QLineEdit::focusOutEvent(e);
    if (length > 0 && !hasSelectedText()) {
        if (cursor == start) setSelection(start + length, -length);
        else setSelection(start, length);
    }
}

namespace {
// Cuts what a user's change (typing, pasting, dropping) added beyond the limit, keeping the start
// of the inserted text, which ends at the cursor. The line edit runs it on every change; a text
// the program sets passes whole.
class LengthLimit : public QValidator {
public:
    LengthLimit(const int& limit, const int& lengthBefore, const bool& programText, QObject* parent)
        : QValidator(parent), limit_(limit), lengthBefore_(lengthBefore), programText_(programText) {}
    State validate(QString& input, int& pos) const override {
        if (programText_) return Acceptable;
        const int allowed = std::max(limit_, lengthBefore_);
        if (limit_ > 0 && input.length() > allowed) {
            const int excess = int(input.length()) - allowed;
            const int from = std::max(0, pos - excess);
            input.remove(from, pos - from);
            pos = from;
            if (input.length() > allowed) input.truncate(allowed);
        }
        return Acceptable;
    }
private:
    const int& limit_;
    const int& lengthBefore_;
    const bool& programText_;
};
} // namespace

LineEditWidget::LineEditWidget(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    lengthBefore_ = int(text.length());
    setValidator(new LengthLimit(limit, lengthBefore_, programText_, this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) { lengthBefore_ = int(t.length()); });
}

void LineEditWidget::setProgramText(const QString& text) {
    programText_ = true;
    setText(text);
    programText_ = false;
}

void LineEditWidget::keyPressEvent(QKeyEvent* e) {
    if (limit > 0 && !isReadOnly() && !e->text().isEmpty() && e->text().at(0).isPrint() &&
        text().length() - selectedText().length() + e->text().length() > limit)
        return;
    QLineEdit::keyPressEvent(e);
}

void TextEditWidget::keyPressEvent(QKeyEvent* e) {
    bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && !(e->modifiers() & Qt::ControlModifier) && (!wantReturn || isReadOnly())) {
        e->ignore(); // Enter belongs to the dialog
        return;
    }
    // A new line is one character of the text, so it counts against the limit as a letter does.
    int typed = 0;
    if (enter) typed = 1;
    else if (!e->text().isEmpty() && e->text().at(0).isPrint()) typed = int(e->text().length());
    if (limit > 0 && !isReadOnly() && typed > 0 &&
        toPlainText().length() - textCursor().selectedText().length() + typed > limit)
        return;
    if (enter && (e->modifiers() & Qt::ControlModifier)) {
        if (!isReadOnly()) insertPlainText(QStringLiteral("\n"));
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void TextEditWidget::insertFromMimeData(const QMimeData* source) {
    if (limit > 0 && !isReadOnly() && source && source->hasText()) {
        const QString text = source->text();
        const int room = std::max(0, limit - int(toPlainText().length() - textCursor().selectedText().length()));
        if (text.length() > room) {
            if (room > 0) insertPlainText(text.left(room));
            return;
        }
    }
    QPlainTextEdit::insertFromMimeData(source);
}

// ---- list box ----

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
    QString text = o.text;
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
    const QString text = index.data(Qt::DisplayRole).toString();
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

void ListWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    QListWidget::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton && indexAt(e->position().toPoint()).isValid() && notify)
        if (Window* w = Window::boundTo(this)) Internals::notifyParent(*w, Notify::DoubleClicked);
}

// ---- combo boxes ----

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
    if (!ownerDraw) {
        QPushButton::paintEvent(e);
        return;
    }
    Window* ctl = Window::boundTo(this);
    if (!ctl) return;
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
    QPointer<PushButtonWidget> self = this;
    if (!ctl->onDrawItem(item) && ctl->parent()) Internals::primary(*ctl->parent())->onDrawItem(item);
    // Keyboard users see where the focus is: a dotted frame inside the drawing, once the keys
    // have moved the focus in this window (as the style marks its own buttons).
    if (self && hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange) && width() > 8 && height() > 8)
        dc.drawFocusRect(Rect{4, 4, width() - 4, height() - 4});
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

} // namespace plat
