// The text fields (fields_p.h): one line (also an editable combo box's edit part) and several
// lines. What the user enters goes in by the rule of entry_p.h, each field's paths (keys, pastes
// by key, menu or middle button, drops, an input method's commits, a screen reader's edit)
// through its one way in, `enter`; what the program sets passes whole. Uses the rule, the
// field's message, the focus mark (drawing/) and Qt Widgets; nothing of windows/.
#include "platform/text/fields_p.h"

#include "platform/drawing/focus_mark_p.h"
#include "platform/qtext.h"
#include "platform/text/entry_p.h"
#include "platform/text/field_message_p.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace plat {
namespace {

// A text this long is laid out without shaping: shaping the whole text again at every key and
// paint took twice as long as the rest of its layout (at 32,767 characters, more than a frame's
// time), and it does little for the fields' text, Latin letters only (1252) in fonts the program
// does not kern. Below this length a text is drawn exactly as before.
constexpr qsizetype PlainShapingLength = 2048;

// Gives `w` the font for its text of `length` characters; answers whether it is laid out plainly.
bool fitFont(QWidget* w, qsizetype length, bool plain) {
    const bool want = length > PlainShapingLength;
    const QFont::StyleStrategy strategy = w->font().styleStrategy();
    if (want == plain && bool(strategy & QFont::PreferNoShaping) == want) return plain;
    QFont f = w->font();
    f.setStyleStrategy(want ? QFont::StyleStrategy(strategy | QFont::PreferNoShaping)
                            : QFont::StyleStrategy(strategy & ~QFont::PreferNoShaping));
    w->setFont(f);
    return want;
}

// True for a key that types its text, as Qt's fields would insert it (not a shortcut, nor
// Backspace, Delete, Escape or Return): any text but control characters, also an invisible
// character, one of private use or two halves of a pair, which only the rule can refuse.
bool typesText(const QKeyEvent* e) {
    const QString t = e->text();
    if (t.isEmpty()) return false;
    const char16_t c = t.at(0).unicode();
    if (QChar::category(c) == QChar::Other_Format) return true;  // (typed with Ctrl+Shift on some desktops)
    const Qt::KeyboardModifiers m = e->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    if (m == Qt::ControlModifier || m == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
    return c >= 0x20 && c != 0x7F;
}

// The character `b` before the caret as one a mark typed there may compose with: none (0) for
// one the rule would not take as it is (a text of the program's may hold such).
char32_t letterBefore(QChar b) {
    const char16_t c = b.unicode();
    return c >= 0x20 && storableCharacter(c) == c ? c : 0;
}

// The one way in of both kinds of field: the rule asked, what it keeps put, the message shown.
bool enterInto(QWidget* shown, const QString& typed, qsizetype room, const FieldRule& rule, int limit, char32_t before,
               bool key, const std::function<void(const QString&, bool)>& put) {
    const Entry entry = takeEntry(typed, room, rule, before);
    if (key && entry.text == typed && !entry.joined) return false;
    put(entry.text, entry.joined);
    const bool full = key && entry.cut && entry.refusedKinds == 0;
    showFieldMessage(shown, full ? fullFieldMessage(userTextLimit(limit)) : entryMessage(entry, userTextLimit(limit)));
    return true;
}

// What puts in the part of an input method's commit the rule kept: the event again with that
// commit (in place of the character before the caret too, `joined`), handed to the field's Qt
// class (`base`).
std::function<void(const QString&, bool)> commitKept(const QInputMethodEvent* e,
                                                     std::function<void(QInputMethodEvent*)> base) {
    return [e, base = std::move(base)](const QString& kept, bool joined) {
        QInputMethodEvent k(e->preeditString(), e->attributes());
        k.setCommitString(kept, e->replacementStart() - (joined ? 1 : 0), e->replacementLength() + (joined ? 1 : 0));
        base(&k);
    };
}

FieldColours gColours = nullptr;

void askColours(QWidget* field) {
    if (gColours) gColours(field);
}

// The start of the next (or previous) word of a line from `at`, or the line's end (start): the
// starts of words as the text interface tells them to screen readers (Unicode's words, a sign a
// word of its own, the blanks after a word part of it), so that a number is one word across its
// decimal point.
int wordStartFrom(const QString& line, int at, bool forward) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, line);
    finder.setPosition(at);
    qsizetype p = at;
    do p = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
    while (p > 0 && p < line.size() && line.at(p).isSpace());
    if (p < 0) return forward ? int(line.size()) : 0;
    return int(p);
}

}  // namespace

