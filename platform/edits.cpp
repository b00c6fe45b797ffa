// The text fields: one line (also an editable combo box's edit part) and several lines. What
// the user enters goes in by the rules of entry_p.h; what the program sets passes whole.
#include "platform/entry_p.h"
#include "platform/widgets_p.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTextCursor>
#include <QTimer>
#include <QValidator>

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

// True for a key that types its text (not a shortcut): what the fields insert for a key.
bool typesText(const QKeyEvent* e) { return !e->text().isEmpty() && e->text().at(0).isPrint(); }

// The line edit's check of every change of its text: it hands the change to the field.
class EntryRules : public QValidator {
public:
    explicit EntryRules(LineEditWidget* edit) : QValidator(edit), edit_(edit) {}
    State validate(QString& input, int& pos) const override {
        edit_->takeUserChange(input, pos);
        return Acceptable;
    }

private:
    LineEditWidget* edit_;
};

}  // namespace

void makeComboEdit(QComboBox* combo) { combo->setLineEdit(new LineEditWidget(QString(), combo)); }

// ---- one line ----

LineEditWidget::LineEditWidget(const QString& text, QWidget* parent) : QLineEdit(text, parent), before_(text) {
    // Qt's own limit would cut the program's texts too: the rules for entries hold the limit.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new EntryRules(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        before_ = t;
        fitShaping();
    });
    fitShaping();
}

void LineEditWidget::setProgramText(const QString& text) {
    ++programText;
    setText(text);
    --programText;
}

qsizetype LineEditWidget::room(qsizetype replaced) const {
    // A text of the program's longer than the limit may be edited, never made longer.
    const qsizetype length = before_.size();
    return std::max<qsizetype>(userTextLimit(limit), length) - (length - replaced);
}

QWidget* LineEditWidget::shownField() {
    auto* combo = qobject_cast<QComboBox*>(parentWidget());
    if (combo && combo->lineEdit() == this) return combo;
    return this;
}

void LineEditWidget::takeUserChange(QString& input, int& pos) {
    if (programText > 0 || input == before_) return;
    // The entry is what stands between the part the text before and after have in common at
    // their start and at their end (a character of two halves is never split).
    const QString& before = before_;
    const qsizetype common = std::min(input.size(), before.size());
    qsizetype start = 0;
    while (start < common && input[start] == before[start]) ++start;
    if (start > 0 && input[start - 1].isHighSurrogate()) --start;
    qsizetype end = 0;
    while (end < common - start && input[input.size() - 1 - end] == before[before.size() - 1 - end]) ++end;
    if (end > 0 && input[input.size() - end].isLowSurrogate()) --end;
    const QString typed = input.mid(start, input.size() - start - end);
    const Entry entry = takeEntry(typed, room(before.size() - start - end), FieldLines::One, end == 0);
    if (entry.text == typed) return;
    // An item of a combo box chosen from its list is the program's text.
    if (auto* combo = qobject_cast<QComboBox*>(parentWidget()))
        if (combo->currentIndex() >= 0 && input == combo->itemText(combo->currentIndex())) return;
    input = input.left(start) + entry.text + input.right(end);
    pos = int(start + entry.text.size());
    showFieldMessage(shownField(), entryMessage(entry, userTextLimit(limit)));
}

