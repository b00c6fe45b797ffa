// The text fields' interfaces on a screen reader, one line and several lines (one base for both:
// the words, the caret, the selection told only with the focus, edits by the field's way in), and
// the factory that gives them to Qt's line edits and multi-line boxes (fields_access_p.h). Qt
// 6.4's own line-edit interface loops for ever on a word or sentence at the end of the text (it
// searches backwards from a boundary it never leaves) and answers every attribute run as empty, so
// that a reader joining the runs drops the last character; its own multi-line one splits a number
// at its decimal point as a word and inserts a reader's edit past the rule for entries. These are
// written on the widgets' public interfaces alone; places are told in screen pixels
// (screen_pixels_p.h). Uses access/ below it (the screen-pixel base, ReadableText), the text
// fields' widgets (fields_p.h) and Qt's widgets.
#include "platform/access/access_p.h"
#include "platform/access/screen_pixels_p.h"
#include "platform/text/fields_access_p.h"
#include "platform/text/fields_p.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace plat {

namespace {

// What a field of the layer tells a screen reader of its text, one line or several: the text
// read item by item (ReadableText), the caret, a selection told only while the field has the
// focus, and a reader's edits, which go in as typing would (by the field's one way in, with its
// message) and never into a read-only field. Each kind of field gives its text, caret, selection
// and way in; places on the screen are its own.
class FieldTextAccessible : public ScreenPixelsAccessible,
                            public ReadableText,
                            public QAccessibleEditableTextInterface {
public:
    using ScreenPixelsAccessible::ScreenPixelsAccessible;

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (readOnly()) s.readOnly = true;
        else s.editable = true;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return content();
        QString s = QAccessibleWidget::text(t);
        if (s.isEmpty() && t == QAccessible::Description) s = placeholder();
        return s;
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value) replaceText(0, characterCount(), text);
        else QAccessibleWidget::setText(t, text);
    }

    // ---- text ----
    QString text(int startOffset, int endOffset) const override {
        const QString s = content();
        const int start = std::clamp(startOffset, 0, int(s.size()));
        const int end = endOffset < 0 ? int(s.size()) : std::clamp(endOffset, start, int(s.size()));
        return s.mid(start, end - start);
    }
    int characterCount() const override { return int(content().size()); }
    int cursorPosition() const override { return std::min(caret(), characterCount()); }
    void setCursorPosition(int position) override { select(clampOffset(position), clampOffset(position)); }

    // A field without the focus has no selection for a screen reader (it may still paint the one
    // it keeps): a reader would take it for the selection where the user is.
    int selectionCount() const override { return selects() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = -1;
        if (index != 0 || !selects()) return;
        const auto [from, to] = selected();
        *start = from;
        *end = to;
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void setSelection(int index, int start, int end) override {
        if (index == 0) select(clampOffset(start), clampOffset(end));
    }
    void removeSelection(int index) override {
        if (index == 0) select(cursorPosition(), cursorPosition());
    }
    void scrollToSubstring(int start, int end) override {
        select(clampOffset(end), clampOffset(end));
        select(clampOffset(start), clampOffset(start));
    }

    // ---- editing, as typing would: never in a read-only field ----
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        if (readOnly()) return;
        start = clampOffset(start);
        end = std::clamp(end, start, characterCount());
        select(start, end);
        enter(text);
    }

protected:
    // One run over the whole text: the field has one font.
    QString runAttributes() const override {
        const QFont f = widget()->font();
        QString size = QString::number(f.pointSizeF()) + QStringLiteral("pt");
        if (f.pointSizeF() <= 0) size = QString::number(f.pixelSize()) + QStringLiteral("px");
        return QStringLiteral("font-family:%1;font-size:%2;").arg(f.family(), size);
    }
    int clampOffset(int offset) const { return std::clamp(offset, 0, characterCount()); }

    // The field's part: what a reader reads of its text, its caret, whether it has a selection and
    // where (from, to), and its way in for the text that replaces the selection.
    virtual bool readOnly() const = 0;
    virtual QString content() const = 0;
    virtual QString placeholder() const = 0;
    virtual int caret() const = 0;
    virtual bool hasSelection() const = 0;
    virtual std::pair<int, int> selected() const = 0;
    // Selects from `anchor` to `to` (the caret), both offsets of the text; none when equal.
    virtual void select(int anchor, int to) = 0;
    virtual void enter(const QString& text) = 0;

private:
    bool selects() const { return widget()->hasFocus() && hasSelection(); }
};

class LineEditAccessible : public FieldTextAccessible {
public:
    explicit LineEditAccessible(QLineEdit* edit) : FieldTextAccessible(edit, QAccessible::EditableText) {}

    QAccessible::State state() const override {
        QAccessible::State s = FieldTextAccessible::state();
        if (edit()->echoMode() != QLineEdit::Normal) s.passwordEdit = true;
        return s;
    }

    // The rectangle of a character on the screen, measured from the caret's place (the field may
    // have scrolled its text); none past the end.
    QRect characterRect(int offset) const override {
        const QString s = edit()->displayText();
        if (offset < 0 || offset >= characterCount()) return QRect();
        const QFontMetrics m(edit()->font());
        const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int cursor = std::clamp(edit()->cursorPosition(), 0, int(s.size()));
        const int x = caret.center().x() + m.horizontalAdvance(s.left(offset)) - m.horizontalAdvance(s.left(cursor));
        const int width = std::max(1, m.horizontalAdvance(s.mid(offset, 1)));
        const int top = caret.center().y() - m.height() / 2;
        return onScreen(QRect(edit()->mapToGlobal(QPoint(x, top)), QSize(width, m.height())));
    }
    // The character under a point on the screen; -1 outside the field.
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = edit()->mapFromGlobal(fromScreen(point));
        const int length = characterCount();
        if (!edit()->rect().contains(local) || length == 0) return -1;
        int offset = edit()->cursorPositionAt(local);  // the nearest caret place: a character's edge
        if (offset >= length || (offset > 0 && point.x() < characterRect(offset).left())) --offset;
        return std::clamp(offset, 0, length - 1);
    }