void setFieldColours(FieldColours colours) { gColours = colours; }

void makeComboEdit(QComboBox* combo) { combo->setLineEdit(new LineEditWidget(QString(), combo)); }

// ---- one line ----

LineEditWidget::LineEditWidget(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    // Qt's own limit would cut the program's texts too: the rule for entries holds the limit.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, [this] { fitShaping(); });
    fitShaping();
}

void LineEditWidget::setComputes(const QString& signs) {
    rule_.computes = true;
    rule_.signs = signs;
}

qsizetype LineEditWidget::room(qsizetype replaced) const {
    // A text of the program's longer than the limit may be edited, never made longer.
    const qsizetype length = text().size();
    return std::max<qsizetype>(userTextLimit(limit_), length) - (length - replaced);
}

QWidget* LineEditWidget::shownField() {
    auto* combo = qobject_cast<QComboBox*>(parentWidget());
    if (combo && combo->lineEdit() == this) return combo;
    return this;
}

bool LineEditWidget::enter(const QString& typed, qsizetype replaced, bool key,
                           const std::function<void(const QString&, bool)>& put) {
    const char32_t before =
        hasSelectedText() || cursorPosition() <= 0 ? 0 : letterBefore(text().at(cursorPosition() - 1));
    return enterInto(shownField(), typed, room(replaced), rule_, limit_, before, key, put);
}

bool LineEditWidget::nothingToComplete() const {
    // Qt matches the whole text against the items again at every key; for a text longer than
    // every item that is all cost (0.1 s at 32,767 characters).
    auto* combo = qobject_cast<QComboBox*>(parentWidget());
    if (!combo || combo->lineEdit() != this || !completer()) return true;
    constexpr qsizetype ItemsAreShorter = 256;
    if (text().size() < ItemsAreShorter) return false;
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).size() > text().size()) return false;
    return true;
}

void LineEditWidget::focusInEvent(QFocusEvent* e) {
    // Reached by Tab, the field selects its text as Qt's fields do, but once a screen reader has
    // been told of the focus (Qt tells it after this returns): Orca takes a field whose caret
    // moves before that (the caret of a text the program set stands at its start) for focused
    // already, and says only the selected text, never the field's name.
    askColours(shownField());  // its selection shows again
    const bool byTab = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason;
    if (!byTab || !QAccessible::isActive()) {
        QLineEdit::focusInEvent(e);
        return;
    }
    QFocusEvent untold(e->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&untold);
    QTimer::singleShot(0, this, [this] {
        if (hasFocus() && !hasSelectedText()) selectAll();
    });
}

void LineEditWidget::focusOutEvent(QFocusEvent* e) {
    // The selection stays when another control takes the focus. Qt keeps it only when the window
    // loses the focus: taken away and set again it would tell screen readers of two changes, and
    // they would say that the field left behind lost its selection.
    QFocusEvent kept(e->type(), Qt::ActiveWindowFocusReason);
    QLineEdit::focusOutEvent(e->reason() == Qt::PopupFocusReason ? e : &kept);
    askColours(shownField());  // its selection is hidden, not lost
}

