// The text a screen reader reads in the layer's text widgets (ReadableText, access_p.h), and a
// one-line field's interface on it: Qt 6.4's own line-edit interface loops for ever on a word or
// sentence at the end of the text (it searches backwards from a boundary it never leaves) and
// answers every attribute run as empty, so that a reader joining the runs drops the last
// character; this one is written on the line edit's public interface alone, and a reader's edit
// of one of the layer's fields goes in by the field's way in for entries. Uses the screen-pixel
// base (screen_pixels_p.h), the fields' widgets (windows/widgets_p.h) and QtGui's text boundaries.
#include "platform/access/access_p.h"
#include "platform/access/screen_pixels_p.h"
#include "platform/windows/widgets_p.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace plat {

int ReadableText::position(int offset) const {
    const int count = characterCount();
    if (offset == -2) offset = cursorPosition();
    return offset < 0 || offset > count ? count : offset;
}

// The finder goes one step back to the item's start and one forward to its end: no walk that
// could miss its end.
ReadableText::Item ReadableText::itemAt(int position, QAccessible::TextBoundaryType type) const {
    const int count = characterCount();
    QTextBoundaryFinder::BoundaryType kind;
    switch (type) {
    case QAccessible::CharBoundary: kind = QTextBoundaryFinder::Grapheme; break;
    case QAccessible::WordBoundary: kind = QTextBoundaryFinder::Word; break;
    case QAccessible::SentenceBoundary: kind = QTextBoundaryFinder::Sentence; break;
    default: return {0, count};  // a line, a paragraph, no boundary: the whole text
    }
    if (type == QAccessible::CharBoundary && position >= count) return {count, count};
    if (count == 0) return {0, 0};
    const int at = std::clamp(position, 0, count - 1);
    if (type == QAccessible::WordBoundary) return wordAt(at, count);
    QTextBoundaryFinder finder(kind, text(0, count));
    finder.setPosition(at);
    const int start = finder.isAtBoundary() ? at : std::max(0, int(finder.toPreviousBoundary()));
    finder.setPosition(start);
    const qsizetype next = finder.toNextBoundary();
    return {start, next <= start ? count : std::min(int(next), count)};
}

// A word as screen readers count words: from a word's start (the first character, or one that
// is no blank after a bound of Unicode's words: a sign is a word of its own) to the next word's
// start, the blanks after it included ("Fe " and "+ " in "Fe + O2"); a reader that moves by
// word speaks what lies between two such starts. The finder steps once each way.
ReadableText::Item ReadableText::wordAt(int at, int count) const {
    const QString s = text(0, count);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, s);
    const auto startsWord = [&s](qsizetype p) { return p <= 0 || (p < s.size() && !s.at(p).isSpace()); };
    finder.setPosition(at);
    qsizetype start = at;
    if (!finder.isAtBoundary() || !startsWord(at)) {
        do start = finder.toPreviousBoundary();
        while (start > 0 && !startsWord(start));
    }
    start = std::max<qsizetype>(start, 0);
    finder.setPosition(std::max<qsizetype>(start, at));
    qsizetype end = finder.toNextBoundary();
    while (end > 0 && end < count && !startsWord(end)) end = finder.toNextBoundary();
    return {int(start), end <= start ? count : int(std::min<qsizetype>(end, count))};
}

QString ReadableText::answer(Item item, int* start, int* end) const {
    *start = item.start;
    *end = item.end;
    return text(item.start, item.end);
}

QString ReadableText::textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const {
    return answer(itemAt(position(offset), type), start, end);
}

QString ReadableText::textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const {
    const Item at = itemAt(position(offset), type);
    // The item that ends where the one at the offset begins; none before the first.
    if (at.start <= 0) return answer({0, 0}, start, end);
    return answer(itemAt(at.start - 1, type), start, end);
}

QString ReadableText::textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const {
    const int count = characterCount();
    const Item at = itemAt(position(offset), type);
    // The item that begins where the one at the offset ends; none after the last.
    if (at.end >= count) return answer({count, count}, start, end);
    return answer(itemAt(at.end, type), start, end);
}

// One run over the whole text, whatever the offset.
QString ReadableText::attributes(int, int* start, int* end) const {
    *start = 0;
    *end = characterCount();
    return runAttributes();
}

namespace {

class LineEditAccessible : public ScreenPixelsAccessible, public ReadableText, public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit) : ScreenPixelsAccessible(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (edit()->isReadOnly()) s.readOnly = true;
        else s.editable = true;
        if (edit()->echoMode() != QLineEdit::Normal) s.passwordEdit = true;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return shown();
        QString s = QAccessibleWidget::text(t);
        if (s.isEmpty() && t == QAccessible::Description) s = edit()->placeholderText();
        return s;
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value) replaceText(0, int(edit()->text().size()), text);
        else QAccessibleWidget::setText(t, text);
    }

    // ---- text ----
    QString text(int startOffset, int endOffset) const override {
        const QString s = shown();
        const int start = std::clamp(startOffset, 0, int(s.size()));
        const int end = endOffset < 0 ? int(s.size()) : std::clamp(endOffset, start, int(s.size()));
        return s.mid(start, end - start);
    }
    // A password is never read out: its text is none.
    int characterCount() const override { return int(shown().size()); }
    int cursorPosition() const override { return std::min(edit()->cursorPosition(), characterCount()); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(clampOffset(position)); }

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

    // A field without the focus has no selection for a screen reader (it may still paint the one
    // it keeps): a reader would take it for the selection where the user is.
    bool selects() const { return edit()->hasFocus() && edit()->hasSelectedText(); }
    int selectionCount() const override { return selects() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = -1;
        if (index != 0 || !selects()) return;
        *start = edit()->selectionStart();
        *end = edit()->selectionEnd();
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void setSelection(int index, int start, int end) override {
        if (index != 0) return;
        start = clampOffset(start);
        end = clampOffset(end);
        edit()->setSelection(start, end - start);
    }
    void removeSelection(int index) override {
        if (index == 0) edit()->deselect();
    }
    void scrollToSubstring(int start, int end) override {
        edit()->setCursorPosition(clampOffset(end));
        edit()->setCursorPosition(clampOffset(start));
    }

    // ---- editing, as typing would: never in a read-only field ----
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        if (edit()->isReadOnly()) return;
        const int length = int(edit()->text().size());
        start = std::clamp(start, 0, length);
        end = std::clamp(end, start, length);
        edit()->setSelection(start, end - start);
        // The layer's fields take it by their rule for entries, with its message, as a paste.
        if (auto* field = dynamic_cast<LineEditWidget*>(edit())) field->enterText(text);
        else edit()->insert(text);
    }

protected:
    // One run over the whole text: the field has one font.
    QString runAttributes() const override {
        const QFont f = edit()->font();
        QString size = QString::number(f.pointSizeF()) + QStringLiteral("pt");
        if (f.pointSizeF() <= 0) size = QString::number(f.pixelSize()) + QStringLiteral("px");
        return QStringLiteral("font-family:%1;font-size:%2;").arg(f.family(), size);
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    QString shown() const { return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : QString(); }
    int clampOffset(int offset) const { return std::clamp(offset, 0, characterCount()); }
};

}  // namespace

QAccessibleInterface* makeLineEditAccessible(QLineEdit* edit) { return new LineEditAccessible(edit); }

}  // namespace plat