void LineEditWidget::focusInEvent(QFocusEvent* e) {
    // Reached by Tab, the field selects its text as Qt's fields do, but once a screen reader has
    // been told of the focus (Qt tells it after this returns): Orca takes a field whose caret
    // moves before that (the caret of a text the program set stands at its start) for focused
    // already, and says only the selected text, never the field's name.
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

void LineEditWidget::keyPressEvent(QKeyEvent* e) {
    if (!isReadOnly() && e->matches(QKeySequence::Paste)) {
        paste(QClipboard::Clipboard);
        e->accept();
        return;
    }
    if (!isReadOnly() && typesText(e)) {
        // A key is checked before it goes in: one the field refuses changes nothing.
        const Entry entry = takeEntry(e->text(), room(selectedText().size()), FieldLines::One);
        if (entry.text != e->text()) {
            if (!entry.text.isEmpty()) insert(entry.text);
            const bool full = entry.cut && entry.refusedKinds == 0;
            showFieldMessage(shownField(),
                             full ? fullFieldMessage(userTextLimit(limit)) : entryMessage(entry, userTextLimit(limit)));
            e->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void LineEditWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        paste(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void LineEditWidget::paste(QClipboard::Mode mode) {
    // The entry is taken before it goes in: what the field leaves out never enters it (Qt would
    // insert a megabyte character by character before the rules could cut it).
    const QString text = QGuiApplication::clipboard()->text(mode);
    if (text.isEmpty() && !hasSelectedText()) return;
    const Entry entry = takeEntry(text, room(selectedText().size()), FieldLines::One);
    if (!entry.text.isEmpty() || hasSelectedText()) insert(entry.text);
    showFieldMessage(shownField(), entryMessage(entry, userTextLimit(limit)));
}

void LineEditWidget::changeEvent(QEvent* e) {
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange) fitShaping();
}

void LineEditWidget::fitShaping() { plainShaping_ = fitFont(this, text().size(), plainShaping_); }

// ---- several lines ----

TextEditWidget::TextEditWidget(QWidget* parent) : QPlainTextEdit(parent) {
    connect(document(), &QTextDocument::contentsChanged, this, [this] { fitShaping(); });
}

bool TextEditWidget::event(QEvent* e) {
    const bool handled = QPlainTextEdit::event(e);
    // With the focus, the frame is marked as the style marks a one-line edit's.
    if (e->type() == QEvent::Paint && hasFocus() && frameShape() != QFrame::NoFrame) {
        QPainter p(this);
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.rect = frameRect();
        frame.lineWidth = frameWidth();
        frame.state |= QStyle::State_HasFocus;
        style()->drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &p, this);
    }
    return handled;
}

qsizetype TextEditWidget::room() const {
    // A line break is one character of the text, as a letter is.
    const QTextCursor c = textCursor();
    const qsizetype length = document()->characterCount() - 1;
    return std::max<qsizetype>(userTextLimit(limit), length) - (length - (c.selectionEnd() - c.selectionStart()));
}

void TextEditWidget::enter(const QString& typed) {
    const Entry entry = takeEntry(typed, room(), FieldLines::Several);
    if (!entry.text.isEmpty()) insertPlainText(entry.text);
    const bool key = typed.size() == 1;
    const bool full = key && entry.cut && entry.refusedKinds == 0;
    showFieldMessage(this, full ? fullFieldMessage(userTextLimit(limit)) : entryMessage(entry, userTextLimit(limit)));
}

void TextEditWidget::keyPressEvent(QKeyEvent* e) {
    bool enterKey = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enterKey && !(e->modifiers() & Qt::ControlModifier) && (!wantReturn || isReadOnly())) {
        e->ignore();  // Enter belongs to the dialog
        return;
    }
    if (isReadOnly()) {
        if (!enterKey) QPlainTextEdit::keyPressEvent(e);  // Ctrl+Enter types nothing here
        return;
    }
    // A new line is typed as the entry of a line break; a key is checked before it goes in.
    const QString typed = enterKey ? QStringLiteral("\n") : typesText(e) ? e->text() : QString();
    if (!typed.isEmpty()) {
        const Entry entry = takeEntry(typed, room(), FieldLines::Several);
        if (enterKey || entry.text != typed) {
            enter(typed);
            e->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(e);
}

void TextEditWidget::insertFromMimeData(const QMimeData* source) {
    // The field takes plain text only, so that is all a paste inserts. Qt's own insertion is
    // not asked at all: it reads the first of the data's formats without looking whether
    // there is one, and a selection nobody owns any longer (an X desktop after the program that
    // selected quit) arrives as data with no formats.
    if (isReadOnly() || !source || !source->hasText()) return;
    enter(source->text());
}

void TextEditWidget::inputMethodEvent(QInputMethodEvent* e) {
    // What an input method commits is an entry like a paste; what it shows before is not text.
    const Entry entry = isReadOnly() ? Entry{} : takeEntry(e->commitString(), room(), FieldLines::Several);
    if (isReadOnly() || entry.text == e->commitString()) {
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    QInputMethodEvent kept(e->preeditString(), e->attributes());
    kept.setCommitString(entry.text, e->replacementStart(), e->replacementLength());
    QPlainTextEdit::inputMethodEvent(&kept);
    showFieldMessage(this, entryMessage(entry, userTextLimit(limit)));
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

// ---- the program's texts ----

ProgramText::ProgramText(QWidget* field) {
    edit_ = dynamic_cast<LineEditWidget*>(field);
    if (auto* combo = qobject_cast<QComboBox*>(field)) edit_ = dynamic_cast<LineEditWidget*>(combo->lineEdit());
    if (edit_) ++edit_->programText;
}

ProgramText::~ProgramText() {
    if (edit_) --edit_->programText;
}

}  // namespace plat