void LineEditWidget::keyPressEvent(QKeyEvent* e) {
    if (!isReadOnly() && e->matches(QKeySequence::Paste)) {
        paste(QClipboard::Clipboard);
        e->accept();
        return;
    }
    if (!isReadOnly() && typesText(e)) {
        // A key is taken before it goes in: one the rule refuses changes nothing.
        const bool entered = enter(e->text(), selectionLength(), true, [this](const QString& kept, bool joined) {
            if (joined) cursorBackward(true);
            if (!kept.isEmpty()) insert(kept);
        });
        if (entered || nothingToComplete()) {
            if (!entered) insert(e->text());
            e->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void LineEditWidget::inputMethodEvent(QInputMethodEvent* e) {
    // What an input method commits is an entry like a key; what it shows before is not text.
    if (isReadOnly() || e->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    enter(e->commitString(), selectionLength() + e->replacementLength(), false,
          commitKept(e, [this](QInputMethodEvent* k) { QLineEdit::inputMethodEvent(k); }));
}

void LineEditWidget::dropEvent(QDropEvent* e) {
    // Text moved inside the field is its own already; other text dropped is an entry at the
    // place it is dropped.
    if (isReadOnly() || e->source() == this || !e->mimeData()->hasText()) {
        QLineEdit::dropEvent(e);
        return;
    }
    deselect();
    const int at = cursorPositionAt(e->position().toPoint());
    setCursorPosition(at);
    enter(e->mimeData()->text(), 0, false, [this, e, at](const QString& kept, bool joined) {
        QMimeData data;
        data.setText(kept);
        QDropEvent drop(e->position(), e->possibleActions(), &data, e->buttons(), e->modifiers(), e->type());
        QLineEdit::dropEvent(&drop);
        e->setDropAction(drop.dropAction());
        e->setAccepted(drop.isAccepted());
        if (joined) {  // the letter the mark went into goes: its composite stands after it
            setSelection(at - 1, 1);
            del();
            setCursorPosition(int(at - 1 + kept.size()));
        }
    });
}

void LineEditWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        paste(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void LineEditWidget::contextMenuEvent(QContextMenuEvent* e) {
    // The menu's Paste pastes as the keys do.
    QMenu* menu = createStandardContextMenu();
    if (!menu) return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* item : menu->actions()) {
        // (Qt names it so from 6.5 on; before, only its text tells, in the language Qt shows.)
        const bool pastes = item->objectName() == QLatin1String("edit-paste") ||
                            item->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste");
        if (!pastes) continue;
        disconnect(item, &QAction::triggered, nullptr, nullptr);
        connect(item, &QAction::triggered, this, [this] { paste(QClipboard::Clipboard); });
        item->setObjectName(QStringLiteral("edit-paste"));
    }
    menu->popup(e->globalPos());
}

void LineEditWidget::paste(QClipboard::Mode mode) {
    // The entry is taken before it goes in: what the field leaves out never enters it (Qt would
    // insert a megabyte before anything could cut it).
    enterText(QGuiApplication::clipboard()->text(mode));
}

void LineEditWidget::enterText(const QString& text) {
    if (text.isEmpty() && !hasSelectedText()) return;
    enter(text, selectionLength(), false, [this](const QString& kept, bool joined) {
        if (joined) cursorBackward(true);
        if (!kept.isEmpty() || hasSelectedText()) insert(kept);
    });
}

void LineEditWidget::changeEvent(QEvent* e) {
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange) fitShaping();
}

void LineEditWidget::paintEvent(QPaintEvent* e) {
    QLineEdit::paintEvent(e);
    // The style marks the focus on a field's frame: a field without one gets the dotted rectangle
    // round its text, as a button does.
    if (hasFrame() || !hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
    QPainter p(this);
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    mark.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &p, this);
}

void LineEditWidget::fitShaping() { plainShaping_ = fitFont(this, text().size(), plainShaping_); }

// ---- several lines ----

TextEditWidget::TextEditWidget(QWidget* parent) : QPlainTextEdit(parent) {
    connect(document(), &QTextDocument::contentsChanged, this, [this] { fitShaping(); });
}

bool TextEditWidget::event(QEvent* e) {
    const bool handled = QPlainTextEdit::event(e);
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) askColours(this);
    if (e->type() == QEvent::Paint) markFocusedFrame(this);
    return handled;
}

void TextEditWidget::setComputes(const QString& signs) {
    rule_.computes = true;
    rule_.signs = signs;
}

qsizetype TextEditWidget::room(qsizetype replaced) const {
    // A line break is one character of the text, as a letter is.
    const qsizetype length = document()->characterCount() - 1;
    return std::max<qsizetype>(userTextLimit(limit_), length) - (length - replaced);
}

bool TextEditWidget::enter(const QString& typed, qsizetype replaced, bool key,
                           const std::function<void(const QString&, bool)>& put) {
    const QTextCursor c = textCursor();
    const char32_t before =
        c.hasSelection() || c.position() <= 0 ? 0 : letterBefore(document()->characterAt(c.position() - 1));
    return enterInto(this, typed, room(replaced), rule_, limit_, before, key, put);
}

void TextEditWidget::insertKept(const QString& text, bool joined) {
    if (joined) {
        QTextCursor c = textCursor();
        c.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
        setTextCursor(c);
    }
    if (!text.isEmpty() || textCursor().hasSelection()) insertPlainText(text);
}

void TextEditWidget::keyPressEvent(QKeyEvent* e) {
    // A Linefeed key, Ctrl+J and Ctrl+M give a line break as their text: they are Enter (with
    // Control, Ctrl+Enter), which Qt's own box would drop as a control character.
    const bool enterKey = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->text() == QLatin1String("\n") ||
                          e->text() == QLatin1String("\r");
    if (enterKey && !(e->modifiers() & Qt::ControlModifier) && (!wantReturn || isReadOnly())) {
        e->ignore();  // Enter belongs to the dialog
        return;
    }
    if (moveByWord(e)) {
        e->accept();
        return;
    }
    if (isReadOnly()) {
        if (!enterKey) QPlainTextEdit::keyPressEvent(e);  // Ctrl+Enter types nothing here
        return;
    }
    // A new line is typed as the entry of a line break, and a tab where Tab types one; a key
    // is taken before it goes in.
    const bool tab = e->key() == Qt::Key_Tab && e->modifiers() == Qt::NoModifier && !tabChangesFocus();
    const QString typed = enterKey       ? QStringLiteral("\n")
                          : tab          ? QStringLiteral("\t")
                          : typesText(e) ? e->text()
                                         : QString();
    if (!typed.isEmpty()) {
        const qsizetype replaced = textCursor().selectionEnd() - textCursor().selectionStart();
        const bool entered =
            enter(typed, replaced, true, [this](const QString& kept, bool joined) { insertKept(kept, joined); });
        if (!entered && enterKey) insertKept(typed, false);  // (Qt's Ctrl+Enter would type nothing)
        if (entered || enterKey) {
            e->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(e);
}

bool TextEditWidget::moveByWord(const QKeyEvent* e) {
    const bool select = e->matches(QKeySequence::SelectNextWord) || e->matches(QKeySequence::SelectPreviousWord);
    const bool forward = e->matches(QKeySequence::MoveToNextWord) || e->matches(QKeySequence::SelectNextWord);
    if (!select && !forward && !e->matches(QKeySequence::MoveToPreviousWord)) return false;
    QTextCursor c = textCursor();
    const QString line = c.block().text();
    const int at = c.positionInBlock();
    if (forward ? at >= line.size() : at <= 0) return false;  // on to the next or previous line
    c.setPosition(c.block().position() + wordStartFrom(line, at, forward),
                  select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    setTextCursor(c);
    return true;
}

void TextEditWidget::insertFromMimeData(const QMimeData* source) {
    // Pastes by key, menu and middle button, and drops, all come here. The field takes plain
    // text only, so that is all a paste inserts. Qt's own insertion is not asked at all: it
    // reads the first of the data's formats without looking whether there is one, and a
    // selection nobody owns any longer (an X desktop after the program that selected quit)
    // arrives as data with no formats.
    if (isReadOnly() || !source || !source->hasText()) return;
    enterText(source->text());
}

void TextEditWidget::enterText(const QString& text) {
    if (isReadOnly() || (text.isEmpty() && !textCursor().hasSelection())) return;
    const qsizetype replaced = textCursor().selectionEnd() - textCursor().selectionStart();
    enter(text, replaced, false, [this](const QString& kept, bool joined) { insertKept(kept, joined); });
}

void TextEditWidget::inputMethodEvent(QInputMethodEvent* e) {
    // What an input method commits is an entry like a key; what it shows before is not text.
    if (isReadOnly() || e->commitString().isEmpty()) {
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    const qsizetype selected = textCursor().selectionEnd() - textCursor().selectionStart();
    enter(e->commitString(), selected + e->replacementLength(), false,
          commitKept(e, [this](QInputMethodEvent* k) { QPlainTextEdit::inputMethodEvent(k); }));
}

void TextEditWidget::changeEvent(QEvent* e) {
    QPlainTextEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange) fitShaping();
    // Read-only, Qt keeps selection by the mouse only: the keys move a caret through the text
    // too, line by line and word by word, as a screen reader follows it.
    if (e->type() == QEvent::ReadOnlyChange && isReadOnly())
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TextEditWidget::fitShaping() { plainShaping_ = fitFont(this, document()->characterCount() - 1, plainShaping_); }

}  // namespace plat