protected:
    bool readOnly() const override { return edit()->isReadOnly(); }
    // A password is never read out: its text is none.
    QString content() const override { return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : QString(); }
    QString placeholder() const override { return edit()->placeholderText(); }
    int caret() const override { return edit()->cursorPosition(); }
    bool hasSelection() const override { return edit()->hasSelectedText(); }
    std::pair<int, int> selected() const override { return {edit()->selectionStart(), edit()->selectionEnd()}; }
    void select(int anchor, int to) override {
        if (anchor == to) edit()->setCursorPosition(to);
        else edit()->setSelection(anchor, to - anchor);
    }
    // The layer's fields take it by their rule for entries, with its message, as a paste.
    void enter(const QString& text) override {
        if (auto* field = dynamic_cast<LineEditWidget*>(edit())) field->enterText(text);
        else edit()->insert(text);
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
};

// A box of several lines, editable or a read-only table of results: its lines are the lines it
// shows (a paragraph wrapped at the box's width is several), each from its start to the next
// one's start, the line break included, as AT-SPI bounds lines; a paragraph is one of the text's
// paragraphs, its line break included.
class TextEditAccessible : public FieldTextAccessible {
public:
    explicit TextEditAccessible(QPlainTextEdit* box) : FieldTextAccessible(box, QAccessible::EditableText) {}

    QAccessible::State state() const override {
        QAccessible::State s = FieldTextAccessible::state();
        s.multiLine = true;
        return s;
    }

    // The rectangle of a character on the screen, from the caret places before and after it; a
    // line break is as wide as a blank. None past the end.
    QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= characterCount()) return QRect();
        const QRect at = placeOf(offset);
        const QRect next = placeOf(offset + 1);
        int width = next.left() - at.left();
        if (next.top() != at.top() || width <= 0) {
            const QChar c = box()->document()->characterAt(offset);
            width = QFontMetrics(box()->font()).horizontalAdvance(c.isSpace() ? QChar(u' ') : c);
        }
        const QPoint corner = box()->viewport()->mapToGlobal(at.topLeft());
        return onScreen(QRect(corner, QSize(std::max(1, width), at.height())));
    }
    // The character under a point on the screen; -1 outside the box.
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = box()->viewport()->mapFromGlobal(fromScreen(point));
        const int length = characterCount();
        if (!box()->viewport()->rect().contains(local) || length == 0) return -1;
        int offset = box()->cursorForPosition(local).position();  // the nearest caret place
        if (offset > 0 && (offset >= length || !characterRect(offset).contains(point)) &&
            characterRect(offset - 1).contains(point))
            --offset;
        return std::clamp(offset, 0, length - 1);
    }

protected:
    Item itemAt(int position, QAccessible::TextBoundaryType type) const override {
        return laidOutItem(box()->document(), position, type);
    }

    bool readOnly() const override { return box()->isReadOnly(); }
    QString content() const override { return box()->document()->toPlainText(); }
    QString placeholder() const override { return box()->placeholderText(); }
    int caret() const override { return box()->textCursor().position(); }
    bool hasSelection() const override { return box()->textCursor().hasSelection(); }
    std::pair<int, int> selected() const override {
        const QTextCursor c = box()->textCursor();
        return {c.selectionStart(), c.selectionEnd()};
    }
    void select(int anchor, int to) override {
        QTextCursor c = box()->textCursor();
        c.setPosition(anchor);
        c.setPosition(to, QTextCursor::KeepAnchor);
        box()->setTextCursor(c);
    }
    // The layer's boxes take it by their rule for entries, with its message, as a paste.
    void enter(const QString& text) override {
        if (auto* field = dynamic_cast<TextEditWidget*>(box())) field->enterText(text);
        else box()->insertPlainText(text);
    }

private:
    QPlainTextEdit* box() const { return static_cast<QPlainTextEdit*>(widget()); }
    // The caret's place before the character at `offset`, in the viewport's pixels.
    QRect placeOf(int offset) const {
        QTextCursor c(box()->document());
        c.setPosition(std::clamp(offset, 0, characterCount()));
        return box()->cursorRect(c);
    }
};

}  // namespace

QAccessibleInterface* makeLineEditAccessible(QLineEdit* edit) { return new LineEditAccessible(edit); }

QAccessibleInterface* makeTextEditAccessible(QPlainTextEdit* box) { return new TextEditAccessible(box); }

namespace {

// Asked when a widget's interface is first needed, by the Qt class: any line edit (a combo box's
// too) and any multi-line box reads its text through the interfaces above.
QAccessibleInterface* fieldsAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QLineEdit")) return makeLineEditAccessible(static_cast<QLineEdit*>(object));
    if (className == QLatin1String("QPlainTextEdit"))
        return makeTextEditAccessible(static_cast<QPlainTextEdit*>(object));
    return nullptr;
}

}  // namespace

void installFieldAccessibility() {
    static bool installed = false;
    if (installed || !QApplication::instance()) return;
    installed = true;
    QAccessible::installFactory(fieldsAccessibleFactory);
}

}  // namespace plat
